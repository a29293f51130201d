/*
 * Reads and writes the persistent store of DFU devices. Each function that looks at devices opens
 * its own DfuEngineRun, walks its paths, skips those that IsDfuCandidatePath rejects and connects
 * before it touches run.Store(). The identity check compares each connected device with the device
 * record and writes fix-up keys on the way. The image check compares the name text in a DFU file's
 * head with the expected identification, and for a 0x5060 batch device it may rewrite the device's
 * identity keys.
 */
#include "firmware/dfu_detection.h"

#include <string>
#include <vector>

#include "device/ps_batch_fixups.h"
#include "firmware/container.h"
#include "model/device_scan_rules.h"
#include "model/dfu_rules.h"
#include "model/product_catalogue.h"
#include "model/product_ids.h"
#include "model/ps_rules.h"
#include "platform/file.h"

namespace {

constexpr WORD kKeyAddress = 1;
constexpr WORD kKeyIntercomVox = 664;
constexpr WORD kKeyHandsfreeVox = 665;
constexpr WORD kKeyProductId = 675;
constexpr WORD kKeyVersion = 676;
constexpr WORD kKeyUsbProductId = 703;
constexpr WORD kKeyUsbProductString = 706;
constexpr WORD kKeyDfuProductId = 715;
constexpr WORD kAddressBytes = 8;
constexpr int kFixUpMajor = 3;
constexpr int kFixUpMinor = 2;
// The address batch of 0x5060 that is given the identity of 0x5011.
constexpr int kUsbProductStringChars = 16;
constexpr const wchar_t* kBlankNameModel = L"DXQ40";

// Reads key 1 and gives its LAP text; empty when it cannot be read.
CString ReadLap(PsStore& store) {
  // Key 1 is read as 8 bytes. A failed read gives an empty text.
  BYTE address[kAddressBytes] = {};
  if (!store.Read(kKeyAddress, address, kAddressBytes)) return CString();
  return LapTextOfAddress(address);
}

// The connected first DFU device's LAP; empty without one.
CString FirstCandidateLap(DfuEngineRun& run) {
  for (const CString& path : run.Paths()) {
    if (!IsDfuCandidatePath(path)) continue;
    // Only the first candidate path is tried. A failed connect gives an empty text rather than
    // moving on to the next path.
    return run.Connect(path) ? ReadLap(run.Store()) : CString();
  }
  return CString();
}

// The model name the USB product string of 0x5011 gives: 16 UTF-16 units.
std::vector<WORD> UsbProductString(int productId) {
  CString name;
  GetModelName(name, productId, FALSE);
  // The name is padded with zeros to 16 units, and a longer name is cut at 16.
  std::vector<WORD> units(kUsbProductStringChars, 0);
  for (int i = 0; i < kUsbProductStringChars && i < name.GetLength(); ++i) {
    units[static_cast<std::size_t>(i)] = static_cast<WORD>(name[i]);
  }
  return units;
}

// The first 1648 bytes of a DFU image; empty when the file is shorter or unreadable.
std::vector<BYTE> ReadImageHead(const CString& path) {
  // The size is checked before the file is opened, so a short file gives an empty head without
  // being opened.
  if (CountFileBytes(path) < kDfuImageHeadBytes) return {};
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return {};
  std::vector<BYTE> head(kDfuImageHeadBytes);
  try {
    // A short read and a CFileException both empty the vector, so callers see a single failure
    // form.
    if (file.Read(head.data(), kDfuImageHeadBytes) != static_cast<UINT>(kDfuImageHeadBytes)) head.clear();
  } catch (const CFileException&) {
    head.clear();
  }
  file.Abort();
  return head;
}

// The batch of 0x5060 that is 0x5011: its first device takes that identity.
bool ReidentifyBatchDevice(const CString& name) {
  DfuEngineRun run;
  for (const CString& path : run.Paths()) {
    if (!IsDfuCandidatePath(path)) continue;
    // As in FirstCandidateLap, only the first candidate is considered. A failed connect, an empty
    // LAP, a LAP outside the batch range or a name other than the batch identity all give false.
    if (!run.Connect(path)) return false;
    const CString lap = ReadLap(run.Store());
    if (lap.IsEmpty() || !IsLapInBatchRange5060(kAddressBatchProduct, lap) ||
        name != DfuImageIdentification(kAddressBatchIdentity, kAddressBatchIdentity)) {
      return false;
    }
    PsStore& store = run.Store();
    store.WriteWord(kKeyProductId, kAddressBatchIdentity);
    store.WriteWord(kKeyUsbProductId, kAddressBatchIdentity);
    store.WriteWord(kKeyDfuProductId, kAddressBatchDfuIdentity);
    store.WriteWords(kKeyUsbProductString, UsbProductString(kAddressBatchIdentity));
    return true;
  }
  return false;
}

}  // namespace

FirmwareVersion ReadDfuFirmwareVersion(PsStore& store, int psProductId, FirmwareVersion carried) {
  BYTE key676[kPsVersionLength] = {};
  const bool read = store.Read(kKeyVersion, key676, kPsVersionLength);
  if (HasWholeVersionKey(psProductId)) {
    return read ? FirmwareVersion{key676[3], key676[2], key676[1], key676[0], 0} : WholeVersionFallback();
  }
  int code = 0;
  FirmwareVersion version = carried;
  // A nonzero first byte is the version code, and bytes 3 and 2 give secondaryType and secondary.
  // Otherwise type and number stay as carried.
  if (read && key676[0] != 0) {
    code = key676[0];
    version.secondaryType = key676[3];
    version.secondary = key676[2];
  } else if (HasBaseVersionKey(psProductId)) {
    BYTE base[kPsVersionLength] = {};
    code = store.Read(kPsKeyBaseVersion, base, kPsVersionLength) ? base[0] : BaseVersionFallbackCode(psProductId);
  } else {
    code = TableVersionCode(psProductId);
  }
  // The code is split into decimal digits: code 32 gives major 3 and minor 2, and a code of 0
  // gives 0.0.
  version.major = code / 10;
  version.minor = code % 10;
  version.extra = 0;
  return version;
}

DfuIdentity CheckDfuIdentity(const CDeviceSettings& record, int productId) {
  DfuEngineRun run;
  FirmwareVersion carried{};
  for (const CString& path : run.Paths()) {
    // Devices with the erased product id are skipped, and so are those that fail to connect.
    if (!IsDfuCandidatePath(path) || IdsOfDfuPath(path).product == kErasedProductId) continue;
    if (!run.Connect(path)) continue;
    PsStore& store = run.Store();
    // If key 675 cannot be read, psProduct keeps kFallbackProductId, and that value goes into the
    // record comparison.
    WORD psProduct = kFallbackProductId;
    store.ReadWord(kKeyProductId, &psProduct);
    // The first mismatching device ends the walk. Devices after it are neither checked nor fixed
    // up.
    if (psProduct != record.m_recognizedId) return DfuIdentity::ProductMismatch;
    const FirmwareVersion device = ReadDfuFirmwareVersion(store, psProduct, carried);
    // This device's version goes to the next device, which uses it when its own key 676 starts
    // with 0.
    carried = device;
    if (record.CompareFirmwareVersion4(device.major, device.minor, device.secondaryType, device.secondary) != 0) {
      return DfuIdentity::VersionMismatch;
    }
    if (HasDfuUpdateFixUps(productId)) {
      // Only for firmware 3.2 is the version key zeroed. The two VOX keys are zeroed for every
      // matching device of a fix-up product.
      if (record.CompareFirmwareVersion2(kFixUpMajor, kFixUpMinor) == 0) {
        store.WriteBytes(kKeyVersion, std::vector<BYTE>(kPsVersionLength, 0));
      }
      store.WriteWord(kKeyIntercomVox, 0);
      store.WriteWord(kKeyHandsfreeVox, 0);
    }
  }
  return DfuIdentity::Pass;
}

CString ReadFirstDfuDeviceLap() {
  DfuEngineRun run;
  return FirstCandidateLap(run);
}

CString DfuImageIdentification(int modelProductId, int productId) {
  CString model;
  GetModelName(model, modelProductId, TRUE);
  // The model name, then '#', then the id as four upper-case hex digits; product 0x5011 ends in
  // "#5011".
  return CString::Formatted(L"%s#%04X", model, productId);
}

bool DfuImageNamesDevice(const CString& path, const CDeviceSettings& record, int productId) {
  const int recorded = record.m_recognizedId;
  const int id = ImageNamesTargetProduct(recorded) ? productId : recorded;
  const CString expected = DfuImageIdentification(recorded, id);
  const std::vector<BYTE> head = ReadImageHead(path);
  if (head.empty()) return false;
  // Exactly as many bytes as the expected text has are taken from offset 16. The trim below then
  // drops spaces at either end before the comparison.
  const std::string nameBytes(reinterpret_cast<const char*>(head.data()) + kDfuImageNameOffset,
                              static_cast<std::size_t>(expected.GetLength()));
  CString name(platform::DecodeAnsi(nameBytes));
  name.Trim();
  if (name == expected) return true;
  // When the name field starts with a space and the expected text starts with kBlankNameModel, the
  // image is accepted without comparing names.
  if (head[kDfuImageNameOffset] == ' ' && expected.Left(5) == kBlankNameModel) return true;
  // The reidentification runs before the alternative names are tried, so it writes to the device
  // even when a later test accepts the image. Its result decides only when no test accepts.
  const bool reidentified = productId == kAddressBatchProduct && ReidentifyBatchDevice(name);
  if (const int alternative = AlternativeImageProduct(recorded)) {
    if (name == DfuImageIdentification(recorded, alternative)) return true;
  }
  if (TakesBatchImage(recorded) && name == DfuImageIdentification(recorded, kAddressBatchProduct)) return true;
  return reidentified;
}
