// The list box: a single-selection list of strings, and the same procedure
// run as a combo box's drop-down list (class "ComboLBox").
//
// Scroll bar: the list box draws its own. WS_VSCROLL is taken out of the
// window style at creation, so the client area covers the whole window, and
// the bar is painted in the rightmost SM_CXVSCROLL pixels of the client when
// the items do not fit; the items take the rest of the width.
//
// Double clicks arrive as WM_LBUTTONDBLCLK (the class has CS_DBLCLKS); the
// layer's input does not make them from two quick presses yet.
#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls/combo_list.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/listbox_items.h"
#include "platform/ui/controls/listbox_scrollbar.h"
#include "platform/ui/controls/registration.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/window_data.h"

namespace platform::ui {

namespace {

constexpr UINT_PTR kRepeatTimer = 0x4C42;  // scroll arrows and pages held down
constexpr UINT kRepeatDelay = 400;
constexpr UINT kRepeatPeriod = 50;
constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;
constexpr int kTextIndent = 2;

struct ListBoxState : ControlState {
  ItemList items;
  int caret = -1;  // the focused item; in a drop-down list, the one under the mouse
  int top = 0;
  int itemHeight = 1;
  bool focused = false;
  bool scrollable = false;  // created with WS_VSCROLL
  HWND combo = nullptr;     // set for a combo box's drop-down list
  bool selecting = false;   // list box: the left button is held on the items
  bool openerHeld = false;  // drop-down list: the press that opened it is still down
  ScrollPart scrolling = ScrollPart::None;
  int thumbGrab = 0;  // thumb drag: pointer offset below the thumb's top
  int wheel = 0;      // wheel movement not yet scrolled
};

ListBoxState& StateOf(WindowData& w) {
  if (!w.state) w.state = std::make_unique<ListBoxState>();
  return static_cast<ListBoxState&>(*w.state);
}

constexpr ItemMessage kItemMessages[] = {
    {LB_ADDSTRING, ItemOp::Add, ItemEffect::Content},
    {LB_INSERTSTRING, ItemOp::Insert, ItemEffect::Content},
    {LB_DELETESTRING, ItemOp::Delete, ItemEffect::Content},
    {LB_RESETCONTENT, ItemOp::Reset, ItemEffect::Content},
    {LB_GETCOUNT, ItemOp::Count, ItemEffect::None},
    {LB_GETTEXT, ItemOp::GetText, ItemEffect::None},
    {LB_GETTEXTLEN, ItemOp::GetTextLength, ItemEffect::None},
    {LB_FINDSTRING, ItemOp::FindPrefix, ItemEffect::None},
    {LB_FINDSTRINGEXACT, ItemOp::FindExact, ItemEffect::None},
    {LB_SELECTSTRING, ItemOp::SelectPrefix, ItemEffect::Selection},
    {LB_GETITEMDATA, ItemOp::GetData, ItemEffect::None},
    {LB_SETITEMDATA, ItemOp::SetData, ItemEffect::None},
    {LB_GETCURSEL, ItemOp::GetSelection, ItemEffect::None},
    {LB_SETCURSEL, ItemOp::SetSelection, ItemEffect::Selection},
};

// Where things are in the client area.
struct Layout {
  RECT items;
  RECT bar;   // empty when no scroll bar shows
  int rows;   // whole items in view, at least one
};

Layout LayoutOf(HWND hwnd, const ListBoxState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  Layout l{client, RECT{}, std::max(1, static_cast<int>(client.bottom) / s.itemHeight)};
  if (s.scrollable && s.items.Count() > l.rows) {
    l.items.right = std::max<LONG>(0, client.right - GetSystemMetrics(SM_CXVSCROLL));
    l.bar = RECT{l.items.right, 0, client.right, client.bottom};
  }
  return l;
}

int MaxTop(const ListBoxState& s, const Layout& l) { return std::max(0, s.items.Count() - l.rows); }

ScrollBarGeometry BarOf(const ListBoxState& s, const Layout& l) {
  return LayoutScrollBar(l.bar, s.top, l.rows, s.items.Count());
}

RECT ItemRect(const ListBoxState& s, const Layout& l, int index) {
  const int y = (index - s.top) * s.itemHeight;
  return RECT{l.items.left, y, l.items.right, y + s.itemHeight};
}

bool InItems(const Layout& l, POINT p) {
  return p.x >= l.items.left && p.x < l.items.right && p.y >= l.items.top && p.y < l.items.bottom;
}

// The item under a client point; -1 when there is none.
int ItemAt(const ListBoxState& s, const Layout& l, POINT p) {
  if (!InItems(l, p)) return -1;
  const int index = s.top + p.y / s.itemHeight;
  return s.items.IsValid(index) ? index : -1;
}

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

void ScrollTo(HWND hwnd, ListBoxState& s, int top) {
  const int clamped = std::clamp(top, 0, MaxTop(s, LayoutOf(hwnd, s)));
  if (clamped == s.top) return;
  s.top = clamped;
  InvalidateRect(hwnd, nullptr, TRUE);
}

void EnsureVisible(HWND hwnd, ListBoxState& s, int index) {
  if (!s.items.IsValid(index)) return;
  const Layout l = LayoutOf(hwnd, s);
  if (index < s.top) {
    ScrollTo(hwnd, s, index);
  } else if (index >= s.top + l.rows) {
    ScrollTo(hwnd, s, index - l.rows + 1);
  }
}

void SetCaret(HWND hwnd, ListBoxState& s, int index) {
  EnsureVisible(hwnd, s, index);
  if (s.caret == index) return;
  s.caret = index;
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Notifications go to the parent of a list box; a drop-down list tells its
// combo box through the messages of combo_list.h instead.
void Notify(HWND hwnd, const WindowData& w, const ListBoxState& s, UINT code) {
  const bool needsNotifyStyle = code == LBN_SELCHANGE || code == LBN_DBLCLK || code == LBN_SELCANCEL;
  if (s.combo || (needsNotifyStyle && !(w.style & LBS_NOTIFY))) return;
  NotifyParent(hwnd, code);
}

// The user picks an item of a list box: it becomes the selection, and the
// parent hears of it when it changed, or always for a click (a click on the
// selected item reports it again, as the system's list box does).
enum class Report { OnChange, Always };
void Choose(HWND hwnd, WindowData& w, ListBoxState& s, int index, Report report = Report::OnChange) {
  if (!s.items.IsValid(index)) return;
  SetCaret(hwnd, s, index);
  if (s.items.Selection() == index) {
    if (report == Report::Always) Notify(hwnd, w, s, LBN_SELCHANGE);
    return;
  }
  s.items.Select(index);
  InvalidateRect(hwnd, nullptr, TRUE);
  Notify(hwnd, w, s, LBN_SELCHANGE);
}

// After an item message: the caret follows the selection, the view stays
// within the items.
void ItemsChanged(HWND hwnd, ListBoxState& s, ItemEffect effect) {
  if (effect == ItemEffect::None) return;
  if (s.items.Selection() >= 0) {
    s.caret = s.items.Selection();
  } else if (s.caret >= s.items.Count()) {
    s.caret = s.items.Count() - 1;
  }
  s.top = std::clamp(s.top, 0, MaxTop(s, LayoutOf(hwnd, s)));
  if (effect == ItemEffect::Selection) EnsureVisible(hwnd, s, s.items.Selection());
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Colours from WM_CTLCOLORLISTBOX: a list box asks its parent, a drop-down
// list its combo box's parent.
HBRUSH ListColor(HWND hwnd, const ListBoxState& s, CDC& dc) {
  HWND target = GetParent(s.combo ? s.combo : hwnd);
  const WPARAM hdc = reinterpret_cast<WPARAM>(dc.GetSafeHdc());
  const LPARAM self = reinterpret_cast<LPARAM>(hwnd);
  HBRUSH brush = target ? reinterpret_cast<HBRUSH>(SendMessageW(target, WM_CTLCOLORLISTBOX, hdc, self)) : nullptr;
  if (!brush) brush = reinterpret_cast<HBRUSH>(DefWindowProcW(target ? target : hwnd, WM_CTLCOLORLISTBOX, hdc, self));
  return brush;
}

void Paint(HWND hwnd, WindowData& w, ListBoxState& s, CDC& dc) {
  const Layout l = LayoutOf(hwnd, s);
  dc.FillRect(&l.items, ListColor(hwnd, s, dc));
  const bool enabled = !(w.style & WS_DISABLED);
  const COLORREF normal = enabled ? dc.GetTextColor() : GetSysColor(COLOR_GRAYTEXT);
  CFont* old = SelectControlFont(dc, w);
  dc.SetBkMode(TRANSPARENT);
  // A drop-down list highlights the item under the mouse, a list box its selection.
  const int highlighted = s.combo ? s.caret : s.items.Selection();
  for (int i = s.top; i < s.items.Count(); ++i) {
    const RECT r = ItemRect(s, l, i);
    if (r.top >= l.items.bottom) break;
    if (i == highlighted) dc.FillSolidRect(&r, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetTextColor(i == highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normal);
    RECT text{r.left + kTextIndent, r.top, r.right, r.bottom};
    dc.DrawText(s.items.At(i).text.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  dc.SelectObject(old);
  if (s.focused && !s.combo) {
    const RECT focus = ItemRect(s, l, s.caret >= 0 ? s.caret : s.top);
    dc.DrawFocusRect(&focus);
  }
  if (l.bar.right > l.bar.left) PaintScrollBar(dc, BarOf(s, l), s.scrolling, enabled);
}

// One step of a held scroll bar part.
void ScrollStep(HWND hwnd, ListBoxState& s, ScrollPart part) {
  const int page = std::max(1, LayoutOf(hwnd, s).rows - 1);
  struct Step {
    ScrollPart part;
    int lines;  // in pages when paging
    bool paging;
  };
  static constexpr Step kSteps[] = {
      {ScrollPart::LineUp, -1, false},
      {ScrollPart::LineDown, 1, false},
      {ScrollPart::PageUp, -1, true},
      {ScrollPart::PageDown, 1, true},
  };
  for (const Step& step : kSteps) {
    if (step.part == part) ScrollTo(hwnd, s, s.top + step.lines * (step.paging ? page : 1));
  }
}

void BeginScroll(HWND hwnd, ListBoxState& s, const Layout& l, POINT p) {
  const ScrollBarGeometry bar = BarOf(s, l);
  s.scrolling = ScrollPartAt(bar, p);
  if (s.scrolling == ScrollPart::None) return;
  if (!s.combo) SetCapture(hwnd);
  if (s.scrolling == ScrollPart::Thumb) {
    s.thumbGrab = p.y - bar.thumb.top;
  } else {
    ScrollStep(hwnd, s, s.scrolling);
    SetTimer(hwnd, kRepeatTimer, kRepeatDelay, nullptr);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

void EndScroll(HWND hwnd, ListBoxState& s) {
  if (s.scrolling == ScrollPart::None) return;
  s.scrolling = ScrollPart::None;
  KillTimer(hwnd, kRepeatTimer);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// A held arrow or page repeats while the pointer stays on it.
void RepeatScroll(HWND hwnd, ListBoxState& s) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  const Layout l = LayoutOf(hwnd, s);
  if (ScrollPartAt(BarOf(s, l), p) == s.scrolling) ScrollStep(hwnd, s, s.scrolling);
  SetTimer(hwnd, kRepeatTimer, kRepeatPeriod, nullptr);
}

void DragThumb(HWND hwnd, ListBoxState& s, POINT p) {
  const Layout l = LayoutOf(hwnd, s);
  ScrollTo(hwnd, s, FirstItemForThumb(BarOf(s, l), p.y - s.thumbGrab, l.rows, s.items.Count()));
}

void Wheel(HWND hwnd, ListBoxState& s, WPARAM wParam) {
  s.wheel += static_cast<short>(HIWORD(wParam));
  const int notches = s.wheel / kWheelDelta;
  s.wheel -= notches * kWheelDelta;
  ScrollTo(hwnd, s, s.top - notches * kWheelLines);
}

// After telling the parent, the list may be gone or hidden: then it lets go
// of the mouse.
bool StillTracking(HWND hwnd) {
  if (!IsWindow(hwnd)) return false;
  if (IsWindowVisible(hwnd)) return true;
  if (GetCapture() == hwnd) ReleaseCapture();
  return false;
}

// Mouse handling of a list box.

void PressOnList(HWND hwnd, WindowData& w, ListBoxState& s, POINT p, bool doubleClick) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (!StillTracking(hwnd)) return;
  const Layout l = LayoutOf(hwnd, s);
  if (!InItems(l, p)) {
    BeginScroll(hwnd, s, l, p);
    return;
  }
  const int index = ItemAt(s, l, p);
  if (index < 0) return;
  s.selecting = true;
  SetCapture(hwnd);
  Choose(hwnd, w, s, index, doubleClick ? Report::OnChange : Report::Always);
  if (!StillTracking(hwnd)) return;
  if (doubleClick) Notify(hwnd, w, s, LBN_DBLCLK);
}

void MoveOnList(HWND hwnd, WindowData& w, ListBoxState& s, POINT p) {
  if (s.scrolling == ScrollPart::Thumb) {
    DragThumb(hwnd, s, p);
    return;
  }
  if (!s.selecting || GetCapture() != hwnd || s.items.Count() == 0) return;
  // Dragged above or below the items, the selection moves on by one and
  // the view scrolls with it.
  const Layout l = LayoutOf(hwnd, s);
  int index = s.top + static_cast<int>(p.y) / s.itemHeight;
  if (p.y < 0) index = s.top - 1;
  if (p.y >= l.items.bottom) index = s.top + l.rows;
  Choose(hwnd, w, s, std::clamp(index, 0, s.items.Count() - 1));
}

void ReleaseOnList(HWND hwnd, ListBoxState& s) {
  s.selecting = false;
  EndScroll(hwnd, s);
  if (GetCapture() == hwnd) ReleaseCapture();
}

// Mouse handling of a drop-down list, which holds the capture while open.

void Chosen(const ListBoxState& s, int index) {
  SendMessageW(s.combo, kComboListChosen, static_cast<WPARAM>(static_cast<std::intptr_t>(index)), 0);
}

bool InWindow(HWND hwnd, POINT client) {
  RECT r;
  GetWindowRect(hwnd, &r);
  ClientToScreen(hwnd, &client);
  return client.x >= r.left && client.x < r.right && client.y >= r.top && client.y < r.bottom;
}

void PressOnDropDown(HWND hwnd, ListBoxState& s, POINT p) {
  if (!InWindow(hwnd, p)) {
    Chosen(s, -1);
    return;
  }
  const Layout l = LayoutOf(hwnd, s);
  if (!InItems(l, p)) {
    BeginScroll(hwnd, s, l, p);
    return;
  }
  const int index = ItemAt(s, l, p);
  if (index >= 0) SetCaret(hwnd, s, index);
}

void MoveOnDropDown(HWND hwnd, ListBoxState& s, POINT p) {
  if (s.scrolling == ScrollPart::Thumb) {
    DragThumb(hwnd, s, p);
    return;
  }
  const int index = ItemAt(s, LayoutOf(hwnd, s), p);
  if (index >= 0) SetCaret(hwnd, s, index);
}

void ReleaseOnDropDown(HWND hwnd, ListBoxState& s, POINT p) {
  if (s.scrolling != ScrollPart::None) {
    EndScroll(hwnd, s);
    return;
  }
  const int index = ItemAt(s, LayoutOf(hwnd, s), p);
  if (index >= 0) {
    Chosen(s, index);
  } else if (s.openerHeld) {
    s.openerHeld = false;
    SendMessageW(s.combo, kComboListReleased, 0, 0);
  }
}

void OpenDropDown(HWND hwnd, ListBoxState& s, WPARAM held, LPARAM items) {
  if (const auto* source = reinterpret_cast<const ItemList*>(items)) s.items = *source;
  s.caret = s.items.Selection();
  s.top = 0;
  s.openerHeld = held != 0;
  s.scrolling = ScrollPart::None;
  s.wheel = 0;
  EnsureVisible(hwnd, s, s.caret);
  InvalidateRect(hwnd, nullptr, TRUE);
  SetCapture(hwnd);
}

// Keys move the selection of a list box (with LBN_SELCHANGE) and only the
// highlight of a drop-down list, whose combo box forwards them.
void KeyDown(HWND hwnd, WindowData& w, ListBoxState& s, UINT key) {
  const int current = s.caret >= 0 ? s.caret : s.items.Selection();
  const int target = IndexAfterKey(key, current, s.items.Count(), LayoutOf(hwnd, s).rows);
  if (target < 0) return;
  if (s.combo) {
    SetCaret(hwnd, s, target);
  } else {
    Choose(hwnd, w, s, target);
  }
}

void Char(HWND hwnd, WindowData& w, ListBoxState& s, wchar_t ch) {
  if (ch < 0x20) return;
  const int current = s.caret >= 0 ? s.caret : s.items.Selection();
  const int found = s.items.Find(current, std::wstring(1, ch), false);
  if (found < 0) return;
  if (s.combo) {
    SetCaret(hwnd, s, found);
  } else {
    Choose(hwnd, w, s, found);
  }
}

LRESULT ItemFromPoint(const ListBoxState& s, const Layout& l, POINT p) {
  const int count = s.items.Count();
  const int row = static_cast<int>(p.y) / s.itemHeight;
  const int index = std::clamp(s.top + (p.y < 0 ? 0 : row), 0, std::max(0, count - 1));
  const bool outside = !InItems(l, p) || s.top + row >= count || p.y < 0;
  return MAKELONG(static_cast<WORD>(index), outside ? 1 : 0);
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  ListBoxState& s = StateOf(*w);
  if (const ItemMessage* m = FindItemMessage(kItemMessages, message)) {
    const LRESULT result = RunItemOp(m->op, s.items, wParam, lParam, (w->style & LBS_SORT) != 0);
    ItemsChanged(hwnd, s, m->effect);
    return result;
  }
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  switch (message) {
    case WM_NCCREATE:
      // The bar is drawn inside the client area (see the top of this file).
      s.scrollable = (w->style & WS_VSCROLL) != 0;
      w->style &= ~WS_VSCROLL;
      s.itemHeight = FontLineHeight(*w);
      return TRUE;
    case WM_SETFONT:
      DefWindowProcW(hwnd, message, wParam, lParam);
      s.itemHeight = FontLineHeight(*w);
      ItemsChanged(hwnd, s, ItemEffect::Content);
      return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { Paint(hwnd, *w, s, dc); });
    case WM_ENABLE:
    case WM_SIZE: ItemsChanged(hwnd, s, ItemEffect::Content); return 0;
    case WM_SETFOCUS:
      s.focused = true;
      InvalidateRect(hwnd, nullptr, TRUE);
      Notify(hwnd, *w, s, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      InvalidateRect(hwnd, nullptr, TRUE);
      Notify(hwnd, *w, s, LBN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (s.combo) {
        PressOnDropDown(hwnd, s, PointOf(lParam));
      } else {
        PressOnList(hwnd, *w, s, PointOf(lParam), message == WM_LBUTTONDBLCLK);
      }
      return 0;
    case WM_MOUSEMOVE:
      if (s.combo) {
        MoveOnDropDown(hwnd, s, PointOf(lParam));
      } else {
        MoveOnList(hwnd, *w, s, PointOf(lParam));
      }
      return 0;
    case WM_LBUTTONUP:
      if (s.combo) {
        ReleaseOnDropDown(hwnd, s, PointOf(lParam));
      } else {
        ReleaseOnList(hwnd, s);
      }
      return 0;
    case WM_CAPTURECHANGED:
      s.selecting = false;
      EndScroll(hwnd, s);
      // An open drop-down list that loses the mouse closes without a choice.
      if (s.combo && IsWindowVisible(hwnd)) Chosen(s, -1);
      return 0;
    case WM_CANCELMODE:
      if (s.combo && IsWindowVisible(hwnd)) {
        Chosen(s, -1);
      } else {
        ReleaseOnList(hwnd, s);
      }
      return 0;
    case WM_TIMER:
      if (wParam != kRepeatTimer) return DefWindowProcW(hwnd, message, wParam, lParam);
      if (s.scrolling == ScrollPart::None || s.scrolling == ScrollPart::Thumb) {
        KillTimer(hwnd, kRepeatTimer);
      } else {
        RepeatScroll(hwnd, s);
      }
      return 0;
    case WM_MOUSEWHEEL: Wheel(hwnd, s, wParam); return 0;
    case WM_KEYDOWN: KeyDown(hwnd, *w, s, static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: Char(hwnd, *w, s, static_cast<wchar_t>(wParam)); return 0;
    case LB_GETSEL:
      if (!s.items.IsValid(index)) return LB_ERR;
      return s.items.Selection() == index ? 1 : 0;
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX:
      if (!s.items.IsValid(index) && index != 0) return LB_ERR;
      ScrollTo(hwnd, s, index);
      return LB_OKAY;
    case LB_GETCARETINDEX: return s.caret;
    case LB_SETCARETINDEX:
      if (!s.items.IsValid(index)) return LB_ERR;
      SetCaret(hwnd, s, index);
      return LB_OKAY;
    case LB_GETITEMHEIGHT: return s.itemHeight;
    case LB_SETITEMHEIGHT: {
      const int height = LOWORD(static_cast<std::uintptr_t>(lParam));
      if (height <= 0 || height > 255) return LB_ERR;
      s.itemHeight = height;
      ItemsChanged(hwnd, s, ItemEffect::Content);
      return LB_OKAY;
    }
    case LB_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      if (!rect || !s.items.IsValid(index)) return LB_ERR;
      *rect = ItemRect(s, LayoutOf(hwnd, s), index);
      return LB_OKAY;
    }
    case LB_ITEMFROMPOINT: return ItemFromPoint(s, LayoutOf(hwnd, s), PointOf(lParam));
    case kComboListOpen: OpenDropDown(hwnd, s, wParam, lParam); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// The drop-down list learns its combo box from the creation parameter.
LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    if (auto w = Find(hwnd)) {
      const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      StateOf(*w).combo = cs ? static_cast<HWND>(cs->lpCreateParams) : nullptr;
    }
  }
  if (message == WM_MOUSEACTIVATE) return 3;  // MA_NOACTIVATE
  return ListBoxProc(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterListBoxClass() {
  WindowClass list;
  list.name = L"ListBox";
  list.style = CS_DBLCLKS;
  list.proc = ListBoxProc;
  list.makeWrapper = [] { return static_cast<CWnd*>(new CListBox); };
  RegisterBuiltinClass(list);

  WindowClass dropDown;
  dropDown.name = L"ComboLBox";
  dropDown.style = CS_DBLCLKS | CS_SAVEBITS;
  dropDown.proc = ComboListProc;
  dropDown.makeWrapper = [] { return static_cast<CWnd*>(new CListBox); };
  RegisterBuiltinClass(dropDown);
}

}  // namespace platform::ui
