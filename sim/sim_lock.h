// One lock guards all simulator state: buses, devices, their HID engines and
// persistent stores. Code that changes something a waiting reader may watch
// calls Changed(); the layer's clock is notified when the thread's outermost
// Guard is released, never while the lock is held (a clock predicate takes
// this lock). Nothing waits on the clock while holding it.
#pragma once

namespace sim {

class Guard {
 public:
  Guard();
  ~Guard();
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};

void Changed();

}  // namespace sim
