// The grid rows of 0x6210, 0x6400, 0x5910, 0x5920 and the one-row units
// 0x5560, 0x5562, 0x5564 and 0x4050: every group and firmware condition
// compared as a whole grid for one fixed record, the switches' senses, the
// audio mix's locks and the choices' selections at and past their ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_6210_test {
namespace {

using grid_rows_describe::Grid;
using settings_fixture::Device;
using settings_fixture::Version;

class GridRows6210 : public ::testing::Test {
 protected:
  GridRows6210() {
    working.m_words[18] = 1;  // Audio Boost: Disable
    working.m_handsfreeVox = 1;
    working.m_intercomVox = 0;
    working.m_words[20] = 1;    // HD Intercom
    working.m_voicePrompt = 1;  // Disable
    working.m_words[21] = 1;    // FM Station Guide
    working.m_bitpoolRate = 1;
    working.m_sidetone = 0;
    working.m_hushmarkControl = 0;  // Enable
    working.m_words[24] = 1;        // audio mix on: locks the three rows after it
    working.m_words[23] = 1;        // music first
    working.m_words[22] = 0;        // HD Voice
    working.SetVoxSensitivityW14(3);
    working.SetDeviceLanguageW1At0To3(10);
  }

  // The grid of the product in two contexts that differ in variant and
  // device states, which choose nothing here.
  std::vector<std::string> GridOf(int product, FirmwareVersion firmware) const {
    const std::vector<std::string> rows = Grid(Device(product, firmware), working);
    EXPECT_EQ(Grid(Device(product, firmware, 2, 4, 6), working), rows) << std::hex << product;
    return rows;
  }

  CDeviceSettings working;
};

TEST_F(GridRows6210, EachGroupAndConditionShowsItsWholeTable) {
  ASSERT_EQ(working.GetDeviceLanguageW1At0To3(), 10);
  const std::vector<std::string> rows6210Below20 = {
      "g_textAudioBoost off",  "g_textVoxPhone on",       "g_textVoxIntercom off",    "g_textHdIntercom on",
      "g_textVoicePrompt off", "g_textFmStationGuide on", "g_textHighQualityA2dp on", "g_textNoiseReduction on"};
  const std::vector<std::string> mixRows = {"g_textAudioMix on", "g_textAudioSourcePriority sel 1 of 2 locked",
                                            "g_textHdVoice off locked", "g_textHdIntercom on locked"};
  const std::vector<std::string> head = {"g_textAudioBoost off", "g_textVoxPhone on", "g_textVoxIntercom off"};
  using grid_rows_describe::Joined;
  const std::vector<std::string> rows6210From20 =
      Joined(Joined(head, mixRows), {"g_textVoicePrompt off", "g_textFmStationGuide on", "g_textNoiseReduction on"});
  const std::vector<std::string> rows6400 =
      Joined(Joined(head, mixRows), {"g_textVoxSensitivity sel 2 of 3", "g_textVoicePrompt off",
                                     "g_textFmStationGuide on", "g_textNoiseReduction on"});
  const std::vector<std::string> rows5910Below11 =
      Joined(head, {"g_textHdIntercom on", "g_textVoicePrompt off", "g_textHighQualityA2dp on", "g_textSidetone off",
                    "g_textNoiseReduction on"});
  const std::vector<std::string> rows5910From11 =
      Joined(head, {"g_textHdIntercom on", "g_textVoicePrompt off", "g_textFmStationGuide on",
                    "g_textHighQualityA2dp on", "g_textSidetone off", "g_textNoiseReduction on"});

  struct Case {
    std::vector<int> products;
    FirmwareVersion firmware;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {{0x6210}, Version(1, 9), rows6210Below20},
      {{0x6210}, Version(0, 5), rows6210Below20},
      {{0x6210}, Version(2, 0), rows6210From20},
      {{0x6210}, Version(3, 1), rows6210From20},
      {{0x6400}, Version(1, 0), rows6400},
      {{0x6400}, Version(2, 0), rows6400},
      {{0x5910, 0x5920}, Version(1, 0), rows5910Below11},
      {{0x5910, 0x5920}, Version(1, 1), rows5910From11},
      {{0x5910, 0x5920}, Version(2, 0), rows5910From11},
      {{0x5560, 0x5562}, Version(1, 0), {"g_textFmStationGuide on"}},
      {{0x5564, 0x4050}, Version(1, 0), {"g_textUnitLanguage sel 10 of 11"}},
  };
  for (const Case& c : cases) {
    for (const int product : c.products) {
      EXPECT_EQ(GridOf(product, c.firmware), c.rows)
          << std::hex << product << std::dec << " firmware " << c.firmware.major << "." << c.firmware.minor;
    }
  }
}

// Every value flipped: Audio Boost, the voice prompt and noise reduction
// read Enable at 0, the rest at non-zero; the audio mix off opens its rows.
TEST_F(GridRows6210, OppositeValuesFlipEverySwitchAndOpenTheAudioMixRows) {
  working.m_words[18] = 0;
  working.m_handsfreeVox = 0;
  working.m_intercomVox = 1;
  working.m_words[20] = 0;
  working.m_voicePrompt = 0;
  working.m_words[21] = 0;
  working.m_bitpoolRate = 0;
  working.m_sidetone = 1;
  working.m_hushmarkControl = 1;
  working.m_words[24] = 0;
  working.m_words[23] = 0;
  working.m_words[22] = 1;
  working.SetVoxSensitivityW14(1);
  EXPECT_EQ(GridOf(0x6400, Version(1, 0)),
            (std::vector<std::string>{"g_textAudioBoost on", "g_textVoxPhone off", "g_textVoxIntercom on",
                                      "g_textAudioMix off", "g_textAudioSourcePriority sel 0 of 2", "g_textHdVoice on",
                                      "g_textHdIntercom off", "g_textVoxSensitivity sel 0 of 3", "g_textVoicePrompt on",
                                      "g_textFmStationGuide off", "g_textNoiseReduction off"}));
  EXPECT_EQ(GridOf(0x5920, Version(1, 1)),
            (std::vector<std::string>{"g_textAudioBoost on", "g_textVoxPhone off", "g_textVoxIntercom on",
                                      "g_textHdIntercom off", "g_textVoicePrompt on", "g_textFmStationGuide off",
                                      "g_textHighQualityA2dp off", "g_textSidetone on", "g_textNoiseReduction off"}));
  EXPECT_EQ(GridOf(0x5560, Version(1, 0)), std::vector<std::string>{"g_textFmStationGuide off"});
}

// The VOX sensitivity of 0x6400 selects w14 - 1 among three levels, the
// unit language its accessor's value among eleven; past the ends the value
// stays as it is and no option is selected.
TEST_F(GridRows6210, ChoicesSelectWithinTheirOptionsAndNothingPastThem) {
  struct SensitivityCase {
    int w14;
    std::string line;
  };
  for (const SensitivityCase& c : std::vector<SensitivityCase>{{0, "g_textVoxSensitivity sel -1 of 3"},
                                                               {1, "g_textVoxSensitivity sel 0 of 3"},
                                                               {3, "g_textVoxSensitivity sel 2 of 3"},
                                                               {4, "g_textVoxSensitivity sel 3 of 3"}}) {
    working.SetVoxSensitivityW14(c.w14);
    EXPECT_EQ(GridOf(0x6400, Version(1, 0))[7], c.line) << "w14 " << c.w14;
  }
  for (const int language : {0, 10, 11}) {
    working.SetDeviceLanguageW1At0To3(language);
    ASSERT_EQ(working.GetDeviceLanguageW1At0To3(), language);
    const std::string line = "g_textUnitLanguage sel " + std::to_string(language) + " of 11";
    EXPECT_EQ(GridOf(0x5564, Version(1, 0)), std::vector<std::string>{line});
    EXPECT_EQ(GridOf(0x4050, Version(1, 0)), std::vector<std::string>{line});
  }
}

}  // namespace
}  // namespace grid_rows_6210_test
