// Painting the list view's rows: by the parent (WM_DRAWITEM) for an
// owner-drawn list, otherwise text per column in the column's alignment.
#include <algorithm>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/controls/control_util.h"
#include "platform/ui/controls/listview_state.h"

namespace platform::ui::listview {

namespace {

// Other format bits are masked away; a justification not in the table draws left-aligned.
UINT Alignment(int fmt) {
  struct Row {
    int fmt;
    UINT format;
  };
  static constexpr Row kAlignments[] = {
      {LVCFMT_LEFT, DT_LEFT},
      {LVCFMT_RIGHT, DT_RIGHT},
      {LVCFMT_CENTER, DT_CENTER},
  };
  for (const Row& r : kAlignments) {
    if (r.fmt == (fmt & LVCFMT_JUSTIFYMASK)) return r.format;
  }
  return DT_LEFT;
}

// Each cell is one line, centred vertically, with & drawn as it is and an ellipsis where the text
// is cut.
constexpr UINT kCellText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

bool ShowsSelection(const WindowData& w) {
  // Without focus, a selection shows only under LVS_SHOWSELALWAYS.
  return StateOf(w).focused || (w.style & LVS_SHOWSELALWAYS);
}

void DrawOwnerRow(HWND hwnd, WindowData& w, CDC& dc, int index, const RECT& bounds) {
  const State& s = StateOf(w);
  const Item& item = s.items[static_cast<std::size_t>(index)];
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_LISTVIEW;
  dis.CtlID = static_cast<UINT>(w.id);
  dis.itemID = static_cast<UINT>(index);
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = ((item.state & LVIS_SELECTED) ? ODS_SELECTED : 0) |
                  ((item.state & LVIS_FOCUSED) && s.focused ? ODS_FOCUS : 0);
  dis.hwndItem = hwnd;
  dis.hDC = dc.GetSafeHdc();
  dis.rcItem = bounds;
  dis.itemData = static_cast<UINT_PTR>(item.param);
  // The DC's state is saved and restored, so whatever the parent selects or changes does not carry
  // into the next row.
  const int saved = dc.SaveDC();
  SelectControlFont(dc, w);
  dc.SetTextColor(s.textColor);
  // Without a text background colour, the parent is given the list's background colour.
  dc.SetBkColor(s.textBkColor == CLR_NONE ? s.bkColor : s.textBkColor);
  SendMessageW(GetParent(hwnd), WM_DRAWITEM, static_cast<WPARAM>(w.id), reinterpret_cast<LPARAM>(&dis));
  dc.RestoreDC(saved);
}

// The highlighted part of a selected row: the whole row, or the text of
// column 0 when only labels are selectable.
RECT HighlightOf(const WindowData& w, CDC& dc, const Item& item, const RECT& bounds) {
  const State& s = StateOf(w);
  // With full-row select, or with no columns, the whole row is highlighted.
  if ((s.exStyle & LVS_EX_FULLROWSELECT) || s.columns.empty()) return bounds;
  const RECT span = ColumnSpan(s, 0);
  const std::wstring text = item.Text(0);
  const int textWidth = dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
  // The highlight covers the text plus a margin on each side but never passes column 0's right
  // edge: text 40 wide in a 100-wide column ends at 40 + 2 * kTextMargin, or at 100 if that is
  // wider.
  const LONG right = std::min<LONG>(span.right, span.left + textWidth + 2 * kTextMargin);
  return RECT{span.left, bounds.top, right, bounds.bottom};
}

void DrawRow(WindowData& w, CDC& dc, int index, const RECT& bounds) {
  const State& s = StateOf(w);
  const Item& item = s.items[static_cast<std::size_t>(index)];
  // Fills come first and the text is drawn transparently afterwards, so the highlight shows
  // through it.
  if (s.textBkColor != CLR_NONE) dc.FillSolidRect(&bounds, s.textBkColor);
  const RECT highlight = HighlightOf(w, dc, item, bounds);
  const bool selected = (item.state & LVIS_SELECTED) && ShowsSelection(w);
  if (selected) dc.FillSolidRect(&highlight, GetSysColor(COLOR_HIGHLIGHT));
  dc.SetBkMode(TRANSPARENT);
  for (int c = 0; c < static_cast<int>(s.columns.size()); ++c) {
    const RECT span = ColumnSpan(s, c);
    RECT cell{span.left + kTextMargin, bounds.top, span.right - kTextMargin, bounds.bottom};
    // A column gets highlight text only if it starts left of the highlight's end, so a label-only
    // highlight colours column 0 alone.
    const bool inHighlight = selected && span.left < highlight.right;
    dc.SetTextColor(inHighlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : s.textColor);
    const std::wstring text = item.Text(c);
    dc.DrawText(text.c_str(), static_cast<int>(text.size()), &cell,
                kCellText | Alignment(s.columns[static_cast<std::size_t>(c)].fmt));
  }
  // The focus rectangle follows the highlight: the whole row or column 0's text.
  if ((item.state & LVIS_FOCUSED) && s.focused) dc.DrawFocusRect(&highlight);
}

void DrawGridLines(HWND hwnd, WindowData& w, CDC& dc) {
  const State& s = StateOf(w);
  RECT client;
  GetClientRect(hwnd, &client);
  const COLORREF line = GetSysColor(COLOR_BTNFACE);
  const int top = HeaderHeight(w);
  for (int c = 0; c < static_cast<int>(s.columns.size()); ++c) {
    // Each vertical line is the last pixel of a column, running from below the header to the
    // client bottom.
    dc.FillSolidRect(ColumnSpan(s, c).right - 1, top, 1, client.bottom - top, line);
  }
  // Horizontal lines fall on each row's last pixel and go on down to the client bottom, even below
  // the last item.
  for (int y = top + s.rowHeight - 1; y < client.bottom; y += s.rowHeight) {
    dc.FillSolidRect(0, y, TotalWidth(s), 1, line);
  }
}

}  // namespace

void Paint(HWND hwnd, WindowData& w, CDC& dc) {
  RECT client;
  GetClientRect(hwnd, &client);
  // Only what the update region touches is drawn: rows above or below it
  // are skipped, so repainting one cell costs one row.
  RECT clip = client;
  // With an empty update region there is nothing to paint.
  if (dc.GetClipBox(&clip) == NULLREGION) return;
  if (StateOf(w).bkColor != CLR_NONE) dc.FillSolidRect(&clip, StateOf(w).bkColor);
  CFont* old = SelectControlFont(dc, w);
  const bool ownerDraw = (w.style & LVS_OWNERDRAWFIXED) != 0;
  // The parent may change the list while it draws a row: everything is
  // looked up again for each row.
  for (int index = StateOf(w).top; index < static_cast<int>(StateOf(w).items.size()) && IsWindow(hwnd); ++index) {
    const RECT bounds = RowBounds(w, index);
    // Rows come in order, so once one starts below the client or the clip box, all later rows do
    // too.
    if (bounds.top >= client.bottom || bounds.top >= clip.bottom) break;
    if (bounds.bottom <= clip.top) continue;
    if (ownerDraw) {
      DrawOwnerRow(hwnd, w, dc, index, bounds);
    } else {
      DrawRow(w, dc, index, bounds);
    }
  }
  // Grid lines go over the rows, after every row has been drawn.
  if (StateOf(w).exStyle & LVS_EX_GRIDLINES) DrawGridLines(hwnd, w, dc);
  dc.SelectObject(old);
}

}  // namespace platform::ui::listview
