/*
 * Applies the click tables to a press in the settings grid. FindClickCase takes the first group in
 * the family chain that names the product and returns its first case whose condition holds; a
 * row's rule is the entry at the row's index. ApplySwitchPress writes the rule's target from the
 * row's box, then RunRowEffects finds each named row in the grid table by its position and stops
 * after a full rebuild. FindHelpPress reads the same rule for its help text.
 */
#include "model/settings/click_rules.h"

#include <algorithm>

#include "model/product_tables.h"
#include "model/settings/families.h"
#include "model/settings/product_index.h"

namespace {

bool Holds(const EffectCond& cond, bool boxChecked, const CDeviceSettings& working) {
  switch (cond.source) {
    case EffectCond::Source::Always:
      return true;
    case EffectCond::Source::BoxChecked:
      return boxChecked;
    case EffectCond::Source::BoxUnchecked:
      return !boxChecked;
    case EffectCond::Source::Position:
      return Passes(cond.test, cond.pos.Read(working));
  }
  return false;
}

// Where the grid shows the row of a position, or -1.
int RowOf(const GridTable* table, const Pos& pos) {
  if (table == nullptr || !pos.IsSet()) return -1;
  const auto it =
      std::find_if(table->rows.begin(), table->rows.end(), [&](const RowSpec& spec) { return spec.pos == pos; });
  return it != table->rows.end() ? static_cast<int>(it - table->rows.begin()) : -1;
}

// For Switch, OnWhenSet with the box checked (Disable) gives true == false, so 0, and OffWhenSet
// checked gives 1; unchecked reverses both. Combo and Nothing fall to 0.
int TargetValue(const Target& target, bool boxChecked) {
  switch (target.kind) {
    case Target::Kind::Switch:
      return boxChecked == (target.sense == Sense::OffWhenSet) ? 1 : 0;
    case Target::Kind::Constants:
      return boxChecked ? target.whenChecked : target.whenUnchecked;
    default:
      return 0;
  }
}

}  // namespace

bool RunRowEffects(std::span<const Effect> effects, const SettingsContext& context, CDeviceSettings& working, int row,
                   GridCells& cells) {
  // Read once: a SetBox or ToggleBox on the pressed row does not change conditions later in this
  // list, though a nested If reads the box again in its own call.
  const bool boxChecked = cells.HasBox(row) && cells.BoxChecked(row);
  // With no table every row lookup yields -1, so row effects do nothing while Write, Repaint and
  // Rebuild still act.
  const GridTable* table = FindGridTable(context);
  // The rows an effect names, where the grid shows them, with the builder's
  // rule for each.
  const auto forEachRow = [&](const Effect& effect, const auto& act) {
    for (const Pos& pos : effect.rows) {
      const int target = RowOf(table, pos);
      if (target >= 0) act(target, table->rows[static_cast<std::size_t>(target)]);
    }
  };
  for (const Effect& effect : effects) {
    switch (effect.kind) {
      case Effect::Kind::Relock:
        forEachRow(effect, [&](int target, const RowSpec& spec) {
          // Judged on the working copy as written so far, so a Write placed after this Relock is
          // not seen.
          cells.SetRowEnabled(target, spec.enabling.Enabled(context, working));
        });
        break;
      case Effect::Kind::SetBox:
        forEachRow(effect, [&](int target, const RowSpec&) { cells.SetBoxChecked(target, effect.value != 0); });
        break;
      case Effect::Kind::ToggleBox:
        forEachRow(effect, [&](int target, const RowSpec&) { cells.SetBoxChecked(target, !cells.BoxChecked(target)); });
        break;
      case Effect::Kind::Write:
        if (Holds(effect.cond, boxChecked, working) && Holds(effect.cond2, boxChecked, working)) {
          effect.pos.Write(working, effect.value);
        }
        break;
      case Effect::Kind::Repaint:
        cells.Repaint();
        break;
      case Effect::Kind::Rebuild:
        cells.Rebuild();
        // No cell survives a rebuild, so the remaining effects are skipped and the caller is told.
        return false;
      case Effect::Kind::RebuildRows:
        forEachRow(effect, [&](int target, const RowSpec& spec) {
          cells.ReplaceRow(target, BuildGridRow(spec, context, working));
        });
        break;
      case Effect::Kind::If:
        if (Holds(effect.cond, boxChecked, working) && Holds(effect.cond2, boxChecked, working) &&
            !RunRowEffects(effect.then, context, working, row, cells)) {
          return false;
        }
        break;
    }
  }
  return true;
}

std::span<const ClickGroup> ClickGroupChain() {
  // Built on the first call from each family's click rules; later calls return the same vector.
  static const std::vector<ClickGroup> chain = FamilyChain(&SettingsFamily::clickRules);
  return chain;
}

const ClickCase* FindClickCase(const SettingsContext& context) {
  // The first group that names the product decides.
  static const ProductIndex<ClickGroup> index(ClickGroupChain());
  const auto groups = index.Groups(context.productId);
  if (groups.empty()) return nullptr;
  // Only the front group is read: if none of its cases holds, the result is null even when a later
  // group names the product.
  for (const ClickCase& clickCase : groups.front()->cases) {
    if (clickCase.cond.Holds(context)) return &clickCase;
  }
  return nullptr;
}

const ClickRule* FindClickRule(const ClickCase& clickCase, int row) {
  if (row < 0 || row >= static_cast<int>(clickCase.rules.size())) return nullptr;
  return &clickCase.rules[static_cast<std::size_t>(row)];
}

bool ApplySwitchPress(const SettingsContext& context, CDeviceSettings& working, int row, bool disabled,
                      GridCells& cells) {
  const ClickCase* clickCase = FindClickCase(context);
  if (clickCase == nullptr) return false;
  const ClickRule* rule = FindClickRule(*clickCase, row);
  // A row past the rules refreshes unless the case says Nothing; RefreshOnly and Refresh both give
  // true.
  if (rule == nullptr) return clickCase->switchOthers != OtherRows::Nothing;
  if (rule->target.kind == Target::Kind::Combo) return false;
  if (disabled) return false;
  if (rule->target.kind != Target::Kind::Nothing) {
    const bool boxChecked = cells.HasBox(row) && cells.BoxChecked(row);
    rule->target.pos.Write(working, TargetValue(rule->target, boxChecked));
    // Its result is ignored, so a press that rebuilt the grid still returns true.
    RunRowEffects(rule->effects, context, working, row, cells);
  }
  return true;
}

HelpPress FindHelpPress(const SettingsContext& context, int row, const CDeviceSettings* working) {
  HelpPress press;
  const ClickCase* clickCase = FindClickCase(context);
  if (clickCase == nullptr) return press;
  const ClickRule* rule = FindClickRule(*clickCase, row);
  if (rule != nullptr && rule->help[0] != '\0') {
    press.help = rule->help;
    press.height = rule->height;
    const HelpChoice* choice = rule->helpChoice;
    // With kEqualizerBySpeakers and speaker code 1 in the working copy, the music presets text
    // replaces the equaliser text while the height stays 310.
    if (choice != nullptr && working != nullptr && choice->pos.Read(*working) == choice->value) {
      press.help = choice->help;
    }
  } else {
    // Here RefreshOnly counts as no refresh; only Refresh asks for one.
    press.refresh = clickCase->helpOthers == OtherRows::Refresh;
  }
  return press;
}

ProductTableView ClickRulesTable() {
  ProductTableView view{"settings click rules"};
  for (const ClickGroup& group : ClickGroupChain()) view.Add(group.products);
  return view;
}
