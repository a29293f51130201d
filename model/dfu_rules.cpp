/*
 * Answers firmware-update (DFU) questions about a product id by looking it up in fixed tables. The
 * tables are three product sets, a row list that maps recorded products to an alternative product,
 * and loader rows that pair a product with a second USB id. Each query is one membership test or
 * one row scan, and gets false or 0 for an id that no table holds. No query depends on another, so
 * callers may use them in any order. DfuRulesTable collects every id the tables name into one
 * view.
 */
#include "model/dfu_rules.h"

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

constexpr ProductSet<8> kFixUpProducts{0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5020, 0x5060, 0x5061, 0x5070};
constexpr ProductSet<3> kTargetNamedProducts{0x4D45, 0x4D65, 0x5050};
constexpr ProductSet<2> kBatchImageProducts{0x5010, 0x5060};

struct AlternativeRow {
  ProductSet<2> recorded;
  int alternative;
};
// The first row whose set holds the id gives its alternative, and the static_assert keeps ids
// unique across rows. Example: 0x5060 gives 0x5061, and an id in no row gives 0.
constexpr AlternativeRow kAlternatives[] = {
    {{0x4D05, 0x4D55}, 0x4D35}, {{0x4D10, 0x4D40}, 0x4D30}, {{0x4D45, 0x4D65}, 0x4D15},
    {{0x4D50}, 0x4D20},         {{0x5010, 0x5060}, 0x5061}, {{0x5020}, 0x5070},
    {{0x5030}, 0x5080},         {{0x5050}, 0x5040},
};
static_assert(HasUniqueProducts(kAlternatives, &AlternativeRow::recorded));

struct LoaderRow {
  int productId;
  int loaderId;
};
// Each loader id is the product id plus one. The loader ids themselves are not in the productId
// column, so IsLoaderSwitchProduct is false for them.
constexpr LoaderRow kLoaders[] = {{0x6020, 0x6021}, {0x6022, 0x6023}, {0x6024, 0x6025}};

constexpr ProductSet<16> kNoPopupProducts{0x3010, 0x3020, 0x4120, 0x5310, 0x6000, 0x6020, 0x6022, 0x6024,
                                          0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};

}  // namespace

bool HasDfuUpdateFixUps(int productId) { return kFixUpProducts.Contains(productId); }

int AlternativeImageProduct(int recordedProductId) {
  for (const AlternativeRow& row : kAlternatives) {
    if (row.recorded.Contains(recordedProductId)) return row.alternative;
  }
  return 0;
}

bool ImageNamesTargetProduct(int recordedProductId) { return kTargetNamedProducts.Contains(recordedProductId); }
bool TakesBatchImage(int recordedProductId) { return kBatchImageProducts.Contains(recordedProductId); }

bool IsLoaderSwitchProduct(int productId) {
  for (const LoaderRow& row : kLoaders) {
    if (row.productId == productId) return true;
  }
  return false;
}

// usbStatus is matched against the productId column. Example: 0x6022 gives 0x6023, and any other
// value gives 0.
int LoaderUsbIdOf(int usbStatus) {
  for (const LoaderRow& row : kLoaders) {
    if (row.productId == usbStatus) return row.loaderId;
  }
  return 0;
}

bool ShowsNoDfuPopup(int productId) { return kNoPopupProducts.Contains(productId); }

// The view holds the four sets, then the recorded ids of each alternative row, then both ids of
// each loader row, then each alternative id.
ProductTableView DfuRulesTable() {
  ProductTableView view{"DFU rules"};
  view.Add(kFixUpProducts).Add(kTargetNamedProducts).Add(kBatchImageProducts).Add(kNoPopupProducts);
  view.AddRows(kAlternatives, &AlternativeRow::recorded);
  for (const LoaderRow& row : kLoaders) view.Add(row.productId).Add(row.loaderId);
  for (const AlternativeRow& row : kAlternatives) view.Add(row.alternative);
  return view;
}
