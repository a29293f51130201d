// The grid rows of 0x3223, 0x3217 and 0x3214: one list for 0x3223; on the
// other two the accessory code recognition read chooses the standard or the
// partner rows and the firmware adds rows at the end. The working copy's
// accessory codes choose the equaliser's presets, the speakers selected and
// the partner microphone's sense.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"

namespace grid_rows_3223_test {
namespace {

using grid_rows_describe::Grid;
using settings_fixture::Device;
using settings_fixture::Headset;
using settings_fixture::Version;

std::vector<std::string> Join(const std::vector<std::vector<std::string>>& parts) {
  std::vector<std::string> rows;
  for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

class GridRows3223 : public ::testing::Test {
 protected:
  GridRows3223() {
    working = grid_rows_describe::NewerUnitRecord();
    working.m_words[3] |= 1 << 10;  // HD voice on
  }

  CDeviceSettings working;
  const std::vector<std::string> language = {"g_textHeadsetLanguage sel 2 of 11"};
  const std::vector<std::string> partner = {"g_textPartnerMicrophone off", "g_textSpeakers sel 1 of 2"};
  const std::vector<std::string> equalizer = {"g_textAudioEqualizer sel 3 of 5"};
  const std::vector<std::string> boost = {"g_textAudioBoost off"};
  const std::vector<std::string> intercom = {"g_textVoxPhone on", "g_textVoxIntercom off", "g_textIntercomAudioMix on",
                                             "g_textHdIntercom on", "g_textHdVoice on"};
  const std::vector<std::string> assistant = {"g_textVoiceAssistant off"};
  const std::vector<std::string> prompts = {"g_textVoicePrompt off", "g_textSidetone on", "g_textNoiseReduction on"};
  const std::vector<std::string> guide = {"g_textFmStationGuide on"};
  const std::vector<std::string> tuning = {"g_textVoxSensitivity sel 2 of 5", "g_textSmartVolumeControl sel 1 of 4",
                                           "g_textBackgroundAudioVolumeManagement off",
                                           "g_textBackgroundAudioSensitivity sel 4 of 5"};
  const std::vector<std::string> reachOut = {"g_textMeshReachOut on"};
};

TEST_F(GridRows3223, EachProductLayoutAndFirmwareShowsItsWholeTable) {
  const std::vector<std::string> rows3223 =
      Join({language, {"g_textSpeakers sel 1 of 2"}, equalizer, boost, intercom, assistant, prompts, tuning, reachOut});
  const std::vector<std::string> standard = Join({language, equalizer, intercom, prompts, guide, tuning});
  const std::vector<std::string> partnerRows = Join({language, partner, equalizer, intercom, prompts, guide, tuning});
  struct Case {
    int product;
    FirmwareVersion firmware;
    int code;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      // 0x3223: one list whatever the firmware and the accessory code.
      {0x3223, Version(1, 0), 0, rows3223},
      {0x3223, Version(9, 9), 8, rows3223},
      {0x3223, Version(2, 0), 16, rows3223},
      {0x3223, Version(2, 0), -1, rows3223},
      // 0x3217: Reach-Out from 2.1.
      {0x3217, Version(2, 0), 0, standard},
      {0x3217, Version(2, 0, 9, 9), 7, standard},
      {0x3217, Version(2, 1), 0, Join({standard, reachOut})},
      {0x3217, Version(3, 0), 7, Join({standard, reachOut})},
      {0x3217, Version(2, 0), 8, partnerRows},
      {0x3217, Version(2, 1), 8, Join({partnerRows, reachOut})},
      {0x3217, Version(2, 1), 15, Join({partnerRows, reachOut})},
      // 0x3214: the voice assistant and Reach-Out from 2.5.
      {0x3214, Version(2, 4), 0, standard},
      {0x3214, Version(2, 4, 9, 9), 7, standard},
      {0x3214, Version(2, 5), 7, Join({standard, assistant, reachOut})},
      {0x3214, Version(2, 4), 15, partnerRows},
      {0x3214, Version(2, 5), 8, Join({partnerRows, assistant, reachOut})},
      {0x3214, Version(3, 0), 15, Join({partnerRows, assistant, reachOut})},
  };
  for (const Case& c : cases) {
    // Neither the variant nor the device states choose anything here.
    for (const Device& device :
         {Headset(c.product, c.firmware, c.code), Headset(c.product, c.firmware, c.code, 2, 4, 6)}) {
      EXPECT_EQ(Grid(device, working), c.rows) << std::hex << c.product << std::dec << " " << c.firmware.major << "."
                                               << c.firmware.minor << " code " << c.code;
    }
  }
}

TEST_F(GridRows3223, A3217Or3214WithACodeOutsideTheAccessoriesShowsNoRows) {
  for (const int product : {0x3217, 0x3214}) {
    for (const int code : {16, -1}) {
      for (const FirmwareVersion& firmware : {Version(2, 0), Version(2, 5)}) {
        const Device device = Headset(product, firmware, code);
        EXPECT_EQ(FindGridTable(device.Context()), nullptr) << std::hex << product << std::dec << " code " << code;
        EXPECT_TRUE(BuildGridRows(device.Context(), working).empty());
      }
    }
  }
}

// The working copy's codes, not the recognised one, decide the presets
// (music at speaker code 9 on 0x3223 and in the partner rows, at 1 in the
// standard rows), the speakers selected (code minus 8) and the microphone
// (Disable at code 8 only); the layout stays the recognised one.
TEST_F(GridRows3223, TheWorkingCopysCodesChooseThePresetsTheSpeakersAndTheMicrophone) {
  struct Case {
    int product;
    int recognisedCode;
    int speakerCode;
    int micCode;
    bool music;
    int speakersSelection;  // 0x3223 and the partner rows
    bool microphoneOn;      // the partner rows
  };
  const Case cases[] = {
      {0x3223, 0, 9, 8, true, 1, false},    {0x3223, 8, 3, 8, false, -5, false}, {0x3223, 0, 1, 8, false, -7, false},
      {0x3223, 0, 8, 0, false, 0, false},   {0x3217, 0, 1, 8, true, 0, false},   {0x3217, 7, 9, 8, false, 0, false},
      {0x3217, 8, 9, 8, true, 1, false},    {0x3217, 8, 8, 0, false, 0, true},   {0x3217, 15, 1, 9, false, -7, true},
      {0x3214, 0, 1, 0, true, 0, false},    {0x3214, 3, 0, 0, false, 0, false},  {0x3214, 8, 9, 7, true, 1, true},
      {0x3214, 15, 10, 15, false, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " recognised " << c.recognisedCode
                                      << " speakers " << c.speakerCode << " microphone " << c.micCode);
    working.m_words[4] = c.speakerCode | c.micCode << 4;
    const std::vector<GridRowModel> rows =
        BuildGridRows(Headset(c.product, Version(2, 5), c.recognisedCode).Context(), working);
    const bool withPartner = c.product != 0x3223 && c.recognisedCode >= 8;
    const std::size_t equalizerRow = c.product == 0x3223 ? 2 : (withPartner ? 3 : 1);
    ASSERT_GT(rows.size(), equalizerRow);
    const GridRowModel& equalizer = rows[equalizerRow];
    EXPECT_STREQ(equalizer.label.name, "g_textAudioEqualizer");
    EXPECT_EQ(equalizer.selection, 3);
    ASSERT_EQ(equalizer.options.size(), 5u);
    EXPECT_STREQ(equalizer.options[0].name, c.music ? "g_textEqMusicBalance" : "g_textOff");
    EXPECT_STREQ(equalizer.options[4].name, c.music ? "g_textEqTrebleBoostB" : "g_textEqTrebleBoost");
    if (c.product == 0x3223 || withPartner) {
      const GridRowModel& speakers = rows[equalizerRow - 1];
      EXPECT_STREQ(speakers.label.name, "g_textSpeakers");
      EXPECT_EQ(speakers.selection, c.speakersSelection);
      ASSERT_EQ(speakers.options.size(), 2u);
      EXPECT_STREQ(speakers.options[0].name, "g_textZoltaHdSpeakers");
      EXPECT_STREQ(speakers.options[1].name, "g_textPartnerSpeakers");
    }
    if (withPartner) {
      EXPECT_STREQ(rows[1].label.name, "g_textPartnerMicrophone");
      EXPECT_EQ(rows[1].switchOn, c.microphoneOn);
    }
  }
}

// 0x3217 lists Czech and Brazilian Portuguese as options 9 and 10, where its
// accessor shows the device's codes 11 and 12; 0x3214 and 0x3223 list the
// first eleven languages and their code 11 selects none of them.
TEST_F(GridRows3223, TheLanguageListOf3217EndsWithCzechAndBrazilianPortuguese) {
  struct Case {
    int product;
    int code;
    int deviceLanguage;
    int selection;
    int lastOptions[2];
  };
  const Case cases[] = {
      {0x3217, 0, 11, 9, {11, 12}}, {0x3217, 8, 11, 9, {11, 12}}, {0x3217, 8, 12, 10, {11, 12}},
      {0x3217, 0, 8, 8, {11, 12}},  {0x3214, 0, 11, 11, {9, 10}}, {0x3223, 0, 10, 10, {9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " code " << c.code << " language "
                                      << c.deviceLanguage);
    working.m_recognizedId = c.product;
    working.m_words[3] = c.deviceLanguage;  // the language field is w3 bits 0-3
    const std::vector<GridRowModel> rows = BuildGridRows(Headset(c.product, Version(2, 1), c.code).Context(), working);
    ASSERT_FALSE(rows.empty());
    EXPECT_STREQ(rows[0].label.name, "g_textHeadsetLanguage");
    EXPECT_EQ(rows[0].selection, c.selection);
    ASSERT_EQ(rows[0].options.size(), 11u);
    EXPECT_STREQ(rows[0].options[8].name, "g_textVoicePromptLanguages");
    EXPECT_EQ(rows[0].options[8].index, 8);
    EXPECT_EQ(rows[0].options[9].index, c.lastOptions[0]);
    EXPECT_EQ(rows[0].options[10].index, c.lastOptions[1]);
  }
}

// Clear words: only the switches shown at 0 and the partner microphone
// (code 0, not 8) read Enable; the sensitivities and the speakers (code 0)
// select nothing.
TEST_F(GridRows3223, ClearWordsShowTheInvertedSwitchesOnAndNoSensitivity) {
  const CDeviceSettings clear;
  struct Case {
    Device device;
    std::vector<std::string> on;
    std::vector<std::string> unselected;
  };
  const Case cases[] = {
      {Headset(0x3223, Version(1, 0), 0),
       {"g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"},
       {"g_textSpeakers", "g_textVoxSensitivity", "g_textBackgroundAudioSensitivity"}},
      {Headset(0x3217, Version(2, 1), 8),
       {"g_textPartnerMicrophone", "g_textVoicePrompt", "g_textNoiseReduction"},
       {"g_textSpeakers", "g_textVoxSensitivity", "g_textBackgroundAudioSensitivity"}},
      {Headset(0x3214, Version(2, 5), 0),
       {"g_textVoicePrompt", "g_textNoiseReduction"},
       {"g_textVoxSensitivity", "g_textBackgroundAudioSensitivity"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.device.base.productId);
    std::vector<std::string> on;
    std::vector<std::string> unselected;
    for (const GridRowModel& row : BuildGridRows(c.device.Context(), clear)) {
      if (!row.choice && row.switchOn) on.push_back(row.label.name);
      if (row.choice && row.selection < 0) unselected.push_back(row.label.name);
    }
    EXPECT_EQ(on, c.on);
    EXPECT_EQ(unselected, c.unselected);
  }
}

}  // namespace
}  // namespace grid_rows_3223_test
