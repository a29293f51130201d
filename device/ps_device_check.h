// The store route of the FM presets and speed-dial pages: the attached
// device must be the one recognised (the USB product the recognition saw,
// the product id and firmware its store holds) before the page's keys are
// written to it.
#pragma once

#include <functional>

#include "device/ps_firmware_version.h"
#include "device/ps_store.h"
#include "model/device_settings.h"

// How many units the product has (two for the two-unit product), and
// whether that many of the maker's USB devices are attached, the first of
// them all the USB product the recognition saw.
int RecognisedUnitCount(int productId);
bool RecognisedUnitsAttached(int productId, int usbStatus);

// Walks the DFU engine's devices of the maker: each one that can be reached
// must hold the recorded product and firmware and take write(). The walk
// ends after the product's number of units (two for the two-unit product);
// a further device is not touched. True when at least one device was
// reached and every device reached passed and took the write.
// table: the fallback versions of the page's check.
enum class PsCheckTable { FmPresets, SpeedDial };
bool WriteToRecognisedPsDevice(int productId, int usbStatus, const CDeviceSettings& recorded,
                               const std::function<bool(PsStore&)>& write, PsCheckTable table);

// The firmware version the check compares, read from key 676 (for some
// products key 659, else the table) as the settings pages read it.
PsFirmwareVersion ReadCheckedPsVersion(PsStore& store, int storedProductId, PsCheckTable table);
