// Tooltips: the control keeps a list of tools (windows, or rectangles of
// windows) with their texts, hears the mouse through relayed messages and,
// once the mouse has rested on a tool for the initial delay, shows itself as
// a small pop-up with the tool's text near the cursor.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// Timer ids set on the tooltip window itself; the three run independently of each other.
constexpr UINT_PTR kShowTimer = 1;   // the initial (or reshow) delay ran out
constexpr UINT_PTR kPopTimer = 2;    // the tip has been up long enough
constexpr UINT_PTR kCheckTimer = 3;  // is the mouse still on the tool?
// Poll interval while a tool is current, so the mouse leaving is noticed even when no relayed move
// reports it.
constexpr UINT kCheckMs = 100;
constexpr UINT kDefaultInitialMs = 500;
constexpr int kCursorHeight = 20;  // the tip goes below the cursor
constexpr int kPaddingX = 4;       // frame and margin around the text
constexpr int kPaddingY = 2;

// Identifies a tool by window and id; adding a second tool with the same pair replaces the first.
struct ToolKey {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  bool operator==(const ToolKey&) const = default;
};

struct Tool {
  ToolKey key;
  UINT flags = 0;
  RECT rect;
  std::wstring text;
};

struct ToolTipState : ControlState {
  std::vector<Tool> tools;
  bool active = true;
  // A width of zero or less keeps tips on one line; a positive width wraps the text at that many
  // pixels.
  int maxWidth = -1;
  UINT initialMs = kDefaultInitialMs;
  // The defaults follow the initial delay: 5000 ms auto-pop and 100 ms reshow.
  UINT autoPopMs = kDefaultInitialMs * 10;
  UINT reshowMs = kDefaultInitialMs / 5;
  // CLR_DEFAULT stands for the system info colours, resolved at paint time by Or.
  COLORREF background = CLR_DEFAULT;
  COLORREF textColor = CLR_DEFAULT;
  bool hasCurrent = false;  // the mouse is on a tool
  // Meaningful only while hasCurrent is true.
  ToolKey current;
  bool shown = false;
  bool suppressed = false;  // hidden by a press or by time: stays so until the mouse leaves the tool
};

// Creates the state on first use. A state that already exists is assumed to be a ToolTipState.
ToolTipState& StateOf(WindowData& w) {
  if (!w.state) w.state = std::make_unique<ToolTipState>();
  return static_cast<ToolTipState&>(*w.state);
}

ToolKey KeyOf(const TOOLINFOW& info) { return ToolKey{info.hwnd, info.uId}; }

// Linear search. The returned pointer is valid only until tools is next added to or erased from.
Tool* FindTool(ToolTipState& s, const ToolKey& key) {
  auto it = std::find_if(s.tools.begin(), s.tools.end(), [&](const Tool& t) { return t.key == key; });
  return it == s.tools.end() ? nullptr : &*it;
}

// The right and bottom edges are excluded.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Whether a screen point over `window` lies on the tool: a window tool
// covers its window and the window's children, a rectangle tool its
// rectangle of its window's client area.
bool IsOnTool(const Tool& tool, HWND window, POINT screen) {
  if (!window) return false;
  if (tool.flags & TTF_IDISHWND) {
    const auto toolWindow = reinterpret_cast<HWND>(tool.key.id);
    return window == toolWindow || IsChild(toolWindow, window);
  }
  if (window != tool.key.hwnd) return false;
  // The rectangle is in the tool window's client coordinates, so the screen point is converted
  // before the test.
  ScreenToClient(tool.key.hwnd, &screen);
  return Contains(tool.rect, screen);
}

// When tools overlap, the first one in insertion order wins.
const Tool* ToolAt(ToolTipState& s, HWND window, POINT screen) {
  for (const Tool& t : s.tools) {
    if (IsOnTool(t, window, screen)) return &t;
  }
  return nullptr;
}

// Uses the live cursor position rather than a relayed message, so the timers can check at any
// moment.
bool CursorOnCurrentTool(ToolTipState& s) {
  const Tool* tool = s.hasCurrent ? FindTool(s, s.current) : nullptr;
  if (!tool) return false;
  POINT cursor;
  GetCursorPos(&cursor);
  return IsOnTool(*tool, WindowFromPoint(cursor), cursor);
}

COLORREF Or(COLORREF color, int sysColor) { return color == CLR_DEFAULT ? GetSysColor(sysColor) : color; }

UINT TextFormat(const WindowData& w, const ToolTipState& s) {
  UINT format = DT_LEFT | DT_TOP | DT_EXPANDTABS;
  format |= s.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE;
  if (w.style & TTS_NOPREFIX) format |= DT_NOPREFIX;
  return format;
}

// Measures on a memory DC compatible with the screen. Without a max width the rectangle starts 0
// wide and DT_CALCRECT widens it to fit the single line; with one, the text wraps inside that
// width and only the height grows.
SIZE MeasureText(WindowData& w, const ToolTipState& s, const std::wstring& text) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = SelectControlFont(dc, w);
  RECT r{0, 0, s.maxWidth > 0 ? s.maxWidth : 0, 0};
  dc.DrawText(text.c_str(), -1, &r, TextFormat(w, s) | DT_CALCRECT);
  dc.SelectObject(old);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// The pop timer is killed whether or not the tip is up.
void Hide(HWND hwnd, ToolTipState& s) {
  ::KillTimer(hwnd, kPopTimer);
  if (!s.shown) return;
  s.shown = false;
  ShowWindow(hwnd, SW_HIDE);
}

// The mouse left the tool (or the tooltip was switched off).
void Leave(HWND hwnd, ToolTipState& s) {
  Hide(hwnd, s);
  ::KillTimer(hwnd, kShowTimer);
  ::KillTimer(hwnd, kCheckTimer);
  // Clearing suppressed here is what lets the tip show again when the mouse comes back to a tool.
  s.hasCurrent = false;
  s.suppressed = false;
}

// Shows the current tool's text below the cursor, kept on the screen.
void Show(HWND hwnd, WindowData& w, ToolTipState& s) {
  const Tool* tool = s.hasCurrent ? FindTool(s, s.current) : nullptr;
  // A tool that has been removed or has empty text hides the tip instead.
  if (!tool || tool->text.empty()) {
    Hide(hwnd, s);
    return;
  }
  // Paint draws w.text, so the tool's text is copied into the window before the repaint.
  w.text = tool->text;
  const SIZE text = MeasureText(w, s, tool->text);
  const int width = text.cx + 2 * kPaddingX;
  const int height = text.cy + 2 * kPaddingY;
  POINT cursor;
  GetCursorPos(&cursor);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  // Example: on a 1920x1080 screen a 200x24 tip with the cursor at (1850, 1070) clamps x to 1720.
  // y would be 1090 and run off the bottom, so it flips above the cursor to 1070 - 24 - 2 = 1044.
  int x = std::clamp<int>(cursor.x, 0, std::max(0, screenWidth - width));
  int y = cursor.y + kCursorHeight;
  if (y + height > screenHeight) y = std::max<int>(0, cursor.y - height - 2);
  SetWindowPos(hwnd, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE);
  InvalidateRect(hwnd, nullptr, FALSE);
  // SW_SHOWNA shows without activating. The pop timer restarts on every Show, including refreshes
  // after a text update.
  if (!s.shown) ShowWindow(hwnd, SW_SHOWNA);
  s.shown = true;
  ::SetTimer(hwnd, kPopTimer, s.autoPopMs, nullptr);
}

// The mouse is on `tool` (or on none): starts the wait for a new tool,
// leaves the old one.
void MouseOn(HWND hwnd, ToolTipState& s, const Tool* tool) {
  if (!tool) {
    Leave(hwnd, s);
    return;
  }
  // Moving within the same tool changes nothing, so mouse moves do not restart the delay.
  if (s.hasCurrent && s.current == tool->key) return;
  const bool wasShown = s.shown;
  Hide(hwnd, s);
  s.hasCurrent = true;
  s.current = tool->key;
  s.suppressed = false;
  ::SetTimer(hwnd, kShowTimer, wasShown ? s.reshowMs : s.initialMs, nullptr);
  ::SetTimer(hwnd, kCheckTimer, kCheckMs, nullptr);
}

bool IsPress(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
         message == WM_RBUTTONDBLCLK;
}

// Handles mouse messages that a client forwards. A press hides the tip and suppresses it for the
// current tool. A move, whose lParam holds client coordinates of msg->hwnd, is converted to screen
// coordinates and hit-tested against the tools. Other messages, and everything while inactive, are
// ignored.
void Relay(HWND hwnd, ToolTipState& s, const MSG* msg) {
  if (!msg || !s.active) return;
  if (IsPress(msg->message)) {
    Hide(hwnd, s);
    ::KillTimer(hwnd, kShowTimer);
    s.suppressed = true;
    return;
  }
  if (msg->message != WM_MOUSEMOVE) return;
  POINT screen{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
  ClientToScreen(msg->hwnd, &screen);
  MouseOn(hwnd, s, ToolAt(s, msg->hwnd, screen));
}

void OnTimer(HWND hwnd, WindowData& w, ToolTipState& s, UINT_PTR id) {
  switch (id) {
    // The show timer is one-shot. If the mouse has left by then, the state is reset; if the tip is
    // suppressed, nothing shows until the mouse leaves the tool and returns.
    case kShowTimer:
      ::KillTimer(hwnd, kShowTimer);
      if (!CursorOnCurrentTool(s)) {
        Leave(hwnd, s);
      } else if (!s.suppressed) {
        Show(hwnd, w, s);
      }
      break;
    // After the auto-pop time the tip hides and stays hidden until the mouse leaves the tool.
    case kPopTimer:
      Hide(hwnd, s);
      s.suppressed = true;
      break;
    case kCheckTimer:
      if (!CursorOnCurrentTool(s)) Leave(hwnd, s);
      break;
    default: break;
  }
}

// Fills the background, draws a one-pixel frame in the text colour and insets the text by the same
// padding Show adds to the measured size.
void Paint(HWND hwnd, WindowData& w, CDC& dc) {
  const ToolTipState& s = StateOf(w);
  RECT rc;
  GetClientRect(hwnd, &rc);
  const COLORREF ink = Or(s.textColor, COLOR_INFOTEXT);
  dc.FillSolidRect(&rc, Or(s.background, COLOR_INFOBK));
  CBrush frame(ink);
  dc.FrameRect(&rc, &frame);
  RECT text{rc.left + kPaddingX, rc.top + kPaddingY, rc.right - kPaddingX, rc.bottom - kPaddingY};
  CFont* old = SelectControlFont(dc, w);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(ink);
  dc.DrawText(w.text.c_str(), -1, &text, TextFormat(w, s));
  dc.SelectObject(old);
}

// size counts the terminator. With size 5 and the text "Hello world", four characters and a
// terminator are written and 4 is returned. A null buffer or a size of zero returns 0 and writes
// nothing.
LRESULT CopyText(const std::wstring& text, WPARAM size, TOOLINFOW* info) {
  if (!info || !info->lpszText || size == 0) return 0;
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.begin(), n, info->lpszText);
  info->lpszText[n] = 0;
  return static_cast<LRESULT>(n);
}

// TTM_SETDELAYTIME: -1 (or TTDT_AUTOMATIC) goes back to the defaults, which
// derive from the initial delay.
void SetDelay(ToolTipState& s, WPARAM which, LPARAM lParam) {
  // Only the low word counts, read as signed, so 0xFFFF is -1 and selects the defaults.
  const int ms = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  const UINT initial = ms < 0 ? kDefaultInitialMs : static_cast<UINT>(ms);
  switch (which) {
    // Example: 300 sets the initial delay to 300, auto-pop to 3000 and reshow to 60.
    case TTDT_AUTOMATIC:
      s.initialMs = initial;
      s.autoPopMs = initial * 10;
      s.reshowMs = initial / 5;
      break;
    case TTDT_INITIAL: s.initialMs = initial; break;
    // A negative auto-pop or reshow value is derived again from the current initial delay, not
    // from the built-in default.
    case TTDT_AUTOPOP: s.autoPopMs = ms < 0 ? s.initialMs * 10 : initial; break;
    case TTDT_RESHOW: s.reshowMs = ms < 0 ? s.initialMs / 5 : initial; break;
    default: break;
  }
}

// TTDT_INITIAL and any unknown selector return the initial delay.
LRESULT GetDelay(const ToolTipState& s, WPARAM which) {
  switch (which) {
    case TTDT_AUTOPOP: return s.autoPopMs;
    case TTDT_RESHOW: return s.reshowMs;
    default: return s.initialMs;
  }
}

// Copies the record into a Tool of its own, so the caller's text buffer need not outlive the call.
// Adding an existing key replaces its flags, rectangle and text, and refreshes the tip if it is
// showing that tool. Returns TRUE for any non-null record.
LRESULT AddTool(HWND hwnd, WindowData& w, ToolTipState& s, const TOOLINFOW* info) {
  if (!info) return FALSE;
  Tool tool;
  tool.key = KeyOf(*info);
  tool.flags = info->uFlags;
  tool.rect = info->rect;
  tool.text = info->lpszText ? info->lpszText : L"";
  if (Tool* existing = FindTool(s, tool.key)) {
    *existing = std::move(tool);
    if (s.shown && s.current == existing->key) Show(hwnd, w, s);
  } else {
    s.tools.push_back(std::move(tool));
  }
  return TRUE;
}

LRESULT ToolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  ToolTipState& s = StateOf(*w);
  switch (message) {
    case WM_CREATE:
      // A pop-up that never takes the mouse, the focus or the activation.
      w->style |= WS_DISABLED;
      w->exStyle |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
      return 0;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return 3;  // MA_NOACTIVATE
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { Paint(hwnd, *w, dc); });
    case WM_TIMER: OnTimer(hwnd, *w, s, wParam); return 0;
    case TTM_ACTIVATE:
      s.active = wParam != 0;
      // Switching off hides the tip and forgets the current tool. Relayed messages are ignored
      // until the tooltip is activated again.
      if (!s.active) Leave(hwnd, s);
      return 0;
    case TTM_RELAYEVENT: Relay(hwnd, s, reinterpret_cast<const MSG*>(lParam)); return 0;
    case TTM_ADDTOOLW: return AddTool(hwnd, *w, s, reinterpret_cast<const TOOLINFOW*>(lParam));
    case TTM_DELTOOLW: {
      const auto* info = reinterpret_cast<const TOOLINFOW*>(lParam);
      if (!info) return 0;
      // If the removed tool is the current one, the tip is hidden and its timers are stopped
      // before the removal.
      if (s.hasCurrent && s.current == KeyOf(*info)) Leave(hwnd, s);
      std::erase_if(s.tools, [&](const Tool& t) { return t.key == KeyOf(*info); });
      return 0;
    }
    case TTM_NEWTOOLRECTW: {
      const auto* info = reinterpret_cast<const TOOLINFOW*>(lParam);
      // Only the rectangle changes. Window tools ignore it in hit-testing.
      if (Tool* tool = info ? FindTool(s, KeyOf(*info)) : nullptr) tool->rect = info->rect;
      return 0;
    }
    case TTM_UPDATETIPTEXTW: {
      const auto* info = reinterpret_cast<const TOOLINFOW*>(lParam);
      Tool* tool = info ? FindTool(s, KeyOf(*info)) : nullptr;
      if (!tool) return 0;
      tool->text = info->lpszText ? info->lpszText : L"";
      // A visible tip for this tool is measured again and repositioned at once.
      if (s.shown && s.current == tool->key) Show(hwnd, *w, s);
      return 0;
    }
    case TTM_GETTEXTW: {
      auto* info = reinterpret_cast<TOOLINFOW*>(lParam);
      const Tool* tool = info ? FindTool(s, KeyOf(*info)) : nullptr;
      // An unknown tool yields an empty string.
      return CopyText(tool ? tool->text : std::wstring(), wParam, info);
    }
    case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(s.tools.size());
    case TTM_SETDELAYTIME: SetDelay(s, wParam, lParam); return 0;
    case TTM_GETDELAYTIME: return GetDelay(s, wParam);
    case TTM_SETMAXTIPWIDTH: {
      const int old = s.maxWidth;
      // The previous width is returned. The new width takes effect at the next Show.
      s.maxWidth = static_cast<int>(lParam);
      return old;
    }
    case TTM_GETMAXTIPWIDTH: return s.maxWidth;
    case TTM_SETTIPBKCOLOR: s.background = static_cast<COLORREF>(wParam); InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case TTM_SETTIPTEXTCOLOR: s.textColor = static_cast<COLORREF>(wParam); InvalidateRect(hwnd, nullptr, FALSE); return 0;
    // Returns the resolved system colour while the default is set.
    case TTM_GETTIPBKCOLOR: return Or(s.background, COLOR_INFOBK);
    case TTM_GETTIPTEXTCOLOR: return Or(s.textColor, COLOR_INFOTEXT);
    // Unlike Hide alone, this also suppresses the tip until the mouse leaves the tool.
    case TTM_POP:
      Hide(hwnd, s);
      ::KillTimer(hwnd, kShowTimer);
      s.suppressed = true;
      return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// The record naming a tool as CToolTipCtrl takes it: the window itself when
// no rectangle or id is given, else a rectangle of the window with that id.
TOOLINFOW ToolInfoFor(const CWnd* tool, UINT_PTR id, const RECT* rect) {
  TOOLINFOW info;
  const HWND window = tool ? tool->m_hWnd : nullptr;
  // A window tool is keyed by its parent, with the window handle as the id, which is the pairing
  // IsOnTool reads back from the id.
  if (!rect && id == 0) {
    info.uFlags = TTF_IDISHWND;
    info.hwnd = GetParent(window);
    info.uId = reinterpret_cast<UINT_PTR>(window);
    return info;
  }
  // Otherwise this is a rectangle tool keyed by the window itself and the id; its rectangle
  // defaults to the window's whole client area.
  info.hwnd = window;
  info.uId = id;
  if (rect) {
    info.rect = *rect;
  } else {
    GetClientRect(window, &info.rect);
  }
  return info;
}

}  // namespace

// Registers the procedure under the common-control class name and wraps new windows in a
// CToolTipCtrl.
void RegisterToolTipClass() {
  WindowClass wc;
  wc.name = L"tooltips_class32";
  wc.proc = ToolTipProc;
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CToolTipCtrl); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui

using platform::ui::ToolInfoFor;

// Created as a zero-sized topmost pop-up; Show sizes and places it.
BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"tooltips_class32", L"", WS_POPUP | style,
                        RECT{0, 0, 0, 0}, parent, 0);
}
// The local copy keeps the text alive through the synchronous send, and the control stores its own
// copy.
BOOL CToolTipCtrl::AddTool(CWnd* tool, const wchar_t* text, const RECT* rect, UINT_PTR id) {
  if (!tool) return FALSE;
  TOOLINFOW info = ToolInfoFor(tool, id, rect);
  std::wstring copy = text ? text : L"";
  info.lpszText = copy.data();
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}
// A nullptr rectangle means an id of 0 addresses a window tool and any other id addresses a
// rectangle tool.
void CToolTipCtrl::DelTool(CWnd* tool, UINT_PTR id) {
  TOOLINFOW info = ToolInfoFor(tool, id, nullptr);
  SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}
void CToolTipCtrl::UpdateTipText(const wchar_t* text, CWnd* tool, UINT_PTR id) {
  TOOLINFOW info = ToolInfoFor(tool, id, nullptr);
  std::wstring copy = text ? text : L"";
  info.lpszText = copy.data();
  SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}
// Text longer than 1023 characters is cut off, and the buffer is trimmed to the count returned.
void CToolTipCtrl::GetText(CString& text, CWnd* tool, UINT_PTR id) const {
  constexpr std::size_t kMaxText = 1024;
  std::wstring buffer(kMaxText, L'\0');
  TOOLINFOW info = ToolInfoFor(tool, id, nullptr);
  info.lpszText = buffer.data();
  const auto n = static_cast<std::size_t>(SendMessage(TTM_GETTEXTW, kMaxText, reinterpret_cast<LPARAM>(&info)));
  buffer.resize(n);
  text = CString(std::move(buffer));
}
int CToolTipCtrl::GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
void CToolTipCtrl::Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(activate)); }
void CToolTipCtrl::RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
int CToolTipCtrl::SetMaxTipWidth(int width) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
// Sets all three delays from one value through TTDT_AUTOMATIC. The WORD cast keeps only the low 16
// bits.
void CToolTipCtrl::SetDelayTime(UINT delay) {
  SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(static_cast<WORD>(delay), 0));
}
// A time of -1 becomes 0xFFFF, which SetDelay reads back as -1 and replaces with the default.
void CToolTipCtrl::SetDelayTime(DWORD which, int time) {
  SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(static_cast<WORD>(time), 0));
}
int CToolTipCtrl::GetDelayTime(DWORD which) const { return static_cast<int>(SendMessage(TTM_GETDELAYTIME, which)); }
void CToolTipCtrl::SetTipBkColor(COLORREF color) { SendMessage(TTM_SETTIPBKCOLOR, color); }
void CToolTipCtrl::SetTipTextColor(COLORREF color) { SendMessage(TTM_SETTIPTEXTCOLOR, color); }
void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }
