// The header control ("SysHeader32"): a row of classic raised buttons with
// column titles, dividers that the mouse drags to resize, and the HDM_
// messages the list view and the program use.
#include <algorithm>

#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/listview_state.h"
#include "platform/ui/controls/registration.h"

namespace platform::ui {

namespace {

// One column's settings. Fields that an HDITEMW mask leaves out keep these defaults, so an item
// inserted with only HDI_TEXT has width 0 and left-aligned string format.
struct HeaderItem {
  int width = 0;
  std::wstring text;
  int fmt = HDF_LEFT | HDF_STRING;
  LPARAM param = 0;
};

// What a held left button is doing.
enum class Drag { None, Divider, Button };

// Per-window state, reached only through StateOf. The drag fields describe a left-button gesture
// in progress and are cleared on button up, or when another window takes the capture.
struct HeaderState : ControlState {
  std::vector<HeaderItem> items;
  Drag drag = Drag::None;
  int item = -1;     // divider's or button's item
  int startX = 0;    // divider drag: where it began
  // The dragged item's width when the drag began; each mouse move sets the width to this plus the
  // pointer's travel from startX.
  int startWidth = 0;
  bool pressed = false;  // button drag: the pointer is on the button
};

// Creates the state on first use, so any message can arrive first. The static_cast relies on this
// window's state having been made here as a HeaderState.
HeaderState& StateOf(WindowData& w) {
  if (!w.state) w.state = std::make_unique<HeaderState>();
  return static_cast<HeaderState&>(*w.state);
}

// Half the width of the zone around a divider that grabs it.
constexpr int kGrip = 4;

int Count(const HeaderState& s) { return static_cast<int>(s.items.size()); }
bool Valid(const HeaderState& s, int index) { return index >= 0 && index < Count(s); }

// Items sit left to right from x = 0 with no gaps, so an item's right edge is the sum of the
// widths up to and including it. For example, widths 50, 0, 30 give right edges 50, 50, 80.
int RightOf(const HeaderState& s, int index) {
  int right = 0;
  for (int i = 0; i <= index; ++i) right += s.items[static_cast<std::size_t>(i)].width;
  return right;
}

// Spans the full client height. With widths 50, 0, 30, item 2 is {50, 0, 80, bottom} and item 1 is
// empty at x = 50. The index must be valid.
RECT ItemRect(HWND hwnd, const HeaderState& s, int index) {
  RECT client;
  GetClientRect(hwnd, &client);
  const int right = RightOf(s, index);
  return RECT{right - s.items[static_cast<std::size_t>(index)].width, 0, right, client.bottom};
}

// The height the header takes: the font's and three pixels above and below.
int HeaderHeightFor(const WindowData& w) {
  // With HDS_HIDDEN the header takes no room; a font 16 pixels high gives a header 22 high.
  return (w.style & HDS_HIDDEN) ? 0 : listview::FontMetrics(w).tmHeight + 6;
}

// A point near the border b that ends items [first, last] (the ones after
// first have no width): left of it grabs first's divider; right of it opens
// the last hidden item, if there is one.
void DividerHit(const HeaderState& s, int x, int first, HDHITTESTINFO& info) {
  // Extends last over the run of zero-width items right after first, whose borders all coincide
  // with first's.
  int last = first;
  while (last + 1 < Count(s) && s.items[static_cast<std::size_t>(last + 1)].width == 0) ++last;
  const int border = RightOf(s, first);
  const bool hiddenAfter = last > first || s.items[static_cast<std::size_t>(first)].width == 0;
  // With widths 50, 0, 30 and x = 52, last becomes 1 and the border is 50, so the point opens item
  // 1; at x = 48 it grabs item 0's divider. A first item that itself has width 0 also counts as
  // hidden, so it can be opened from its own border.
  if (x >= border && hiddenAfter) {
    info.flags = HHT_ONDIVOPEN;
    info.iItem = last;
  } else {
    info.flags = HHT_ONDIVIDER;
    info.iItem = first;
  }
}

void HitTest(HWND hwnd, const HeaderState& s, HDHITTESTINFO& info) {
  RECT client;
  GetClientRect(hwnd, &client);
  const POINT p = info.pt;
  info.iItem = -1;
  // A point outside the client area reports only which side it lies on, with iItem left at -1.
  info.flags = (p.x < 0 ? HHT_TOLEFT : 0) | (p.x >= client.right ? HHT_TORIGHT : 0) | (p.y < 0 ? HHT_ABOVE : 0) |
               (p.y >= client.bottom ? HHT_BELOW : 0);
  if (info.flags) return;
  // The divider nearest the point within the grip, the leftmost of equals.
  int nearest = -1;
  for (int i = 0; i < Count(s); ++i) {
    const int distance = std::abs(p.x - RightOf(s, i));
    // With kGrip 4, a divider is grabbed within 3 pixels either side. The strict less-than keeps
    // the earlier index when coincident borders are equally near, and DividerHit then resolves
    // that to the hidden items after it.
    if (distance < kGrip && (nearest < 0 || distance < std::abs(p.x - RightOf(s, nearest)))) nearest = i;
  }
  if (nearest >= 0) {
    DividerHit(s, p.x, nearest, info);
    return;
  }
  // Away from all dividers, this finds the item whose [left, right) range holds x. Zero-width
  // items never match, and a point right of the last item falls through to HHT_NOWHERE.
  for (int i = 0; i < Count(s); ++i) {
    if (p.x >= RightOf(s, i) - s.items[static_cast<std::size_t>(i)].width && p.x < RightOf(s, i)) {
      info.flags = HHT_ONHEADER;
      info.iItem = i;
      return;
    }
  }
  info.flags = HHT_NOWHERE;
}

// Sends WM_NOTIFY synchronously and returns the parent's answer; the callers of HDN_ITEMCHANGINGW
// and HDN_BEGINTRACKW treat nonzero as a refusal. Without a parent it returns 0, so nothing is
// refused.
LRESULT NotifyParent(HWND hwnd, UINT code, int index, HDITEMW* item = nullptr) {
  HWND parent = GetParent(hwnd);
  if (!parent) return 0;
  NMHEADERW nm;
  nm.hdr.hwndFrom = hwnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
  nm.hdr.code = code;
  nm.iItem = index;
  nm.pitem = item;
  return SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

std::wstring TextOf(LPCWSTR text) { return text ? std::wstring(text) : std::wstring(); }

// Copies only the fields that the mask selects; a negative width is stored as 0.
void Apply(HeaderItem& item, const HDITEMW& in) {
  if (in.mask & HDI_WIDTH) item.width = std::max(0, in.cxy);
  if (in.mask & HDI_TEXT) item.text = TextOf(in.pszText);
  if (in.mask & HDI_FORMAT) item.fmt = in.fmt;
  if (in.mask & HDI_LPARAM) item.param = in.lParam;
}

LRESULT InsertItem(HWND hwnd, HeaderState& s, int index, const HDITEMW* in) {
  // An index past the end appends: with 3 items, index 10 inserts at 3 and returns 3. The result
  // is the position actually used, or -1 for a null item or a negative index.
  if (!in || index < 0) return -1;
  index = std::min(index, Count(s));
  HeaderItem item;
  Apply(item, *in);
  s.items.insert(s.items.begin() + index, std::move(item));
  InvalidateRect(hwnd, nullptr, TRUE);
  return index;
}

// Removes the item without notifying the parent; an out-of-range index returns FALSE.
LRESULT DeleteItem(HWND hwnd, HeaderState& s, int index) {
  if (!Valid(s, index)) return FALSE;
  s.items.erase(s.items.begin() + index);
  InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

LRESULT GetItem(const HeaderState& s, int index, HDITEMW* out) {
  if (!out || !Valid(s, index)) return FALSE;
  const HeaderItem& item = s.items[static_cast<std::size_t>(index)];
  // HDI_ORDER reports the position itself, since items are painted and hit-tested in their stored
  // order.
  if (out->mask & HDI_WIDTH) out->cxy = item.width;
  if (out->mask & HDI_FORMAT) out->fmt = item.fmt;
  if (out->mask & HDI_LPARAM) out->lParam = item.param;
  if (out->mask & HDI_ORDER) out->iOrder = index;
  if ((out->mask & HDI_TEXT) && out->pszText && out->cchTextMax > 0) {
    // Truncates so the terminator fits: a cchTextMax of 5 and the text "Columns" copy "Colu"
    // followed by a zero.
    const int n = std::min(static_cast<int>(item.text.size()), out->cchTextMax - 1);
    std::copy_n(item.text.begin(), n, out->pszText);
    out->pszText[n] = 0;
  }
  return TRUE;
}

// The parent hears of every change and may refuse it beforehand.
LRESULT SetItem(HWND hwnd, int index, const HDITEMW* in) {
  // The parent sees a copy of the request through HDN_ITEMCHANGINGW, and a nonzero reply cancels
  // it before anything changes. HDN_ITEMCHANGEDW follows only a change that was applied.
  auto w = Find(hwnd);
  if (!w || !in || !Valid(StateOf(*w), index)) return FALSE;
  HDITEMW change = *in;
  if (NotifyParent(hwnd, HDN_ITEMCHANGINGW, index, &change)) return FALSE;
  HeaderState& s = StateOf(*w);
  // The parent's handler may have changed the items while the notification was being sent, so the
  // index is checked again before use.
  if (!Valid(s, index)) return FALSE;
  Apply(s.items[static_cast<std::size_t>(index)], *in);
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParent(hwnd, HDN_ITEMCHANGEDW, index, &change);
  return TRUE;
}

LRESULT Layout(const WindowData& w, HDLAYOUT* layout) {
  // prc is the parent's free area. The header claims a band at its top, never taller than the
  // area, and moves the area's top below that band.
  if (!layout || !layout->prc || !layout->pwpos) return FALSE;
  RECT& area = *layout->prc;
  // An area of {0, 0, 200, 100} with a 22-pixel header gives a 200 by 22 WINDOWPOS at 0,0 and
  // leaves {0, 22, 200, 100}. An area only 10 high gives a 10-pixel header, and HDS_HIDDEN gives 0
  // and leaves the area unchanged.
  const int height = std::min<int>(HeaderHeightFor(w), std::max<LONG>(0, area.bottom - area.top));
  *layout->pwpos = WINDOWPOS{w.handle, nullptr, area.left, area.top, area.right - area.left, height,
                             SWP_NOZORDER | SWP_NOACTIVATE};
  area.top += height;
  return TRUE;
}

// Maps the justification bits of fmt to a DrawText flag; bits that match no row fall back to
// DT_LEFT.
UINT Alignment(int fmt) {
  struct Row {
    int fmt;
    UINT format;
  };
  static constexpr Row kAlignments[] = {{HDF_LEFT, DT_LEFT}, {HDF_RIGHT, DT_RIGHT}, {HDF_CENTER, DT_CENTER}};
  for (const Row& r : kAlignments) {
    if (r.fmt == (fmt & HDF_JUSTIFYMASK)) return r.format;
  }
  return DT_LEFT;
}

// A pressed button is a flat frame in the shadow colour and an unpressed one a raised edge, both
// drawn over the button face.
void DrawButton(CDC& dc, RECT box, bool pressed) {
  dc.FillSolidRect(&box, GetSysColor(COLOR_BTNFACE));
  if (pressed) {
    dc.FrameRect(&box, GetSysColorBrush(COLOR_BTNSHADOW));
  } else {
    dc.DrawEdge(&box, EDGE_RAISED, BF_RECT);
  }
}

void Paint(HWND hwnd, WindowData& w, CDC& dc) {
  const HeaderState& s = StateOf(w);
  RECT client;
  GetClientRect(hwnd, &client);
  CFont* old = SelectControlFont(dc, w);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  for (int i = 0; i < Count(s); ++i) {
    const RECT box = ItemRect(hwnd, s, i);
    // Zero-width items draw nothing, so hidden columns leave no sliver.
    if (box.right <= box.left) continue;
    // Only the item of a button drag, while the pointer is still over it, looks pressed.
    const bool pressed = s.drag == Drag::Button && s.item == i && s.pressed;
    DrawButton(dc, box, pressed);
    // Pressed text moves one pixel right and down to go with the flat pressed look.
    const int shift = pressed ? 1 : 0;
    RECT text{box.left + listview::kTextMargin + shift, box.top + shift, box.right - listview::kTextMargin + shift,
              box.bottom + shift};
    const HeaderItem& item = s.items[static_cast<std::size_t>(i)];
    dc.DrawText(item.text.c_str(), static_cast<int>(item.text.size()), &text,
                Alignment(item.fmt) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  // The room right of the last column is an empty button.
  const RECT rest{Count(s) ? RightOf(s, Count(s) - 1) : 0, 0, client.right, client.bottom};
  // Fills the client area right of the last item, so the items and this button together cover the
  // whole client area.
  if (rest.right > rest.left) DrawButton(dc, rest, false);
  dc.SelectObject(old);
}

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

HDHITTESTINFO HitAt(HWND hwnd, const HeaderState& s, LPARAM lParam) {
  HDHITTESTINFO hit;
  hit.pt = PointOf(lParam);
  HitTest(hwnd, s, hit);
  return hit;
}

bool OnDivider(const HDHITTESTINFO& hit) { return (hit.flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) != 0; }

void ButtonDown(HWND hwnd, WindowData& w, LPARAM lParam) {
  HeaderState& s = StateOf(w);
  const HDHITTESTINFO hit = HitAt(hwnd, s, lParam);
  // A divider press starts tracking only if the parent accepts HDN_BEGINTRACKW. On HHT_ONDIVOPEN
  // the hidden item is the one tracked, so dragging right gives it width again.
  if (OnDivider(hit)) {
    if (NotifyParent(hwnd, HDN_BEGINTRACKW, hit.iItem)) return;  // the parent refuses
    s.drag = Drag::Divider;
    s.item = hit.iItem;
    s.startX = hit.pt.x;
    s.startWidth = Valid(s, hit.iItem) ? s.items[static_cast<std::size_t>(hit.iItem)].width : 0;
    SetCapture(hwnd);
  } else if (hit.flags == HHT_ONHEADER && (w.style & HDS_BUTTONS)) {
    // Button presses need HDS_BUTTONS; without that style a press on an item starts nothing.
    s.drag = Drag::Button;
    s.item = hit.iItem;
    s.pressed = true;
    // The capture keeps mouse messages coming after the pointer leaves the header, so the release
    // is seen wherever it happens.
    SetCapture(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
  }
}

void MouseMove(HWND hwnd, WindowData& w, LPARAM lParam) {
  HeaderState& s = StateOf(w);
  if (s.drag == Drag::Divider) {
    HDITEMW item;
    item.mask = HDI_WIDTH;
    // The new width is the start width plus the pointer's travel, never below 0. A start width of
    // 100 at start x 150 gives 80 at x 130 and 0 at x 40.
    item.cxy = std::max(0, s.startWidth + GET_X_LPARAM(lParam) - s.startX);
    // The reply to HDN_TRACKW is ignored; the change then goes through SetItem, whose
    // HDN_ITEMCHANGINGW the parent can still refuse on each move.
    NotifyParent(hwnd, HDN_TRACKW, s.item, &item);
    SetItem(hwnd, s.item, &item);
  } else if (s.drag == Drag::Button) {
    const HDHITTESTINFO hit = HitAt(hwnd, s, lParam);
    // Leaving the button releases its pressed look and coming back restores it; only a change of
    // look causes a repaint.
    const bool pressed = hit.flags == HHT_ONHEADER && hit.iItem == s.item;
    if (pressed != s.pressed) {
      s.pressed = pressed;
      InvalidateRect(hwnd, nullptr, TRUE);
    }
  }
}

void ButtonUp(HWND hwnd, WindowData& w) {
  HeaderState& s = StateOf(w);
  const Drag drag = s.drag;
  const int item = s.item;
  // Read before the state is cleared and before ReleaseCapture, whose WM_CAPTURECHANGED also
  // resets the drag fields. Only a release while still over the pressed button counts as a click.
  const bool clicked = drag == Drag::Button && s.pressed;
  s.drag = Drag::None;
  s.pressed = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  InvalidateRect(hwnd, nullptr, TRUE);
  // The notifications go out last, so the parent sees the drag state already cleared.
  if (drag == Drag::Divider) NotifyParent(hwnd, HDN_ENDTRACKW, item);
  if (clicked) NotifyParent(hwnd, HDN_ITEMCLICKW, item);
}

void DoubleClick(HWND hwnd, WindowData& w, LPARAM lParam) {
  const HDHITTESTINFO hit = HitAt(hwnd, StateOf(w), lParam);
  // Dividers take precedence over item bodies, as in HitTest.
  if (OnDivider(hit)) {
    NotifyParent(hwnd, HDN_DIVIDERDBLCLICKW, hit.iItem);
  } else if (hit.flags == HHT_ONHEADER) {
    NotifyParent(hwnd, HDN_ITEMDBLCLICKW, hit.iItem);
  }
}

LRESULT HeaderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = Find(hwnd);
  if (!w) return 0;
  HeaderState& s = StateOf(*w);
  // Going through INT_PTR keeps a wParam of -1 negative, so it fails the index checks instead of
  // becoming a large positive index.
  const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
  switch (message) {
    case HDM_GETITEMCOUNT: return Count(s);
    case HDM_INSERTITEMW: return InsertItem(hwnd, s, index, reinterpret_cast<const HDITEMW*>(lParam));
    case HDM_DELETEITEM: return DeleteItem(hwnd, s, index);
    case HDM_GETITEMW: return GetItem(s, index, reinterpret_cast<HDITEMW*>(lParam));
    case HDM_SETITEMW: return SetItem(hwnd, index, reinterpret_cast<const HDITEMW*>(lParam));
    case HDM_LAYOUT: return Layout(*w, reinterpret_cast<HDLAYOUT*>(lParam));
    case HDM_GETITEMRECT:
      if (!lParam || !Valid(s, index)) return FALSE;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, s, index);
      return TRUE;
    case HDM_HITTEST: {
      auto* info = reinterpret_cast<HDHITTESTINFO*>(lParam);
      if (!info) return -1;
      HitTest(hwnd, s, *info);
      // Returns the hit item, or -1 for points outside the client area or on no item.
      return info->iItem;
    }
    // Paint covers the whole client area, so erasing first would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return PaintControl(hwnd, [&](CDC& dc) { Paint(hwnd, *w, dc); });
    case WM_LBUTTONDOWN: ButtonDown(hwnd, *w, lParam); return 0;
    case WM_MOUSEMOVE: MouseMove(hwnd, *w, lParam); return 0;
    case WM_LBUTTONUP: ButtonUp(hwnd, *w); return 0;
    case WM_LBUTTONDBLCLK: DoubleClick(hwnd, *w, lParam); return 0;
    case WM_CAPTURECHANGED:
      // lParam is the window gaining capture. Losing capture to another window abandons the drag
      // without HDN_ENDTRACKW or HDN_ITEMCLICKW.
      if (s.drag != Drag::None && reinterpret_cast<HWND>(lParam) != hwnd) {
        s.drag = Drag::None;
        s.pressed = false;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterHeaderClass() {
  WindowClass wc;
  wc.name = L"SysHeader32";
  // CS_DBLCLKS makes WM_LBUTTONDBLCLK arrive, which DoubleClick needs.
  wc.style = CS_DBLCLKS;
  wc.proc = HeaderProc;
  wc.makeWrapper = [] { return static_cast<CWnd*>(new CHeaderCtrl); };
  RegisterBuiltinClass(wc);
}

}  // namespace platform::ui

// Creates a window of the class that RegisterHeaderClass registers.
BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysHeader32", L"", style, rect, parent, id);
}
// This and the methods below only forward to the matching HDM_ message, so their results and
// failure values are those of HeaderProc.
int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
BOOL CHeaderCtrl::GetItemRect(int index, RECT* rect) const {
  return static_cast<BOOL>(SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}
BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
  return static_cast<BOOL>(SendMessage(HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
BOOL CHeaderCtrl::SetItem(int index, HDITEM* item) {
  return static_cast<BOOL>(SendMessage(HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
int CHeaderCtrl::InsertItem(int index, HDITEM* item) {
  return static_cast<int>(SendMessage(HDM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
BOOL CHeaderCtrl::DeleteItem(int index) {
  return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(index)));
}
BOOL CHeaderCtrl::Layout(HDLAYOUT* layout) {
  return static_cast<BOOL>(SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(layout)));
}
// Fills info's flags and iItem and returns the item, or -1 when there is none.
int CHeaderCtrl::HitTest(LPHDHITTESTINFO info) {
  return static_cast<int>(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
