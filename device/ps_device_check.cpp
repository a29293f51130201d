#include "device/ps_device_check.h"

#include "device/device_scans.h"
#include "model/ps_rules.h"
#include "model/settings_save_rules.h"

namespace {

constexpr WORD kKeyProductId = 675;
constexpr int kUnreadProductId = 0x4D10;
constexpr int kErasedUsbId = 0xFFFF;

bool IsRecordedDevice(PsStore& store, const CDeviceSettings& recorded, PsCheckTable table) {
  WORD stored = 0;
  const int productId = store.ReadWord(kKeyProductId, &stored) ? stored : kUnreadProductId;
  if (productId != recorded.m_recognizedId) return false;
  const PsFirmwareVersion version = ReadCheckedPsVersion(store, productId, table);
  return recorded.CompareFirmwareVersion4(version.major, version.minor, version.type, version.number) == 0;
}

}  // namespace

PsFirmwareVersion ReadCheckedPsVersion(PsStore& store, int storedProductId, PsCheckTable table) {
  if (const auto whole = ReadWholePsFirmwareVersion(store, storedProductId)) return *whole;
  BYTE key676[kPsVersionLength] = {};
  const bool read = store.Read(kPsKeyVersion, key676, kPsVersionLength);
  PsFirmwareVersion version;
  int code = 0;
  if (read && key676[0] != 0) {
    code = key676[0];
    version.type = key676[3];
    version.number = key676[2];
  } else if (HasBaseVersionKey(storedProductId)) {
    BYTE base[kPsVersionLength] = {};
    code = store.Read(kPsKeyBaseVersion, base, kPsVersionLength) ? base[0] : BaseVersionFallbackCode(storedProductId);
  } else {
    code = table == PsCheckTable::SpeedDial ? SpeedDialCheckVersionCode(storedProductId)
                                            : CheckVersionCode(storedProductId);
  }
  version.major = code / 10;
  version.minor = code % 10;
  return version;
}

int RecognisedUnitCount(int productId) { return productId == kTwoUnitSaveProduct ? 2 : 1; }

bool RecognisedUnitsAttached(int productId, int usbStatus) {
  const int units = RecognisedUnitCount(productId);
  int pids[2] = {};
  if (CountAttachedUsbDevices(pids, 2) < units) return false;
  for (int i = 0; i < units; ++i) {
    if (pids[i] != usbStatus) return false;
  }
  return true;
}

bool WriteToRecognisedPsDevice(int productId, int usbStatus, const CDeviceSettings& recorded,
                               const std::function<bool(PsStore&)>& write, PsCheckTable table) {
  if (!RecognisedUnitsAttached(productId, usbStatus)) return false;
  const int units = RecognisedUnitCount(productId);
  DfuEngineRun run;
  int matched = 0;
  int written = 0;
  for (const CString& path : run.Paths()) {
    if (!IsDfuCandidatePath(path)) continue;
    if (++matched > units) break;
    if (IdsOfDfuPath(path).product == kErasedUsbId || !run.Connect(path)) continue;
    if (!IsRecordedDevice(run.Store(), recorded, table) || !write(run.Store())) return false;
    ++written;
  }
  return written > 0;
}
