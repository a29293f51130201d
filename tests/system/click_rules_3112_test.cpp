// The click rules of 0x3112, 0x3114 and the small units of the 0x3110
// family, and of the 0x3134, 0x3210, 0x3223, 0x3214 and 0x3217 groups: the
// help each condition's rows open, the audio mix that locks HD Intercom,
// the HD speaker accessory that swaps Audio Boost for the equaliser, the
// audio mix and HD Intercom / HD Voice that exclude one another and
// rebuild the grid, the partner microphone's code, and the presses the
// groups leave without an entry.
#include <gtest/gtest.h>

#include "model/settings/click_rules.h"
#include "model/settings/grid_rows.h"
#include "tests/system/settings_rules_fixture.h"

namespace click_rules_3112_test {
namespace {

using settings_fixture::FakeGrid;
using settings_fixture::Headset;
using settings_fixture::Version;

// A help button: the text and the box's height; no text where the press
// has no entry.
struct HelpCase {
  int product;
  FirmwareVersion firmware;
  int state;
  int code;  // the speaker-accessory code recognition read
  int row;
  const char* help;
  int height;
};

void ExpectHelp(const HelpCase& c) {
  SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " firmware " << c.firmware.major
                                    << "." << c.firmware.minor << " state " << c.state << " code " << c.code << " row "
                                    << c.row);
  const settings_fixture::Device device = Headset(c.product, c.firmware, c.code, 0, c.state);
  const HelpPress press = FindHelpPress(device.Context(), c.row);
  if (c.help == nullptr) {
    EXPECT_EQ(press.help, nullptr);
  } else {
    EXPECT_STREQ(press.help, c.help);
  }
  EXPECT_EQ(press.height, c.height);
  EXPECT_FALSE(press.refresh);
}

TEST(ClickRules3112, HelpOfEachCondition) {
  const HelpCase cases[] = {
      // 0x3112: Audio Boost first below 3.1, the audio mix from 1.1, the
      // guest mode below 3.0, the HD speaker accessory from 3.1, the
      // speakers choice from 3.3.
      {0x3112, Version(1, 0), 3, 0, 0, "HelpTextAudioBoost", 150},
      {0x3112, Version(1, 0), 3, 0, 3, "HelpTextHdIntercom", 160},
      {0x3112, Version(1, 0), 3, 0, 9, "HelpTextGuestMode", 260},
      {0x3112, Version(1, 0), 3, 0, 14, "HelpTextVoiceCommand", 180},
      {0x3112, Version(1, 0), 3, 0, 15, nullptr, 0},
      {0x3112, Version(1, 1), 3, 0, 3, "HelpTextIntercomAudioMix", 280},
      {0x3112, Version(2, 9), 3, 0, 10, "HelpTextGuestMode", 260},
      {0x3112, Version(2, 9), 3, 0, 15, "HelpTextVoiceCommand", 180},
      {0x3112, Version(3, 0), 3, 0, 10, "HelpTextVoxSensitivity", 180},
      {0x3112, Version(3, 0), 3, 0, 13, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3112, Version(3, 0), 3, 0, 15, nullptr, 0},
      {0x3112, Version(3, 1), 3, 0, 0, "HelpTextVoxPhone", 150},
      {0x3112, Version(3, 2), 3, 0, 14, "HelpTextAudioBoost", 150},
      {0x3112, Version(3, 2), 3, 0, 15, "HelpTextHdSpeakerAccessory", 180},
      {0x3112, Version(3, 2), 3, 0, 16, "HelpTextEqualizer", 270},
      {0x3112, Version(3, 3), 4, 0, 15, "HelpTextSpeakers", 180},
      {0x3112, Version(3, 3), 3, 0, 16, "HelpTextEqualizerMusicPresets", 270},
      {0x3112, Version(3, 3), 3, 0, 17, nullptr, 0},
      // 0x3114: no split from 3.0.
      {0x3114, Version(1, 0), 3, 0, 9, "HelpTextGuestMode", 260},
      {0x3114, Version(2, 9), 3, 0, 4, "HelpTextHdIntercom", 160},
      {0x3114, Version(3, 5), 3, 0, 9, "HelpTextFmStationGuide", 190},
      {0x3114, Version(3, 5), 3, 0, 14, "HelpTextVoiceCommand", 180},
      // The small units: device state 4 drops the FM Station Guide.
      {0x3128, Version(1, 0), 4, 0, 0, "HelpTextChannelSetting", 200},
      {0x3128, Version(1, 0), 4, 0, 4, nullptr, 0},
      {0x3128, Version(1, 0), 3, 0, 4, "HelpTextFmStationGuide", 190},
      {0x3124, Version(1, 0), 4, 0, 3, "HelpTextVoiceCommand", 180},
      {0x3126, Version(1, 0), 3, 0, 3, "HelpTextFmStationGuide", 190},
      {0x3126, Version(1, 0), 3, 0, 4, "HelpTextVoiceCommand", 180},
      {0x3152, Version(1, 0), 3, 0, 3, "HelpTextVoiceCommand", 180},
      {0x3152, Version(1, 0), 3, 0, 4, nullptr, 0},
      {0x3144, Version(1, 0), 3, 0, 0, "HelpTextUnitLanguage", 180},
      {0x3144, Version(1, 0), 4, 0, 3, "HelpTextVoiceCommand", 180},
  };
  for (const HelpCase& c : cases) ExpectHelp(c);
}

TEST(ClickRules3112Group3134, HelpOfEachLayout) {
  const HelpCase cases[] = {
      // Below 1.1 the oldest rows, whatever the code.
      {0x3134, Version(1, 0), 3, 16, 0, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x3134, Version(1, 0), 3, 16, 1, "HelpTextEqualizer", 270},
      {0x3134, Version(1, 0), 3, -1, 6, "HelpTextHdVoice", 160},
      {0x3210, Version(1, 0), 3, -1, 14, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3210, Version(1, 0), 3, 16, 15, nullptr, 0},
      // The standard rows: the equaliser's help in its 310 box; Audio Boost
      // worded by the equaliser below 1.4 and by the volume from 1.4 on
      // 0x3134 and 0x3132, plain on the others.
      {0x3134, Version(1, 3), 3, 0, 1, "HelpTextEqualizer", 310},
      {0x3134, Version(1, 3), 3, 0, 2, "HelpTextAudioBoostWithEqualizer", 150},
      {0x3134, Version(1, 4), 3, 0, 2, "HelpTextAudioBoostVolume", 150},
      {0x3134, Version(1, 4), 3, 7, 17, "HelpTextMeshReachOut", 240},
      {0x3210, Version(1, 3), 3, 0, 2, "HelpTextAudioBoost", 150},
      {0x3218, Version(1, 1), 3, 7, 8, "HelpTextVoiceAssistant", 240},
      // The partner rows.
      {0x3132, Version(1, 1), 3, 8, 1, "HelpTextPartnerMicrophone", 150},
      {0x3132, Version(1, 1), 3, 8, 3, "HelpTextEqualizer", 310},
      {0x3132, Version(1, 3), 3, 8, 4, "HelpTextAudioBoostWithEqualizer", 150},
      {0x3132, Version(2, 0), 3, 15, 4, "HelpTextAudioBoostVolume", 150},
      {0x321C, Version(2, 0), 3, 15, 4, "HelpTextAudioBoost", 150},
      {0x321C, Version(2, 0), 3, 15, 2, "HelpTextSpeakers", 180},
      {0x321C, Version(2, 0), 3, 15, 19, "HelpTextMeshReachOut", 240},
      // From 1.1 a code outside 0 to 15 has no entries.
      {0x3134, Version(1, 1), 3, 20, 0, nullptr, 0},
      {0x3210, Version(2, 0), 3, -1, 0, nullptr, 0},
      // 0x3223: one layout.
      {0x3223, Version(1, 0), 3, 0, 1, "HelpTextSpeakers", 180},
      {0x3223, Version(1, 0), 3, 0, 2, "HelpTextEqualizer", 310},
      {0x3223, Version(1, 0), 3, 0, 9, "HelpTextVoiceAssistant", 240},
      {0x3223, Version(1, 0), 3, 0, 17, "HelpTextMeshReachOut", 240},
      {0x3223, Version(1, 0), 3, 0, 18, nullptr, 0},
      // 0x3214 and 0x3217 by the code alone; the voice assistant on 0x3214.
      {0x3214, Version(1, 0), 3, 0, 1, "HelpTextEqualizer", 310},
      {0x3214, Version(1, 0), 3, 0, 15, "HelpTextVoiceAssistant", 240},
      {0x3214, Version(1, 0), 3, 8, 1, "HelpTextPartnerMicrophone", 150},
      {0x3214, Version(1, 0), 3, 8, 18, "HelpTextMeshReachOut", 240},
      {0x3214, Version(1, 0), 3, 16, 0, nullptr, 0},
      {0x3217, Version(1, 0), 3, 0, 15, "HelpTextMeshReachOut", 240},
      {0x3217, Version(1, 0), 3, 0, 16, nullptr, 0},
      {0x3217, Version(1, 0), 3, 15, 3, "HelpTextEqualizer", 310},
      {0x3217, Version(1, 0), 3, 15, 17, "HelpTextMeshReachOut", 240},
  };
  for (const HelpCase& c : cases) ExpectHelp(c);
}

// The Bluetooth intercom audio mix locks HD Intercom, the row below it,
// while it is on.
TEST(ClickRules3112, TheIntercomAudioMixLocksHdIntercom) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int mixRow;
  };
  const Case cases[] = {{0x3112, Version(1, 1), 3}, {0x3114, Version(3, 0), 3}, {0x3112, Version(3, 3), 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.mixRow);
    const settings_fixture::Device device(c.product, c.firmware);
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    ASSERT_TRUE(grid.rows[c.mixRow + 1].enabled);
    grid.SetBoxChecked(c.mixRow, false);  // Enable chosen
    EXPECT_TRUE(ApplySwitchPress(device.Context(), working, c.mixRow, false, grid));
    EXPECT_EQ(working.m_words[1], 1 << 11);
    EXPECT_FALSE(grid.rows[c.mixRow + 1].enabled);
    grid.SetBoxChecked(c.mixRow, true);
    ApplySwitchPress(device.Context(), working, c.mixRow, false, grid);
    EXPECT_EQ(working.m_words[1], 0);
    EXPECT_TRUE(grid.rows[c.mixRow + 1].enabled);
  }
}

// 0x3112 from 3.1 to below 3.3: the HD speaker accessory (row 15) locks
// Audio Boost (row 14) and unlocks the equaliser (row 16) while it is on;
// turned on, it also sets the Audio Boost bit and shows that switch anew.
TEST(ClickRules3112, TheHdSpeakerAccessorySwapsAudioBoostForTheEqualizer) {
  const settings_fixture::Device device(0x3112, Version(3, 2));
  CDeviceSettings working;
  working.m_words[0] = 0x0001;  // Audio Boost's bit clear: the switch shows Enable
  FakeGrid grid(device.Context(), working);
  ASSERT_TRUE(grid.rows[14].enabled && grid.rows[14].switchOn);
  ASSERT_FALSE(grid.rows[16].enabled);

  grid.SetBoxChecked(15, false);  // Enable chosen: the accessory is on
  EXPECT_TRUE(ApplySwitchPress(device.Context(), working, 15, false, grid));
  EXPECT_EQ(working.m_words[3], 1 << 10);
  EXPECT_EQ(working.m_words[0], 0x0401) << "the Audio Boost bit set, the others kept";
  EXPECT_FALSE(grid.rows[14].enabled);
  EXPECT_FALSE(grid.rows[14].switchOn) << "made anew: Disable chosen";
  EXPECT_TRUE(grid.rows[16].enabled);

  grid.SetBoxChecked(15, true);  // the accessory off again
  ApplySwitchPress(device.Context(), working, 15, false, grid);
  EXPECT_EQ(working.m_words[3], 0);
  EXPECT_EQ(working.m_words[0], 0x0401) << "Audio Boost stays as it was";
  EXPECT_TRUE(grid.rows[14].enabled);
  EXPECT_FALSE(grid.rows[14].switchOn);
  EXPECT_FALSE(grid.rows[16].enabled);
}

// A grid that counts its rebuilds.
class CountingGrid : public FakeGrid {
 public:
  using FakeGrid::FakeGrid;
  void Rebuild() override {
    FakeGrid::Rebuild();
    ++rebuilds;
  }
  int rebuilds = 0;
};

// The audio mix (bit 11 of w1) and HD Intercom (bit 11 of w0) / HD Voice
// (bit 10 of w3): turning one side on turns the other off and rebuilds the
// grid; turning a switch off writes only its own bit.
TEST(ClickRules3112Group3134, TheAudioMixAndTheHdSwitchesExcludeEachOther) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int code;
    int row;
    bool enable;  // the choice the press leaves
    int w0, w1, w3;
    bool rebuilt;
  };
  // Every side on at the start, with other bits of the words set.
  const int start0 = 0x0801, start1 = 0x0840, start3 = 0x0403;
  const Case cases[] = {
      {0x3223, Version(1, 0), 0, 7, true, 0x0801, 0x0040, 0x0403, true},    // HD Intercom on
      {0x3223, Version(1, 0), 0, 7, false, 0x0001, 0x0840, 0x0403, false},  // HD Intercom off
      {0x3223, Version(1, 0), 0, 6, true, 0x0001, 0x0840, 0x0003, true},    // the audio mix on
      {0x3223, Version(1, 0), 0, 8, true, 0x0801, 0x0040, 0x0403, true},    // HD Voice on
      {0x3223, Version(1, 0), 0, 8, false, 0x0801, 0x0840, 0x0003, false},  // HD Voice off
      {0x3134, Version(1, 0), 16, 4, true, 0x0001, 0x0840, 0x0003, true},   // layout A: the audio mix
      {0x3210, Version(1, 1), 8, 9, true, 0x0801, 0x0040, 0x0403, true},    // layout C: HD Voice
      {0x3214, Version(1, 0), 8, 7, true, 0x0801, 0x0040, 0x0403, true},    // partner rows: HD Intercom
      {0x3217, Version(1, 0), 0, 4, false, 0x0801, 0x0040, 0x0403, false},  // the audio mix off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.row
                                      << (c.enable ? " Enable" : " Disable"));
    const settings_fixture::Device device = Headset(c.product, c.firmware, c.code);
    CDeviceSettings working;
    working.m_words[0] = start0;
    working.m_words[1] = start1;
    working.m_words[3] = start3;
    CountingGrid grid(device.Context(), working);
    grid.rebuilds = 0;
    grid.SetBoxChecked(c.row, !c.enable);
    EXPECT_TRUE(ApplySwitchPress(device.Context(), working, c.row, false, grid));
    EXPECT_EQ(working.m_words[0], c.w0);
    EXPECT_EQ(working.m_words[1], c.w1);
    EXPECT_EQ(working.m_words[3], c.w3);
    EXPECT_EQ(grid.rebuilds, c.rebuilt ? 1 : 0);
  }
}

// The partner microphone stores code 9 when Enable is chosen and code 8
// when Disable is, in bits 4 to 7 of w4; the speaker code and the other
// bits stay.
TEST(ClickRules3112Group3134, ThePartnerMicrophoneStoresItsCode) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int code;
  };
  const Case cases[] = {{0x3214, Version(1, 0), 8}, {0x3132, Version(1, 4), 15}, {0x3217, Version(2, 1), 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product);
    const settings_fixture::Device device = Headset(c.product, c.firmware, c.code);
    CDeviceSettings working;
    working.m_words[4] = 0x0389;  // speaker code 9, microphone code 8, bits 8 and 9
    FakeGrid grid(device.Context(), working);
    ASSERT_FALSE(grid.rows[1].switchOn);
    grid.SetBoxChecked(1, false);
    EXPECT_TRUE(ApplySwitchPress(device.Context(), working, 1, false, grid));
    EXPECT_EQ(working.m_words[4], 0x0399);
    EXPECT_TRUE(BuildGridRows(device.Context(), working)[1].switchOn);
    grid.SetBoxChecked(1, true);
    ApplySwitchPress(device.Context(), working, 1, false, grid);
    EXPECT_EQ(working.m_words[4], 0x0389);
  }
}

// A choice row's switch press does nothing and does not refresh; a row the
// group does not list (past the last, or -1 below the rows) only
// refreshes; a context without a layout does nothing.
TEST(ClickRules3112, PressesWithoutAnEntry) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    int code;
    int row;
    bool refresh;
  };
  const Case cases[] = {
      {0x3152, Version(1, 0), 3, 0, 4, true},   {0x3223, Version(1, 0), 3, 0, -1, true},
      {0x3112, Version(3, 3), 3, 0, 15, false}, {0x3112, Version(3, 3), 3, 0, 16, false},
      {0x3128, Version(1, 0), 4, 0, 0, false},  {0x3134, Version(1, 1), 3, 20, 3, false},
      {0x3217, Version(1, 0), 3, 16, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.row);
    const settings_fixture::Device device = Headset(c.product, c.firmware, c.code, 0, c.state);
    CDeviceSettings working;
    working.m_words[0] = 0x0001;
    FakeGrid grid(device.Context(), working);
    const CDeviceSettings before = working;
    EXPECT_EQ(ApplySwitchPress(device.Context(), working, c.row, false, grid), c.refresh);
    EXPECT_FALSE(working.IsDifferentFrom(before, TRUE));
  }
}

}  // namespace
}  // namespace click_rules_3112_test
