// The program's own windows show their texts in a bold copy of their dialog font.
#pragma once

#include "platform/gdi/gdi_classes.h"
#include "platform/ui/wnd.h"

// Makes font a bold (weight 700) copy of the window's font, heightDelta added
// to its height field (with the usual negative height, +1 is one unit
// smaller). False, and font left empty, when the window has no font.
bool CreateBoldFont(CFont& font, const CWnd& window, int heightDelta = 0);
