// Writing the FM presets page's block to the recognised device over the
// product's route (model/fm_write_routes.h). The HID routes first make sure
// the product's own vendor interface is present and reports the recognised
// firmware; the store route walks the DFU engine's devices
// (device/ps_device_check.h). Every request is checked: true only when the
// device took the block.
#pragma once

#include "device/settings_write_channels.h"
#include "model/device_settings.h"

// recorded: the device's record (its versions identify the device);
// working: the page's values.
bool WriteFmPresets(const SettingsWriteTarget& target, const CDeviceSettings& recorded, const CDeviceSettings& working);
