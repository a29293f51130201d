// Per-product rules of the recognition: its first probes and its walk over the
// DFU engine's devices.
#pragma once

#include "platform/cstring.h"

// Before the recognition chooses its path, some target products are asked
// for their state (block request, command 18): the state byte (reply byte 3)
// keeps a device on the HID path when it is non-zero for group A and when it
// is zero for group B; a failed request sends both to the persistent-store
// path. Other products are not asked.
enum class StateQuery {
  None,
  StayOnHidWhenNonZero,  // group A
  StayOnHidWhenZero,     // group B
};

StateQuery StateQueryFor(int productId);

// The device of two units (two USB devices), and its first unit in boot form.
constexpr int kTwoUnitDfuProduct = 0x5310;
constexpr int kTwoUnitDfuBootForm = 0xD310;

// How many of the maker's USB devices a product shows: 2 for the two-unit
// device, else 1. The engine may accept as many entries.
int ExpectedUsbDeviceCount(int productId);

// A device whose product id key cannot be read is told by its name: the
// product whose model word the name holds, or 0.
int ProductIdByDeviceName(const CString& name);

// Boot-form devices recorded under their own product id rather than the
// target's.
bool IsRecordedUnderOwnBootFormId(int productId);
