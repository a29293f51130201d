// The cells with a clickable area: the check box (one option with its label,
// or two labelled options side by side, drawn with radio images) and the
// push button (a caption or a bitmap).
#pragma once

#include "grid/cell_ctrl.h"

class CCellButton : public virtual CCellCtrl {
 public:
  // What a click inside the clickable area does.
  virtual BOOL OnClick(UINT flags, int x, int y) = 0;
  virtual void OnConfirm() {}
  virtual void OnDismiss() {}

  BOOL OnLButtonDown(UINT flags, int x, int y) override;
  void UpdateHot(UINT flags, int x, int y) override;
  void ResetHover() override;
  const RECT* GetButtonRect() override { return &m_buttonRect; }

  RECT m_buttonRect{0, 0, 0, 0};  // the clickable rectangle; empty until the first Draw
  BOOL m_hot = FALSE;

 protected:
  void InvalidateButton() const;
};

// The style word all cells of one concrete class share (Self), with its
// starting bits; the cell's own word is ORed in.
template <class Self, DWORD kInitialStyle = 0, class Base = CCellButton>
class WithClassStyle : public Base {
 public:
  void AddClassStyle(DWORD bits) override { s_classStyle |= bits; }
  void RemoveClassStyle(DWORD bits) override { s_classStyle &= ~bits; }
  DWORD GetStyle() const override { return s_classStyle | this->m_style; }

 private:
  static inline DWORD s_classStyle = kInitialStyle;
};

class CCellCheckBox : public WithClassStyle<CCellCheckBox> {
 public:
  // The radio images, 20 pixels square.
  static constexpr int kImageSize = 20;

  CCellCheckBox();
  void Init(HWND owner, const BOOL* gridEnabled, LPCWSTR text) override;
  BOOL GetCheck() const;
  // The state character only; no redraw of its own.
  void SetCheck(BOOL check);
  CString GetLabel() const { return m_text.Mid(1); }
  // The left (value 0) and right (value 1) captions; an unchecked label
  // gives the two-option form. Init clears them.
  void SetUncheckedLabel(const CString& label) { m_uncheckedLabel = label; }
  void SetCheckedLabel(const CString& label) { m_checkedLabel = label; }
  CString GetUncheckedLabel() const { return m_uncheckedLabel; }
  CString GetCheckedLabel() const { return m_checkedLabel; }

  BOOL OnClick(UINT flags, int x, int y) override;
  void OnConfirm() override;
  const RECT* GetCellRect() override { return &m_cellRect; }
  void Draw(CDC* dc, RECT* rect, UINT itemState) override;
  int GetPreferredWidth() override;
  // The cell width that shows its captions whole: both options side by
  // side, each half an image and the longer caption.
  int WidthForCaptions();

  RECT m_cellRect{0, 0, 0, 0};
  CString m_uncheckedLabel;
  CString m_checkedLabel;

 private:
  void DrawTwoOptions(CDC* dc, const RECT& rect, bool disabled);
  void DrawOneOption(CDC* dc, const RECT& rect, bool disabled);
};

class CCellPushButton : public WithClassStyle<CCellPushButton> {
 public:
  // The message a click posts (none when target is null).
  CCellPushButton(HWND target, UINT message, WPARAM wParam, LPARAM lParam);
  void SetBitmapId(UINT id) { m_bitmapId = id; }

  BOOL OnClick(UINT flags, int x, int y) override;
  void OnConfirm() override;
  BOOL OnLButtonDown(UINT flags, int x, int y) override;
  BOOL OnLButtonUp(UINT flags, int x, int y) override;
  const RECT* GetCellRect() override { return &m_frameRect; }
  void Draw(CDC* dc, RECT* rect, UINT itemState) override;
  int GetPreferredWidth() override;

  RECT m_frameRect{0, 0, 0, 0};
  HWND m_target = nullptr;
  UINT m_message = 0;
  WPARAM m_wParam = 0;
  LPARAM m_lParam = 0;
  UINT m_bitmapId = 0;
};

// The width of a cell's text with "i" appended, in the cell's font, as the
// grid window measures it.
int MeasureCellText(HWND owner, CFont* font, const CString& text);
