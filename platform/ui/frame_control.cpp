/*
 * Draws the classic raised scroll-arrow button for DrawFrameControl: the low byte of state picks
 * an entry from a table of parts and arrow directions, and only DFC_SCROLL with a listed part
 * draws and returns TRUE.
 */
#include "platform/ui/frame_control.h"

#include "platform/ui/controls/arrow_glyph.h"

namespace {

struct ScrollArrow {
  UINT part;
  platform::ui::ArrowDirection direction;
};
constexpr ScrollArrow kScrollArrows[] = {
    {DFCS_SCROLLUP, platform::ui::ArrowDirection::Up},
    {DFCS_SCROLLDOWN, platform::ui::ArrowDirection::Down},
    {DFCS_SCROLLLEFT, platform::ui::ArrowDirection::Left},
    {DFCS_SCROLLRIGHT, platform::ui::ArrowDirection::Right},
    {DFCS_SCROLLCOMBOBOX, platform::ui::ArrowDirection::Down},
};
// Keeps only the part number: DFCS_SCROLLCOMBOBOX | DFCS_PUSHED is 0x0205, which masks to 0x0005,
// the down arrow drawn pressed.
constexpr UINT kPartMask = 0x00FF;

}  // namespace

BOOL DrawFrameControl(HDC hdc, RECT* rect, UINT type, UINT state) {
  CDC* dc = CDC::FromHandle(hdc);
  if (dc == nullptr || rect == nullptr || type != DFC_SCROLL) return FALSE;
  for (const ScrollArrow& arrow : kScrollArrows) {
    if (arrow.part != (state & kPartMask)) continue;
    platform::ui::DrawClassicArrowButton(*dc, *rect, arrow.direction, (state & (DFCS_PUSHED | DFCS_FLAT)) != 0,
                                         (state & DFCS_INACTIVE) == 0);
    return TRUE;
  }
  return FALSE;
}
