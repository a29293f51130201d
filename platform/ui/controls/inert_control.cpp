// The rich edit box and the web browser host: windows that keep their text.
// The rich edit box paints a white area with its text; the browser host, which
// never has a page loaded, paints nothing, so what lies beneath shows.
#include "platform/gdi/dc.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

void PaintRichEdit(HWND hwnd, const WindowData& w, CDC& dc) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  dc.FillSolidRect(&rc, GetSysColor(COLOR_WINDOW));
  CFont* oldFont = SelectControlFont(dc, w);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  RECT text{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
  dc.DrawText(w.text.c_str(), -1, &text, DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
  dc.SelectObject(oldFont);
}

LRESULT RichEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { PaintRichEdit(hwnd, *w, dc); });
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

LRESULT BrowserProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [](CDC&) {});
    case WM_NCHITTEST: return HTTRANSPARENT;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

struct InertClass {
  const wchar_t* name;
  WNDPROC proc;
  CWnd* (*makeWrapper)();
};

CWnd* MakeRichEdit() { return new CRichEditCtrl; }

// Class names are case-insensitive, so "RICHEDIT50W" is also "RichEdit50W".
// The browser is hosted under the ActiveX host's name and under the
// browser's class id, as a dialog template names it.
constexpr InertClass kInertClasses[] = {
    {L"RichEdit20W", RichEditProc, MakeRichEdit},
    {L"RICHEDIT50W", RichEditProc, MakeRichEdit},
    {L"AtlAxWin", BrowserProc, nullptr},
    {L"{8856F961-340A-11D0-A96B-00C04FD705A2}", BrowserProc, nullptr},
};

}  // namespace

void RegisterInertClasses() {
  for (const InertClass& c : kInertClasses) {
    WindowClass wc;
    wc.name = c.name;
    wc.proc = c.proc;
    wc.makeWrapper = c.makeWrapper;
    RegisterBuiltinClass(wc);
  }
}

}  // namespace platform::ui

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"RichEdit20W", L"", style, rect, parent, id);
}
