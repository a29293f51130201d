/*
 * Builds parameter rows for devices that keep their data in the DFU persistent store, and turns a
 * row into a USB device. The factories build on each other: HelmetPs sets the ids, name and
 * version; Family4D10 adds the base version for three products; UnconfiguredPs and BootFormPs
 * change only the USB id shown on the bus. MakePsDevice enables the DFU side and fills the store
 * from the row, then registers a manifest callback that rewrites key 676. CameraCard owns a
 * temporary folder that it attaches as a removable drive for as long as it lives.
 */
#include "sim/ps_devices.h"
#include "sim/image_version.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "sim/block_family_device.h"
#include "sim/dfu_function.h"
#include "sim/vendor_blocks.h"

namespace sim {

namespace {

namespace fs = std::filesystem;


bool HoldsBaseVersion(WORD productId) { return productId == 0x4D10 || productId == 0x4D30 || productId == 0x4D40; }

// Other products get the hex id, so 0x5590 gives "VARLO 5590": 10 characters plus the terminator,
// which fits the 16-byte buffer.
std::string ModelName(WORD productId) {
  if (productId == 0x4D10) return "DXQ40";
  if (productId == 0x5010) return "TVK30";
  char name[16];
  std::snprintf(name, sizeof name, "VARLO %04X", productId);
  return name;
}

// Traced with the default address {00,1A,7D,2C,9B,D1}, the result is {2C,00,D1,9B,7D,00,1A,00}.
std::vector<BYTE> AddressKey(const std::array<BYTE, 6>& a) {
  // {LAP 23-16, LAP 15-0, UAP, NAP} as words.
  return {a[3], 0, a[5], a[4], a[2], 0, a[1], a[0]};
}

std::vector<BYTE> NameKey(const std::string& name) {
  std::vector<BYTE> bytes(kPsNameBytes, 0);
  // The length is capped at 255, so the last of the 256 bytes stays a zero terminator and longer
  // names are cut.
  const std::size_t n = std::min(name.size(), kPsNameBytes - 1);
  std::copy_n(name.begin(), n, bytes.begin());
  return bytes;
}

std::vector<WORD> SpeedDialWords(const std::string& number) {
  std::vector<WORD> words = CharacterWords(std::string_view(number).substr(0, kSpeedDialWords));
  // resize leaves exactly 20 words, filling with zero words after a short number.
  words.resize(kSpeedDialWords, 0);
  return words;
}

void StoreSettings(PsKeyStore& ps, const PsSettings& s) {
  // The feature word is followed by a zero word, so key 654 holds 4 bytes.
  ps.SetWords(pskey::kFeatures, {s.features, 0});
  ps.SetWords(pskey::kIntercomVox, {s.intercomVox});
  ps.SetWords(pskey::kHandsfreeVox, {s.handsfreeVox});
  ps.Set(pskey::kEdr, {s.edr.begin(), s.edr.end()});
  ps.SetWords(pskey::kFmBlock, {s.fm.begin(), s.fm.end()});
  for (std::size_t i = 0; i < s.speedDial.size(); ++i) {
    // Entry i goes to key 0x2280 + i, so the three entries fill 0x2280 to 0x2282.
    ps.SetWords(static_cast<WORD>(pskey::kSpeedDial + i), SpeedDialWords(s.speedDial[i]));
  }
  ps.SetWords(pskey::kRadioTransmitGain, {s.radioTransmitGain});
  ps.SetWords(pskey::kAudioChannelTimeout, {s.audioChannelTimeoutMs});
}

}  // namespace

std::array<BYTE, 4> HelmetVersion(int versionCode, BYTE type, BYTE number) {
  // versionCode is cut to its low byte; HelmetVersion(42) gives {42, 0, 0, 0}.
  return {static_cast<BYTE>(versionCode), 0, number, type};
}

std::array<BYTE, 4> CameraVersion(BYTE major, BYTE minor, BYTE type, BYTE number) {
  // The byte order is reversed from the arguments: CameraPs's defaults (1, 3, 2, 7) give {7, 2, 3,
  // 1}.
  return {number, type, minor, major};
}

PsDeviceParams HelmetPs(WORD productId, int versionCode) {
  PsDeviceParams params;
  params.usbProductId = productId;
  params.productIdKey = productId;
  params.name = ModelName(productId);
  params.version = HelmetVersion(versionCode);
  return params;
}

PsDeviceParams Family4D10(WORD productId, int versionCode, std::optional<BYTE> baseVersion) {
  PsDeviceParams params = HelmetPs(productId, versionCode);
  // Other products drop baseVersion even when a value is given.
  if (HoldsBaseVersion(productId)) params.baseVersion = baseVersion;
  return params;
}

PsDeviceParams UnconfiguredPs(WORD productId, int versionCode, WORD usbProductId) {
  // Built as a Family4D10 row, so key 675 keeps the real product id while only the USB id differs.
  PsDeviceParams params = Family4D10(productId, versionCode);
  params.usbProductId = usbProductId;
  return params;
}

PsDeviceParams BootFormPs(WORD productId, int versionCode) {
  PsDeviceParams params = Family4D10(productId, versionCode);
  // For example, 0x4D35 becomes 0xCD35.
  params.usbProductId = static_cast<WORD>(productId | kBootFormFlag);
  return params;
}

PsDeviceParams CameraPs(BYTE major, BYTE minor, BYTE type, BYTE number) {
  PsDeviceParams params;
  params.usbProductId = kCameraProductId;
  params.productIdKey = kCameraProductId;
  params.address = {0x00, 0x1A, 0x7D, 0x40, 0x12, 0x34};
  params.name = "VARLO CAM";
  params.version = CameraVersion(major, minor, type, number);
  // With settings cleared, MakePsDevice writes no settings keys for the camera.
  params.settings.reset();
  return params;
}

std::array<PsDeviceParams, 2> TwoUnitPs(bool firstInBootForm) {
  PsDeviceParams unit;
  unit.usbProductId = kPsTwoUnitProductId;
  unit.productIdKey = kPsTwoUnitProductId;
  unit.name = "VARLO GO";
  unit.version = HelmetVersion(12);
  unit.settings.reset();
  // Both units start as copies and differ only in address, plus the first unit's boot-form id when
  // asked.
  std::array<PsDeviceParams, 2> units{unit, unit};
  units[0].address = {0x00, 0x1A, 0x7D, 0x31, 0x00, 0x01};
  units[1].address = {0x00, 0x1A, 0x7D, 0x31, 0x00, 0x02};
  if (firstInBootForm) units[0].usbProductId = static_cast<WORD>(kPsTwoUnitProductId | kBootFormFlag);
  return units;
}

std::shared_ptr<UsbDevice> MakePsDevice(const PsDeviceParams& params) {
  auto device = std::make_shared<UsbDevice>(kMakerVendorId, params.usbProductId);
  DfuFunction& dfu = device->EnableDfu();
  PsKeyStore& ps = dfu.Ps();
  // An empty productIdKey leaves key 675 absent from the store.
  if (params.productIdKey) ps.SetWords(pskey::kProductId, {*params.productIdKey});
  ps.Set(pskey::kAddress, AddressKey(params.address));
  ps.Set(pskey::kName, NameKey(params.name));
  ps.Set(pskey::kVersion, {params.version.begin(), params.version.end()});
  if (params.baseVersion) ps.Set(pskey::kBaseVersion, {*params.baseVersion, 0, 0, 0});
  if (params.settings) StoreSettings(ps, *params.settings);
  // extraKeys are written after the keys above, so they override any of them, and failing reads
  // are set after every key has been written.
  for (const auto& [key, value] : params.extraKeys) ps.Set(key, value);
  for (WORD key : params.unreadableKeys) ps.FailReads(key);
  dfu.RefuseConnections(params.refuseConnections);
  // The version the written image carries, or else the one configured.
  dfu.OnManifest([configured = params.versionAfterUpdate](UsbDevice& updated, const std::vector<BYTE>& image) {
    // Only a version exactly 4 bytes long counts; anything else falls back to versionAfterUpdate,
    // and when both are absent key 676 keeps its value. The write goes to the updated device's
    // store, not to the ps captured here.
    const auto version = ImageVersionOf<4>(image) ? ImageVersionOf<4>(image) : configured;
    if (version) updated.Dfu()->Ps().Set(pskey::kVersion, {version->begin(), version->end()});
  });
  return device;
}

void PsTwoUnitDevice::Plug(UsbBus& bus, DWORD afterMs) const {
  // The first unit is always handed to the bus first.
  for (const auto& unit : units) bus.Plug(unit, afterMs);
}

void PsTwoUnitDevice::Unplug(UsbBus& bus, DWORD afterMs) const {
  for (const auto& unit : units) bus.Unplug(unit, afterMs);
}

PsTwoUnitDevice MakePsTwoUnitDevice(const std::array<PsDeviceParams, 2>& units) {
  return {{MakePsDevice(units[0]), MakePsDevice(units[1])}};
}

CameraCard::CameraCard(std::shared_ptr<SimulatedDrives> drives, bool withMarker) : m_drives(std::move(drives)) {
  // mkdtemp replaces the trailing XXXXXX in place to make a unique folder name.
  std::string pattern = (fs::temp_directory_path() / "varlo-camera-card-XXXXXX").string();
  // If mkdtemp fails, the folder stays empty, and Eject, Insert and the destructor then do
  // nothing.
  if (mkdtemp(pattern.data()) == nullptr) return;
  m_folder = pattern;
  // The marker is written before Insert, so the drive already holds it when it appears.
  if (withMarker) std::ofstream(fs::path(m_folder) / kCameraMarkerFile, std::ios::binary) << "LUMAK";
  Insert();
}

CameraCard::~CameraCard() {
  if (m_folder.empty()) return;
  // The card is detached before its folder is deleted, so the drive never points at a missing
  // folder.
  Eject();
  std::error_code ignored;
  fs::remove_all(m_folder, ignored);
}

void CameraCard::Eject() {
  if (!m_folder.empty()) m_drives->Detach(m_folder);
}

void CameraCard::Insert() {
  if (!m_folder.empty()) m_drives->Attach(m_folder, DRIVE_REMOVABLE);
}

}  // namespace sim
