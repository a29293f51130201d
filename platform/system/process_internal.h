// Inside the process and pipe services: the record of a started child, shared
// by its handles and by the shell's detached starts.
#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::system_detail {

class ChildProcess {
 public:
  explicit ChildProcess(pid_t pid) : m_pid(pid) {}
  pid_t Pid() const { return m_pid; }
  // Collects the child's status when it has ended (never blocks); true once
  // it has ended.
  bool Poll();
  // STILL_ACTIVE while it runs.
  DWORD ExitCode();
  bool Terminate(UINT exitCode);

 private:
  bool PollLocked();

  std::mutex m_mutex;
  const pid_t m_pid;
  bool m_ended = false;
  DWORD m_exitCode = 0;
  std::optional<UINT> m_terminatedWith;
};

std::shared_ptr<ChildProcess> FindChild(HANDLE handle);

// Starts program with argv and every standard stream on /dev/null; nobody
// waits for it, the layer collects its status later. Returns 0 or an errno.
int StartDetached(const std::string& program, const std::vector<std::string>& argv);

}  // namespace platform::system_detail
