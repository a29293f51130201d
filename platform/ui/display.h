// The display driver: where top-level windows appear. The layer renders each
// top-level window into its own surface; a display shows those surfaces and
// feeds user input back as messages. The executable or the test chooses the
// display at start-up (headless by default); system code never does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/types.h"
#include "platform/ui/file_dialog_request.h"

namespace platform {
class Surface;
}  // namespace platform

namespace platform::ui {

class Display {
 public:
  virtual ~Display() = default;
  virtual void TopLevelCreated(HWND) {}
  virtual void TopLevelDestroyed(HWND) {}
  virtual void TopLevelShown(HWND, bool) {}
  virtual void TopLevelMoved(HWND, const RECT&) {}
  // The surface a top-level window renders into, black, of a size of at
  // least one pixel: by default an image of its own; a real display may
  // give one it shows without a copy. Asked after TopLevelCreated, and
  // again whenever the window's size changes.
  virtual std::unique_ptr<Surface> MakeSurface(HWND topLevel, int width, int height);
  // Part of a top-level surface changed (window coordinates).
  virtual void SurfaceUpdated(HWND, const RECT&) {}
  virtual void CursorChanged(HCURSOR) {}
  virtual SIZE ScreenSize() { return SIZE{1920, 1080}; }

  // Asks the user for a file; false when cancelled. The headless display
  // passes the request to the answerer a test installed, or cancels.
  virtual bool ChooseFile(const FileDialogRequest& request, std::wstring* path);
  // The user pressed on what moves a window (its caption, or a background
  // that stands for it): the window follows the mouse until the button is
  // released.
  virtual void BeginUserMove(HWND topLevel, POINT screen);

  // Waits on the UI thread until ready() holds or the clock reaches deadline.
  // The default waits on the layer's clock; a real display also handles its
  // own events meanwhile.
  virtual bool WaitForWork(const std::function<bool()>& ready, std::uint64_t deadline);
  // Wakes WaitForWork from any thread.
  virtual void Wake();
  // Puts on the screen what the surfaces show now, while the UI thread is
  // busy elsewhere (input arriving meanwhile stays queued).
  virtual void ShowPainted() {}
  // Until when (clock ms) due timers wait, 0 when they need not: a display
  // that has yet to put the program's first frame on the screen holds them
  // for a bounded while, so work a timer starts (a download, a device scan)
  // comes after the first frame, not before it. Any thread may ask.
  virtual std::uint64_t TimersHeldUntil() { return 0; }
};

// The headless display's answer to file dialogs (tests set it).
using FileDialogAnswerer = std::function<bool(const FileDialogRequest& request, std::wstring* path)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

// The display in use; the headless one unless another was installed.
Display& CurrentDisplay();
void SetDisplay(std::shared_ptr<Display> display);

// On a thread with windows: repaints those that wait for it and shows them,
// taking no other message. For a call that blocks the UI thread (a download
// the program makes there), so its windows do not freeze meanwhile.
void PaintWaitingWindows();

}  // namespace platform::ui
