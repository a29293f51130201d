// The settings sub-pages of each product: which of the basic, speed-dial and
// FM radio presets pages a device offers, by firmware and device state.
#include <algorithm>
#include <iterator>

#include "model/firmware_range.h"
#include "model/product_catalogue.h"
#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

// Only the first count entries of kinds are meaningful. The rest are value-initialized, yet they
// are still copied out by GetSettingsPages.
struct PageList {
  int count;
  int kinds[kMaxSubPages];
};

constexpr PageList kNoPages{0, {}};
constexpr PageList kBasic{1, {SUBPAGE_BASIC}};
constexpr PageList kSpeedDialOnly{1, {SUBPAGE_SPEED_DIAL}};
constexpr PageList kBasicSpeedDial{2, {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL}};
// Basic plus the FM radio presets page, which appears here under the name SUBPAGE_SECOND.
constexpr PageList kBasicFm{2, {SUBPAGE_BASIC, SUBPAGE_SECOND}};
constexpr PageList kAllPages{3, {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND}};

// The device states a row tells apart.
enum class DeviceState { Any, Reduced };

// A product list and its pages where the firmware (major, minor) lies in the
// range and the device is in the state; otherwise the other list.
struct PagesRow {
  ProductSet<96> products;
  FirmwareRange firmware;
  DeviceState state;
  PageList pages;
  // Used when the firmware is outside the range or the state does not match. It defaults to no
  // pages.
  PageList otherwise = kNoPages;
};

// The rows differ by firmware range, by whether they require the reduced state, and by the page
// list chosen in each case.
constexpr PagesRow kPageRows[] = {
    {{0x2030, 0x3030, 0x3040, 0x3060, 0x3112, 0x3114, 0x3116, 0x3118, 0x3127, 0x3130, 0x3132,
      0x3134, 0x3136, 0x3140, 0x3146, 0x3148, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3212,
      0x3213, 0x3214, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D, 0x3221, 0x3232,
      0x3233, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330, 0x3800, 0x3900, 0x4310, 0x4330,
      0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D16, 0x4D85, 0x4D86, 0x5414, 0x5416,
      0x5420, 0x5510, 0x5522, 0x5524, 0x5526, 0x5532, 0x5536, 0x5550, 0x5552, 0x5553, 0x5576,
      0x5580, 0x5600, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5710, 0x5720,
      0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032,
      0x6034, 0x6112, 0x6114, 0x6210, 0x6400},
     AnyFirmware(), DeviceState::Any, kAllPages},
    {{0x3032, 0x3050, 0x3110, 0x3211, 0x3215, 0x321B, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410,
      0x3701, 0x4210, 0x5412, 0x5418, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5441,
      0x5442, 0x5444, 0x5445, 0x5451, 0x5520, 0x5530, 0x5534, 0x5538, 0x5570, 0x5590, 0x5591,
      0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6042, 0x6806, 0x6900, 0x6910},
     AnyFirmware(), DeviceState::Reduced, kBasicSpeedDial, kAllPages},
    {{0x0068, 0x2020, 0x3223, 0x3300, 0x3340, 0x3341, 0x3420, 0x3430, 0x4110, 0x4113, 0x4120,
      0x4D06, 0x4D75, 0x4D76, 0x5011, 0x5410, 0x5440, 0x5443, 0x6000, 0x6020, 0x6022, 0x6024,
      0x6036, 0x6038, 0x6039, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450,
      0x6470, 0x6500, 0x6510, 0x6600, 0x6610, 0x6620, 0x6700, 0x6804, 0x6808, 0x6810, 0x6811,
      0x6812, 0x6814, 0x6821, 0x6824, 0x6825, 0x6828, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840,
      0x6846, 0x6847, 0x6848},
     AnyFirmware(), DeviceState::Any, kBasicSpeedDial},
    {{0x3142, 0x5560, 0x5562}, AnyFirmware(), DeviceState::Any, kBasicFm},
    {{0x3070, 0x3124, 0x3128, 0x3150}, AnyFirmware(), DeviceState::Reduced, kBasic, kBasicFm},
    {{0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3010, 0x3020, 0x3080, 0x3152, 0x4010,
      0x4020, 0x4021, 0x4030, 0x4040, 0x5210, 0x5624},
     AnyFirmware(), DeviceState::Any, kBasic},
    {{0x4111, 0x4112}, AnyFirmware(), DeviceState::Any, kSpeedDialOnly},
    {{0x4D05, 0x4D35, 0x4D55}, FromFirmware(1, 3), DeviceState::Any, kBasicSpeedDial, kBasic},
    {{0x4D15, 0x4D45, 0x4D65}, FromFirmware(1, 3), DeviceState::Any, kAllPages, kBasicFm},
    {{0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070,
      0x5080},
     FromFirmware(4, 3), DeviceState::Any, kBasicSpeedDial, kBasic},
    {{0x5040, 0x5050}, FromFirmware(4, 3), DeviceState::Any, kAllPages, kBasicFm},
    {{0x6481, 0x6491}, FromFirmware(1, 1), DeviceState::Any, kBasicSpeedDial, kBasic},
    {{0x6461}, FromFirmware(2, 1), DeviceState::Any, kBasicSpeedDial, kBasic},
    {{0x6801, 0x6802, 0x6803, 0x6807, 0x6816}, FromFirmware(2, 1), DeviceState::Any, kBasicSpeedDial},
};
// Pins the row count so a change to the table must update this check.
static_assert(std::size(kPageRows) == 14);
static_assert(HasUniqueProducts(kPageRows, &PagesRow::products));

// The product's list; products without a row have no settings pages.
const PageList& PagesOf(int productId, int fwMajor, int fwMinor, int deviceState) {
  for (const PagesRow& row : kPageRows) {
    if (!row.products.Contains(productId)) continue;
    // A Reduced row matches only when the caller passes kDeviceStateReduced. For example, 0x3032
    // gets basic and speed dial when reduced, and all three pages otherwise.
    const bool inState = row.state == DeviceState::Any || deviceState == kDeviceStateReduced;
    // Both conditions must hold to get pages. 0x4D05 with firmware inside FromFirmware(1, 3)'s
    // range gets basic and speed dial; with older firmware it gets basic only.
    return row.firmware.Contains(fwMajor, fwMinor) && inState ? row.pages : row.otherwise;
  }
  return kNoPages;
}

}  // namespace

ProductTableView SettingsPagesTable() {
  return ProductTableView{"settings pages"}.AddRows(kPageRows, &PagesRow::products);
}

// Resets the caller's output to no pages. Every slot of kinds is set to SUBPAGE_NONE and the
// selection goes back to the first index.
void ClearSettingsPages(int* count, int kinds[kMaxSubPages], int* selected) {
  *count = 0;
  std::fill(kinds, kinds + kMaxSubPages, SUBPAGE_NONE);
  *selected = 0;
}

// kinds must have room for kMaxSubPages entries, since all of them are written. The selection is
// reset to the first page on every call, so a previous choice is not kept.
void GetSettingsPages(int productId, int fwMajor, int fwMinor, int* count, int kinds[kMaxSubPages],
                      int* selected, int deviceState) {
  const PageList& list = PagesOf(productId, fwMajor, fwMinor, deviceState);
  *count = list.count;
  std::copy(std::begin(list.kinds), std::end(list.kinds), kinds);
  *selected = 0;
}
