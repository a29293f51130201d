/*
 * Turns the product tables into grid models. GridGroupChain joins every family's group rows once.
 * FindGridTable looks up the product's rows through an index built from that chain and takes the
 * first whose condition holds. BuildGridRows maps that table's RowSpecs through BuildGridRow
 * against the working copy.
 */
#include "model/settings/grid_rows.h"

#include <algorithm>

#include "model/product_tables.h"
#include "model/settings/families.h"
#include "model/settings/product_index.h"

std::span<const GridGroupRow> GridGroupChain() {
  static const std::vector<GridGroupRow> chain = FamilyChain(&SettingsFamily::gridRows);
  return chain;
}

const GridTable* FindGridTable(const SettingsContext& context) {
  static const ProductIndex<GridGroupRow> index(GridGroupChain());
  // The first match wins, so rows with conditions must come before a product's fallback row.
  for (const GridGroupRow* row : index.Groups(context.productId)) {
    if (row->cond.Holds(context)) return row->table;
  }
  // Null when the product has no group rows or none of their conditions holds.
  return nullptr;
}

GridRowModel BuildGridRow(const RowSpec& spec, const SettingsContext& context, const CDeviceSettings& working) {
  GridRowModel row;
  row.label = spec.label;
  row.help = spec.help;
  // Judged against the working copy, so a row locked by another setting follows that setting's
  // current value.
  row.enabled = spec.enabling.Enabled(context, working);
  const int value = spec.pos.Read(working);
  if (spec.IsChoice()) {
    row.choice = true;
    const AlternativeOptions* alternative = spec.alternative;
    // The alternative replaces only the options, and only when its position reads exactly its
    // value. IsChoice still reads spec.options, so the alternative cannot turn a switch into a
    // choice.
    row.options = alternative != nullptr && alternative->pos.Read(working) == alternative->value ? alternative->options
                                                                                                 : spec.options;
    row.selection = spec.selection.Apply(value);
  } else {
    row.switchOn = Passes(spec.enableWhen, value);
  }
  return row;
}

std::vector<GridRowModel> BuildGridRows(const SettingsContext& context, const CDeviceSettings& working) {
  std::vector<GridRowModel> rows;
  // No table gives an empty vector.
  if (const GridTable* table = FindGridTable(context)) {
    for (const RowSpec& spec : table->rows) rows.push_back(BuildGridRow(spec, context, working));
  }
  return rows;
}

ProductTableView GridRowsTable() {
  ProductTableView view{"settings grid rows"};
  for (const GridGroupRow& row : GridGroupChain()) view.Add(row.products);
  return view;
}
