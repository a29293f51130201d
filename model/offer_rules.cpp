#include "model/offer_rules.h"

#include "model/product_ids.h"
#include "model/product_set.h"
#include "model/product_tables.h"
#include "model/update_routes.h"

namespace {

constexpr int kFourPartProduct = 0x3020;
constexpr int kBatchProduct = 0x5060;
// The CRC loader products that follow the default rule.
constexpr ProductSet<5> kShortLoaderProducts{0x3500, 0x3540, 0x3550, 0x3560, 0x3570};

// Rows 4 to 12 of the route table, and row 13 but its short loader products.
bool IsOnHidList(int productId) {
  const UpdateRoute route = UpdateRouteFor(productId);
  if (route == UpdateRoute::HidCrcLoader) return !kShortLoaderProducts.Contains(productId);
  return route >= UpdateRoute::HidMultiPass && route <= UpdateRoute::ReportAndHid;
}

}  // namespace

OfferRule OfferRuleFor(int productId) {
  if (productId == kFourPartProduct) return OfferRule::FourPart;
  if (productId == kBatchProduct) return OfferRule::Batch5060;
  return IsOnHidList(productId) ? OfferRule::HidList : OfferRule::Default;
}

bool IsOfferNewer(OfferRule rule, const FirmwareVersion& device, const OfferedVersion& offered, int productId) {
  if (rule == OfferRule::FourPart) {
    return CompareFirmwareVersions(device.major, device.minor, device.secondaryType, device.secondary, offered.major,
                                   offered.minor, offered.type, offered.number,
                                   productId == kProductTypeFirstVersion) < 0;
  }
  const int c = CompareVersion(device.major, device.minor, offered.major, offered.minor);
  if (device.secondaryType == VERSION_TYPE_RC) return c <= 0;
  if (rule == OfferRule::HidList && device.secondaryType != VERSION_TYPE_BUILD) {
    return c < 0 || (c == 0 && offered.number > 0);
  }
  return c < 0 || (c == 0 && device.secondary < offered.number);
}

ProductTableView OfferRulesTable() {
  ProductTableView view{"offer rules"};
  view.Add(kFourPartProduct).Add(kBatchProduct).Add(kShortLoaderProducts);
  return view;
}
