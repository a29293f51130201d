// The pop-up windows of grid cells. A pop-up reports to its grid with
// WM_CELLNOTIFY (sent, so the grid has handled it when the call returns);
// the grid passes it to its active cell.
#pragma once

#include "platform/ui/common_controls.h"
#include "platform/ui/messages.h"
#include "platform/ui/wnd.h"

constexpr UINT WM_CELLNOTIFY = WM_USER + 0x1000;
// wParam of WM_CELLNOTIFY; lParam is the picked option for kCellPicked.
constexpr WPARAM kCellPicked = 0xA000;
constexpr WPARAM kCellNotified = 0xB000;
constexpr WPARAM kCellCancelled = 0xC000;

class CCellDropDown;
class CCellComboBox;

class CListCtrlCellWnd : public CWnd {
 public:
  // Ends the pop-up with its choice; a plain pop-up has none and cancels.
  virtual void EndPopup() { CancelPopup(); }
  void CancelPopup();

  HWND m_owner = nullptr;  // the grid that receives WM_CELLNOTIFY

 protected:
  // F4 and Escape cancel.
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
};

// True for a cell's pop-up, or a window whose parent's parent-owner is one.
bool IsCellPopup(CWnd* window);

// The options of a combo-box cell, at most m_visibleItems at a time, with a
// vertical scroll bar when there are more. A click, Enter or Space takes the
// highlighted option.
class CPopUpScrollList : public CListCtrlCellWnd {
 public:
  using CWnd::Create;
  void EndPopup() override { CommitPopup(); }
  // Created hidden; the cell places and shows it.
  virtual BOOL Create(HWND owner, CCellDropDown* cell);
  void InitScrollRange();
  // Scrolled so that the combo's selection is the highlighted row.
  void SyncToSelection();
  // Reports the option under the highlighted row as the choice.
  void CommitPopup();
  int GetScrollPosition() const;

  CCellComboBox* m_combo = nullptr;
  int m_hoverRow = 0;  // counted from the top visible row
  CScrollBar m_scrollBar;

 protected:
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

 private:
  RECT ListArea() const;
  int VisibleRows() const;
  int OptionCount() const;
  int RowHeight(const RECT& list) const;
  bool ScrollBarNeeded() const;
  // Sets the position (the bar keeps it within its range) and returns what it took.
  int SetScrollPosition(int pos);
};
