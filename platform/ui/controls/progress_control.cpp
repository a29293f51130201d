// The progress bar.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

// Range 0..100, step 10; CLR_DEFAULT colours are resolved to system colours at paint time.
struct ProgressState : ControlState {
  int low = 0;
  int high = 100;
  int pos = 0;
  int step = 10;
  COLORREF bar = CLR_DEFAULT;
  COLORREF background = CLR_DEFAULT;
};

// Creates the state on first use, so any message can set it up; the static_cast relies on nothing
// else storing state for this window.
ProgressState& StateOf(WindowData& w) {
  if (!w.state) w.state = std::make_unique<ProgressState>();
  return static_cast<ProgressState&>(*w.state);
}

// Clamps whichever way round the range is, e.g. low 100 and high 0 clamp to [0, 100].
int Clamp(const ProgressState& s, int pos) { return std::clamp(pos, std::min(s.low, s.high), std::max(s.low, s.high)); }

// Moves to pos; returns the previous position.
LRESULT MoveTo(HWND hwnd, ProgressState& s, int pos) {
  const int old = s.pos;
  s.pos = Clamp(s, pos);
  // Repaints only on a real change: PBM_SETPOS 150 in 0..100 with pos already 100 redraws nothing
  // and returns 100.
  if (s.pos != old) InvalidateRect(hwnd, nullptr, FALSE);
  return old;
}

// Fills the background, then a bar inside a 1-pixel inset, proportional to (pos - low) / range;
// nothing is drawn when range is zero or negative. Inner width 200, range 0..100, pos 25 give 50
// pixels.
void Paint(HWND hwnd, WindowData& w, CDC& dc) {
  ProgressState& s = StateOf(w);
  RECT rc;
  GetClientRect(hwnd, &rc);
  dc.FillSolidRect(&rc, s.background == CLR_DEFAULT ? GetSysColor(COLOR_BTNFACE) : s.background);
  const int range = s.high - s.low;
  if (range <= 0) return;
  const COLORREF bar = s.bar == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : s.bar;
  RECT inner{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
  const int extent = inner.right - inner.left;
  const int filled = MulDiv(s.pos - s.low, extent, range);
  if (w.style & PBS_SMOOTH) {
    RECT part{inner.left, inner.top, inner.left + filled, inner.bottom};
    dc.FillSolidRect(&part, bar);
    return;
  }
  // Classic blocks: two thirds of the height wide, two pixels apart.
  const int block = std::max(2, (inner.bottom - inner.top) * 2 / 3);
  // Each block starts block + 2 pixels after the last and is drawn whole once started, clipped
  // only at the inner edge: inner height 18 gives 12-pixel blocks, so 50 filled pixels draw blocks
  // at 0, 14, 28 and 42.
  for (int x = inner.left; x < inner.left + filled; x += block + 2) {
    RECT part{x, inner.top, std::min(x + block, inner.right), inner.bottom};
    dc.FillSolidRect(&part, bar);
  }
}

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  ProgressState& s = StateOf(*w);
  switch (message) {
    case WM_CREATE:
      // A static edge is added unless the creator asked for a client edge.
      if (!(w->exStyle & WS_EX_CLIENTEDGE)) w->exStyle |= WS_EX_STATICEDGE;
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { Paint(hwnd, *w, dc); });
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
      // The old range goes back as two 16-bit halves.
      const LRESULT old = MAKELONG(static_cast<WORD>(s.low), static_cast<WORD>(s.high));
      if (message == PBM_SETRANGE) {
        // PBM_SETRANGE reads two unsigned 16-bit halves of lParam (0..65535); PBM_SETRANGE32 takes
        // full ints from wParam and lParam.
        s.low = LOWORD(static_cast<std::uintptr_t>(lParam));
        s.high = HIWORD(static_cast<std::uintptr_t>(lParam));
      } else {
        s.low = static_cast<int>(wParam);
        s.high = static_cast<int>(lParam);
      }
      // A new range re-clamps the position and always repaints.
      s.pos = Clamp(s, s.pos);
      InvalidateRect(hwnd, nullptr, FALSE);
      return old;
    }
    case PBM_GETRANGE:
      // Fills PBRANGE if a pointer is given; the return is low for nonzero wParam, else high.
      if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) *range = PBRANGE{s.low, s.high};
      return wParam ? s.low : s.high;
    case PBM_SETPOS: return MoveTo(hwnd, s, static_cast<int>(wParam));
    case PBM_DELTAPOS: return MoveTo(hwnd, s, s.pos + static_cast<int>(wParam));
    case PBM_GETPOS: return s.pos;
    case PBM_SETSTEP: {
      const int old = s.step;
      // Stored as given; a negative step makes PBM_STEPIT move backwards.
      s.step = static_cast<int>(wParam);
      return old;
    }
    case PBM_STEPIT: {
      // Past the end the bar starts over from the beginning.
      int next = s.pos + s.step;
      // Range 0..100, pos 95, step 10: next 105 wraps to 5; pos 3, step -10: next -7 wraps to 93.
      if (next > s.high) next = s.low + (next - s.high);
      if (next < s.low) next = s.high - (s.low - next);
      return MoveTo(hwnd, s, next);
    }
    case PBM_SETBARCOLOR: {
      const COLORREF old = s.bar;
      // Passing CLR_DEFAULT restores the system colour.
      s.bar = static_cast<COLORREF>(lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return old;
    }
    case PBM_SETBKCOLOR: {
      const COLORREF old = s.background;
      s.background = static_cast<COLORREF>(lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return old;
    }
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterProgressClass() {
  WindowClass wc;
  wc.name = L"msctls_progress32";
  wc.proc = ProgressProc;
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CProgressCtrl); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"msctls_progress32", L"", style, rect, parent, id);
}
void CProgressCtrl::SetRange(short lower, short upper) {
  SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper)));
}
void CProgressCtrl::SetRange32(int lower, int upper) {
  SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}
// Passes TRUE and reads both bounds from PBRANGE, ignoring the return value.
void CProgressCtrl::GetRange(int& lower, int& upper) const {
  PBRANGE range;
  SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  lower = range.iLow;
  upper = range.iHigh;
}
int CProgressCtrl::SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos))); }
int CProgressCtrl::GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
int CProgressCtrl::OffsetPos(int delta) {
  return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(delta)));
}
int CProgressCtrl::SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
COLORREF CProgressCtrl::SetBarColor(COLORREF color) {
  return static_cast<COLORREF>(SendMessage(PBM_SETBARCOLOR, 0, static_cast<LPARAM>(color)));
}
COLORREF CProgressCtrl::SetBkColor(COLORREF color) {
  return static_cast<COLORREF>(SendMessage(PBM_SETBKCOLOR, 0, static_cast<LPARAM>(color)));
}
