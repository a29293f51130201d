// Opening a HID interface by its device path; CreateFileW comes here for
// "\\?\hid#..." paths.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

namespace platform {

// A handle of the layer for the interface, or INVALID_HANDLE_VALUE with the
// last error set. readWrite false opens for attributes and capabilities only
// (desired access 0), as Windows allows for devices it keeps to itself.
HANDLE OpenHidInterface(const CString& path, bool readWrite);

}  // namespace platform
