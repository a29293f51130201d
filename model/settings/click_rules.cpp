#include "model/settings/click_rules.h"

#include <algorithm>
#include <optional>

#include "model/product_tables.h"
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

// The row as the grid's builder shows it for the working copy now.
std::optional<GridRowModel> BuilderRow(const SettingsContext& context, const CDeviceSettings& working, int row) {
  const GridTable* table = FindGridTable(context);
  if (table == nullptr || row < 0 || row >= static_cast<int>(table->rows.size())) return std::nullopt;
  return BuildGridRow(table->rows[static_cast<std::size_t>(row)], context, working);
}

int TargetValue(const Target& target, bool boxChecked) {
  switch (target.kind) {
    case Target::Kind::Inverted:
      return boxChecked ? 0 : 1;
    case Target::Kind::Direct:
      return boxChecked ? 1 : 0;
    case Target::Kind::Constants:
      return boxChecked ? target.whenChecked : target.whenUnchecked;
    default:
      return 0;
  }
}

}  // namespace

bool RunRowEffects(std::span<const Effect> effects, const SettingsContext& context, CDeviceSettings& working, int row,
                   GridCells& cells) {
  const bool boxChecked = cells.HasBox(row) && cells.BoxChecked(row);
  for (const Effect& effect : effects) {
    switch (effect.kind) {
      case Effect::Kind::DisableRows:
        for (const int target : effect.rows) {
          if (target < 0) continue;
          // The builder's rule for the row decides, so the grid agrees with a rebuild.
          const std::optional<GridRowModel> model = BuilderRow(context, working, target);
          cells.SetRowEnabled(target, model ? model->enabled : !Holds(effect.cond, boxChecked, working));
        }
        break;
      case Effect::Kind::SetBox:
        cells.SetBoxChecked(effect.rows[0], effect.value != 0);
        break;
      case Effect::Kind::ToggleBox:
        cells.SetBoxChecked(effect.rows[0], !cells.BoxChecked(effect.rows[0]));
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
        return false;
      case Effect::Kind::RebuildRows:
        for (const int target : effect.rows) {
          if (target < 0) continue;
          if (const std::optional<GridRowModel> model = BuilderRow(context, working, target)) {
            cells.ReplaceRow(target, *model);
          }
        }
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
  static const std::vector<ClickGroup> chain = [] {
    std::vector<ClickGroup> all;
    for (const auto family :
         {ClickRules4210(), ClickRules4310(), ClickRules5520(), ClickRules5426(), ClickRules5510(), ClickRules5580(),
          ClickRules5576(), ClickRules3110(), ClickRules3112(), ClickRules3127(), ClickRules4023(), ClickRules3211(),
          ClickRules3134(), ClickRules3232(), ClickRules3800(), ClickRules5410(), ClickRules6010(), ClickRules6042()})
      all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return chain;
}

const ClickCase* FindClickCase(const SettingsContext& context) {
  // The first group that names the product decides.
  static const ProductIndex<ClickGroup> index(ClickGroupChain());
  const auto groups = index.Groups(context.productId);
  if (groups.empty()) return nullptr;
  for (const ClickCase& clickCase : groups.front()->cases) {
    if (clickCase.cond.Holds(context)) return &clickCase;
  }
  return nullptr;
}

const ClickRule* FindClickRule(const ClickCase& clickCase, int row) {
  const auto it = std::find_if(clickCase.rules.begin(), clickCase.rules.end(),
                               [row](const ClickRule& rule) { return rule.row == row; });
  return it != clickCase.rules.end() ? &*it : nullptr;
}

bool ApplySwitchPress(const SettingsContext& context, CDeviceSettings& working, int row, bool disabled,
                      GridCells& cells) {
  const ClickCase* clickCase = FindClickCase(context);
  if (clickCase == nullptr) return false;
  const ClickRule* rule = FindClickRule(*clickCase, row);
  if (rule == nullptr) return clickCase->switchOthers != OtherRows::Nothing;
  if (rule->target.kind == Target::Kind::Combo) return false;
  if (disabled) return false;
  if (rule->target.kind != Target::Kind::Nothing) {
    const bool boxChecked = cells.HasBox(row) && cells.BoxChecked(row);
    rule->target.pos.Write(working, TargetValue(rule->target, boxChecked));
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
    if (choice != nullptr && working != nullptr && choice->pos.Read(*working) == choice->value) {
      press.help = choice->help;
    }
  } else {
    press.refresh = clickCase->helpOthers == OtherRows::Refresh;
  }
  return press;
}

ProductTableView ClickRulesTable() {
  ProductTableView view{"settings click rules"};
  for (const ClickGroup& group : ClickGroupChain()) view.Add(group.products);
  return view;
}
