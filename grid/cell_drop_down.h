// The cells that open a pop-up window: the drop-down (a drop button at the
// cell's right edge) and the combo box built on it, whose pop-up lists its
// options and reports the user's choice back through the grid.
#pragma once

#include <memory>
#include <vector>

#include "grid/cell_buttons.h"
#include "platform/cstring.h"
#include "platform/thread.h"

class CListCtrlCellWnd;
class CPopUpScrollList;
namespace platform {
class ThreadRecord;
}

// A critical section that guards one BOOL. The drop-down cells share one,
// g_buttonLock, whose BOOL is whether a drop button is drawn pressed; it is
// read and written only under the lock (the UI thread and the press workers).
class CButtonCritSect : public CCriticalSection {
 public:
  BOOL m_state = FALSE;
};
extern CButtonCritSect g_buttonLock;

BOOL ReadPressState();
void WritePressState(BOOL pressed);

class CCellDropDown : public CCellButton {
 public:
  CCellDropDown();
  ~CCellDropDown() override;

  // A click in the clickable area (or F4, Alt+Down) opens the pop-up, or closes it.
  BOOL OnClick(UINT flags, int x, int y) override;
  // Commits the pop-up's highlighted choice.
  void OnConfirm() override;
  void OnDismiss() override;
  virtual void SyncPopup() = 0;
  virtual void GetPopupRect(RECT* rect, BOOL below) = 0;
  virtual void SelectItem(int index) = 0;
  virtual void OnPopupNotify(int) {}

  const RECT* GetButtonRect() override { return &m_textRect; }
  const RECT* GetCellRect() override { return &m_cellRect; }
  int GetPreferredWidth() override { return m_buttonWidth; }
  void Deactivate() override;
  void OnListLayout() override { HidePopup(); }
  void SetCellRect(const RECT* rect) override;
  void SetActiveRect(const RECT* rect) override;
  BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, int x, int y) override;
  BOOL OnLButtonDown(UINT flags, int x, int y) override;
  BOOL OnLButtonUp(UINT flags, int x, int y) override;
  BOOL OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
  BOOL OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
  void OnKillFocus(CWnd* newWindow) override;
  void RepositionPopup() override;
  void OnPopupResult(WPARAM code, LPARAM value) override;

  void LayoutText();
  void HidePopup();
  // Closed by a choice or a cancel: the grid takes the focus back.
  void ClosePopup();
  // The drop button is drawn pressed while the left button is down over it.
  void TrackPress(POINT point);

  CListCtrlCellWnd* m_popup = nullptr;
  BOOL m_wholeCellOpens = FALSE;
  BOOL m_trackPress = FALSE;
  RECT m_dropButtonRect{0, 0, 0, 0};
  RECT m_cellRect{0, 0, 0, 0};
  RECT m_textRect{0, 0, 0, 0};
  int m_buttonWidth = 0;
  BOOL m_tooNarrow = FALSE;
  BOOL m_popupShown = FALSE;

 protected:
  // The drop button, drawn at the right edge of rect.
  void DrawDropButton(CDC* dc, const RECT* rect);
  // m_popupShown, mirrored into the grid owner's open-list flag.
  void SetPopupShown(BOOL shown);
  void InvalidateTextAndButton() const;

 private:
  // Redraws the drop button once, 200 ms after an opening, as the mouse
  // button then is.
  void StartPressWorker(POINT point);
  void StopPressWorkers();

  std::vector<std::shared_ptr<platform::ThreadRecord>> m_pressWorkers;
};

class CCellComboBox
    : public WithClassStyle<CCellComboBox, CCellCtrl::kStyleActiveSunken | CCellCtrl::kStyleSunken, CCellDropDown> {
 public:
  CCellComboBox();
  ~CCellComboBox() override;

  // text: the current value, then the options, each after a line feed.
  void Init(HWND owner, const BOOL* gridEnabled, LPCWSTR text) override;
  void Draw(CDC* dc, RECT* rect, UINT itemState) override;
  int GetPreferredWidth() override;
  // The cell width that shows each of these options whole, in the box and
  // in its list.
  int WidthForOptions(const std::vector<CString>& options);
  BOOL OnMouseMove(UINT flags, int x, int y) override;
  void SyncPopup() override;
  void GetPopupRect(RECT* rect, BOOL below) override;
  void SelectItem(int index) override;
  void DrawOptionText(CDC* dc, const RECT* rect, const CString& text, BOOL highlighted, BOOL disabled);

  int GetCurSel() const { return m_curSel; }
  BOOL SetCurSel(int index);
  int GetOptionCount() const { return static_cast<int>(m_options.size()); }
  const CString& GetOption(int index) const { return m_options[static_cast<std::size_t>(index)]; }

  int m_visibleItems = 6;
  int m_curSel = 0;
  std::vector<CString> m_options;

 private:
  CPopUpScrollList* PopUpList() const;
};
