// The list view's answers to the mouse, the keyboard and scroll requests.
#include <algorithm>

#include "platform/ui/controls/listview_state.h"

namespace platform::ui::listview {

namespace {

// Where the focus is and what the page shows, for the navigation keys.
struct Page {
  int focus;  // -1 when no item has the focus
  int top;
  int perPage;  // at least 1
  int count;
};

int KeyUp(const Page& p) { return std::max(0, p.focus - 1); }
int KeyDownArrow(const Page& p) { return p.focus < 0 ? 0 : std::min(p.count - 1, p.focus + 1); }
int KeyHome(const Page&) { return 0; }
int KeyEnd(const Page& p) { return p.count - 1; }
// Page Up goes to the top row of the page first, then a page further.
int KeyPageUp(const Page& p) { return p.focus > p.top ? p.top : std::max(0, p.focus - (p.perPage - 1)); }
// Page Down goes to the bottom row of the page first, then a page further.
int KeyPageDown(const Page& p) {
  const int bottom = std::min(p.count - 1, p.top + p.perPage - 1);
  return p.focus < bottom ? bottom : std::min(p.count - 1, p.focus + p.perPage - 1);
}

bool KeyTarget(UINT key, const Page& page, int* target) {
  struct Row {
    UINT key;
    int (*move)(const Page&);
  };
  static constexpr Row kKeys[] = {
      {VK_UP, KeyUp},     {VK_DOWN, KeyDownArrow}, {VK_HOME, KeyHome},
      {VK_END, KeyEnd},   {VK_PRIOR, KeyPageUp},   {VK_NEXT, KeyPageDown},
  };
  for (const Row& r : kKeys) {
    if (r.key == key) {
      *target = r.move(page);
      return true;
    }
  }
  return false;
}

// The scroll position and the requested one, for WM_VSCROLL.
struct Scroll {
  int top;
  int perPage;  // at least 1
  int maxTop;
  int position;  // thumb position of the request
};

int LineUp(const Scroll& s) { return s.top - 1; }
int LineDown(const Scroll& s) { return s.top + 1; }
int PageUp(const Scroll& s) { return s.top - s.perPage; }
int PageDown(const Scroll& s) { return s.top + s.perPage; }
int Thumb(const Scroll& s) { return s.position; }
int ToTop(const Scroll&) { return 0; }
int ToBottom(const Scroll& s) { return s.maxTop; }

bool ScrollTarget(UINT code, const Scroll& scroll, int* target) {
  struct Row {
    UINT code;
    int (*move)(const Scroll&);
  };
  static constexpr Row kCodes[] = {
      {SB_LINEUP, LineUp},       {SB_LINEDOWN, LineDown}, {SB_PAGEUP, PageUp}, {SB_PAGEDOWN, PageDown},
      {SB_THUMBPOSITION, Thumb}, {SB_THUMBTRACK, Thumb},  {SB_TOP, ToTop},     {SB_BOTTOM, ToBottom},
  };
  for (const Row& r : kCodes) {
    if (r.code == code) {
      *target = r.move(scroll);
      return true;
    }
  }
  return false;
}

UINT KeyFlagsOf(WPARAM keys) {
  constexpr UINT kControl = 0x0002;  // LVKF_CONTROL
  constexpr UINT kShift = 0x0004;    // LVKF_SHIFT
  return ((keys & MK_CONTROL) ? kControl : 0) | ((keys & MK_SHIFT) ? kShift : 0);
}

constexpr int kWheelNotch = 120;
constexpr int kWheelLines = 3;

}  // namespace

// A press focuses the list, selects the row under the pointer (or nothing
// when it is on no row) and then tells the parent, all before the
// button-down handling returns, as the Windows list view does.
void Press(HWND hwnd, WindowData& w, POINT point, WPARAM keys, UINT notification) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (!IsWindow(hwnd)) return;
  LVHITTESTINFO row;
  row.pt = point;
  HitTest(hwnd, w, row, false);
  SelectOnly(hwnd, row.iItem);
  if (!IsWindow(hwnd)) return;
  LVHITTESTINFO cell;
  cell.pt = point;
  HitTest(hwnd, w, cell, true);
  NMITEMACTIVATE nm;
  nm.iItem = cell.iItem;
  nm.iSubItem = cell.iSubItem;
  nm.ptAction = point;
  nm.uKeyFlags = KeyFlagsOf(keys);
  if (cell.iItem >= 0) nm.lParam = StateOf(w).items[static_cast<std::size_t>(cell.iItem)].param;
  Notify(hwnd, nm.hdr, notification);
}

void KeyDown(HWND hwnd, WindowData& w, UINT key) {
  NMLVKEYDOWN nm;
  nm.wVKey = static_cast<WORD>(key);
  Notify(hwnd, nm.hdr, LVN_KEYDOWN);
  if (!IsWindow(hwnd)) return;
  const State& s = StateOf(w);
  const Page page{GetNextItem(w, -1, LVNI_FOCUSED), s.top, std::max(1, CountPerPage(hwnd, w)),
                  static_cast<int>(s.items.size())};
  int target = -1;
  if (page.count == 0 || !KeyTarget(key, page, &target)) return;
  SelectOnly(hwnd, target);
  if (IsWindow(hwnd)) EnsureVisible(hwnd, w, target, false);
}

void VScroll(HWND hwnd, WindowData& w, UINT code, int position) {
  const Scroll scroll{StateOf(w).top, std::max(1, CountPerPage(hwnd, w)), MaxTop(hwnd, w), position};
  int target = 0;
  if (ScrollTarget(code, scroll, &target)) ScrollTo(hwnd, w, target);
}

// Three rows a notch, or a page when the page is shorter.
void Wheel(HWND hwnd, WindowData& w, short delta) {
  State& s = StateOf(w);
  s.wheelCarry += delta;
  const int notches = s.wheelCarry / kWheelNotch;
  s.wheelCarry -= notches * kWheelNotch;
  const int lines = std::min(kWheelLines, std::max(1, CountPerPage(hwnd, w)));
  ScrollTo(hwnd, w, s.top - notches * lines);
}

// Report view scrolls by whole rows: dy is rounded to the nearest row.
void ScrollByPixels(HWND hwnd, WindowData& w, int dy) {
  const int height = StateOf(w).rowHeight;
  const int rows = (dy + (dy >= 0 ? height / 2 : -height / 2)) / height;
  ScrollTo(hwnd, w, StateOf(w).top + rows);
}

}  // namespace platform::ui::listview
