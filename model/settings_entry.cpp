/*
 * Decides for each target product where the wizard's NEXT and DEVICE SETTING button lead, and
 * whether that button may be used. SettingsEntryFor takes the first row that lists the product and
 * picks its entry or its fallback by the recognised firmware; unlisted products get
 * BasicThenFocus. SettingsEntryTable hands the rows and the no-button set to the product-table
 * view.
 */
#include "model/settings_entry.h"

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

// A product list's entry where the device's firmware lies in the range, and
// the entry otherwise.
struct SettingsEntryRow {
  ProductSet<7> products;
  FirmwareRange firmware;
  SettingsEntry entry;
  // Defaults to None, so rows with AnyFirmware need not give it.
  SettingsEntry otherwise = SettingsEntry::None;
};

constexpr SettingsEntryRow kSettingsEntryRows[] = {
    {{0x3010, 0x3020, 0x3550, 0x5310, 0x5320, 0x5330, 0x5345}, AnyFirmware(), SettingsEntry::None},
    {{0x3560, 0x3570}, FromFirmware(1, 1), SettingsEntry::BasicThenFocus, SettingsEntry::None},
    {{0x3500}, FromFirmware(2, 2), SettingsEntry::BasicThenFocus, SettingsEntry::None},
    {{0x4111, 0x4112, 0x6600, 0x6610, 0x6620, 0x6700}, AnyFirmware(), SettingsEntry::SpeedDial},
    {{0x6480, 0x6481, 0x6490, 0x6491}, FromFirmware(1, 1), SettingsEntry::Basic, SettingsEntry::SpeedDial},
    {{0x6460, 0x6461}, FromFirmware(2, 1), SettingsEntry::Basic, SettingsEntry::SpeedDial},
};
// A product in two rows would only ever match the first, so duplicates are refused at compile
// time.
static_assert(HasUniqueProducts(kSettingsEntryRows, &SettingsEntryRow::products));

constexpr SettingsEntry kOtherProductsEntry = SettingsEntry::BasicThenFocus;

// Products whose DEVICE SETTING page button stays disabled on the firmware pages.
constexpr ProductSet<7> kNoSettingButtonProducts{0x6816, 0x6831, 0x6839, 0x6840, 0x6A01, 0x6A02, 0x6A04};

}  // namespace

ProductTableView SettingsEntryTable() {
  return ProductTableView{"settings entry"}
      .AddRows(kSettingsEntryRows, &SettingsEntryRow::products)
      .Add(kNoSettingButtonProducts);
}

SettingsEntry SettingsEntryFor(int productId, const CDeviceSettings& device) {
  for (const SettingsEntryRow& row : kSettingsEntryRows) {
    // For 0x6460, a device whose firmware lies in FromFirmware(2, 1) gets Basic, and any other
    // gets SpeedDial.
    if (row.products.Contains(productId)) return device.IsFirmwareIn(row.firmware) ? row.entry : row.otherwise;
  }
  return kOtherProductsEntry;
}

bool DeviceSettingButtonAvailable(int productId, bool nextLeadsToWelcome) {
  return !nextLeadsToWelcome && !kNoSettingButtonProducts.Contains(productId);
}
