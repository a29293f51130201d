// Internal: the paint pass that renders a top-level window and its children
// into the top-level window's surface.
#pragma once

#include "platform/types.h"

namespace platform::ui {

class ThreadQueue;

// The next top-level window of this thread's queue with an area to repaint.
HWND NextTopLevelToPaint(ThreadQueue& q);
// Repaints the dirty area of a top-level window, every window in it in
// z-order: the parent first, then its children, topmost child first.
void PaintTopLevel(HWND top);
// Paints whatever is pending in the window at once.
void PaintTopLevelNow(HWND top);

}  // namespace platform::ui
