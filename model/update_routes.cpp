/*
 * Maps each product id to its firmware update route, and each route to the facts that drive it.
 * UpdateRouteFor scans kRouteRows in order and returns the route of the first row that lists the
 * product, falling back to UsbDfu. RouteFactsOf then indexes kRouteFacts by the route's enum
 * value, so the facts table must keep the enum's order and length; a compile-time check enforces
 * this. UpdateRoutesTable and RouteFactsRows expose both tables to the rest of the program, and
 * IsLongHidRoute reads one of the facts.
 */
#include "model/update_routes.h"

#include <cstddef>
#include <iterator>

#include "model/product_tables.h"

namespace {

struct RouteRow {
  // Sized to hold the largest row, CameraCopy's 58 products, because every row shares this one
  // type.
  ProductSet<58> products;
  UpdateRoute route;
};

// The first row that holds the product decides; every other product takes
// the USB DFU path.
constexpr RouteRow kRouteRows[] = {
    {{0x4210}, UpdateRoute::HidImageVersionGate},
    {{0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}, UpdateRoute::HidImage},
    {{0x5345}, UpdateRoute::Stm32Loader},
    {{0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380, 0x3400, 0x3410, 0x3420,
      0x3430, 0x3701, 0x4023, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451,
      0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6038, 0x6039, 0x6322, 0x6461, 0x6481,
      0x6491, 0x6600, 0x6610, 0x6620, 0x6700, 0x6900, 0x6910},
     UpdateRoute::HidMultiPass},
    {{0x6042}, UpdateRoute::HidImageReopen},
    {{0x3150, 0x6500, 0x6510}, UpdateRoute::TripleStage},
    {{0x5630, 0x5632}, UpdateRoute::DualChipTwoImages},
    {{0x5552, 0x5553, 0x5600}, UpdateRoute::DualChip},
    {{0x6A01, 0x6A02, 0x6A03, 0x6A04}, UpdateRoute::ReportChannelPolled},
    {{0x0068, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6806, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812, 0x6814, 0x6815,
      0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6846, 0x6847,
      0x6848},
     UpdateRoute::ReportChannel},
    {{0x3132, 0x3134, 0x3148, 0x3154, 0x3156, 0x3162, 0x3170, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3320, 0x3900},
     UpdateRoute::CameraAndLoader},
    {{0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x3221, 0x3223},
     UpdateRoute::ReportAndHid},
    {{0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3136, 0x3140, 0x3142, 0x3144,
      0x3146, 0x3152, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3800},
     UpdateRoute::HidCrcLoader},
    {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x321D, 0x3300, 0x3310, 0x3330, 0x4050, 0x5320, 0x5330,
      0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534,
      0x5536, 0x5538, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
      0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335,
      0x6340, 0x6400},
     UpdateRoute::CameraCopy},
    {{0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030,
      0x6032, 0x6034, 0x6036},
     UpdateRoute::HidImageWithReboot},
    {{0x6020, 0x6022, 0x6024}, UpdateRoute::LoaderSwitchThenDfu},
};
// The first matching row wins, so a product listed twice would silently take the earlier route;
// the assertion refuses that at compile time.
static_assert(HasUniqueProducts(kRouteRows, &RouteRow::products));

}  // namespace

// Scans the sixteen rows in table order; a product that no row lists takes the USB DFU path.
UpdateRoute UpdateRouteFor(int productId) {
  for (const RouteRow& row : kRouteRows) {
    if (row.products.Contains(productId)) return row.route;
  }
  return UpdateRoute::UsbDfu;
}

ProductTableView UpdateRoutesTable() {
  // Registers every row's product set under this name, so the product-table view can list and
  // check them.
  ProductTableView view{"update routes"};
  view.AddRows(kRouteRows, &RouteRow::products);
  return view;
}

namespace {

using enum UpdateRoute;
using enum RouteSequence;
using enum RoutePreStep;
using enum DeviceBack;
using enum WriteEstimate;
using enum RestartEstimate;

// Seconds before, during and after writing for the short HID image routes: 5 + 245 + 40 = 290 s in
// all.
constexpr ProgressBudget kHidImageBudget{5, 245, 40};
// The longer HID writes: 5 + 700 + 65 = 770 s.
constexpr ProgressBudget kLongHidBudget{5, 700, 65};
// Shared by the external-loader route and the plain USB DFU path: 20 + 420 + 20 = 460 s.
constexpr ProgressBudget kDefaultBudget{20, 420, 20};

// In the order of UpdateRoute.
constexpr RouteFacts kRouteFacts[] = {
    {HidImageVersionGate, Worker, None, ProductInterface, kHidImageBudget, AdvanceTo77, Settle, 2, false},
    {HidImage, Worker, None, ProductInterface, kHidImageBudget, AdvanceTo77, Settle, 2, false},
    {Stm32Loader, Worker, None, TwoUnitChannels, kDefaultBudget, LoaderCount, DfuRestart, 5, false},
    {HidMultiPass, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, true},
    {HidImageReopen, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, true},
    {TripleStage, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, true},
    {DualChipTwoImages, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, true},
    {DualChip, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, true},
    {ReportChannelPolled, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, true},
    {ReportChannel, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, true},
    {CameraAndLoader, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, true},
    {ReportAndHid, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, true},
    {HidCrcLoader, Worker, None, ProductInterface, kLongHidBudget, AdvanceTo97, SettleUnlessHolding, 5, false},
    {CameraCopy, Worker, None, ProductInterface, {5, 240, 10}, HoldOneButton, SettleUnlessHolding, 5, false},
    {HidImageWithReboot, Worker, LoaderCommandThenIdentity, ProductInterface, {5, 250, 10}, AdvanceTo77, DfuRestart, 5,
     false},
    {LoaderSwitchThenDfu, DfuPath, LoaderSwitch, UsbList, {5, 400, 10}, DfuTransfer, DfuRestart, 5, false},
    {UsbDfu, DfuPath, None, UsbList, kDefaultBudget, DfuTransfer, DfuRestart, 5, false},
};

// Row i must describe route i, and the table must end with UsbDfu, the last enumerator; otherwise
// RouteFactsOf would return another route's facts or read past the array.
constexpr bool FactsFollowTheRoutes() {
  for (std::size_t i = 0; i < std::size(kRouteFacts); ++i) {
    if (static_cast<std::size_t>(kRouteFacts[i].route) != i) return false;
  }
  return std::size(kRouteFacts) == static_cast<std::size_t>(UsbDfu) + 1;
}
static_assert(FactsFollowTheRoutes());

}  // namespace

// Indexes directly, without a search, relying on the order that FactsFollowTheRoutes checks.
const RouteFacts& RouteFactsOf(UpdateRoute route) { return kRouteFacts[static_cast<std::size_t>(route)]; }

// Writes the row count through count, which must point to an int, and returns the first row; the
// array is static, so the pointer stays valid.
const RouteFacts* RouteFactsRows(int* count) {
  *count = static_cast<int>(std::size(kRouteFacts));
  return kRouteFacts;
}

// True for the nine routes from HidMultiPass to ReportAndHid; HidCrcLoader shares their budget and
// estimates but is not marked long.
bool IsLongHidRoute(UpdateRoute route) { return RouteFactsOf(route).longHid; }
