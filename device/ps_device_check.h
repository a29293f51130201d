// The store route of the three settings pages' SAVE: the device check they
// share and the walk that writes. The attached devices must be exactly the
// units the recognition saw (the USB product it saw, the product, address
// and firmware their stores hold), and every unit passes the check before
// the first key is written, so a save the check refuses has written nothing.
#pragma once

#include <functional>

#include "device/ps_firmware_version.h"
#include "device/ps_store.h"
#include "model/device_settings.h"

// The fallback versions of each page's check (a store whose key 676 gives
// none): DEVICE SETTING takes the recognition's table, the FM presets and
// speed-dial pages tables of their own.
enum class PsCheckTable { DeviceSetting, FmPresets, SpeedDial };

// Walks the DFU engine's devices of the maker. There must be as many as the
// product has units (two for the two-unit product, else one), each reachable
// and each holding the recorded product, address and firmware; only then is
// write() called for each unit in turn. The first unit that refuses a key
// ends the save. True when every unit was checked and took the write.
bool WriteToRecognisedPsDevice(int productId, int usbStatus, const CDeviceSettings& recorded,
                               const std::function<bool(PsStore&)>& write, PsCheckTable table);

// The firmware version the check compares: the version the recognition
// records for the unit (key 676, for the base-version products with key
// 659 as the recognition weighs it), read without writing; the page's table
// where no key holds one.
PsFirmwareVersion ReadCheckedPsVersion(PsStore& store, int storedProductId, PsCheckTable table);
