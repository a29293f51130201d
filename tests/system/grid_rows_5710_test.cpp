// The grid rows of 0x5710, 0x5623, 0x5622 and 0x5624: the firmware alone
// chooses the rows (1.2 on 0x5710; 1.1 and 2.0 on the others, then the
// product again), w24 locks the three rows after the audio mix, and the
// switches and choices read flags and whole words with their own senses.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_5710_test {
namespace {

using grid_rows_describe::Grid;
using grid_rows_describe::Joined;
using settings_fixture::Device;
using settings_fixture::Version;
using Lines = std::vector<std::string>;

class GridRows5710 : public ::testing::Test {
 protected:
  GridRows5710() {
    working.m_words[18] = 1;  // Audio Boost: Disable
    working.m_handsfreeVox = 1;
    working.m_intercomVox = 0;
    working.m_words[20] = 1;
    working.m_voicePrompt = 0;  // Enable
    working.m_words[21] = 2;    // any non-zero value is Enable
    working.m_bitpoolRate = 0;
    working.m_sidetone = 1;
    working.m_hushmarkControl = 1;  // Disable
    working.m_words[14] = 3;        // High
    working.m_words[16] = 0;        // Disable
    working.m_words[22] = 0;
    working.m_words[23] = 1;  // Music
    working.m_words[24] = 0;
  }

  // The whole grid of the product at that firmware, the same in every
  // device state and variant.
  Lines GridOf(int product, FirmwareVersion firmware) const {
    const Lines rows = Grid(Device(product, firmware), working);
    for (const auto& [variant, state] : {std::pair{2, 4}, std::pair{6, 3}}) {
      EXPECT_EQ(Grid(Device(product, firmware, variant, state, 6), working), rows)
          << std::hex << "0x" << product << std::dec << " variant " << variant << " state " << state;
    }
    return rows;
  }

  CDeviceSettings working;
  const Lines head = {"g_textAudioBoost off", "g_textVoxPhone on", "g_textVoxIntercom off"};
  const Lines headSmart = {"g_textAudioBoost off", "g_textSmartVolumeControl sel 0 of 4", "g_textVoxPhone on",
                           "g_textVoxIntercom off"};
  const Lines mixAndLocked = {"g_textAudioMix off", "g_textAudioSourcePriority sel 1 of 2", "g_textHdVoice off",
                              "g_textHdIntercom on"};
  const std::string sensitivity = "g_textVoxSensitivity sel 2 of 3";
  const std::string prompt = "g_textVoicePrompt on";
  const std::string fmGuide = "g_textFmStationGuide on";
  const std::string a2dp = "g_textHighQualityA2dp off";
  const std::string sidetone = "g_textSidetone on";
  const std::string noiseReduction = "g_textNoiseReduction off";
  const std::string hdIntercom = "g_textHdIntercom on";
};

TEST_F(GridRows5710, TheFirmwareChoosesTheRows) {
  const Lines first = Joined(head, {hdIntercom, prompt, a2dp, sidetone, noiseReduction});
  const Lines from12 = Joined(head, {hdIntercom, prompt, fmGuide, a2dp, sidetone, noiseReduction});
  const Lines from11 = Joined(head, {hdIntercom, sensitivity, prompt, a2dp, sidetone, noiseReduction});
  const Lines from20 = Joined(Joined(head, mixAndLocked), {sensitivity, prompt, sidetone, noiseReduction});
  const Lines smartFirst = Joined(headSmart, {hdIntercom, prompt, a2dp, noiseReduction});
  const Lines smartFrom11 = Joined(headSmart, {hdIntercom, sensitivity, prompt, a2dp, noiseReduction});
  const Lines from20Of5622 = Joined(Joined(headSmart, mixAndLocked), {sensitivity, prompt, fmGuide, noiseReduction});
  const Lines from20Of5624 = Joined(Joined(headSmart, Lines(mixAndLocked.begin() + 1, mixAndLocked.end())),
                                    {sensitivity, prompt, noiseReduction});
  ASSERT_EQ(first.size(), 8u);
  ASSERT_EQ(from12.size(), 9u);
  ASSERT_EQ(from20.size(), 11u);
  ASSERT_EQ(from20Of5622.size(), 12u);
  ASSERT_EQ(from20Of5624.size(), 10u);
  struct Case {
    int product;
    FirmwareVersion firmware;
    const Lines& rows;
  };
  const Case cases[] = {
      // 0x5710: the Station Guide at row 5 from 1.2, by major and minor only.
      {0x5710, Version(0, 0), first},
      {0x5710, Version(1, 1, 9, 9), first},
      {0x5710, Version(1, 2), from12},
      {0x5710, Version(3, 0), from12},
      // 0x5623: VOX sensitivity at row 4 from 1.1, at row 7 after the audio
      // mix from 2.0, where High Quality A2DP is gone.
      {0x5623, Version(1, 0, 9, 9), first},
      {0x5623, Version(1, 1), from11},
      {0x5623, Version(1, 9), from11},
      {0x5623, Version(2, 0), from20},
      {0x5623, Version(4, 1), from20},
      // 0x5622 and 0x5624 alike below 2.0, apart from it.
      {0x5622, Version(1, 0), smartFirst},
      {0x5624, Version(1, 0), smartFirst},
      {0x5622, Version(1, 1), smartFrom11},
      {0x5624, Version(1, 15), smartFrom11},
      {0x5622, Version(2, 0), from20Of5622},
      {0x5624, Version(2, 0), from20Of5624},
      {0x5624, Version(3, 2), from20Of5624},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridOf(c.product, c.firmware), c.rows)
        << std::hex << "0x" << c.product << std::dec << " " << c.firmware.major << "." << c.firmware.minor;
  }
}

// From 2.0 w24 locks Audio Source Priority, HD Voice and HD Intercom, also
// on 0x5624, which shows no audio-mix row; below 2.0 HD Intercom stays open.
TEST_F(GridRows5710, TheAudioMixLocksThreeRowsFrom20) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int audioMixRow;  // -1: none
    std::size_t firstLocked;
    std::size_t lockedCount;
  };
  const Case cases[] = {
      {0x5623, Version(2, 0), 3, 4, 3},  {0x5622, Version(2, 0), 4, 5, 3},  {0x5624, Version(2, 0), -1, 4, 3},
      {0x5623, Version(1, 9), -1, 0, 0}, {0x5622, Version(1, 9), -1, 0, 0}, {0x5710, Version(3, 0), -1, 0, 0},
  };
  for (const Case& c : cases) {
    for (const int w24 : {0, 1, 0x100}) {
      SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << " w24 " << w24);
      working.m_words[24] = w24;
      const std::vector<GridRowModel> rows = BuildGridRows(Device(c.product, c.firmware).Context(), working);
      ASSERT_FALSE(rows.empty());
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool lockable = i >= c.firstLocked && i < c.firstLocked + c.lockedCount;
        EXPECT_EQ(rows[i].enabled, !(lockable && w24 != 0)) << "row " << i << " " << rows[i].label.name;
      }
      if (c.audioMixRow >= 0) {
        const GridRowModel& audioMix = rows[static_cast<std::size_t>(c.audioMixRow)];
        EXPECT_STREQ(audioMix.label.name, "g_textAudioMix");
        EXPECT_EQ(audioMix.switchOn, w24 != 0);
      }
    }
  }
}

// VOX sensitivity shows w14 - 1, smart volume w16 and the source priority
// w23; a value past the options selects nothing there.
TEST_F(GridRows5710, TheChoicesSelectTheirWordsWithTheirOffsets) {
  struct Case {
    int w14;
    int w16;
    int w23;
    int sensitivity;
    int smartVolume;
    int priority;
  };
  const Case cases[] = {
      {0, 0, 0, -1, 0, 0},
      {1, 1, 1, 0, 1, 1},
      {3, 3, 2, 2, 3, 2},
      {4, 4, 0, 3, 4, 0},
  };
  for (const Case& c : cases) {
    working.m_words[14] = c.w14;
    working.m_words[16] = c.w16;
    working.m_words[23] = c.w23;
    const Lines rows = GridOf(0x5622, Version(2, 0));
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[1], "g_textSmartVolumeControl sel " + std::to_string(c.smartVolume) + " of 4");
    EXPECT_EQ(rows[5], "g_textAudioSourcePriority sel " + std::to_string(c.priority) + " of 2");
    EXPECT_EQ(rows[8], "g_textVoxSensitivity sel " + std::to_string(c.sensitivity) + " of 3");
  }
}

// Every switch the other way round: Audio Boost, Voice Prompt and noise
// reduction read Enable only at 0, the others at any non-zero value.
TEST_F(GridRows5710, EverySwitchReadsItsOwnSense) {
  working.m_words[18] = 0;
  working.m_handsfreeVox = 0;
  working.m_intercomVox = 7;
  working.m_words[20] = 0;
  working.m_voicePrompt = 2;
  working.m_words[21] = 0;
  working.m_bitpoolRate = 3;
  working.m_sidetone = 0;
  working.m_hushmarkControl = 0;
  working.m_words[22] = 0x8000;
  working.m_words[24] = 0;
  EXPECT_EQ(GridOf(0x5710, Version(1, 2)),
            (Lines{"g_textAudioBoost on", "g_textVoxPhone off", "g_textVoxIntercom on", "g_textHdIntercom off",
                   "g_textVoicePrompt off", "g_textFmStationGuide off", "g_textHighQualityA2dp on",
                   "g_textSidetone off", "g_textNoiseReduction on"}));
  EXPECT_EQ(GridOf(0x5622, Version(2, 0)),
            (Lines{"g_textAudioBoost on", "g_textSmartVolumeControl sel 0 of 4", "g_textVoxPhone off",
                   "g_textVoxIntercom on", "g_textAudioMix off", "g_textAudioSourcePriority sel 1 of 2",
                   "g_textHdVoice on", "g_textHdIntercom off", "g_textVoxSensitivity sel 2 of 3",
                   "g_textVoicePrompt off", "g_textFmStationGuide off", "g_textNoiseReduction on"}));
}

}  // namespace
}  // namespace grid_rows_5710_test
