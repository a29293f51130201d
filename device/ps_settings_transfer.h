// The settings moved between a device's persistent store and the program
// while the device is recognised: the archived record written back after a
// restore, and the device's settings read into the values the record keeps.
#pragma once

#include "device/ps_store.h"
#include "model/device_settings.h"

// What the settings read gives: a record of which it fills only the twelve
// feature flags, the FM block (words 41 to 55) and the speed-dial numbers.
// A record rather than a type of its own, so that each value keeps its one
// declaration and the FM words their record indexes; a fresh one is the state
// before a device is read (0 and empty), which a product that does not read a
// key keeps.
using PsSettings = CDeviceSettings;

// Speed-dial number index (0 to 2) into its key, 0x2280 to 0x2282 (20 words,
// little-endian); false when the device refused it.
bool WritePsSpeedDialNumber(PsStore& store, int index, const CString& number);
// The three numbers; a refused key does not stop the others. True when all
// three were taken.
bool WritePsSpeedDial(PsStore& store, const CDeviceSettings& record);

// Reads the settings of a device by the product id it gives and its firmware
// version, with the fallback of every unreadable key. It writes too: an FM
// block without its marker is written back as an empty block, and the key-49
// reverse fix-up is applied for the products that take it.
PsSettings ReadPsSettings(PsStore& store, int psProductId, int fwMajor, int fwMinor);

// Puts what the settings read fills into the record: the twelve flags, words
// 41 to 55 and the speed-dial numbers; word 56 becomes 0.
void StorePsSettings(const PsSettings& settings, CDeviceSettings& record);

// Writes an archived record to a device after a restore, the keys chosen by
// the wizard's product and the record's firmware. True only when every write
// succeeded.
bool WriteRestoreRecord(PsStore& store, int productId, const CDeviceSettings& record);
