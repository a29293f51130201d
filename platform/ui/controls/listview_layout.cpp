// List view geometry: the header's place, row and column rectangles, hit
// tests, the row height and the vertical scroll position.
#include <algorithm>

#include "platform/ui/controls/listview_state.h"

namespace platform::ui::listview {

namespace {

// Row height of a list that draws its own rows: the font's height and a
// pixel of air above and below.
int FontRowHeight(const WindowData& w) { return FontMetrics(w).tmHeight + 2; }

// GetClientRect puts the client's top at 0, so the bottom edge is the height, and the header's
// strip is still part of it.
int ClientHeight(HWND hwnd) {
  RECT client;
  GetClientRect(hwnd, &client);
  return client.bottom;
}

// Whole rows can be hit and highlighted, not only column 0.
bool WholeRows(const WindowData& w) {
  // Owner-drawn lists count too, since the parent draws each such row across its full RowBounds.
  return (StateOf(w).exStyle & LVS_EX_FULLROWSELECT) || (w.style & LVS_OWNERDRAWFIXED);
}

// Columns lie side by side from x = 0 in order, with no horizontal offset, and each span is
// half-open: with widths 100 and 50, x = 100 is column 1, and x = 150 or any negative x gives -1.
int ColumnAt(const State& s, int x) {
  for (int c = 0; c < static_cast<int>(s.columns.size()); ++c) {
    const RECT span = ColumnSpan(s, c);
    if (x >= span.left && x < span.right) return c;
  }
  return -1;
}

// The flags can combine, so a point above and left of the list gets both; a point on the header
// counts as LVHT_ABOVE. A nonzero result makes HitTest stop before looking for a row.
UINT OutsideFlags(HWND hwnd, const WindowData& w, POINT p) {
  RECT client;
  GetClientRect(hwnd, &client);
  UINT flags = 0;
  if (p.x < 0) flags |= LVHT_TOLEFT;
  if (p.x >= client.right) flags |= LVHT_TORIGHT;
  if (p.y < HeaderHeight(w)) flags |= LVHT_ABOVE;
  if (p.y >= client.bottom) flags |= LVHT_BELOW;
  return flags;
}

// The window's SB_VERT values, in rows, for GetScrollInfo and GetScrollPos.
void PublishScrollInfo(HWND hwnd, const WindowData& w) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  // nMax is the last item index and nPage the whole rows per page, so the highest reachable
  // position matches MaxTop: 10 items and 4 per page give nMax 9, page 4, positions up to 6.
  info.nMax = std::max(0, static_cast<int>(StateOf(w).items.size()) - 1);
  info.nPage = static_cast<UINT>(CountPerPage(hwnd, w));
  info.nPos = StateOf(w).top;
  SetScrollInfo(hwnd, SB_VERT, &info, FALSE);
}

}  // namespace

// The height is 0 when there is no header, LVS_NOCOLUMNHEADER is set or GetWindowRect fails; every
// row position and page count is measured below it.
int HeaderHeight(const WindowData& w) {
  const State& s = StateOf(w);
  RECT r;
  if (!s.header || (w.style & LVS_NOCOLUMNHEADER) || !GetWindowRect(s.header, &r)) return 0;
  return r.bottom - r.top;
}

int RowTop(const WindowData& w, int index) {
  const State& s = StateOf(w);
  // Rows above the top row get tops above the header: with header 20, row height 18 and top 5,
  // index 7 starts at 56 and index 4 at 2.
  return HeaderHeight(w) + (index - s.top) * s.rowHeight;
}

int CountPerPage(HWND hwnd, const WindowData& w) {
  // Only whole rows count, and rowHeight must be positive: client 100, header 20 and rows of 18
  // give 80 / 18 = 4; a client shorter than its header gives 0.
  return std::max(0, (ClientHeight(hwnd) - HeaderHeight(w)) / StateOf(w).rowHeight);
}

int MaxTop(HWND hwnd, const WindowData& w) {
  // This is the highest top that still fills the page: 10 items and 4 per page give 6, and a list
  // that fits on one page gives 0.
  return std::max(0, static_cast<int>(StateOf(w).items.size()) - CountPerPage(hwnd, w));
}

// Rows reach only as far as this sum, not to the client's right edge; with no columns it is 0.
int TotalWidth(const State& s) {
  int width = 0;
  for (const Column& c : s.columns) width += c.width;
  return width;
}

// column must be a valid index, since nothing here checks it. With widths 100, 50 and 80, column 2
// spans 150 to 230; top and bottom stay 0 for callers to fill in.
RECT ColumnSpan(const State& s, int column) {
  int left = 0;
  for (int c = 0; c < column; ++c) left += s.columns[static_cast<std::size_t>(c)].width;
  return RECT{left, 0, left + s.columns[static_cast<std::size_t>(column)].width, 0};
}

RECT RowBounds(const WindowData& w, int index) {
  // index is not checked, so rows outside the list still get a rectangle from the same arithmetic.
  const int top = RowTop(w, index);
  return RECT{0, top, TotalWidth(StateOf(w)), top + StateOf(w).rowHeight};
}

// Report view keeps no icons: the icon part is an empty strip at the left of
// its cell, and the label is the whole cell.
bool SubItemRect(const WindowData& w, int index, int subItem, int code, RECT* out) {
  const State& s = StateOf(w);
  if (!out || index < 0 || index >= static_cast<int>(s.items.size())) return false;
  // Subitem 0 is accepted even when there are no columns, because the limit is at least 1.
  if (subItem < 0 || subItem >= std::max<int>(1, static_cast<int>(s.columns.size()))) return false;
  const RECT row = RowBounds(w, index);
  // With no columns the cell has zero width at x = 0.
  const RECT span = s.columns.empty() ? RECT{0, 0, 0, 0} : ColumnSpan(s, subItem);
  RECT cell{span.left, row.top, span.right, row.bottom};
  switch (code) {
    // The bounds of subitem 0 are the whole row, and those of any other subitem are its own cell.
    case LVIR_BOUNDS: *out = subItem == 0 ? row : cell; return true;
    case LVIR_ICON: *out = RECT{cell.left, cell.top, cell.left, cell.bottom}; return true;
    case LVIR_LABEL: *out = cell; return true;
    case LVIR_SELECTBOUNDS: *out = WholeRows(w) ? row : cell; return true;
    default: return false;
  }
}

// code is an LVIR_ value and applies to subitem 0.
bool ItemRect(const WindowData& w, int index, int code, RECT* out) { return SubItemRect(w, index, 0, code, out); }

void HitTest(HWND hwnd, const WindowData& w, LVHITTESTINFO& info, bool subItems) {
  const State& s = StateOf(w);
  info.iItem = -1;
  // A plain hit test reports subitem 0, and a subitem test reports -1 until a column is found.
  info.iSubItem = subItems ? -1 : 0;
  info.flags = OutsideFlags(hwnd, w, info.pt);
  if (info.flags) return;
  // The point is at or below the header here, so the division is not negative: header 20, rows of
  // 18 and top 3 put y = 60 in row 3 + 40 / 18 = 5.
  const int row = s.top + (info.pt.y - HeaderHeight(w)) / s.rowHeight;
  const int column = ColumnAt(s, info.pt.x);
  const bool onRow = row < static_cast<int>(s.items.size()) && column >= 0;
  // A plain hit test takes only column 0 unless whole rows count; the subitem test takes any
  // column.
  if (!onRow || (!subItems && column != 0 && !WholeRows(w))) {
    info.flags = LVHT_NOWHERE;
    return;
  }
  info.iItem = row;
  if (subItems) info.iSubItem = column;
  // Every hit is reported as on the label, because report view keeps no icons.
  info.flags = LVHT_ONITEMLABEL;
}

void MeasureRows(HWND hwnd, WindowData& w) {
  // An owner-drawn list offers this font height to the parent and takes back the parent's answer,
  // clamped to 1..0x7FFF; without a parent the font height stays.
  int height = FontRowHeight(w);
  if (w.style & LVS_OWNERDRAWFIXED) {
    MEASUREITEMSTRUCT mis;
    mis.CtlType = ODT_LISTVIEW;
    mis.CtlID = static_cast<UINT>(w.id);
    mis.itemHeight = static_cast<UINT>(height);
    if (HWND parent = GetParent(hwnd)) {
      SendMessageW(parent, WM_MEASUREITEM, static_cast<WPARAM>(w.id), reinterpret_cast<LPARAM>(&mis));
    }
    height = static_cast<int>(std::clamp<UINT>(mis.itemHeight, 1, 0x7FFF));
  }
  State& s = StateOf(w);
  // A changed height moves every row, so the scroll range and the whole client area are renewed.
  if (height == s.rowHeight) return;
  s.rowHeight = height;
  UpdateScrollBar(hwnd, w);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void LayoutHeader(HWND hwnd, WindowData& w) {
  HWND header = StateOf(w).header;
  if (!header) return;
  const bool hidden = (w.style & LVS_NOCOLUMNHEADER) != 0;
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(header, GWL_STYLE));
  // HDS_HIDDEN is set or cleared to follow LVS_NOCOLUMNHEADER before HDM_LAYOUT, so the layout
  // sees the current choice.
  const DWORD wanted = hidden ? (style | HDS_HIDDEN) : (style & ~HDS_HIDDEN);
  if (wanted != style) SetWindowLongPtrW(header, GWL_STYLE, static_cast<LONG_PTR>(wanted));
  RECT client;
  GetClientRect(hwnd, &client);
  WINDOWPOS pos;
  HDLAYOUT layout{&client, &pos};
  // If the header returns zero for the layout, its position and visibility stay as they were.
  if (!SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout))) return;
  SetWindowPos(header, pos.hwndInsertAfter, pos.x, pos.y, pos.cx, pos.cy, pos.flags | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(header, hidden ? SW_HIDE : SW_SHOWNA);
}

// The bar's coming or going sends WM_SIZE, which lays the header out again
// for the new client width and comes back here.
void UpdateScrollBar(HWND hwnd, WindowData& w) {
  // The bar is wanted when more items exist than whole rows fit and LVS_NOSCROLL is absent.
  const bool needed =
      !(w.style & LVS_NOSCROLL) && static_cast<int>(StateOf(w).items.size()) > CountPerPage(hwnd, w);
  // ShowScrollBar is called only when the wish differs from the WS_VSCROLL bit.
  if (needed != ((w.style & WS_VSCROLL) != 0)) ShowScrollBar(hwnd, SB_VERT, needed);
  // Handlers of the WM_SIZE that showing or hiding the bar sends may destroy the window.
  if (!IsWindow(hwnd)) return;
  // The page size may have changed, so top is clamped again; when it does not move, ScrollTo
  // publishes nothing, and the range is published here instead.
  if (!ScrollTo(hwnd, w, StateOf(w).top)) PublishScrollInfo(hwnd, w);
}

bool ScrollTo(HWND hwnd, WindowData& w, int top) {
  State& s = StateOf(w);
  // With 10 items and 4 per page, a request for top 8 becomes 6 and a request for -2 becomes 0.
  top = std::clamp(top, 0, MaxTop(hwnd, w));
  // The return says whether the list moved, so an unchanged top costs neither a publish nor a
  // repaint.
  if (top == s.top) return false;
  s.top = top;
  PublishScrollInfo(hwnd, w);
  InvalidateRect(hwnd, nullptr, TRUE);
  return true;
}

void EnsureVisible(HWND hwnd, WindowData& w, int index, bool partialOK) {
  const State& s = StateOf(w);
  if (index < 0 || index >= static_cast<int>(s.items.size())) return;
  // At least one row counts, so a page too short for a whole row still brings index to the top.
  const int perPage = std::max(1, CountPerPage(hwnd, w));
  if (index < s.top) {
    ScrollTo(hwnd, w, index);
    return;
  }
  // Only the first row past the page can be partly shown, since later rows start at or below the
  // client bottom.
  const bool partlyShown = RowTop(w, index) < ClientHeight(hwnd);
  // The item becomes the last whole row: with top 0 and 4 per page, index 9 makes top 6.
  if (index >= s.top + perPage && !(partialOK && partlyShown)) ScrollTo(hwnd, w, index - perPage + 1);
}

void InvalidateItem(HWND hwnd, const WindowData& w, int index) {
  RECT client;
  GetClientRect(hwnd, &client);
  const RECT row = RowBounds(w, index);
  // The area spans the client's full width, not only the columns.
  const RECT area{client.left, row.top, client.right, row.bottom};
  InvalidateRect(hwnd, &area, TRUE);
}

}  // namespace platform::ui::listview
