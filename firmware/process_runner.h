// An external program run without a window, everything it writes to its
// standard output and error captured together, as the STM32 loader route
// runs its flash loader.
#pragma once

#include <functional>

#include "platform/cstring.h"
#include "platform/types.h"

struct ProcessRun {
  // "[SUCCESS]\r\n" when the program started, else "[FAIL]\r\n", then its
  // output in the order it came (each chunk up to its first NUL byte), of
  // which only the last kOutputTailChars characters are kept.
  CString output;
  static constexpr int kOutputTailChars = 64 * 1024;
  // The marker the caller looks for appeared somewhere in the output.
  bool markerSeen = false;
  bool started = false;
  bool exited = false;  // it ended on its own, its exit code read
  DWORD exitCode = 0;
  bool stopped = false;  // cut short: out of time, or the caller asked
};

// Runs the command line (program path first) and reads its output until the
// output ends, looking for the marker as it arrives. timeLimitMs (real time)
// and stop() bound the whole run, the reading included: a program, or its
// output held open by a process it started, still there at the limit or once
// stop() says so is killed with every process it started. Whatever it
// started and left running is killed when the run ends.
ProcessRun RunProcessCaptureOutput(const CString& commandLine, DWORD timeLimitMs, const std::function<bool()>& stop,
                                   const CString& marker = CString());
