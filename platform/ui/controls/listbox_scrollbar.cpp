/*
 * Lays out, hit-tests and paints a vertical scroll bar drawn inside a control's client area.
 * LayoutScrollBar turns the bar rectangle and the first, visible and total counts into arrow and
 * thumb rectangles. ScrollPartAt and FirstItemForThumb read the same geometry back to turn a press
 * into a part and a thumb position into a first item. PaintScrollBar draws that geometry with the
 * pressed part shown. An empty thumb means there is nothing to scroll.
 */
#include "platform/ui/controls/listbox_scrollbar.h"

#include <algorithm>

#include "platform/gdi/sys_colors.h"
#include "platform/ui/window.h"

namespace platform::ui {

namespace {

// The thumb is never shorter than this; a track shorter than this gets no thumb.
constexpr int kMinThumb = 8;

bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// A triangle of rows narrowing by two pixels, centred in rect.
void DrawArrowGlyph(CDC& dc, const RECT& rect, bool up, COLORREF color) {
  constexpr int kRows = 4;
  const int cx = (rect.left + rect.right) / 2;
  const int top = (rect.top + rect.bottom - kRows) / 2;
  for (int row = 0; row < kRows; ++row) {
    // For an up arrow the rows are 1, 3, 5 and 7 pixels wide, top to bottom; a down arrow reverses
    // them.
    const int half = up ? row : kRows - 1 - row;
    dc.FillSolidRect(cx - half, top + row, 2 * half + 1, 1, color);
  }
}

}  // namespace

ScrollBarGeometry LayoutScrollBar(const RECT& bar, int first, int visible, int total) {
  ScrollBarGeometry g{bar, bar, bar, RECT{}};
  // Each arrow is SM_CYVSCROLL tall, or half the bar when the bar is shorter than two arrows.
  const int arrow = std::min(GetSystemMetrics(SM_CYVSCROLL), static_cast<int>(bar.bottom - bar.top) / 2);
  g.up.bottom = bar.top + arrow;
  g.down.top = bar.bottom - arrow;
  const int track = g.down.top - g.up.bottom;
  const int range = total - visible;
  if (range <= 0 || track < kMinThumb) return g;
  // The thumb length follows the share in view, and its top follows first. With track 100, visible
  // 10 and total 40, the length is 25 and range is 30; first = 15 puts the top 75*15/30, rounded
  // to 38, below the up arrow.
  const int length = std::max(kMinThumb, track * visible / total);
  const int top = g.up.bottom + MulDiv(track - length, std::clamp(first, 0, range), range);
  g.thumb = RECT{bar.left, top, bar.right, top + length};
  return g;
}

// The arrows are tested before the thumb, and with no thumb the track answers None.
ScrollPart ScrollPartAt(const ScrollBarGeometry& g, POINT p) {
  if (!Contains(g.bar, p)) return ScrollPart::None;
  if (Contains(g.up, p)) return ScrollPart::LineUp;
  if (Contains(g.down, p)) return ScrollPart::LineDown;
  if (IsEmpty(g.thumb)) return ScrollPart::None;
  if (p.y < g.thumb.top) return ScrollPart::PageUp;
  if (p.y >= g.thumb.bottom) return ScrollPart::PageDown;
  return ScrollPart::Thumb;
}

// Undoes LayoutScrollBar's mapping: an offset of 38 into 75 free pixels with range 30 gives item
// 15.
int FirstItemForThumb(const ScrollBarGeometry& g, int thumbTop, int visible, int total) {
  const int free = (g.down.top - g.up.bottom) - (g.thumb.bottom - g.thumb.top);
  const int range = total - visible;
  if (free <= 0 || range <= 0) return 0;
  return MulDiv(std::clamp(thumbTop - static_cast<int>(g.up.bottom), 0, free), range, free);
}

// The track is painted first, then the darkened page area while paging, then the thumb over it.
// The arrows come last, grey when there is no thumb.
void PaintScrollBar(CDC& dc, const ScrollBarGeometry& g, ScrollPart pressed, bool enabled) {
  const RECT track{g.bar.left, g.up.bottom, g.bar.right, g.down.top};
  dc.FillSolidRect(&track, GetSysColor(COLOR_SCROLLBAR));
  if (!IsEmpty(g.thumb) && (pressed == ScrollPart::PageUp || pressed == ScrollPart::PageDown)) {
    RECT page = track;
    if (pressed == ScrollPart::PageUp) page.bottom = g.thumb.top;
    if (pressed == ScrollPart::PageDown) page.top = g.thumb.bottom;
    dc.FillSolidRect(&page, GetSysColor(COLOR_3DDKSHADOW));
  }
  if (!IsEmpty(g.thumb)) {
    RECT thumb = g.thumb;
    dc.FillSolidRect(&thumb, GetSysColor(COLOR_BTNFACE));
    dc.DrawEdge(&thumb, EDGE_RAISED, BF_RECT);
  }
  DrawArrowButton(dc, g.up, true, pressed == ScrollPart::LineUp, enabled && !IsEmpty(g.thumb));
  DrawArrowButton(dc, g.down, false, pressed == ScrollPart::LineDown, enabled && !IsEmpty(g.thumb));
}

void DrawArrowButton(CDC& dc, const RECT& rect, bool up, bool pushed, bool enabled) {
  RECT face = rect;
  dc.FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
  RECT glyph = rect;
  // A pushed arrow gets a flat shadow frame, and its glyph is shifted one pixel right and down.
  if (pushed) {
    dc.FrameRect(&face, GetSysColorBrush(COLOR_BTNSHADOW));
    glyph.left += 1;
    glyph.top += 1;
    glyph.right += 1;
    glyph.bottom += 1;
  } else {
    dc.DrawEdge(&face, EDGE_RAISED, BF_RECT);
  }
  DrawArrowGlyph(dc, glyph, up, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
}

}  // namespace platform::ui
