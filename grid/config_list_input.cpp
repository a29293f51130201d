// The grid as a window: painting through the cells, the row height, the
// click that activates a cell, the messages the active cell takes, and the
// focus. The keys are in config_list_keys.cpp.
#include <cstdint>
#include <vector>

#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "grid/cell_popup.h"
#include "grid/config_list_ctrl.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/caret.h"
#include "platform/ui/window.h"

void CConfigListCtrl::PreSubclassWindow() {
  if (CHeaderCtrl* header = GetHeaderCtrl()) m_header.SubclassWindow(header->GetSafeHwnd());
  m_enabled = IsWindowEnabled();
}

LRESULT CConfigHeaderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  auto* grid = dynamic_cast<CConfigListCtrl*>(GetParent());
  if (grid != nullptr) {
    switch (message) {
      case HDM_LAYOUT: grid->LayoutCells(); break;
      case WM_LBUTTONDBLCLK: {
        HDHITTESTINFO hit{};
        hit.pt = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (hit.flags == HHT_ONDIVIDER || hit.flags == HHT_ONDIVOPEN) {
          grid->AutoFitColumn(hit.iItem);
          return 0;
        }
        break;
      }
      case WM_LBUTTONDOWN: grid->SetFocus(); break;
      default: break;
    }
  }
  return CHeaderCtrl::WindowProc(message, wParam, lParam);
}

// --- painting ---------------------------------------------------------------------------

void CConfigListCtrl::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  const int saved = dc->SaveDC();
  if (!m_rowHeightRequested) {
    RequestRowHeight();
    m_rowHeightRequested = TRUE;
  }
  CHeaderCtrl* header = GetHeaderCtrl();
  const int columns = header != nullptr ? header->GetItemCount() : 0;
  const int row = static_cast<int>(dis->itemID);
  for (int col = 0; col < columns; ++col) {
    RECT rect = LabelRect(row, col);
    if (CCellCtrl* cell = GetCell(row, col)) {
      cell->Draw(dc, &rect, dis->itemState);
    } else {
      DrawDefaultCell(dc, row, col, &rect);
    }
  }
  DrawFocusMark(dc, row, dis->rcItem, dis->itemState);
  dc->RestoreDC(saved);
}

namespace {

// The dotted rectangle the platform's controls draw for their focus, this
// far inside what has it.
constexpr int kFocusMarkInset = 2;

RECT Inset(RECT r) {
  r.left += kFocusMarkInset;
  r.top += kFocusMarkInset;
  r.right -= kFocusMarkInset;
  r.bottom -= kFocusMarkInset;
  return r;
}

}  // namespace

void CConfigListCtrl::DrawFocusMark(CDC* dc, int row, const RECT& rowRect, UINT itemState) {
  if (!m_hasCaret) return;
  RECT mark;
  if (m_activeCell != nullptr) {
    if (row != m_activeRow) return;
    mark = Inset(LabelRect(m_activeRow, m_activeCol));
  } else {
    if (!(itemState & ODS_FOCUS)) return;
    mark = Inset(rowRect);
  }
  dc->DrawFocusRect(&mark);
}

void CConfigListCtrl::InvalidateFocusMark() {
  if (m_hWnd == nullptr) return;
  if (m_activeCell != nullptr) {
    const RECT rect = LabelRect(m_activeRow, m_activeCol);
    InvalidateRect(&rect, FALSE);
    return;
  }
  const int focused = GetNextItem(-1, LVNI_FOCUSED);
  RECT row;
  if (focused >= 0 && GetItemRect(focused, &row, LVIR_BOUNDS)) InvalidateRect(&row, FALSE);
}

// The list asks for the row height again once it sees its position change.
void CConfigListCtrl::RequestRowHeight() {
  RECT window;
  GetWindowRect(&window);
  WINDOWPOS pos{m_hWnd, nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER};
  SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

int CConfigListCtrl::RowHeight() { return GetSystemMetrics(SM_CYVTHUMB) + 5 * GetSystemMetrics(SM_CYEDGE); }

void CConfigListCtrl::MeasureItem(LPMEASUREITEMSTRUCT mis) { mis->itemHeight = static_cast<UINT>(RowHeight()); }

void CConfigListCtrl::DrawDefaultCell(CDC* dc, int row, int col, const RECT* rect) {
  dc->FillSolidRect(rect, GetSysColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
  dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  dc->SetBkMode(TRANSPARENT);
  RECT text = *rect;
  text.top += GetSystemMetrics(SM_CYDLGFRAME);
  UINT format = DT_END_ELLIPSIS | DT_BOTTOM;
  if (m_firstColumnRight && col == 0) format |= DT_RIGHT;
  dc->DrawText(GetItemText(row, col), &text, format);
}

// --- the click ---------------------------------------------------------------------------

void CConfigListCtrl::OnLButtonDown(UINT flags, CPoint point) {
  const bool hadFocus = m_hasCaret != FALSE;
  BOOL defaultProcessing = TRUE;
  HWND focusAfter = nullptr;
  LVHITTESTINFO hit;
  hit.pt = point;
  SubItemHitTest(&hit);
  CCellCtrl* cell = hit.iItem >= 0 ? GetCell(hit.iItem, hit.iSubItem) : nullptr;
  if (cell != nullptr && !(cell->GetStyle() & CCellCtrl::kStyleDisabled)) {
    InvalidateFocusMark();
    m_activeRow = hit.iItem;
    m_activeCol = hit.iSubItem;
    m_lastActiveKey = KeyOf(hit.iItem, hit.iSubItem);
    if (m_activeCell != nullptr && m_activeCell != cell) m_activeCell->Deactivate();
    m_activeCell = cell;
    const RECT rect = LabelRect(hit.iItem, hit.iSubItem);
    cell->SetActiveRect(&rect);
    SetFocus();
    defaultProcessing = cell->OnLButtonDown(flags, point.x, point.y);
    focusAfter = ::GetFocus();
    CopyActiveText();
    InvalidateFocusMark();
    if (m_hasCaret) cell->AfterActivate(flags, point.x, point.y);
  } else {
    ClearActiveCell();
  }
  if (defaultProcessing) CListCtrl::OnLButtonDown(flags, point);
  if (cell != nullptr && !hadFocus) cell->AfterActivate(flags, point.x, point.y);
  // A pop-up the cell opened keeps the focus after the list's own processing.
  if (focusAfter != nullptr) ::SetFocus(focusAfter);
  const bool activated = cell != nullptr && m_activeCell == cell;
  if (m_onCellClicked) m_onCellClicked(hit.iItem, hit.iSubItem, cell);
  if (activated) KeepCellActive(KeyOf(hit.iItem, hit.iSubItem));
}

// --- messages for the active cell ------------------------------------------------------

void CConfigListCtrl::OnLButtonUp(UINT flags, CPoint point) {
  if (!HasActiveCell() || m_activeCell->OnLButtonUp(flags, point.x, point.y)) CListCtrl::OnLButtonUp(flags, point);
}

void CConfigListCtrl::OnMouseMove(UINT flags, CPoint point) {
  if (!HasActiveCell() || m_activeCell->OnMouseMove(flags, point.x, point.y)) CListCtrl::OnMouseMove(flags, point);
}

void CConfigListCtrl::OnRButtonDown(UINT flags, CPoint point) {
  if (!HasActiveCell() || m_activeCell->OnRButtonDown(flags, point.x, point.y)) {
    CListCtrl::OnRButtonDown(flags, point);
  }
}

void CConfigListCtrl::OnTimer(UINT_PTR id) {
  if (!HasActiveCell() || m_activeCell->OnTimer(id)) CListCtrl::OnTimer(id);
}

void CConfigListCtrl::OnChar(UINT ch, UINT repeat, UINT flags) {
  if (!HasActiveCell()) return;
  m_activeCell->OnChar(ch, repeat, flags);
  RefreshActiveCell();
  CopyActiveText();
}

BOOL CConfigListCtrl::OnMouseWheel(UINT flags, short delta, CPoint point) {
  const BOOL pass = HasActiveCell() ? m_activeCell->OnMouseWheel(flags, delta, point.x, point.y) : TRUE;
  Invalidate(TRUE);
  return pass ? CListCtrl::OnMouseWheel(flags, delta, point) : TRUE;
}

void CConfigListCtrl::OnVScroll(UINT code, UINT pos, CWnd* scrollBar) {
  const BOOL pass = HasActiveCell() ? m_activeCell->OnVScroll(code, pos, nullptr) : TRUE;
  if (pass) CListCtrl::OnVScroll(code, pos, scrollBar);
  Invalidate(TRUE);
}

void CConfigListCtrl::OnHScroll(UINT code, UINT pos, CWnd* scrollBar) {
  if (HasActiveCell()) m_activeCell->OnHScroll(code, pos, nullptr);
  CListCtrl::OnHScroll(code, pos, scrollBar);
}

BOOL CConfigListCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
  const BOOL pass = HasActiveCell() ? m_activeCell->OnCommand(wParam, lParam) : TRUE;
  return pass ? CListCtrl::OnCommand(wParam, lParam) : TRUE;
}

LRESULT CConfigListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_THEMECHANGED:
      for (const auto& entry : m_cells) entry.second->OnThemeChanged();
      return 1;
    case WM_CELLNOTIFY: return OnCellPopupResult(wParam, lParam);
    case WM_SYSKEYDOWN:
      // Alt+Down opens the active cell's list (a focused row's value cell's), as F4 does.
      if (wParam == VK_DOWN && TakeCellKey(VK_DOWN, true, LOWORD(static_cast<std::uintptr_t>(lParam)),
                                           HIWORD(static_cast<std::uintptr_t>(lParam)))) {
        return 0;
      }
      return CListCtrl::WindowProc(message, wParam, lParam);
    case WM_GETDLGCODE: {
      LRESULT code = CListCtrl::WindowProc(message, wParam, lParam);
      // Enter presses a cell: the dialog, whose default button would take
      // it, never sees it.
      if (wParam == VK_RETURN && !m_cellKeys.empty()) code |= DLGC_WANTMESSAGE;
      return code;
    }
    case kDeleteRetiredCells: DeleteRetiredCells(); return 0;
    default: return CListCtrl::WindowProc(message, wParam, lParam);
  }
}

LRESULT CConfigListCtrl::OnCellPopupResult(WPARAM code, LPARAM value) {
  if (!HasActiveCell()) return 1;
  // The owner may rebuild the grid below: no cell is touched after it, and
  // none is deleted before the pop-up that reported has returned.
  ++m_popupReportDepth;
  CCellCtrl* cell = m_activeCell;
  const int row = m_activeRow;
  const int col = m_activeCol;
  cell->OnPopupResult(code, value);
  CopyActiveText();
  const auto* combo = dynamic_cast<CCellComboBox*>(cell);
  const bool namedOption = combo != nullptr && value >= 0 && value < combo->GetOptionCount();
  if (code == kCellPicked && namedOption && m_onCellPicked) m_onCellPicked(row, col, cell);
  KeepCellActive(KeyOf(row, col));
  --m_popupReportDepth;
  return 1;
}

void CConfigListCtrl::OnEnable(BOOL enable) {
  CListCtrl::OnEnable(enable);
  m_enabled = IsWindowEnabled();
}

// --- focus --------------------------------------------------------------------------------

void CConfigListCtrl::OnSetFocus(CWnd* oldWnd) {
  CListCtrl::OnSetFocus(oldWnd);
  CreateFocusCaret();
  if (m_activeCell != nullptr) {
    m_activeCell->OnSetFocus(oldWnd);
  } else if (GetKeyState(VK_LBUTTON) >= 0) {
    // Not from a click, which makes its own cell active: the focus shows on
    // a cell at once, the first (the last when Shift+Tab brought it), or
    // the one it left when it comes back other than by Tab; in a list
    // without cells, on the row its keys move.
    const bool byTab = GetKeyState(VK_TAB) < 0;
    if (byTab || !ResumeLastCell()) ActivateEndCell(byTab && GetKeyState(VK_SHIFT) < 0);
    if (m_activeCell == nullptr && GetItemCount() > 0 && GetNextItem(-1, LVNI_FOCUSED) < 0) {
      SetItemState(GetTopIndex(), LVIS_FOCUSED, LVIS_FOCUSED);
    }
  }
  InvalidateFocusMark();
}

void CConfigListCtrl::OnKillFocus(CWnd* newWnd) {
  CListCtrl::OnKillFocus(newWnd);
  InvalidateFocusMark();
  // The active cell's own pop-up takes the focus: the cell stays active.
  if (m_activeCell != nullptr && !IsCellPopup(newWnd)) {
    m_activeCell->Deactivate();
    m_activeCell->OnKillFocus(newWnd);
    RefreshActiveCell();
    m_activeRow = -1;
    m_activeCol = -1;
    m_activeCell = nullptr;
  }
  DestroyFocusCaret();
}

// The caret is never shown: it records that the grid holds the focus.
void CConfigListCtrl::CreateFocusCaret() {
  if (m_hasCaret) return;
  const int height =
      GetSystemMetrics(SM_CYVTHUMB) + 2 * GetSystemMetrics(SM_CYEDGE) - 2 * GetSystemMetrics(SM_CYDLGFRAME);
  m_hasCaret = ::CreateCaret(m_hWnd, nullptr, 1, height);
}

void CConfigListCtrl::DestroyFocusCaret() {
  if (m_hasCaret && platform::ui::CaretWindow() == m_hWnd) ::DestroyCaret();
  m_hasCaret = FALSE;
}
