// The scroll bar control, and the scroll functions for it and for a window's
// own bars. The bar reports what the user does to its parent (WM_VSCROLL or
// WM_HSCROLL); moving the position is the parent's business, as in Windows.
#include <algorithm>
#include <climits>
#include <map>
#include <mutex>

#include "platform/gdi/dc.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/controls/arrow_glyph.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// Timer id for repeating a held part: first repeat after 500 ms, then every 100 ms.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kRepeatMs = 100;
constexpr int kMinThumb = 8;

// Values in the SCROLLINFO sense: an inclusive range min..max, a page size and a position.
struct ScrollValues {
  int min = 0;
  int max = 0;
  UINT page = 0;
  int pos = 0;
};

// The largest position: the last page starts there.
int MaxPos(const ScrollValues& v) {
  // 64-bit avoids overflow. 0..99 with page 10 gives 90; page 0 counts as 1 and gives 99; a page
  // wider than the range gives min.
  const long long last = static_cast<long long>(v.max) - std::max<UINT>(v.page, 1) + 1;
  return static_cast<int>(std::max<long long>(v.min, last));
}

// Applies the fields of info that its mask names, then keeps the page within
// the range and the position within [min, MaxPos].
void Apply(ScrollValues& v, const SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) {
    // A reversed range, or one wider than INT_MAX, becomes 0..0.
    const bool valid = info.nMin <= info.nMax && static_cast<long long>(info.nMax) - info.nMin <= INT_MAX;
    v.min = valid ? info.nMin : 0;  // a reversed range is taken as empty
    v.max = valid ? info.nMax : 0;
  }
  if (info.fMask & SIF_PAGE) v.page = info.nPage;
  const long long span = static_cast<long long>(v.max) - v.min + 1;
  // The page is capped to the range's size: 0..9 with page 50 keeps page 10.
  if (v.page > span) v.page = static_cast<UINT>(span);
  if (info.fMask & SIF_POS) v.pos = info.nPos;
  // Clamped after range and page are applied, so any change re-clamps the position even without
  // SIF_POS.
  v.pos = std::clamp(v.pos, v.min, MaxPos(v));
}

// Writes only the fields the mask asks for; TRUE when the mask names any SIF_ALL bit. trackPos is
// the drag position for the control, pos for window bars.
BOOL Fill(const ScrollValues& v, int trackPos, SCROLLINFO* info) {
  if (!info) return FALSE;
  if (info->fMask & SIF_RANGE) {
    info->nMin = v.min;
    info->nMax = v.max;
  }
  if (info->fMask & SIF_PAGE) info->nPage = v.page;
  if (info->fMask & SIF_POS) info->nPos = v.pos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = trackPos;
  return (info->fMask & SIF_ALL) ? TRUE : FALSE;
}

// A window's own bars (SB_HORZ, SB_VERT): values only, kept by handle.
struct WindowBars {
  // One entry per SB_HORZ (0) and SB_VERT (1), each starting at 0..100, page 0, pos 0.
  ScrollValues bars[2] = {{0, 100, 0, 0}, {0, 100, 0, 0}};
};
struct BarTable {
  std::mutex mutex;
  std::map<HWND, WindowBars> bars;
};
BarTable& Bars() {
  // Allocated once and never freed, so the table stays usable during static destruction.
  static auto* table = new BarTable;
  return *table;
}

// Runs f on the window's bar; false for a dead window or an unknown bar.
template <class F>
bool WithWindowBar(HWND hwnd, int bar, F f) {
  if ((bar != SB_HORZ && bar != SB_VERT) || !IsWindow(hwnd)) return false;
  BarTable& table = Bars();
  // f runs under a non-recursive mutex, so it must not call back into these functions.
  std::lock_guard lock(table.mutex);
  auto& bars = table.bars;
  // Entries of destroyed windows are pruned only when a new handle is added; bars[hwnd] then
  // creates default values.
  if (!bars.count(hwnd)) std::erase_if(bars, [](const auto& entry) { return !IsWindow(entry.first); });
  f(bars[hwnd].bars[bar]);
  return true;
}

// The parts of the bar, from its top (left) end.
enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct PartCode {
  Part part;
  UINT code;
};
// Thumb and None have no entry, so CodeOf gives SB_ENDSCROLL for them.
constexpr PartCode kPartCodes[] = {
    {Part::LineUp, SB_LINEUP},
    {Part::PageUp, SB_PAGEUP},
    {Part::PageDown, SB_PAGEDOWN},
    {Part::LineDown, SB_LINEDOWN},
};

UINT CodeOf(Part part) {
  for (const PartCode& p : kPartCodes) {
    if (p.part == part) return p.code;
  }
  return SB_ENDSCROLL;
}

struct KeyCode {
  UINT key;
  UINT code;
};
constexpr KeyCode kKeyCodes[] = {
    {VK_UP, SB_LINEUP},   {VK_LEFT, SB_LINEUP},   {VK_DOWN, SB_LINEDOWN}, {VK_RIGHT, SB_LINEDOWN},
    {VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM},
};

struct ScrollBarState : ControlState {
  ScrollValues values;
  UINT disabledArrows = ESB_ENABLE_BOTH;
  Part pressed = Part::None;  // arrow or track part held down
  // Whether the mouse is still over the held part; only then is it drawn pressed and repeated.
  bool overPressed = false;
  POINT mouse;              // last mouse point while pressed
  bool dragging = false;    // the thumb follows the mouse
  int dragOffset = 0;       // mouse offset into the thumb when it was taken
  int trackPos = 0;         // the position the dragged thumb stands for
};

ScrollBarState& StateOf(WindowData& w) {
  if (!w.state) w.state = std::make_unique<ScrollBarState>();
  return static_cast<ScrollBarState&>(*w.state);
}

bool Vertical(const WindowData& w) { return (w.style & SBS_VERT) != 0; }

// Geometry along the bar (y of a vertical bar, x of a horizontal one).
struct Layout {
  int length = 0;
  int thickness = 0;
  int arrow = 0;
  int trackStart = 0;
  int trackEnd = 0;
  bool hasThumb = false;
  int thumbStart = 0;
  int thumbLength = 0;
};

// Each arrow takes the thickness, at most half the length; the track lies between. A 17x200
// vertical bar has track 17..183 (166); range 0..99, page 10 gives a 16-pixel thumb and last 90;
// pos 45 gives offset 150*45/90 = 75, thumbStart 92. Without a page the thumb is square.
Layout LayoutOf(HWND hwnd, const WindowData& w, const ScrollValues& v, int pos) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  Layout l;
  l.length = Vertical(w) ? rc.bottom : rc.right;
  l.thickness = Vertical(w) ? rc.right : rc.bottom;
  l.arrow = std::min(l.thickness, l.length / 2);
  l.trackStart = l.arrow;
  l.trackEnd = l.length - l.arrow;
  const int track = l.trackEnd - l.trackStart;
  const int last = MaxPos(v);
  // No thumb when nothing can scroll or the bar is disabled; clicks on the track then hit nothing.
  if (last <= v.min || (w.style & WS_DISABLED)) return l;
  const long long span = static_cast<long long>(v.max) - v.min + 1;
  l.thumbLength = v.page ? std::max(kMinThumb, static_cast<int>(track * static_cast<long long>(v.page) / span))
                         : std::min(l.thickness, track);
  // A bar too short for the thumb gets none.
  if (l.thumbLength > track || l.thumbLength <= 0) return l;
  l.hasThumb = true;
  const long long offset = static_cast<long long>(track - l.thumbLength) * (std::clamp(pos, v.min, last) - v.min);
  l.thumbStart = l.trackStart + static_cast<int>(offset / (static_cast<long long>(last) - v.min));
  return l;
}

// The position a thumb starting at thumbStart stands for, to the nearest.
int PosForThumb(const Layout& l, const ScrollValues& v, int thumbStart) {
  // Inverse of LayoutOf, rounded to nearest: in the example above, thumbStart 92 gives (75*90*2 +
  // 150) / 300 = 45.
  const int room = l.trackEnd - l.trackStart - l.thumbLength;
  if (room <= 0) return v.min;
  const long long steps = static_cast<long long>(MaxPos(v)) - v.min;
  return v.min + static_cast<int>(((thumbStart - l.trackStart) * steps * 2 + room) / (2LL * room));
}

int Along(const WindowData& w, POINT p) { return Vertical(w) ? p.y : p.x; }

Part PartAt(const Layout& l, int at) {
  if (at < 0 || at >= l.length) return Part::None;
  if (at < l.arrow) return Part::LineUp;
  if (at >= l.trackEnd) return Part::LineDown;
  if (!l.hasThumb) return Part::None;
  if (at < l.thumbStart) return Part::PageUp;
  if (at < l.thumbStart + l.thumbLength) return Part::Thumb;
  return Part::PageDown;
}

bool ArrowDisabled(const ScrollBarState& s, Part part) {
  if (part == Part::LineUp) return (s.disabledArrows & ESB_DISABLE_LTUP) != 0;
  if (part == Part::LineDown) return (s.disabledArrows & ESB_DISABLE_RTDN) != 0;
  return false;
}

// The high word of wParam carries pos cut to 16 bits; lParam identifies this bar. The parent may
// destroy the bar while handling it, so callers check IsWindow before going on.
void Notify(HWND hwnd, const WindowData& w, UINT code, int pos) {
  SendMessageW(GetParent(hwnd), Vertical(w) ? WM_VSCROLL : WM_HSCROLL,
               MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(hwnd));
}

// A span along the bar as a client rectangle.
RECT Span(const WindowData& w, const Layout& l, int from, int to) {
  return Vertical(w) ? RECT{0, from, l.thickness, to} : RECT{from, 0, to, l.thickness};
}

void Paint(HWND hwnd, WindowData& w, CDC& dc) {
  const ScrollBarState& s = StateOf(w);
  RECT rc;
  GetClientRect(hwnd, &rc);
  if (w.style & (SBS_SIZEBOX | SBS_SIZEGRIP)) {
    dc.FillSolidRect(&rc, GetSysColor(COLOR_BTNFACE));
    return;
  }
  // While dragging, the thumb is drawn at trackPos, so it follows the mouse before the parent
  // moves pos.
  const Layout l = LayoutOf(hwnd, w, s.values, s.dragging ? s.trackPos : s.values.pos);
  const bool enabled = !(w.style & WS_DISABLED);
  const bool vertical = Vertical(w);
  auto arrowPressed = [&](Part part) { return s.pressed == part && s.overPressed; };
  DrawClassicArrowButton(dc, Span(w, l, 0, l.arrow), vertical ? ArrowDirection::Up : ArrowDirection::Left,
                  arrowPressed(Part::LineUp), enabled && !ArrowDisabled(s, Part::LineUp));
  DrawClassicArrowButton(dc, Span(w, l, l.trackEnd, l.length), vertical ? ArrowDirection::Down : ArrowDirection::Right,
                  arrowPressed(Part::LineDown), enabled && !ArrowDisabled(s, Part::LineDown));
  if (l.trackEnd <= l.trackStart) return;
  const RECT track = Span(w, l, l.trackStart, l.trackEnd);
  dc.FillSolidRect(&track, GetSysColor(COLOR_SCROLLBAR));
  if (!l.hasThumb) return;
  const COLORREF held = GetSysColor(COLOR_3DDKSHADOW);
  if (arrowPressed(Part::PageUp)) {
    const RECT part = Span(w, l, l.trackStart, l.thumbStart);
    dc.FillSolidRect(&part, held);
  }
  if (arrowPressed(Part::PageDown)) {
    const RECT part = Span(w, l, l.thumbStart + l.thumbLength, l.trackEnd);
    dc.FillSolidRect(&part, held);
  }
  RECT thumb = Span(w, l, l.thumbStart, l.thumbStart + l.thumbLength);
  // BF_ADJUST shrinks thumb inside its edge, so the fill that follows does not cover the edge.
  dc.DrawEdge(&thumb, EDGE_RAISED, BF_RECT | BF_ADJUST);
  dc.FillSolidRect(&thumb, GetSysColor(COLOR_BTNFACE));
}

LRESULT SetValues(HWND hwnd, ScrollBarState& s, const SCROLLINFO& info, bool redraw) {
  Apply(s.values, info);
  if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
  // The new position is SBM_SETSCROLLINFO's answer.
  return s.values.pos;
}

// Capture is taken first so the release arrives anywhere. The thumb starts a drag silently; an
// arrow or track part notifies once at once, then starts the 500 ms timer.
void Press(HWND hwnd, WindowData& w, ScrollBarState& s, POINT p) {
  const Layout l = LayoutOf(hwnd, w, s.values, s.values.pos);
  const Part part = PartAt(l, Along(w, p));
  if (part == Part::None || ArrowDisabled(s, part)) return;
  SetCapture(hwnd);
  if (part == Part::Thumb) {
    s.dragging = true;
    s.dragOffset = Along(w, p) - l.thumbStart;
    s.trackPos = s.values.pos;
    InvalidateRect(hwnd, nullptr, FALSE);
    return;
  }
  s.pressed = part;
  s.overPressed = true;
  s.mouse = p;
  InvalidateRect(hwnd, nullptr, FALSE);
  Notify(hwnd, w, CodeOf(part), 0);
  // The notification may destroy the bar or take its capture, so the timer starts only if both
  // still hold.
  if (IsWindow(hwnd) && GetCapture() == hwnd) ::SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
}

// The thumb keeps the grab offset, clamped to the track; the parent is told only when the rounded
// position changes.
void Drag(HWND hwnd, WindowData& w, ScrollBarState& s, POINT p) {
  const Layout l = LayoutOf(hwnd, w, s.values, s.trackPos);
  if (!l.hasThumb) return;
  const int thumbStart = std::clamp(Along(w, p) - s.dragOffset, l.trackStart, l.trackEnd - l.thumbLength);
  const int pos = PosForThumb(l, s.values, thumbStart);
  if (pos == s.trackPos) return;
  s.trackPos = pos;
  InvalidateRect(hwnd, nullptr, FALSE);
  Notify(hwnd, w, SB_THUMBTRACK, pos);
}

// Repeats a held arrow or page part while the mouse stays on it (a page
// part ends once the thumb has come under the mouse).
void Repeat(HWND hwnd, WindowData& w, ScrollBarState& s) {
  if (s.pressed == Part::None) {
    ::KillTimer(hwnd, kRepeatTimer);
    return;
  }
  ::SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
  const Layout l = LayoutOf(hwnd, w, s.values, s.values.pos);
  // The layout uses the current pos, which the parent may have moved, so a page part stops once
  // the thumb reaches the mouse.
  const bool over = PartAt(l, Along(w, s.mouse)) == s.pressed;
  if (over != s.overPressed) {
    s.overPressed = over;
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  if (over) Notify(hwnd, w, CodeOf(s.pressed), 0);
}

// Ends a press or a drag however it ends (button released, capture lost).
void EndTracking(HWND hwnd, WindowData& w, ScrollBarState& s) {
  if (s.dragging) {
    s.dragging = false;
    InvalidateRect(hwnd, nullptr, FALSE);
    // Only reports the final position; setting pos is left to the parent.
    Notify(hwnd, w, SB_THUMBPOSITION, s.trackPos);
    if (IsWindow(hwnd)) Notify(hwnd, w, SB_ENDSCROLL, 0);
    return;
  }
  // Nothing held: a second call, as after WM_CAPTURECHANGED, does nothing, so ENDSCROLL is sent
  // once.
  if (s.pressed == Part::None) return;
  s.pressed = Part::None;
  ::KillTimer(hwnd, kRepeatTimer);
  InvalidateRect(hwnd, nullptr, FALSE);
  Notify(hwnd, w, SB_ENDSCROLL, 0);
}

void KeyDown(HWND hwnd, WindowData& w, UINT key) {
  for (const KeyCode& k : kKeyCodes) {
    if (k.key != key) continue;
    Notify(hwnd, w, k.code, 0);
    if (IsWindow(hwnd)) Notify(hwnd, w, SB_ENDSCROLL, 0);
    return;
  }
}

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  ScrollBarState& s = StateOf(*w);
  switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { Paint(hwnd, *w, dc); });
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    // Lets a dialog pass arrow keys to the bar.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Ignored while a press or drag is under way; a double click acts as a press.
      if (!s.dragging && s.pressed == Part::None) Press(hwnd, *w, s, PointOf(lParam));
      return 0;
    case WM_MOUSEMOVE:
      if (s.dragging) Drag(hwnd, *w, s, PointOf(lParam));
      // Only recorded; Repeat checks it on the next timer tick.
      if (s.pressed != Part::None) s.mouse = PointOf(lParam);
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) ReleaseCapture();  // WM_CAPTURECHANGED ends the tracking
      EndTracking(hwnd, *w, s);
      return 0;
    case WM_CAPTURECHANGED: EndTracking(hwnd, *w, s); return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer) Repeat(hwnd, *w, s);
      return 0;
    case WM_KEYDOWN: KeyDown(hwnd, *w, static_cast<UINT>(wParam)); return 0;
    case SBM_SETPOS: {
      const int old = s.values.pos;
      SCROLLINFO info;
      info.fMask = SIF_POS;
      info.nPos = static_cast<int>(wParam);
      SetValues(hwnd, s, info, lParam != 0);
      // Returns the position from before the change.
      return old;
    }
    case SBM_GETPOS: return s.values.pos;
    // Changes only the range; the page stays and pos is re-clamped.
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      const int old = s.values.pos;
      SCROLLINFO info;
      info.fMask = SIF_RANGE;
      info.nMin = static_cast<int>(wParam);
      info.nMax = static_cast<int>(lParam);
      SetValues(hwnd, s, info, message == SBM_SETRANGEREDRAW);
      return old;
    }
    case SBM_GETRANGE:
      if (auto* minPos = reinterpret_cast<int*>(wParam)) *minPos = s.values.min;
      if (auto* maxPos = reinterpret_cast<int*>(lParam)) *maxPos = s.values.max;
      return 0;
    case SBM_SETSCROLLINFO: {
      const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
      // Null info changes nothing and answers the current position.
      return info ? SetValues(hwnd, s, *info, wParam != 0) : s.values.pos;
    }
    case SBM_GETSCROLLINFO:
      // During a drag nTrackPos reports the thumb's position.
      return Fill(s.values, s.dragging ? s.trackPos : s.values.pos, reinterpret_cast<SCROLLINFO*>(lParam));
    case SBM_ENABLE_ARROWS:
      // Only the ESB_DISABLE_BOTH bits are kept.
      s.disabledArrows = static_cast<UINT>(wParam) & ESB_DISABLE_BOTH;
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterScrollBarClass() {
  WindowClass wc;
  wc.name = L"ScrollBar";
  wc.proc = ScrollBarProc;
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CScrollBar); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui

using namespace platform::ui;

// SB_CTL goes to the control by message; window bars are edited in the table. Returns the new
// position, or 0 for null info, a bad bar or a dead window.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  if (!info) return 0;
  if (bar == SB_CTL) return static_cast<int>(SendMessageW(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
  int pos = 0;
  WithWindowBar(hwnd, bar, [&](ScrollValues& v) {
    Apply(v, *info);
    pos = v.pos;
  });
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  if (!info) return FALSE;
  if (bar == SB_CTL) return static_cast<BOOL>(SendMessageW(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
  BOOL result = FALSE;
  WithWindowBar(hwnd, bar, [&](ScrollValues& v) { result = Fill(v, v.pos, info); });
  return result;
}

// Reads the old position, then sets only the position; returns the old one.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  SCROLLINFO info;
  info.fMask = SIF_POS;
  GetScrollInfo(hwnd, bar, &info);
  const int old = info.nPos;
  info.nPos = pos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO info;
  info.fMask = SIF_POS;
  return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  if (bar != SB_CTL && !IsWindow(hwnd)) return FALSE;
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = minPos;
  info.nMax = maxPos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  // Reports whether hwnd is still a window after the call.
  return IsWindow(hwnd);
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  const BOOL ok = GetScrollInfo(hwnd, bar, &info);
  if (minPos) *minPos = ok ? info.nMin : 0;
  if (maxPos) *maxPos = ok ? info.nMax : 0;
  return ok;
}

// For window bars only the WS_VSCROLL and WS_HSCROLL style bits change; an unchanged style returns
// TRUE early.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!IsWindow(hwnd)) return FALSE;
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  DWORD bits = 0;
  if (bar == SB_VERT || bar == SB_BOTH) bits |= WS_VSCROLL;
  if (bar == SB_HORZ || bar == SB_BOTH) bits |= WS_HSCROLL;
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
  const DWORD updated = show ? (style | bits) : (style & ~bits);
  if (updated == style) return TRUE;
  SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(updated));
  // The client area changed size.
  RECT client;
  GetClientRect(hwnd, &client);
  SendMessageW(hwnd, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  // Only control bars take arrow states; window bars give FALSE.
  if (bar != SB_CTL) return FALSE;
  return static_cast<BOOL>(SendMessageW(hwnd, SBM_ENABLE_ARROWS, arrows, 0));
}

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"ScrollBar", L"", style, rect, parent, id);
}
int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
int CScrollBar::SetScrollPos(int pos, BOOL redraw) { return ::SetScrollPos(m_hWnd, SB_CTL, pos, redraw); }
void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const { ::GetScrollRange(m_hWnd, SB_CTL, minPos, maxPos); }
void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
  ::SetScrollRange(m_hWnd, SB_CTL, minPos, maxPos, redraw);
}
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw) {
  if (!info || !m_hWnd) return FALSE;
  ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw);
  return TRUE;
}
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) {
  if (!info) return FALSE;
  info->fMask = mask;
  return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}
// Same rule as MaxPos: 0..99 with page 10 gives 90.
int CScrollBar::GetScrollLimit() {
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  if (!::GetScrollInfo(m_hWnd, SB_CTL, &info)) return 0;
  return std::max(info.nMin, info.nMax - static_cast<int>(std::max<UINT>(info.nPage, 1)) + 1);
}
void CScrollBar::ShowScrollBar(BOOL show) { ::ShowScrollBar(m_hWnd, SB_CTL, show); }
BOOL CScrollBar::EnableScrollBar(UINT arrows) { return ::EnableScrollBar(m_hWnd, SB_CTL, arrows); }
