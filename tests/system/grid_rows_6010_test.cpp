// The grid rows of products 0x6010 to 0x6036: every group and firmware
// bound compared as a whole grid for one fixed record, the audio-mix locks,
// the ESS choices read from the w2 bits, the VOX sensitivity offset and the
// sense of each switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_6010_test {
namespace {

using grid_rows_describe::Grid;
using grid_rows_describe::Joined;
using settings_fixture::Device;
using settings_fixture::Version;

const int kAudioMixProducts[] = {0x6028, 0x6030, 0x6032, 0x6036, 0x6034};

class GridRows6010 : public ::testing::Test {
 protected:
  GridRows6010() {
    working.m_words[18] = 1;  // Audio Boost: Disable
    working.m_words[20] = 1;  // HD Intercom on
    working.m_words[14] = 3;  // VOX sensitivity: Level 3
    working.m_words[30] = 1;  // navigation interrupt on
    working.m_words[31] = 0;  // Auto On-Off off
    // w2: ESS configuration 2 (bit 1), sensitivity High (bits 2 and 3).
    working.m_words[2] = 1 << 1 | 1 << 2 | 1 << 3;
    working.m_handsfreeVox = 1;
    working.m_voicePrompt = 1;  // Disable
    working.m_bitpoolRate = 1;
    // VOX intercom and sidetone off, Hushmark clear (Enable).
  }

  // The grid in two contexts that differ in variant, device states and
  // accessory code, which choose nothing here.
  std::vector<std::string> GridOf(int product, FirmwareVersion firmware) const {
    Device plain(product, firmware);
    Device other(product, firmware, 2, 4, 6);
    other.base.accessory = 9;
    const std::vector<std::string> rows = Grid(plain, working);
    EXPECT_EQ(Grid(other, working), rows) << std::hex << product;
    return rows;
  }

  std::vector<GridRowModel> Rows(int product, FirmwareVersion firmware = Version(1, 2)) const {
    return BuildGridRows(Device(product, firmware).Context(), working);
  }

  CDeviceSettings working;
  const std::vector<std::string> navigation = {"g_textNavigationInterrupt on"};
  const std::vector<std::string> common = {"g_textAudioBoost off",
                                           "g_textVoxPhone on",
                                           "g_textVoxIntercom off",
                                           "g_textHdIntercom on",
                                           "g_textVoxSensitivity sel 2 of 5",
                                           "g_textVoicePrompt off",
                                           "g_textHighQualityA2dp on",
                                           "g_textSidetone off",
                                           "g_textNoiseReduction on"};
  const std::vector<std::string> ess = {"g_textEssConfiguration sel 2 of 4", "g_textEssSensitivity sel 2 of 3"};
  const std::vector<std::string> audioMix = {"g_textAudioMixPlain off", "g_textNavigationInterrupt on",
                                             "g_textAutoOnOff off",     "g_textAudioBoost off",
                                             "g_textVoxPhone on",       "g_textVoxIntercom off",
                                             "g_textHdIntercom on",     "g_textVoxSensitivity sel 2 of 5",
                                             "g_textVoicePrompt off",   "g_textSidetone off",
                                             "g_textNoiseReduction on"};
  const std::vector<std::string> rows6020 = {
      "g_textNavigationInterrupt on", "g_textVoxPhone on",  "g_textVoxSensitivity sel 2 of 5",
      "g_textVoicePrompt off",        "g_textSidetone off", "g_textNoiseReduction on"};
};

// The device record's firmware chooses (the working copy's is 0.0); 1.1
// with any type and number is still below 1.2.
TEST_F(GridRows6010, EachGroupAndFirmwareShowsItsWholeTable) {
  const std::vector<std::string> essBelow = Joined(common, ess);
  const std::vector<std::string> essFrom = Joined(navigation, essBelow);
  const std::vector<std::string> plain = common;
  const std::vector<std::string> withNavigation = Joined(navigation, common);
  ASSERT_EQ(essBelow[9], "g_textEssConfiguration sel 2 of 4");
  ASSERT_EQ(essFrom[10], "g_textEssConfiguration sel 2 of 4");
  struct Case {
    int product;
    FirmwareVersion firmware;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0x6010, Version(1, 1), essBelow},
      {0x6010, Version(1, 1, 9, 9), essBelow},
      {0x6010, Version(1, 2), essFrom},
      {0x6012, Version(0, 9), essBelow},
      {0x6012, Version(1, 2), essFrom},
      {0x6012, Version(2, 0), essFrom},
      {0x6014, Version(1, 1), plain},
      {0x6014, Version(1, 2), withNavigation},
      {0x6016, Version(1, 1, 9, 9), plain},
      {0x6016, Version(1, 2), withNavigation},
      {0x6026, Version(0, 0), withNavigation},
      {0x6026, Version(1, 2), withNavigation},
      {0x6018, Version(1, 0), plain},
      {0x6018, Version(1, 0, 9, 9), plain},
      {0x6018, Version(1, 1), withNavigation},
      {0x6018, Version(1, 2), withNavigation},
      {0x6028, Version(1, 0), audioMix},
      {0x6030, Version(1, 2), audioMix},
      {0x6032, Version(0, 0), audioMix},
      {0x6036, Version(2, 0), audioMix},
      {0x6034, Version(1, 0), Joined(audioMix, ess)},
      {0x6020, Version(1, 0), rows6020},
      {0x6022, Version(1, 2), rows6020},
      {0x6024, Version(2, 0), rows6020},
      // Ids between and after the groups that no group names.
      {0x6011, Version(1, 2), {}},
      {0x6040, Version(1, 2), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridOf(c.product, c.firmware), c.rows)
        << std::hex << c.product << std::dec << " " << c.firmware.major << "." << c.firmware.minor;
  }
}

// The audio mix locks navigation interrupt (row 1) and HD Intercom (row 6)
// while it is on, whatever non-zero value it holds; the groups without the
// audio-mix row never lock a row, whatever w24 holds.
TEST_F(GridRows6010, AudioMixLocksNavigationAndHdIntercomOnly) {
  for (const int mix : {0, 1, 0x8000}) {
    working.m_words[24] = mix;
    for (const int product : kAudioMixProducts) {
      SCOPED_TRACE(::testing::Message() << std::hex << product << " w24 " << mix);
      const std::vector<GridRowModel> rows = Rows(product);
      ASSERT_GE(rows.size(), 11u);
      EXPECT_EQ(rows[0].switchOn, mix != 0);
      std::vector<std::size_t> locked;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].enabled) locked.push_back(i);
      }
      const std::vector<std::size_t> expected = mix != 0 ? std::vector<std::size_t>{1, 6} : std::vector<std::size_t>{};
      EXPECT_EQ(locked, expected);
    }
    for (const int product : {0x6010, 0x6014, 0x6026, 0x6018, 0x6020}) {
      SCOPED_TRACE(::testing::Message() << std::hex << product << " w24 " << mix);
      for (const GridRowModel& row : Rows(product)) EXPECT_TRUE(row.enabled) << row.label.name;
    }
  }
}

// w2 bits 0-1 select the ESS configuration as they are; bits 2-3 code the
// sensitivity 1 (bit 2), 2 (none or bit 3 alone) or 3 (both), shown one
// lower. The higher w2 bits choose nothing.
TEST_F(GridRows6010, EssChoicesFollowTheLowBitsOfW2) {
  struct Case {
    int w2;
    int configuration;
    int sensitivity;
  };
  const Case cases[] = {{0, 0, 1}, {1, 1, 1},  {2, 2, 1},  {3, 3, 1},      {4, 0, 0},
                        {8, 0, 1}, {12, 0, 2}, {15, 3, 2}, {0xFFF0, 0, 1}, {0xFFF5, 1, 0}};
  struct Where {
    int product;
    FirmwareVersion firmware;
    std::size_t row;
  };
  const Where wheres[] = {{0x6010, Version(1, 1), 9}, {0x6012, Version(1, 2), 10}, {0x6034, Version(1, 0), 11}};
  for (const Where& where : wheres) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << std::hex << where.product << " w2 " << c.w2);
      working.m_words[2] = c.w2;
      const std::vector<GridRowModel> rows = Rows(where.product, where.firmware);
      ASSERT_EQ(rows.size(), where.row + 2);
      const GridRowModel& configuration = rows[where.row];
      const GridRowModel& sensitivity = rows[where.row + 1];
      EXPECT_STREQ(configuration.label.name, "g_textEssConfiguration");
      EXPECT_EQ(configuration.selection, c.configuration);
      EXPECT_STREQ(sensitivity.label.name, "g_textEssSensitivity");
      EXPECT_EQ(sensitivity.selection, c.sensitivity);
    }
  }
  const std::vector<GridRowModel> rows = Rows(0x6034);
  ASSERT_EQ(rows.size(), 13u);
  std::vector<std::string> configurations;
  for (const TextRef& option : rows[11].options) configurations.push_back(option.name);
  EXPECT_EQ(configurations, (std::vector<std::string>{"g_textEssLight", "g_textHeadlightAndEss",
                                                      "g_textFlashingLightAndEss", "g_textDisabledFunction"}));
  ASSERT_EQ(rows[12].options.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(rows[12].options[static_cast<std::size_t>(i)].name, "g_textLowMediumHigh");
    EXPECT_EQ(rows[12].options[static_cast<std::size_t>(i)].index, i);
  }
}

// w14 selects Level w14 - 1; 0 and values past Level 5 are left as they
// are, outside the five options.
TEST_F(GridRows6010, VoxSensitivitySelectsOneBelowW14) {
  struct Case {
    int w14;
    int selection;
  };
  const Case cases[] = {{1, 0}, {5, 4}, {0, -1}, {6, 5}};
  for (const int product : {0x6010, 0x6014, 0x6028, 0x6034, 0x6020}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << std::hex << product << std::dec << " w14 " << c.w14);
      working.m_words[14] = c.w14;
      int found = 0;
      for (const GridRowModel& row : Rows(product)) {
        if (std::string(row.label.name) != "g_textVoxSensitivity") continue;
        ++found;
        EXPECT_EQ(row.options.size(), 5u);
        EXPECT_EQ(row.selection, c.selection);
      }
      EXPECT_EQ(found, 1);
    }
  }
}

// Clear words and flags: only Audio Boost, the voice prompt and Hushmark
// Control read Enable; every word and flag set: all but those three.
TEST_F(GridRows6010, OnlyAudioBoostVoicePromptAndHushmarkShowEnableAtZero) {
  CDeviceSettings set;
  for (int& word : set.m_words) word = 0xFFFF;
  set.m_handsfreeVox = set.m_intercomVox = set.m_voicePrompt = set.m_bitpoolRate = set.m_sidetone =
      set.m_hushmarkControl = 1;
  const std::vector<std::string> inverted = {"g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"};
  for (const int product : {0x6010, 0x6028, 0x6034, 0x6020}) {
    SCOPED_TRACE(::testing::Message() << std::hex << product);
    const Device device(product, Version(1, 2));
    std::vector<std::string> onWhenClear;
    for (const GridRowModel& row : BuildGridRows(device.Context(), CDeviceSettings{})) {
      if (!row.choice && row.switchOn) onWhenClear.push_back(row.label.name);
    }
    std::vector<std::string> offWhenSet;
    for (const GridRowModel& row : BuildGridRows(device.Context(), set)) {
      if (!row.choice && !row.switchOn) offWhenSet.push_back(row.label.name);
    }
    const std::vector<std::string> expected =
        product == 0x6020 ? std::vector<std::string>{"g_textVoicePrompt", "g_textNoiseReduction"} : inverted;
    EXPECT_EQ(onWhenClear, expected);
    EXPECT_EQ(offWhenSet, expected);
  }
}

}  // namespace
}  // namespace grid_rows_6010_test
