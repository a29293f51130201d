// The settings rules of the grid: which table of rows a product's context
// chooses, what the rows show from the working copy, what a press on every
// switch writes (and nothing else), that the grid after a press shows what
// a rebuild would, and that every name a table uses resolves to a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/click_rules.h"
#include "model/settings/grid_rows.h"
#include "model/settings/help_catalogue.h"
#include "tests/system/settings_rules_fixture.h"
#include "text/text_lookup.h"

namespace settings_rules_test {
namespace {

using settings_fixture::AllContexts;
using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::Version;

std::string TableName(const SettingsContext& context) {
  const GridTable* table = FindGridTable(context);
  return table != nullptr ? table->name : "none";
}

TEST(SettingsGridRows, TheContextChoosesTheTableOf0x4210) {
  struct Case {
    FirmwareVersion firmware;
    int variant, state, state2;
    const char* table;
    const char* clickCase;  // the click rules' letter for the same context
  };
  const Case cases[] = {
      {Version(1, 0), 0, 3, 5, "A", "A"},       {Version(1, 1), 1, 3, 5, "B", "B"},
      {Version(1, 2), 6, 3, 5, "C", "C"},       {Version(1, 4), 1, 3, 5, "C", "C"},
      {Version(1, 5), 0, 3, 5, "D", "D"},       {Version(1, 10), 1, 3, 5, "D", "D"},
      {Version(2, 4), 1, 3, 5, "D", "D"},       {Version(2, 5), 1, 3, 5, "E", "E"},
      {Version(2, 0, 1, 9), 0, 3, 5, "D", "D"}, {Version(2, 0, 2, 2), 0, 3, 5, "D", "D"},
      {Version(2, 0, 2, 3), 0, 3, 5, "F", "F"}, {Version(2, 1), 7, 4, 5, "F", "F"},
      {Version(2, 2), 0, 4, 5, "G", "G"},       {Version(2, 2), 2, 4, 6, "H", "H"},
      {Version(2, 2), 6, 3, 6, "J", "I"},       {Version(2, 2), 0, 3, 5, "F", "F"},
      {Version(3, 0), 0, 7, 6, "F", "F"},
  };
  for (const Case& c : cases) {
    const Device device(0x4210, c.firmware, c.variant, c.state, c.state2);
    SCOPED_TRACE(testing::Message() << c.firmware.major << "." << c.firmware.minor << " t" << c.firmware.secondaryType
                                    << " n" << c.firmware.secondary << " variant " << c.variant << " states " << c.state
                                    << "/" << c.state2);
    EXPECT_EQ(TableName(device.Context()), c.table);
    const ClickCase* clickCase = FindClickCase(device.Context());
    ASSERT_NE(clickCase, nullptr);
    EXPECT_STREQ(clickCase->letter, c.clickCase);
  }
  const Device unknown(0x1234, Version(1, 0));
  EXPECT_EQ(TableName(unknown.Context()), "none") << "a product without rows";
  EXPECT_TRUE(BuildGridRows(unknown.Context(), CDeviceSettings{}).empty());
}

std::vector<std::string> Labels(const std::vector<GridRowModel>& rows) {
  std::vector<std::string> labels;
  for (const GridRowModel& row : rows) labels.push_back(row.label.name);
  return labels;
}

TEST(SettingsGridRows, TableAShowsTheWorkingCopy) {
  Device device(0x4210, Version(1, 0));
  CDeviceSettings working;
  working.SetVoxPhoneW2At15(1);
  working.SetSidetoneW2At12(0);
  working.SetAudioTandrelW2At11(0);
  working.SetWord0(3);
  const std::vector<GridRowModel> rows = BuildGridRows(device.Context(), working);
  EXPECT_EQ(Labels(rows), (std::vector<std::string>{"g_textVoxPhone", "g_textSidetone", "g_textAudioMix",
                                                    "g_textBackgroundAudioSensitivity"}));
  EXPECT_TRUE(rows[0].switchOn) << "on shows Enable";
  EXPECT_FALSE(rows[1].switchOn);
  EXPECT_FALSE(rows[2].choice);
  ASSERT_TRUE(rows[3].choice);
  EXPECT_EQ(rows[3].options.size(), 10u);
  EXPECT_EQ(rows[3].selection, 7) << "10 - w0";
  EXPECT_FALSE(rows[3].enabled) << "the audio mix is off";
  EXPECT_TRUE(rows[0].help && rows[3].help);

  working.SetWord0(0);
  working.SetAudioTandrelW2At11(1);
  const std::vector<GridRowModel> again = BuildGridRows(device.Context(), working);
  EXPECT_EQ(again[3].selection, 10) << "outside the ten options: no selection";
  EXPECT_TRUE(again[3].enabled);
}

TEST(SettingsGridRows, VariantsLockTheSpeakerRowsOfTheLaterTables) {
  CDeviceSettings working;
  working.SetWord4Bit15(1);  // the HD speaker accessory is on
  struct Case {
    int variant;
    bool audioBoost, hdSpeaker, equalizer;
  };
  for (const Case& c : {Case{2, false, false, true}, Case{7, false, false, true}, Case{0, false, true, true},
                        Case{6, true, true, true}}) {
    const Device device(0x4210, Version(2, 1), c.variant);
    const std::vector<GridRowModel> rows = BuildGridRows(device.Context(), working);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[12].enabled, c.audioBoost) << c.variant;
    EXPECT_EQ(rows[13].enabled, c.hdSpeaker) << c.variant;
    EXPECT_EQ(rows[14].enabled, c.equalizer) << c.variant;
  }
  const Device lockedMotion(0x4210, Version(2, 1), 0, 3, 6);
  EXPECT_FALSE(BuildGridRows(lockedMotion.Context(), working)[4].enabled) << "device state 2 of 6 below 2.2";
}

TEST(SettingsClickRules, TheSpeakerAccessoryTurnsAudioBoostOffAndRecreatesItsRow) {
  Device device(0x4210, Version(2, 1), 0);
  CDeviceSettings working;
  working.SetAudioBoostW2At7(1);
  working.SetWord4Bit15(0);
  FakeGrid grid(device.Context(), working);
  ASSERT_TRUE(grid.rows[12].enabled);
  grid.SetBoxChecked(13, false);  // Enable chosen: the accessory is on
  ApplySwitchPress(device.Context(), working, 13, false, grid);
  EXPECT_EQ(working.GetWord4Bit15(), 1);
  EXPECT_EQ(working.GetAudioBoostW2At7(), 0) << "Audio Boost switched off";
  EXPECT_FALSE(grid.rows[12].switchOn);
  EXPECT_FALSE(grid.rows[12].enabled);
  EXPECT_TRUE(grid.rows[14].enabled) << "the equaliser";
}

TEST(SettingsClickRules, ChoicesAndRowsWithoutRulesDoWhatTheGroupSays) {
  Device device(0x4210, Version(1, 2));
  CDeviceSettings working;
  FakeGrid grid(device.Context(), working);
  const CDeviceSettings before = working;
  EXPECT_FALSE(ApplySwitchPress(device.Context(), working, 1, false, grid)) << "a combo row: nothing, no refresh";
  EXPECT_TRUE(ApplySwitchPress(device.Context(), working, 15, false, grid)) << "no such row: refresh only";
  EXPECT_FALSE(working.IsDifferentFrom(before, TRUE));
  EXPECT_EQ(FindHelpPress(device.Context(), 15).help, nullptr);
  EXPECT_FALSE(FindHelpPress(device.Context(), -1).refresh);
}

// The word-2 family: the audio mix locks both background-audio rows, the
// combo among them; 0x4410 has no VOX Phone row, 0x4610 a White LED row in
// word 4; 0x6838 keeps its switches in word 0.
TEST(SettingsClickRules, TheWordTwoFamilyAnd0x6838) {
  {
    Device device(0x4310, Version(1, 0));
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    grid.SetBoxChecked(0, false);  // Enable chosen
    EXPECT_TRUE(ApplySwitchPress(device.Context(), working, 0, false, grid));
    EXPECT_EQ(working.GetAudioTandrelW2At11(), 1);
    EXPECT_TRUE(grid.rows[1].enabled && grid.rows[2].enabled);
    grid.SetBoxChecked(0, true);
    ApplySwitchPress(device.Context(), working, 0, false, grid);
    EXPECT_EQ(working.GetAudioTandrelW2At11(), 0);
    EXPECT_FALSE(grid.rows[1].enabled || grid.rows[2].enabled) << "the combo of row 1 too";
    const CDeviceSettings before = working;
    EXPECT_TRUE(ApplySwitchPress(device.Context(), working, 13, false, grid)) << "no such row: refresh only";
    EXPECT_FALSE(working.IsDifferentFrom(before, TRUE));
  }
  struct Case {
    int product;
    int row;
    const char* help;
    int word;
    int bit;
  };
  const Case cases[] = {
      {0x4410, 5, "HelpTextHdIntercom", 2, 13},
      {0x4310, 5, "HelpTextVoxPhone", 2, 15},
      {0x4310, 12, "HelpTextVoiceCommand", 2, 0},
      {0x4610, 13, "HelpTextWhiteLedAlwaysOn", 4, 15},
      {0x6838, 5, "HelpTextBackgroundAudioVolumeManagementWithRadio", 0, 4},
      {0x6838, 8, "HelpTextAutoOff", 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " row " << c.row);
    Device device(c.product, Version(1, 0));
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    EXPECT_STREQ(FindHelpPress(device.Context(), c.row).help, c.help);
    grid.SetBoxChecked(c.row, false);  // unchecked after the press: 1 is written
    ApplySwitchPress(device.Context(), working, c.row, false, grid);
    EXPECT_EQ(working.m_words[c.word], 1 << c.bit);
  }
  Device device(0x6838, Version(1, 0));
  CDeviceSettings working;
  FakeGrid grid(device.Context(), working);
  for (const int row : {0, 1, 4, 6}) {
    EXPECT_FALSE(ApplySwitchPress(device.Context(), working, row, false, grid)) << "a combo row: nothing";
  }
}

// 0x3300, 0x5520 and the 0x5424 group store whole fields: inverted, but
// direct for Audio Boost, the voice prompt and noise reduction; the audio
// mix (w24) locks the three rows after it.
TEST(SettingsClickRules, WholeFieldSwitchesAndTheAudioMixLock) {
  {
    Device device(0x3300, Version(1, 0));
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    grid.SetBoxChecked(4, false);
    ApplySwitchPress(device.Context(), working, 4, false, grid);
    EXPECT_EQ(working.m_words[24], 1);
    EXPECT_FALSE(grid.rows[5].enabled || grid.rows[6].enabled || grid.rows[7].enabled);
    grid.SetBoxChecked(4, true);
    ApplySwitchPress(device.Context(), working, 4, false, grid);
    EXPECT_EQ(working.m_words[24], 0);
    EXPECT_TRUE(grid.rows[5].enabled && grid.rows[6].enabled && grid.rows[7].enabled);
  }
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    std::size_t rows;
    int row;
    const char* help;
  };
  const Case cases[] = {
      {0x5520, Version(1, 0), 3, 8, 0, "HelpTextAudioBoost"},
      {0x5520, Version(1, 2), 3, 9, 3, "HelpTextHdIntercom"},
      {0x5520, Version(1, 3), 3, 10, 6, "HelpTextFmStationGuide"},
      {0x5520, Version(2, 0), 4, 11, 9, "HelpTextSidetone"},
      {0x5520, Version(2, 0), 3, 12, 9, "HelpTextFmStationGuide"},
      {0x5424, Version(1, 0), 4, 13, 11, "HelpTextSidetone"},
      {0x5432, Version(1, 0), 3, 14, 11, "HelpTextFmStationGuide"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " state " << c.state);
    Device device(c.product, c.firmware, 0, c.state);
    EXPECT_EQ(BuildGridRows(device.Context(), CDeviceSettings()).size(), c.rows);
    EXPECT_STREQ(FindHelpPress(device.Context(), c.row).help, c.help);
    EXPECT_EQ(FindHelpPress(device.Context(), static_cast<int>(c.rows)).help, nullptr);
  }
  // A checked box stores 1 into the direct fields, 0 into the inverted ones.
  Device device(0x5520, Version(1, 0));
  CDeviceSettings working;
  working.m_handsfreeVox = 1;
  FakeGrid grid(device.Context(), working);
  for (const int row : {0, 1, 4, 7}) {
    grid.SetBoxChecked(row, true);
    ApplySwitchPress(device.Context(), working, row, false, grid);
  }
  EXPECT_EQ(working.m_words[18], 1);
  EXPECT_EQ(working.m_handsfreeVox, 0);
  EXPECT_EQ(working.m_voicePrompt, 1);
  EXPECT_EQ(working.m_hushmarkControl, 1);
  EXPECT_FALSE(ApplySwitchPress(device.Context(), working, 3, false, grid)) << "a combo row: nothing";
}

// Every help button of every table has its help, whose text exists with the
// placeholders the catalogue fills, in a box as high as the catalogue says
// (or as the product's rules make it).
// The heights the help catalogue gives some products instead of a text's
// usual one (the equaliser choice of the speaker-accessory headsets among
// them); every other row's box has its text's usual height.
struct OwnHeight {
  const char* getter;
  ProductSet<16> products;
  int height;
  FirmwareRange firmware = AnyFirmware();
};
// The equaliser choice: from 1.1 on the products whose older rows show a
// plain equaliser, always on the others.
constexpr ProductSet<16> kEqualizerChoiceFrom11{0x3132, 0x3134, 0x3210, 0x3218, 0x321C};
constexpr ProductSet<16> kEqualizerChoiceAlways{0x3211, 0x3212, 0x3214, 0x3215, 0x3216,
                                                0x3217, 0x3219, 0x321A, 0x3221, 0x3223};
const OwnHeight kOwnHeights[] = {
    {"HelpTextEqualizer", kEqualizerChoiceFrom11, 310, FromFirmware(1, 1)},
    {"HelpTextEqualizer", kEqualizerChoiceAlways, 310},
    {"HelpTextEqualizerMusicPresets", kEqualizerChoiceFrom11, 310, FromFirmware(1, 1)},
    {"HelpTextEqualizerMusicPresets", kEqualizerChoiceAlways, 310},
    {"HelpTextEqualizerMusicPresets", {0x3232, 0x3233, 0x3264}, 310},
    {"HelpTextFmRadio", {0x3142}, 190},
    {"HelpTextSmartphoneConnection", {0x3142}, 190},
    {"HelpTextHdSpeakerAccessory", {0x4210, 0x5570, 0x5580}, 160},
    {"HelpTextSpeakers", {0x4210}, 160},
    {"HelpTextVideoMode", {0x5510}, 190, BelowFirmware(2, 0)},
};

int ExpectedHeight(const char* getter, const SettingsContext& context) {
  for (const OwnHeight& own : kOwnHeights) {
    if (std::string(own.getter) == getter && own.products.Contains(context.productId) &&
        context.device->IsFirmwareIn(own.firmware)) {
      return own.height;
    }
  }
  const HelpCatalogueEntry* entry = FindHelpCatalogueEntry(getter);
  return entry != nullptr ? entry->usualHeight : -1;
}

TEST(SettingsClickRules, EveryHelpButtonHasItsText) {
  for (const Device& device : AllContexts()) {
    const GridTable* table = FindGridTable(device.Context());
    const ClickCase* clickCase = FindClickCase(device.Context());
    ASSERT_NE(clickCase, nullptr);
    for (int row = 0; row < static_cast<int>(table->rows.size()); ++row) {
      if (!table->rows[static_cast<std::size_t>(row)].help) continue;
      const HelpPress press = FindHelpPress(device.Context(), row);
      ASSERT_NE(press.help, nullptr) << table->name << " row " << row;
      SCOPED_TRACE(testing::Message() << std::hex << device.Context().productId << std::dec << " " << ConditionText(clickCase->cond)
                                      << " row " << row << " " << press.help);
      EXPECT_TRUE(HelpTextExists(press.help));
      EXPECT_EQ(press.height, ExpectedHeight(press.help, device.Context()));
      const ClickRule* rule = FindClickRule(*clickCase, row);
      if (rule->helpChoice != nullptr) {
        EXPECT_TRUE(HelpTextExists(rule->helpChoice->help)) << rule->helpChoice->help;
      }
    }
  }
}

// The equaliser's help follows the speaker code of the working copy, not
// of the device: a choice made on the page counts before it is saved.
TEST(SettingsClickRules, TheEqualiserHelpFollowsTheWorkingCopysSpeakers) {
  const Device partner = settings_fixture::Headset(0x3212, Version(1, 0), 8);
  CDeviceSettings working;
  working.SetSpeakerAccessoryW4At0To3(0);
  EXPECT_STREQ(FindHelpPress(partner.Context(), 3, &working).help, "HelpTextEqualizer");
  working.SetSpeakerAccessoryW4At0To3(1);
  const HelpPress music = FindHelpPress(partner.Context(), 3, &working);
  EXPECT_STREQ(music.help, "HelpTextEqualizerMusicPresets");
  EXPECT_EQ(music.height, 310);
  EXPECT_STREQ(FindHelpPress(partner.Context(), 3).help, "HelpTextEqualizer") << "without a working copy";
}

// Every name a rule table uses is a text in every language.
TEST(SettingsRulesTexts, EveryNameResolves) {
  for (const GridGroupRow& group : GridGroupChain()) {
    for (const RowSpec& row : group.table->rows) {
      EXPECT_TRUE(TextExists(row.label)) << row.label.name;
      for (const TextRef& option : row.options) EXPECT_TRUE(TextExists(option)) << option.name << " " << option.index;
    }
  }
  for (const HelpCatalogueEntry& entry : HelpCatalogue()) {
    EXPECT_TRUE(HelpTextExists(entry.getter)) << entry.getter;
    for (const TextRef& fill : entry.fills) {
      if (fill.name[0] != '\0' && std::string(fill.name) != kModelNameFill) {
        EXPECT_TRUE(TextExists(fill)) << fill.name;
      }
    }
  }
  EXPECT_EQ(TextOf({"g_textLevels", 9}, 0), L"Level 10");
  EXPECT_EQ(TextOf({"TextDisable"}, 0), L"Disable");
  EXPECT_TRUE(TextOf({"no such text"}, 0).IsEmpty());
}

}  // namespace
}  // namespace settings_rules_test
