/*
 * Looks up a product's CRC loader rule by a linear scan of a constant row table, and exposes the
 * same rows as a named product table view.
 */
#include "model/crc_loader_rules.h"

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

struct CrcLoaderRow {
  ProductSet<9> products;
  CrcLoaderRule rule;
};

constexpr CrcLoaderRow kCrcLoaderRows[] = {
    {{0x3500, 0x3540, 0x3550, 0x3560, 0x3570}, {1, 1, BlockLanguage::None}},
    {{0x3110}, {2, 2, BlockLanguage::FromVersion2_1}},
    {{0x3116, 0x3118, 0x3124, 0x3126, 0x3130, 0x3136, 0x3140, 0x3144, 0x3800}, {2, 2, BlockLanguage::Always}},
    {{0x3112, 0x3114, 0x3127, 0x3128, 0x3142, 0x3146, 0x3152}, {2, 2, BlockLanguage::None}},
};
// Each product sits in at most one row, so the first match in the scan is the only one.
static_assert(HasUniqueProducts(kCrcLoaderRows, &CrcLoaderRow::products));

}  // namespace

const CrcLoaderRule* CrcLoaderRuleOf(int productId) {
  for (const CrcLoaderRow& row : kCrcLoaderRows) {
    if (row.products.Contains(productId)) return &row.rule;
  }
  return nullptr;
}

ProductTableView CrcLoaderRulesTable() {
  ProductTableView view{"CRC loader rules"};
  view.AddRows(kCrcLoaderRows, &CrcLoaderRow::products);
  return view;
}
