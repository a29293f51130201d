/*
 * Base state and drawing helpers for grid cells: Init records the owner, the grid's enabled flag
 * and the text and builds both fonts, while font and frame choices read GetStyle (class word ORed
 * with instance word) and alignment and disabled drawing read only the instance word.
 */
#include "grid/cell_ctrl.h"

#include "platform/gdi/gdi_defs.h"

void CCellCtrl::Init(HWND owner, const BOOL* gridEnabled, LPCWSTR text) {
  m_owner = owner;
  m_gridEnabled = gridEnabled;
  // A null text becomes empty.
  m_text = text != nullptr ? text : L"";
  // Both fonts are the same bold face; a cell may switch to the active one.
  LOGFONTW font{};
  font.lfHeight = -12;
  font.lfWeight = FW_BOLD;
  // Init may run again; the old fonts are released before new ones are built.
  m_font.DeleteObject();
  m_activeFont.DeleteObject();
  m_font.CreateFontIndirect(&font);
  m_activeFont.CreateFontIndirect(&font);
}

void CCellCtrl::SelectCellFont(CDC* dc) {
  dc->SelectObject(m_active && (GetStyle() & kStyleActiveFont) ? &m_activeFont : &m_font);
}

UINT CCellCtrl::GetTextAlignment() const {
  if (m_style & kStyleCentre) return DT_CENTER;
  if (m_style & kStyleRight) return DT_RIGHT;
  return DT_LEFT;
}

void CCellCtrl::DrawCellFrame(CDC* dc, const RECT* rect) {
  const DWORD style = GetStyle();
  RECT r = *rect;
  // Sunken wins when both bits apply.
  if ((m_active && (style & kStyleActiveSunken)) || (!m_active && (style & kStyleSunken))) {
    dc->DrawEdge(&r, EDGE_SUNKEN, BF_RECT);
  } else if ((m_active && (style & kStyleActiveFrame)) || (!m_active && (style & kStyleFrame))) {
    const int saved = dc->SaveDC();
    dc->SelectStockObject(HOLLOW_BRUSH);
    dc->Rectangle(&r);
    dc->RestoreDC(saved);
  }
}

bool CCellCtrl::IsDrawnDisabled() const {
  return (m_gridEnabled != nullptr && !*m_gridEnabled) || (m_style & kStyleDisabled) != 0;
}
