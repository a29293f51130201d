// System colours: one fixed classic table, never changed by the desktop.
#pragma once

#include "platform/gdi/gdi_defs.h"
#include "platform/types.h"

// The colour of a COLOR_* index; 0 (black) for an unknown index.
DWORD GetSysColor(int index);
// A shared brush of that colour; it is a stock object (DeleteObject ignores
// it). Null for an unknown index.
HBRUSH GetSysColorBrush(int index);
