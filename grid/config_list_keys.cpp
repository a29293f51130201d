// The grid from the keyboard: Tab over the enabled cells, the arrows between
// them, Space and Enter pressing the active cell, F4 and Alt+Down opening its
// list, and a focused row (after a click on its name) passing these keys on
// to its value cell. No key leaves the grid but Tab.
#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "grid/config_list_ctrl.h"

namespace {

bool IsPressKey(UINT key) { return key == VK_SPACE || key == VK_RETURN; }

// The keys a focused row passes on to its value cell.
bool IsValueCellKey(UINT key, bool alt) {
  return IsPressKey(key) || key == VK_F4 || key == VK_RIGHT || (alt && key == VK_DOWN);
}

}  // namespace

void CConfigListCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (!TakeCellKey(key, false, repeat, flags)) CListCtrl::OnKeyDown(key, repeat, flags);
}

void CConfigListCtrl::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  // Space and Enter press when let go, on the cell they went down on: a
  // held key presses once.
  const bool pressed = key == m_pressKey && m_pressDownKey != kNoKey && m_pressDownKey == ActiveKey();
  m_pressKey = 0;
  m_pressDownKey = kNoKey;
  if (pressed) {
    PressActiveCell();
    return;
  }
  if (!HasActiveCell() || m_activeCell->OnKeyUp(key, repeat, flags)) CListCtrl::OnKeyUp(key, repeat, flags);
}

bool CConfigListCtrl::TakeCellKey(UINT key, bool alt, UINT repeat, UINT flags) {
  if (!HasActiveCell()) {
    if (m_cellKeys.empty() || !IsValueCellKey(key, alt)) return false;
    ActivateFocusedRowsCell();
    // Right has done its part by moving there; without an enabled value
    // cell the key does nothing.
    if (!HasActiveCell() || key == VK_RIGHT) return true;
  }
  if (!alt && MoveActiveCell(key)) return true;
  if (IsPressKey(key)) {
    m_pressKey = key;
    m_pressDownKey = ActiveKey();
    return true;
  }
  // F4 and Alt+Down open a list; any other key is the cell's.
  m_activeCell->OnKeyDown(key, repeat, flags);
  RefreshActiveCell();
  return true;
}

void CConfigListCtrl::ActivateFocusedRowsCell() {
  const int row = GetNextItem(-1, LVNI_FOCUSED);
  const DWORD key = row >= 0 ? ValueCellKey(row) : kNoKey;
  if (key == kNoKey || IsDisabledCell(key)) return;
  ActivateCell(key);
  m_tabStarted = TRUE;
}

// --- the arrows ----------------------------------------------------------------------------

bool CConfigListCtrl::MoveActiveCell(UINT key) {
  const DWORD active = ActiveKey();
  DWORD target = kNoKey;
  switch (key) {
    case VK_UP: target = EnabledValueCellFrom(m_activeRow, -1); break;
    case VK_DOWN: target = EnabledValueCellFrom(m_activeRow, 1); break;
    case VK_LEFT: target = EnabledCellBeside(active, false); break;
    case VK_RIGHT: target = EnabledCellBeside(active, true); break;
    default: return false;
  }
  // At the grid's edge the focus stays where it is.
  if (target == kNoKey || target == active) return true;
  m_activeCell->Deactivate();
  ActivateCell(target);
  return true;
}

DWORD CConfigListCtrl::ValueCellKey(int row) const {
  auto it = m_cellKeys.lower_bound(KeyOf(row + 1, 0));
  if (it == m_cellKeys.begin()) return kNoKey;
  --it;
  return RowOf(*it) == row ? *it : kNoKey;
}

DWORD CConfigListCtrl::EnabledValueCellFrom(int row, int step) const {
  for (int r = row + step; r >= 0 && r < GetItemCount(); r += step) {
    const DWORD key = ValueCellKey(r);
    if (key != kNoKey && !IsDisabledCell(key)) return key;
  }
  return kNoKey;
}

DWORD CConfigListCtrl::EnabledCellBeside(DWORD key, bool right) const {
  const int row = RowOf(key);
  do {
    key = right ? NextCellKey(key) : PrevCellKey(key);
  } while (key != kNoKey && RowOf(key) == row && IsDisabledCell(key));
  return key != kNoKey && RowOf(key) == row ? key : kNoKey;
}

// --- pressing -------------------------------------------------------------------------------

// A switch whose other option shows, a button (a help cell's press is its
// owner's, wherever on the cell it lands), or a list.
bool CConfigListCtrl::IsPressableCell(CCellCtrl* cell) {
  if (cell == nullptr || (cell->GetStyle() & CCellCtrl::kStyleDisabled)) return false;
  if (dynamic_cast<CCellPushButton*>(cell) != nullptr || dynamic_cast<CCellDropDown*>(cell) != nullptr) return true;
  auto* box = dynamic_cast<CCellCheckBox*>(cell);
  if (box == nullptr) return false;
  const RECT& area = box->m_buttonRect;
  return area.right > area.left && area.bottom > area.top;
}

// A closed list opens, as F4 opens it. A switch or a button does what a
// click in its clickable area does, the owner told as of a click: a switch
// takes its other option, a button sends its message.
void CConfigListCtrl::PressActiveCell() {
  CCellCtrl* cell = m_activeCell;
  if (!IsPressableCell(cell)) return;
  if (auto* list = dynamic_cast<CCellDropDown*>(cell)) {
    if (!list->m_popupShown) list->OnClick(0, 0, 0);
    RefreshActiveCell();
    return;
  }
  auto* button = dynamic_cast<CCellButton*>(cell);
  const RECT area = button->m_buttonRect;
  const int row = m_activeRow;
  const int col = m_activeCol;
  button->OnClick(0, (area.left + area.right) / 2, (area.top + area.bottom) / 2);
  const RECT rect = LabelRect(row, col);
  InvalidateRect(&rect, FALSE);
  CopyActiveText();
  if (m_onCellClicked) m_onCellClicked(row, col, cell);
  KeepCellActive(KeyOf(row, col));
}

// --- Tab -----------------------------------------------------------------------------------

BOOL CConfigListCtrl::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYUP) {
    m_tabKeyReleased = TRUE;
    return CListCtrl::PreTranslateMessage(msg);
  }
  if (msg->message != WM_KEYDOWN || msg->wParam != VK_TAB || m_cellKeys.empty()) {
    return CListCtrl::PreTranslateMessage(msg);
  }
  if (!m_tabKeyReleased) {
    // A repeated Tab (or the very first): the cycle counts as started.
    m_tabKeyReleased = TRUE;
    m_tabStarted = TRUE;
    return PreTranslateMessage(msg);
  }
  m_tabKeyReleased = FALSE;
  const bool backward = GetKeyState(VK_SHIFT) < 0;
  if (!m_tabStarted) {
    m_tabStarted = TRUE;
    const DWORD target = backward ? SkipDisabledBackward(LastCellKey()) : SkipDisabledForward(FirstCellKey());
    if (!IsDisabledCell(target)) {
      ActivateCell(target);
      return TRUE;
    }
    m_tabStarted = FALSE;
    return CListCtrl::PreTranslateMessage(msg);
  }
  const DWORD active = ActiveKey();
  const DWORD end = backward ? FirstCellKey() : LastCellKey();
  if (m_activeCell != nullptr && active != end) {
    const DWORD target =
        backward ? SkipDisabledBackward(PrevCellKey(active)) : SkipDisabledForward(NextCellKey(active));
    if (IsDisabledCell(target)) {
      m_tabStarted = FALSE;
      return CListCtrl::PreTranslateMessage(msg);
    }
    m_activeCell->Deactivate();
    ActivateCell(target);
    return TRUE;
  }
  m_tabStarted = FALSE;
  return CListCtrl::PreTranslateMessage(msg);
}
