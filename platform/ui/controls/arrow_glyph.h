// Internal: the classic arrow button that the up-down control and the scroll
// bar draw.
#pragma once

#include "platform/gdi/dc.h"

namespace platform::ui {

enum class ArrowDirection { Up, Down, Left, Right };

// A button face filling rc (raised, or flat and shifted while pressed) with a
// solid triangle pointing in direction, greyed when disabled.
void DrawClassicArrowButton(CDC& dc, const RECT& rc, ArrowDirection direction, bool pressed, bool enabled);

}  // namespace platform::ui
