// The grid rows of 0x5410 to 0x5420: each product's tables, chosen by the
// firmware at its bounds and, on 0x5412 and 0x5418, by device state 4,
// compared as whole grids for one fixed record; the switches' senses, the
// background audio's locks and the choices at and past their ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_5410_test {
namespace {

using grid_rows_describe::Grid;
using grid_rows_describe::Joined;
using settings_fixture::Device;
using settings_fixture::Version;

class GridRows5410 : public ::testing::Test {
 protected:
  GridRows5410() {
    working.m_words[18] = 1;  // Audio Boost: Disable
    working.SetSmartVolumeW16(2);
    working.m_handsfreeVox = 1;
    working.m_intercomVox = 0;
    working.m_words[24] = 1;  // background audio on: locks its rows
    working.m_words[23] = 1;  // music first
    working.m_words[22] = 1;  // HD Voice
    working.m_words[20] = 0;  // HD Intercom
    working.SetVoxSensitivityW14(5);
    working.m_voicePrompt = 1;  // Disable
    working.m_words[21] = 1;    // FM Station Guide
    working.m_sidetone = 1;
    working.m_hushmarkControl = 1;  // Disable
  }

  // The grid in the given device state and variant 0, and with another
  // variant and device state 2, which choose nothing here.
  std::vector<std::string> GridOf(int product, FirmwareVersion firmware, int state) const {
    const std::vector<std::string> rows = Grid(Device(product, firmware, 0, state, 5), working);
    EXPECT_EQ(Grid(Device(product, firmware, 2, state, 6), working), rows) << std::hex << product;
    return rows;
  }

  CDeviceSettings working;
};

TEST_F(GridRows5410, EachProductShowsTheTableOfItsFirmwareAndState) {
  const std::vector<std::string> head = {"g_textAudioBoost off", "g_textSmartVolumeControl sel 2 of 4",
                                         "g_textVoxPhone on"};
  const std::vector<std::string> ending = {"g_textVoxSensitivity sel 4 of 5", "g_textVoicePrompt off"};
  const std::vector<std::string> locked = {"g_textVoxIntercom off", "g_textBackgroundAudio on",
                                           "g_textAudioSourcePriority sel 1 of 2 locked", "g_textHdVoice on locked",
                                           "g_textHdIntercom off locked"};
  const std::vector<std::string> guideToEnd = {"g_textFmStationGuide on", "g_textSidetone on",
                                               "g_textNoiseReduction off"};
  const auto table1 = Joined(Joined(head, {"g_textBackgroundAudio on"}), Joined(ending, {"g_textSidetone on"}));
  const auto table2 = Joined(Joined(head, {"g_textBackgroundAudio on", "g_textHdVoice on locked"}),
                             Joined(ending, {"g_textSidetone on"}));
  const auto table3 = Joined(Joined(head, locked), Joined(ending, {"g_textSidetone on", "g_textNoiseReduction off"}));
  const auto table4 =
      Joined(Joined(head, {"g_textVoxIntercom off", "g_textBackgroundAudio on",
                           "g_textAudioSourcePriority sel 1 of 2 locked", "g_textHdIntercom off locked"}),
             Joined(ending, guideToEnd));
  const auto table5 = Joined(Joined(head, locked), Joined(ending, guideToEnd));
  // No background-audio switch: nothing locked, though w24 is set.
  const auto table6 =
      Joined(Joined(head, {"g_textVoxIntercom off", "g_textAudioSourcePriority sel 1 of 2", "g_textHdIntercom off"}),
             Joined(ending, guideToEnd));
  ASSERT_EQ(table1.size(), 7u);
  ASSERT_EQ(table2.size(), 8u);
  ASSERT_EQ(table3.size(), 12u);
  ASSERT_EQ(table4.size(), 12u);
  ASSERT_EQ(table5.size(), 13u);
  ASSERT_EQ(table6.size(), 11u);

  struct Case {
    int product;
    FirmwareVersion firmware;
    std::vector<int> states;
    const std::vector<std::string>* rows;
  };
  const Case cases[] = {
      {0x5410, Version(1, 0), {3, 4}, &table1},    {0x5410, Version(1, 1), {3, 4}, &table2},
      {0x5410, Version(1, 9), {3, 4}, &table2},    {0x5410, Version(1, 10), {3, 4}, &table2},
      {0x5410, Version(2, 0), {3, 4}, &table3},    {0x5412, Version(1, 0), {3, 4}, &table4},
      {0x5412, Version(1, 1), {3, 4}, &table5},    {0x5412, Version(1, 2), {4}, &table3},
      {0x5412, Version(1, 2), {0, 3, 5}, &table5}, {0x5412, Version(2, 0), {4}, &table3},
      {0x5412, Version(2, 0), {3}, &table5},       {0x5414, Version(1, 0), {3, 4}, &table4},
      {0x5414, Version(1, 1), {3, 4}, &table5},    {0x5420, Version(1, 0), {3, 4}, &table5},
      {0x5420, Version(2, 0), {3, 4}, &table5},    {0x5418, Version(1, 0), {4}, &table3},
      {0x5418, Version(2, 0), {4}, &table3},       {0x5418, Version(1, 0), {0, 3, 5}, &table5},
      {0x5416, Version(1, 0), {3, 4}, &table6},    {0x5416, Version(1, 1), {3, 4}, &table4},
      {0x5416, Version(1, 2), {3, 4}, &table5},
  };
  for (const Case& c : cases) {
    for (const int state : c.states) {
      EXPECT_EQ(GridOf(c.product, c.firmware, state), *c.rows)
          << std::hex << c.product << std::dec << " firmware " << c.firmware.major << "." << c.firmware.minor
          << " state " << state;
    }
  }
}

// Every value flipped: Audio Boost, the voice prompt and noise reduction
// read Enable at 0, the rest at non-zero; background audio off opens its
// rows.
TEST_F(GridRows5410, OppositeValuesFlipEverySwitchAndOpenTheBackgroundAudioRows) {
  working.m_words[18] = 0;
  working.SetSmartVolumeW16(0);
  working.m_handsfreeVox = 0;
  working.m_intercomVox = 1;
  working.m_words[24] = 0;
  working.m_words[23] = 0;
  working.m_words[22] = 0;
  working.m_words[20] = 1;
  working.SetVoxSensitivityW14(1);
  working.m_voicePrompt = 0;
  working.m_words[21] = 0;
  working.m_sidetone = 0;
  working.m_hushmarkControl = 0;
  EXPECT_EQ(GridOf(0x5420, Version(1, 0), 3),
            (std::vector<std::string>{"g_textAudioBoost on", "g_textSmartVolumeControl sel 0 of 4",
                                      "g_textVoxPhone off", "g_textVoxIntercom on", "g_textBackgroundAudio off",
                                      "g_textAudioSourcePriority sel 0 of 2", "g_textHdVoice off",
                                      "g_textHdIntercom on", "g_textVoxSensitivity sel 0 of 5", "g_textVoicePrompt on",
                                      "g_textFmStationGuide off", "g_textSidetone off", "g_textNoiseReduction on"}));
}

// Smart volume selects w16 among Disable, Low, Medium and High; VOX
// sensitivity w14 - 1 among five levels; past the ends nothing is selected.
TEST_F(GridRows5410, ChoicesSelectWithinTheirOptionsAndNothingPastThem) {
  struct Case {
    int value;
    std::string smartVolume;
    std::string voxSensitivity;
  };
  const Case cases[] = {
      {0, "g_textSmartVolumeControl sel 0 of 4", "g_textVoxSensitivity sel -1 of 5"},
      {1, "g_textSmartVolumeControl sel 1 of 4", "g_textVoxSensitivity sel 0 of 5"},
      {3, "g_textSmartVolumeControl sel 3 of 4", "g_textVoxSensitivity sel 2 of 5"},
      {4, "g_textSmartVolumeControl sel 4 of 4", "g_textVoxSensitivity sel 3 of 5"},
      {5, "g_textSmartVolumeControl sel 5 of 4", "g_textVoxSensitivity sel 4 of 5"},
      {6, "g_textSmartVolumeControl sel 6 of 4", "g_textVoxSensitivity sel 5 of 5"},
  };
  for (const Case& c : cases) {
    working.SetSmartVolumeW16(c.value);
    working.SetVoxSensitivityW14(c.value);
    const std::vector<std::string> rows = GridOf(0x5416, Version(1, 2), 3);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[1], c.smartVolume) << "w16 " << c.value;
    EXPECT_EQ(rows[8], c.voxSensitivity) << "w14 " << c.value;
    // Table 1 moves the VOX sensitivity up to row 4.
    EXPECT_EQ(GridOf(0x5410, Version(1, 0), 3)[4], c.voxSensitivity) << "w14 " << c.value;
  }
}

}  // namespace
}  // namespace grid_rows_5410_test
