// Where the wizard enters the settings pages: NEXT on the firmware pages and
// the DEVICE SETTING page button, by target product and firmware.
#pragma once

#include "model/device_settings.h"

enum class SettingsEntry {
  None,            // NEXT: WELCOME; page button: nothing
  Basic,           // both: DEVICE SETTING (page 5)
  BasicThenFocus,  // both: page 5; the page button then focuses its grid
  SpeedDial,       // both: the speed-dial page (page 7)
};

// The entry for a target product, by the recognised device's own firmware.
// Every product without a rule, 0 included, gets BasicThenFocus.
SettingsEntry SettingsEntryFor(int productId, const CDeviceSettings& device);

// Whether the DEVICE SETTING page button may be used on the firmware update
// and restore pages: never while NEXT leads back to WELCOME, and never for a
// few products whose settings are reached only through NEXT.
bool DeviceSettingButtonAvailable(int productId, bool nextLeadsToWelcome);
