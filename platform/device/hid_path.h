// HID device paths in the Windows form, which the program searches for
// "vid_" and "pid_":
//   \\?\hid#vid_7c35&pid_6042&mi_00&col01#<instance>#{4d1e55b2-f16f-11cf-88cb-001111000030}
// "&mi_NN" names the USB interface of a device with several; "&colNN" the
// top-level collection of an interface with several.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

namespace platform {

struct HidPathParts {
  WORD vendorId = 0;
  WORD productId = 0;
  int interfaceNumber = -1;  // -1: no "&mi_"
  int collection = 0;        // 0: no "&col"; otherwise 1, 2, ...
  CString instance;          // must not contain '#'
};

CString FormatHidDevicePath(const HidPathParts& parts);

// Reads a path made by FormatHidDevicePath (any case). False when it is not
// of that form.
bool ParseHidDevicePath(const CString& path, HidPathParts* parts);

}  // namespace platform
