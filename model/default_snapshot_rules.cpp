/*
 * Finds the first snapshot row listing the product, then runs each action whose product filter
 * passes and whose firmware range holds for the device record, either copying a whole word from
 * device to snapshot or writing a position in the snapshot. Afterwards one fixed write for 0x3128
 * follows. The same rows also feed a product table view.
 */
#include "model/default_snapshot_rules.h"

#include <algorithm>

#include "model/product_tables.h"

void ApplyDefaultSnapshotRules(int productId, const CDeviceSettings& device, CDeviceSettings& snapshot) {
  const auto rows = DefaultSnapshotRows();
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [productId](const DefaultRow& r) { return r.products.Contains(productId); });
  if (row != rows.end()) {
    for (const DefaultAction& action : row->actions) {
      if (action.only.size() != 0 && !action.only.Contains(productId)) continue;
      if (!device.IsFirmwareIn(action.firmware)) continue;
      switch (action.kind) {
        case DefaultAction::Kind::WordFromDevice:
          snapshot.m_words[action.word] = device.m_words[action.word];
          break;
        case DefaultAction::Kind::Write:
          action.pos.Write(snapshot, action.value);
          break;
      }
    }
  }
  // This runs after the row's actions, so it overrides anything they wrote to the same field,
  // including a word copied from the device.
  if (productId == 0x3128) snapshot.SetChannelSettingW3At6To9(1);
}

ProductTableView DefaultSnapshotRulesTable() {
  ProductTableView view{"default snapshot rules"};
  for (const DefaultRow& row : DefaultSnapshotRows()) view.Add(row.products);
  return view;
}
