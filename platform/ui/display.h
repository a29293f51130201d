// The display driver: where top-level windows appear. The layer renders each
// top-level window into its own surface; a display shows those surfaces and
// feeds user input back as messages. The executable or the test chooses the
// display at start-up (headless by default); system code never does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/types.h"

namespace platform::ui {

class Display {
 public:
  virtual ~Display() = default;
  virtual void TopLevelCreated(HWND) {}
  virtual void TopLevelDestroyed(HWND) {}
  virtual void TopLevelShown(HWND, bool) {}
  virtual void TopLevelMoved(HWND, const RECT&) {}
  // Part of a top-level surface changed (window coordinates).
  virtual void SurfaceUpdated(HWND, const RECT&) {}
  virtual void CursorChanged(HCURSOR) {}
  virtual SIZE ScreenSize() { return SIZE{1920, 1080}; }

  // Waits on the UI thread until ready() holds or the clock reaches deadline.
  // The default waits on the layer's clock; a real display also handles its
  // own events meanwhile.
  virtual bool WaitForWork(const std::function<bool()>& ready, std::uint64_t deadline);
  // Wakes WaitForWork from any thread.
  virtual void Wake();
};

// The display in use; the headless one unless another was installed.
Display& CurrentDisplay();
void SetDisplay(std::shared_ptr<Display> display);

}  // namespace platform::ui
