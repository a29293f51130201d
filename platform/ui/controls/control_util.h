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

}  // namespace platform::ui
