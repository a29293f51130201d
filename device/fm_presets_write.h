// Writing the FM presets page's block to the recognised device over the
// product's route (model/fm_write_routes.h). The HID routes write only on
// the interfaces the recognition opened (device/settings_write_channels.h),
// after the firmware checks the route names; the store route goes through
// the settings pages' device check (device/ps_device_check.h). Every request
// is checked: true only when the device took the block.
#pragma once

#include "device/settings_write_channels.h"
#include "model/device_settings.h"

// recorded: the device's record (its versions identify the device);
// working: the page's values.
bool WriteFmPresets(const SettingsWriteTarget& target, const CDeviceSettings& recorded, const CDeviceSettings& working);
