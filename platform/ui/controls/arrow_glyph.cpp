#include "platform/ui/controls/arrow_glyph.h"

#include <algorithm>

#include "platform/gdi/sys_colors.h"

namespace platform::ui {

namespace {

// A triangle of `rows` lines centred on (cx, cy), drawn line by line so its
// edges stay crisp. Each line is one pixel longer at both ends than the one
// nearer the tip.
void DrawTriangle(CDC& dc, int cx, int cy, int rows, ArrowDirection direction, COLORREF color) {
  const int first = -rows / 2;
  for (int i = 0; i < rows; ++i) {
    const bool tipFirst = direction == ArrowDirection::Up || direction == ArrowDirection::Left;
    const int half = tipFirst ? i : rows - 1 - i;
    const int along = first + i;  // offset of this line from the centre, along the arrow
    if (direction == ArrowDirection::Up || direction == ArrowDirection::Down) {
      dc.FillSolidRect(cx - half, cy + along, 2 * half + 1, 1, color);
    } else {
      dc.FillSolidRect(cx + along, cy - half, 1, 2 * half + 1, color);
    }
  }
}

}  // namespace

void DrawClassicArrowButton(CDC& dc, const RECT& rc, ArrowDirection direction, bool pressed, bool enabled) {
  RECT face = rc;
  if (pressed) {
    dc.FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
    dc.FrameRect(&face, GetSysColorBrush(COLOR_BTNSHADOW));
  } else {
    dc.DrawEdge(&face, EDGE_RAISED, BF_RECT | BF_ADJUST);
    dc.FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
  }
  const int width = rc.right - rc.left;
  const int height = rc.bottom - rc.top;
  const int rows = std::max(1, (std::min(width, height) + 2) / 4);
  const int shift = pressed ? 1 : 0;
  const int cx = rc.left + width / 2 + shift;
  const int cy = rc.top + height / 2 + shift;
  if (enabled) {
    DrawTriangle(dc, cx, cy, rows, direction, GetSysColor(COLOR_BTNTEXT));
  } else {
    // Embossed: a highlight shadow below right, the grey arrow above it.
    DrawTriangle(dc, cx + 1, cy + 1, rows, direction, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTriangle(dc, cx, cy, rows, direction, GetSysColor(COLOR_BTNSHADOW));
  }
}

}  // namespace platform::ui
