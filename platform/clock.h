// The one clock behind GetTickCount, Sleep, timers and every wait of the layer.
//
// Two implementations: the real (monotonic) clock, and a virtual clock for tests
// that jumps to the next due time whenever every registered thread is waiting,
// so a worker that sleeps 65 s or polls 200 times finishes in milliseconds.
//
// Every blocking wait of the layer goes through Clock::WaitUntil with a
// predicate evaluated under the clock's lock. Code that changes state such a
// predicate reads must call Clock::Notify afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/types.h"

namespace platform {

constexpr std::uint64_t kForever = UINT64_MAX;

struct ClockThread;  // per-thread bookkeeping of the virtual clock

class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds since the clock started.
  virtual std::uint64_t Now() = 0;

  // Blocks until ready() returns true or Now() reaches deadline (kForever: no
  // deadline). ready may be empty (a plain sleep). Returns the last ready().
  virtual bool WaitUntil(const std::function<bool()>& ready, std::uint64_t deadline) = 0;

  // Wakes waiters so they re-check their predicates.
  virtual void Notify() = 0;

  // Threads that take part in the virtual clock's "everybody waits" rule.
  // The creator of a thread registers it before it starts (see StartThread).
  virtual ClockThread* RegisterThread() { return nullptr; }
  virtual void BindCurrentThread(ClockThread*) {}
  virtual void UnregisterCurrentThread() {}
  virtual bool IsVirtual() const { return false; }
  // How long a wait of this many clock milliseconds lasts in real time.
  virtual std::uint64_t RealMilliseconds(std::uint64_t clockMilliseconds) const { return clockMilliseconds; }
};

// The clock in use. Defaults to the real clock.
Clock& GetClock();

// Installs a clock (tests install a virtual one before any thread starts).
void SetClock(std::shared_ptr<Clock> clock);

// The real clock; with a rate above 1 it runs that many times faster than
// real time (a demonstration's waits shortened for the window tests).
std::shared_ptr<Clock> MakeRealClock(double rate = 1.0);
// A virtual clock; the calling thread is registered with it.
std::shared_ptr<Clock> MakeVirtualClock();

inline std::uint64_t Now() { return GetClock().Now(); }

// Test helper: installs a virtual clock for its lifetime and restores the real
// one afterwards.
class VirtualClockScope {
 public:
  VirtualClockScope();
  ~VirtualClockScope();
  VirtualClockScope(const VirtualClockScope&) = delete;
  VirtualClockScope& operator=(const VirtualClockScope&) = delete;
};

}  // namespace platform

DWORD GetTickCount();
ULONGLONG GetTickCount64();
// Sleeps on the layer's clock; returns at once when thread shutdown is requested.
void Sleep(DWORD milliseconds);
