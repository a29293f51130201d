// The grid rows of 0x5524, 0x5536 and 0x5522, and of 0x3030 to 0x3060: the
// firmware (0x5524, 0x3050) and device state 4 (0x3032, 0x3050) choose the
// rows, w24 locks the two rows after 0x5524's audio mix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_5522_test {
namespace {

using grid_rows_describe::Grid;
using settings_fixture::Device;
using settings_fixture::Version;
using Lines = std::vector<std::string>;

class GridRows5522 : public ::testing::Test {
 protected:
  GridRows5522() {
    working.m_words[18] = 1;        // Audio Boost: Disable
    working.m_voicePrompt = 0;      // Enable
    working.m_words[21] = 1;        // FM Station Guide: Enable
    working.m_bitpoolRate = 0;      // Disable
    working.m_hushmarkControl = 1;  // Disable
    working.m_words[22] = 0;
    working.m_words[23] = 1;  // Music
    working.m_words[24] = 0;
  }

  CDeviceSettings working;
};

TEST_F(GridRows5522, TheFirmwareAndTheDeviceStateChooseTheRows) {
  const std::string boost = "g_textAudioBoost off";
  const std::string prompt = "g_textVoicePrompt on";
  const std::string fmGuide = "g_textFmStationGuide on";
  const std::string a2dp = "g_textHighQualityA2dp off";
  const std::string noiseReduction = "g_textNoiseReduction off";
  const Lines below11 = {boost, prompt, a2dp, noiseReduction};
  const Lines withFmGuide = {boost, prompt, fmGuide, a2dp, noiseReduction};
  const Lines from20 = {
      boost,   "g_textAudioMix off", "g_textAudioSourcePriority sel 1 of 2", "g_textHdVoice off", prompt,
      fmGuide, noiseReduction};
  const Lines three = {prompt, fmGuide, noiseReduction};
  const Lines withoutFmGuide = {prompt, noiseReduction};
  const Lines promptOnly = {prompt};
  const Lines withoutNoiseReduction = {prompt, fmGuide};
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    const Lines& rows;
  };
  const Case cases[] = {
      // 0x5524: the Station Guide from 1.1; from 2.0 the audio mix in place
      // of High Quality A2DP, Voice Prompt at row 4.
      {0x5524, Version(1, 0, 9, 9), 3, below11},
      {0x5524, Version(1, 0), 4, below11},
      {0x5524, Version(1, 1), 3, withFmGuide},
      {0x5524, Version(1, 9), 4, withFmGuide},
      {0x5524, Version(2, 0), 3, from20},
      {0x5524, Version(3, 0), 4, from20},
      {0x5536, Version(0, 0), 3, withFmGuide},
      {0x5536, Version(2, 0), 4, withFmGuide},
      {0x5522, Version(1, 0), 4, withFmGuide},
      {0x5522, Version(2, 0), 3, withFmGuide},
      {0x3030, Version(1, 0), 4, three},
      {0x3060, Version(2, 0), 4, three},
      {0x3040, Version(1, 4), 3, three},
      // 0x3032: noise reduction at row 1 in state 4, at row 2 otherwise.
      {0x3032, Version(1, 0), 3, three},
      {0x3032, Version(1, 0), 4, withoutFmGuide},
      {0x3032, Version(2, 0), 0, three},
      {0x3032, Version(2, 0), 4, withoutFmGuide},
      // 0x3050: four tables by state 4 and firmware 1.4.
      {0x3050, Version(1, 3, 9, 9), 4, withoutFmGuide},
      {0x3050, Version(1, 4), 4, promptOnly},
      {0x3050, Version(1, 3), 3, three},
      {0x3050, Version(1, 4), 3, withoutNoiseReduction},
      {0x3050, Version(2, 0), 0, withoutNoiseReduction},
  };
  for (const Case& c : cases) {
    for (const int variant : {0, 2}) {
      EXPECT_EQ(Grid(Device(c.product, c.firmware, variant, c.state, 6 - variant / 2), working), c.rows)
          << std::hex << "0x" << c.product << std::dec << " " << c.firmware.major << "." << c.firmware.minor
          << " state " << c.state << " variant " << variant;
    }
  }
}

// From 2.0 w24 (any non-zero value) shows the audio mix Enable and locks
// Audio Source Priority and HD Voice; w23 selects the source, none past
// Music.
TEST_F(GridRows5522, TheAudioMixLocksTheSourcePriorityAndHdVoice) {
  struct Case {
    int w24;
    int w23;
    Lines rows;
  };
  const Case cases[] = {
      {0, 0, {"g_textAudioMix off", "g_textAudioSourcePriority sel 0 of 2", "g_textHdVoice off"}},
      {1, 1, {"g_textAudioMix on", "g_textAudioSourcePriority sel 1 of 2 locked", "g_textHdVoice off locked"}},
      {0x200, 2, {"g_textAudioMix on", "g_textAudioSourcePriority sel 2 of 2 locked", "g_textHdVoice off locked"}},
  };
  for (const Case& c : cases) {
    working.m_words[24] = c.w24;
    working.m_words[23] = c.w23;
    const Lines rows = Grid(Device(0x5524, Version(2, 0)), working);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(Lines(rows.begin() + 1, rows.begin() + 4), c.rows) << "w24 " << c.w24 << " w23 " << c.w23;
  }
}

// Every switch the other way round: Audio Boost, Voice Prompt and noise
// reduction read Enable only at 0, the others at any non-zero value.
TEST_F(GridRows5522, EverySwitchReadsItsOwnSense) {
  working.m_words[18] = 0;
  working.m_voicePrompt = 5;
  working.m_words[21] = 0;
  working.m_bitpoolRate = 0x40;
  working.m_hushmarkControl = 0;
  working.m_words[22] = 3;
  EXPECT_EQ(Grid(Device(0x5524, Version(1, 1)), working),
            (Lines{"g_textAudioBoost on", "g_textVoicePrompt off", "g_textFmStationGuide off",
                   "g_textHighQualityA2dp on", "g_textNoiseReduction on"}));
  EXPECT_EQ(
      Grid(Device(0x5524, Version(2, 0)), working),
      (Lines{"g_textAudioBoost on", "g_textAudioMix off", "g_textAudioSourcePriority sel 1 of 2", "g_textHdVoice on",
             "g_textVoicePrompt off", "g_textFmStationGuide off", "g_textNoiseReduction on"}));
  EXPECT_EQ(Grid(Device(0x3040, Version(1, 0)), working),
            (Lines{"g_textVoicePrompt off", "g_textFmStationGuide off", "g_textNoiseReduction on"}));
}

}  // namespace
}  // namespace grid_rows_5522_test
