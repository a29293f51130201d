// What a press in the settings grid does, per product group: a press on a
// row's help button shows that row's help text, a press on its switch
// writes the working copy and adjusts other rows. The rules are tables in
// one vocabulary: a target (where the switch's state goes) and effects.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/product_set.h"
#include "model/settings/grid_rows.h"
#include "model/settings/positions.h"
#include "model/settings/vocabulary.h"

// Where the switch of the pressed row goes. "The box" is the row's check
// box as the press left it: checked shows Disable chosen, unchecked Enable.
struct Target {
  enum class Kind : std::uint8_t {
    Nothing,    // the row has no entry: the press only refreshes
    Combo,      // a choice row: the press does nothing here
    Switch,     // 1 for the choice the sense names (Enable when on when set), 0 for the other
    Constants,  // whenUnchecked or whenChecked
  };
  Kind kind = Kind::Nothing;
  Pos pos{};
  Sense sense = Sense::OnWhenSet;
  int whenUnchecked = 1;
  int whenChecked = 0;
};
constexpr Target kCombo{Target::Kind::Combo};
constexpr Target SwitchAt(Pos pos, Sense sense = Sense::OnWhenSet) { return {Target::Kind::Switch, pos, sense}; }
constexpr Target Constants(Pos pos, int whenUnchecked, int whenChecked) {
  return {Target::Kind::Constants, pos, Sense::OnWhenSet, whenUnchecked, whenChecked};
}

// A condition an effect tests: the box's state, or a position of the
// working copy.
struct EffectCond {
  enum class Source : std::uint8_t { Always, BoxChecked, BoxUnchecked, Position };
  Source source = Source::Always;
  Pos pos{};
  Test test = Test::NonZero;
};
constexpr EffectCond kBoxChecked{EffectCond::Source::BoxChecked};
constexpr EffectCond kBoxUnchecked{EffectCond::Source::BoxUnchecked};
constexpr EffectCond When(Pos pos, Test test) { return {EffectCond::Source::Position, pos, test}; }

// An effect names the rows it acts on by the setting they show (their
// position); where a row stands is the grid table's business, so a row
// added before it moves nothing here. A row the table does not show is
// left alone.
struct Effect {
  enum class Kind : std::uint8_t {
    Relock,     // rows: enabled or locked anew by the grid rows' own rule for them
    SetBox,     // row: the box checked (value 1) or unchecked (0)
    ToggleBox,  // row
    Write,      // pos = value, while cond (and cond2) hold
    Repaint,
    Rebuild,
    RebuildRows,  // rows: made anew as the grid's rows show them (label, options, value, enabling)
    If,           // then: run while cond and cond2 hold, both tested first
  };
  using Rows = std::array<Pos, 4>;
  Kind kind;
  Rows rows{};
  EffectCond cond{};
  EffectCond cond2{};
  Pos pos{};
  int value = 0;
  std::span<const Effect> then{};
};
constexpr Effect Relock(Effect::Rows rows) { return {Effect::Kind::Relock, rows}; }
constexpr Effect WriteIf(Pos pos, int value, EffectCond cond, EffectCond cond2 = {}) {
  return {Effect::Kind::Write, {}, cond, cond2, pos, value};
}
constexpr Effect Write(Pos pos, int value) { return WriteIf(pos, value, {}); }
constexpr Effect RebuildRows(Effect::Rows rows) { return {Effect::Kind::RebuildRows, rows}; }
// The Audio Boost switch of the row made anew.
constexpr Effect RecreateAudioBoost(Pos row) { return RebuildRows({row}); }
constexpr Effect If(EffectCond cond, EffectCond cond2, std::span<const Effect> then) {
  return {Effect::Kind::If, {}, cond, cond2, {}, 0, then};
}
constexpr Effect SetBox(Pos row, bool checked) { return {Effect::Kind::SetBox, {row}, {}, {}, {}, checked}; }
constexpr Effect ToggleBox(Pos row) { return {Effect::Kind::ToggleBox, {row}}; }
constexpr Effect kRepaint{Effect::Kind::Repaint};
constexpr Effect kRebuild{Effect::Kind::Rebuild};

// A help text chosen by the working copy: `help` while pos holds value (a
// speaker choice made on the page counts before it is saved).
struct HelpChoice {
  Pos pos;
  int value;
  const char* help;
};

// A row's rule; a case lists them in the order of the grid's rows, so a
// rule's row is its place in the list.
struct ClickRule {
  const char* help;  // the help text's getter; "" for none
  int height;        // the help box's height in pixels
  Target target;
  std::span<const Effect> effects{};
  const HelpChoice* helpChoice = nullptr;  // overrides help while it holds
};

// What a press on a row that no rule lists does.
enum class OtherRows : std::uint8_t { Nothing, RefreshOnly, Refresh };

// The rules of one condition of a group.
struct ClickCase {
  Cond cond;
  std::span<const ClickRule> rules;
  OtherRows helpOthers = OtherRows::Nothing;
  OtherRows switchOthers = OtherRows::RefreshOnly;
  // The letter of the rules' table where the grid's tables of the product
  // go by letters too (0x4210); the condition itself is the case's wording.
  const char* letter = "";
};

struct ClickGroup {
  ProductSet<24> products;
  std::span<const ClickCase> cases;
};

// --- applying a press ---------------------------------------------------------------

// What the click rules do to the grid: the grid implements it, tests fake it.
class GridCells {
 public:
  virtual ~GridCells() = default;
  // The row's check box (null state when the row holds none).
  virtual bool HasBox(int row) const = 0;
  virtual bool BoxChecked(int row) const = 0;
  virtual void SetBoxChecked(int row, bool checked) = 0;
  virtual void SetRowEnabled(int row, bool enabled) = 0;
  // The row's value cell (switch or choice) and name made anew from its model.
  virtual void ReplaceRow(int row, const GridRowModel& model) = 0;
  virtual void Repaint() = 0;
  // Every row built anew from the working copy; no cell survives it.
  virtual void Rebuild() = 0;
};

// The case that holds for the product in the context, or null.
const ClickCase* FindClickCase(const SettingsContext& context);
// The rule of a row: the case's rule at that place.
const ClickRule* FindClickRule(const ClickCase& clickCase, int row);

// A press on the switch of a row (column 2): the target is written from the
// box as the press left it, then the effects run. True when the page must
// refresh. A press on a disabled switch changes nothing, and rows the
// effects enable or disable follow the builder's rule for them, so the grid
// after a press shows what a rebuild would.
bool ApplySwitchPress(const SettingsContext& context, CDeviceSettings& working, int row, bool disabled,
                      GridCells& cells);

// A press on a help button (column 0): the text's getter and the box's
// height, or none; refresh is set where the group refreshes instead.
struct HelpPress {
  const char* help = nullptr;
  int height = 0;
  bool refresh = false;
};
// With the working copy, a rule's help choice is made on it.
HelpPress FindHelpPress(const SettingsContext& context, int row, const CDeviceSettings* working = nullptr);

// Runs effects after the press or pick on row; false once they rebuilt the
// whole grid (nothing after that may touch a cell).
bool RunRowEffects(std::span<const Effect> effects, const SettingsContext& context, CDeviceSettings& working, int row,
                   GridCells& cells);

// Every group, in the order they are tested.
std::span<const ClickGroup> ClickGroupChain();
