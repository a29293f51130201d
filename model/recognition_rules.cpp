/*
 * Holds the product tables behind the recognition's first probes and answers lookups on them by
 * product id. The state-query rows, the own-boot-form set and the name rules are constant arrays
 * that each lookup scans, falling back to None, 0 or false. RecognitionRulesTable gathers every
 * product id they name into one labelled view.
 */
#include "model/recognition_rules.h"

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

struct StateQueryRow {
  ProductSet<47> products;
  StateQuery query;
};

// A product may sit in at most one row, which the first static_assert below checks, so the row
// order never changes what StateQueryFor returns.
constexpr StateQueryRow kStateQueries[] = {
    {{0x4D16, 0x4D06, 0x4D76, 0x4D86}, StateQuery::StayOnHidWhenNonZero},
    {{0x6510, 0x5590, 0x6042, 0x321B, 0x3085, 0x5553, 0x5552, 0x5630, 0x5632, 0x5600, 0x5601, 0x5441,
      0x5451, 0x5442, 0x5443, 0x5444, 0x5445, 0x6900, 0x6910, 0x3350, 0x3360, 0x3370, 0x3410, 0x3380,
      0x3701, 0x5595, 0x5598, 0x5596, 0x5591, 0x5597, 0x5592, 0x5593, 0x5594, 0x4023, 0x6322, 0x3052,
      0x3072, 0x3082, 0x6038, 0x6039, 0x3340, 0x3420, 0x3430, 0x3341, 0x3400, 0x6500, 0x3150},
     StateQuery::StayOnHidWhenZero},
};
static_assert(HasUniqueProducts(kStateQueries, &StateQueryRow::products));
// Pins the group-B list at the ProductSet capacity of 47, so adding or removing an id there fails
// this check until the count is changed too.
static_assert(kStateQueries[1].products.size() == 47);

// Model words in device names, for devices whose product id key is unreadable.
struct NameRule {
  const wchar_t* word;
  int productId;
};
constexpr NameRule kProductsByName[] = {{L"DXQ40", 0x4D10}, {L"TVK30", 0x5010}};

constexpr ProductSet<11> kOwnBootFormIds{0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D55, 0x4D65,
                                         0x5050, 0x5060, 0x5061, 0x5070, 0x5080};

}  // namespace

ProductTableView RecognitionRulesTable() {
  ProductTableView view{"recognition"};
  // Collects the state-query rows, the own-boot-form set and the two-unit product, then the
  // name-rule products, under the label "recognition".
  view.AddRows(kStateQueries, &StateQueryRow::products).Add(kOwnBootFormIds).Add(kTwoUnitDfuProduct);
  for (const NameRule& rule : kProductsByName) view.Add(rule.productId);
  return view;
}

int ExpectedUsbDeviceCount(int productId) { return productId == kTwoUnitDfuProduct ? 2 : 1; }

int ProductIdByDeviceName(const CString& name) {
  // Rules are tried in order, so a name holding both words gets 0x4D10; a name holding neither,
  // including an empty one, gives 0.
  for (const NameRule& rule : kProductsByName) {
    if (name.Find(rule.word) >= 0) return rule.productId;
  }
  return 0;
}

bool IsRecordedUnderOwnBootFormId(int productId) { return kOwnBootFormIds.Contains(productId); }

StateQuery StateQueryFor(int productId) {
  for (const StateQueryRow& row : kStateQueries) {
    if (row.products.Contains(productId)) return row.query;
  }
  return StateQuery::None;
}
