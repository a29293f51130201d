/*
 * Maps a product, an archived sub-page kind and an archived firmware version to what the restore
 * page shows. Each product belongs to exactly one RestoreLayout, which is checked at compile time.
 * RestorePanelRowsFor finds that layout. For the basic kind it walks the layout's firmware bands
 * through BandFor, and for the other kinds it returns the layout's fixed masks.
 * RestorePanelRowsTable exposes the same product lists as a named table view.
 */
#include "model/restore_panel_rows.h"

#include <span>

#include "model/firmware_range.h"
#include "model/product_catalogue.h"
#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

// Sets the low count bits, so Rows(3) is 0b111 (rows 1 to 3) and Rows(6) is 63 (all rows). Counts
// up to 8 fit the 8-bit field.
constexpr RestorePanelRows Rows(int count) { return {static_cast<std::uint8_t>((1u << count) - 1u), false}; }
constexpr RestorePanelRows kAllRows = Rows(6);
// Has no row bits and sets list, so the settings list replaces all six rows.
constexpr RestorePanelRows kList = {0, true};
constexpr RestorePanelRows kRowsOneToThreeAndSix = {0b100111, false};

// The first band whose range holds the archived firmware applies.
struct RowsBand {
  FirmwareRange firmware;
  RestorePanelRows shown;
};

constexpr RowsBand kRows1[] = {{AnyFirmware(), Rows(1)}};
constexpr RowsBand kRows2[] = {{AnyFirmware(), Rows(2)}};
constexpr RowsBand kRows3[] = {{AnyFirmware(), Rows(3)}};
constexpr RowsBand kRows4[] = {{AnyFirmware(), Rows(4)}};
constexpr RowsBand kRows5[] = {{AnyFirmware(), Rows(5)}};
constexpr RowsBand kListBand[] = {{AnyFirmware(), kList}};
// Bands are tried in order, so each BelowFirmware band only catches firmware the earlier ones let
// through. Here the row count rises from three to six, drops to five, and the final all-firmware
// band shows six again.
constexpr RowsBand kHeadsetsA[] = {{BelowFirmware(4, 0), Rows(3)}, {BelowFirmware(4, 1), Rows(4)},
                                   {BelowFirmware(4, 2), Rows(6)}, {BelowFirmware(5, 0), Rows(5)},
                                   {AnyFirmware(), Rows(6)}};
constexpr RowsBand kHeadsetsB[] = {{BelowFirmware(4, 0), Rows(3)}, {BelowFirmware(4, 1), Rows(4)},
                                   {BelowFirmware(4, 2), Rows(5)}, {BelowFirmware(5, 0), Rows(4)},
                                   {AnyFirmware(), Rows(5)}};
constexpr RowsBand kHeadsetsC[] = {{BelowFirmware(4, 0), Rows(3)}, {BelowFirmware(4, 1), Rows(4)},
                                   {BelowFirmware(4, 2), Rows(5)}, {AnyFirmware(), Rows(4)}};
constexpr RowsBand kBelow11[] = {{BelowFirmware(1, 1), Rows(5)}, {AnyFirmware(), kAllRows}};
constexpr RowsBand kBelow20[] = {{BelowFirmware(2, 0), Rows(3)}, {AnyFirmware(), Rows(4)}};

// A kind other than basic, speed dial and FM (no sub-pages) keeps every row,
// except on products whose rows hold for any kind.
struct RestoreLayout {
  ProductSet<220> products;
  std::span<const RowsBand> basic;
  RestorePanelRows speedDial;
  RestorePanelRows fm;
  // Layouts that give only four values keep this default, so only those with a fifth value narrow
  // the rows for other kinds.
  RestorePanelRows otherKind = kAllRows;
};

// Each product appears once, as checked below, so the first match in RestorePanelRowsFor is the
// only one. The 0x6010 group differs from the long list group only in its FM rows, which show rows
// 1 to 3 and 6.
constexpr RestoreLayout kLayouts[] = {
    {{0x4D10, 0x4D30, 0x4D40}, kHeadsetsA, Rows(3), kAllRows},
    {{0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080}, kHeadsetsB, Rows(3), kAllRows},
    {{0x5020, 0x5070}, kHeadsetsC, Rows(3), kAllRows},
    {{0x6000, 0x4D85, 0x6110, 0x6111, 0x6120, 0x6121}, kRows4, Rows(3), kAllRows},
    {{0x4D21, 0x6430}, kRows1, Rows(3), kAllRows},
    {{0x4D75, 0x5011, 0x4120}, kRows5, Rows(3), kAllRows},
    {{0x4040}, kRows1, kAllRows, kAllRows},
    {{0x2020}, kBelow11, Rows(3), kAllRows},
    {{0x4110, 0x4111, 0x4112, 0x4113, 0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
     kRows2, Rows(3), kAllRows},
    {{0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65}, kBelow20, Rows(3), kAllRows},
    {{0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}, kRows3, Rows(3), Rows(3), Rows(3)},
    {{0x2120, 0x4021}, kRows1, Rows(1), Rows(1), Rows(1)},
    {{0x5210}, kRows2, Rows(2), Rows(2), Rows(2)},
    {{0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x3110,
      0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140,
      0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212,
      0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321B, 0x321C, 0x3221, 0x3223, 0x3232,
      0x3233, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370,
      0x3380, 0x3400, 0x3410, 0x3420, 0x3430, 0x3500, 0x3540, 0x3560, 0x3570, 0x3701, 0x3800, 0x3900, 0x4023,
      0x4050, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D76,
      0x4D86, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434,
      0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530,
      0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5552, 0x5553, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580,
      0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x5600, 0x5610, 0x5611, 0x5612,
      0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5630, 0x5632, 0x5710, 0x5720, 0x5910, 0x5920, 0x6038, 0x6039,
      0x6042, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6322, 0x6330, 0x6335, 0x6340, 0x6400, 0x6461, 0x6481,
      0x6491, 0x6500, 0x6510, 0x6600, 0x6610, 0x6620, 0x6700, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6806,
      0x6807, 0x6808, 0x6810, 0x6811, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828,
      0x6829, 0x6830, 0x6831, 0x6838, 0x683A, 0x6846, 0x6847, 0x6848, 0x6900, 0x6910, 0x6A01, 0x6A02, 0x6A03,
      0x6A04},
     kListBand, Rows(3), kAllRows},
    {{0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034,
      0x6036},
     kListBand, Rows(3), kRowsOneToThreeAndSix},
};
static_assert(HasUniqueProducts(kLayouts, &RestoreLayout::products));

// Returns the first band whose range holds major.minor. Every band list here ends with
// AnyFirmware, so the empty result comes only if that range misses the version.
RestorePanelRows BandFor(std::span<const RowsBand> bands, int major, int minor) {
  for (const RowsBand& band : bands) {
    if (band.firmware.Contains(major, minor)) return band.shown;
  }
  return {};
}

}  // namespace

// Scans the layouts for the product. The basic kind goes through the firmware bands, speed dial
// and SUBPAGE_SECOND return fixed masks, and any other kind value returns otherKind. A product in
// no layout leaves the loop and gets the empty result.
RestorePanelRows RestorePanelRowsFor(int productId, int subPageKind, int major, int minor) {
  for (const RestoreLayout& layout : kLayouts) {
    if (!layout.products.Contains(productId)) continue;
    switch (subPageKind) {
      case SUBPAGE_BASIC: return BandFor(layout.basic, major, minor);
      case SUBPAGE_SPEED_DIAL: return layout.speedDial;
      case SUBPAGE_SECOND: return layout.fm;
      default: return layout.otherKind;
    }
  }
  return {};
}

// Lists the same product sets under the label "restore panel rows", so the view holds exactly the
// products RestorePanelRowsFor knows.
ProductTableView RestorePanelRowsTable() {
  ProductTableView view{"restore panel rows"};
  view.AddRows(kLayouts, &RestoreLayout::products);
  return view;
}
