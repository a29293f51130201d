/*
 * One recursive mutex plus a per-thread nesting depth and pending-change flag. Changes made under
 * Guards notify the clock once, after the outermost unlock; a Changed with no Guard held notifies
 * at once.
 */
#include "sim/sim_lock.h"

#include <mutex>

#include "platform/clock.h"

namespace sim {

namespace {

std::recursive_mutex& Mutex() {
  static auto* mutex = new std::recursive_mutex;
  return *mutex;
}

thread_local int t_depth = 0;
thread_local bool t_changed = false;

}  // namespace

Guard::Guard() {
  Mutex().lock();
  ++t_depth;
}

Guard::~Guard() {
  const bool notify = --t_depth == 0 && t_changed;
  if (t_depth == 0) t_changed = false;
  Mutex().unlock();
  if (notify) platform::GetClock().Notify();
}

void Changed() {
  if (t_depth > 0) {
    t_changed = true;
  } else {
    platform::GetClock().Notify();
  }
}

}  // namespace sim
