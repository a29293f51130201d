/*
 * Keeps a table of cell controls over a list control's rows and moves one active cell among them.
 * m_cells maps each row-and-column key to its cell, and m_cellKeys holds the same keys in order.
 * SetCell, RemoveStoredCell and RekeyCells each update both. Spots without a cell keep their text
 * in the list, and a cell's text is copied into its spot when the cell is added or refreshed.
 * Cells are deleted at once unless m_popupReportDepth is nonzero; they then wait in m_retiredCells
 * for a posted kDeleteRetiredCells. The key walks and the saved Place let tabbing, rebuilding and
 * scrolling return to the same cell.
 */
#include "grid/config_list_ctrl.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "grid/cell_drop_down.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/caret.h"
#include "platform/ui/window.h"

CConfigListCtrl::~CConfigListCtrl() {
  RemoveAllCells();
  // RemoveAllCells may still queue cells; this call deletes them along with any queued earlier.
  DeleteRetiredCells();
}

// --- the cell table -----------------------------------------------------------------

int CConfigListCtrl::AddCell(int row, int col, CCellCtrl* cell, LPCWSTR text) {
  // Any cell already at the spot is deleted before the new one is initialised.
  SetCell(row, col, cell);
  // The cell keeps the address of m_enabled, so it must not outlive this control.
  cell->Init(m_hWnd, &m_enabled, text);
  return SetItemText(row, col, cell->GetText());
}

void CConfigListCtrl::SetCell(int row, int col, CCellCtrl* cell) {
  RemoveCell(row, col);
  const DWORD key = KeyOf(row, col);
  // m_cells and m_cellKeys must hold the same keys; the ordered set drives the key walks below.
  m_cells[key] = cell;
  m_cellKeys.insert(key);
}

BOOL CConfigListCtrl::LookupCell(int row, int col, CCellCtrl*& cell) const {
  const auto it = m_cells.find(KeyOf(row, col));
  if (it == m_cells.end()) return FALSE;
  // cell is left untouched when no cell is found.
  cell = it->second;
  return TRUE;
}

CCellCtrl* CConfigListCtrl::GetCell(int row, int col) const {
  CCellCtrl* cell = nullptr;
  return LookupCell(row, col, cell) ? cell : nullptr;
}

void CConfigListCtrl::RemoveCell(int row, int col) {
  // Without a window, only the table changes.
  if (m_hWnd != nullptr) SetSubItemText(row, col, L"");
  if (CCellCtrl* cell = GetCell(row, col)) RemoveStoredCell(KeyOf(row, col), cell);
}

void CConfigListCtrl::RemoveStoredCell(DWORD key, CCellCtrl* cell) {
  // The entry leaves the map first, and an active cell is deactivated while it still exists; only
  // then is the cell deleted and its key dropped.
  m_cells.erase(key);
  if (cell == m_activeCell) ClearActiveCell();
  DeleteCell(cell);
  m_cellKeys.erase(key);
}

void CConfigListCtrl::DeleteCell(CCellCtrl* cell) {
  if (m_popupReportDepth == 0) {
    delete cell;
    return;
  }
  // Only the first queued cell posts the message, so one message frees a whole batch. With no
  // window nothing is posted, and the cells wait for a later post or the destructor.
  if (m_retiredCells.empty() && m_hWnd != nullptr) PostMessage(kDeleteRetiredCells, 0, 0);
  m_retiredCells.push_back(cell);
}

void CConfigListCtrl::DeleteRetiredCells() {
  std::vector<CCellCtrl*> retired;
  // The swap empties the queue before any delete, so a cell retired meanwhile starts a new batch
  // instead of changing the vector being walked.
  retired.swap(m_retiredCells);
  for (CCellCtrl* cell : retired) delete cell;
}

void CConfigListCtrl::RemoveAllCells() {
  while (!m_cells.empty()) {
    // Each pass takes the first entry afresh, since RemoveStoredCell erases it.
    const auto first = m_cells.begin();
    RemoveStoredCell(first->first, first->second);
  }
}

BOOL CConfigListCtrl::DisableCell(int row, int col, BOOL disable) {
  CCellCtrl* cell = GetCell(row, col);
  // FALSE for a spot with no cell; nothing is redrawn.
  if (cell == nullptr) return FALSE;
  if (disable) {
    cell->AddStyle(CCellCtrl::kStyleDisabled);
  } else {
    cell->RemoveStyle(CCellCtrl::kStyleDisabled);
  }
  const RECT rect = LabelRect(row, col);
  InvalidateRect(&rect, FALSE);
  return TRUE;
}

BOOL CConfigListCtrl::SetItem(int row, int col, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask,
                              LPARAM lParam) {
  // Setting an item replaces any cell at that spot with plain content.
  RemoveCell(row, col);
  return CListCtrl::SetItem(row, col, mask, text, image, state, stateMask, lParam);
}

void CConfigListCtrl::SetSubItemText(int row, int col, LPCWSTR text) { SetItemText(row, col, text); }

void CConfigListCtrl::UpdateCellTexts(CCellCtrl* cell, LPCWSTR text) {
  // One cell object may sit under several keys; each of its spots gets the text.
  for (const auto& [key, stored] : m_cells) {
    if (stored == cell) SetSubItemText(RowOf(key), ColumnOf(key), text);
  }
}

int CConfigListCtrl::InsertRow(int row, LPCWSTR text) {
  // Keys move before the row is inserted, so cells stay with their rows.
  ShiftCellsForInsertedRow(row);
  return InsertItem(LVIF_TEXT, row, text, 0, 0, 0, 0);
}

void CConfigListCtrl::RemoveAllRows() {
  // Cells go first, while their rows still exist for the text clearing in RemoveCell.
  RemoveAllCells();
  DeleteAllItems();
}

template <class Move>
void CConfigListCtrl::RekeyCells(Move moved) {
  // A new map is built, because rekeying in place could overwrite entries not yet moved.
  std::map<DWORD, CCellCtrl*> rekeyed;
  for (const auto& [key, cell] : m_cells) rekeyed[moved(key)] = cell;
  m_cells = std::move(rekeyed);
  m_cellKeys.clear();
  for (const auto& entry : m_cells) m_cellKeys.insert(entry.first);
  // The active cell's position follows its key.
  if (m_activeCell != nullptr) {
    // The active position moves by the same rule as its key.
    const DWORD active = moved(KeyOf(m_activeRow, m_activeCol));
    m_activeRow = RowOf(active);
    m_activeCol = ColumnOf(active);
  }
}

void CConfigListCtrl::ShiftCellsForInsertedRow(int row) {
  // Every cell at or below row moves down one: inserting at row 2 moves (2,1) to (3,1) and leaves
  // (1,1). The row is compared in its low 16 bits only.
  RekeyCells([row](DWORD key) { return RowOf(key) >= (row & 0xFFFF) ? KeyOf(RowOf(key) + 1, ColumnOf(key)) : key; });
}

void CConfigListCtrl::ShiftCellsForInsertedColumn(int col) {
  RekeyCells([col](DWORD key) { return ColumnOf(key) >= col ? KeyOf(RowOf(key), ColumnOf(key) + 1) : key; });
}

int CConfigListCtrl::OnColumnInserted(int col) {
  // Only an insert at column 0 is handled.
  if (col != 0) return 0;
  CHeaderCtrl* header = GetHeaderCtrl();
  const int columns = header != nullptr ? header->GetItemCount() : 0;
  const int rows = GetItemCount();
  // Texts move right one column, last column first, so each is read before it is overwritten;
  // column 0 is then cleared.
  for (int c = columns - 1; c >= 1; --c) {
    for (int r = 0; r < rows; ++r) SetItemText(r, c, GetItemText(r, c - 1));
  }
  if (columns > 1) {
    for (int r = 0; r < rows; ++r) SetItemText(r, 0, L"");
  }
  return 0;
}

// --- the active cell ------------------------------------------------------------------

void CConfigListCtrl::ActivateCell(DWORD key) {
  const auto it = m_cells.find(key);
  if (it == m_cells.end()) return;
  // The focus mark is invalidated at the old place here and at the new place at the end.
  InvalidateFocusMark();
  // Every row loses selection and focus, so only the active row ends up selected.
  for (int item = 0; item < GetItemCount(); ++item) SetItemState(item, 0, LVIS_SELECTED | LVIS_FOCUSED);
  m_activeCell = it->second;
  m_activeRow = RowOf(key);
  m_activeCol = ColumnOf(key);
  m_lastActiveKey = key;
  m_activeCell->Activate();
  SetItemState(m_activeRow, LVIS_SELECTED, LVIS_SELECTED | LVIS_FOCUSED);
  // Where the keys act is seen: the row scrolls in before the cell takes its place.
  EnsureVisible(m_activeRow, FALSE);
  // Taken after EnsureVisible, so the rect matches where the row now is.
  const RECT rect = LabelRect(m_activeRow, m_activeCol);
  m_activeCell->SetActiveRect(&rect);
  m_activeCell->AfterActivate(0, 0, 0);
  InvalidateFocusMark();
}

void CConfigListCtrl::ClearActiveCell() {
  InvalidateFocusMark();
  m_activeCol = -1;
  m_activeRow = -1;
  // The last key is forgotten too, so ResumeLastCell has nothing to return to.
  m_lastActiveKey = kNoKey;
  if (m_activeCell != nullptr) m_activeCell->Deactivate();
  m_activeCell = nullptr;
}

void CConfigListCtrl::DeactivateActiveCell() {
  auto* dropDown = dynamic_cast<CCellDropDown*>(m_activeCell);
  // With its pop-up open, the cell only has the pop-up dismissed and stays active; a second call
  // clears it.
  if (dropDown != nullptr && dropDown->m_popupShown) {
    dropDown->OnDismiss();
    return;
  }
  ClearActiveCell();
}

void CConfigListCtrl::ActivateEndCell(bool backward) {
  if (m_cellKeys.empty()) return;
  // Backward starts at the last key and walks back past disabled cells; forward starts at the
  // first. When all are disabled, the walk ends on a disabled end key and nothing is activated.
  const DWORD target = backward ? SkipDisabledBackward(LastCellKey()) : SkipDisabledForward(FirstCellKey());
  if (IsDisabledCell(target)) return;
  if (m_activeCell != nullptr) m_activeCell->Deactivate();
  ActivateCell(target);
  m_tabStarted = TRUE;
}

bool CConfigListCtrl::ResumeLastCell() {
  const DWORD key = m_lastActiveKey;
  // Returns false with nothing changed when the last key has no cell or a disabled one.
  if (m_cells.find(key) == m_cells.end() || IsDisabledCell(key)) return false;
  if (m_activeCell != nullptr) m_activeCell->Deactivate();
  ActivateCell(key);
  m_tabStarted = TRUE;
  return true;
}

void CConfigListCtrl::KeepCellActive(DWORD key) {
  const auto it = m_cells.find(key);
  // Acts only while the grid holds the caret, and only for an existing, enabled cell that is not
  // already active.
  if (!m_hasCaret || it == m_cells.end() || it->second == m_activeCell || IsDisabledCell(key)) return;
  if (m_activeCell != nullptr) m_activeCell->Deactivate();
  ActivateCell(key);
}

// --- the place ---------------------------------------------------------------------------

CConfigListCtrl::Place CConfigListCtrl::GetPlace() const {
  Place place;
  place.top = GetTopIndex();
  place.cell = m_lastActiveKey;
  const CHeaderCtrl* header = GetHeaderCtrl();
  const int columns = header != nullptr ? header->GetItemCount() : 0;
  for (int row = 0; row < GetItemCount(); ++row) {
    for (int col = 0; col < columns; ++col) {
      // Plain texts are gathered row by row, left to right.
      if (GetCell(row, col) == nullptr) place.texts.push_back(GetItemText(row, col));
    }
  }
  place.keys.assign(m_cellKeys.begin(), m_cellKeys.end());
  return place;
}

bool CConfigListCtrl::IsSameRows(const Place& place, SameRows same) const {
  const Place now = GetPlace();
  // SameRows::Cells compares only how many plain texts there are; other modes need the texts to be
  // equal. The cell keys must match in every mode.
  const bool sameTexts = same == SameRows::Cells ? now.texts.size() == place.texts.size() : now.texts == place.texts;
  return sameTexts && now.keys == place.keys;
}

void CConfigListCtrl::ReturnToPlace(const Place& place, SameRows same) {
  if (GetItemCount() == 0 || !IsSameRows(place, same)) return;
  CRect row;
  if (place.top != GetTopIndex() && GetItemRect(0, &row, LVIR_BOUNDS)) {
    // Scrolls by rows times the first row's height: with top 10 saved, 4 now and 18-pixel rows, it
    // scrolls 108 pixels down.
    Scroll(CSize(0, (place.top - GetTopIndex()) * row.Height()));
  }
  m_lastActiveKey = place.cell;
  // The saved cell is reactivated only when the caret is held and no cell is active; otherwise the
  // key is kept for later.
  if (m_hasCaret && m_activeCell == nullptr) ResumeLastCell();
}

void CConfigListCtrl::ForgetPlace() {
  m_lastActiveKey = kNoKey;
  if (GetItemCount() > 0) EnsureVisible(0, FALSE);
}

void CConfigListCtrl::RefreshActiveCell() {
  if (m_activeCell == nullptr) return;
  // For a drop-down cell this is its text area.
  InvalidateRect(m_activeCell->GetButtonRect(), TRUE);
  CopyActiveText();
}

void CConfigListCtrl::CopyActiveText() {
  if (m_activeCell != nullptr) SetSubItemText(m_activeRow, m_activeCol, m_activeCell->GetText());
}

void CConfigListCtrl::AutoFitColumn(int col) {
  int width = 0;
  for (int row = 0; row < GetItemCount(); ++row) {
    CCellCtrl* cell = GetCell(row, col);
    // A plain spot is measured with an extra "i" as a margin; an empty list gives 0.
    const int w = cell != nullptr ? cell->GetPreferredWidth() : GetStringWidth(GetItemText(row, col) + L"i");
    width = std::max(width, w);
  }
  if (col == 0) width += GetSystemMetrics(SM_CXEDGE);
  // Only the low 16 bits of the width are passed.
  SetColumnWidth(col, width & 0xFFFF);
  // The column's cells take their new rects after the resize.
  for (const auto& [key, cell] : m_cells) {
    if (ColumnOf(key) != col) continue;
    const RECT rect = LabelRect(RowOf(key), col);
    cell->SetCellRect(&rect);
  }
}

void CConfigListCtrl::LayoutCells() {
  Invalidate(FALSE);
  for (const auto& [key, cell] : m_cells) {
    const RECT rect = LabelRect(RowOf(key), ColumnOf(key));
    cell->SetCellRect(&rect);
  }
  // The active cell is told last, after every rect is set; a drop-down hides its pop-up then.
  if (m_activeCell != nullptr) m_activeCell->OnListLayout();
}

RECT CConfigListCtrl::LabelRect(int row, int col) const {
  CRect rect;
  // An empty rect when the list cannot give one.
  if (!GetSubItemRect(row, col, LVIR_LABEL, rect)) return RECT{0, 0, 0, 0};
  return rect;
}

// --- key walks --------------------------------------------------------------------------

DWORD CConfigListCtrl::FirstCellKey() const { return m_cellKeys.empty() ? kNoKey : *m_cellKeys.begin(); }
DWORD CConfigListCtrl::LastCellKey() const { return m_cellKeys.empty() ? kNoKey : *m_cellKeys.rbegin(); }

DWORD CConfigListCtrl::NextCellKey(DWORD key) const {
  auto it = m_cellKeys.find(key);
  // kNoKey for the last key or for a key not in the set.
  if (it == m_cellKeys.end() || ++it == m_cellKeys.end()) return kNoKey;
  return *it;
}

DWORD CConfigListCtrl::PrevCellKey(DWORD key) const {
  const auto it = m_cellKeys.find(key);
  // Unlike NextCellKey, a key not in the set steps to the last key; the first key gives kNoKey.
  if (it == m_cellKeys.end()) return LastCellKey();
  if (it == m_cellKeys.begin()) return kNoKey;
  return *std::prev(it);
}

bool CConfigListCtrl::IsDisabledCell(DWORD key) const {
  const auto it = m_cells.find(key);
  // False for a key with no cell.
  return it != m_cells.end() && (it->second->GetStyle() & CCellCtrl::kStyleDisabled) != 0;
}

// Stops at the first enabled key, or at the last key even when that key is disabled, so callers
// check the result again.
DWORD CConfigListCtrl::SkipDisabledForward(DWORD key) const {
  while (IsDisabledCell(key) && key != LastCellKey()) key = NextCellKey(key);
  return key;
}

// Mirrors the forward walk, stopping at the first key.
DWORD CConfigListCtrl::SkipDisabledBackward(DWORD key) const {
  while (IsDisabledCell(key) && key != FirstCellKey()) key = PrevCellKey(key);
  return key;
}
