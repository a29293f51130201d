/*
 * Resolves a combo pick to a stored value: the group chain is built once, an index finds the
 * groups naming the product, and the first case whose condition holds yields the row's rule.
 * ApplyChoice then writes the value into the working copy and runs the row's effects.
 */
#include "model/settings/combo_rules.h"

#include <algorithm>
#include <vector>

#include "model/product_tables.h"
#include "model/settings/families.h"
#include "model/settings/product_index.h"

std::span<const ComboGroup> ComboGroupChain() {
  // Built on first call and kept; the returned span views this static vector, so it stays valid.
  static const std::vector<ComboGroup> chain = FamilyChain(&SettingsFamily::comboRules);
  return chain;
}

const ComboCase* FindComboCase(const SettingsContext& context) {
  // The first group that names the product decides.
  static const ProductIndex<ComboGroup> index(ComboGroupChain());
  const auto groups = index.Groups(context.productId);
  if (groups.empty()) return nullptr;
  // Cases are tried in order and the first that holds wins, so narrower conditions must come
  // before broader ones.
  for (const ComboCase& comboCase : groups.front()->cases) {
    if (comboCase.cond.Holds(context)) return &comboCase;
  }
  return nullptr;
}

const ComboRule* FindComboRule(const ComboCase& comboCase, int row) {
  if (row < 0 || row >= static_cast<int>(comboCase.rules.size())) return nullptr;
  const ComboRule& rule = comboCase.rules[static_cast<std::size_t>(row)];
  // Switch places hold default rules whose position is unset, so they yield null.
  return rule.pos.IsSet() ? &rule : nullptr;
}

bool ApplyChoice(const SettingsContext& context, CDeviceSettings& working, int row, int index, GridCells& cells) {
  const ComboCase* comboCase = FindComboCase(context);
  const ComboRule* rule = comboCase != nullptr ? FindComboRule(*comboCase, row) : nullptr;
  if (rule == nullptr) return false;
  // The write comes before the effects so that they see the new value.
  rule->pos.Write(working, rule->selection.Invert(index));
  RunRowEffects(rule->effects, context, working, row, cells);
  return true;
}

ProductTableView ComboRulesTable() {
  ProductTableView view{"settings combo rules"};
  for (const ComboGroup& group : ComboGroupChain()) view.Add(group.products);
  return view;
}
