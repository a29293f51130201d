// The default processing of window messages.
#include <algorithm>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/window.h"
#include "platform/ui/window_data.h"

using namespace platform::ui;

namespace {

LRESULT CopyText(const std::wstring& text, WPARAM size, LPARAM buffer) {
  auto* out = reinterpret_cast<wchar_t*>(buffer);
  if (!out || size == 0) return 0;
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.begin(), n, out);
  out[n] = 0;
  return static_cast<LRESULT>(n);
}

HBRUSH DefaultCtlColor(UINT message, HDC hdc) {
  const bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  if (CDC* dc = CDC::FromHandle(hdc)) {
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkColor(GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
  }
  return GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE);
}

int HitTestClient(HWND hwnd, LPARAM lParam) {
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  RECT window;
  if (!GetWindowRect(hwnd, &window)) return HTNOWHERE;
  if (p.x < window.left || p.x >= window.right || p.y < window.top || p.y >= window.bottom) return HTNOWHERE;
  ScreenToClient(hwnd, &p);
  RECT client;
  GetClientRect(hwnd, &client);
  if (p.x >= 0 && p.y >= 0 && p.x < client.right && p.y < client.bottom) return HTCLIENT;
  auto w = Find(hwnd);
  if (w && (w->style & WS_CAPTION) == WS_CAPTION && p.y < 0) return HTCAPTION;
  return HTNOWHERE;  // borders do nothing here
}

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  if (IsCtlColorMessage(message)) return reinterpret_cast<LRESULT>(DefaultCtlColor(message, reinterpret_cast<HDC>(wParam)));
  switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case WM_GETTEXT: return CopyText(w->text, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
      w->font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(static_cast<std::uintptr_t>(lParam))) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_SETREDRAW: w->redraw = wParam != 0; return 0;
    case WM_ERASEBKGND: {
      HBRUSH brush = w->wndClass->background;
      CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      if (!brush || !dc) return 0;
      RECT rc;
      GetClientRect(hwnd, &rc);
      dc->FillRect(&rc, brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_NCHITTEST: return HitTestClient(hwnd, lParam);
    case WM_SETCURSOR:
      // A parent may choose the cursor for its children.
      if ((w->style & WS_CHILD) && SendMessageW(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      return FALSE;
    case WM_MOUSEACTIVATE: return 1;  // MA_ACTIVATE
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
      if (w->style & WS_CHILD) return SendMessageW(w->parent, message, wParam, lParam);
      return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageW(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4 && !(GetKeyState(VK_CONTROL) < 0)) {
        HWND top = GetAncestorTopLevel(hwnd);
        PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    default: return 0;
  }
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}
