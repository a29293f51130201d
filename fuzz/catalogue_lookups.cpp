// The product catalogue and the per-product rule tables, asked as the
// program asks them once a device is recognised, for any product id and any
// firmware version a device or a file may report.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "model/archive_rules.h"
#include "model/backup_failure_products.h"
#include "model/camera_drive_files.h"
#include "model/camera_route_rules.h"
#include "model/crc_loader_rules.h"
#include "model/device_scan_rules.h"
#include "model/dfu_rules.h"
#include "model/firmware_version.h"
#include "model/header_rules.h"
#include "model/loader_devices.h"
#include "model/multi_pass_rules.h"
#include "model/offer_rules.h"
#include "model/pre_update_images.h"
#include "model/product_catalogue.h"
#include "model/ps_rules.h"
#include "model/recognition_rules.h"
#include "model/restore_panel_rows.h"
#include "model/update_routes.h"
#include "text/settings_page_names.h"

namespace {

// The braced list calls Int left to right, so the first four bytes read fill the first field; past
// the input's end every field is 0.
FirmwareVersion VersionOf(fuzz::Input& in) { return {in.Int(), in.Int(), in.Int(), in.Int(), in.Int()}; }

// Asks which settings sub-pages the product shows at this major and minor version, then each
// page's name and restore-panel rows.
void AskPages(int productId, const FirmwareVersion& version, int deviceState, int language) {
  int count = 0;
  // Zeroed so that slots the call leaves unfilled read as kind 0.
  int kinds[kMaxSubPages] = {};
  int selected = 0;
  GetSettingsPages(productId, version.major, version.minor, &count, kinds, &selected, deviceState);
  // The count is also capped at kMaxSubPages, so kinds is never read past its end whatever count
  // comes back.
  for (int i = 0; i < count && i < kMaxSubPages; ++i) {
    CString name;
    GetSettingsPageName(name, kinds[i], language);
    RestorePanelRowsFor(productId, kinds[i], version.major, version.minor);
  }
  // Kind 0 is asked as well, so the rows lookup runs even when no page came back.
  RestorePanelRowsFor(productId, 0, version.major, version.minor);
}

void AskDeviceRules(int productId, int otherId, const CString& lap) {
  CString name;
  GetModelName(name, productId, TRUE);
  GetModelName(name, productId, FALSE);
  // name holds what the second GetModelName call left, and is looked up back to an id.
  ProductIdByDeviceName(name);
  IsTargetProductFor(productId, otherId);
  StateQueryFor(productId);
  ExpectedUsbDeviceCount(productId);
  IsRecordedUnderOwnBootFormId(productId);
  IsCountedUsbProductId(productId);
  IsHidFamilyProduct(productId);
  IsTwoUnitInterfaceId(productId);
  IsLapAboveBatchThreshold(productId, lap);
  IsLapInBatchRange5060(productId, lap);
  IsLapInBatchRange4210(productId, lap);
}

void AskUpdateRules(int productId, int otherId, const FirmwareVersion& device, const OfferedVersion& offered,
                    std::int64_t headerVersion) {
  UpdateRouteFor(productId);
  // The offer is weighed against the device's version under the rule looked up for the product.
  IsOfferNewer(OfferRuleFor(productId), device, offered, productId);
  HeaderVersionIsBuildTyped(productId);
  SecondUnitOf(productId);
  HasDfuUpdateFixUps(productId);
  AlternativeImageProduct(productId);
  ImageNamesTargetProduct(productId);
  TakesBatchImage(productId);
  IsLoaderSwitchProduct(productId);
  LoaderUsbIdOf(otherId);
  ShowsNoDfuPopup(productId);
  CameraAndLoaderRuleOf(productId);
  // otherId doubles as a 32-bit container id: a negative int wraps, -1 becoming 0xFFFFFFFF.
  CameraAndLoaderTakesContainer(productId, static_cast<std::uint32_t>(otherId), headerVersion);
  CameraCopyRuleOf(productId);
  CrcLoaderRuleOf(productId);
  AsksToHoldControls(productId);
  TakesSecondImage(productId);
  AsksStatusThroughBusyReplies(productId);
  AcceptsContainerOf(productId, static_cast<std::uint32_t>(otherId));
  ContinuesAfterFailedBackup(productId);
  CameraDriveFilesOf(productId);
  LoaderProductIdOf(productId);
  FindPreUpdateImage(productId);
  SecondaryVersionSuffix(device.secondary, productId);
}

void AskStoreRules(int productId, const CDeviceSettings& record) {
  HasWholeVersionKey(productId);
  HasBaseVersionKey(productId);
  BaseVersionFallbackCode(productId);
  TableVersionCode(productId);
  // Each fixed write's value is computed and thrown away.
  for (const PsFixedWrite& write : ForwardFixUpWrites(productId)) write.Value();
  SettingsReadSteps(productId, record.m_firmware.major, record.m_firmware.minor);
  FeatureWordFallback(productId);
  RestoreWriteItems(productId, record);
  IsArchiveOffered(record);
  MainFirmwareOf(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  // A set flag takes any int as the id, read from four bytes; otherwise two bytes pick a catalogue
  // product or stand as the id.
  const int productId = in.Flag() ? in.Int() : fuzz::ProductId(in);
  const int otherId = in.Flag() ? in.Int() : fuzz::ProductId(in);
  const int deviceState = in.Byte();
  // Kept to 0 to 15, e.g. byte 0x23 (35) gives 3.
  const int language = in.Byte() % 16;
  const int variant = in.Int();
  CDeviceSettings record;
  // The record carries the same id, so the record-based store rules and comparisons see the
  // product asked about.
  record.m_recognizedId = productId;
  record.m_firmware = VersionOf(in);
  record.m_secondFirmware = VersionOf(in);
  const OfferedVersion offered{in.Int(), in.Int(), in.Int(), in.Int()};
  const BOOL typeFirst = in.Flag();
  // Widened before multiplying: 2147483647 times 1000 needs 64 bits.
  const std::int64_t headerVersion = static_cast<std::int64_t>(in.Int()) * 1000;
  const CString lap = fuzz::Text(in.Rest());

  DevicePictureIdFor(productId, [variant] { return variant; });
  PictureDependsOnHardwareVariant(productId);
  AskPages(productId, record.m_firmware, deviceState, language);
  AskDeviceRules(productId, otherId, lap);
  AskUpdateRules(productId, otherId, record.m_firmware, offered, headerVersion);
  AskStoreRules(productId, record);
  // The device's version is compared with the offer twice, through the record's four-part method
  // and the free function whose last argument comes from the input's flag.
  record.CompareFirmwareVersion4(offered.major, offered.minor, offered.type, offered.number);
  CompareFirmwareVersions(record.m_firmware.major, record.m_firmware.minor, record.m_firmware.secondaryType,
                          record.m_firmware.secondary, offered.major, offered.minor, offered.type, offered.number,
                          typeFirst);
  int a = 0, b = 0, c = 0, d = 0;
  // The lap text is parsed as a version too; a to d start at 0 and are shared by both parses.
  ParseVersion2(lap, &a, &b);
  ParseVersion4(lap, &a, &b, &c, &d);
  return 0;
}
