// The CRC loader route: the device's loader (0x3120, beside its interface)
// takes a new loader image, checked block by block and whole by CRC-16 when
// it is recent enough; the main images then go through the device's own
// interface while it is in the loader again; after the restart the device
// gets its voice-prompt language back.
#pragma once

#include "firmware/route_frame.h"

void RunHidCrcLoaderUpdate(RouteJob job);
