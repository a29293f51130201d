// Every per-product table with the product ids it names, so that tests can
// hold each table against the product catalogue. Each table file gives its
// view next to the table; ProductRuleTables() gathers them.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "model/product_set.h"

struct ProductTableView {
  explicit ProductTableView(const char* tableName) : name(tableName) {}

  const char* name;
  std::vector<int> ids;  // in row order; a table may name an id more than once

  template <std::size_t Capacity>
  ProductTableView& Add(const ProductSet<Capacity>& products) {
    ids.insert(ids.end(), products.begin(), products.end());
    return *this;
  }
  ProductTableView& Add(int id) {
    ids.push_back(id);
    return *this;
  }
  // The product sets of every row.
  template <class Row, std::size_t N, class Products>
  ProductTableView& AddRows(const Row (&rows)[N], Products Row::*products) {
    for (const Row& row : rows) Add(row.*products);
    return *this;
  }
};

std::span<const ProductTableView> ProductRuleTables();

// The views, each defined beside its table.
ProductTableView DefaultSettingsTable();        // default_settings.cpp
ProductTableView DifferenceRulesTable();        // device_settings.cpp
ProductTableView FeatureGroupsTable();          // feature_word.cpp
ProductTableView SettingsPagesTable();          // catalogue_settings_pages.cpp
ProductTableView PicturesTable();               // catalogue_pictures.cpp
ProductTableView TargetVariantsTable();         // product_catalogue.cpp
ProductTableView SettingsEntryTable();          // settings_entry.cpp
ProductTableView HeaderRulesTable();            // header_rules.cpp
ProductTableView BackupFailureProductsTable();  // backup_failure_products.cpp
ProductTableView HoldButtonRulesTable();        // hold_button_rules.cpp
ProductTableView DeviceScanTable();             // device_scan_rules.cpp
ProductTableView RecognitionRulesTable();       // recognition_rules.cpp
ProductTableView PsRulesTable();                // ps_rules.cpp
ProductTableView PreUpdateImagesTable();        // pre_update_images.cpp
ProductTableView MultiPassRulesTable();         // multi_pass_rules.cpp
ProductTableView LoaderDevicesTable();          // loader_devices.cpp
ProductTableView CameraDriveFilesTable();       // camera_drive_files.cpp
ProductTableView CameraRouteRulesTable();       // camera_route_rules.cpp
ProductTableView CrcLoaderRulesTable();         // crc_loader_rules.cpp
ProductTableView ArchiveRulesTable();           // archive_rules.cpp
ProductTableView RestorePanelRowsTable();       // restore_panel_rows.cpp
ProductTableView UpdateRoutesTable();           // update_routes.cpp
ProductTableView JobProgressTable();            // job_progress.cpp
ProductTableView OfferRulesTable();             // offer_rules.cpp
ProductTableView DfuRulesTable();               // dfu_rules.cpp
ProductTableView LegacyLayoutsTable();          // legacy_layouts.cpp
ProductTableView SettingsGridProductsTable();   // legacy_layouts.cpp
ProductTableView GridButtonBandsTable();        // legacy_layouts.cpp
ProductTableView LegacySwitchesTable();         // legacy_switches.cpp
ProductTableView GridRowsTable();               // settings/grid_rows.cpp
ProductTableView ClickRulesTable();             // settings/click_rules.cpp
ProductTableView ComboRulesTable();             // settings/combo_rules.cpp
ProductTableView BackupRowsTable();             // settings/backup_rows.cpp
ProductTableView DefaultSnapshotRulesTable();   // default_snapshot_rules.cpp
ProductTableView SettingsSaveTable();           // settings_save_rules.cpp
ProductTableView FmWriteRoutesTable();          // fm_write_routes.cpp
ProductTableView SpeedDialRoutesTable();        // speed_dial_routes.cpp
