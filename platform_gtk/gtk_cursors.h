// The GDK cursor that stands for a cursor handle of the layer.
#pragma once

#include <gdk/gdk.h>

#include "platform/types.h"

namespace platform::gtk {

// A new reference, or null for the default pointer.
GdkCursor* MakeCursor(GdkDisplay* display, HCURSOR cursor);

}  // namespace platform::gtk
