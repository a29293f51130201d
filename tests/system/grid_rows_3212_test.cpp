// The grid rows of 0x3215, of 0x3212, 0x3216, 0x3219 and 0x321A, and of
// 0x3221: the accessory code recognition read and firmware 1.2 choose the
// rows of the middle group; w3 bit 10 and the intercom audio mix lock rows
// of 0x3215; the working copy's codes choose the equaliser's presets, the
// speakers selected and the partner microphone's sense.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_3212_test {
namespace {

using grid_rows_describe::Grid;
using grid_rows_describe::Joined;
using settings_fixture::Device;
using settings_fixture::Headset;
using settings_fixture::Version;

// Each test gets a fresh fixture, so the bit changes one test makes to working.m_words do not
// carry into the next, which starts again from NewerUnitRecord.
class GridRows3212 : public ::testing::Test {
 protected:
  GridRows3212() { working = grid_rows_describe::NewerUnitRecord(); }

  CDeviceSettings working;
  const std::vector<std::string> head = {"g_textHeadsetLanguage sel 2 of 11"};
  const std::vector<std::string> partner = {"g_textPartnerMicrophone off", "g_textSpeakers sel 1 of 2"};
  // 0x321A offers three partner speakers, so its speakers row reads sel 1 of 3.
  const std::vector<std::string> partner321A = {"g_textPartnerMicrophone off", "g_textSpeakers sel 1 of 3"};
  // Here Audio Boost sits right after the equaliser rather than at the end of the list.
  const std::vector<std::string> equalizerAndBoost = {"g_textAudioEqualizer sel 3 of 5", "g_textAudioBoost off"};
  // Fourteen rows, including the voice assistant. With head and equalizerAndBoost the standard
  // list has 17 rows, and the two partner rows make 19, as asserted below.
  const std::vector<std::string> body = {
      "g_textVoxPhone on",
      "g_textVoxIntercom off",
      "g_textIntercomAudioMix on",
      "g_textHdIntercom on",
      "g_textHdVoice off",
      "g_textVoiceAssistant off",
      "g_textVoicePrompt off",
      "g_textSidetone on",
      "g_textNoiseReduction on",
      "g_textFmStationGuide on",
      "g_textVoxSensitivity sel 2 of 5",
      "g_textSmartVolumeControl sel 1 of 4",
      "g_textBackgroundAudioVolumeManagement off",
      "g_textBackgroundAudioSensitivity sel 4 of 5",
  };
  const std::string reachOut = "g_textMeshReachOut on";

  std::vector<std::string> Standard() const { return Joined(Joined(head, equalizerAndBoost), body); }
  // The speakers rows go between head and the equaliser, so the equaliser is row 3 and Audio Boost
  // is row 4.
  std::vector<std::string> Partner(const std::vector<std::string>& speakers) const {
    return Joined(Joined(Joined(head, speakers), equalizerAndBoost), body);
  }
};

TEST_F(GridRows3212, TheAccessoryCodeAndTheFirmwareChooseTheRows) {
  const std::vector<std::string> standard = Standard();
  const std::vector<std::string> partnerRows = Partner(partner);
  const std::vector<std::string> partnerRows321A = Partner(partner321A);
  ASSERT_EQ(standard.size(), 17u);
  ASSERT_EQ(partnerRows.size(), 19u);
  struct Case {
    int product;
    FirmwareVersion firmware;
    int code;
    std::vector<std::string> rows;
  };
  // Version(1, 1, 9, 9) stays below 1.2 and Version(1, 10) is above it. So on 0x3212, 0x3216 and
  // 0x321A only firmware 1.2 and later add Reach-Out, while 0x3219 has it even at 0.0.
  const Case cases[] = {
      // Reach-Out from 1.2.
      {0x3212, Version(1, 1, 9, 9), 0, standard},
      {0x3212, Version(1, 2), 7, Joined(standard, {reachOut})},
      {0x3216, Version(1, 1), 7, standard},
      {0x3216, Version(1, 10), 0, Joined(standard, {reachOut})},
      {0x321A, Version(0, 9), 3, standard},
      {0x321A, Version(2, 0), 3, Joined(standard, {reachOut})},
      {0x3212, Version(1, 1), 8, partnerRows},
      {0x3212, Version(1, 2), 15, Joined(partnerRows, {reachOut})},
      {0x3216, Version(1, 0), 15, partnerRows},
      {0x3216, Version(3, 0), 8, Joined(partnerRows, {reachOut})},
      // 0x321A: three partner speakers.
      {0x321A, Version(1, 1), 8, partnerRows321A},
      {0x321A, Version(1, 2), 15, Joined(partnerRows321A, {reachOut})},
      // 0x3219: Reach-Out at any firmware.
      {0x3219, Version(0, 0), 0, Joined(standard, {reachOut})},
      {0x3219, Version(1, 1), 7, Joined(standard, {reachOut})},
      {0x3219, Version(1, 0), 8, Joined(partnerRows, {reachOut})},
      {0x3219, Version(1, 1), 15, Joined(partnerRows, {reachOut})},
  };
  for (const Case& c : cases) {
    // Variant 2 with state 4 gives the same rows as variant 0 with state 3, so on these units
    // state 4 keeps the FM station guide.
    for (const auto& [variant, state] : {std::pair{0, 3}, std::pair{2, 4}}) {
      EXPECT_EQ(Grid(Headset(c.product, c.firmware, c.code, variant, state), working), c.rows)
          << std::hex << "0x" << c.product << std::dec << " " << c.firmware.major << "." << c.firmware.minor << " code "
          << c.code << " variant " << variant;
    }
  }
}

TEST_F(GridRows3212, AnyOtherCodeShowsNoRowsWhere0x3215And0x3221IgnoreIt) {
  // For these four products, a code outside 0 to 15 finds no table and builds no rows.
  for (const int product : {0x3212, 0x3216, 0x3219, 0x321A}) {
    for (const int code : {16, -1, 31}) {
      for (const FirmwareVersion& firmware : {Version(1, 1), Version(1, 2)}) {
        const Device device = Headset(product, firmware, code);
        EXPECT_EQ(FindGridTable(device.Context()), nullptr) << std::hex << product << std::dec << " code " << code;
        EXPECT_TRUE(BuildGridRows(device.Context(), working).empty());
      }
    }
  }
  // 0x3215 and 0x3221 give the same non-empty rows at codes 0, 8, 16 and -1, so their code is not
  // read.
  for (const int product : {0x3215, 0x3221}) {
    const std::vector<std::string> rows = Grid(Headset(product, Version(1, 0), 0), working);
    EXPECT_FALSE(rows.empty());
    for (const int code : {8, 16, -1}) {
      EXPECT_EQ(Grid(Headset(product, Version(1, 0), code), working), rows) << std::hex << product;
    }
  }
}

// 0x3221 always shows the partner rows; its Audio Boost is w0 bit 10, where
// the device keeps it (w18 is no setting of these units).
TEST_F(GridRows3212, The3221ShowsThePartnerRowsWithAudioBoostInW0) {
  // 0x3221 shows the partner layout even at code 3, which is a standard code on the other units.
  // rows[4] is Audio Boost, after head, microphone, speakers and equaliser.
  std::vector<std::string> rows = Partner(partner);
  struct Case {
    bool bit10;
    int w18;
    const char* boost;
  };
  const Case cases[] = {
      {false, 0, "g_textAudioBoost on"},
      {false, 1, "g_textAudioBoost on"},
      {true, 0, "g_textAudioBoost off"},
  };
  for (const Case& c : cases) {
    // Sets or clears w0 bit 10 (value 1024). A set bit reads off and a clear one reads on, so the
    // switch is inverted.
    working.m_words[0] = c.bit10 ? working.m_words[0] | 1 << 10 : working.m_words[0] & ~(1 << 10);
    // Audio Boost stays on with w18 at either 0 or 1, so the row is not read from w18.
    working.m_words[18] = c.w18;
    rows[4] = c.boost;
    // The rows are the same at 1.0, 1.2 and 5.0, so this unit gains no Reach-Out at any of those
    // firmware versions.
    for (const FirmwareVersion& firmware : {Version(1, 0), Version(1, 2), Version(5, 0)}) {
      EXPECT_EQ(Grid(Headset(0x3221, firmware, 3), working), rows) << "bit 10 " << c.bit10 << ", w18 " << c.w18;
    }
  }
}

// 0x3215: w3 bit 10 opens either Audio Boost or the equaliser, the intercom
// audio mix locks HD Intercom.
TEST_F(GridRows3212, The3215LocksAudioBoostOrTheEqualizerAndHdIntercom) {
  // The whole of w4 is 8: speaker code 8 with microphone code 0, the one value at which the
  // accessory switch reads on.
  working.m_words[4] = 8;  // the HD speaker accessory
  struct Case {
    bool bit10;
    bool audioMix;
    std::vector<std::string> rows;
  };
  // There are 16 rows, with Audio Boost at index 1, the HD speaker accessory at 2 and the
  // equaliser at 3. There is no HD voice, voice assistant or partner row.
  const auto rowsOf = [](const char* boost, const char* equalizer, const char* audioMix, const char* hdIntercom) {
    return std::vector<std::string>{
        "g_textHeadsetLanguage sel 2 of 11",
        boost,
        "g_textHdSpeakerAccessory on",
        equalizer,
        "g_textVoxPhone on",
        "g_textVoxIntercom off",
        audioMix,
        hdIntercom,
        "g_textVoicePrompt off",
        "g_textSidetone on",
        "g_textNoiseReduction on",
        "g_textFmStationGuide on",
        "g_textVoxSensitivity sel 2 of 5",
        "g_textSmartVolumeControl sel 1 of 4",
        "g_textBackgroundAudioVolumeManagement off",
        "g_textBackgroundAudioSensitivity sel 4 of 5",
    };
  };
  // With w3 bit 10 clear, the equaliser is locked and Audio Boost is open; with the bit set, Audio
  // Boost is locked and the equaliser is open. The intercom audio mix, when on, locks HD Intercom.
  // Audio Boost reads off in both bit states, so bit 10 is not its value here.
  const Case cases[] = {
      {false, true,
       rowsOf("g_textAudioBoost off", "g_textAudioEqualizer sel 3 of 5 locked", "g_textIntercomAudioMix on",
              "g_textHdIntercom on locked")},
      {true, true,
       rowsOf("g_textAudioBoost off locked", "g_textAudioEqualizer sel 3 of 5", "g_textIntercomAudioMix on",
              "g_textHdIntercom on locked")},
      {true, false,
       rowsOf("g_textAudioBoost off locked", "g_textAudioEqualizer sel 3 of 5", "g_textIntercomAudioMix off",
              "g_textHdIntercom on")},
  };
  for (const Case& c : cases) {
    working.m_words[3] = c.bit10 ? working.m_words[3] | 1 << 10 : working.m_words[3] & ~(1 << 10);
    // w1 bit 11 (value 2048) is the intercom audio mix switch that the rows show.
    working.m_words[1] = c.audioMix ? working.m_words[1] | 1 << 11 : working.m_words[1] & ~(1 << 11);
    EXPECT_EQ(Grid(Headset(0x3215, Version(1, 0), 0, 2, 4), working), c.rows)
        << "w3 bit 10 " << c.bit10 << " audio mix " << c.audioMix;
  }
}

// The HD speaker accessory switch reads Enable exactly at speaker code 8.
TEST_F(GridRows3212, The3215HdSpeakerAccessoryIsOnOnlyAtCode8) {
  // Writing the code to all of w4 leaves the microphone code at 0. Only code 8 turns the switch
  // on; 9 and 15 do not.
  for (const int code : {0, 1, 7, 8, 9, 15}) {
    working.m_words[4] = code;
    const std::vector<GridRowModel> rows = BuildGridRows(Headset(0x3215, Version(1, 0), 0).Context(), working);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_STREQ(rows[2].label.name, "g_textHdSpeakerAccessory");
    EXPECT_EQ(rows[2].switchOn, code == 8) << "code " << code;
  }
}

// The working copy's codes, not the recognised one, decide the presets, the
// speakers selected (code minus 8; none past the options) and the
// microphone; 0x3215 always offers the plain presets.
TEST_F(GridRows3212, TheWorkingCopysCodesChooseThePresetsTheSpeakersAndTheMicrophone) {
  struct Case {
    int product;
    int recognisedCode;
    int speakerCode;
    int micCode;
    int equalizerRow;
    const char* firstPreset;
    int speakersSelection;  // partner rows only: -1 for none
    bool microphoneOn;      // partner rows only
  };
  // For 0x3212 the music presets come at speaker code 1 in the standard layout and at 9 in the
  // partner layout. 0x3215 gives the Off set at both 1 and 9.
  const Case cases[] = {
      {0x3212, 0, 1, 8, 1, "g_textEqMusicBalance", 0, false},
      {0x3212, 7, 9, 8, 1, "g_textOff", 0, false},
      {0x3212, 8, 9, 8, 3, "g_textEqMusicBalance", 1, false},
      {0x3212, 8, 1, 9, 3, "g_textOff", -1, true},
      {0x3212, 8, 8, 0, 3, "g_textOff", 0, true},
      {0x3216, 8, 10, 7, 3, "g_textOff", -1, true},
      {0x321A, 8, 10, 8, 3, "g_textOff", 2, false},
      {0x321A, 8, 11, 8, 3, "g_textOff", -1, false},
      {0x3219, 15, 9, 15, 3, "g_textEqMusicBalance", 1, true},
      {0x3221, 0, 9, 8, 3, "g_textEqMusicBalance", 1, false},
      {0x3221, 8, 1, 0, 3, "g_textOff", -1, true},
      {0x3215, 0, 1, 0, 3, "g_textOff", -1, false},
      {0x3215, 0, 9, 0, 3, "g_textOff", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " recognised " << c.recognisedCode
                                      << " speakers " << c.speakerCode << " microphone " << c.micCode);
    // The speaker code goes in bits 0 to 3 and the microphone code from bit 4 up, so speaker 10
    // with microphone 8 gives 10 | 128 = 138.
    working.m_words[4] = c.speakerCode | c.micCode << 4;
    const std::vector<GridRowModel> rows =
        BuildGridRows(Headset(c.product, Version(1, 2), c.recognisedCode).Context(), working);
    ASSERT_GT(rows.size(), 3u);
    const GridRowModel& equalizer = rows[static_cast<std::size_t>(c.equalizerRow)];
    EXPECT_STREQ(equalizer.label.name, "g_textAudioEqualizer");
    EXPECT_EQ(equalizer.selection, 3);
    ASSERT_EQ(equalizer.options.size(), 5u);
    EXPECT_STREQ(equalizer.options[0].name, c.firstPreset);
    EXPECT_STREQ(equalizer.options[4].name,
                 c.firstPreset == std::string("g_textOff") ? "g_textEqTrebleBoost" : "g_textEqTrebleBoostB");
    // The standard layout has no partner rows, and on 0x3215 rows 1 and 2 are Audio Boost and the
    // HD speaker accessory, so both skip the microphone and speakers checks.
    if (c.equalizerRow != 3 || c.product == 0x3215) continue;
    EXPECT_EQ(rows[1].switchOn, c.microphoneOn);
    const GridRowModel& speakers = rows[2];
    // Folds both a negative selection and one past the options into -1. Speaker code 1 gives -7,
    // and code 10 on the two-option 0x3216 gives 2. On 0x321A, code 10 selects option 2, while 11
    // gives 3, past its three options.
    const bool selected = speakers.selection >= 0 && speakers.selection < static_cast<int>(speakers.options.size());
    EXPECT_EQ(selected ? speakers.selection : -1, c.speakersSelection);
    // Only 0x321A gives its first speaker option a different name.
    EXPECT_STREQ(speakers.options[0].name, c.product == 0x321A ? "g_textPartnerSpeakersA" : "g_textZoltaHdSpeakers");
  }
}

// Clear words: only the switches shown at 0 and the partner microphone
// (code 0, not 8) read Enable; the sensitivities select nothing.
TEST_F(GridRows3212, ClearWordsShowTheInvertedSwitchesOnAndNoSensitivity) {
  // A default-constructed record, checked below to hold zero in both sensitivity fields.
  const CDeviceSettings clear;
  ASSERT_EQ(clear.GetVoxSensitivityW1At0To2(), 0);
  ASSERT_EQ(clear.GetVeilmixSensitivityW1At7To9(), 0);
  struct Case {
    int product;
    int code;
    std::vector<std::string> on;
  };
  const Case cases[] = {
      {0x3215, 0, {"g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"}},
      {0x3212, 0, {"g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"}},
      {0x3219, 8, {"g_textPartnerMicrophone", "g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"}},
      {0x3221, 8, {"g_textPartnerMicrophone", "g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> on;
    std::vector<std::string> unselected;
    // Code 8 gives 0x3219 the partner layout, while 0x3221 shows that layout at any code.
    for (const GridRowModel& row : BuildGridRows(Headset(c.product, Version(1, 2), c.code).Context(), clear)) {
      if (!row.choice && row.switchOn) on.push_back(row.label.name);
      if (row.choice && row.selection < 0) unselected.push_back(row.label.name);
    }
    EXPECT_EQ(on, c.on) << std::hex << c.product;
    std::vector<std::string> expectedUnselected = {"g_textVoxSensitivity", "g_textBackgroundAudioSensitivity"};
    // Code 8 leaves speaker code 0, selection -8, so Speakers is unselected too. It goes first
    // because its row comes before both sensitivities.
    if (c.code >= 8) expectedUnselected.insert(expectedUnselected.begin(), "g_textSpeakers");
    EXPECT_EQ(unselected, expectedUnselected) << std::hex << c.product;
  }
}

}  // namespace
}  // namespace grid_rows_3212_test
