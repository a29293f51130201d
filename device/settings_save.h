// Writing the DEVICE SETTING page's values to the device: over HID for the
// two HID-family products, or into the persistent store of the device the
// recognition found, only the keys whose values changed. Every write is
// checked; a save succeeds only when the recognised device took all of it.
#pragma once

#include "model/device_settings.h"
#include "platform/types.h"

// The block product (0x6042): the feature word and w1 into block 0x36, w14
// into block 0x17.
bool SaveBlockProductSettings(HANDLE* h, const CDeviceSettings& working);
// The command product (0x6838): w0, w1 and w2 into its configuration block.
bool SaveCommandProductSettings(HANDLE* h, const CDeviceSettings& working);

// The persistent-store route. recorded: the device's record as recognised
// (its product, address and firmware identify the device; its values tell
// which keys changed); usbStatus: the USB product id recognition saw.
bool SavePsProductSettings(int productId, int usbStatus, const CDeviceSettings& recorded,
                           const CDeviceSettings& working);
