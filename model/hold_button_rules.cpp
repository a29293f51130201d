/*
 * Picks, by product id, the control a device asks the user to hold while a job writes it, or the
 * ordered pair to hold together. Each lookup walks its own table's rows in order, returns the
 * first row whose product set holds the id, and falls back to a fixed answer when none does. The
 * two tables are independent, so a product's pair need not include its single control.
 */
#include "model/hold_button_rules.h"

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

struct HoldButtonRow {
  ProductSet<40> products;
  DeviceControl control;
};
// A product in no row holds PhoneButton. 0x3300 is here but in no two-button row, so it holds
// MinusButton alone yet JogDial with PhoneButton as a pair.
constexpr HoldButtonRow kHoldButtonRows[] = {
    {{0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x3050, 0x3300, 0x4010,
      0x4020, 0x4021, 0x4030, 0x5520, 0x5522, 0x5524, 0x5526, 0x5536, 0x5560, 0x5562, 0x5610, 0x5611,
      0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210},
     DeviceControl::MinusButton},
    {{0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D20, 0x4D21, 0x4D50, 0x6000, 0x6110, 0x6111, 0x6120,
      0x6121},
     DeviceControl::CenterButton},
    {{0x4040}, DeviceControl::LButton},
    {{0x5210}, DeviceControl::PairingButton},
};
constexpr DeviceControl kHoldButtonOther = DeviceControl::PhoneButton;
// The build stops unless HasUniqueProducts accepts these rows' product sets.
static_assert(HasUniqueProducts(kHoldButtonRows, &HoldButtonRow::products));

struct HoldTwoButtonsRow {
  ProductSet<40> products;
  DeviceControl first;
  DeviceControl second;
};
// The two tables can disagree: 0x5526 holds MinusButton alone, but CenterButton then PlusButton as
// a pair.
constexpr HoldTwoButtonsRow kHoldTwoButtonsRows[] = {
    {{0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x3050, 0x4010, 0x4020,
      0x4021, 0x4030, 0x5522, 0x5524, 0x5536, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623,
      0x5624, 0x6210},
     DeviceControl::PlusButton, DeviceControl::MinusButton},
    {{0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D20, 0x4D21, 0x4D50, 0x5526, 0x5720, 0x5910,
      0x5920, 0x6000, 0x6110, 0x6111, 0x6112, 0x6114, 0x6120, 0x6121},
     DeviceControl::CenterButton, DeviceControl::PlusButton},
    {{0x4040}, DeviceControl::LButton, DeviceControl::RButton},
    {{0x5210}, DeviceControl::PttButton, DeviceControl::PairingButton},
};
// Only first and second are read; the lookup never searches this entry's empty product set.
constexpr HoldTwoButtonsRow kHoldTwoButtonsOther = {{}, DeviceControl::JogDial, DeviceControl::PhoneButton};
static_assert(HasUniqueProducts(kHoldTwoButtonsRows, &HoldTwoButtonsRow::products));

}  // namespace

DeviceControl HoldButtonControl(int productId) {
  for (const HoldButtonRow& row : kHoldButtonRows) {
    if (row.products.Contains(productId)) return row.control;
  }
  return kHoldButtonOther;
}

// The pair keeps the row's first-then-second order.
std::pair<DeviceControl, DeviceControl> HoldTwoButtonsControls(int productId) {
  for (const HoldTwoButtonsRow& row : kHoldTwoButtonsRows) {
    if (row.products.Contains(productId)) return {row.first, row.second};
  }
  return {kHoldTwoButtonsOther.first, kHoldTwoButtonsOther.second};
}

ProductTableView HoldButtonRulesTable() {
  return ProductTableView{"hold-button messages"}
      .AddRows(kHoldButtonRows, &HoldButtonRow::products)
      .AddRows(kHoldTwoButtonsRows, &HoldTwoButtonsRow::products);
}
