#include "device/ps_device_check.h"

#include <vector>

#include "device/device_scans.h"
#include "model/product_ids.h"
#include "model/ps_rules.h"

namespace {

// The two-unit product is written as its two units together.
int UnitCountOf(int productId) { return productId == kTwoChipDfuProduct ? 2 : 1; }

// The maker's USB devices the recognition counted are attached: at least the
// product's units, the first of them all the USB product it saw.
bool RecognisedUnitsAttached(int productId, int usbStatus) {
  const int units = UnitCountOf(productId);
  int pids[2] = {};
  if (CountAttachedUsbDevices(pids, 2) < units) return false;
  for (int i = 0; i < units; ++i) {
    if (pids[i] != usbStatus) return false;
  }
  return true;
}

int CheckTableCode(int storedProductId, PsCheckTable table) {
  switch (table) {
    case PsCheckTable::DeviceSetting: return TableVersionCode(storedProductId);
    case PsCheckTable::FmPresets: return CheckVersionCode(storedProductId);
    case PsCheckTable::SpeedDial: return SpeedDialCheckVersionCode(storedProductId);
  }
  return 0;
}

// Only an address that was read can show another unit: an unreadable one
// proves nothing, as it does where the update routes find a device again.
bool HoldsAnotherAddress(PsStore& store, const CDeviceSettings& recorded) {
  if (recorded.m_identityText.IsEmpty()) return false;
  BYTE address[kPsAddressLength] = {};
  if (!store.Read(kPsKeyAddress, address, kPsAddressLength)) return false;
  return recorded.m_identityText.Find(AddressTextOfKey(address)) < 0;
}

bool IsRecordedUnit(PsStore& store, const CDeviceSettings& recorded, PsCheckTable table) {
  WORD stored = 0;
  const int productId = store.ReadWord(kPsKeyProductId, &stored) ? stored : kFallbackProductId;
  if (productId != recorded.m_recognizedId || HoldsAnotherAddress(store, recorded)) return false;
  const PsFirmwareVersion version = ReadCheckedPsVersion(store, productId, table);
  return recorded.CompareFirmwareVersion4(version.major, version.minor, version.type, version.number) == 0;
}

}  // namespace

PsFirmwareVersion ReadCheckedPsVersion(PsStore& store, int storedProductId, PsCheckTable table) {
  return PeekPsFirmwareVersion(store, storedProductId, CheckTableCode(storedProductId, table));
}

bool WriteToRecognisedPsDevice(int productId, int usbStatus, const CDeviceSettings& recorded,
                               const std::function<bool(PsStore&)>& write, PsCheckTable table) {
  if (!RecognisedUnitsAttached(productId, usbStatus)) return false;
  DfuEngineRun run;
  std::vector<CString> units;
  for (const CString& path : run.Paths()) {
    if (IsDfuCandidatePath(path)) units.push_back(path);
  }
  // Another of the maker's devices beside the product's units: which of them
  // the recognition saw is unknown, so none is written.
  if (static_cast<int>(units.size()) != UnitCountOf(productId)) return false;
  for (const CString& path : units) {
    if (IdsOfDfuPath(path).product == kErasedProductId || !run.Connect(path)) return false;
    if (!IsRecordedUnit(run.Store(), recorded, table)) return false;
  }
  // The unit checked last is still connected; several are connected again in turn.
  for (const CString& path : units) {
    if (units.size() > 1 && !run.Connect(path)) return false;
    if (!write(run.Store())) return false;
  }
  return true;
}
