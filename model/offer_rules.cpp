/*
 * Picks each product's offer rule and judges an offer by that rule. The four-part product compares
 * its whole version; every other rule compares major.minor first and then settles a tie by the
 * device's secondary type, so Batch5060 is answered here exactly as Default.
 */
#include "model/offer_rules.h"

#include "model/product_ids.h"
#include "model/product_set.h"
#include "model/product_tables.h"
#include "model/update_routes.h"

namespace {


// The long HID routes, and the CRC loader route but its short products.
bool IsOnHidList(int productId) {
  const UpdateRoute route = UpdateRouteFor(productId);
  if (route == UpdateRoute::HidCrcLoader) return !kShortCrcLoaderProducts.Contains(productId);
  return IsLongHidRoute(route);
}

}  // namespace

OfferRule OfferRuleFor(int productId) {
  if (productId == kFourPartVersionProduct) return OfferRule::FourPart;
  if (productId == kAddressBatchProduct) return OfferRule::Batch5060;
  return IsOnHidList(productId) ? OfferRule::HidList : OfferRule::Default;
}

bool IsOfferNewer(OfferRule rule, const FirmwareVersion& device, const OfferedVersion& offered, int productId) {
  if (rule == OfferRule::FourPart) {
    return CompareFirmwareVersions(device.major, device.minor, device.secondaryType, device.secondary, offered.major,
                                   offered.minor, offered.type, offered.number,
                                   productId == kFourPartVersionProduct) < 0;
  }
  const int c = CompareVersion(device.major, device.minor, offered.major, offered.minor);
  // A release-candidate device takes an offer of the same major.minor as newer, e.g. a 2.1 RC
  // device against an offered 2.1.
  if (device.secondaryType == VERSION_TYPE_RC) return c <= 0;
  if (rule == OfferRule::HidList && device.secondaryType != VERSION_TYPE_BUILD) {
    // Here the device's own secondary number plays no part: at the same major.minor any offered
    // number above 0 counts as newer.
    return c < 0 || (c == 0 && offered.number > 0);
  }
  return c < 0 || (c == 0 && device.secondary < offered.number);
}

ProductTableView OfferRulesTable() {
  ProductTableView view{"offer rules"};
  view.Add(kFourPartVersionProduct).Add(kAddressBatchProduct);
  return view;
}
