#include "firmware/process_runner.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/handles.h"
#include "platform/system/process.h"
#include "platform/thread.h"

namespace {

constexpr DWORD kReadChunk = 10240;
constexpr DWORD kWatchSliceMs = 100;
// Once the program has ended, how often the watch looks whether its output
// has ended too.
constexpr auto kAfterEndSlice = std::chrono::milliseconds(20);
// Once the job is ended, how long its output may take to end before the
// reading is cut: only a process that left the job can still hold it.
constexpr auto kOutputEndAfterKill = std::chrono::milliseconds(500);
constexpr UINT kStoppedExitCode = 0xDEAD;

using Steady = std::chrono::steady_clock;

bool WaitFor(const std::atomic<bool>& flag, Steady::duration limit) {
  const Steady::time_point until = Steady::now() + limit;
  while (!flag.load() && Steady::now() < until) std::this_thread::sleep_for(kAfterEndSlice);
  return flag.load();
}

}  // namespace

ProcessRun RunProcessCaptureOutput(const CString& commandLine, DWORD timeLimitMs, const std::function<bool()>& stop,
                                   const CString& marker) {
  ProcessRun run;
  const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(timeLimitMs);
  SECURITY_ATTRIBUTES attributes{12, nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  CreatePipe(&readEnd, &writeEnd, &attributes, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION process{};
  std::wstring line = commandLine.str();
  run.started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS,
                               nullptr, nullptr, &startup, &process) != FALSE;
  const CString head = CString::Formatted(L"[%s]\r\n", run.started ? L"SUCCESS" : L"FAIL");
  std::wstring tail;  // the output's last characters
  if (writeEnd != nullptr) CloseHandle(writeEnd);
  // The program and everything it starts end together.
  HANDLE job = run.started ? CreateJobObjectW(nullptr, nullptr) : nullptr;
  if (job != nullptr) AssignProcessToJobObject(job, process.hProcess);

  // The watch bounds the whole run: until the program has ended and its
  // output too (a child of it may hold the output open after it ended),
  // time runs out or a stop is asked for, and then the job is ended and
  // the reading below cut if the output still does not end.
  std::atomic<bool> outputEnded{false};
  std::atomic<bool> stopped{false};
  std::atomic<bool> readingCut{false};
  const std::function<bool()> callerStopping = platform::StopCondition();
  std::shared_ptr<platform::ThreadRecord> watch;
  if (run.started) {
    watch = platform::StartThread([&, processHandle = process.hProcess] {
      for (;;) {
        const bool ended = WaitForSingleObject(processHandle, kWatchSliceMs) == WAIT_OBJECT_0;
        if (ended && outputEnded.load()) return;
        if (Steady::now() >= deadline || stop() || callerStopping()) {
          stopped = true;
          TerminateJobObject(job, kStoppedExitCode);
          if (!WaitFor(outputEnded, kOutputEndAfterKill)) {
            readingCut = true;
            CloseHandle(readEnd);
          }
          return;
        }
        if (ended) std::this_thread::sleep_for(kAfterEndSlice);
      }
    });
  }
  char buffer[kReadChunk];
  for (;;) {
    std::memset(buffer, 0, sizeof buffer);
    DWORD read = 0;
    if (readEnd == nullptr || !ReadFile(readEnd, buffer, kReadChunk, &read, nullptr)) break;
    // The marker may straddle two chunks: it is looked for with the tail's end.
    const std::size_t before = tail.size();
    tail += platform::DecodeAnsi(std::string_view(buffer, strnlen(buffer, read)));
    if (!marker.IsEmpty() && !run.markerSeen) {
      const std::size_t from = before >= marker.str().size() ? before - marker.str().size() + 1 : 0;
      run.markerSeen = tail.find(marker.str(), from) != std::wstring::npos;
    }
    if (tail.size() > 2 * static_cast<std::size_t>(ProcessRun::kOutputTailChars)) {
      tail.erase(0, tail.size() - ProcessRun::kOutputTailChars);
    }
  }
  if (tail.size() > static_cast<std::size_t>(ProcessRun::kOutputTailChars)) {
    tail.erase(0, tail.size() - ProcessRun::kOutputTailChars);
  }
  run.output = head + CString(tail.c_str());
  outputEnded = true;
  // The watch ends by the deadline, plus the moment the output gets to end.
  if (watch) platform::WaitForThread(watch, INFINITE);
  if (readEnd != nullptr && !readingCut.load()) CloseHandle(readEnd);
  if (run.started) {
    run.stopped = stopped.load();
    if (!run.stopped) run.exited = GetExitCodeProcess(process.hProcess, &run.exitCode) != FALSE;
    // Whatever it started and left running (its output closed) goes too.
    TerminateJobObject(job, kStoppedExitCode);
    for (HANDLE h : {job, process.hProcess, process.hThread}) {
      if (h != nullptr) CloseHandle(h);
    }
  }
  return run;
}
