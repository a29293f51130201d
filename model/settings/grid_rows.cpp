#include "model/settings/grid_rows.h"

#include <algorithm>

#include "model/product_tables.h"
#include "model/settings/product_index.h"

std::span<const GridGroupRow> GridGroupChain() {
  static const std::vector<GridGroupRow> chain = [] {
    std::vector<GridGroupRow> all;
    const std::span<const GridGroupRow> families[] = {
        GridRows4210(), GridRows4310(), GridRows5424(), GridRows3300(), GridRows5520(), GridRows5534(), GridRows3052(),
        GridRows3350(), GridRows5591(), GridRows6461(), GridRows5526(), GridRows5510(), GridRows5570(), GridRows5530(),
        GridRows3560(), GridRows3110(), GridRows3128(), GridRows6801(), GridRows68xx(), GridRows5553(), GridRows3170(),
        GridRows3211(), GridRows3212(), GridRows3132(), GridRows3223(), GridRows3232(), GridRows3320(), GridRows3116(),
        GridRows5710(), GridRows5522(), GridRows6210(), GridRows5410(), GridRows6010(), GridRows6042()};
    for (const auto family : families) all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return chain;
}

const GridTable* FindGridTable(const SettingsContext& context) {
  static const ProductIndex<GridGroupRow> index(GridGroupChain());
  for (const GridGroupRow* row : index.Groups(context.productId)) {
    if (row->cond.Holds(context)) return row->table;
  }
  return nullptr;
}

GridRowModel BuildGridRow(const RowSpec& spec, const SettingsContext& context, const CDeviceSettings& working) {
  GridRowModel row;
  row.label = spec.label;
  row.help = spec.help;
  row.enabled = spec.enabling.Enabled(context, working);
  const int value = spec.pos.Read(working);
  if (spec.IsChoice()) {
    row.choice = true;
    const AlternativeOptions* alternative = spec.alternative;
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
