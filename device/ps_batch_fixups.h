// Fixed values written to the persistent store of devices from some address
// batches, and the USB identity given to a device that has none.
#pragma once

#include "device/ps_store.h"
#include "platform/cstring.h"
#include "platform/types.h"

// The LAP (low 24 bits of the Bluetooth address) of key 1's eight bytes as
// six upper-case hexadecimal digits: bytes 0, 3 and 2.
CString LapTextOfAddress(const BYTE* address);

// The forward fix-up: when the LAP lies above the batch threshold of the
// wizard's product, that product's set of fixed values, in order.
void ApplyForwardFixUp(PsStore& store, int productId, const CString& lapText);

// The reverse fix-up of key 49, for the product recorded from the device
// (0x4D35, 0x4D55) when its LAP does not lie above that product's threshold.
// Key 1 is read again; when it is unreadable nothing is written.
void ApplyReverseFixUp(PsStore& store, int recordedProductId);

// Gives an unconfigured device (USB id 0x0001) its vendor and product id and
// its boot-form id: six writes in order. True when every write succeeded.
bool WriteUsbIdentity(PsStore& store, WORD productId);
