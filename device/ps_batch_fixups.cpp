/*
 * Writes fixed values to a device's persistent store depending on its product and the LAP of its
 * Bluetooth address, and writes its USB identity. The forward fix-up takes a LAP text from the
 * caller, while the reverse one reads the address again from kPsKeyAddress itself. Both test
 * IsLapAboveBatchThreshold and write on opposite outcomes.
 */
#include "device/ps_batch_fixups.h"

#include "device/hid_channel.h"
#include "model/device_scan_rules.h"
#include "model/ps_rules.h"

namespace {

constexpr WORD kKeyVendorId = 702;
constexpr WORD kKeyProductId = 703;
constexpr WORD kKeyBootFormProductId = 715;
// Keys that take the same three words, 0x00FF 0x0001 0x0001.
constexpr WORD kIdentityWordKeys[] = {701, 711, 724};

void WriteFixed(PsStore& store, const PsFixedWrite& write) { store.WriteBytes(write.key, write.Value()); }

}  // namespace

CString LapTextOfAddress(const BYTE* address) {
  // Address bytes 12 34 56 78 give the text 127856.
  return CString::Formatted(L"%02X%02X%02X", address[0], address[3], address[2]);
}

void ApplyForwardFixUp(PsStore& store, int productId, const CString& lapText) {
  if (!IsLapAboveBatchThreshold(productId, lapText)) return;
  for (const PsFixedWrite& write : ForwardFixUpWrites(productId)) WriteFixed(store, write);
}

void ApplyReverseFixUp(PsStore& store, int recordedProductId) {
  BYTE address[kPsAddressLength] = {};
  if (!store.Read(kPsKeyAddress, address, kPsAddressLength)) return;
  if (IsLapAboveBatchThreshold(recordedProductId, LapTextOfAddress(address))) return;
  WriteFixed(store, ReverseFixUpWrite());
}

// Every write is made even after one fails: the device keeps what it takes.
bool WriteUsbIdentity(PsStore& store, WORD productId) {
  bool allWritten = store.WriteWord(kKeyVendorId, kMakerVendorId);
  allWritten &= store.WriteWord(kKeyProductId, productId);
  // The boot-form id is productId plus kBootFormBit, kept to 16 bits.
  allWritten &= store.WriteWord(kKeyBootFormProductId, static_cast<WORD>(productId + kBootFormBit));
  for (const WORD key : kIdentityWordKeys) allWritten &= store.WriteWords(key, {0x00FF, 0x0001, 0x0001});
  return allWritten;
}
