/*
 * Chooses the fixed-row layout of the DEVICE SETTING page for older products and, for
 * settings-grid products, where DEFAULT and CANCEL go. Both lookups scan a table in order and take
 * the first row whose product set holds the id and whose firmware range holds the record's
 * firmware, checked through CDeviceSettings::IsFirmwareIn. Because of this, one product can have a
 * separate row for each firmware band. FindLegacyLayout returns a pointer into the static table.
 * FindGridButtonBand copies a band out. The table functions expose the same product sets under a
 * name.
 */
#include "model/legacy_layouts.h"

#include <algorithm>

#include "model/product_tables.h"

namespace {

using R = LegacyRow;

// The first matching row wins, so the rows of a family split by firmware must not have overlapping
// ranges, or the earlier row hides the later one. Positions count rows down from the top of the
// band, with row 0 holding the buttons, and a fractional position places a row halfway between two
// rows. For example, 0x4D10 in its BetweenFirmware(4, 1, 4, 2) row has 9.5 rows with a margin of
// 2, PacketLossConcealment at 5.5 between rows 5 and 6, and the note at 8.5.
constexpr LegacyLayout kLegacyLayouts[] = {
    {{0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030},
     AnyFirmware(),
     6,
     2,
     {{R::VoxPhone, 1}, {R::Edr, 2}, {R::HighQualityA2dp, 3}},
     7},
    {{0x2020},
     BelowFirmware(1, 1),
     7,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::HighQualityA2dp, 4}, {R::Sidetone, 5}},
     7},
    {{0x2020},
     FromFirmware(1, 1),
     7,
     5,
     {{R::VoxPhone, 1},
      {R::VoxIntercom, 2},
      {R::Edr, 3},
      {R::HighQualityA2dp, 4},
      {R::Sidetone, 5},
      {R::HushmarkControl, 6}},
     7},
    {{0x2120, 0x4021}, AnyFirmware(), 6, 2, {{R::VoxPhone, 1}}, 7},
    // The restart note of these two families had no row of its own; it takes
    // the row the others give it.
    {{0x6430}, AnyFirmware(), 6, 2, {{R::VoxPhone, 1}}, 7},
    {{0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}, AnyFirmware(), 6, 2, {{R::VoxPhone, 1}, {R::Edr, 2}}, 7},
    {{0x4040}, AnyFirmware(), 7, 5, {{R::Sidetone, 1}}, 7},
    {{0x4D21}, AnyFirmware(), 7, 5, {{R::Sidetone, 1}}, 6},
    {{0x4110, 0x4111, 0x4112, 0x4113}, AnyFirmware(), 7, 5, {{R::Edr, 1}, {R::HighQualityA2dp, 2}}, 7},
    {{0x4120},
     AnyFirmware(),
     7,
     5,
     {{R::Edr, 1}, {R::HighQualityA2dp, 2}, {R::Sidetone, 3}, {R::HushmarkControl, 4}, {R::AutoGainControl, 5}},
     7},
    {{0x6110, 0x6111, 0x6120, 0x6121},
     AnyFirmware(),
     7,
     5,
     {{R::Edr, 1}, {R::HighQualityA2dp, 2}, {R::Sidetone, 3}, {R::HushmarkControl, 4}},
     5},
    {{0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65},
     BelowFirmware(1, 2),
     6.5F,
     5,
     {{R::VoxPhone, 1}, {R::Edr, 2}, {R::EdrNote, 3}, {R::PacketLossConcealment, 4.5F}},
     7},
    {{0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65},
     BetweenFirmware(1, 2, 2, 0),
     6,
     2,
     {{R::VoxPhone, 1}, {R::Edr, 2}, {R::HighQualityA2dp, 3}},
     7},
    {{0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65},
     FromFirmware(2, 0),
     6,
     2,
     {{R::VoxPhone, 1}, {R::Edr, 2}, {R::HighQualityA2dp, 3}, {R::Sidetone, 4}},
     7},
    {{0x4D06, 0x4D16, 0x4D86, 0x4D85},
     AnyFirmware(),
     6,
     2,
     {{R::VoxPhone, 1}, {R::Edr, 2}, {R::HighQualityA2dp, 3}, {R::Sidetone, 4}},
     7},
    {{0x6000}, AnyFirmware(), 7, 5, {{R::VoxPhone, 1}, {R::Edr, 2}, {R::HighQualityA2dp, 3}, {R::Sidetone, 4}}, 7},
    {{0x4D75, 0x5011},
     AnyFirmware(),
     7,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::HighQualityA2dp, 4}, {R::Sidetone, 5}},
     7},
    {{0x4D76},
     AnyFirmware(),
     7,
     2,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::HighQualityA2dp, 4}, {R::Sidetone, 5}},
     7},
    {{0x4D10, 0x4D30, 0x4D40},
     BelowFirmware(4, 0),
     6.5F,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::EdrNote, 4}},
     7},
    {{0x4D10, 0x4D30, 0x4D40},
     BetweenFirmware(4, 0, 4, 1),
     7.5F,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::EdrNote, 4}, {R::PacketLossConcealment, 5.5F}},
     7},
    {{0x4D10, 0x4D30, 0x4D40},
     BetweenFirmware(4, 1, 4, 2),
     9.5F,
     2,
     {{R::VoxPhone, 1},
      {R::VoxIntercom, 2},
      {R::Edr, 3},
      {R::EdrNote, 4},
      {R::PacketLossConcealment, 5.5F},
      {R::HighQualityA2dp, 6.5F},
      {R::MicrophoneBoosting, 7.5F}},
     8.5F},
    {{0x4D10, 0x4D30, 0x4D40},
     BetweenFirmware(4, 2, 5, 0),
     8,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::HighQualityA2dp, 4}, {R::MicrophoneBoosting, 5}},
     7},
    {{0x4D10, 0x4D30, 0x4D40},
     FromFirmware(5, 0),
     8,
     5,
     {{R::VoxPhone, 1},
      {R::VoxIntercom, 2},
      {R::Edr, 3},
      {R::HighQualityA2dp, 4},
      {R::Sidetone, 5},
      {R::MicrophoneBoosting, 6}},
     7},
    // 0x5020 and 0x5070 follow this family below 4.2.
    {{0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080, 0x5020, 0x5070},
     BelowFirmware(4, 0),
     6.5F,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::EdrNote, 4}},
     7},
    {{0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080, 0x5020, 0x5070},
     BetweenFirmware(4, 0, 4, 1),
     7.5F,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::EdrNote, 4}, {R::PacketLossConcealment, 5.5F}},
     7},
    {{0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080, 0x5020, 0x5070},
     BetweenFirmware(4, 1, 4, 2),
     8.5F,
     2,
     {{R::VoxPhone, 1},
      {R::VoxIntercom, 2},
      {R::Edr, 3},
      {R::EdrNote, 4},
      {R::PacketLossConcealment, 5.5F},
      {R::HighQualityA2dp, 6.5F}},
     7.5F},
    {{0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080},
     BetweenFirmware(4, 2, 5, 0),
     7,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::HighQualityA2dp, 4}},
     7},
    {{0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080},
     FromFirmware(5, 0),
     7,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::HighQualityA2dp, 4}, {R::Sidetone, 5}},
     7},
    {{0x5020, 0x5070},
     FromFirmware(4, 2),
     7,
     5,
     {{R::VoxPhone, 1}, {R::VoxIntercom, 2}, {R::Edr, 3}, {R::HighQualityA2dp, 4}},
     7},
    // Gain and time-out keep the places the dialog template gives them.
    {{0x5210}, AnyFirmware(), 4, 5, {{R::RadioTransmitGain, kNotMoved}, {R::AudioChannelTimeout, kNotMoved}}, 7},
};

// Only membership is read, through IsSettingsGridProduct; FindLegacyLayout does not consult this
// set. A grid product in no button-band row, such as 0x0068 or 0x2030, keeps DEFAULT and CANCEL
// where the template put them.
constexpr ProductSet<224> kGridProducts{
    0x0068, 0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x3110,
    0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142,
    0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214,
    0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321B, 0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240,
    0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380, 0x3400, 0x3410,
    0x3420, 0x3430, 0x3500, 0x3540, 0x3560, 0x3570, 0x3701, 0x3800, 0x3900, 0x4023, 0x4050, 0x4210, 0x4310, 0x4330,
    0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426,
    0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5510, 0x5520, 0x5522,
    0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5552, 0x5553, 0x5560, 0x5562, 0x5564, 0x5570,
    0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x5600, 0x5610, 0x5611,
    0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5630, 0x5632, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012,
    0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6038, 0x6039,
    0x6042, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6322, 0x6330, 0x6335, 0x6340, 0x6400, 0x6461, 0x6481, 0x6491,
    0x6500, 0x6510, 0x6600, 0x6610, 0x6620, 0x6700, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6806, 0x6807, 0x6808,
    0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828, 0x6829, 0x6830,
    0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6846, 0x6847, 0x6848, 0x6900, 0x6910, 0x6A01, 0x6A02, 0x6A03, 0x6A04};

// Rows are matched the same way as the layouts, on product and firmware, and the matching row's
// band is copied out whole.
struct ButtonBandRow {
  ProductSet<112> products;
  FirmwareRange firmware;
  ButtonBand band;
};

// The first row that holds the product at its firmware applies. (Row counts
// below 8 lay out as 8, so 0x4210's own counts look the same.)
constexpr ButtonBandRow kGridButtonBands[] = {
    {{0x4210}, BelowFirmware(1, 1), {4, 5}},
    {{0x4210}, BetweenFirmware(1, 1, 1, 2), {6, 5}},
    {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126,
      0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156,
      0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C,
      0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3800, 0x3900,
      0x4210, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532,
      0x5534, 0x5536, 0x5538, 0x5550, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623,
      0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026,
      0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6400},
     AnyFirmware(),
     {7, 5}},
    {{0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380, 0x3400,
      0x3410, 0x3420, 0x3430, 0x3701, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451,
      0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6038, 0x6039, 0x6042,
      0x6322, 0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6620, 0x6700, 0x6900, 0x6910},
     AnyFirmware(),
     {6, 2}},
};

}  // namespace

// The 0x4D20 family rows from BetweenFirmware(4, 2, 5, 0) on no longer list 0x5020 and 0x5070. At
// firmware inside FromFirmware(4, 2), those two fall through to their own row, while below it they
// share the family's rows.
const LegacyLayout* FindLegacyLayout(int productId, const CDeviceSettings& device) {
  const auto it = std::find_if(std::begin(kLegacyLayouts), std::end(kLegacyLayouts), [&](const LegacyLayout& layout) {
    return layout.products.Contains(productId) && device.IsFirmwareIn(layout.firmware);
  });
  // The pointer refers into the static table, so it stays valid for the whole run; null means no
  // row matched at this firmware.
  return it != std::end(kLegacyLayouts) ? &*it : nullptr;
}

// The span covers the same table in the same order that FindLegacyLayout searches.
std::span<const LegacyLayout> LegacyLayoutList() { return kLegacyLayouts; }

// Only the row kind is compared and the position is ignored, so a kNotMoved placement still counts
// as shown. A layout holds at most LegacyPlacements::kCapacity (7) placements, as the 0x4D10
// BetweenFirmware(4, 1, 4, 2) row does; an eighth would make the consteval constructor throw and
// stop the build.
bool ShowsLegacyRow(const LegacyLayout& layout, LegacyRow row) {
  return std::any_of(layout.rows.begin(), layout.rows.end(),
                     [row](const LegacyPlacement& placement) { return placement.row == row; });
}

bool IsSettingsGridProduct(int productId) { return kGridProducts.Contains(productId); }

// The band must not be null, and it is written only when true is returned; on false the caller's
// value is left as it was. The order of rows decides 0x4210: in its BelowFirmware(1, 1) range it
// gets {4, 5}, in BetweenFirmware(1, 1, 1, 2) it gets {6, 5}, and at any other firmware it falls
// through to the AnyFirmware row's {7, 5}. Moving that AnyFirmware row first would hide the two
// banded rows.
bool FindGridButtonBand(int productId, const CDeviceSettings& device, ButtonBand* band) {
  for (const ButtonBandRow& row : kGridButtonBands) {
    if (row.products.Contains(productId) && device.IsFirmwareIn(row.firmware)) {
      *band = row.band;
      return true;
    }
  }
  return false;
}

// Only the product sets are handed over; firmware ranges and placements are not.
ProductTableView LegacyLayoutsTable() {
  ProductTableView view{"legacy layouts"};
  view.AddRows(kLegacyLayouts, &LegacyLayout::products);
  return view;
}

ProductTableView SettingsGridProductsTable() {
  ProductTableView view{"settings grid products"};
  view.Add(kGridProducts);
  return view;
}

ProductTableView GridButtonBandsTable() {
  ProductTableView view{"grid button bands"};
  view.AddRows(kGridButtonBands, &ButtonBandRow::products);
  return view;
}
