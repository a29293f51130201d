/*
 * Implements CWnd, the C++ object that receives a window's messages. WindowProc records the
 * message being handled in a thread-local slot, sends WM_COMMAND and WM_NOTIFY through
 * OnCommand/OnNotify, sends other messages to the message map and then to DispatchTyped's typed
 * virtual handlers, and falls back to DefWindowProc, which calls the window's stored procedure.
 * Base handlers call Default(), which replays the recorded message through DefWindowProc and keeps
 * its result so DispatchTyped can return it for handlers that return nothing. Reflection hands the
 * parent's recorded message to the child control's bound object through OnChildNotify. Most other
 * members forward to the window API on m_hWnd.
 */
#include "platform/ui/wnd.h"

#include <cwchar>
#include <iterator>
#include <mutex>
#include <set>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/message_map.h"
#include "platform/ui/window_data.h"

using namespace platform::ui;

namespace {

// The message being handled on this thread, for Default().
struct CurrentMessage {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  // DispatchTyped sets this to 0 before each typed handler, so it only holds a value when that
  // handler called Default().
  LRESULT defaultResult = 0;  // what Default() returned
};
// Thread-local because each thread dispatches its own windows' messages. WindowProc saves and
// restores it around every call, so a handler that sends a message to another window gets back its
// own message for Default() and ReflectLastMsg afterwards.
thread_local CurrentMessage t_current;
// Set by the base DrawItem/MeasureItem: the control did not draw itself.
thread_local bool t_notOverridden = false;

// Not owned and not thread-local; AfxSetMainWnd replaces it and nothing here deletes it.
CWnd* g_mainWnd = nullptr;

// Uses the signed macros, so coordinates left of or above the client area stay negative: lParam
// 0xFFFF0005 gives (5, -1).
CPoint PointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

}  // namespace

// Destroys the window only while this object is still bound to it. A FromHandle wrapper, or an
// object already detached by UnsubclassWindow, just forgets the handle.
CWnd::~CWnd() {
  if (!m_hWnd) return;
  auto w = Find(m_hWnd);
  if (w && w->object == this) {
    ::DestroyWindow(m_hWnd);
  }
  m_hWnd = nullptr;
}

// Returns the bound object when there is one. Otherwise returns a wrapper that is made once per
// window and owned by the window's record, so it lives as long as that record. Unknown or
// destroyed handles give null.
CWnd* CWnd::FromHandle(HWND hwnd) {
  auto w = Find(hwnd);
  if (!w) return nullptr;
  if (CWnd* object = w->object) return object;
  // Any thread may ask; the wrapper is made once.
  static std::mutex wrapperMutex;
  std::lock_guard lock(wrapperMutex);
  if (!w->wrapper) {
    // The class's factory gives a class-specific object; classes without one get a plain CWnd.
    CWnd* wrapper = w->wndClass->makeWrapper ? w->wndClass->makeWrapper() : new CWnd;
    wrapper->m_hWnd = hwnd;
    w->wrapper.reset(wrapper);
  }
  return w->wrapper.get();
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id) {
  return CreateEx(0, className, text, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id) {
  // The binding is set before the window exists, so the object receives the window's first
  // messages, WM_CREATE included. It is cleared afterwards, even when creation fails, so a later
  // creation on this thread is not bound to this object. The rectangle becomes position and size:
  // {10, 20, 110, 70} gives x 10, y 20, width 100, height 50.
  SetCreatingObject(this);
  HWND hwnd = ::CreateWindowExW(exStyle, className, text, style, rect.left, rect.top, rect.right - rect.left,
                                rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                                reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  SetCreatingObject(nullptr);
  return hwnd ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

// Refuses a window that already has a bound object, so each window has at most one. The procedure
// is left unchanged; messages reach this object through the record's object field.
// PreSubclassWindow runs only after the binding is in place.
BOOL CWnd::SubclassWindow(HWND hwnd) {
  auto w = Find(hwnd);
  if (!w || w->object) return FALSE;
  w->object = this;
  m_hWnd = hwnd;
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  // A null parent, or an id with no control, makes Find fail inside SubclassWindow, which gives
  // FALSE.
  return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

// Unbinds only when this object is the bound one. It always clears m_hWnd and returns the old
// handle, even when the binding belonged to another object.
HWND CWnd::UnsubclassWindow() {
  HWND hwnd = m_hWnd;
  auto w = Find(hwnd);
  if (w && w->object == this) w->object = nullptr;
  m_hWnd = nullptr;
  return hwnd;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The saved copy is restored before returning, so messages nested inside a handler do not
  // replace the outer message.
  const CurrentMessage saved = t_current;
  t_current = CurrentMessage{m_hWnd, message, wParam, lParam};
  LRESULT result = 0;
  bool handled = false;
  if (message == WM_COMMAND) {
    handled = OnCommand(wParam, lParam) != FALSE;
  } else if (message == WM_NOTIFY) {
    handled = OnNotify(wParam, lParam, &result) != FALSE;
  } else {
    // The message map is tried before the typed handlers, so a map entry takes precedence over an
    // overridden On... handler for the same message.
    handled = DispatchMessageMap(message, wParam, lParam, &result) || DispatchTyped(message, wParam, lParam, &result);
  }
  if (!handled) result = DefWindowProc(message, wParam, lParam);
  t_current = saved;
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Calls the record's current procedure, never this object, so this does not loop back into
  // WindowProc. Returns 0 once the window is gone.
  auto w = Find(m_hWnd);
  if (!w) return 0;
  return CallWindowProcW(w->proc, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  // Works only inside a handler that WindowProc is running, because it replays t_current rather
  // than taking arguments. The stored result is what DispatchTyped falls back to.
  t_current.defaultResult = DefWindowProc(t_current.message, t_current.wParam, t_current.lParam);
  return t_current.defaultResult;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // A nonzero lParam names the sending control, which gets the first chance. Menu and accelerator
  // commands carry 0 and go straight to the map. Any result is discarded, so WindowProc returns 0
  // for WM_COMMAND.
  HWND control = reinterpret_cast<HWND>(lParam);
  if (control && ReflectLastMsg(control, &result)) return TRUE;
  return DispatchMessageMap(WM_COMMAND, wParam, lParam, &result) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  // Unlike WM_COMMAND, a result written by the child or by a map entry becomes the message's
  // return value through WindowProc.
  if (header && header->hwndFrom && ReflectLastMsg(header->hwndFrom, result)) return TRUE;
  return DispatchMessageMap(WM_NOTIFY, wParam, lParam, result) ? TRUE : FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (message) {
    case WM_COMMAND:
    // The child handles the parent's command or notification under WM_REFLECT_BASE plus the
    // message number, in its own map, so reflected entries are kept apart from the child's direct
    // messages.
    case WM_NOTIFY: return DispatchMessageMap(WM_REFLECT_BASE + message, wParam, lParam, result) ? TRUE : FALSE;
    case WM_DRAWITEM:
      // The flag is cleared first. The base DrawItem sets it, so an override that does not call
      // the base counts as handled and gives TRUE. A control without an override gives FALSE, and
      // the parent does default processing.
      t_notOverridden = false;
      DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      return t_notOverridden ? FALSE : TRUE;
    case WM_MEASUREITEM:
      t_notOverridden = false;
      MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      return t_notOverridden ? FALSE : TRUE;
    default: break;
  }
  if (IsCtlColorMessage(message)) {
    // The colour type is the message's offset from WM_CTLCOLORMSGBOX (0 for that message, then
    // counting up). A null brush leaves the choice to the parent.
    HBRUSH brush = CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), message - WM_CTLCOLORMSGBOX);
    if (!brush) return FALSE;
    if (result) *result = reinterpret_cast<LRESULT>(brush);
    return TRUE;
  }
  return FALSE;
}

// The base class has no entries; classes that declare a message map override this.
bool CWnd::DispatchMessageMap(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* result) {
  auto w = Find(child);
  // Only a bound object is offered the message. A control reached only through a FromHandle
  // wrapper gets no reflection. The message offered is t_current, the one the parent is handling
  // now.
  if (!w || !w->object) return FALSE;
  return w->object.load()->OnChildNotify(t_current.message, t_current.wParam, t_current.lParam, result);
}

bool CWnd::DispatchTyped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // Reset so a handler that never calls Default() falls back to 0, not to a result left from an
  // earlier message.
  t_current.defaultResult = 0;
  if (IsCtlColorMessage(message)) {
    *result = reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                   FromHandle(reinterpret_cast<HWND>(lParam)),
                                                   message - WM_CTLCOLORMSGBOX));
    return true;
  }
  // r stays 0 for handlers that return nothing, and a returned 0 cannot be told apart from that.
  // So a handler that calls Default() (result 1) and then returns 0 still produces 1.
  LRESULT r = 0;
  switch (message) {
    case WM_CREATE: r = OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam)); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_PAINT: OnPaint(); break;
    case WM_ERASEBKGND: r = OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam))); break;
    // Item drawing and measuring always report TRUE to the sender, whether or not a control or
    // Default() did the work.
    case WM_DRAWITEM: OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); r = TRUE; break;
    case WM_MEASUREITEM:
      OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      r = TRUE;
      break;
    case WM_TIMER: OnTimer(wParam); break;
    case WM_CLOSE: OnClose(); break;
    // Width and height are the unsigned low and high words: lParam 0x00C80140 gives cx 320, cy
    // 200.
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); break;
    case WM_MOVE: OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); break;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); break;
    case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); break;
    case WM_SETFOCUS: OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam))); break;
    case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); break;
    case WM_SETCURSOR:
      r = OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(static_cast<std::uintptr_t>(lParam)),
                      HIWORD(static_cast<std::uintptr_t>(lParam)));
      break;
    case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(wParam), PointOf(lParam)); break;
    case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(wParam), PointOf(lParam)); break;
    case WM_LBUTTONUP: OnLButtonUp(static_cast<UINT>(wParam), PointOf(lParam)); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(static_cast<UINT>(wParam), PointOf(lParam)); break;
    case WM_RBUTTONDOWN: OnRButtonDown(static_cast<UINT>(wParam), PointOf(lParam)); break;
    case WM_RBUTTONUP: OnRButtonUp(static_cast<UINT>(wParam), PointOf(lParam)); break;
    case WM_MOUSEWHEEL:
      // The high word is made signed so the wheel direction survives: 0xFF88 becomes -120, a turn
      // toward the user.
      r = OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), PointOf(lParam));
      break;
    case WM_CAPTURECHANGED: OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam))); break;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); break;
    case WM_KEYUP: OnKeyUp(static_cast<UINT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); break;
    case WM_CHAR: OnChar(static_cast<UINT>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); break;
    case WM_GETDLGCODE: r = OnGetDlgCode(); break;
    case WM_CONTEXTMENU: OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), PointOf(lParam)); break;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam))); break;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam))); break;
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); break;
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_NCLBUTTONDOWN: OnNcLButtonDown(static_cast<UINT>(wParam), PointOf(lParam)); break;
    default: return false;
  }
  // Handlers that return nothing leave the default processing's result.
  *result = r ? r : t_current.defaultResult;
  return true;
}

// Base handlers: the default processing.
int CWnd::OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
// A brush from the child's own CtlColor, reached by reflection, wins. Otherwise the default
// processing chooses.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* wnd, UINT) {
  LRESULT result = 0;
  if (wnd && ReflectLastMsg(wnd->m_hWnd, &result)) return reinterpret_cast<HBRUSH>(result);
  return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT dis) {
  // Menu items have no control window, so only control items are reflected. A null structure goes
  // straight to the default processing.
  if (dis && dis->CtlType != ODT_MENU && ReflectLastMsg(dis->hwndItem, nullptr)) return;
  Default();
}
void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT) {
  // The control is found by the id in wParam; with no control there, Find fails and the default
  // processing runs.
  if (ReflectLastMsg(::GetDlgItem(m_hWnd, id), nullptr)) return;
  Default();
}
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
// Marks the call as not overridden, so OnChildNotify reports the item as unhandled and the
// parent's default processing draws it.
void CWnd::DrawItem(LPDRAWITEMSTRUCT) { t_notOverridden = true; }
void CWnd::MeasureItem(LPMEASUREITEMSTRUCT) { t_notOverridden = true; }

// Window operations.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
void CWnd::SetWindowText(const wchar_t* text) { ::SetWindowTextW(m_hWnd, text); }
void CWnd::GetWindowText(CString& text) const { text = GetWindowText(); }
CString CWnd::GetWindowText() const {
  const int length = GetWindowTextLength();
  // The buffer has room for the terminator. It is then cut to the count actually copied: for "OK",
  // length 2, buffer 3, n 2, result "OK".
  std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
  const int n = ::GetWindowTextW(m_hWnd, buffer.data(), length + 1);
  buffer.resize(static_cast<std::size_t>(n));
  return CString(std::move(buffer));
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtrW(m_hWnd, GWL_ID, id)); }
void CWnd::SetDlgItemText(int id, const wchar_t* text) { ::SetDlgItemTextW(m_hWnd, id, text); }
int CWnd::GetDlgItemText(int id, CString& text) const {
  CWnd* item = GetDlgItem(id);
  // A missing control gives empty text and a return value of 0.
  text = item ? item->GetWindowText() : CString();
  return text.GetLength();
}
void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetOwner() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::SetParent(CWnd* parent) { return FromHandle(::SetParent(m_hWnd, parent ? parent->m_hWnd : nullptr)); }
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestorTopLevel(m_hWnd)); }
CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
BOOL CWnd::IsChild(const CWnd* wnd) const { return wnd ? ::IsChild(m_hWnd, wnd->m_hWnd) : FALSE; }
void CWnd::GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ClientToScreen(RECT* rect) const {
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}
void CWnd::ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ScreenToClient(RECT* rect) const {
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(const RECT* rect, BOOL repaint) {
  if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}
void CWnd::CenterWindow(CWnd* alternateOwner) {
  RECT mine;
  GetWindowRect(&mine);
  RECT area{0, 0, 0, 0};
  // Centres on the given owner, or on the parent, when that window is visible, and on the whole
  // screen otherwise.
  HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
  if (owner && ::IsWindowVisible(owner)) {
    ::GetWindowRect(owner, &area);
  } else {
    area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  // Centre the window's size within the area: a 400x300 window on a 1920x1080 screen lands at
  // (760, 390).
  POINT p{(area.left + area.right - (mine.right - mine.left)) / 2, (area.top + area.bottom - (mine.bottom - mine.top)) / 2};
  // Child windows are positioned in their parent's client coordinates, so the screen point is
  // converted first.
  if (GetStyle() & WS_CHILD) ::ScreenToClient(::GetParent(m_hWnd), &p);
  SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(const RECT* rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::ValidateRect(const RECT* rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(const RECT* rect, void* region, UINT flags) {
  return ::RedrawWindow(m_hWnd, rect, region, flags);
}
void CWnd::SetRedraw(BOOL redraw) { SendMessage(WM_SETREDRAW, redraw, 0); }
void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? static_cast<HFONT>(*font) : nullptr), redraw);
}
CFont* CWnd::GetFont() const {
  HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  return font ? CFont::FromHandle(font) : nullptr;
}
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  const DWORD style = GetStyle();
  // Clearing happens before adding, so a bit in both masks ends up set. When nothing changes, the
  // call returns FALSE without repainting. The flags argument is not used.
  const DWORD updated = (style & ~remove) | add;
  if (style == updated) return FALSE;
  ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(updated));
  Invalidate();
  return TRUE;
}
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
  const DWORD style = GetExStyle();
  const DWORD updated = (style & ~remove) | add;
  if (style == updated) return FALSE;
  ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(updated));
  Invalidate();
  return TRUE;
}
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->GetSafeHdc()) : 0; }
HICON CWnd::SetIcon(HICON icon, BOOL) { return icon; }
void CWnd::BringWindowToTop() { ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }
// Counts as success when activation reports a previously active window, or when this window turns
// out to be active after the call.
BOOL CWnd::SetForegroundWindow() { return ::SetActiveWindow(m_hWnd) != nullptr || ::GetActiveWindow() == m_hWnd; }
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
  // Walks direct children in z-order, topmost first. Each child gets the message before its own
  // children when deep is set; recursion goes through FromHandle, so every child has an object to
  // recurse on.
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::SendMessageW(child, message, wParam, lParam);
    if (deep) {
      if (CWnd* c = FromHandle(child)) c->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
  }
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

// Starts at the message's window and climbs parents, stopping at top, at any top-level window, or
// at an unknown handle. Only bound objects are asked; the first that returns TRUE consumes the
// message.
BOOL WalkPreTranslateTree(HWND top, MSG* msg) {
  for (HWND h = msg->hwnd; h;) {
    auto w = Find(h);
    if (!w) break;
    if (CWnd* object = w->object; object && object->PreTranslateMessage(msg)) return TRUE;
    if (h == top || IsTopLevel(*w)) break;
    h = w->parent;
  }
  return FALSE;
}

CWnd* AfxGetMainWnd() { return g_mainWnd; }
void AfxSetMainWnd(CWnd* wnd) { g_mainWnd = wnd; }

// The name encodes all four arguments, so one combination is registered once and always gives the
// same pointer. The set is never freed, and std::set elements do not move when others are
// inserted, so each returned c_str() stays valid. The mutex guards the set across threads.
const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  static std::mutex mutex;
  static std::set<std::wstring>* names = new std::set<std::wstring>;
  wchar_t name[96];
  std::swprintf(name, std::size(name), L"Afx:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
                static_cast<void*>(background), static_cast<void*>(icon));
  std::lock_guard lock(mutex);
  const auto [it, added] = names->insert(name);
  if (added) {
    WNDCLASSW wc;
    wc.style = classStyle;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = it->c_str();
    RegisterClassW(&wc);
  }
  return it->c_str();
}
