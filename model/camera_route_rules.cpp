/*
 * Holds the per-product settings of the two camera routes: the camera-and-loader rows and the
 * camera copy rows. Lookups return a pointer to the rule in the first row whose product set holds
 * the id, or null. CameraAndLoaderTakesContainer separately allows a device to accept another
 * product's container once the header version reaches a listed floor. CameraRouteRulesTable chains
 * both tables' product sets into one ProductTableView.
 */
#include "model/camera_route_rules.h"

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

struct CameraAndLoaderRow {
  ProductSet<5> products;
  CameraAndLoaderRule rule;
};

constexpr CameraAndLoaderRow kCameraAndLoaderRows[] = {
    {{0x3132, 0x3134, 0x3156}, {false, false, 2, false, LanguageRestore::Block4}},
    {{0x3148, 0x3154}, {true, false, 2, true, LanguageRestore::Block4Long}},
    {{0x3232, 0x3233, 0x3240}, {false, true, 3, false, LanguageRestore::Block4}},
    {{0x3320}, {false, false, 2, false, LanguageRestore::Block4Extended}},
    {{0x3162, 0x3170, 0x3260, 0x3264, 0x3900}, {false, false, 2, false, LanguageRestore::None}},
};
static_assert(HasUniqueProducts(kCameraAndLoaderRows, &CameraAndLoaderRow::products));

struct CameraCopyRow {
  ProductSet<28> products;
  CameraCopyRule rule;
};

constexpr CameraCopyRow kCameraCopyRows[] = {
    {{0x5510}, {true, false, false, true}},
    {{0x5580}, {true, true, false, true}},
    {{0x5570, 0x5576, 0x3060}, {true, false, false, false}},
    {{0x3310, 0x3330}, {false, false, true, false}},
    {{0x3050, 0x3070, 0x3080, 0x321D, 0x4050, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5534,
      0x5538, 0x5564, 0x5720, 0x6112, 0x6114, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6400},
     {false, false, false, false}},
    {{0x3030, 0x3032, 0x3040, 0x3300, 0x5320, 0x5330, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5536, 0x5550,
      0x5560, 0x5562, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5910, 0x5920, 0x6210},
     {false, false, false, true}},
};
static_assert(HasUniqueProducts(kCameraCopyRows, &CameraCopyRow::products));

// A template shared by both rule tables so each lookup keeps its own rule pointer type.
template <class Row, std::size_t N>
const auto* RuleIn(const Row (&rows)[N], int productId) {
  for (const Row& row : rows) {
    if (row.products.Contains(productId)) return &row.rule;
  }
  // The null is cast to the rule's pointer type so that both returns deduce the same auto return
  // type. A bare nullptr would not compile.
  return static_cast<decltype(&rows[0].rule)>(nullptr);
}

// A device that takes the containers of an older sibling from a header version on.
struct SiblingContainer {
  int device;
  int container;
  std::int64_t lowestHeaderVersion;
};
// 0x3233 accepts a 0x3232 container when the header version is 1020301 or higher; 1020300 is
// refused.
constexpr SiblingContainer kSiblingContainers[] = {{0x3233, 0x3232, 1020301}};

}  // namespace

bool CameraAndLoaderTakesContainer(int deviceProductId, std::uint32_t containerProductId, std::int64_t headerVersion) {
  for (const SiblingContainer& row : kSiblingContainers) {
    // The table stores the container as int, so it is cast to the unsigned type of the incoming
    // container id before the compare.
    if (row.device == deviceProductId && static_cast<std::uint32_t>(row.container) == containerProductId &&
        headerVersion >= row.lowestHeaderVersion) {
      return true;
    }
  }
  return false;
}

const CameraAndLoaderRule* CameraAndLoaderRuleOf(int productId) { return RuleIn(kCameraAndLoaderRows, productId); }

const CameraCopyRule* CameraCopyRuleOf(int productId) { return RuleIn(kCameraCopyRows, productId); }

ProductTableView CameraRouteRulesTable() {
  ProductTableView view{"camera route rules"};
  // AddRows returns the view, which lets the second table's rows be chained onto the same view.
  view.AddRows(kCameraAndLoaderRows, &CameraAndLoaderRow::products).AddRows(kCameraCopyRows, &CameraCopyRow::products);
  return view;
}
