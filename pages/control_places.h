// Where a control stands in a window, and moving it to a new place: the
// pages and the frame move controls from the places their templates gave.
#pragma once

#include "platform/types.h"
#include "platform/ui/wnd.h"

// The control's rectangle in the window's client coordinates.
CRect RectIn(const CWnd& window, const CWnd& control);
// Moves the control to place, in window's client coordinates (its parent's),
// unless it stands there already: an unchanged place costs no repaint.
void MoveUnlessThere(const CWnd& window, CWnd& control, const CRect& place);
