// The grid rows of 0x3132, 0x3134, 0x3210, 0x3218 and 0x321C: firmware 1.1
// parts the legacy rows from those the accessory code recognition read
// chooses; Reach-Out comes at 1.3 or 2.2 by product; the working copy's
// speaker code 8 locks Audio Boost of the partner rows, except on 0x3132
// and 0x3134 from 1.4.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_3132_test {
namespace {

using grid_rows_describe::Grid;
using grid_rows_describe::Joined;
using grid_rows_describe::Without;
using settings_fixture::Device;
using settings_fixture::Headset;
using settings_fixture::Version;

// The five products the first test's `all` list copies and the later tests loop over directly; a
// product added here is checked by every one of them.
const int kAllProducts[] = {0x3132, 0x3134, 0x3210, 0x3218, 0x321C};

class GridRows3132 : public ::testing::Test {
 protected:
  // Word 4 packs the speaker code in bits 0 to 3 and the microphone code in bits 4 to 7 (see the
  // cases below), so 9 | 8 << 4 | 1 << 8 is 393: speaker code 9, microphone code 8, plus bit 8.
  // With these codes the partner rows read microphone off and speakers at selection 1.
  GridRows3132() {
    working = grid_rows_describe::NewerUnitRecord();
    working.m_words[3] |= 1 << 10;             // HD voice on
    working.m_words[4] = 9 | 8 << 4 | 1 << 8;  // the voice assistant on, Reach-Out off
  }

  // gtest builds a new fixture for each test, so a test that rewrites word 4 cannot affect
  // another. Within a test, each case overwrites the word before it builds the rows.
  CDeviceSettings working;
  // The five switch rows that every layout shows in this order, between the leading rows and the
  // voice assistant or the tuning rows.
  const std::vector<std::string> switches = {
      "g_textVoxPhone on",   "g_textVoxIntercom off", "g_textIntercomAudioMix on",
      "g_textHdIntercom on", "g_textHdVoice on",
  };
  // The eight rows that end every layout. The two sensitivities select 2 and 4 of 5 from the
  // record's fields.
  const std::vector<std::string> tuning = {
      "g_textVoicePrompt off",
      "g_textSidetone on",
      "g_textNoiseReduction on",
      "g_textFmStationGuide on",
      "g_textVoxSensitivity sel 2 of 5",
      "g_textSmartVolumeControl sel 1 of 4",
      "g_textBackgroundAudioVolumeManagement off",
      "g_textBackgroundAudioSensitivity sel 4 of 5",
  };
  const std::string language = "g_textHeadsetLanguage sel 2 of 11";
  const std::string equalizer = "g_textAudioEqualizer sel 3 of 5";
  const std::string boost = "g_textAudioBoost off";
  const std::string assistant = "g_textVoiceAssistant on";
  const std::string reachOut = "g_textMeshReachOut off";

  // 2 + 5 + 8 = 15 rows: language, equaliser, the switches, then the tuning.
  std::vector<std::string> Legacy() const { return Joined(Joined({language, equalizer}, switches), tuning); }
  // 3 + 5 + 1 + 8 = 17 rows. Audio Boost sits at index 2 and the voice assistant at index 8, which
  // is what the Without check below removes.
  std::vector<std::string> Standard() const {
    return Joined(Joined(Joined({language, equalizer, boost}, switches), {assistant}), tuning);
  }
  // 5 + 5 + 1 + 8 = 19 rows. The microphone is at index 1, the speakers at 2 and the equaliser at
  // 3; the preset test relies on these positions.
  std::vector<std::string> Partner() const {
    const std::vector<std::string> lead = {language, "g_textPartnerMicrophone off", "g_textSpeakers sel 1 of 2",
                                           equalizer, boost};
    return Joined(Joined(Joined(lead, switches), {assistant}), tuning);
  }
};

TEST_F(GridRows3132, TheFirmwareAndTheAccessoryCodeChooseTheRows) {
  const std::vector<std::string> legacy = Legacy();
  const std::vector<std::string> standard = Standard();
  const std::vector<std::string> partner = Partner();
  ASSERT_EQ(legacy.size(), 15u);
  ASSERT_EQ(standard.size(), 17u);
  ASSERT_EQ(partner.size(), 19u);
  // The standard rows are the legacy ones with Audio Boost after the
  // equaliser and the voice assistant after HD voice.
  EXPECT_EQ(Without(Without(standard, 8), 2), legacy);
  // Reach-Out is always the last row, after the tuning rows, in both layouts.
  const std::vector<std::string> standardWithReach = Joined(standard, {reachOut});
  const std::vector<std::string> partnerWithReach = Joined(partner, {reachOut});
  struct Case {
    std::vector<int> products;
    FirmwareVersion firmware;
    int code;
    std::vector<std::string> rows;
  };
  const std::vector<int> all(std::begin(kAllProducts), std::end(kAllProducts));
  const Case cases[] = {
      // Below 1.1: the legacy rows whatever the code.
      {all, Version(1, 0, 9, 9), 0, legacy},
      {all, Version(0, 5), 8, legacy},
      {all, Version(1, 0), 16, legacy},
      {all, Version(1, 0), -1, legacy},
      // Reach-Out from 1.3 on 0x3132, 0x3134 and 0x321C.
      {{0x3132, 0x3134, 0x321C}, Version(1, 1), 0, standard},
      {{0x3132, 0x3134, 0x321C}, Version(1, 2, 9, 9), 7, standard},
      {{0x3132, 0x3134, 0x321C}, Version(1, 3), 7, standardWithReach},
      {{0x3132, 0x3134, 0x321C}, Version(1, 1), 8, partner},
      {{0x3132, 0x3134, 0x321C}, Version(1, 3), 15, partnerWithReach},
      {{0x3132, 0x3134, 0x321C}, Version(2, 5), 8, partnerWithReach},
      // From 2.2 on 0x3210 and 0x3218.
      {{0x3210, 0x3218}, Version(1, 1), 0, standard},
      {{0x3210, 0x3218}, Version(1, 3), 7, standard},
      {{0x3210, 0x3218}, Version(2, 1, 9, 9), 3, standard},
      {{0x3210, 0x3218}, Version(2, 2), 0, standardWithReach},
      {{0x3210, 0x3218}, Version(1, 3), 8, partner},
      {{0x3210, 0x3218}, Version(2, 1), 15, partner},
      {{0x3210, 0x3218}, Version(2, 2), 8, partnerWithReach},
      {{0x3210, 0x3218}, Version(3, 0), 15, partnerWithReach},
  };
  for (const Case& c : cases) {
    for (const int product : c.products) {
      // Each case is built under two variant and state pairs and must give the same grid, so
      // neither value may choose rows for these products.
      for (const auto& [variant, state] : {std::pair{0, 3}, std::pair{2, 4}}) {
        EXPECT_EQ(Grid(Headset(product, c.firmware, c.code, variant, state), working), c.rows)
            << std::hex << "0x" << product << std::dec << " " << c.firmware.major << "." << c.firmware.minor << " code "
            << c.code << " variant " << variant;
      }
    }
  }
}

TEST_F(GridRows3132, FromFirmware11AnyOtherCodeShowsNoRows) {
  for (const int product : kAllProducts) {
    for (const int code : {16, -1, 31}) {
      for (const FirmwareVersion& firmware : {Version(1, 1), Version(1, 4), Version(2, 2)}) {
        const Device device = Headset(product, firmware, code);
        EXPECT_EQ(FindGridTable(device.Context()), nullptr) << std::hex << product << std::dec << " code " << code;
        EXPECT_TRUE(BuildGridRows(device.Context(), working).empty());
      }
    }
  }
}

// The partner rows' Audio Boost is locked while the working copy's speaker
// code is 8, except on 0x3132 and 0x3134 from 1.4; other rows never lock.
TEST_F(GridRows3132, SpeakerCode8LocksAudioBoostOfThePartnerRows) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int recognisedCode;
    int speakerCode;
    bool locked;
  };
  const Case cases[] = {
      {0x3132, Version(1, 3, 9, 9), 8, 8, true},
      {0x3132, Version(1, 4), 8, 8, false},
      {0x3134, Version(1, 1), 15, 8, true},
      {0x3134, Version(2, 0), 15, 8, false},
      {0x3132, Version(1, 3), 8, 9, false},
      {0x321C, Version(1, 4), 8, 8, true},
      {0x321C, Version(3, 0), 8, 8, true},
      {0x3210, Version(1, 4), 8, 8, true},
      {0x3218, Version(2, 2), 8, 8, true},
      {0x3210, Version(3, 0), 8, 8, true},
      {0x3210, Version(3, 0), 8, 0, false},
      // The standard and legacy rows: no lock at any code.
      {0x3210, Version(2, 2), 0, 8, false},
      {0x321C, Version(1, 0), 8, 8, false},
  };
  for (const Case& c : cases) {
    // The whole word is overwritten, so the microphone code is 0 and bit 8 is clear in every case
    // here.
    working.m_words[4] = c.speakerCode;
    const Device device = Headset(c.product, c.firmware, c.recognisedCode);
    std::vector<std::string> locked;
    // Disabled rows are gathered by label name, so the check also fails if any row other than
    // Audio Boost is locked.
    for (const GridRowModel& row : BuildGridRows(device.Context(), working)) {
      if (!row.enabled) locked.push_back(row.label.name);
    }
    EXPECT_EQ(locked, c.locked ? std::vector<std::string>{"g_textAudioBoost"} : std::vector<std::string>{})
        << std::hex << "0x" << c.product << std::dec << " " << c.firmware.major << "." << c.firmware.minor
        << " speaker code " << c.speakerCode;
  }
}

// The working copy's codes, not the recognised one, decide the presets (not
// in the legacy rows), the speakers selected and the microphone.
TEST_F(GridRows3132, TheWorkingCopysCodesChooseThePresetsTheSpeakersAndTheMicrophone) {
  struct Case {
    FirmwareVersion firmware;
    int recognisedCode;
    bool partnerRows;
    int speakerCode;
    int micCode;
    const char* firstPreset;
    int speakersSelection;  // partner rows only: -1 for none
    bool microphoneOn;      // partner rows only
  };
  const Case cases[] = {
      {Version(1, 0), 0, false, 1, 0, "g_textOff", 0, false},
      {Version(1, 0), 8, false, 9, 0, "g_textOff", 0, false},
      {Version(1, 1), 0, false, 1, 8, "g_textEqMusicBalance", 0, false},
      {Version(1, 1), 7, false, 9, 8, "g_textOff", 0, false},
      {Version(1, 1), 8, true, 9, 8, "g_textEqMusicBalance", 1, false},
      {Version(1, 4), 15, true, 1, 9, "g_textOff", -1, true},
      {Version(1, 4), 8, true, 8, 0, "g_textOff", 0, true},
      {Version(1, 4), 8, true, 10, 15, "g_textOff", -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.firmware.major << "." << c.firmware.minor << " recognised "
                                      << c.recognisedCode << " speakers " << c.speakerCode << " microphone "
                                      << c.micCode);
    // For example, speaker code 10 with microphone code 15 gives 10 | 240 = 250.
    working.m_words[4] = c.speakerCode | c.micCode << 4;
    const std::vector<GridRowModel> rows =
        BuildGridRows(Headset(0x3134, c.firmware, c.recognisedCode).Context(), working);
    ASSERT_GT(rows.size(), 3u);
    // The equaliser follows language, microphone and speakers in the partner rows, and language
    // alone otherwise. Its selection is 3 in both layouts.
    const GridRowModel& equalizer = rows[c.partnerRows ? 3 : 1];
    EXPECT_STREQ(equalizer.label.name, "g_textAudioEqualizer");
    EXPECT_EQ(equalizer.selection, 3);
    ASSERT_EQ(equalizer.options.size(), 5u);
    EXPECT_STREQ(equalizer.options[0].name, c.firstPreset);
    // The first option tells which preset list is shown. A list that starts with Off ends with
    // TrebleBoost; the other ends with TrebleBoostB.
    EXPECT_STREQ(equalizer.options[4].name,
                 c.firstPreset == std::string("g_textOff") ? "g_textEqTrebleBoost" : "g_textEqTrebleBoostB");
    // Only the partner rows have the microphone and speaker rows checked below.
    if (!c.partnerRows) continue;
    EXPECT_EQ(rows[1].switchOn, c.microphoneOn);
    const GridRowModel& speakers = rows[2];
    // A selection outside the option range counts as none. This covers speaker codes 1 and 10 in
    // the partner cases, which both expect -1.
    const bool selected = speakers.selection >= 0 && speakers.selection < static_cast<int>(speakers.options.size());
    EXPECT_EQ(selected ? speakers.selection : -1, c.speakersSelection);
    ASSERT_EQ(speakers.options.size(), 2u);
    EXPECT_STREQ(speakers.options[0].name, "g_textZoltaHdSpeakers");
    EXPECT_STREQ(speakers.options[1].name, "g_textPartnerSpeakers");
  }
}

// Clear words: only the switches shown at 0 and the partner microphone
// (code 0, not 8) read Enable; the sensitivities select nothing.
TEST_F(GridRows3132, ClearWordsShowTheInvertedSwitchesOnAndNoSensitivity) {
  // A default-constructed record. The assertions confirm that both sensitivity fields read 0,
  // which selects nothing.
  const CDeviceSettings clear;
  ASSERT_EQ(clear.GetVoxSensitivityW1At0To2(), 0);
  ASSERT_EQ(clear.GetVeilmixSensitivityW1At7To9(), 0);
  struct Case {
    FirmwareVersion firmware;
    int code;
    std::vector<std::string> on;
    std::vector<std::string> unselected;
  };
  const Case cases[] = {
      {Version(1, 0),
       8,
       {"g_textVoicePrompt", "g_textNoiseReduction"},
       {"g_textVoxSensitivity", "g_textBackgroundAudioSensitivity"}},
      {Version(1, 3),
       0,
       {"g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"},
       {"g_textVoxSensitivity", "g_textBackgroundAudioSensitivity"}},
      {Version(1, 4),
       8,
       {"g_textPartnerMicrophone", "g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"},
       {"g_textSpeakers", "g_textVoxSensitivity", "g_textBackgroundAudioSensitivity"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> on;
    std::vector<std::string> unselected;
    for (const GridRowModel& row : BuildGridRows(Headset(0x3132, c.firmware, c.code).Context(), clear)) {
      // Switch rows that read on are collected, and choice rows are collected when their selection
      // is negative. Both lists keep grid order, which the expected lists must match.
      if (!row.choice && row.switchOn) on.push_back(row.label.name);
      if (row.choice && row.selection < 0) unselected.push_back(row.label.name);
    }
    EXPECT_EQ(on, c.on) << c.firmware.major << "." << c.firmware.minor;
    EXPECT_EQ(unselected, c.unselected) << c.firmware.major << "." << c.firmware.minor;
  }
}

}  // namespace
}  // namespace grid_rows_3132_test
