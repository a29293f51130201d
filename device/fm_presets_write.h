// Writing the FM presets page's block to the recognised device over the
// product's route (model/fm_write_routes.h). The HID routes first make sure
// the product's own vendor interface is present and reports the recognised
// firmware; the store route walks the DFU engine's devices
// (device/ps_device_check.h). Every request is checked: true only when the
// device took the block.
#pragma once

#include "model/device_settings.h"
#include "platform/types.h"

struct FmWriteTarget {
  int productId = 0;  // the product the wizard recognised
  int usbStatus = 0;  // the USB product id the recognition saw
  // The wizard's HID handles; a null one (recognised over the persistent
  // store) is stood in for by the product's interface, opened for the write
  // and closed after it.
  HANDLE* first = nullptr;
  HANDLE* second = nullptr;
};

// recorded: the device's record (its versions identify the device);
// working: the page's values.
bool WriteFmPresets(const FmWriteTarget& target, const CDeviceSettings& recorded, const CDeviceSettings& working);
