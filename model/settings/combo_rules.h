// What a choice in a combo cell of the settings grid stores, per product
// group: the row's setting and how the chosen index becomes its value, and
// the rows that follow the choice (an equaliser row whose options change
// with the speakers, rows enabled or disabled by it).
#pragma once

#include <span>

#include "model/product_set.h"
#include "model/settings/click_rules.h"
#include "model/settings/vocabulary.h"

struct ComboRule {
  int row;
  TextRef label;
  Pos pos;              // what the choice is stored in
  Transform selection;  // the index the stored value selects; a pick stores its inverse
  std::span<const Effect> effects{};
};

struct ComboCase {
  Cond cond;
  std::span<const ComboRule> rules;
};

struct ComboGroup {
  ProductSet<24> products;
  std::span<const ComboCase> cases;
};

const ComboCase* FindComboCase(const SettingsContext& context);
const ComboRule* FindComboRule(const ComboCase& comboCase, int row);

// A pick of option index on the combo of row: its rule stores the value in
// the working copy and runs its effects. False when no rule serves the row.
bool ApplyChoice(const SettingsContext& context, CDeviceSettings& working, int row, int index, GridCells& cells);

std::span<const ComboGroup> ComboGroupChain();
std::span<const ComboGroup> ComboRules4210();
std::span<const ComboGroup> ComboRules6042();
std::span<const ComboGroup> ComboRulesBelow3200();
std::span<const ComboGroup> ComboRules3200();
std::span<const ComboGroup> ComboRules5000();
