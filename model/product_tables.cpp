/*
 * Gathers every per-product table view into one list, built on the first call. The named ids from
 * product_ids.h form a view of their own; every other view comes from its table's file.
 */
#include "model/product_tables.h"

#include "model/product_ids.h"

namespace {

// Ids repeat here, since 0x3020 and 0x4D10 each carry two names, and the view allows duplicates.
// The bit-15 DFU forms 0xD011 and 0xD310 are not added, in line with no catalogue table holding
// such an id.
ProductTableView NamedProductIdsTable() {
  ProductTableView view{"named product ids"};
  view.Add(kFourPartVersionProduct)
      .Add(kCameraProduct)
      .Add(kErasedProductId)
      .Add(kUnconfiguredProductId)
      .Add(kFallbackProductId)
      .Add(kDefaultTargetProduct)
      .Add(kAddressBatchProduct)
      .Add(kAddressBatchIdentity)
      .Add(kHidBlockProduct)
      .Add(kHidCommandProduct)
      .Add(kLoaderProductId)
      .Add(kReportLoaderProductId)
      .Add(kTwoChipDfuProduct)
      .Add(kExternalLoaderUnits)
      .Add(kVersionGateContainerProducts)
      .Add(kZeroSecondaryVersionProducts)
      .Add(kProductFmRegionByFirmware)
      .Add(kProductAutoStartRecording)
      .Add(kPartnerEditionProduct)
      .Add(kTwoUnitProducts)
      .Add(kLanguageRemapAW3Products)
      .Add(kLanguageRemapAProducts)
      .Add(kLanguageRemapBProducts);
  return view;
}

}  // namespace

std::span<const ProductTableView> ProductRuleTables() {
  // A function-local static: built once, with thread-safe initialization, so the span returned
  // below stays valid for the rest of the program.
  static const std::vector<ProductTableView> tables = {
      NamedProductIdsTable(),
      DefaultSettingsTable(),
      DifferenceRulesTable(),
      FeatureGroupsTable(),
      SettingsPagesTable(),
      PicturesTable(),
      TargetVariantsTable(),
      SettingsEntryTable(),
      HeaderRulesTable(),
      BackupFailureProductsTable(),
      HoldButtonRulesTable(),
      DeviceScanTable(),
      RecognitionRulesTable(),
      PsRulesTable(),
      PreUpdateImagesTable(),
      MultiPassRulesTable(),
      LoaderDevicesTable(),
      CameraDriveFilesTable(),
      CameraRouteRulesTable(),
      CrcLoaderRulesTable(),
      ArchiveRulesTable(),
      RestorePanelRowsTable(),
      UpdateRoutesTable(),
      JobProgressTable(),
      OfferRulesTable(),
      DfuRulesTable(),
      LegacyLayoutsTable(),
      SettingsGridProductsTable(),
      GridButtonBandsTable(),
      LegacySwitchesTable(),
      GridRowsTable(),
      ClickRulesTable(),
      ComboRulesTable(),
      BackupRowsTable(),
      DefaultSnapshotRulesTable(),
      SettingsSaveTable(),
      FmWriteRoutesTable(),
      SpeedDialRoutesTable(),
  };
  return tables;
}
