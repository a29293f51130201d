/*
 * Reports failed debug checks and writes the trace file. A failed check always goes to the trace
 * first. It is then passed to a handler that tests install, or, in a checked build, printed to
 * standard error before abort; otherwise nothing more happens. The trace file is opened for
 * appending and guarded by g_traceMutex. An atomic flag, read without the lock, lets Trace and
 * TraceBytes return early when tracing is off. Each line carries the local time with milliseconds,
 * a per-thread number and the channel.
 */
#include "platform/diagnostics.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace platform {

namespace {

std::mutex g_checkMutex;
DebugCheckHandler& CheckHandler() {
  static auto* handler = new DebugCheckHandler;
  return *handler;
}

// The trace file; the flag lets Trace return at once when it is off.
std::mutex g_traceMutex;
std::FILE* g_traceFile = nullptr;
std::atomic<bool> g_traceOn{false};

std::atomic<int> g_nextThreadNumber{1};
int ThreadNumber() {
  // Each thread gets its number on its first trace line, starting from 1, and keeps it for its
  // lifetime.
  thread_local const int number = g_nextThreadNumber.fetch_add(1);
  return number;
}

// Local wall-clock time with milliseconds: what a supporter lines up with a
// user's account of what happened.
void WriteTimestamp(std::FILE* file) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The milliseconds within the current second, for example 125 for a time that is 125 ms past the
  // second.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  std::fprintf(file, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
}

void WriteLineLocked(std::string_view channel, std::string_view line) {
  WriteTimestamp(g_traceFile);
  // Produces lines such as "14:03:07.125 t2 hid: ..."; the views are printed with explicit lengths
  // because they need not end in a NUL.
  std::fprintf(g_traceFile, " t%d %.*s: %.*s\n", ThreadNumber(), static_cast<int>(channel.size()), channel.data(),
               static_cast<int>(line.size()), line.data());
  // Each line is flushed at once, so the trace is complete even when a checked build aborts right
  // after.
  std::fflush(g_traceFile);
}

}  // namespace

bool DebugChecksEnabled() {
#ifdef VARLO_DEBUG_CHECKS
  return true;
#else
  return false;
#endif
}

void DebugCheckFailed(std::string_view what) {
  Trace("check", what);
  // The handler is copied under the lock and called outside it, so a handler can replace itself or
  // report another check without deadlock.
  DebugCheckHandler handler;
  {
    std::lock_guard lock(g_checkMutex);
    handler = CheckHandler();
  }
  if (handler) {
    handler(what);
    return;
  }
  // With no handler, a build without checks only records the trace line.
  if (!DebugChecksEnabled()) return;
  std::fprintf(stderr, "debug check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

DebugCheckHandler SetDebugCheckHandler(DebugCheckHandler handler) {
  std::lock_guard lock(g_checkMutex);
  // Returns the old handler so a test can put it back; an empty one stands for the default
  // behaviour.
  DebugCheckHandler previous = std::move(CheckHandler());
  CheckHandler() = std::move(handler);
  return previous;
}

void StartTraceFromEnvironment() {
  const char* path = std::getenv("VARLO_TRACE");
  // An unset or empty variable means no trace and no message.
  if (path && *path && !StartTrace(path)) {
    std::fprintf(stderr, "VARLO_TRACE: cannot open %s for writing: %s; no trace is written\n", path,
                 std::strerror(errno));
  }
}

bool StartTrace(const std::string& path) {
  // Any open trace is closed first, so an empty path only stops tracing.
  StopTrace();
  if (path.empty()) return true;
  // "a" appends to an existing trace; "e" is the glibc flag that closes the file in child
  // processes after exec.
  std::FILE* file = std::fopen(path.c_str(), "ae");
  if (!file) return false;
  std::lock_guard lock(g_traceMutex);
  g_traceFile = file;
  // The flag is raised only once the file is set, under the same lock that Trace takes.
  g_traceOn = true;
  WriteLineLocked("trace", "started");
  return true;
}

void StopTrace() {
  std::lock_guard lock(g_traceMutex);
  g_traceOn = false;
  if (g_traceFile) std::fclose(g_traceFile);
  g_traceFile = nullptr;
}

bool TraceEnabled() { return g_traceOn.load(std::memory_order_relaxed); }

void Trace(std::string_view channel, std::string_view line) {
  if (!TraceEnabled()) return;
  std::lock_guard lock(g_traceMutex);
  // The file is checked again under the lock, since StopTrace can run between the flag check and
  // this point.
  if (g_traceFile) WriteLineLocked(channel, line);
}

std::string HexId(int id) {
  char text[16];
  // At least four hexadecimal digits; a negative id is printed as its 32-bit unsigned value.
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(id) & 0xFFFFFFFFu);
  return text;
}

// Trailing zeros shorter than this are written as they are.
constexpr std::size_t kShownZeroPadding = 8;

void TraceBytes(std::string_view channel, std::string_view what, const void* data, std::size_t size) {
  if (!TraceEnabled()) return;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line(what);
  line += " [" + std::to_string(size) + "]";
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Reports are padded with zeros to their fixed length: the padding is
  // counted, not written.
  std::size_t shown = bytes ? size : 0;
  while (shown > 0 && bytes[shown - 1] == 0) --shown;
  // Null data shows no bytes and no zero count, only the size.
  if (size - shown < kShownZeroPadding) shown = bytes ? size : 0;
  for (std::size_t i = 0; i < shown; ++i) {
    line += ' ';
    line += kHex[bytes[i] >> 4];
    line += kHex[bytes[i] & 0x0F];
  }
  if (shown < size && bytes) line += " (+" + std::to_string(size - shown) + " zero bytes)";
  Trace(channel, line);
}

}  // namespace platform
