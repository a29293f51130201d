/*
 * Provides the process clock, which is either a real clock scaled by a rate or a virtual clock.
 * The virtual clock's time jumps to the earliest deadline once every registered thread is waiting.
 * GetClock creates a real clock on first use, and SetClock or VirtualClockScope replaces it.
 * GetTickCount and Sleep read and wait on whichever clock is set, so under a virtual clock a Sleep
 * returns without real delay.
 */
#include "platform/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/thread.h"

namespace platform {

// The virtual clock reads this record in TryAdvance. ready points to the waiter's predicate only
// while the wait is under way.
struct ClockThread {
  bool bound = false;
  bool waiting = false;
  std::uint64_t deadline = kForever;
  const std::function<bool()>* ready = nullptr;
};

namespace {

class RealClock final : public Clock {
 public:
  explicit RealClock(double rate) : m_rate(rate) {}

  std::uint64_t Now() override {
    const std::chrono::duration<double, std::milli> elapsed = Steady::now() - m_start;
    // Elapsed real time is scaled by the rate: at rate 2, 1000 real ms read as 2000.
    return static_cast<std::uint64_t>(elapsed.count() * m_rate);
  }

  std::uint64_t RealMilliseconds(std::uint64_t clockMilliseconds) const override {
    // This is the inverse of Now: at rate 2, 2000 clock ms become 1000 real ms. ceil keeps the
    // real wait from being shorter than asked.
    return m_rate == 1.0 ? clockMilliseconds : static_cast<std::uint64_t>(std::ceil(clockMilliseconds / m_rate));
  }

  bool WaitUntil(const std::function<bool()>& ready, std::uint64_t deadline) override {
    std::unique_lock lock(m_mutex);
    for (;;) {
      if (ready && ready()) return true;
      if (deadline == kForever) {
        m_cv.wait(lock);
        continue;
      }
      // The predicate is checked again at the deadline, so a condition that turned true just then
      // still counts.
      if (Now() >= deadline) return ready ? ready() : false;
      // The clock deadline becomes a real time point deadline/rate ms after m_start.
      m_cv.wait_until(lock, m_start + std::chrono::duration_cast<Steady::duration>(
                                          std::chrono::duration<double, std::milli>(deadline / m_rate)));
    }
  }

  // Taking the mutex for a moment means a waiter that has just checked its predicate has already
  // reached its wait, so the wake-up is not lost.
  void Notify() override {
    { std::lock_guard lock(m_mutex); }
    m_cv.notify_all();
  }

 private:
  using Steady = std::chrono::steady_clock;
  const double m_rate;
  Steady::time_point m_start = Steady::now();
  std::mutex m_mutex;
  std::condition_variable m_cv;
};

// Null means the current thread has no record with the virtual clock.
thread_local ClockThread* t_virtualThread = nullptr;

class VirtualClock final : public Clock {
 public:
  // The thread that constructs the clock becomes a member, so time cannot advance while that
  // thread runs and is not waiting.
  VirtualClock() { BindCurrentThread(RegisterThread()); }

  ~VirtualClock() override {
    for (ClockThread* t : m_threads) delete t;
  }

  std::uint64_t Now() override { return m_now.load(std::memory_order_acquire); }

  bool IsVirtual() const override { return true; }

  ClockThread* RegisterThread() override {
    std::lock_guard lock(m_mutex);
    auto* t = new ClockThread;
    m_threads.push_back(t);
    return t;
  }

  void BindCurrentThread(ClockThread* t) override {
    std::lock_guard lock(m_mutex);
    t->bound = true;
    t_virtualThread = t;
  }

  void UnregisterCurrentThread() override {
    std::unique_lock lock(m_mutex);
    ClockThread* t = t_virtualThread;
    if (!t) return;
    t_virtualThread = nullptr;
    std::erase(m_threads, t);
    delete t;
    // Removing the thread may leave only waiting threads, and then time can advance.
    TryAdvance();
    lock.unlock();
    m_cv.notify_all();
  }

  bool WaitUntil(const std::function<bool()>& ready, std::uint64_t deadline) override {
    std::unique_lock lock(m_mutex);
    ClockThread* self = OwnState();
    for (;;) {
      if (ready && ready()) break;
      if (Now() >= deadline) break;
      self->waiting = true;
      self->deadline = deadline;
      self->ready = ready ? &ready : nullptr;
      // If this wait leaves every member waiting, time jumps and all waiters are woken to check
      // again.
      if (TryAdvance()) {
        m_cv.notify_all();
      } else {
        // A bounded real-time wait guards against a lost wake-up of an
        // unregistered notifier; the predicate is re-checked each round.
        m_cv.wait_for(lock, std::chrono::milliseconds(50));
      }
      self->waiting = false;
      self->ready = nullptr;
    }
    // A temporary member is removed once its wait ends.
    if (m_temporary == self) ReleaseTemporary();
    return ready ? ready() : false;
  }

  void Notify() override {
    { std::lock_guard lock(m_mutex); }
    m_cv.notify_all();
  }

 private:
  // A thread the clock does not know waits as a temporary member.
  ClockThread* OwnState() {
    if (t_virtualThread) return t_virtualThread;
    auto* t = new ClockThread;
    t->bound = true;
    m_threads.push_back(t);
    m_temporary = t;
    return t;
  }
  void ReleaseTemporary() {
    std::erase(m_threads, m_temporary);
    delete m_temporary;
    m_temporary = nullptr;
  }

  // Moves time to the earliest deadline when every registered thread waits
  // and none of them can run yet. Called with the lock held; true when time
  // moved.
  bool TryAdvance() {
    const std::uint64_t now = Now();
    std::uint64_t next = kForever;
    for (ClockThread* t : m_threads) {
      // A member that is running, unbound, or whose deadline is already reached blocks the jump.
      // For example, with now at 1000 and deadlines at 1500 and 1200, time jumps to 1200.
      if (!t->bound || !t->waiting || t->deadline <= now) return false;
      if (t->ready && (*t->ready)()) return false;
      next = std::min(next, t->deadline);
    }
    // When every member waits forever, time stays where it is.
    if (next == kForever) return false;
    m_now.store(next, std::memory_order_release);
    return true;
  }

  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::atomic<std::uint64_t> m_now{0};
  std::vector<ClockThread*> m_threads;
  ClockThread* m_temporary = nullptr;
};

std::mutex g_clockMutex;
std::shared_ptr<Clock> g_clockOwner;
// This is read without locking on the fast path, and g_clockOwner keeps the clock it points to
// alive.
std::atomic<Clock*> g_clock{nullptr};

}  // namespace

// The lock is taken only while no clock is set yet, and the check under the lock creates a single
// clock.
Clock& GetClock() {
  Clock* c = g_clock.load(std::memory_order_acquire);
  if (c) return *c;
  std::lock_guard lock(g_clockMutex);
  if (!g_clockOwner) {
    g_clockOwner = MakeRealClock();
    g_clock.store(g_clockOwner.get(), std::memory_order_release);
  }
  return *g_clockOwner;
}

void SetClock(std::shared_ptr<Clock> clock) {
  std::lock_guard lock(g_clockMutex);
  g_clockOwner = std::move(clock);
  g_clock.store(g_clockOwner.get(), std::memory_order_release);
}

std::shared_ptr<Clock> MakeRealClock(double rate) { return std::make_shared<RealClock>(rate); }
std::shared_ptr<Clock> MakeVirtualClock() { return std::make_shared<VirtualClock>(); }

VirtualClockScope::VirtualClockScope() { SetClock(MakeVirtualClock()); }
// Leaving the scope installs a fresh real clock at the default rate; it does not restore the
// earlier clock.
VirtualClockScope::~VirtualClockScope() { SetClock(MakeRealClock()); }

}  // namespace platform

// The 64-bit count is cut to 32 bits, so this value wraps after 2^32 ms.
DWORD GetTickCount() { return static_cast<DWORD>(platform::Now()); }
ULONGLONG GetTickCount64() { return platform::Now(); }

// Waits of this length or longer are traced.
constexpr DWORD kTracedWaitMs = 1000;

void Sleep(DWORD milliseconds) {
  // Long waits show in the trace, so a slow step can be told from a hang.
  if (milliseconds >= kTracedWaitMs && platform::TraceEnabled()) {
    platform::Trace("wait", std::to_string(milliseconds) + " ms");
  }
  platform::Clock& clock = platform::GetClock();
  // The deadline is counted from the clock's own time, and StopCondition can end the sleep early.
  const std::uint64_t deadline = clock.Now() + milliseconds;
  clock.WaitUntil(platform::StopCondition(), deadline);
}
