// Internal: the list view's state and the pieces its class procedure is made
// of (items and columns, geometry, painting, the scroll bar). The header
// control uses the font helpers.
//
// A rule for every function here: a notification sent to the parent may run
// any code, including code that changes this list, so no reference into the
// item or column vectors is held across one.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window_data.h"

namespace platform::ui::listview {

struct Column {
  std::wstring text;
  int fmt = LVCFMT_LEFT;
  int width = 0;
  int subItem = 0;
};

struct Item {
  std::vector<std::wstring> texts;  // by sub-item; missing ones are empty
  UINT state = 0;
  LPARAM param = 0;
  int image = 0;
  int indent = 0;

  std::wstring Text(int subItem) const;
  void SetText(int subItem, std::wstring text);
};

// The scroll bar's thumb being dragged with the mouse.
struct ThumbDrag {
  bool active = false;
  int grab = 0;      // pointer offset from the thumb's top
  int position = 0;  // last position reported
};

struct State : ControlState {
  std::vector<Column> columns;
  std::vector<Item> items;
  HWND header = nullptr;
  int rowHeight = 1;
  int top = 0;  // first visible row
  int selectionMark = -1;
  DWORD exStyle = 0;
  COLORREF bkColor = 0;
  COLORREF textColor = 0;
  COLORREF textBkColor = 0;
  bool focused = false;
  int wheelCarry = 0;  // wheel delta short of a whole notch
  ThumbDrag thumb;
};

State& StateOf(WindowData& w);
const State& StateOf(const WindowData& w);

// Text in a control's font (WM_SETFONT, or the default GUI font).
TEXTMETRICW FontMetrics(const WindowData& w);
int TextWidth(const WindowData& w, const std::wstring& text);

// Horizontal space left of and right of a cell's text.
constexpr int kTextMargin = 6;

// WM_NCHITTEST answer for a window's vertical scroll bar (HTVSCROLL).
constexpr int kHitVScroll = 7;

// Geometry (listview_layout.cpp).
int HeaderHeight(const WindowData& w);  // room the header takes at the top
int RowTop(const WindowData& w, int index);
int CountPerPage(HWND hwnd, const WindowData& w);
int MaxTop(HWND hwnd, const WindowData& w);
int TotalWidth(const State& s);
RECT ColumnSpan(const State& s, int column);  // left and right of a column; top and bottom 0
RECT RowBounds(const WindowData& w, int index);
bool ItemRect(const WindowData& w, int index, int code, RECT* out);
bool SubItemRect(const WindowData& w, int index, int subItem, int code, RECT* out);
// Fills iItem, iSubItem and flags of info for info.pt. subItems: any column
// hits; otherwise only column 0 hits, unless whole rows are selectable.
void HitTest(HWND hwnd, const WindowData& w, LVHITTESTINFO& info, bool subItems);
// Row height: the font's, or the parent's answer to WM_MEASUREITEM for an
// owner-drawn list.
void MeasureRows(HWND hwnd, WindowData& w);
// Places the header at the top (HDM_LAYOUT), hidden with LVS_NOCOLUMNHEADER.
void LayoutHeader(HWND hwnd, WindowData& w);
// Shows WS_VSCROLL exactly when the rows overflow, keeps the top index in
// range and the window's SB_VERT values (GetScrollInfo) in step.
void UpdateScrollBar(HWND hwnd, WindowData& w);
bool ScrollTo(HWND hwnd, WindowData& w, int top);
void EnsureVisible(HWND hwnd, WindowData& w, int index, bool partialOK);
void InvalidateItem(HWND hwnd, const WindowData& w, int index);

// Items, columns and their notifications (listview_items.cpp).
LRESULT Notify(HWND hwnd, NMHDR& hdr, UINT code);
bool ChangeState(HWND hwnd, int index, UINT state, UINT mask);
// A click or key: index becomes the one selected and focused item (none for -1).
void SelectOnly(HWND hwnd, int index);
int InsertItem(HWND hwnd, const LVITEMW& item);
bool SetItem(HWND hwnd, const LVITEMW& item);
bool GetItem(const WindowData& w, LVITEMW& item);
bool DeleteItem(HWND hwnd, int index);
void DeleteAllItems(HWND hwnd);
int GetNextItem(const WindowData& w, int start, UINT flags);
int InsertColumn(HWND hwnd, int index, const LVCOLUMNW& column);
bool DeleteColumn(HWND hwnd, int index);
bool GetColumn(const WindowData& w, int index, LVCOLUMNW& column);
bool SetColumn(HWND hwnd, int index, const LVCOLUMNW& column);
bool SetColumnWidth(HWND hwnd, int index, int width);
// Keeps the columns in step with what the header reports.
void HeaderItemChanged(HWND hwnd, const NMHEADERW& nm);

// Messages of the list (listview_messages.cpp): true when message is an
// LVM_ message, its answer in *result.
bool ListMessage(HWND hwnd, WindowData& w, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Mouse, keys and scrolling (listview_input.cpp).
void Press(HWND hwnd, WindowData& w, POINT point, WPARAM keys, UINT notification);
void KeyDown(HWND hwnd, WindowData& w, UINT key);
void VScroll(HWND hwnd, WindowData& w, UINT code, int position);
void Wheel(HWND hwnd, WindowData& w, short delta);
void ScrollByPixels(HWND hwnd, WindowData& w, int dy);

// Painting (listview_paint.cpp).
void Paint(HWND hwnd, WindowData& w, CDC& dc);

// The vertical scroll bar in the strip right of the client area
// (listview_scrollbar.cpp).
bool OnScrollBar(const WindowData& w, POINT screen);
void PaintScrollBar(HWND hwnd, WindowData& w);
void ScrollBarPress(HWND hwnd, WindowData& w, POINT screen);
void ScrollBarDrag(HWND hwnd, WindowData& w, POINT client);
void ScrollBarRelease(HWND hwnd, WindowData& w);

}  // namespace platform::ui::listview
