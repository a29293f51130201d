// The grid rows of 0x3232, 0x3233, 0x3162, 0x3900, 0x3260, 0x3156, 0x3213,
// 0x3240, 0x3148 and 0x3154: one list per group, Zedo Reach-Out from
// firmware 1.2 on the two groups with Audio Boost, and equaliser presets
// fixed per group whatever the accessory codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_3232_test {
namespace {

using grid_rows_describe::Grid;
using grid_rows_describe::Without;
using settings_fixture::Device;
using settings_fixture::Version;

std::vector<std::string> Join(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> rows;
  for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

class GridRows3232 : public ::testing::Test {
 protected:
  GridRows3232() {
    // w0: VOX intercom, sidetone and HD intercom on, Audio Boost clear
    // (Enable), the voice prompt and noise reduction bits set (Disable),
    // VOX phone and the station guide off.
    working.m_words[0] = 1 << 1 | 1 << 3 | 1 << 8 | 1 << 9 | 1 << 11;
    // w1: VOX sensitivity 1, smart volume 3, volume management on,
    // background sensitivity 2, the intercom audio mix off.
    working.m_words[1] = 1 | 3 << 3 | 1 << 6 | 2 << 7;
    // w3: language 4, HD voice off, equaliser 2.
    working.m_words[3] = 4 | 2 << 11;
    // w4: the voice assistant on, Reach-Out off; a speaker code that would
    // switch the presets on the partner-accessory headsets.
    working.m_words[4] = 9 | 1 << 8;
  }

  CDeviceSettings working;
  const std::vector<std::string> headset = {"g_textHeadsetLanguage sel 4 of 11", "g_textAudioEqualizer sel 2 of 5"};
  const std::vector<std::string> unit = {"g_textUnitLanguage sel 4 of 11", "g_textAudioEqualizer sel 2 of 5"};
  const std::vector<std::string> boost = {"g_textAudioBoost on"};
  const std::vector<std::string> intercom = {"g_textVoxPhone off", "g_textVoxIntercom on", "g_textIntercomAudioMix off",
                                             "g_textHdIntercom on", "g_textHdVoice off"};
  const std::vector<std::string> assistant = {"g_textVoiceAssistant on"};
  const std::vector<std::string> tail = {"g_textVoicePrompt off",
                                         "g_textSidetone on",
                                         "g_textNoiseReduction off",
                                         "g_textFmStationGuide off",
                                         "g_textVoxSensitivity sel 0 of 5",
                                         "g_textSmartVolumeControl sel 3 of 4",
                                         "g_textBackgroundAudioVolumeManagement on",
                                         "g_textBackgroundAudioSensitivity sel 1 of 5"};
  const std::vector<std::string> reachOut = {"g_textMeshReachOut off"};
};

TEST_F(GridRows3232, EachGroupAndFirmwareShowsItsWholeTable) {
  const std::vector<std::string> rows3232 = Join({headset, boost, intercom, assistant, tail});
  const std::vector<std::string> rows3148 = Join({unit, boost, intercom, assistant, tail});
  const std::vector<std::string> rows3162 = Join({headset, intercom, tail});
  // 0x3260 has no intercom audio mix: HD Intercom moves up to row 4.
  const std::vector<std::string> rows3260 = Without(rows3162, 4);
  ASSERT_EQ(rows3260[4], "g_textHdIntercom on");
  struct Case {
    int product;
    FirmwareVersion firmware;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0x3232, Version(1, 1), rows3232},
      {0x3232, Version(1, 1, 9, 9), rows3232},
      {0x3232, Version(1, 2), Join({rows3232, reachOut})},
      {0x3233, Version(1, 1), rows3232},
      {0x3233, Version(2, 0), Join({rows3232, reachOut})},
      {0x3148, Version(1, 1), rows3148},
      {0x3148, Version(1, 2), Join({rows3148, reachOut})},
      {0x3154, Version(1, 1, 9, 9), rows3148},
      {0x3154, Version(1, 2), Join({rows3148, reachOut})},
      {0x3162, Version(1, 0), rows3162},
      {0x3162, Version(1, 2), rows3162},
      {0x3900, Version(9, 9), rows3162},
      {0x3260, Version(1, 0), rows3260},
      {0x3260, Version(1, 2), rows3260},
      {0x3156, Version(1, 0), rows3162},
      {0x3213, Version(1, 2), rows3162},
      {0x3240, Version(3, 0), rows3162},
  };
  for (const Case& c : cases) {
    // Neither the variant, the device states nor the accessory code choose
    // anything here.
    Device other(c.product, c.firmware, 2, 4, 6);
    other.base.accessory = 9;
    for (const Device& device : {Device(c.product, c.firmware), other}) {
      EXPECT_EQ(Grid(device, working), c.rows)
          << std::hex << c.product << std::dec << " " << c.firmware.major << "." << c.firmware.minor;
    }
  }
}

// Music presets on 0x3232, 0x3233, 0x3156, 0x3213 and 0x3240, the standard
// ones on the others, whatever the working copy's speaker code.
TEST_F(GridRows3232, EachGroupHasItsOwnEqualiserPresets) {
  struct Case {
    int product;
    bool music;
  };
  const Case cases[] = {{0x3232, true},  {0x3233, true},  {0x3156, true},  {0x3213, true},  {0x3240, true},
                        {0x3162, false}, {0x3900, false}, {0x3260, false}, {0x3148, false}, {0x3154, false}};
  for (const Case& c : cases) {
    for (const int speakerCode : {0, 1, 9}) {
      SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " speakers " << speakerCode);
      working.m_words[4] = speakerCode;
      const std::vector<GridRowModel> rows = BuildGridRows(Device(c.product, Version(1, 2)).Context(), working);
      ASSERT_GE(rows.size(), 2u);
      EXPECT_STREQ(rows[1].label.name, "g_textAudioEqualizer");
      ASSERT_EQ(rows[1].options.size(), 5u);
      EXPECT_STREQ(rows[1].options[0].name, c.music ? "g_textEqMusicBalance" : "g_textOff");
      EXPECT_STREQ(rows[1].options[4].name, c.music ? "g_textEqTrebleBoostB" : "g_textEqTrebleBoost");
    }
  }
}

// Clear words: only the switches shown at 0 read Enable; the sensitivities
// select nothing.
TEST_F(GridRows3232, ClearWordsShowTheInvertedSwitchesOnAndNoSensitivity) {
  const CDeviceSettings clear;
  const std::vector<std::string> unselected = {"g_textVoxSensitivity", "g_textBackgroundAudioSensitivity"};
  struct Case {
    int product;
    std::vector<std::string> on;
  };
  const Case cases[] = {
      {0x3232, {"g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"}},
      {0x3148, {"g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"}},
      {0x3162, {"g_textVoicePrompt", "g_textNoiseReduction"}},
      {0x3260, {"g_textVoicePrompt", "g_textNoiseReduction"}},
      {0x3156, {"g_textVoicePrompt", "g_textNoiseReduction"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product);
    std::vector<std::string> on;
    std::vector<std::string> none;
    for (const GridRowModel& row : BuildGridRows(Device(c.product, Version(1, 2)).Context(), clear)) {
      if (!row.choice && row.switchOn) on.push_back(row.label.name);
      if (row.choice && row.selection < 0) none.push_back(row.label.name);
    }
    EXPECT_EQ(on, c.on);
    EXPECT_EQ(none, unselected);
  }
}

}  // namespace
}  // namespace grid_rows_3232_test
