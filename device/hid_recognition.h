// Recognition over HID of the two products that answer on their vendor
// interface: 0x6042 on the block channel and 0x6838 on the command channel.
// UI-free: the recognition page passes the handle, the product and the
// wizard's record and device state in.
#pragma once

#include "model/device_settings.h"
#include "platform/types.h"


// The wizard's device state values this path sets.
struct HidDeviceState {
  int& deviceState;
  int& deviceState2;
  int& speakerAccessory;
  int& deviceVariant;
};

// Identity, device state, name (a model name when the device gives none) and
// firmware version with its three auxiliary values; every failed exchange
// leaves its default. probeCode and variant are what the page's probes give.
void ReadHidIdentity(HANDLE* h, int productId, CDeviceSettings& record, HidDeviceState& state, int probeCode,
                     int variant);

// The Bluetooth address: on success the record's twelve hexadecimal digits
// and the address text "NNNNUU[LLLLLL]"; on failure the text is empty and the
// digits stay.
void ReadHidAddress(HANDLE* h, int productId, CDeviceSettings& record);

// True when the device on h is a unit other than the one recognised: a
// product of the HID families whose address, read again, differs from the
// record's. A device whose address cannot be read, or a record without one,
// proves nothing and is taken as the same unit.
bool IsOtherHidUnit(HANDLE* h, int productId, const CDeviceSettings& recognised);

// Writes an archived record into the device after a restore (feature word,
// FM block and speed dial of 0x6042; configuration block and speed dial of
// 0x6838), in order; results are not tested, as the reads that follow show
// what the device took.
void WriteRestoredRecordOverHid(HANDLE* h, int productId, const CDeviceSettings& target);

// The feature switches, configuration words, FM block and speed-dial numbers
// into the record, with the defaults of every failed read.
void ReadHidSettings(HANDLE* h, int productId, CDeviceSettings& record);

// An FM block (marker, two carried words, the presets, RDS, region) read on
// the block channel into the record's FM words; false (record untouched)
// when the device does not answer it.
bool ReadHidFmBlock(HANDLE* h, BYTE block, int presets, CDeviceSettings& record);

// The device's name from the bytes it gives, up to the first zero, read as
// UTF-8 (bytes that are not are kept one-to-one).
CString DeviceNameOfBytes(const BYTE* bytes, std::size_t count);
