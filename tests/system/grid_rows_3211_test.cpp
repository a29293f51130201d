// The grid rows of 0x3211: the accessory code recognition read, device
// state 4 and two firmware steps choose the rows; the working copy's
// accessory codes choose the equaliser's presets, the speakers selected
// and the partner microphone's sense.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_3211_test {
namespace {

using grid_rows_describe::Grid;
using grid_rows_describe::Joined;
using grid_rows_describe::Without;
using settings_fixture::Device;
using settings_fixture::Version;

// A recognised 0x3211 with the accessory code recognition left.
Device Unit3211(FirmwareVersion firmware, int state, int code, int variant = 0) {
  // Reorders the arguments for Headset, which takes the variant before the device state. The
  // variant defaults to 0, and the first test shows that variants 0 and 2 give the same rows.
  return settings_fixture::Headset(0x3211, firmware, code, variant, state);
}

class GridRows3211 : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each test starts from NewerUnitRecord and a write
  // to m_words[4] in one test never reaches another.
  GridRows3211() { working = grid_rows_describe::NewerUnitRecord(); }

  CDeviceSettings working;
  // The expected rows are in Grid's text form: a switch's name with on or off, or a choice's name
  // with its sel and of counts. Head, the optional partner rows and body are joined in that order.
  const std::vector<std::string> head = {
      "g_textHeadsetLanguage sel 2 of 11",
  };
  const std::vector<std::string> partner = {
      "g_textPartnerMicrophone off",
      "g_textSpeakers sel 1 of 2",
  };
  // Fourteen rows, so the standard list has 15 and the partner list 17. Firmware 4.3 appends
  // Reach-Out and Audio Boost, which gives the 17 and 19 rows that the preset test asserts.
  const std::vector<std::string> body = {
      "g_textAudioEqualizer sel 3 of 5",
      "g_textVoxPhone on",
      "g_textVoxIntercom off",
      "g_textIntercomAudioMix on",
      "g_textHdIntercom on",
      "g_textHdVoice off",
      "g_textVoicePrompt off",
      "g_textSidetone on",
      "g_textNoiseReduction on",
      "g_textFmStationGuide on",
      "g_textVoxSensitivity sel 2 of 5",
      "g_textSmartVolumeControl sel 1 of 4",
      "g_textBackgroundAudioVolumeManagement off",
      "g_textBackgroundAudioSensitivity sel 4 of 5",
  };
  // Both are appended after body, never inserted into it. In the cases below, Reach-Out comes from
  // firmware 4.1 and Audio Boost from 4.3.
  const std::string reachOut = "g_textMeshReachOut on";
  const std::string boost = "g_textAudioBoost off";

  std::vector<std::string> Standard() const { return Joined(head, body); }
  std::vector<std::string> Partner() const { return Joined(Joined(head, partner), body); }
};

TEST_F(GridRows3211, TheAccessoryCodeTheDeviceStateAndTheFirmwareChooseTheRows) {
  const std::vector<std::string> standard = Standard();
  const std::vector<std::string> partnerRows = Partner();
  // Index 10 of the standard list is the FM station guide: one head row, then body[9]. In the
  // partner list the two partner rows push it to index 12.
  const std::vector<std::string> standardState4 = Without(standard, 10);
  const std::vector<std::string> partnerState4 = Without(partnerRows, 12);
  struct Case {
    FirmwareVersion firmware;
    int state;
    int code;
    std::vector<std::string> rows;
  };
  // Version(4, 2, 3, 9) stays below 4.3 and Version(4, 10) is above it, so the firmware is
  // compared number by number. States 0, 3 and 5 all behave alike, and only state 4 drops the
  // guide.
  const Case cases[] = {
      // Codes 0 to 7: the standard rows, device state 4 without the guide.
      {Version(4, 0), 3, 0, standard},
      {Version(4, 1), 3, 7, Joined(standard, {reachOut})},
      {Version(4, 2, 3, 9), 5, 3, Joined(standard, {reachOut})},
      {Version(4, 3), 3, 0, Joined(standard, {reachOut, boost})},
      {Version(5, 0), 0, 7, Joined(standard, {reachOut, boost})},
      {Version(3, 9), 4, 7, standardState4},
      {Version(4, 1), 4, 0, Joined(standardState4, {reachOut})},
      {Version(4, 3), 4, 7, Joined(standardState4, {reachOut, boost})},
      // Codes 8 to 15: the partner microphone and the speakers lead.
      {Version(4, 0), 3, 8, partnerRows},
      {Version(4, 1), 5, 15, Joined(partnerRows, {reachOut})},
      {Version(4, 3), 3, 8, Joined(partnerRows, {reachOut, boost})},
      {Version(4, 0), 4, 15, partnerState4},
      {Version(4, 2), 4, 8, Joined(partnerState4, {reachOut})},
      {Version(4, 10), 4, 15, Joined(partnerState4, {reachOut, boost})},
  };
  for (const Case& c : cases) {
    for (const int variant : {0, 2}) {
      EXPECT_EQ(Grid(Unit3211(c.firmware, c.state, c.code, variant), working), c.rows)
          << c.firmware.major << "." << c.firmware.minor << " state " << c.state << " code " << c.code << " variant "
          << variant;
    }
  }
}

TEST_F(GridRows3211, AnyOtherCodeShowsNoRows) {
  // Codes 16 and 31 lie past the accessory codes 0 to 15, and -1 lies below them. For each of
  // them, at every firmware and state tried, no table is found and the row list is empty.
  for (const int code : {16, -1, 31}) {
    for (const FirmwareVersion& firmware : {Version(4, 0), Version(4, 1), Version(4, 3)}) {
      for (const int state : {3, 4}) {
        const Device device = Unit3211(firmware, state, code);
        EXPECT_EQ(FindGridTable(device.Context()), nullptr) << code;
        EXPECT_TRUE(BuildGridRows(device.Context(), working).empty()) << code;
      }
    }
  }
}

// The working copy's codes, not the recognised one, decide the presets, the
// speakers selected (code minus 8, none from 10 on) and the microphone.
TEST_F(GridRows3211, TheWorkingCopysCodesChooseThePresetsTheSpeakersAndTheMicrophone) {
  struct Case {
    int recognisedCode;
    int speakerCode;
    int micCode;
    const char* firstPreset;
    int speakersSelection;  // partner rows only
    bool microphoneOn;      // partner rows only
  };
  const Case cases[] = {
      {0, 1, 8, "g_textEqMusicBalance", 0, false}, {7, 9, 8, "g_textOff", 0, false},  {7, 0, 0, "g_textOff", 0, false},
      {8, 9, 8, "g_textEqMusicBalance", 1, false}, {15, 1, 9, "g_textOff", -7, true}, {8, 8, 0, "g_textOff", 0, true},
      {8, 10, 12, "g_textOff", 2, true},           {8, 15, 7, "g_textOff", 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "recognised " << c.recognisedCode << " speakers " << c.speakerCode
                                      << " microphone " << c.micCode);
    // << binds tighter than |, so the microphone code lands in bits 4 and up and the speaker code
    // in bits 0 to 3. For example, speaker 9 with microphone 8 gives 9 | 128 = 137.
    working.m_words[4] = c.speakerCode | c.micCode << 4;
    // Only the recognised code chooses the layout; codes 8 and up add the partner microphone and
    // speakers rows.
    const bool withPartner = c.recognisedCode >= 8;
    const std::vector<GridRowModel> rows =
        BuildGridRows(Unit3211(Version(4, 3), 3, c.recognisedCode).Context(), working);
    ASSERT_EQ(rows.size(), withPartner ? 19u : 17u);
    // The equaliser follows the head row, and in the partner layout it also follows the microphone
    // and speakers rows, hence index 3 or 1.
    const GridRowModel& equalizer = rows[withPartner ? 3 : 1];
    EXPECT_STREQ(equalizer.label.name, "g_textAudioEqualizer");
    EXPECT_EQ(equalizer.selection, 3);
    ASSERT_EQ(equalizer.options.size(), 5u);
    // The cases give the music presets at speaker code 1 in the standard layout and at 9 in the
    // partner layout. Any other speaker code gives the set that starts with Off.
    EXPECT_STREQ(equalizer.options[0].name, c.firstPreset);
    EXPECT_STREQ(equalizer.options[4].name,
                 c.firstPreset == std::string("g_textOff") ? "g_textEqTrebleBoost" : "g_textEqTrebleBoostB");
    if (!withPartner) continue;
    EXPECT_EQ(rows[1].switchOn, c.microphoneOn);
    // The selection is the speaker code minus 8: 9 gives 1, 8 gives 0 and 1 gives -7. Codes 10 and
    // 15 give 2 and 7, past the two options, so neither option is selected. The microphone reads
    // on for every code but 8.
    EXPECT_EQ(rows[2].selection, c.speakersSelection);
    EXPECT_STREQ(rows[2].options[0].name, "g_textZoltaHdSpeakers");
    EXPECT_STREQ(rows[2].options[1].name, "g_textPartnerSpeakers");
  }
}

// Clear words: only the three switches shown at 0 and the partner
// microphone (code 0, not 8) read Enable; the sensitivities select nothing.
TEST_F(GridRows3211, ClearWordsShowTheInvertedSwitchesOnAndNoSensitivity) {
  const CDeviceSettings clear;
  // These preconditions ensure that a zero sensitivity field is what leaves those choice rows with
  // a negative selection.
  ASSERT_EQ(clear.GetVoxSensitivityW1At0To2(), 0);
  ASSERT_EQ(clear.GetVeilmixSensitivityW1At7To9(), 0);
  std::vector<std::string> on;
  std::vector<std::string> unselected;
  for (const GridRowModel& row : BuildGridRows(Unit3211(Version(4, 3), 3, 8).Context(), clear)) {
    // A switch row is one whose choice is false; the names are collected in row order.
    if (!row.choice && row.switchOn) on.push_back(row.label.name);
    if (row.choice && row.selection < 0) unselected.push_back(row.label.name);
  }
  // Audio Boost also reads on with a clear word, next to voice prompt and noise reduction. The
  // microphone reads on because its code is 0, not 8.
  EXPECT_EQ(on, (std::vector<std::string>{"g_textPartnerMicrophone", "g_textVoicePrompt", "g_textNoiseReduction",
                                          "g_textAudioBoost"}));
  // Speakers is unselected because speaker code 0 gives selection -8.
  EXPECT_EQ(unselected,
            (std::vector<std::string>{"g_textSpeakers", "g_textVoxSensitivity", "g_textBackgroundAudioSensitivity"}));
}

}  // namespace
}  // namespace grid_rows_3211_test
