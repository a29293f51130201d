// The click rules of 0x3232 to 0x3118 and of 0x6010 to 0x6036: the help
// box of each group's rows, and the presses that do more than store one
// switch: the intercom audio mix and HD audio turning each other off with a
// rebuild, the locks of the 0x3116 mix, the HD speaker accessory and the
// 0x6028 audio mix, and what rows without a rule do.
#include <gtest/gtest.h>

#include <string>

#include "model/settings/click_rules.h"
#include "model/settings/grid_rows.h"
#include "tests/system/settings_rules_fixture.h"

namespace click_rules_3232_test {
namespace {

using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::Version;

// A grid that counts its rebuilds.
class CountingGrid : public FakeGrid {
 public:
  using FakeGrid::FakeGrid;
  void Rebuild() override {
    ++rebuilds;
    FakeGrid::Rebuild();
  }
  int rebuilds = 0;
};

constexpr int Bit(int b) { return 1 << b; }

struct HelpCase {
  int product;
  FirmwareVersion firmware;
  int row;
  const char* help;  // null: no help box
  int height;
};

void ExpectHelp(const HelpCase& c) {
  SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " " << c.firmware.major << "."
                                    << c.firmware.minor << " row " << c.row);
  const Device device(c.product, c.firmware);
  const HelpPress press = FindHelpPress(device.Context(), c.row);
  if (c.help == nullptr) {
    EXPECT_EQ(press.help, nullptr);
    EXPECT_FALSE(press.refresh);
    return;
  }
  ASSERT_NE(press.help, nullptr);
  EXPECT_EQ(std::string(press.help), c.help);
  EXPECT_EQ(press.height, c.height);
}

TEST(ClickRules3232Help, EachGroupShowsItsRowsHelp) {
  const HelpCase cases[] = {
      {0x3232, Version(1, 0), 0, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x3233, Version(1, 2), 1, "HelpTextEqualizerMusicPresets", 310},
      {0x3232, Version(1, 2), 8, "HelpTextVoiceAssistant", 240},
      {0x3232, Version(1, 2), 17, "HelpTextMeshReachOut", 240},
      {0x3232, Version(1, 2), 18, nullptr, 0},
      {0x3162, Version(1, 0), 1, "HelpTextEqualizer", 270},
      {0x3900, Version(1, 0), 4, "HelpTextIntercomAudioMix", 280},
      {0x3900, Version(1, 0), 14, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3900, Version(1, 0), 15, nullptr, 0},
      {0x3260, Version(1, 0), 4, "HelpTextHdIntercom", 160},
      {0x3260, Version(1, 0), 12, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220},
      {0x3260, Version(1, 0), 14, nullptr, 0},
      {0x3156, Version(1, 0), 1, "HelpTextEqualizerMusicPresetsShort", 270},
      {0x3240, Version(1, 0), 6, "HelpTextHdVoice", 160},
      {0x3213, Version(1, 0), 10, "HelpTextFmStationGuide", 190},
      {0x3148, Version(1, 0), 0, "HelpTextUnitLanguage", 180},
      {0x3154, Version(1, 2), 2, "HelpTextAudioBoost", 150},
      {0x3154, Version(1, 2), 17, "HelpTextMeshReachOut", 240},
      {0x3320, Version(1, 0), 15, "HelpTextAdvancedFeatures", 240},
      {0x3320, Version(1, 0), 16, nullptr, 0},
      {0x3310, Version(1, 0), 1, "HelpTextHdSpeakerAccessory", 180},
      {0x3330, Version(1, 0), 2, "HelpTextEqualizer", 270},
      {0x3330, Version(1, 0), 16, "HelpTextAdvancedFeatures", 240},
      {0x3116, Version(1, 9), 7, "HelpTextHighQualityA2dp", 160},
      {0x3116, Version(1, 9), 11, "HelpTextGuestMode", 260},
      {0x3116, Version(1, 9), 16, "HelpTextVoiceCommand", 180},
      {0x3116, Version(2, 0), 11, "HelpTextVoxSensitivity", 180},
      {0x3116, Version(2, 0), 15, "HelpTextVoiceCommand", 180},
      {0x3116, Version(2, 0), 16, nullptr, 0},
      {0x3130, Version(1, 0), 0, nullptr, 0},
      {0x3118, Version(1, 0), 3, "HelpTextHdIntercom", 160},
      {0x3118, Version(1, 0), 9, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3118, Version(1, 0), 10, nullptr, 0},
  };
  for (const HelpCase& c : cases) ExpectHelp(c);
}

TEST(ClickRules3232Help, The6010GroupsShowTheirRowsHelp) {
  const HelpCase cases[] = {
      {0x6010, Version(1, 1), 0, "HelpTextAudioBoost", 150},
      {0x6012, Version(1, 1), 10, "HelpTextEssSensitivity", 200},
      {0x6010, Version(1, 2), 0, "HelpTextNavigationInterrupt", 180},
      {0x6012, Version(1, 2), 5, "HelpTextVoxSensitivityShort", 180},
      {0x6010, Version(1, 2), 10, "HelpTextEssConfiguration", 200},
      {0x6010, Version(1, 2), 12, nullptr, 0},
      {0x6014, Version(1, 1), 0, "HelpTextAudioBoost", 150},
      {0x6016, Version(1, 1), 8, "HelpTextNoiseReduction", 160},
      {0x6016, Version(1, 1), 9, nullptr, 0},
      {0x6014, Version(1, 2), 0, "HelpTextNavigationInterrupt", 180},
      {0x6014, Version(1, 2), 9, "HelpTextNoiseReduction", 160},
      {0x6026, Version(1, 0), 7, "HelpTextHighQualityA2dp", 160},
      {0x6028, Version(1, 0), 0, "HelpTextAudioMixPlain", 260},
      {0x6030, Version(1, 0), 2, "HelpTextAutoOnOff", 180},
      {0x6036, Version(1, 0), 10, "HelpTextNoiseReduction", 160},
      {0x6036, Version(1, 0), 11, nullptr, 0},
      {0x6034, Version(1, 0), 6, "HelpTextHdIntercom", 160},
      {0x6034, Version(1, 0), 12, "HelpTextEssSensitivity", 200},
      {0x6018, Version(1, 0), 0, "HelpTextAudioBoost", 150},
      {0x6018, Version(1, 1), 0, "HelpTextNavigationInterrupt", 180},
      {0x6018, Version(1, 1), 7, "HelpTextHighQualityA2dp", 160},
      {0x6020, Version(1, 0), 2, "HelpTextVoxSensitivityShort", 180},
      {0x6024, Version(1, 0), 5, "HelpTextNoiseReduction", 160},
      {0x6022, Version(1, 0), 6, nullptr, 0},
  };
  for (const HelpCase& c : cases) ExpectHelp(c);
}

// Turning the intercom audio mix on turns HD Intercom and HD Voice off and
// rebuilds the grid; turning it off touches neither. HD Intercom or HD
// Voice turned on turns the mix off. Only the bits named change.
TEST(ClickRules3232Switches, TheAudioMixAndHdAudioTurnEachOtherOff) {
  const Device device(0x3232, Version(1, 2));
  CDeviceSettings working;
  working.m_words[0] = 0x7FFF0000 | Bit(11) | Bit(3);
  working.m_words[3] = Bit(10) | Bit(2);
  CountingGrid grid(device.Context(), working);
  grid.rebuilds = 0;

  grid.SetBoxChecked(5, false);  // the mix: Enable chosen
  EXPECT_TRUE(ApplySwitchPress(device.Context(), working, 5, false, grid));
  EXPECT_EQ(working.m_words[1], Bit(11));
  EXPECT_EQ(working.m_words[0], 0x7FFF0000 | Bit(3)) << "only HD Intercom cleared, the high bits kept";
  EXPECT_EQ(working.m_words[3], Bit(2)) << "only HD Voice cleared";
  EXPECT_EQ(grid.rebuilds, 1);
  EXPECT_FALSE(grid.rows[6].switchOn || grid.rows[7].switchOn);

  grid.SetBoxChecked(6, false);  // HD Intercom on
  ApplySwitchPress(device.Context(), working, 6, false, grid);
  EXPECT_EQ(working.m_words[0] & Bit(11), Bit(11));
  EXPECT_EQ(working.m_words[1], 0) << "the mix turned off";
  EXPECT_EQ(grid.rebuilds, 2);
  EXPECT_FALSE(grid.rows[5].switchOn);

  working.m_words[1] = Bit(11);
  grid.Rebuild();
  grid.SetBoxChecked(7, false);  // HD Voice on
  ApplySwitchPress(device.Context(), working, 7, false, grid);
  EXPECT_EQ(working.m_words[3], Bit(10) | Bit(2));
  EXPECT_EQ(working.m_words[1], 0);

  grid.rebuilds = 0;
  grid.SetBoxChecked(5, true);  // the mix off: HD audio stays on, nothing rebuilt
  ApplySwitchPress(device.Context(), working, 5, false, grid);
  EXPECT_EQ(working.m_words[3], Bit(10) | Bit(2));
  EXPECT_EQ(working.m_words[0] & Bit(11), Bit(11));
  EXPECT_EQ(grid.rebuilds, 0);
  grid.SetBoxChecked(6, true);  // HD Intercom off: the mix is left as it is
  working.m_words[1] = Bit(11);
  ApplySwitchPress(device.Context(), working, 6, false, grid);
  EXPECT_EQ(working.m_words[1], Bit(11));
  EXPECT_EQ(grid.rebuilds, 0);
}

// 0x3260 has no mix row, yet HD Intercom turned on clears the mix's bit.
TEST(ClickRules3232Switches, HdIntercomOf0x3260ClearsTheMixBitWithoutAMixRow) {
  const Device device(0x3260, Version(1, 0));
  CDeviceSettings working;
  working.m_words[1] = Bit(11) | Bit(6);
  CountingGrid grid(device.Context(), working);
  grid.rebuilds = 0;
  grid.SetBoxChecked(4, false);
  ApplySwitchPress(device.Context(), working, 4, false, grid);
  EXPECT_EQ(working.m_words[0], Bit(11));
  EXPECT_EQ(working.m_words[1], Bit(6));
  EXPECT_EQ(grid.rebuilds, 1);
}

// 0x3116: the mix locks HD Intercom while it is on, without a rebuild and
// without touching HD Intercom's bit; 0x3116's and 0x3118's HD Intercom
// writes only its own bit.
TEST(ClickRules3232Switches, The0x3116MixLocksHdIntercomAndNothingElse) {
  for (const FirmwareVersion& firmware : {Version(1, 9), Version(2, 0)}) {
    const Device device(0x3116, firmware);
    CDeviceSettings working;
    working.m_words[0] = Bit(11);
    CountingGrid grid(device.Context(), working);
    grid.rebuilds = 0;
    grid.SetBoxChecked(4, false);
    ApplySwitchPress(device.Context(), working, 4, false, grid);
    EXPECT_EQ(working.m_words[1], Bit(11));
    EXPECT_EQ(working.m_words[0], Bit(11));
    EXPECT_FALSE(grid.rows[5].enabled);
    grid.SetBoxChecked(4, true);
    ApplySwitchPress(device.Context(), working, 4, false, grid);
    EXPECT_EQ(working.m_words[1], 0);
    EXPECT_TRUE(grid.rows[5].enabled);
    grid.SetBoxChecked(5, true);
    ApplySwitchPress(device.Context(), working, 5, false, grid);
    EXPECT_EQ(working.m_words[0], 0);
    EXPECT_EQ(working.m_words[1], 0);
    EXPECT_EQ(grid.rebuilds, 0);
  }
  const Device device(0x3118, Version(1, 0));
  CDeviceSettings working;
  working.m_words[1] = Bit(11);
  CountingGrid grid(device.Context(), working);
  grid.rebuilds = 0;
  grid.SetBoxChecked(3, false);
  ApplySwitchPress(device.Context(), working, 3, false, grid);
  EXPECT_EQ(working.m_words[0], Bit(11));
  EXPECT_EQ(working.m_words[1], Bit(11));
  EXPECT_EQ(grid.rebuilds, 0);
}

// The HD speaker accessory of 0x3310 and 0x3330 unlocks the equaliser.
TEST(ClickRules3232Switches, TheHdSpeakerAccessoryUnlocksTheEqualizer) {
  for (const int product : {0x3310, 0x3330}) {
    SCOPED_TRACE(::testing::Message() << std::hex << product);
    const Device device(product, Version(1, 0));
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    ASSERT_FALSE(grid.rows[2].enabled);
    grid.SetBoxChecked(1, false);
    ApplySwitchPress(device.Context(), working, 1, false, grid);
    EXPECT_EQ(working.m_words[1], Bit(13));
    EXPECT_TRUE(grid.rows[2].enabled);
    grid.SetBoxChecked(1, true);
    ApplySwitchPress(device.Context(), working, 1, false, grid);
    EXPECT_EQ(working.m_words[1], 0);
    EXPECT_FALSE(grid.rows[2].enabled);
  }
}

// The 0x6028 group's audio mix locks rows 1 and 6, not the rows after it.
TEST(ClickRules3232Switches, TheAudioMixOf0x6028LocksNavigationAndHdIntercom) {
  for (const int product : {0x6028, 0x6034}) {
    SCOPED_TRACE(::testing::Message() << std::hex << product);
    const Device device(product, Version(1, 0));
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    grid.SetBoxChecked(0, false);
    ApplySwitchPress(device.Context(), working, 0, false, grid);
    EXPECT_EQ(working.m_words[24], 1);
    for (int row = 1; row < static_cast<int>(grid.rows.size()); ++row) {
      EXPECT_EQ(grid.rows[static_cast<std::size_t>(row)].enabled, row != 1 && row != 6) << "row " << row;
    }
    grid.SetBoxChecked(0, true);
    ApplySwitchPress(device.Context(), working, 0, false, grid);
    EXPECT_EQ(working.m_words[24], 0);
    EXPECT_TRUE(grid.rows[1].enabled && grid.rows[6].enabled);
  }
}

// Choice rows do nothing and do not refresh; a row no rule lists refreshes
// only in the 0x3232 to 0x3118 groups, and 0x3130 (no rows) does nothing.
TEST(ClickRules3232Switches, ChoiceRowsAndRowsWithoutRules) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int row;
    bool refresh;
  };
  const Case cases[] = {
      {0x3232, Version(1, 0), 1, false}, {0x3232, Version(1, 0), -1, true},  {0x3116, Version(2, 0), 11, false},
      {0x3118, Version(1, 0), 10, true}, {0x3130, Version(1, 0), 0, false},  {0x3130, Version(1, 0), -1, false},
      {0x6020, Version(1, 0), 2, false}, {0x6020, Version(1, 0), -1, false}, {0x6010, Version(1, 2), 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " row " << c.row);
    const Device device(c.product, c.firmware);
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    const CDeviceSettings before = working;
    EXPECT_EQ(ApplySwitchPress(device.Context(), working, c.row, false, grid), c.refresh);
    EXPECT_FALSE(working.IsDifferentFrom(before, TRUE));
  }
}

}  // namespace
}  // namespace click_rules_3232_test
