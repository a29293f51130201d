// GDK key values to virtual-key codes.
#pragma once

#include "platform/types.h"

namespace platform::gtk {

// The virtual key of a GDK key value; 0 when it has none.
UINT VirtualKeyOf(unsigned keyval);

}  // namespace platform::gtk
