// Inside the process and pipe services: the record of a started child, shared
// by its handles and by the shell's detached starts.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::system_detail {

// A started child. It leads a process group of its own, which holds what it
// starts. Its status is read as soon as it ends, but the child is collected
// only by Collect: until then its process id, and so its group's, cannot be
// given to another process, so ending the group never reaches a stranger.
class ChildProcess {
 public:
  explicit ChildProcess(pid_t pid) : m_pid(pid) {}
  pid_t Pid() const { return m_pid; }
  // Reads the child's status when it has ended (never blocks); true once it
  // has ended.
  bool Poll();
  // STILL_ACTIVE while it runs.
  DWORD ExitCode();
  // Kills the child and its group; false when it had ended already.
  bool Terminate(UINT exitCode);
  // Kills what still runs in its group, the child too while it runs (then
  // with exitCode), also after the child itself has ended.
  void TerminateGroup(UINT exitCode);
  // Takes an ended child out of the system's process table.
  void Collect();
  // Handles and jobs that refer to the child; it is collected only once
  // none is left.
  void Hold() { ++m_holders; }
  void Release() { --m_holders; }
  bool Held() const { return m_holders.load() > 0; }

 private:
  bool PollLocked();
  bool KillGroupLocked(UINT exitCode);

  std::mutex m_mutex;
  const pid_t m_pid;
  bool m_ended = false;
  bool m_collected = false;  // by Collect, or by someone else before we looked
  DWORD m_exitCode = 0;
  std::optional<UINT> m_terminatedWith;
  std::atomic<int> m_holders{0};
};

std::shared_ptr<ChildProcess> FindChild(HANDLE handle);

// Starts program with argv and every standard stream on /dev/null; nobody
// waits for it, the layer collects its status later. Returns 0 or an errno.
int StartDetached(const std::string& program, const std::vector<std::string>& argv);

}  // namespace platform::system_detail
