// Diagnostics a developer or supporter needs to see.
//
// Debug checks: a fault of the program itself (a template item of an unknown
// class, a missing template or bitmap, a window call from a thread the rules
// refuse) is reported through DebugCheckFailed. In a checked build
// (VARLO_DEBUG_CHECKS, on for debug and sanitizer builds) the report goes to
// standard error and the program stops; otherwise it goes to the trace only
// and the caller returns its usual failure.
//
// The trace: when the environment variable VARLO_TRACE names a file at start-up
// (StartTraceFromEnvironment), device exchanges and job steps are appended to
// it, one line each, with the clock's time and the thread. It is off by
// default and never holds secrets.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// True in checked builds, where a failed debug check stops the program.
bool DebugChecksEnabled();

// Reports a failed debug check (what failed, in a developer's words).
void DebugCheckFailed(std::string_view what);

// Tests of failure paths capture the reports instead of stopping; the previous
// handler is returned. A null handler restores the default.
using DebugCheckHandler = std::function<void(std::string_view what)>;
DebugCheckHandler SetDebugCheckHandler(DebugCheckHandler handler);

// Opens the trace named by VARLO_TRACE, if set; the executables call it once.
void StartTraceFromEnvironment();
// Starts or (with an empty path) stops the trace; false when the file cannot
// be opened.
bool StartTrace(const std::string& path);
void StopTrace();
bool TraceEnabled();

// One line under a channel ("hid", "dfu", "job", ...). Cheap when off.
void Trace(std::string_view channel, std::string_view line);
// A product or vendor id as the trace writes every id: "0x6042".
std::string HexId(int id);

// A line followed by the bytes in hexadecimal; a run of 8 or more zeros at
// the end (a report's padding) is given as its count.
void TraceBytes(std::string_view channel, std::string_view what, const void* data, std::size_t size);

}  // namespace platform

// Checks a condition the program's own data must meet; reports and evaluates
// to false when it does not, so callers keep their failure path:
//   if (!VARLO_DEBUG_CHECK(t != nullptr, "missing dialog template")) return FALSE;
#define VARLO_DEBUG_CHECK(condition, what) \
  ((condition) ? true : (::platform::DebugCheckFailed(what), false))
