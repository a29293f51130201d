/*
 * Gives the standard controls their dealings with the parent: colours come from it through a
 * WM_CTLCOLOR message, with the default processing as fallback, text is drawn in the control's
 * font or the default GUI font, and notifications go to it as WM_COMMAND carrying the control id
 * and a code.
 */
#include "platform/ui/controls/control_util.h"

#include "platform/gdi/gdi_objects.h"

namespace platform::ui {

HBRUSH ControlColor(HWND hwnd, CDC& dc, UINT ctlColorMessage) {
  HWND parent = GetParent(hwnd);
  const WPARAM hdc = reinterpret_cast<WPARAM>(dc.GetSafeHdc());
  const LPARAM self = reinterpret_cast<LPARAM>(hwnd);
  HBRUSH brush = parent ? reinterpret_cast<HBRUSH>(SendMessageW(parent, ctlColorMessage, hdc, self)) : nullptr;
  if (!brush) brush = reinterpret_cast<HBRUSH>(DefWindowProcW(parent ? parent : hwnd, ctlColorMessage, hdc, self));
  return brush;
}

CFont* SelectControlFont(CDC& dc, const WindowData& w) {
  HFONT font = w.font ? w.font : reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  return dc.SelectObject(CFont::FromHandle(font));
}

void NotifyParent(HWND hwnd, UINT code) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), static_cast<WORD>(code)),
               reinterpret_cast<LPARAM>(hwnd));
}

}  // namespace platform::ui
