#include "platform/system/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <thread>

#include "platform/cstring.h"
#include "platform/diagnostics.h"
#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/paths.h"
#include "platform/system/command_line.h"
#include "platform/system/process_internal.h"
#include "platform/thread.h"

extern char** environ;

namespace platform {
namespace system_detail {
namespace {

constexpr int kReadPollMs = 100;  // how often a blocked read looks for a stop request
constexpr int kFirstSignalExitCode = 128;
constexpr const char* kNullDevice = "/dev/null";

// One end of a pipe. The descriptor closes with the last reference, so a read
// in progress keeps it while another thread closes the handle; the read then
// sees the close within one poll interval and fails.
class PipeEnd final : public HandleObject {
 public:
  PipeEnd(int fd, bool readEnd) : m_fd(fd), m_readEnd(readEnd) {}
  ~PipeEnd() override { ::close(m_fd); }
  PipeEnd(const PipeEnd&) = delete;
  PipeEnd& operator=(const PipeEnd&) = delete;
  int Fd() const { return m_fd; }

  BOOL Read(void* buffer, DWORD size, DWORD* done) override;
  void OnClose() override { m_closed = true; }

 private:
  const int m_fd;
  const bool m_readEnd;
  std::atomic<bool> m_closed{false};
};

// A process handle (and the thread handle CreateProcessW gives with it).
class ProcessHandle final : public HandleObject {
 public:
  explicit ProcessHandle(std::shared_ptr<ChildProcess> child) : m_child(std::move(child)) { m_child->Hold(); }
  const std::shared_ptr<ChildProcess>& Child() const { return m_child; }
  DWORD Wait(DWORD milliseconds) override;
  void OnClose() override;

 private:
  std::shared_ptr<ChildProcess> m_child;
};

// A job: children whose groups end together.
class JobObject final : public HandleObject {
 public:
  void Add(std::shared_ptr<ChildProcess> child) {
    std::lock_guard lock(m_mutex);
    child->Hold();
    m_children.push_back(std::move(child));
  }
  void Terminate(UINT exitCode) {
    std::lock_guard lock(m_mutex);
    for (const std::shared_ptr<ChildProcess>& child : m_children) child->TerminateGroup(exitCode);
  }
  void OnClose() override;

 private:
  std::mutex m_mutex;
  std::vector<std::shared_ptr<ChildProcess>> m_children;
};

// Every child not yet collected; an ended child is collected once no handle
// or job holds it.
struct ChildList {
  std::mutex mutex;
  std::vector<std::shared_ptr<ChildProcess>> children;
};

ChildList& Children() {
  static auto* list = new ChildList;
  return *list;
}

// Collects ended children and forgets those nobody refers to any more.
void SweepChildren() {
  ChildList& list = Children();
  std::lock_guard lock(list.mutex);
  std::erase_if(list.children, [](const std::shared_ptr<ChildProcess>& child) {
    if (child->Held() || !child->Poll()) return false;
    child->Collect();
    return true;
  });
}

std::shared_ptr<ChildProcess> Track(pid_t pid) {
  auto child = std::make_shared<ChildProcess>(pid);
  ChildList& list = Children();
  std::lock_guard lock(list.mutex);
  list.children.push_back(child);
  return child;
}

// What the child's standard stream n becomes: a descriptor of ours, /dev/null
// (-1) or the program's own stream (n itself).
struct StandardStreams {
  int fds[3] = {0, 1, 2};
};

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts the program; returns 0 or an errno value.
int Spawn(const std::string& program, std::vector<std::string> argv, const StandardStreams& streams,
          const std::string& folder, std::vector<std::string>* environment, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int n = 0; n < 3; ++n) {
    const int fd = streams.fds[n];
    if (fd < 0) {
      posix_spawn_file_actions_addopen(&actions, n, kNullDevice, n == 0 ? O_RDONLY : O_WRONLY, 0);
    } else if (fd != n) {
      posix_spawn_file_actions_adddup2(&actions, fd, n);
    }
  }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
  // Descriptors other code opened without close-on-exec stay with us.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  for (int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&signals, signal);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // Each child leads a process group of its own, so ending it ends what it
  // started too (a grandchild holding the output pipe open, for one).
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> args = Pointers(argv);
  std::vector<char*> env = environment ? Pointers(*environment) : std::vector<char*>{};
  const int result = posix_spawn(&pid, program.c_str(), &actions, &attributes, args.data(),
                                 environment ? env.data() : environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

// "name=value" texts of an environment block.
std::vector<std::string> EnvironmentTexts(const void* block, bool wide) {
  std::vector<std::string> texts;
  if (wide) {
    for (const wchar_t* p = static_cast<const wchar_t*>(block); *p; p += std::wcslen(p) + 1)
      texts.push_back(EncodeUtf8(p));
  } else {
    for (const char* p = static_cast<const char*>(block); *p; p += std::strlen(p) + 1)
      texts.push_back(EncodeUtf8(DecodeAnsi(p)));
  }
  return texts;
}

int StandardStream(HANDLE handle) {
  std::shared_ptr<PipeEnd> pipe = FindHandleAs<PipeEnd>(handle);
  return pipe ? pipe->Fd() : -1;
}

BOOL PipeEnd::Read(void* buffer, DWORD size, DWORD* done) {
  if (!m_readEnd) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (size == 0) return TRUE;
  while (true) {
    if (m_closed || StopRequested()) {
      SetLastError(ERROR_OPERATION_ABORTED);
      return FALSE;
    }
    pollfd ready{m_fd, POLLIN, 0};
    const int polled = ::poll(&ready, 1, kReadPollMs);
    if (polled < 0 && errno != EINTR) break;
    if (polled <= 0) continue;
    const ssize_t n = ::read(m_fd, buffer, size);
    if (n > 0) {
      *done = static_cast<DWORD>(n);
      return TRUE;
    }
    if (n == 0) {
      SetLastError(ERROR_BROKEN_PIPE);
      return FALSE;
    }
    if (errno != EINTR && errno != EAGAIN) break;
  }
  SetLastError(WinErrorFromErrno(errno));
  return FALSE;
}

DWORD ProcessHandle::Wait(DWORD milliseconds) {
  // The child runs in real time, so the wait is in real time as well.
  using Steady = std::chrono::steady_clock;
  const Steady::time_point start = Steady::now();
  auto pause = std::chrono::milliseconds(1);
  constexpr auto kLongestPause = std::chrono::milliseconds(20);
  while (!m_child->Poll()) {
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start);
    if (milliseconds != INFINITE && waited.count() >= milliseconds) return WAIT_TIMEOUT;
    if (StopRequested()) return WAIT_TIMEOUT;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, kLongestPause);
  }
  return WAIT_OBJECT_0;
}

// A closed handle's child is collected now if it has ended, later otherwise.
void ProcessHandle::OnClose() {
  m_child->Release();
  SweepChildren();
}

// A closed job's processes run on; those that ended are collected.
void JobObject::OnClose() {
  std::vector<std::shared_ptr<ChildProcess>> children;
  {
    std::lock_guard lock(m_mutex);
    children.swap(m_children);
  }
  for (const std::shared_ptr<ChildProcess>& child : children) child->Release();
  SweepChildren();
}

// Pipe descriptors stay above the standard streams, so giving them to a child
// as its streams never overwrites one another.
int AboveStandardStreams(int fd) {
  if (fd > 2) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  ::close(fd);
  return moved;
}

}  // namespace

// How many 1 ms polls a killed child gets to be collected at once.
constexpr int kReapPolls = 1000;

bool ChildProcess::Poll() {
  std::lock_guard lock(m_mutex);
  return PollLocked();
}

bool ChildProcess::PollLocked() {
  if (m_ended) return true;
  // WNOWAIT: the status is read, the child stays in the table until Collect.
  siginfo_t info{};
  if (::waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
    if (errno == EINTR) return false;
    m_ended = true;
    m_collected = true;
    m_exitCode = static_cast<DWORD>(-1);  // collected elsewhere; nothing more to learn
    return true;
  }
  if (info.si_pid == 0) return false;
  m_ended = true;
  if (m_terminatedWith) {
    m_exitCode = *m_terminatedWith;
  } else if (info.si_code == CLD_EXITED) {
    m_exitCode = static_cast<DWORD>(info.si_status);
  } else {
    m_exitCode = static_cast<DWORD>(kFirstSignalExitCode + info.si_status);
  }
  if (TraceEnabled()) Trace("process", std::to_string(m_pid) + " ended with " + std::to_string(m_exitCode));
  return true;
}

DWORD ChildProcess::ExitCode() {
  if (!Poll()) return STILL_ACTIVE;
  std::lock_guard lock(m_mutex);
  return m_exitCode;
}

void ChildProcess::Collect() {
  std::lock_guard lock(m_mutex);
  if (!PollLocked() || m_collected) return;
  int status = 0;
  ::waitpid(m_pid, &status, WNOHANG);
  m_collected = true;
}

// Ends the child's whole process group and waits until the child has ended,
// so its status is there at once.
bool ChildProcess::KillGroupLocked(UINT exitCode) {
  if (::kill(-m_pid, SIGKILL) != 0 && ::kill(m_pid, SIGKILL) != 0) return false;
  m_terminatedWith = exitCode;
  // SIGKILL cannot be refused; the wait for its delivery is still bounded.
  for (int i = 0; i < kReapPolls && !PollLocked(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

bool ChildProcess::Terminate(UINT exitCode) {
  std::lock_guard lock(m_mutex);
  if (PollLocked()) return false;  // ended already
  return KillGroupLocked(exitCode);
}

void ChildProcess::TerminateGroup(UINT exitCode) {
  std::lock_guard lock(m_mutex);
  if (!PollLocked()) {
    KillGroupLocked(exitCode);
  } else if (!m_collected) {
    // Ended but not collected: its id still names its group and no other.
    ::kill(-m_pid, SIGKILL);
  }
}

std::shared_ptr<ChildProcess> FindChild(HANDLE handle) {
  std::shared_ptr<ProcessHandle> process = FindHandleAs<ProcessHandle>(handle);
  return process ? process->Child() : nullptr;
}

int StartDetached(const std::string& program, const std::vector<std::string>& argv) {
  SweepChildren();
  StandardStreams streams;
  for (int& fd : streams.fds) fd = -1;
  pid_t pid = 0;
  const int error = Spawn(program, argv, streams, {}, nullptr, pid);
  if (error == 0) Track(pid);
  return error;
}

}  // namespace system_detail

}  // namespace platform

using platform::system_detail::ChildProcess;
using platform::system_detail::JobObject;
using platform::system_detail::PipeEnd;
using platform::system_detail::ProcessHandle;

BOOL CreatePipe(HANDLE* readEnd, HANDLE* writeEnd, SECURITY_ATTRIBUTES*, DWORD size) {
  if (!readEnd || !writeEnd) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  int fds[2];
  // Close-on-exec always: only the standard handles a start names reach a child.
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    SetLastError(platform::WinErrorFromErrno(errno));
    return FALSE;
  }
  for (int& fd : fds) fd = platform::system_detail::AboveStandardStreams(fd);
  if (fds[0] < 0 || fds[1] < 0) {
    for (int fd : fds) {
      if (fd >= 0) ::close(fd);
    }
    SetLastError(ERROR_TOO_MANY_OPEN_FILES);
    return FALSE;
  }
  if (size > 0) ::fcntl(fds[1], F_SETPIPE_SZ, static_cast<int>(size));  // a hint only
  *readEnd = platform::RegisterHandle(std::make_shared<PipeEnd>(fds[0], true));
  *writeEnd = platform::RegisterHandle(std::make_shared<PipeEnd>(fds[1], false));
  return TRUE;
}

BOOL CreateProcessW(const wchar_t* applicationName, wchar_t* commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*,
                    BOOL, DWORD creationFlags, void* environment, const wchar_t* currentDirectory,
                    STARTUPINFOW* startupInfo, PROCESS_INFORMATION* processInformation) {
  using namespace platform;
  using namespace platform::system_detail;
  if ((!applicationName && !commandLine) || !processInformation) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::vector<CString> args = SplitCommandLine(commandLine ? CString(commandLine) : CString());
  const CString program = applicationName ? CString(applicationName) : (args.empty() ? CString() : args[0]);
  if (program.IsEmpty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  DWORD error = ERROR_SUCCESS;
  const std::string executable = FindProgram(program, error);
  if (executable.empty()) {
    SetLastError(error);
    return FALSE;
  }
  std::vector<std::string> argv{executable};
  for (std::size_t i = 1; i < args.size(); ++i) argv.push_back(EncodeUtf8(args[i].str()));

  StandardStreams streams;
  if (startupInfo && (startupInfo->dwFlags & STARTF_USESTDHANDLES)) {
    streams.fds[0] = StandardStream(startupInfo->hStdInput);
    streams.fds[1] = StandardStream(startupInfo->hStdOutput);
    streams.fds[2] = StandardStream(startupInfo->hStdError);
  }
  std::vector<std::string> environmentTexts;
  if (environment) environmentTexts = EnvironmentTexts(environment, (creationFlags & CREATE_UNICODE_ENVIRONMENT) != 0);
  const std::string folder = currentDirectory ? NativePath(CString(currentDirectory)) : std::string();

  SweepChildren();
  pid_t pid = 0;
  if (TraceEnabled()) {
    std::string line = "starting";
    for (const std::string& arg : argv) line += " [" + arg + "]";
    Trace("process", line);
  }
  const int spawnError =
      Spawn(executable, std::move(argv), streams, folder, environment ? &environmentTexts : nullptr, pid);
  if (spawnError != 0) {
    SetLastError(WinErrorFromErrno(spawnError));
    return FALSE;
  }
  if (TraceEnabled()) Trace("process", "started as " + std::to_string(pid));
  std::shared_ptr<ChildProcess> child = Track(pid);
  processInformation->hProcess = RegisterHandle(std::make_shared<ProcessHandle>(child));
  processInformation->hThread = RegisterHandle(std::make_shared<ProcessHandle>(child));
  processInformation->dwProcessId = static_cast<DWORD>(pid);
  processInformation->dwThreadId = static_cast<DWORD>(pid);
  return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode) {
  if (process == GetCurrentProcess() && exitCode) {
    *exitCode = STILL_ACTIVE;
    return TRUE;
  }
  std::shared_ptr<ChildProcess> child = platform::system_detail::FindChild(process);
  if (!child || !exitCode) {
    SetLastError(child ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *exitCode = child->ExitCode();
  return TRUE;
}

BOOL TerminateProcess(HANDLE process, UINT exitCode) {
  std::shared_ptr<ChildProcess> child = platform::system_detail::FindChild(process);
  if (!child) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!child->Terminate(exitCode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}

HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)); }

HANDLE CreateJobObjectW(SECURITY_ATTRIBUTES*, const wchar_t* name) {
  if (name != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return platform::RegisterHandle(std::make_shared<JobObject>());
}

BOOL AssignProcessToJobObject(HANDLE job, HANDLE process) {
  std::shared_ptr<JobObject> jobObject = platform::FindHandleAs<JobObject>(job);
  std::shared_ptr<ChildProcess> child = platform::system_detail::FindChild(process);
  if (!jobObject || !child) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  jobObject->Add(std::move(child));
  return TRUE;
}

BOOL TerminateJobObject(HANDLE job, UINT exitCode) {
  std::shared_ptr<JobObject> jobObject = platform::FindHandleAs<JobObject>(job);
  if (!jobObject) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  jobObject->Terminate(exitCode);
  return TRUE;
}
