/*
 * Gives a caller's font object a bold copy of a window's current font, with its height optionally
 * shifted.
 */
#include "pages/bold_font.h"

namespace {
constexpr LONG kBoldWeight = 700;
}

bool CreateBoldFont(CFont& font, const CWnd& window, int heightDelta) {
  CFont* windowFont = window.GetFont();
  LOGFONTW description{};
  if (windowFont == nullptr || windowFont->GetLogFont(&description) == 0) return false;
  description.lfWeight = kBoldWeight;
  description.lfHeight += heightDelta;
  // Any font the object already holds is freed first, so the same object can be filled again.
  font.DeleteObject();
  return font.CreateFontIndirect(&description) != FALSE;
}
