/*
 * Implements the pop-up windows that grid cells open. Any pop-up ends by sending WM_CELLNOTIFY to
 * the grid in m_owner and then hiding itself: the combo box's list sends kCellPicked with an
 * option index, and a cancel sends kCellCancelled. The list keeps no options of its own. Counts,
 * rows and texts are read from m_combo each time. The highlighted option is the scroll bar's
 * position plus m_hoverRow, the highlighted row counted from the top visible row. Scrolling, keys
 * and the wheel move these two values together so that their sum keeps naming an option.
 */
#include "grid/cell_popup.h"

#include <algorithm>

#include "grid/cell_drop_down.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/window.h"

// --- any cell pop-up ------------------------------------------------------------------

void CListCtrlCellWnd::CancelPopup() {
  ::SendMessageW(m_owner, WM_CELLNOTIFY, kCellCancelled, 0);
  ShowWindow(SW_HIDE);
}

void CListCtrlCellWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  // These two keys cancel before the default handler runs; every other key goes straight to it.
  if (key == VK_F4 || key == VK_ESCAPE) CancelPopup();
  CWnd::OnKeyDown(key, repeat, flags);
}

bool IsCellPopup(CWnd* window) {
  // Checks the window itself, its parent and its parent's parent, stopping early at a window with
  // no parent; a pop-up three or more levels up is not found.
  for (int level = 0; window != nullptr && level < 3; ++level, window = window->GetParent()) {
    if (dynamic_cast<CListCtrlCellWnd*>(window) != nullptr) return true;
  }
  return false;
}

// --- the combo box's list -------------------------------------------------------------

BOOL CPopUpScrollList::Create(HWND owner, CCellDropDown* cell) {
  // The class background is the button-face system colour, given as the colour index plus one, the
  // form window classes accept.
  const wchar_t* windowClass =
      AfxRegisterWndClass(CS_SAVEBITS | CS_PARENTDC | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, nullptr,
                          reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_BTNFACE + 1)));
  m_owner = owner;
  CWnd* grid = CWnd::FromHandle(owner);
  // The list belongs to the grid's parent, not the grid; without a grid window it is created with
  // no parent.
  CWnd* parent = grid != nullptr ? grid->GetParent() : nullptr;
  // A floating list: the window manager leaves it where the cell puts it.
  if (!CreateEx(WS_EX_TOOLWINDOW, windowClass, L"", WS_POPUP, RECT{0, 0, 0, 0}, parent, 0)) return FALSE;
  // Null when the cell is not a combo box; every count then reads zero and OnPaint draws nothing.
  m_combo = dynamic_cast<CCellComboBox*>(cell);
  // The bar is created at zero size; OnPaint places it and shows or hides it.
  m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, RECT{0, 0, 0, 0}, this, 0);
  InitScrollRange();
  return TRUE;
}

int CPopUpScrollList::OptionCount() const { return m_combo != nullptr ? m_combo->GetOptionCount() : 0; }

int CPopUpScrollList::VisibleRows() const { return m_combo != nullptr ? m_combo->m_visibleItems : 0; }

void CPopUpScrollList::InitScrollRange() {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
  info.nMin = 0;
  // With 10 options and 6 visible rows the range is 0 to 9 with a page of 6; with no options nMax
  // is -1.
  info.nMax = OptionCount() - 1;
  info.nPage = static_cast<UINT>(VisibleRows());
  info.nPos = 0;
  m_scrollBar.SetScrollInfo(&info, TRUE);
}

void CPopUpScrollList::SyncToSelection() {
  // Without a combo the selection is -1, so no row is highlighted and the list stays at the top.
  const int selection = m_combo != nullptr ? m_combo->GetCurSel() : -1;
  const int visible = VisibleRows();
  m_hoverRow = selection;
  int pos = 0;
  // A selection below the first page is scrolled to the bottom row: selection 8 with 6 visible
  // rows gives position 3 and row 5, and 3 + 5 = 8.
  if (selection >= visible) {
    pos = selection - visible + 1;
    m_hoverRow = visible - 1;
  }
  SetScrollPosition(pos);
}

// The choice is the scroll position plus the highlighted row, an index into the combo's options;
// the send returns only after the grid has handled it.
void CPopUpScrollList::CommitPopup() {
  ::SendMessageW(m_owner, WM_CELLNOTIFY, kCellPicked, GetScrollPosition() + m_hoverRow);
  ShowWindow(SW_HIDE);
}

int CPopUpScrollList::GetScrollPosition() const { return m_scrollBar.GetScrollPos(); }

int CPopUpScrollList::SetScrollPosition(int pos) {
  m_scrollBar.SetScrollPos(pos, TRUE);
  return m_scrollBar.GetScrollPos();
}

RECT CPopUpScrollList::ListArea() const {
  RECT r;
  GetClientRect(&r);
  const int bx = GetSystemMetrics(SM_CXBORDER);
  const int by = GetSystemMetrics(SM_CYBORDER);
  // Rows sit one border width inside the client edge, within the outline that OnPaint draws.
  return RECT{r.left + bx, r.top + by, r.right - bx, r.bottom - by};
}

int CPopUpScrollList::RowHeight(const RECT& list) const {
  // The shown rows share the height evenly: a 120-pixel list with 6 rows gives 20 pixels each, and
  // with only 3 options each row is 40; integer division leaves any remainder blank.
  const int rows = std::min(OptionCount(), VisibleRows());
  // With no options or no visible rows, a thumb height less two borders is used, which avoids
  // dividing by zero.
  if (rows <= 0) return GetSystemMetrics(SM_CYVTHUMB) - 2 * GetSystemMetrics(SM_CYBORDER);
  return (list.bottom - list.top) / rows;
}

bool CPopUpScrollList::ScrollBarNeeded() const { return VisibleRows() < OptionCount(); }

void CPopUpScrollList::OnPaint() {
  CPaintDC dc(this);
  if (m_combo == nullptr) return;
  RECT client;
  GetClientRect(&client);
  CPen outline(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&outline);
  // A hollow brush paints only the outline; the pen and brush are put back before the rows are
  // drawn.
  CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
  dc.Rectangle(&client);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);

  const RECT list = ListArea();
  const int scrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  const bool bar = ScrollBarNeeded();
  if (bar) {
    // The bar fills the right edge of the list area at its full height.
    m_scrollBar.SetWindowPos(nullptr, list.right - scrollWidth, list.top, scrollWidth, list.bottom - list.top,
                             SWP_NOZORDER | SWP_SHOWWINDOW);
  }
  m_scrollBar.ShowScrollBar(bar ? TRUE : FALSE);

  LOGFONTW logFont{};
  // A negative height asks for that character height, not a cell height.
  logFont.lfHeight = -12;
  logFont.lfWeight = FW_BOLD;
  CFont font;
  font.CreateFontIndirect(&logFont);
  CFont* oldFont = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);

  // Rows stop short of the bar only when the bar is shown.
  const int right = bar ? list.right - scrollWidth : list.right;
  const int height = RowHeight(list);
  const int rows = std::min(OptionCount(), VisibleRows());
  // With no options the loop below draws nothing, so one blank row is filled to show an empty
  // list.
  if (OptionCount() == 0) {
    const RECT first{list.left, list.top, right, list.top + height};
    dc.FillSolidRect(&first, GetSysColor(COLOR_WINDOW));
  }
  const int pos = GetScrollPosition();
  for (int i = 0; i < rows; ++i) {
    const RECT row{list.left, list.top + i * height, right, list.top + (i + 1) * height};
    // Row i shows option pos + i; the highlighted row takes the system highlight colour.
    dc.FillSolidRect(&row, GetSysColor(i == m_hoverRow ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const RECT text{row.left + GetSystemMetrics(SM_CXDLGFRAME), row.top + GetSystemMetrics(SM_CYBORDER),
                    row.right - GetSystemMetrics(SM_CXDLGFRAME), row.bottom};
    // Skips text for the last rows when fewer options remain than rows.
    if (pos + i < OptionCount()) {
      m_combo->DrawOptionText(&dc, &text, m_combo->GetOption(pos + i), i == m_hoverRow ? TRUE : FALSE, FALSE);
    }
  }
  // The font is deselected before it is destroyed at the end of the scope.
  dc.SelectObject(oldFont);
}

// A click commits the row last highlighted, by the mouse or the keyboard.
void CPopUpScrollList::OnLButtonDown(UINT flags, CPoint point) {
  CommitPopup();
  CWnd::OnLButtonDown(flags, point);
}

void CPopUpScrollList::OnMouseMove(UINT flags, CPoint point) {
  if (m_combo != nullptr) {
    // The cell tracks its drop button in the grid's coordinates.
    POINT inGrid = point;
    // The list is its own top-level window, so the point passes through screen coordinates to
    // reach the grid's.
    ClientToScreen(&inGrid);
    ::ScreenToClient(m_owner, &inGrid);
    m_combo->TrackPress(inGrid);
  }
  RECT list = ListArea();
  if (m_scrollBar.GetSafeHwnd() != nullptr) list.right -= GetSystemMetrics(SM_CXVSCROLL);
  const int height = RowHeight(list);
  const int rows = std::min(OptionCount(), VisibleRows());
  // A point outside every row, such as on the border, leaves the highlight as it was; the list
  // repaints only when the row changes.
  for (int i = 0; i < rows; ++i) {
    const RECT row{list.left, list.top + i * height, list.right, list.top + (i + 1) * height};
    if (point.x < row.left || point.x >= row.right || point.y < row.top || point.y >= row.bottom) continue;
    if (i != m_hoverRow) {
      m_hoverRow = i;
      Invalidate(FALSE);
    }
    break;
  }
  CWnd::OnMouseMove(flags, point);
}

void CPopUpScrollList::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  // Enter and Space take the highlighted row, as a click on it does. The
  // report may rebuild the grid: nothing of the list is touched after it.
  if (key == VK_RETURN || key == VK_SPACE) {
    CommitPopup();
    return;
  }
  const int visible = VisibleRows();
  int pos = GetScrollPosition();
  switch (key) {
    case VK_PRIOR:
      // Page Up first jumps the highlight to the top row and scrolls a page only when it is
      // already there; Page Down mirrors this at the bottom row.
      if (m_hoverRow != 0) {
        m_hoverRow = 0;
      } else {
        pos -= visible;
      }
      break;
    case VK_NEXT:
      if (m_hoverRow < visible - 1) {
        m_hoverRow = visible - 1;
      } else {
        pos += visible;
      }
      break;
    case VK_END:
      // End scrolls to the last full page (10 options with 6 rows gives position 4). The
      // highlighted row keeps its place on screen, as it does for Home.
      pos = OptionCount() - visible;
      break;
    case VK_HOME:
      pos = 0;
      break;
    case VK_UP:
      // Up and Down move the highlight within the page and scroll one row only at its edge. At the
      // first or last option, the clamped scroll leaves both unchanged.
      if (m_hoverRow != 0) {
        --m_hoverRow;
      } else {
        --pos;
      }
      break;
    case VK_DOWN:
      if (m_hoverRow < visible - 1) {
        ++m_hoverRow;
      } else {
        ++pos;
      }
      break;
    default:
      break;
  }
  // The bar clamps the wanted position, so Page Up near the top stops at 0.
  SetScrollPosition(pos);
  Invalidate(TRUE);
  // F4 and Escape pass through the switch unchanged and cancel here.
  CListCtrlCellWnd::OnKeyDown(key, repeat, flags);
}

// One row per notch; the highlight moves with the rows, so it stays on the
// same option, and stays put when the list cannot scroll further.
BOOL CPopUpScrollList::OnMouseWheel(UINT, short delta, CPoint) {
  // Only the sign of delta counts, so a large spin still moves one row; a zero delta is reported
  // handled with nothing done.
  if (delta == 0) return TRUE;
  const int old = GetScrollPosition();
  const int wanted = delta > 0 ? old - 1 : old + 1;
  const int taken = SetScrollPosition(wanted);
  if (taken == wanted) m_hoverRow += old - taken;
  Invalidate(FALSE);
  return TRUE;
}

void CPopUpScrollList::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
  const int visible = VisibleRows();
  const int old = GetScrollPosition();
  int wanted = old;
  switch (code) {
    case SB_LINEUP:
      wanted = old - 1;
      break;
    case SB_LINEDOWN:
      wanted = old + 1;
      break;
    case SB_PAGEUP:
      wanted = old - visible;
      break;
    case SB_PAGEDOWN:
      wanted = old + visible;
      break;
    case SB_THUMBTRACK: {
      SCROLLINFO info{};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      // The dragged thumb's place is read with SIF_TRACKPOS, because the scroll message carries
      // pos in only 16 bits.
      wanted = m_scrollBar.GetScrollInfo(&info, SIF_TRACKPOS) ? info.nTrackPos : old;
      break;
    }
    // Other codes, such as the end of a drag, keep the position.
    default:
      break;
  }
  const int taken = SetScrollPosition(wanted);
  // Unlike the wheel, the highlight always follows the scroll and can leave the page. From
  // position 1 and row 2 (option 3), a page down to 4 gives row -1: no row is painted highlighted,
  // and the sum still names option 3.
  m_hoverRow += old - taken;
  Invalidate(FALSE);
  CWnd::OnVScroll(code, pos, scrollBar);
}
