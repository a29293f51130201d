/*
 * Recognises the maker's device by walking the DFU engine's enumerated paths that carry the
 * maker's vendor id and a counted USB product id. Each matching path is connected and read from
 * its store (ReadConnectedEntry), or taken as a device in boot form when it cannot be reached
 * (TakeBootFormEntry). Either route may stop the walk or pass the entry to RecordEntry, which
 * fills the wizard's record. The Walk struct carries counts and the last entry's values between
 * entries, so after several entries the record holds the last recorded one. CheckCounts then
 * compares the attached USB devices with what the walk met.
 */
#include "device/ps_recognition.h"

#include <array>
#include <optional>
#include <string>

#include "device/device_scans.h"
#include "device/hid_channel.h"
#include "device/ps_batch_fixups.h"
#include "device/ps_firmware_version.h"
#include "device/ps_settings_transfer.h"
#include "device/ps_store.h"
#include "device/recognition_result.h"
#include "model/device_scan_rules.h"
#include "model/product_catalogue.h"
#include "model/product_ids.h"
#include "model/recognition_rules.h"
#include "platform/diagnostics.h"
#include "platform/file_find.h"
#include "platform/system/drives.h"

namespace {

constexpr WORD kKeyProductId = 675;
constexpr WORD kKeyAddress = 1;
constexpr WORD kKeyName = 264;
// AddressTextOfKey reads bytes 0, 2, 3, 4, 6 and 7 of these eight.
constexpr WORD kAddressBytes = 8;
constexpr WORD kNameBytes = 256;

// The name recorded when the name key cannot be read.
constexpr const wchar_t* kFallbackName = L"DXQ40";

// What one walk keeps between its entries.
struct Walk {
  // Holds references only: walk.engine must not be used after RecognizeOverDfuEngine resets the
  // engine.
  Walk(PsRecognitionState& state, const CDeviceSettings* target, DfuEngineRun& engine)
      : state(state), target(target), engine(engine) {}

  PsRecognitionState& state;
  const CDeviceSettings* target;
  DfuEngineRun& engine;

  // Stays at nothing-found when no engine path matches the maker's devices.
  int result = RECOGNITION_NOTHING_FOUND;
  bool restoreWriteFailed = false;
  // Filled by CountAttachedUsbDevices, at most two ids, in the order the attached devices were
  // counted.
  std::array<int, 2> usbPids{0, 0};
  int usbCount = 0;
  int matchedCount = 0;
  int connectedCount = 0;
  int bootCount = 0;
  bool deviceChanged = false;

  // Kept across entries, as the record of the last one.
  int psProductId = 0;
  PsFirmwareVersion version;
  CString addressText;
  CString deviceName;
  PsSettings settings;

  // Pairs the n-th matching engine path with the n-th counted USB id; it is valid only after
  // WalkEntries has raised matchedCount to at least 1.
  int EntryUsbId() const { return usbPids[static_cast<std::size_t>(matchedCount - 1)]; }
};

// Record passes the entry to RecordEntry, and Stop ends the walk with the result already set.
enum class Next { Record, NextEntry, Stop };

Next ReadConnectedEntry(Walk& walk) {
  PsRecognitionState& state = walk.state;
  PsStore& store = walk.engine.Store();
  ++walk.connectedCount;
  // What this unit's store gave: each unit of a two-unit device is judged by
  // its own keys, not by what the unit before it lacked.
  bool identityFromDevice = true;
  bool productIdUnread = false;
  WORD productId = 0;
  if (store.ReadWord(kKeyProductId, &productId)) {
    walk.psProductId = productId;
  } else {
    walk.psProductId = kFallbackProductId;
    identityFromDevice = false;
    productIdUnread = true;
  }
  // A path id that is unconfigured or erased says nothing about the product, so the store's
  // product id takes its place.
  if (state.productId == kUnconfiguredProductId || state.productId == kErasedProductId) state.productId = walk.psProductId;

  // The camera product also needs its marker file on a removable drive; without it the walk stops
  // before reading anything else.
  if (walk.psProductId == kCameraProduct && CameraCardRoot().IsEmpty()) {
    walk.result = RECOGNITION_NO_CAMERA_MARKER;
    return Next::Stop;
  }

  // The address: NAP, UAP and the LAP in brackets. The batch fix-ups decide
  // on the LAP, so they are skipped when the address cannot be read.
  BYTE address[kAddressBytes] = {};
  if (store.Read(kKeyAddress, address, kAddressBytes)) {
    walk.addressText = AddressTextOfKey(address);
    // The forward fix-up goes by the wizard's product id, not by the id this store gave.
    ApplyForwardFixUp(store, state.productId, LapTextOfAddress(address));
  } else {
    walk.addressText.Empty();
  }

  // The extra byte keeps a terminating zero even when all 256 name bytes are filled.
  BYTE name[kNameBytes + 1] = {};
  if (store.Read(kKeyName, name, kNameBytes)) {
    walk.deviceName = CString(platform::DecodeAnsi(reinterpret_cast<const char*>(name)).c_str());
    // A known device name can stand in for an unread product id, and the identity then counts as
    // the device's own again.
    if (productIdUnread) {
      if (const int byName = ProductIdByDeviceName(walk.deviceName); byName != 0) {
        walk.psProductId = byName;
        identityFromDevice = true;
      }
    }
  } else {
    walk.deviceName = kFallbackName;
    identityFromDevice = false;
  }

  // This read may clear key 676 when key 659 holds the version that counts.
  walk.version = ReadPsFirmwareVersion(store, walk.psProductId);

  // The restore write comes before the settings read, so the read is of the store after the write;
  // a refused key only sets the flag and the walk goes on.
  if (walk.target != nullptr && !WriteRestoreRecord(store, state.productId, *walk.target)) {
    walk.restoreWriteFailed = true;
  }
  walk.settings = ReadPsSettings(store, walk.psProductId, walk.version.major, walk.version.minor);

  if (!IsTargetProductFor(state.productId, walk.psProductId)) {
    walk.result = RECOGNITION_UNSUPPORTED;
    return Next::Stop;
  }
  walk.result = RECOGNITION_OK;

  // An unconfigured USB id with an identity read from the device gets that identity written, and
  // the walk ends without recording the entry.
  if (walk.EntryUsbId() == kUnconfiguredProductId && identityFromDevice) {
    WriteUsbIdentity(store, static_cast<WORD>(walk.psProductId));
    walk.result = RECOGNITION_STORE_FIXED;
    return Next::Stop;
  }

  // The second unit of the two-unit device against the first one recorded.
  if (state.productId == kTwoUnitDfuProduct && walk.matchedCount == 2) {
    const CDeviceSettings& record = state.record;
    // The identity text of a two-unit device becomes "first _ second", for example "001122[334455]
    // _ 001122[334466]".
    walk.addressText = record.m_identityText + L" _ " + walk.addressText;
    const bool changed = walk.deviceName != record.m_deviceName ||
                         record.CompareFirmwareVersion2(walk.version.major, walk.version.minor) != 0 ||
                         record.m_firmware.secondaryType != walk.version.type ||
                         record.m_firmware.secondary != walk.version.number || state.usbStatus != walk.usbPids[1];
    if (changed) {
      walk.deviceChanged = true;
      state.recognized = 1;
      walk.psProductId = state.productId;
      // Any difference from the first unit marks the second unit's USB id with the boot-form bit,
      // so state.usbStatus shows it and CheckCounts skips the odd-interface test.
      walk.usbPids[1] += kBootFormBit;
      state.usbStatus = walk.usbPids[1];
      walk.result = RECOGNITION_BOOT_FORM;
    }
  }
  return Next::Record;
}

// An entry whose store cannot be reached: a device in its boot form.
Next TakeBootFormEntry(Walk& walk) {
  PsRecognitionState& state = walk.state;
  ++walk.bootCount;
  const int usbId = walk.EntryUsbId();
  // The boot-form bit is removed to get the product; the erased id skips this test.
  if (usbId != kErasedProductId && !IsTargetProductFor(state.productId, usbId - kBootFormBit)) {
    // True when exactly one of the two counted ids is the two-unit device's boot form; only that
    // case is recorded here instead of refused.
    const bool oneUnitInBootForm = (walk.usbPids[0] == kTwoUnitDfuBootForm) != (walk.usbPids[1] == kTwoUnitDfuBootForm);
    if (!oneUnitInBootForm) {
      walk.result = RECOGNITION_UNSUPPORTED;
      return Next::Stop;
    }
    state.recognized = 1;
    walk.psProductId = state.productId;
    state.usbStatus = state.productId;
    walk.result = RECOGNITION_BOOT_FORM;
    return Next::Record;
  }
  state.recognized = 1;
  // Only products recorded under their own boot-form id keep it; otherwise the wizard's product is
  // recorded.
  walk.psProductId = IsRecordedUnderOwnBootFormId(usbId - kBootFormBit) ? usbId - kBootFormBit : state.productId;
  state.usbStatus = usbId;
  walk.result = RECOGNITION_BOOT_FORM;
  return Next::Record;
}

void RecordEntry(Walk& walk) {
  PsRecognitionState& state = walk.state;
  // While the two-unit device's first unit is in boot form, the second entry leaves the record and
  // usbStatus as the first entry set them.
  if (state.productId == kTwoUnitDfuProduct && walk.matchedCount == 2 && walk.usbPids[0] == kTwoUnitDfuBootForm) {
    return;
  }
  CDeviceSettings& record = state.record;
  // The record is rebuilt from the walk's fields: hardware text emptied, the fifth firmware field
  // and the second and third firmware versions zeroed.
  record.m_managerMajor = 1;
  record.m_managerMinor = 0;
  record.m_recognizedId = walk.psProductId;
  record.m_deviceName = walk.deviceName;
  record.m_identityText = walk.addressText;
  record.m_hardwareText.Empty();
  record.m_firmware = FirmwareVersion{walk.version.major, walk.version.minor, walk.version.type,
                                      walk.version.number, 0};
  record.m_secondFirmware = FirmwareVersion{};
  record.m_thirdFirmware = FirmwareVersion{};
  StorePsSettings(walk.settings, record);

  state.recognized = 1;
  // usbStatus ends as this entry's counted id, including a boot-form bit the changed-device branch
  // added.
  state.usbStatus = walk.EntryUsbId();
  GetSettingsPages(record.m_recognizedId, record.m_firmware.major, record.m_firmware.minor, &state.subPageCount,
                   state.subPageKinds, &state.subPageIndex, state.deviceState);
}

// The counts of attached devices against what the walk met.
void CheckCounts(Walk& walk) {
  // The checks run in order, and the first failing one sets the result: attached against expected,
  // then attached against matched, then the split into normal and boot-form ids.
  const int expected = ExpectedUsbDeviceCount(walk.state.productId);
  if (walk.usbCount < expected) {
    walk.result = RECOGNITION_TOO_FEW_INTERFACES;
    return;
  }
  if (walk.usbCount > expected) {
    walk.result = RECOGNITION_TOO_MANY_INTERFACES;
    return;
  }
  int normal = 0;
  int bootForm = 0;
  for (int i = 0; i < expected; ++i) {
    const int id = walk.usbPids[static_cast<std::size_t>(i)];
    (id >= 1 && id <= 0x7FFF ? normal : bootForm) += 1;
  }
  if (walk.usbCount < walk.matchedCount) {
    walk.result = RECOGNITION_COUNT_MISMATCH_2;
  } else if (walk.usbCount > walk.matchedCount) {
    walk.result = RECOGNITION_COUNT_MISMATCH;
  } else if (!walk.deviceChanged && (normal != walk.connectedCount || bootForm != walk.bootCount)) {
    walk.result = RECOGNITION_ODD_INTERFACES;
  }
}

void WalkEntries(Walk& walk) {
  PsRecognitionState& state = walk.state;
  // Zeroed, so the first matching path's id, with the boot-form bit removed, becomes the product.
  state.productId = 0;
  for (const CString& path : walk.engine.Paths()) {
    const DfuPathIds ids = IdsOfDfuPath(path);
    if (ids.vendor != kMakerVendorId || !IsCountedUsbProductId(ids.product)) continue;
    ++walk.matchedCount;
    if (state.productId == 0) state.productId = ids.product & ~kBootFormBit;
    // More matching paths than the product expects end the walk at once.
    if (walk.matchedCount > ExpectedUsbDeviceCount(state.productId)) {
      walk.result = RECOGNITION_COUNT_MISMATCH_2;
      return;
    }
    // Settings, type and number are reset for each entry; major, minor, name and address stay from
    // the entry before unless this entry reads them again.
    walk.settings = PsSettings{};
    walk.version.type = 0;
    walk.version.number = 0;
    // A path with the erased id is never connected and always takes the boot-form route.
    const bool connected = ids.product != kErasedProductId && walk.engine.Connect(path);
    const Next next = connected ? ReadConnectedEntry(walk) : TakeBootFormEntry(walk);
    if (next == Next::Stop) return;
    if (next == Next::Record) RecordEntry(walk);
  }
}

}  // namespace

PsRecognitionOutcome RecognizeOverDfuEngine(PsRecognitionState& state, const CDeviceSettings* target) {
  // Kept in an optional so the transport can be released before the count check and the trace.
  std::optional<DfuEngineRun> engine(std::in_place);
  Walk walk(state, target, *engine);
  walk.usbCount = CountAttachedUsbDevices(walk.usbPids.data(), static_cast<int>(walk.usbPids.size()));
  if (walk.usbCount > 0) WalkEntries(walk);
  engine.reset();  // the transport is released once, whatever way the walk ended
  // Counts are checked only after a walk that reached ok or boot form; every other result stands
  // as the walk left it.
  if (walk.result == RECOGNITION_OK || walk.result == RECOGNITION_BOOT_FORM) CheckCounts(walk);
  platform::Trace("job", "recognition over the DFU engine: " + std::to_string(walk.matchedCount) + " entries, " +
                             std::to_string(walk.connectedCount) + " connected, result " +
                             std::to_string(walk.result));
  return {walk.result, walk.restoreWriteFailed};
}

CString CameraCardRoot() {
  const DWORD drives = GetLogicalDrives();
  // Bit n of the drive mask stands for drive letter 'A' + n; the first removable drive whose root
  // holds the marker file wins.
  for (int letter = 0; letter < 26; ++letter) {
    if (!(drives & (1u << letter))) continue;
    const CString root = CString::Formatted(L"%c:\\", static_cast<wchar_t>(L'A' + letter));
    if (GetDriveTypeW(root) != DRIVE_REMOVABLE) continue;
    CFileFind finder;
    if (finder.FindFile(root + kCameraMarkerFile)) return root;
  }
  return CString();
}
