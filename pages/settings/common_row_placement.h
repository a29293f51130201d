// Places a control of a settings page in one row of an evenly divided band.
#pragma once

#include "platform/types.h"

class CWnd;

// Divides band (screen coordinates) less margin at top and bottom into rows
// (at least 8) and moves control, keeping its left edge and size, so that it
// sits centred in row rowIndex, or at the row's top when it is taller than the
// row. The new position is relative to the band's top-left corner.
void PlaceControlInRow(const RECT& band, float rows, int margin, float rowIndex, CWnd* control);
