// The up-down (spin) control: two arrow buttons that step a position within a
// range, optionally shown as the text of a buddy window.
#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/gdi/dc.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/controls/arrow_glyph.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// Timer id for auto-repeat while an arrow is held. Press arms it with kFirstRepeatMs, and each
// Repeat re-arms the same id with the shorter kRepeatMs.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatMs = 500;
constexpr UINT kRepeatMs = 100;

// None means no arrow is pressed. ArrowAt also returns it for a point outside both arrows.
enum class Arrow { None, Up, Down };

// Per-window state, created on first use by StateOf and kept in the window's data.
struct UpDownState : ControlState {
  // As in Windows, the default range runs from 100 down to 0: the up arrow
  // always moves toward `upper`, whichever of the two is larger.
  int lower = 100;
  int upper = 0;
  // Each path that writes it keeps it within the range: SetPosition clamps, Offset clamps or
  // wraps, and ReadBuddy stores only in-range values.
  int pos = 0;
  // Only 10 or 16, since UDM_SETBASE refuses any other value.
  int base = 10;
  // Null when there is no buddy; it is still checked with IsWindow before each use, because the
  // buddy can be destroyed on its own.
  HWND buddy = nullptr;
  // Pairs of {nSec, nInc} read by StepAfter: by default a step of 1 at once, 5 after two seconds,
  // 20 after five.
  std::vector<UDACCEL> accel{{0, 1}, {2, 5}, {5, 20}};
  Arrow pressed = Arrow::None;
  bool overPressed = false;  // the mouse is over the pressed arrow
  // Now() at the press, used to measure how long the arrow has been held.
  std::uint64_t pressStart = 0;
};

// Creates the state lazily, so any message may be the first to touch it.
UpDownState& StateOf(WindowData& w) {
  if (!w.state) w.state = std::make_unique<UpDownState>();
  return static_cast<UpDownState&>(*w.state);
}

int RangeMin(const UpDownState& s) { return std::min(s.lower, s.upper); }
int RangeMax(const UpDownState& s) { return std::max(s.lower, s.upper); }
// Takes long long so a parsed value wider than int can be tested before it is narrowed.
bool InRange(const UpDownState& s, long long value) { return value >= RangeMin(s) && value <= RangeMax(s); }

bool Horizontal(const WindowData& w) { return (w.style & UDS_HORZ) != 0; }

// The buddy text of a position: plain decimal (never thousands separators),
// or 0x and four hex digits in base 16.
std::wstring FormatPosition(int pos, int base) {
  if (base != 16) return std::to_wstring(pos);
  wchar_t text[16];
  // %04X is only a minimum width: pos 26 gives "0x001A", while -1 shows its whole bit pattern
  // "0xFFFFFFFF", which still fits the 16-character buffer.
  swprintf(text, 16, L"0x%04X", static_cast<unsigned>(pos));
  return text;
}

// Returns -1 for any character that is no digit of the base. Letters count only in base 16, in
// either case, so 'B' and 'b' both give 11.
int DigitValue(wchar_t c, int base) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  const auto lower = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  if (base == 16 && lower >= L'a' && lower <= L'f') return 10 + (lower - L'a');
  return -1;
}

// Reads a whole number in the base; false for anything else (empty text,
// stray characters, overflow).
bool ParsePosition(const std::wstring& text, int base, long long* value) {
  std::size_t i = 0;
  bool negative = false;
  // A sign is read only in base 10. In base 16 a 0x or 0X prefix is skipped only when more text
  // follows, so "0x" alone fails on the 'x'.
  if (base == 16) {
    if (text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) i = 2;
  } else if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) {
    negative = text[i] == L'-';
    ++i;
  }
  // Empty text, or a lone sign or prefix, is no number.
  if (i == text.size()) return false;
  long long result = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return false;
    result = result * base + digit;
    // Checked after every digit, so the value never grows past 32 bits: "4294967296" fails here,
    // while "4294967295" passes and is left to the range check.
    if (result > 0xFFFFFFFFLL) return false;
  }
  *value = negative ? -result : result;
  return true;
}

std::wstring TextOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  // One extra slot for the terminator GetWindowTextW writes; the string is then cut to the count
  // of characters actually copied.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  return text;
}

// With UDS_SETBUDDYINT, takes the buddy's number as the position; false when
// the text is no number within the range (the position then stays).
bool ReadBuddy(const WindowData& w, UpDownState& s) {
  // Without UDS_SETBUDDYINT or a live buddy there is nothing to read, which counts as success.
  if (!(w.style & UDS_SETBUDDYINT) || !IsWindow(s.buddy)) return true;
  long long value = 0;
  if (!ParsePosition(TextOf(s.buddy), s.base, &value)) return false;
  // E.g. "0xFFFFFFFF" parses to 4294967295 and becomes -1, undoing what FormatPosition does to a
  // negative position.
  if (s.base == 16 && value > 0x7FFFFFFFLL) value -= 0x100000000LL;  // hex text is the bit pattern
  if (!InRange(s, value)) return false;
  s.pos = static_cast<int>(value);
  return true;
}

// Shows the position in the buddy, only when its text differs: a parent
// whose EN_CHANGE handler sets the same position again ends the exchange.
void WriteBuddy(const WindowData& w, const UpDownState& s) {
  if (!(w.style & UDS_SETBUDDYINT) || !IsWindow(s.buddy)) return;
  const std::wstring text = FormatPosition(s.pos, s.base);
  if (TextOf(s.buddy) != text) SetWindowTextW(s.buddy, text.c_str());
}

// Moves to pos (clamped); returns the previous position.
int SetPosition(const WindowData& w, UpDownState& s, int pos) {
  const int old = s.pos;
  // E.g. with range 0..100, a pos of 250 stores 100 but still returns the old position.
  s.pos = std::clamp(pos, RangeMin(s), RangeMax(s));
  WriteBuddy(w, s);
  return old;
}

// pos + delta within the range: wrapped around with UDS_WRAP, else clamped.
int Offset(const WindowData& w, const UpDownState& s, int delta) {
  // The sum is taken in long long so that pos + delta cannot overflow int.
  const long long target = static_cast<long long>(s.pos) + delta;
  const long long low = RangeMin(s);
  const long long high = RangeMax(s);
  if (target >= low && target <= high) return static_cast<int>(target);
  if (!(w.style & UDS_WRAP)) return static_cast<int>(std::clamp(target, low, high));
  const long long span = high - low + 1;
  // The double modulo keeps the result at or above low. With range 0..9, pos 1 and delta -5 give
  // target -4; -4 % 10 is -4, plus 10 is 6, so 6. Pos 8 with delta 5 gives 3. Without UDS_WRAP
  // these clamp to 0 and 9.
  return static_cast<int>(low + (((target - low) % span) + span) % span);
}

// The step after the arrow has been held for `heldMs`: the last entry of the
// acceleration table whose time has come, or the first one before that.
int StepAfter(const UpDownState& s, std::uint64_t heldMs) {
  if (s.accel.empty()) return 1;
  int step = static_cast<int>(s.accel.front().nInc);
  // A later entry whose time has come overrides earlier ones. With the default table, 3000 ms held
  // gives 5 and 6000 ms gives 20.
  for (const UDACCEL& a : s.accel) {
    if (heldMs >= static_cast<std::uint64_t>(a.nSec) * 1000) step = static_cast<int>(a.nInc);
  }
  return step;
}

// One step of an arrow: the parent may refuse it (UDN_DELTAPOS) or change
// the step; it hears the resulting position either way (WM_VSCROLL).
void StepArrow(HWND hwnd, Arrow arrow, int step) {
  auto w = Find(hwnd);
  if (!w) return;
  UpDownState& s = StateOf(*w);
  // The buddy's text is read first so that a number typed into the buddy is the starting point;
  // unreadable text leaves pos as it was.
  ReadBuddy(*w, s);
  const bool upperIsMax = s.upper >= s.lower;
  NMUPDOWN nm;
  nm.hdr = NMHDR{hwnd, static_cast<UINT_PTR>(w->id), UDN_DELTAPOS};
  nm.iPos = s.pos;
  // The sign follows the range direction. With the default lower 100 and upper 0, upperIsMax is
  // false, so the up arrow sends -step and moves toward 0.
  nm.iDelta = (arrow == Arrow::Up) == upperIsMax ? step : -step;
  HWND parent = GetParent(hwnd);
  // A nonzero reply refuses the step. The parent may also rewrite nm.iDelta, and the rewritten
  // value is what Offset uses.
  const LRESULT refused = SendMessageW(parent, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&nm));
  // The parent may destroy the control while handling the notification; after that nothing more is
  // done.
  if (!IsWindow(hwnd)) return;
  if (!refused) {
    const int next = Offset(*w, s, nm.iDelta);
    if (next != s.pos) {
      s.pos = next;
      WriteBuddy(*w, s);
    }
  }
  if (!IsWindow(hwnd)) return;
  const UINT message = Horizontal(*w) ? WM_HSCROLL : WM_VSCROLL;
  // Sent whether or not the step was taken. The position travels as a 16-bit word, so a wider
  // position arrives truncated; UDM_GETPOS32 gives the whole value.
  SendMessageW(parent, message, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(s.pos)), reinterpret_cast<LPARAM>(hwnd));
}

// Sent once when a press ends, after the SB_THUMBPOSITION messages of its steps.
void EndScroll(HWND hwnd, const WindowData& w, const UpDownState& s) {
  const UINT message = Horizontal(w) ? WM_HSCROLL : WM_VSCROLL;
  SendMessageW(GetParent(hwnd), message, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(s.pos)),
               reinterpret_cast<LPARAM>(hwnd));
}

// The two arrows' rectangles: up on top (right when horizontal).
void ArrowRects(HWND hwnd, const WindowData& w, RECT* up, RECT* down) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  if (Horizontal(w)) {
    const int middle = rc.right / 2;
    *down = RECT{0, 0, middle, rc.bottom};
    *up = RECT{middle, 0, rc.right, rc.bottom};
  } else {
    // E.g. a client 21 high gives middle 10: up covers rows 0..9 and down rows 10..20, so the down
    // arrow gets the odd row.
    const int middle = rc.bottom / 2;
    *up = RECT{0, 0, rc.right, middle};
    *down = RECT{0, middle, rc.right, rc.bottom};
  }
}

// Half-open like RECT itself, so a point on the shared middle line belongs to exactly one arrow.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

Arrow ArrowAt(HWND hwnd, const WindowData& w, LPARAM lParam) {
  RECT up;
  RECT down;
  ArrowRects(hwnd, w, &up, &down);
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (Contains(up, p)) return Arrow::Up;
  if (Contains(down, p)) return Arrow::Down;
  return Arrow::None;
}

// Up and Down in the buddy (UDS_ARROWKEYS) step the position.
bool WatchBuddyKeys(HWND watcher, const MSG& msg) {
  // Runs as the buddy's key hook with this control as watcher, and also for the control's own
  // WM_KEYDOWN. Returning true tells the caller the key was used.
  auto w = Find(watcher);
  if (!w || !(w->style & UDS_ARROWKEYS) || !IsWindowEnabled(watcher)) return false;
  if (msg.message != WM_KEYDOWN || (msg.wParam != VK_UP && msg.wParam != VK_DOWN)) return false;
  UpDownState& s = StateOf(*w);
  // Each WM_KEYDOWN, repeated ones included, takes one step of the table's first entry, since no
  // hold time is tracked for keys.
  StepArrow(watcher, msg.wParam == VK_UP ? Arrow::Up : Arrow::Down, StepAfter(s, 0));
  return true;
}

void Unwatch(HWND hwnd, HWND buddy) {
  auto b = Find(buddy);
  // Clears the hook only if it still points at this control, so a buddy since taken over by
  // another up-down keeps that one's hook.
  if (b && b->keyWatcher == hwnd) {
    b->keyWatcher = nullptr;
    b->keyWatch = nullptr;
  }
}

// UDS_ALIGNRIGHT / UDS_ALIGNLEFT: the control takes the buddy's height and
// the outer strip of its width on that side; the buddy narrows by as much.
void AlignToBuddy(HWND hwnd, WindowData& w, HWND buddy) {
  if (!(w.style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
  auto b = Find(buddy);
  // Both rectangles are in parent coordinates, so they can be compared only for siblings.
  if (!b || b->parent != w.parent) return;
  const RECT area = b->rect;
  int width = w.rect.right - w.rect.left;
  // A control created with no width takes the system scroll-bar width, and then never more than
  // the buddy's width.
  if (width <= 0) width = GetSystemMetrics(SM_CXVSCROLL);
  width = std::min<int>(width, area.right - area.left);
  const int height = area.bottom - area.top;
  const bool right = (w.style & UDS_ALIGNRIGHT) != 0;
  // E.g. a buddy spanning x 10..110 with width 16 and UDS_ALIGNRIGHT puts the control at x 94,
  // width 16, and the buddy at x 10, width 84.
  const int x = right ? area.right - width : area.left;
  SetWindowPos(hwnd, nullptr, x, area.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(buddy, nullptr, right ? area.left : area.left + width, area.top, (area.right - area.left) - width,
               height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns the previous buddy. An invalid handle clears the buddy; the key hook and alignment are
// set up only for a window that Find knows.
HWND SetBuddy(HWND hwnd, WindowData& w, HWND buddy) {
  UpDownState& s = StateOf(w);
  const HWND old = s.buddy;
  Unwatch(hwnd, old);
  s.buddy = IsWindow(buddy) ? buddy : nullptr;
  if (auto b = Find(s.buddy)) {
    b->keyWatcher = hwnd;
    b->keyWatch = WatchBuddyKeys;
    AlignToBuddy(hwnd, w, s.buddy);
  }
  return old;
}

// The arrow state drawn is pressed and overPressed: an arrow is drawn down only while it is
// pressed and the mouse is still over it.
void Paint(HWND hwnd, WindowData& w, CDC& dc) {
  const UpDownState& s = StateOf(w);
  RECT up;
  RECT down;
  ArrowRects(hwnd, w, &up, &down);
  const bool enabled = !(w.style & WS_DISABLED);
  const bool horizontal = Horizontal(w);
  DrawClassicArrowButton(dc, up, horizontal ? ArrowDirection::Right : ArrowDirection::Up,
                  s.pressed == Arrow::Up && s.overPressed, enabled);
  DrawClassicArrowButton(dc, down, horizontal ? ArrowDirection::Left : ArrowDirection::Down,
                  s.pressed == Arrow::Down && s.overPressed, enabled);
}

void Press(HWND hwnd, UpDownState& s, Arrow arrow) {
  s.pressed = arrow;
  s.overPressed = true;
  s.pressStart = Now();
  SetCapture(hwnd);
  InvalidateRect(hwnd, nullptr, FALSE);
  // The first step happens at once; the timer then waits kFirstRepeatMs before repeating.
  StepArrow(hwnd, arrow, StepAfter(s, 0));
  // The parent's handling of the first step may destroy the control or take the capture, which
  // already ended the press through WM_CAPTURECHANGED. The timer is armed only if the press is
  // still live.
  if (IsWindow(hwnd) && GetCapture() == hwnd) ::SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
}

// Ends a press however it ends (button released, capture lost).
void Release(HWND hwnd, WindowData& w, UpDownState& s) {
  // Makes Release idempotent: button-up and WM_CAPTURECHANGED both call it, and only the first
  // call sends SB_ENDSCROLL.
  if (s.pressed == Arrow::None) return;
  s.pressed = Arrow::None;
  ::KillTimer(hwnd, kRepeatTimer);
  InvalidateRect(hwnd, nullptr, FALSE);
  EndScroll(hwnd, w, s);
}

void Repeat(HWND hwnd, UpDownState& s) {
  if (s.pressed == Arrow::None) {
    ::KillTimer(hwnd, kRepeatTimer);
    return;
  }
  ::SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
  // The hold time keeps counting while the mouse is off the arrow, so coming back resumes at the
  // step the whole hold has earned.
  if (s.overPressed) StepArrow(hwnd, s.pressed, StepAfter(s, Now() - s.pressStart));
}

// Low word upper, high word lower, each cut to 16 bits; CSpinButtonCtrl::GetRange unpacks them in
// that order.
LRESULT RangeResult(const UpDownState& s) { return MAKELONG(static_cast<WORD>(s.upper), static_cast<WORD>(s.lower)); }

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  UpDownState& s = StateOf(*w);
  switch (message) {
    case WM_CREATE:
      // With UDS_AUTOBUDDY the buddy is the window just before this one in the z-order.
      if (w->style & UDS_AUTOBUDDY) SetBuddy(hwnd, *w, GetWindow(hwnd, GW_HWNDPREV));
      return 0;
    case WM_DESTROY: Unwatch(hwnd, s.buddy); return 0;
    // The two arrows cover the whole client area, so nothing is left to erase.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { Paint(hwnd, *w, dc); });
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    // Dialog navigation then leaves the arrow keys to the control.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const Arrow arrow = ArrowAt(hwnd, *w, lParam);
      // A press while another is in progress is ignored; a double click acts as a fresh press.
      if (arrow != Arrow::None && s.pressed == Arrow::None) Press(hwnd, s, arrow);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s.pressed != Arrow::None) {
        const bool over = ArrowAt(hwnd, *w, lParam) == s.pressed;
        if (over != s.overPressed) {
          s.overPressed = over;
          InvalidateRect(hwnd, nullptr, FALSE);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd) ReleaseCapture();  // WM_CAPTURECHANGED ends the press
      Release(hwnd, *w, s);
      return 0;
    case WM_CAPTURECHANGED: Release(hwnd, *w, s); return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer) Repeat(hwnd, s);
      return 0;
    case WM_KEYDOWN: {
      // Wrapping the key in a MSG lets the buddy's key hook serve the control itself too.
      MSG msg{hwnd, message, wParam, lParam, 0, {}};
      WatchBuddyKeys(hwnd, msg);
      return 0;
    }
    case UDM_SETRANGE: {
      const auto packed = static_cast<std::uintptr_t>(lParam);
      // lParam holds upper in the low word and lower in the high word. The short casts
      // sign-extend, so 0xFFFB becomes -5.
      s.upper = static_cast<short>(LOWORD(packed));
      s.lower = static_cast<short>(HIWORD(packed));
      return 0;
    }
    case UDM_GETRANGE: return RangeResult(s);
    case UDM_SETRANGE32:
      s.lower = static_cast<int>(wParam);
      s.upper = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE32:
      // Either pointer may be null to skip that limit.
      if (auto* lower = reinterpret_cast<int*>(wParam)) *lower = s.lower;
      if (auto* upper = reinterpret_cast<int*>(lParam)) *upper = s.upper;
      return 0;
    case UDM_SETPOS:
      // Only the low 16 bits of lParam count, sign-extended; the reply is the previous position.
      return SetPosition(*w, s, static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))));
    case UDM_SETPOS32: return SetPosition(*w, s, static_cast<int>(lParam));
    case UDM_GETPOS: {
      const bool ok = ReadBuddy(*w, s);
      // Low word is the position. The high word is 1 when the buddy's text was no number in range,
      // and the position is then the last one kept.
      return MAKELONG(static_cast<WORD>(s.pos), ok ? 0 : 1);
    }
    case UDM_GETPOS32: {
      const bool ok = ReadBuddy(*w, s);
      if (auto* error = reinterpret_cast<BOOL*>(lParam)) *error = ok ? FALSE : TRUE;
      return s.pos;
    }
    case UDM_SETBUDDY: return reinterpret_cast<LRESULT>(SetBuddy(hwnd, *w, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(IsWindow(s.buddy) ? s.buddy : nullptr);
    case UDM_SETACCEL: {
      const auto* table = reinterpret_cast<const UDACCEL*>(lParam);
      // A null table or zero count is refused, and the old table stays.
      if (!table || wParam == 0) return FALSE;
      s.accel.assign(table, table + wParam);
      return TRUE;
    }
    case UDM_GETACCEL: {
      auto* out = reinterpret_cast<UDACCEL*>(lParam);
      // Copies at most wParam entries but returns the full count, so a call with zero entries
      // learns the size.
      const std::size_t n = std::min<std::size_t>(wParam, s.accel.size());
      if (out) std::copy_n(s.accel.begin(), n, out);
      return static_cast<LRESULT>(s.accel.size());
    }
    case UDM_SETBASE: {
      // Any base but 10 or 16 is refused with 0 and changes nothing; otherwise the reply is the
      // old base.
      if (wParam != 10 && wParam != 16) return 0;
      const int old = s.base;
      s.base = static_cast<int>(wParam);
      return old;
    }
    case UDM_GETBASE: return s.base;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

// Registers under the class name CSpinButtonCtrl::Create uses; makeWrapper gives windows of the
// class a CSpinButtonCtrl wrapper.
void RegisterUpDownClass() {
  WindowClass wc;
  wc.name = L"msctls_updown32";
  wc.proc = UpDownProc;
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CSpinButtonCtrl); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"msctls_updown32", L"", style, rect, parent, id);
}
void CSpinButtonCtrl::SetRange(short lower, short upper) {
  // Packs upper into the low word and lower into the high word, the order UDM_SETRANGE reads.
  SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
}
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}
DWORD CSpinButtonCtrl::GetRange() const { return static_cast<DWORD>(SendMessage(UDM_GETRANGE)); }
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  const auto range = static_cast<std::uintptr_t>(GetRange());
  // Both halves are sign-extended, so a lower of -5 comes back as -5, not 65531.
  lower = static_cast<short>(HIWORD(range));
  upper = static_cast<short>(LOWORD(range));
}
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}
int CSpinButtonCtrl::SetPos(int pos) {
  // Only the low 16 bits of pos are sent.
  return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(pos), 0)));
}
int CSpinButtonCtrl::SetPos32(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }
// The high word carries the error flag, so a failed read returns a value with bit 16 set.
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  // error may be null; otherwise it is set to TRUE when the buddy's text could not be read.
  return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  // A null buddy sends a null handle, which clears the buddy.
  return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
BOOL CSpinButtonCtrl::SetAccel(int count, UDACCEL* accel) {
  return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accel)));
}
UINT CSpinButtonCtrl::GetAccel(int count, UDACCEL* accel) const {
  // Returns the table's full size even when count is smaller.
  return static_cast<UINT>(SendMessage(UDM_GETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accel)));
}
int CSpinButtonCtrl::SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base))); }
UINT CSpinButtonCtrl::GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }
