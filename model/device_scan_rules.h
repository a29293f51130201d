// Which attached devices the scans look for: the USB product ids that are
// counted, the products found over HID, and the device-address batches that
// some products test their lower address part (LAP: the low 24 bits of the
// Bluetooth address, six hexadecimal digits) against.
#pragma once

#include "platform/cstring.h"

// The boot (firmware) form of a product id: bit 15 set.
constexpr int kBootFormBit = 0x8000;

// True for a USB product id the device count includes: the special ids 0x0001
// and 0xFFFF, and each listed product in its normal and its boot form.
bool IsCountedUsbProductId(int productId);

// The products recognised over their vendor HID interface (0x6042, 0x6838).
bool IsHidFamilyProduct(int productId);
// The unit ids of the two-unit device (0x5345, 0x5346) and its boot form 0xD340.
bool IsTwoUnitInterfaceId(int productId);
// The two-unit device in its boot form, which answers no version request.
constexpr int kTwoUnitBootForm = 0xD340;

// The LAP as the tests read it: its first six characters as a hexadecimal
// number, up to the first other character; 0 for none.
unsigned ParseLap(const CString& lap);

// The batch tests of a product (false for a product without one).
// Above the product's threshold, strictly.
bool IsLapAboveBatchThreshold(int productId, const CString& lap);
// Within one of the product's ranges, both ends included.
bool IsLapInBatchRange5060(int productId, const CString& lap);
bool IsLapInBatchRange4210(int productId, const CString& lap);
