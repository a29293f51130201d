// Internal: the vertical scroll bar a list box draws beside its items, and the
// arrow button it shares with the combo box.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/types.h"

namespace platform::ui {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarGeometry {
  RECT bar;
  RECT up;     // arrow buttons
  RECT down;
  RECT thumb;  // empty when nothing scrolls or the track is too short
};

// The parts of a bar occupying `bar` that shows items first.. of total, with
// `visible` whole items in view.
ScrollBarGeometry LayoutScrollBar(const RECT& bar, int first, int visible, int total);
ScrollPart ScrollPartAt(const ScrollBarGeometry& geometry, POINT point);
// The first item shown when the thumb's top edge is dragged to thumbTop.
int FirstItemForThumb(const ScrollBarGeometry& geometry, int thumbTop, int visible, int total);
void PaintScrollBar(CDC& dc, const ScrollBarGeometry& geometry, ScrollPart pressed, bool enabled);

// A raised button (sunk while pushed) with a small arrow pointing up or down.
void DrawArrowButton(CDC& dc, const RECT& rect, bool up, bool pushed, bool enabled);

}  // namespace platform::ui
