#include "firmware/process_runner.h"

#include <atomic>
#include <cstring>
#include <string>

#include "platform/handles.h"
#include "platform/system/process.h"
#include "platform/thread.h"

namespace {

constexpr DWORD kReadChunk = 10240;
constexpr DWORD kWatchSliceMs = 100;
constexpr UINT kStoppedExitCode = 0xDEAD;

}  // namespace

ProcessRun RunProcessCaptureOutput(const CString& commandLine, DWORD timeLimitMs, const std::function<bool()>& stop,
                                   const CString& marker) {
  ProcessRun run;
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

  // A watch ends the program once it is out of time or asked to stop; the
  // end of its output then ends the reading below.
  std::atomic<bool> outputEnded{false};
  std::atomic<bool> stopped{false};
  std::shared_ptr<platform::ThreadRecord> watch;
  if (run.started) {
    watch = platform::StartThread([&, processHandle = process.hProcess] {
      for (DWORD waited = 0; !outputEnded.load(); waited += kWatchSliceMs) {
        if (WaitForSingleObject(processHandle, kWatchSliceMs) == WAIT_OBJECT_0) return;
        if (waited >= timeLimitMs || stop()) {
          stopped = true;
          TerminateProcess(processHandle, kStoppedExitCode);
          return;
        }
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
  if (watch) platform::WaitForThread(watch, INFINITE);
  if (readEnd != nullptr) CloseHandle(readEnd);
  if (run.started) {
    run.stopped = stopped.load();
    // A program that closed its output and lives on gets the same time.
    if (!run.stopped && WaitForSingleObject(process.hProcess, timeLimitMs) != WAIT_OBJECT_0) {
      TerminateProcess(process.hProcess, kStoppedExitCode);
      run.stopped = true;
    }
    if (!run.stopped) run.exited = GetExitCodeProcess(process.hProcess, &run.exitCode) != FALSE;
    for (HANDLE h : {process.hProcess, process.hThread}) {
      if (h != nullptr) CloseHandle(h);
    }
  }
  return run;
}
