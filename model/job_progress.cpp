/*
 * Works out how the job watch paces a product's firmware job and which box ends a successful
 * update. Each query starts from the facts of the product's update route,
 * RouteFactsOf(UpdateRouteFor(id)), and the product-keyed tables here override them where a
 * product differs. Row tables answer with their first matching row. The budget and the estimates
 * fall back to the route, and the success box falls back to None.
 */
#include "model/job_progress.h"

#include "model/multi_pass_rules.h"
#include "model/product_ids.h"
#include "model/product_set.h"
#include "model/product_tables.h"
#include "model/update_routes.h"

namespace {

struct BudgetRow {
  ProductSet<25> products;
  ProgressBudget budget;
};

// Products with a budget of their own, before the budget of their route.
constexpr BudgetRow kBudgetsById[] = {
    {{0x3500, 0x3540, 0x3550, 0x3560, 0x3570}, {5, 240, 10}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, {5, 210, 10}},
    {{0x3300, 0x5520, 0x5526, 0x5560, 0x5562, 0x5720}, {5, 220, 10}},
    {{0x3060, 0x5510, 0x5570, 0x5576, 0x5580}, {5, 300, 10}},
    {{0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4D05, 0x4D15, 0x4D35,
      0x4D45, 0x4D55, 0x4D65, 0x4D85, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
     {20, 360, 20}},
    {{0x5210}, {15, 80, 15}},
    {{kTwoChipDfuProduct}, {20, 90, 20}},
    {{0x3010, 0x3020}, {15, 273, 20}},
};
static_assert(HasUniqueProducts(kBudgetsById, &BudgetRow::products));

// The camera copy products that need no one to hold a control.
constexpr ProductSet<2> kUnattendedCameraCopyProducts{0x5320, 0x5330};
// These two products also carry their own {15, 273, 20} budget in kBudgetsById.
constexpr ProductSet<2> kWithheldTickProducts{0x3010, 0x3020};

struct BoxRow {
  ProductSet<9> products;
  SuccessBox box;
};
constexpr BoxRow kSuccessBoxes[] = {
    {{0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5011, 0x5020, 0x5060, 0x5061, 0x5070}, SuccessBox::PairAgain},
    {{kTwoChipDfuProduct}, SuccessBox::PowerCycle},
    {{0x3020}, SuccessBox::CameraReconnect},
};
static_assert(HasUniqueProducts(kSuccessBoxes, &BoxRow::products));

}  // namespace

// A product found in kBudgetsById never reaches its route's budget; 0x5210 gets {15, 80, 15}
// whatever its route.
ProgressBudget ProgressBudgetFor(int productId) {
  for (const BudgetRow& row : kBudgetsById) {
    if (row.products.Contains(productId)) return row.budget;
  }
  return RouteFactsOf(UpdateRouteFor(productId)).budget;
}

// The products that differ from their route come first.
WriteEstimate WriteEstimateFor(int productId) {
  // The route's estimate is looked up first, but every check below can still override it.
  const WriteEstimate byRoute = RouteFactsOf(UpdateRouteFor(productId)).write;
  // This check comes before AdvanceTo77, so an external loader unit gets LoaderCount even when its
  // route says AdvanceTo77.
  if (kExternalLoaderUnits.Contains(productId)) return WriteEstimate::LoaderCount;
  if (byRoute == WriteEstimate::AdvanceTo77 || kShortCrcLoaderProducts.Contains(productId) ||
      kUnattendedCameraCopyProducts.Contains(productId)) {
    return WriteEstimate::AdvanceTo77;
  }
  // Reached only when nothing above matched. A product that asks to hold controls but is in
  // kShortCrcLoaderProducts still gets AdvanceTo77.
  if (AsksToHoldControls(productId)) return WriteEstimate::HoldByVariant;
  return byRoute;
}

RestartEstimate RestartEstimateFor(int productId) {
  // The same two sets that force AdvanceTo77 for writing force DfuRestart here.
  if (kShortCrcLoaderProducts.Contains(productId) || kUnattendedCameraCopyProducts.Contains(productId)) {
    return RestartEstimate::DfuRestart;
  }
  return RouteFactsOf(UpdateRouteFor(productId)).restart;
}

// No product overrides this value; it comes from the route alone.
int CheckedImageProgress(int productId) { return RouteFactsOf(UpdateRouteFor(productId)).checkedImageProgress; }

bool WithholdsEstimateTicks(int productId) { return kWithheldTickProducts.Contains(productId); }

// 0x3020 gets CameraReconnect, while 0x3010, which shares its budget and withheld ticks, gets
// None.
SuccessBox SuccessBoxFor(int productId) {
  for (const BoxRow& row : kSuccessBoxes) {
    if (row.products.Contains(productId)) return row.box;
  }
  return SuccessBox::None;
}

ProductTableView JobProgressTable() {
  ProductTableView view{"job progress"};
  view.AddRows(kBudgetsById, &BudgetRow::products)
      .AddRows(kSuccessBoxes, &BoxRow::products)
      .Add(kShortCrcLoaderProducts)
      .Add(kUnattendedCameraCopyProducts)
      .Add(kWithheldTickProducts);
  return view;
}
