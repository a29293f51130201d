/*
 * Runs functions on std::threads that are tracked in a shared list of records, each holding a
 * running flag, a stop request and an exit code, so waits, stop requests and shutdown can reach
 * every thread started here. Each new thread is registered with the clock before it starts, and
 * calls the clock's Notify once its function returns, so clock waits whose predicates read these
 * flags can check them again. Finished threads are joined by whoever waits for them, or by the
 * next start. ShutdownThreads sets a process-wide flag, then waits on a copy of the list under one
 * deadline. The Win32-style CreateThread, thread handles and critical sections are built on the
 * same records.
 */
#include "platform/thread.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace platform {

// Shared by the thread's own lambda and every holder of the returned pointer, so it lives until
// the last of them lets go. running starts true, so a wait begun right after Start sees the thread
// as alive. exitCode is stored before running is cleared, so a reader that sees running false
// reads the final code.
class ThreadRecord {
 public:
  std::atomic<bool> running{true};
  std::atomic<bool> stopRequested{false};
  std::atomic<DWORD> exitCode{0};
  std::thread thread;
  DWORD id = 0;
};

namespace {

std::atomic<bool> g_shutdown{false};
std::atomic<DWORD> g_nextThreadId{1};
// Threads not started here keep id 0 until GetCurrentThreadId gives them one, and keep a null
// record, so only shutdown reaches them as a stop request.
thread_local DWORD t_threadId = 0;
thread_local const ThreadRecord* t_record = nullptr;

std::mutex g_threadsMutex;
std::vector<std::shared_ptr<ThreadRecord>>& Threads() {
  // Allocated once and never deleted, so the list is not destroyed with the other statics and
  // stays usable by threads that finish late.
  static auto* threads = new std::vector<std::shared_ptr<ThreadRecord>>;
  return *threads;
}

// Joins threads that ended without anybody waiting for them. Called with
// g_threadsMutex held.
void ReapFinished() {
  auto& threads = Threads();
  for (auto it = threads.begin(); it != threads.end();) {
    ThreadRecord& t = **it;
    // A thread cannot join itself, so a record whose thread is the caller is left for a later
    // pass, as are records still running.
    if (!t.running && t.thread.joinable() && t.thread.get_id() != std::this_thread::get_id()) {
      t.thread.join();
      it = threads.erase(it);
    } else {
      ++it;
    }
  }
}

std::shared_ptr<ThreadRecord> Start(std::function<DWORD()> fn) {
  auto record = std::make_shared<ThreadRecord>();
  record->id = g_nextThreadId.fetch_add(1);
  {
    std::lock_guard lock(g_threadsMutex);
    // Reaping on every start keeps the list from growing with threads that ended without a waiter.
    ReapFinished();
    Threads().push_back(record);
  }
  Clock& clock = GetClock();
  // The token is taken on the starting thread and bound inside the new one before fn runs, so the
  // clock knows the thread from its first wait.
  ClockThread* token = clock.RegisterThread();
  record->thread = std::thread([record, token, fn = std::move(fn)] {
    Clock& c = GetClock();
    if (token) c.BindCurrentThread(token);
    t_threadId = record->id;
    t_record = record.get();
    record->exitCode = fn();
    record->running = false;
    if (token) c.UnregisterCurrentThread();
    // Notify after clearing running lets a clock wait that checks running, such as
    // WaitForThread's, see the end.
    c.Notify();
  });
  return record;
}

}  // namespace

std::shared_ptr<ThreadRecord> StartThread(std::function<void()> fn) {
  return Start([fn = std::move(fn)] {
    fn();
    return DWORD{0};
  });
}

bool IsThreadRunning(const std::shared_ptr<ThreadRecord>& thread) { return thread && thread->running; }

bool WaitForThread(const std::shared_ptr<ThreadRecord>& thread, DWORD timeoutMs) {
  if (!thread) return true;
  Clock& clock = GetClock();
  const std::uint64_t deadline = timeoutMs == INFINITE ? kForever : clock.Now() + timeoutMs;
  const bool ended = clock.WaitUntil([&] { return !thread->running.load(); }, deadline);
  if (ended) {
    std::lock_guard lock(g_threadsMutex);
    // Joining under g_threadsMutex keeps ReapFinished from joining the same std::thread at the
    // same time; the id check stops a thread from joining itself.
    if (thread->thread.joinable() && thread->thread.get_id() != std::this_thread::get_id()) {
      thread->thread.join();
      std::erase(Threads(), thread);
    }
  }
  return ended;
}

bool ShutdownThreads(DWORD timeoutMs) {
  g_shutdown = true;
  GetClock().Notify();
  std::vector<std::shared_ptr<ThreadRecord>> threads;
  {
    std::lock_guard lock(g_threadsMutex);
    // Copied so the waits below run without g_threadsMutex: WaitForThread takes it itself, and a
    // std::mutex cannot be locked twice by one thread.
    threads = Threads();
  }
  Clock& clock = GetClock();
  const std::uint64_t deadline = clock.Now() + timeoutMs;
  bool all = true;
  for (auto& t : threads) {
    const std::uint64_t now = clock.Now();
    // One deadline is shared: with 5000 ms, a first thread that takes 3000 ms leaves 2000 for the
    // rest, and once it has passed, each remaining thread gets a wait of 0.
    const DWORD left = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
    if (!WaitForThread(t, left)) {
      all = false;
      std::lock_guard lock(g_threadsMutex);
      // Detached and dropped from the list, so no later reap or wait tries to join it.
      if (t->thread.joinable()) t->thread.detach();
      std::erase(Threads(), t);
    }
  }
  return all;
}

bool ShutdownRequested() { return g_shutdown.load(std::memory_order_relaxed); }

void RequestThreadStop(const std::shared_ptr<ThreadRecord>& thread) {
  if (!thread) return;
  thread->stopRequested = true;
  GetClock().Notify();
}

namespace {

bool StopRequestedFor(const ThreadRecord* thread) {
  // Shutdown covers every thread, including those with no record.
  return ShutdownRequested() || (thread != nullptr && thread->stopRequested.load(std::memory_order_relaxed));
}

}  // namespace

bool StopRequested() { return StopRequestedFor(t_record); }

std::function<bool()> StopCondition() {
  // Taken now, on the asking thread, because the clock may run the predicate on another thread
  // whose t_record differs.
  const ThreadRecord* self = t_record;
  return [self] { return StopRequestedFor(self); };
}
void ResetShutdown() { g_shutdown = false; }

namespace {
std::atomic<void (*)()> g_betweenWaits{nullptr};
}  // namespace

void SetBetweenWaits(void (*call)()) { g_betweenWaits.store(call, std::memory_order_release); }

void RunBetweenWaits() {
  // Loaded once into a local, so a concurrent SetBetweenWaits cannot change the function between
  // the test and the call.
  if (void (*call)() = g_betweenWaits.load(std::memory_order_acquire)) call();
}

int RunningThreadCount() {
  std::lock_guard lock(g_threadsMutex);
  return static_cast<int>(std::count_if(Threads().begin(), Threads().end(),
                                        [](const auto& t) { return t->running.load(); }));
}

namespace {

// A Win32 thread handle: the record of a tracked thread.
class ThreadHandle final : public HandleObject {
 public:
  explicit ThreadHandle(std::shared_ptr<ThreadRecord> record) : m_record(std::move(record)) {}
  DWORD Wait(DWORD milliseconds) override {
    return WaitForThread(m_record, milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }
  const std::shared_ptr<ThreadRecord>& Record() const { return m_record; }

 private:
  std::shared_ptr<ThreadRecord> m_record;
};

}  // namespace
}  // namespace platform

HANDLE CreateThread(void*, std::size_t, LPTHREAD_START_ROUTINE start, void* parameter, DWORD, DWORD* threadId) {
  if (!start) return nullptr;
  // Security, stack size and flags are not used. The id written back comes from the same counter
  // as GetCurrentThreadId, so it matches what the new thread reports.
  auto record = platform::Start([start, parameter] { return start(parameter); });
  if (threadId) *threadId = record->id;
  return platform::RegisterHandle(std::make_shared<platform::ThreadHandle>(record));
}

BOOL GetExitCodeThread(HANDLE handle, DWORD* exitCode) {
  auto thread = platform::FindHandleAs<platform::ThreadHandle>(handle);
  if (!thread || !exitCode) return FALSE;
  constexpr DWORD kStillActive = 259;
  // While the thread runs, the still-active code is reported instead of exitCode.
  const auto& record = thread->Record();
  *exitCode = record->running ? kStillActive : record->exitCode.load();
  return TRUE;
}

BOOL TerminateThread(HANDLE handle, DWORD) {
  // The handle is looked up only to choose the error: ERROR_NOT_SUPPORTED for a thread handle,
  // ERROR_INVALID_HANDLE otherwise.
  SetLastError(platform::FindHandleAs<platform::ThreadHandle>(handle) ? ERROR_NOT_SUPPORTED : ERROR_INVALID_HANDLE);
  return FALSE;
}

DWORD GetCurrentThreadId() {
  // The main thread and other unregistered threads get an id on first use.
  if (platform::t_threadId == 0) platform::t_threadId = platform::g_nextThreadId.fetch_add(1);
  return platform::t_threadId;
}

// Each call allocates a fresh mutex, and DeleteCriticalSection frees it and sets the pointer to
// null, so Enter and Leave need an initialized section.
void InitializeCriticalSection(CRITICAL_SECTION* section) { section->mutex = new std::recursive_mutex; }
void EnterCriticalSection(CRITICAL_SECTION* section) { section->mutex->lock(); }
void LeaveCriticalSection(CRITICAL_SECTION* section) { section->mutex->unlock(); }
void DeleteCriticalSection(CRITICAL_SECTION* section) {
  delete section->mutex;
  section->mutex = nullptr;
}
