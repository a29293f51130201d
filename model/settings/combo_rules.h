// What a choice in a combo cell of the settings grid stores, per product
// group: the row's setting and how the chosen index becomes its value, and
// the rows that follow the choice (an equaliser row whose options change
// with the speakers, rows enabled or disabled by it).
#pragma once

#include <array>
#include <span>
#include <type_traits>

#include "model/product_set.h"
#include "model/settings/click_rules.h"
#include "model/settings/vocabulary.h"

// A choice row's rule; a case lists its rules in the order of the grid's
// rows, so a rule's row is its place, and the places of the rows without a
// choice (switches) hold no rule.
struct ComboRule {
  TextRef label;
  Pos pos;              // what the choice is stored in
  Transform selection;  // the index the stored value selects; a pick stores its inverse
  std::span<const Effect> effects{};
};

// The places of n switch rows between a table's choices.
template <std::size_t N>
inline constexpr std::array<ComboRule, N> kSwitchRows{};

// A table of choice rules and runs of them (switch rows included), in order.
template <class Part>
inline constexpr std::size_t kRowsIn = 1;
template <std::size_t N>
inline constexpr std::size_t kRowsIn<std::array<ComboRule, N>> = N;
template <class... Parts>
consteval std::array<ComboRule, (kRowsIn<Parts> + ...)> ComboRows(const Parts&... parts) {
  std::array<ComboRule, (kRowsIn<Parts> + ...)> rows{};
  std::size_t next = 0;
  const auto add = [&](const auto& part) {
    if constexpr (std::is_same_v<std::decay_t<decltype(part)>, ComboRule>) {
      rows[next++] = part;
    } else {
      for (const ComboRule& rule : part) rows[next++] = rule;
    }
  };
  (add(parts), ...);
  return rows;
}

struct ComboCase {
  Cond cond;
  std::span<const ComboRule> rules;
};

struct ComboGroup {
  ProductSet<24> products;
  std::span<const ComboCase> cases;
};

const ComboCase* FindComboCase(const SettingsContext& context);
// The rule of a row: the case's rule at that place, if the row is a choice.
const ComboRule* FindComboRule(const ComboCase& comboCase, int row);

// A pick of option index on the combo of row: its rule stores the value in
// the working copy and runs its effects. False when no rule serves the row.
bool ApplyChoice(const SettingsContext& context, CDeviceSettings& working, int row, int index, GridCells& cells);

std::span<const ComboGroup> ComboGroupChain();
