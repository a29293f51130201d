// Internal helpers shared by the standard controls.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/ui/window.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

// Asks the parent for the control's colours (WM_CTLCOLOR...), falling back to
// the default processing when the parent chooses none.
HBRUSH ControlColor(HWND hwnd, CDC& dc, UINT ctlColorMessage);
// Selects the control's font (WM_SETFONT) or the default GUI font; returns
// the previous font for restoring.
CFont* SelectControlFont(CDC& dc, const WindowData& w);
// WM_COMMAND with a notification code to the parent.
void NotifyParent(HWND hwnd, UINT code);

// Answers WM_PAINT by drawing the control with paint(dc).
template <class Paint>
LRESULT PaintControl(HWND hwnd, Paint paint) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  paint(*CDC::FromHandle(hdc));
  EndPaint(hwnd, &ps);
  return 0;
}

}  // namespace platform::ui
