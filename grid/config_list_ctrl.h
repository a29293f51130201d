// The settings grid: a report-view list whose subitems may each hold a live
// cell. It owns its cells (keyed by row and column, row-major, which is also
// the Tab order), paints every subitem through its cell or a default
// painter, forwards the window's messages to the one active cell, moves the
// active cell with Tab and Shift+Tab over the enabled cells and with the
// arrows between them, keeps the active cell in view, presses it with Space
// or Enter, and activates a cell on a left click. It knows nothing of
// products: what a click means for the settings is its owner's
// (OnCellClicked).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "grid/cell_ctrl.h"
#include "platform/ui/list_view.h"

// The grid's column header: a new layout lays the cells out again, and a
// double click on a divider fits that column to its content.
class CConfigHeaderCtrl : public CHeaderCtrl {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CConfigListCtrl : public CListCtrl {
 public:
  CConfigListCtrl() = default;
  ~CConfigListCtrl() override;

  // Every row's height, in pixels.
  static int RowHeight();

  // A cell key: (row << 16) | column.
  static DWORD KeyOf(int row, int col) { return (static_cast<DWORD>(row) << 16) | (static_cast<DWORD>(col) & 0xFFFF); }
  static int RowOf(DWORD key) { return static_cast<int>(key >> 16); }
  static int ColumnOf(DWORD key) { return static_cast<int>(key & 0xFFFF); }
  // What the key walks give where there is no key.
  static constexpr DWORD kNoKey = static_cast<DWORD>(-1);

  // The cell table. A cell handed over belongs to the grid, which deletes it
  // when it is replaced or removed and when the grid goes.
  int AddCell(int row, int col, CCellCtrl* cell, LPCWSTR text);
  void SetCell(int row, int col, CCellCtrl* cell);
  BOOL LookupCell(int row, int col, CCellCtrl*& cell) const;
  CCellCtrl* GetCell(int row, int col) const;
  void RemoveCell(int row, int col);
  void RemoveStoredCell(DWORD key, CCellCtrl* cell);
  void RemoveAllCells();
  BOOL DisableCell(int row, int col, BOOL disable);
  // The subitem becomes plain text (its cell removed).
  BOOL SetItem(int row, int col, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask, LPARAM lParam);
  void SetSubItemText(int row, int col, LPCWSTR text);
  void UpdateCellTexts(CCellCtrl* cell, LPCWSTR text);
  int InsertRow(int row, LPCWSTR text);
  void RemoveAllRows();
  void ShiftCellsForInsertedRow(int row);
  void ShiftCellsForInsertedColumn(int col);
  int OnColumnInserted(int col);

  // The cell becomes active, its row scrolled into view.
  void ActivateCell(DWORD key);
  // The first enabled cell (the last one with backward) becomes active, as
  // the first Tab (Shift+Tab) into the grid makes it; nothing when every
  // cell is disabled.
  void ActivateEndCell(bool backward);
  void ClearActiveCell();
  // Closes the active cell. An open drop-down list only closes, as a cancel
  // does: the focus comes back to the grid, on the cell that opened it.
  void DeactivateActiveCell();
  void RefreshActiveCell();
  void AutoFitColumn(int col);
  void LayoutCells();

  // Where the user is in the grid: the top row, the cell last active (kept
  // while the focus is elsewhere) and what the rows are (their plain texts
  // and where their cells are), so that rows built again can be compared.
  struct Place {
    int top = 0;
    DWORD cell = kNoKey;
    std::vector<CString> texts;
    std::vector<DWORD> keys;
  };
  Place GetPlace() const;
  // What makes rows built again the same rows: their plain texts and where
  // their cells are, or where their cells are alone (the same rows in other
  // words, after a change of language).
  enum class SameRows { TextsAndCells, Cells };
  // After the rows were built again: when they are the same rows, the top
  // row comes back, and the cell last active with it (active at once while
  // the grid has the focus, else when the focus comes back other than by
  // Tab). Different rows keep what the building left.
  void ReturnToPlace(const Place& place, SameRows same = SameRows::TextsAndCells);
  // The first row at the top and no cell kept: the focus, when it comes
  // other than by Tab, lands on the first enabled cell.
  void ForgetPlace();

  // Key walks: -1 where there is none.
  DWORD FirstCellKey() const;
  DWORD LastCellKey() const;
  DWORD NextCellKey(DWORD key) const;
  DWORD PrevCellKey(DWORD key) const;
  DWORD SkipDisabledForward(DWORD key) const;
  DWORD SkipDisabledBackward(DWORD key) const;

  // The default painter draws column 0 right-aligned (the restore panel's
  // names) when this is set; every other column and grid draws left-aligned.
  BOOL m_firstColumnRight = FALSE;
  // What the owner does after the grid's own click activation: the hit row
  // and column, and the cell there (null when none; possibly a disabled one).
  std::function<void(int row, int col, CCellCtrl* cell)> m_onCellClicked;
  // What the owner does after a pop-up's choice has been taken by the active
  // cell: its row and column, and the cell. A cancel, or a pick that named no
  // option, never comes here.
  std::function<void(int row, int col, CCellCtrl* cell)> m_onCellPicked;
  // The owner's flag that a drop-down list of this grid is open (kept by the
  // drop-down cells), or null.
  BOOL* m_popupOpenFlag = nullptr;

  CConfigHeaderCtrl m_header;
  BOOL m_rowHeightRequested = FALSE;
  BOOL m_hasCaret = FALSE;
  BOOL m_tabStarted = FALSE;
  BOOL m_tabKeyReleased = FALSE;
  BOOL m_enabled = TRUE;
  int m_activeRow = -1;
  int m_activeCol = -1;
  CCellCtrl* m_activeCell = nullptr;

  // Window behaviour.
  void PreSubclassWindow() override;
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  void MeasureItem(LPMEASUREITEMSTRUCT mis) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
  void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
  void OnEnable(BOOL enable) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // WM_CELLNOTIFY: a cell's pop-up reports a choice or a cancel.
  LRESULT OnCellPopupResult(WPARAM code, LPARAM value);

 private:
  bool HasActiveCell() const { return m_activeRow != -1 && m_activeCol != -1; }
  bool IsDisabledCell(DWORD key) const;
  void DrawDefaultCell(CDC* dc, int row, int col, const RECT* rect);
  // Where the keyboard acts, while the grid has the focus: the active cell,
  // or without one the list's focused row.
  void DrawFocusMark(CDC* dc, int row, const RECT& rowRect, UINT itemState);
  void InvalidateFocusMark();
  // The owner may have replaced the cell the user just used (a rebuild): the
  // cell now at its place stays active, so the focus stays where it was.
  void KeepCellActive(DWORD key);
  DWORD ActiveKey() const { return HasActiveCell() ? KeyOf(m_activeRow, m_activeCol) : kNoKey; }
  // What a key does in a grid with cells (keys.cpp); false leaves it to the
  // list: no cell is active and the key is none a focused row passes on.
  bool TakeCellKey(UINT key, bool alt, UINT repeat, UINT flags);
  // A focused row without an active cell (after a click on its name) makes
  // its value cell active for the keys that act on it.
  void ActivateFocusedRowsCell();
  // Up and Down to the enabled value cell of the row above or below, Left
  // and Right to the enabled cell beside in the row; never out of the grid.
  bool MoveActiveCell(UINT key);
  // A row's value cell (its last cell), the nearest enabled one from a row
  // in a direction, and the enabled cell beside a cell in its row; kNoKey
  // where there is none.
  DWORD ValueCellKey(int row) const;
  DWORD EnabledValueCellFrom(int row, int step) const;
  DWORD EnabledCellBeside(DWORD key, bool right) const;
  // The cell the focus comes back to, when it is an enabled one: active.
  bool ResumeLastCell();
  bool IsSameRows(const Place& place, SameRows same) const;
  // Space or Enter on a switch, a help button or a list: as a click in its
  // clickable area, and a closed list opens.
  static bool IsPressableCell(CCellCtrl* cell);
  void PressActiveCell();
  // The key (Space or Enter) and the cell it went down on; the cell is
  // pressed when that key is let go there.
  UINT m_pressKey = 0;
  DWORD m_pressDownKey = kNoKey;
  // The cell last active: the focus comes back to it (kNoKey: the first).
  DWORD m_lastActiveKey = kNoKey;
  void RequestRowHeight();
  void CreateFocusCaret();
  void DestroyFocusCaret();
  RECT LabelRect(int row, int col) const;
  void CopyActiveText();
  // Every key moved by moved(key); the table and the key set rebuilt from the
  // ordered keys, so no key overwrites one that has not moved yet.
  template <class Move>
  void RekeyCells(Move moved);

  // A cell removed while a pop-up's report is being handled (the owner may
  // rebuild the grid from there) is deleted from a posted message, once the
  // pop-up's own code has returned.
  static constexpr UINT kDeleteRetiredCells = WM_USER + 0x1001;
  void DeleteCell(CCellCtrl* cell);
  void DeleteRetiredCells();

  std::map<DWORD, CCellCtrl*> m_cells;
  std::vector<CCellCtrl*> m_retiredCells;
  int m_popupReportDepth = 0;
  std::set<DWORD> m_cellKeys;  // exactly the keys of m_cells, ascending: row-major, the Tab order
};
