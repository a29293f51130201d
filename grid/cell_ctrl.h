// A live cell of the settings grid: the value a subitem holds, the grid it
// belongs to, whether it is active, its style word and fonts, and the
// operations through which the grid paints it, tells it its rectangles,
// activates it and forwards window messages to it.
#pragma once

#include "platform/cstring.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/types.h"

class CScrollBar;
class CWnd;

class CCellCtrl {
 public:
  // The style bits (the instance word ORed with the concrete class's word).
  static constexpr DWORD kStyleActiveFont = 0x01;    // m_activeFont while active
  static constexpr DWORD kStyleActiveFrame = 0x02;   // a 1-pixel frame while active
  static constexpr DWORD kStyleActiveSunken = 0x04;  // a sunken edge while active
  static constexpr DWORD kStyleDisabled = 0x08;      // grey; never activated by a click or by Tab
  static constexpr DWORD kStyleRight = 0x10;         // right-aligned content
  static constexpr DWORD kStyleCentre = 0x20;        // centred content (wins over right)
  static constexpr DWORD kStyleFrame = 0x40;         // a 1-pixel frame while not active
  static constexpr DWORD kStyleSunken = 0x80;        // a sunken edge while not active

  CCellCtrl() = default;
  virtual ~CCellCtrl() = default;
  CCellCtrl(const CCellCtrl&) = delete;
  CCellCtrl& operator=(const CCellCtrl&) = delete;

  CString GetText() const { return m_text; }
  void AddStyle(DWORD bits) { m_style |= bits; }
  void RemoveStyle(DWORD bits) { m_style &= ~bits; }
  void SelectCellFont(CDC* dc);
  UINT GetTextAlignment() const;
  void DrawCellFrame(CDC* dc, const RECT* rect);

  virtual void Init(HWND owner, const BOOL* gridEnabled, LPCWSTR text);
  virtual void ResetHover() { m_hover = FALSE; }
  virtual const RECT* GetButtonRect() = 0;
  virtual const RECT* GetCellRect() { return GetButtonRect(); }
  // May change the rectangle it is given (the push button shrinks it).
  virtual void Draw(CDC* dc, RECT* rect, UINT itemState) = 0;
  virtual int GetPreferredWidth() = 0;
  virtual void Deactivate() { m_active = FALSE; }
  virtual void Activate() { m_active = TRUE; }
  virtual void OnListLayout() {}
  virtual void SetCellRect(const RECT*) {}
  virtual void SetActiveRect(const RECT*) {}
  // Message operations: TRUE asks the grid for its default processing.
  virtual BOOL OnChar(UINT, UINT, UINT) { return TRUE; }
  virtual BOOL OnKeyDown(UINT, UINT, UINT) { return TRUE; }
  virtual BOOL OnKeyUp(UINT, UINT, UINT) { return TRUE; }
  virtual BOOL OnLButtonDown(UINT, int, int) {
    Activate();
    return TRUE;
  }
  virtual BOOL OnLButtonUp(UINT, int, int) { return TRUE; }
  virtual BOOL OnTimer(UINT_PTR) { return TRUE; }
  virtual BOOL OnVScroll(UINT, UINT, CScrollBar*) { return TRUE; }
  virtual BOOL OnHScroll(UINT, UINT, CScrollBar*) { return TRUE; }
  virtual BOOL OnMouseWheel(UINT, short, int, int) { return TRUE; }
  virtual BOOL OnMouseMove(UINT, int, int) { return TRUE; }
  virtual BOOL OnRButtonDown(UINT, int, int) { return TRUE; }
  virtual BOOL OnCommand(WPARAM, LPARAM) { return TRUE; }
  virtual void OnKillFocus(CWnd*) {}
  virtual void OnSetFocus(CWnd*) {}
  virtual void RepositionPopup() {}
  virtual void UpdateHot(UINT, int, int) {}
  virtual void AfterActivate(UINT, int, int) {}
  virtual void OnPopupResult(WPARAM, LPARAM) {}
  virtual void AddClassStyle(DWORD bits) = 0;
  virtual void RemoveClassStyle(DWORD bits) = 0;
  virtual DWORD GetStyle() const = 0;
  virtual void OnThemeChanged() {}

  CString m_text;
  HWND m_owner = nullptr;
  BOOL m_active = FALSE;
  BOOL m_hover = FALSE;
  DWORD m_style = 0;
  CFont m_font;
  CFont m_activeFont;
  const BOOL* m_gridEnabled = nullptr;

 protected:
  // Grey: the grid is disabled, or the cell's own disabled bit is set.
  bool IsDrawnDisabled() const;
};
