// The variant ids accepted for a chosen target product.
#include "model/product_catalogue.h"

#include <iterator>

#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

// Recognised ids that count as the target besides the target itself.
struct TargetVariants {
  int target;
  ProductSet<2> alsoAccepted;
};

constexpr TargetVariants kTargetVariants[] = {
    {0x4D05, {0x4D35, 0x4D55}},
    {0x4D10, {0x4D30, 0x4D40}},
    {0x4D15, {0x4D45, 0x4D65}},
    {0x4D20, {0x4D50}},
    {0x5010, {0x5060, 0x5061}},
    {0x5020, {0x5070}},
    {0x5030, {0x5080}},
    {0x5040, {0x5050}},
};

}  // namespace

ProductTableView TargetVariantsTable() {
  ProductTableView view{"target variants"};
  for (const TargetVariants& row : kTargetVariants) view.Add(row.target).Add(row.alsoAccepted);
  return view;
}

BOOL IsTargetProductFor(int targetId, int recognizedId) {
  if (recognizedId == targetId) return TRUE;
  for (const TargetVariants& row : kTargetVariants) {
    if (row.target == targetId) return row.alsoAccepted.Contains(recognizedId) ? TRUE : FALSE;
  }
  return FALSE;
}
