// The default processing of window messages.
#include <algorithm>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/cursor.h"
#include "platform/ui/display.h"
#include "platform/ui/menu_internal.h"
#include "platform/ui/window.h"
#include "platform/ui/window_data.h"

using namespace platform::ui;

namespace {

// size counts the terminator. With size 5 and text "hello world" it copies "hell" plus a null and
// returns 4; a null buffer or zero size copies nothing and returns 0.
LRESULT CopyText(const std::wstring& text, WPARAM size, LPARAM buffer) {
  auto* out = reinterpret_cast<wchar_t*>(buffer);
  if (!out || size == 0) return 0;
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.begin(), n, out);
  out[n] = 0;
  return static_cast<LRESULT>(n);
}

HBRUSH DefaultCtlColor(UINT message, HDC hdc) {
  // Edit and list box backgrounds use the window color, every other control the button face. The
  // DC's colors are set to match the returned brush.
  const bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  if (CDC* dc = CDC::FromHandle(hdc)) {
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkColor(GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
  }
  return GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE);
}

// lParam holds screen coordinates. A point inside the client area is HTCLIENT; a point above it,
// on a window with both bits of WS_CAPTION, is HTCAPTION.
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

HCURSOR Arrow() { return LoadCursorW(nullptr, IDC_ARROW); }

LRESULT DefaultSetCursor(const WindowData& w, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A wait cursor on the calling thread overrides every window's own choice.
  if (WaitCursorCount() > 0) {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    return TRUE;
  }
  // A parent may choose the cursor for its children.
  if ((w.style & WS_CHILD) && SendMessageW(w.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  // Asked on a child's behalf: the child sets its own cursor.
  if (reinterpret_cast<HWND>(wParam) != hwnd) return FALSE;
  // The low word of lParam is the hit-test code. The client area shows the class cursor, or the
  // arrow when the class has none.
  if (static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))) == HTCLIENT) {
    SetCursor(w.wndClass->cursor ? w.wndClass->cursor : Arrow());
    return TRUE;
  }
  // Outside the client area the arrow is set, but the reply is FALSE.
  SetCursor(Arrow());
  return FALSE;
}

// WM_CONTEXTMENU with the point of a mouse message, or (-1, -1) from the keyboard.
void SendContextMenu(HWND hwnd, POINT screen) {
  // Coordinates are packed as 16-bit words, so -1 travels as 0xFFFF and GET_X_LPARAM reads it back
  // as -1.
  SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
               MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}
constexpr POINT kKeyboardPoint{-1, -1};

POINT ScreenPointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

LRESULT DefaultSysCommand(const WindowData& w, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  POINT cursor;
  GetCursorPos(&cursor);
  // The low four bits are masked off because they carry extra data, as the SC_MOVE case shows.
  switch (wParam & 0xFFF0) {
    case SC_CLOSE: SendMessageW(hwnd, WM_CLOSE, 0, 0); return 0;
    case SC_MOVE:
      // Moving with the mouse (the low bits carry the hit code); the move
      // starts where the mouse is, whatever point the message carries.
      if ((wParam & 0x000F) && IsTopLevel(w)) CurrentDisplay().BeginUserMove(hwnd, cursor);
      return 0;
    case SC_KEYMENU:
      // The keyboard opens the system menu at the top-level window's client origin, while the
      // mouse opens it at the cursor.
      if (lParam == VK_SPACE) ShowSystemMenu(TopLevelOf(hwnd), ClientOriginOnScreen(TopLevelOf(hwnd)));
      return 0;
    case SC_MOUSEMENU: ShowSystemMenu(TopLevelOf(hwnd), cursor); return 0;
    default: return 0;
  }
}

}  // namespace

bool platform::ui::IsContextMenuKey(UINT message, WPARAM key) {
  // GetKeyState is negative while a key is down. Shift+F10 counts on key down, but the Apps key
  // counts on key up.
  const bool shiftF10 = (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && key == VK_F10 &&
                        GetKeyState(VK_SHIFT) < 0;
  const bool appsKey = (message == WM_KEYUP || message == WM_SYSKEYUP) && key == VK_APPS;
  return shiftF10 || appsKey;
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  // Handled before the switch so that every control-color message gets the same defaults.
  if (IsCtlColorMessage(message)) return reinterpret_cast<LRESULT>(DefaultCtlColor(message, reinterpret_cast<HDC>(wParam)));
  switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_SETTEXT:
      // A null lParam sets empty text.
      w->text = lParam ? reinterpret_cast<const wchar_t*>(lParam) : L"";
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case WM_GETTEXT: return CopyText(w->text, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
      w->font = reinterpret_cast<HFONT>(wParam);
      // A nonzero low word of lParam asks for a redraw.
      if (LOWORD(static_cast<std::uintptr_t>(lParam))) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_SETREDRAW: w->redraw = wParam != 0; return 0;
    case WM_ERASEBKGND: {
      HBRUSH brush = w->wndClass->background;
      CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
      // Without a class brush or a DC nothing is painted, and 0 reports the background as not
      // erased.
      if (!brush || !dc) return 0;
      RECT rc;
      GetClientRect(hwnd, &rc);
      dc->FillRect(&rc, brush);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint and EndPaint validate the update region, so WM_PAINT is not sent again for it.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_NCHITTEST: return HitTestClient(hwnd, lParam);
    case WM_SETCURSOR: return DefaultSetCursor(*w, hwnd, wParam, lParam);
    case WM_MOUSEACTIVATE: return 1;  // MA_ACTIVATE
    case WM_RBUTTONUP: {
      // Button-up coordinates are client-relative, but WM_CONTEXTMENU needs screen coordinates.
      POINT p = ScreenPointOf(lParam);
      ClientToScreen(hwnd, &p);
      SendContextMenu(hwnd, p);
      return 0;
    }
    case WM_NCRBUTTONUP: SendContextMenu(hwnd, ScreenPointOf(lParam)); return 0;
    case WM_CONTEXTMENU:
      // A child passes the message to its parent, so an ancestor that handles it shows the menu.
      if (w->style & WS_CHILD) return SendMessageW(w->parent, message, wParam, lParam);
      // A right click on the caption opens the system menu.
      if (HitTestClient(hwnd, lParam) == HTCAPTION) ShowSystemMenu(hwnd, ScreenPointOf(lParam));
      return 0;
    case WM_MOUSEWHEEL:
      if (w->style & WS_CHILD) return SendMessageW(w->parent, message, wParam, lParam);
      return 0;
    case WM_NCLBUTTONDOWN:
      // The HTCAPTION low bits make DefaultSysCommand treat this as a move with the mouse.
      if (wParam == HTCAPTION) SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
      return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return DefaultSysCommand(*w, hwnd, wParam, lParam);
    case WM_SYSCHAR:
      if (wParam == VK_SPACE) SendMessageW(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE);
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      if (IsContextMenuKey(message, wParam)) {
        SendContextMenu(hwnd, kKeyboardPoint);
      } else if (message == WM_SYSKEYDOWN && wParam == VK_F4 && !(GetKeyState(VK_CONTROL) < 0)) {
        PostMessageW(GetAncestorTopLevel(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    default: return 0;
  }
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null proc falls back to the default processing.
  return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}
