// The rows the DEVICE SETTING grid shows for a product: per product group,
// in the order the groups are tested, the tables of rows and the conditions
// that choose among them; and the builder that turns the working copy into a
// plain grid model (label, switch or choice, value, options, selection,
// enabled, help button), which the page puts into its grid.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/product_set.h"
#include "model/settings/positions.h"
#include "model/settings/vocabulary.h"

// Options that stand in for a choice's own while another setting of the
// working copy reads one value (an equaliser's presets that follow the
// speakers chosen); read when the grid is built.
struct AlternativeOptions {
  Pos pos;
  int value = 0;
  std::span<const TextRef> options;
};

// One row of a table. A row with options is a choice; without, a switch.
struct RowSpec {
  TextRef label;
  Pos pos;
  Test enableWhen = Test::NonZero;  // a switch shows Enable while pos passes
  std::span<const TextRef> options{};
  Transform selection{};  // a choice selects selection(pos)
  Enabling enabling{};
  bool help = true;
  const AlternativeOptions* alternative = nullptr;
  bool IsChoice() const { return !options.empty(); }
};

constexpr RowSpec Switch(TextRef label, Pos pos, Sense sense = Sense::OnWhenSet, Enabling enabling = kAlways) {
  return RowSpec{label, pos, EnableTest(sense), {}, {}, enabling};
}
// A switch over a code: Enable while the code passes the test.
constexpr RowSpec Switch(TextRef label, Pos pos, Test enableWhen, Enabling enabling = kAlways) {
  return RowSpec{label, pos, enableWhen, {}, {}, enabling};
}
constexpr RowSpec Choice(TextRef label, Pos pos, Transform selection, std::span<const TextRef> options,
                         Enabling enabling = kAlways) {
  return RowSpec{label, pos, Test::NonZero, options, selection, enabling};
}

struct GridTable {
  const char* name;  // the letter or name the rows' Part gives it
  std::span<const RowSpec> rows;
};

// The first row of a group whose condition holds chooses the table.
struct GridGroupRow {
  ProductSet<24> products;
  Cond cond;
  const GridTable* table;
};

// What one grid row shows.
struct GridRowModel {
  TextRef label;
  bool choice = false;
  bool switchOn = false;  // a switch: Enable chosen
  std::span<const TextRef> options{};
  int selection = -1;  // a choice: the index, which may lie outside the options
  bool enabled = true;
  bool help = true;
};

// The table the product shows in its context, or null.
const GridTable* FindGridTable(const SettingsContext& context);
// The rows of that table from the working copy; none for a product without.
std::vector<GridRowModel> BuildGridRows(const SettingsContext& context, const CDeviceSettings& working);
GridRowModel BuildGridRow(const RowSpec& spec, const SettingsContext& context, const CDeviceSettings& working);

// Every group of every product, in the order they are tested.
std::span<const GridGroupRow> GridGroupChain();

// Named choice lists several tables share.
template <std::size_t N>
consteval std::array<TextRef, N> TableEntries(const char* table, int first) {
  std::array<TextRef, N> entries{};
  for (std::size_t i = 0; i < N; ++i) entries[i] = TextRef{table, first + static_cast<int>(i)};
  return entries;
}
