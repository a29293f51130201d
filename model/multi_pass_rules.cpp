/*
 * Answers the multi-pass questions from small fixed product sets and one sharing table; the
 * busy-reply test combines the pre-update image table with the second-image set.
 */
#include "model/multi_pass_rules.h"

#include "model/pre_update_images.h"
#include "model/product_set.h"
#include "model/product_tables.h"

namespace {

constexpr ProductSet<4> kHoldControlProducts{0x4D06, 0x4D16, 0x4D76, 0x4D86};
constexpr ProductSet<1> kSecondImageProducts{0x5597};

// A device that also takes the container of another product.
struct SharedContainer {
  int device;
  int container;
};
// Sharing is one way: a 0x5451 device takes a 0x5441 container, but a 0x5441 device is not given a
// 0x5451 container.
constexpr SharedContainer kSharedContainers[] = {{0x5451, 0x5441}};

}  // namespace

bool AsksToHoldControls(int productId) { return kHoldControlProducts.Contains(productId); }

bool TakesSecondImage(int productId) { return kSecondImageProducts.Contains(productId); }

bool AsksStatusThroughBusyReplies(int productId) {
  // Both tests are table lookups; for example 0x3340 answers true through its row in the
  // pre-update image table.
  return FindPreUpdateImage(productId) != nullptr || TakesSecondImage(productId);
}

bool AcceptsContainerOf(int deviceProductId, std::uint32_t containerProductId) {
  if (containerProductId == static_cast<std::uint32_t>(deviceProductId)) return true;
  for (const SharedContainer& row : kSharedContainers) {
    if (row.device == deviceProductId && static_cast<std::uint32_t>(row.container) == containerProductId) return true;
  }
  return false;
}

ProductTableView MultiPassRulesTable() {
  ProductTableView view{"multi-pass rules"};
  view.Add(kHoldControlProducts).Add(kSecondImageProducts);
  for (const SharedContainer& row : kSharedContainers) view.Add(row.device).Add(row.container);
  return view;
}
