// The cross-check of the settings rules' sides over the real engines: for
// every product with grid rows, in every context the rules tell apart, the
// grid rows, the click rules and the combo rules describe the same settings.
// Every switch has a click target, every choice a combo rule, every help
// button a help entry; a press or a pick changes only what it should, a
// rebuild shows it, and the enabling it leaves is a rebuild's. Known
// differences are listed by behaviour; one that stops being true fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "firmware/settings_archive.h"
#include "firmware/settings_archive_reader.h"
#include "model/legacy_layouts.h"
#include "model/settings/backup_rows.h"
#include "model/settings/click_rules.h"
#include "model/settings/combo_rules.h"
#include "model/settings/grid_rows.h"
#include "tests/system/settings_rules_fixture.h"

namespace settings_cross_check_test {
namespace {

using settings_fixture::AllContexts;
using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::GridProductContexts;
using settings_fixture::SeedRecords;
using settings_fixture::Version;

// A difference between the sides that the rules hold on purpose or that is
// not mended yet: product, row, and what differs.
struct KnownDifference {
  int productId;
  int row;
  const char* what;
};
// None today. A whole-word switch (w18 to w24) is no entry but a rule of
// the archived-list comparison below, as it holds for every product.
const std::vector<KnownDifference> kKnownDifferences = {};

// Collects the differences found; those not listed fail, and so does a
// listed one of the kinds the test looks for that was not found.
class Differences {
 public:
  explicit Differences(std::vector<std::string> kinds) : m_kinds(std::move(kinds)) {}
  void Found(int productId, int row, const std::string& what) {
    for (const KnownDifference& known : kKnownDifferences) {
      if (known.productId == productId && known.row == row && what == known.what) {
        m_seen.insert(&known);
        return;
      }
    }
    ADD_FAILURE() << std::hex << "0x" << productId << std::dec << " row " << row << ": " << what;
  }
  ~Differences() {
    for (const KnownDifference& known : kKnownDifferences) {
      if (std::find(m_kinds.begin(), m_kinds.end(), known.what) == m_kinds.end()) continue;
      EXPECT_TRUE(m_seen.count(&known) != 0) << "no longer true: 0x" << std::hex << known.productId << std::dec
                                             << " row " << known.row << ": " << known.what;
    }
  }

 private:
  std::vector<std::string> m_kinds;
  std::set<const KnownDifference*> m_seen;
};

// Copies what the position holds in one record into another. A setter that
// takes a choice rather than the stored code (the speaker accessory's
// index, stored as code + 8) cannot take back what its getter read: the
// position's whole word is copied instead.
void CopyPlace(const Pos& pos, const CDeviceSettings& from, CDeviceSettings& to) {
  pos.Write(to, pos.Read(from));
  if (pos.Read(to) != pos.Read(from) && pos.WordIndex() >= 0) {
    to.m_words[pos.WordIndex()] = from.m_words[pos.WordIndex()];
  }
}

// Every grid row has its entries on the other sides.
TEST(SettingsCrossCheck, EveryRowHasItsClickTargetComboRuleAndHelp) {
  Differences differences({"no click rule", "choice not combo", "choice without combo rule", "switch without target",
                           "help button without help"});
  for (const Device& device : AllContexts()) {
    const SettingsContext context = device.Context();
    const GridTable* table = FindGridTable(context);
    ASSERT_NE(table, nullptr);
    const ClickCase* clickCase = FindClickCase(context);
    const ComboCase* comboCase = FindComboCase(context);
    for (int row = 0; row < static_cast<int>(table->rows.size()); ++row) {
      const RowSpec& spec = table->rows[static_cast<std::size_t>(row)];
      const ClickRule* click = clickCase != nullptr ? FindClickRule(*clickCase, row) : nullptr;
      if (click == nullptr) {
        differences.Found(context.productId, row, "no click rule");
        continue;
      }
      if (spec.IsChoice()) {
        if (click->target.kind != Target::Kind::Combo) differences.Found(context.productId, row, "choice not combo");
        // A product whose choice rules are not built yet has no combo case.
        if (comboCase != nullptr && FindComboRule(*comboCase, row) == nullptr) {
          differences.Found(context.productId, row, "choice without combo rule");
        }
      } else if (click->target.kind == Target::Kind::Combo || click->target.kind == Target::Kind::Nothing) {
        differences.Found(context.productId, row, "switch without target");
      }
      if (spec.help && FindHelpPress(context, row).help == nullptr) {
        differences.Found(context.productId, row, "help button without help");
      }
    }
  }
}

// Each switch pressed to each state: the record changes only where the row
// and its effects write, the row shows what was written, and the enabling
// left behind is a rebuild's.
TEST(SettingsCrossCheck, EverySwitchWritesItsOwnPlaceAndTheGridAgreesWithARebuild) {
  int presses = 0;
  for (const Device& device : AllContexts()) {
    const ClickCase* clickCase = FindClickCase(device.Context());
    ASSERT_NE(clickCase, nullptr) << std::hex << device.Context().productId;
    const GridTable* table = FindGridTable(device.Context());
    ASSERT_NE(table, nullptr);
    for (const CDeviceSettings& seed : SeedRecords(device)) {
      for (int row = 0; row < static_cast<int>(table->rows.size()); ++row) {
        const RowSpec& spec = table->rows[static_cast<std::size_t>(row)];
        const ClickRule* rule = FindClickRule(*clickCase, row);
        ASSERT_NE(rule, nullptr) << "every row has a rule: table " << table->name << " row " << row;
        EXPECT_EQ(spec.IsChoice(), rule->target.kind == Target::Kind::Combo) << table->name << " row " << row;
        if (spec.IsChoice()) continue;
        for (const bool chooseEnable : {true, false}) {
          SCOPED_TRACE(testing::Message() << std::hex << device.Context().productId << std::dec << " table "
                                          << table->name << " row " << row << (chooseEnable ? " Enable" : " Disable"));
          CDeviceSettings working = seed;
          FakeGrid grid(device.Context(), working);
          const bool disabled = !grid.rows[static_cast<std::size_t>(row)].enabled;
          grid.SetBoxChecked(row, !chooseEnable);  // as the press leaves the box
          const CDeviceSettings before = working;
          EXPECT_EQ(ApplySwitchPress(device.Context(), working, row, disabled, grid), !disabled);
          ++presses;
          if (disabled) {
            EXPECT_FALSE(working.IsDifferentFrom(before, TRUE)) << "a disabled switch changes nothing";
            continue;
          }
          const std::vector<GridRowModel> rebuilt = BuildGridRows(device.Context(), working);
          EXPECT_EQ(rebuilt[static_cast<std::size_t>(row)].switchOn, chooseEnable) << "a rebuild shows the choice";
          for (std::size_t r = 0; r < rebuilt.size(); ++r) {
            EXPECT_EQ(grid.rows[r].enabled, rebuilt[r].enabled) << "row " << r << " enabled as a rebuild shows";
            if (!rebuilt[r].choice && static_cast<int>(r) != row) {
              EXPECT_EQ(grid.rows[r].switchOn, rebuilt[r].switchOn) << "row " << r << " shows its value";
            }
          }
          // Only the row's own place and what its effects write have changed.
          CDeviceSettings expected = before;
          CopyPlace(spec.pos, working, expected);
          for (const Effect& effect : rule->effects) {
            for (const Effect& inner : effect.then) {
              if (inner.kind == Effect::Kind::Write) CopyPlace(inner.pos, working, expected);
            }
          }
          EXPECT_FALSE(working.IsDifferentFrom(expected, TRUE)) << "nothing else changed";
        }
      }
    }
  }
  EXPECT_GT(presses, 1000);
}

// Every option of every choice picked: the row's own place changes (and
// what its effects write), a rebuild selects the option, and the grid's
// enabling and values are a rebuild's.
TEST(SettingsCrossCheck, EveryOptionPickedIsWhatARebuildSelects) {
  Differences differences({"a rebuild selects another option", "choice without combo rule"});
  int picks = 0;
  for (const Device& device : GridProductContexts()) {
    const SettingsContext context = device.Context();
    const GridTable* table = FindGridTable(context);
    const ComboCase* comboCase = FindComboCase(context);
    for (int row = 0; table != nullptr && row < static_cast<int>(table->rows.size()); ++row) {
      if (table->rows[static_cast<std::size_t>(row)].IsChoice() &&
          (comboCase == nullptr || FindComboRule(*comboCase, row) == nullptr)) {
        differences.Found(context.productId, row, "choice without combo rule");
      }
    }
    if (comboCase == nullptr) continue;
    for (const CDeviceSettings& seed : SeedRecords(device)) {
      for (int row = 0; row < static_cast<int>(table->rows.size()); ++row) {
        const RowSpec& spec = table->rows[static_cast<std::size_t>(row)];
        const ComboRule* rule = FindComboRule(*comboCase, row);
        if (!spec.IsChoice() || rule == nullptr) continue;
        for (int index = 0; index < static_cast<int>(spec.options.size()); ++index) {
          SCOPED_TRACE(testing::Message() << std::hex << context.productId << std::dec << " " << ConditionText(comboCase->cond)
                                          << " row " << row << " option " << index);
          CDeviceSettings working = seed;
          FakeGrid grid(context, working);
          const CDeviceSettings before = working;
          ASSERT_TRUE(ApplyChoice(context, working, row, index, grid));
          ++picks;
          const std::vector<GridRowModel> rebuilt = BuildGridRows(context, working);
          if (rebuilt[static_cast<std::size_t>(row)].selection != index) {
            differences.Found(context.productId, row, "a rebuild selects another option");
          }
          for (std::size_t r = 0; r < rebuilt.size(); ++r) {
            if (static_cast<int>(r) == row) continue;
            EXPECT_EQ(grid.rows[r].enabled, rebuilt[r].enabled) << "row " << r;
            EXPECT_EQ(grid.rows[r].switchOn, rebuilt[r].switchOn) << "row " << r;
            EXPECT_EQ(grid.rows[r].selection, rebuilt[r].selection) << "row " << r;
          }
          CDeviceSettings expected = before;
          CopyPlace(rule->pos, working, expected);
          for (const Effect& effect : rule->effects) {
            if (effect.kind == Effect::Kind::Write) CopyPlace(effect.pos, working, expected);
          }
          EXPECT_FALSE(working.IsDifferentFrom(expected, TRUE)) << "nothing else changed";
        }
      }
    }
  }
  EXPECT_GT(picks, 500);
}

// Two texts that name one value: the grid's choice words and the list's
// value words differ on purpose ("Disable" and "Disabled").
bool SameText(const TextRef& a, const TextRef& b) {
  const auto word = [](const std::string& name) {
    if (name == "TextDisabled") return std::string("TextDisable");
    if (name == "TextEnabled") return std::string("TextEnable");
    return name;
  };
  return word(a.name) == word(b.name) && a.index == b.index && a.number == b.number && a.literal == b.literal;
}

// A record written to an archive and read back: every setting that the
// list and the grid both show reads the same in both.
TEST(SettingsCrossCheck, TheArchivedListShowsWhatTheGridShows) {
  Differences differences({"the list shows the switch otherwise", "the list shows another choice"});
  int compared = 0;
  int wholeWordsAboveOne = 0;
  for (const Device& device : GridProductContexts()) {
    const SettingsContext context = device.Context();
    for (CDeviceSettings seed : SeedRecords()) {
      seed.m_recognizedId = context.productId;
      seed.m_firmware = device.record.m_firmware;
      ArchivePresence presence;
      const CDeviceSettings archived =
          ParseSettingsArchive(ComposeSettingsArchive(seed, CTime(2026, 1, 2, 3, 4, 5)), &presence);
      SettingsContext archiveContext = context;
      archiveContext.device = &archived;
      const GridTable* table = FindGridTable(context);
      const std::vector<GridRowModel> grid = BuildGridRows(context, seed);
      for (const BackupRowModel& listed : BuildBackupRows(archiveContext, archived, &presence, true, &device.record)) {
        for (std::size_t r = 0; r < grid.size(); ++r) {
          if (!(table->rows[r].pos == listed.pos)) continue;
          const GridRowModel& shown = grid[r];
          const int row = static_cast<int>(r);
          ++compared;
          if (!shown.choice) {
            const bool on =
                listed.value.kind == BackupText::Kind::Text && std::string(listed.value.text.name) == "TextEnabled";
            // A whole-word switch (w18 to w24): the list reads Disabled only
            // at 1, the grid Enable only at 0; they part only on values of 2
            // and above, which the device never keeps in these words.
            const bool wordAboveOne =
                listed.pos.kind == Pos::Kind::Word && listed.pos.word >= 18 && listed.pos.Read(archived) >= 2;
            if (on != shown.switchOn && wordAboveOne) ++wholeWordsAboveOne;
            if (on != shown.switchOn && !wordAboveOne) {
              differences.Found(context.productId, row, "the list shows the switch otherwise");
            }
            continue;
          }
          const bool selected = shown.selection >= 0 && shown.selection < static_cast<int>(shown.options.size());
          if (!selected) continue;  // the grid shows no choice: nothing to compare
          const TextRef& option = shown.options[static_cast<std::size_t>(shown.selection)];
          // A number matches a level of the list "Level n" or a numbered option ("Channel 3").
          const bool same =
              listed.value.kind == BackupText::Kind::Number
                  ? (std::string(option.name) == "g_textLevels" && listed.value.number == option.index + 1) ||
                        (option.number > 0 && listed.value.number == option.number)
                  : listed.value.kind == BackupText::Kind::Text && SameText(listed.value.text, option);
          if (!same) differences.Found(context.productId, row, "the list shows another choice");
        }
      }
    }
  }
  EXPECT_GT(compared, 500);
  EXPECT_GT(wholeWordsAboveOne, 0) << "the whole-word rule above no longer meets any row";
}

// Every product that shows the grid is covered: it has grid rows (and the
// checks above press, pick and archive them in every context), or no side
// names it at all, so its grid is empty and nothing can be pressed or picked.
TEST(SettingsCrossCheck, Coverage) {
  std::set<int> withRows, named;
  for (const GridGroupRow& group : GridGroupChain()) withRows.insert(group.products.begin(), group.products.end());
  for (const ClickGroup& group : ClickGroupChain()) named.insert(group.products.begin(), group.products.end());
  for (const ComboGroup& group : ComboGroupChain()) named.insert(group.products.begin(), group.products.end());
  int gridProducts = 0;
  int covered = 0;
  for (int id = 0; id <= 0xFFFF; ++id) {
    if (!IsSettingsGridProduct(id)) continue;
    ++gridProducts;
    const bool empty = withRows.count(id) == 0;
    EXPECT_FALSE(empty && named.count(id) != 0) << std::hex << "0x" << id << ": rules for a grid without rows";
    covered += withRows.count(id) != 0 || named.count(id) == 0 ? 1 : 0;
  }
  std::cout << "settings cross-check coverage: " << covered << " of " << gridProducts
            << " products of the DEVICE SETTING grid\n";
  RecordProperty("covered", covered);
  RecordProperty("gridProducts", gridProducts);
  EXPECT_EQ(covered, gridProducts);
  EXPECT_EQ(gridProducts, 224);
}

}  // namespace
}  // namespace settings_cross_check_test
