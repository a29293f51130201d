// The click rules of 0x3127 and of the headsets 0x3340 to 0x6910 that keep
// their switches in flags and whole words: the help box of each row, the
// bit senses of 0x3127, the rows that the Audio Tandrel, HD speaker and
// audio-mix switches lock, and the group whose other rows do nothing.
#include <gtest/gtest.h>

#include <vector>

#include "model/settings/click_rules.h"
#include "model/settings/grid_rows.h"
#include "tests/system/settings_rules_fixture.h"

namespace click_rules_3127_test {
namespace {

using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::Version;

constexpr int Bits(std::initializer_list<int> bits) {
  int word = 0;
  for (const int bit : bits) word |= 1 << bit;
  return word;
}

// Presses the switch of row with the box left checked (Disable chosen) or not.
bool Press(const Device& device, CDeviceSettings& working, FakeGrid& grid, int row, bool checked) {
  grid.SetBoxChecked(row, checked);
  return ApplySwitchPress(device.Context(), working, row, false, grid);
}

TEST(ClickRules3127, EachGroupShowsItsRowsHelpAtItsHeight) {
  struct Case {
    int product;
    int state;
    int row;
    const char* help;  // null: no box
    int height;
  };
  const Case cases[] = {
      {0x3127, 3, 0, "HelpTextAudioBoost", 150},
      {0x3127, 3, 3, "HelpTextIntercomAudioMix", 280},
      {0x3127, 3, 10, "HelpTextGuestMode", 260},
      {0x3127, 3, 14, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3127, 3, 15, "HelpTextVoiceCommand", 180},
      {0x3127, 3, 16, nullptr, 0},
      {0x3400, 3, 2, "HelpTextHdVoice", 160},
      {0x3400, 3, 4, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x3400, 3, 6, nullptr, 0},
      {0x6811, 3, 0, "HelpTextUnitLanguage", 180},
      {0x6811, 3, 4, "HelpTextVoxSensitivityPhone", 180},
      {0x6811, 3, 5, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220},
      {0x6811, 3, 7, nullptr, 0},
      {0x3430, 3, 0, "HelpTextHdSpeakerAccessory", 180},
      {0x3430, 3, 8, "HelpTextUnitLanguage", 180},
      {0x3420, 3, 10, "HelpTextAdvancedFeatures", 240},
      {0x3340, 3, 5, "HelpTextAudioSourcePriority", 230},
      {0x3340, 3, 11, nullptr, 0},
      {0x3341, 3, 7, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x3341, 3, 9, "HelpTextAdvancedFeatures", 240},
      {0x321B, 3, 3, "HelpTextAudioSourcePriority", 230},
      {0x321B, 3, 8, "HelpTextFmStationGuide", 190},
      {0x321B, 3, 9, "HelpTextSidetone", 160},
      {0x6042, 3, 9, "HelpTextAutoOff", 180},
      {0x6042, 3, 10, "HelpTextVoxSensitivity", 180},
      {0x5590, 3, 3, "HelpTextAudioMixWithRadio", 280},
      {0x5590, 3, 9, "HelpTextFmStationGuide", 190},
      {0x5590, 4, 8, "HelpTextVoicePrompt", 130},
      {0x5590, 4, 9, nullptr, 0},
      {0x3085, 3, 0, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x3085, 3, 1, "HelpTextVoicePrompt", 130},
      {0x3085, 3, 2, nullptr, 0},
      {0x5552, 3, 1, "HelpTextHdVoice", 160},
      {0x5552, 3, 4, "HelpTextFmStationGuide", 190},
      {0x5451, 3, 2, "HelpTextAudioMixWithRadio", 280},
      {0x5451, 3, 10, "HelpTextVoxSensitivity", 180},
      {0x3380, 3, 8, "HelpTextSidetone", 160},
      {0x3380, 3, 9, "HelpTextVoxSensitivity", 180},
      {0x3701, 3, 6, "HelpTextVoicePrompt", 130},
      {0x3701, 3, 8, "HelpTextVoxSensitivity", 180},
      {0x3701, 3, 9, nullptr, 0},
      {0x3410, 3, 8, "HelpTextFmStationGuide", 190},
      {0x3410, 3, 11, "HelpTextEqualizer", 270},
      {0x3370, 3, 8, "HelpTextFmStationGuide", 190},
      {0x3360, 3, 9, "HelpTextVoxSensitivity", 180},
      {0x5440, 3, 0, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x5440, 3, 7, "HelpTextSidetone", 160},
      {0x5440, 3, 9, "HelpTextVoicePrompt", 130},
      {0x6910, 3, 9, "HelpTextFmStationGuide", 190},
      {0x5445, 4, 9, nullptr, 0},
      {0x5598, 3, 7, "HelpTextVoicePrompt", 130},
      {0x5598, 3, 8, nullptr, 0},
      {0x5596, 3, 1, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x5596, 3, 8, "HelpTextVoicePrompt", 130},
      {0x6491, 3, 0, "HelpTextBackgroundVolume", 280},
      {0x6491, 3, 1, "HelpTextAudioMixWithRadio", 280},
      {0x6461, 3, 2, nullptr, 0},
      {0x5597, 3, 9, "HelpTextFmStationGuide", 190},
      {0x5594, 3, 6, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x5594, 3, 8, "HelpTextFmStationGuide", 190},
      {0x5592, 4, 8, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " state " << c.state << " row "
                                      << c.row);
    const Device device(c.product, Version(3, 1), 0, c.state);
    const HelpPress press = FindHelpPress(device.Context(), c.row);
    if (c.help == nullptr) {
      EXPECT_EQ(press.help, nullptr);
      EXPECT_FALSE(press.refresh) << "no refresh either";
    } else {
      EXPECT_STREQ(press.help, c.help);
      EXPECT_EQ(press.height, c.height);
    }
  }
}

// 0x3127 keeps its switches in bits of w0 and w1: Audio Boost, the voice
// prompt and noise reduction set their bit for Disable, the others for
// Enable.
TEST(ClickRules3127, Product3127WritesItsBitsInTheirOwnSense) {
  const Device device(0x3127, Version(1, 0));
  const std::vector<int> switches = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15};
  CDeviceSettings working;
  FakeGrid grid(device.Context(), working);
  for (const int row : switches) EXPECT_TRUE(Press(device, working, grid, row, false)) << row;
  EXPECT_EQ(working.m_words[0], Bits({0, 1, 5, 8, 11, 12, 15}));
  EXPECT_EQ(working.m_words[1], Bits({6, 10, 11}));
  for (const int row : switches) Press(device, working, grid, row, true);
  EXPECT_EQ(working.m_words[0], Bits({3, 9, 10}));
  EXPECT_EQ(working.m_words[1], 0);
}

// The Audio Tandrel switch of 0x3127 (w1 bit 11) locks HD Intercom while on;
// the other bits of w1 keep their values.
TEST(ClickRules3127, TheAudioTandrelLocksHdIntercom) {
  const Device device(0x3127, Version(1, 0));
  CDeviceSettings working;
  working.m_words[1] = Bits({6, 10});
  FakeGrid grid(device.Context(), working);
  ASSERT_TRUE(grid.rows[4].enabled);
  Press(device, working, grid, 3, false);
  EXPECT_EQ(working.m_words[1], Bits({6, 10, 11}));
  EXPECT_FALSE(grid.rows[4].enabled);
  Press(device, working, grid, 3, true);
  EXPECT_EQ(working.m_words[1], Bits({6, 10}));
  EXPECT_TRUE(grid.rows[4].enabled);
}

// The HD speaker accessory (w1 bit 13) unlocks the equaliser of row 1.
TEST(ClickRules3127, TheHdSpeakerAccessoryUnlocksTheEqualizer) {
  for (const int product : {0x3420, 0x3430, 0x3340}) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << product);
    const Device device(product, Version(1, 0));
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    ASSERT_FALSE(grid.rows[1].enabled);
    Press(device, working, grid, 0, false);
    EXPECT_EQ(working.m_words[1], Bits({13}));
    EXPECT_TRUE(grid.rows[1].enabled);
    Press(device, working, grid, 0, true);
    EXPECT_EQ(working.m_words[1], 0);
    EXPECT_FALSE(grid.rows[1].enabled);
  }
}

// The audio mix (w24) locks the source priority, HD Voice and HD Intercom
// rows after it while it is on.
TEST(ClickRules3127, TheAudioMixLocksTheThreeRowsAfterIt) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int row;
  };
  const Case cases[] = {
      {0x5441, Version(1, 0), 2}, {0x3380, Version(1, 0), 2}, {0x3701, Version(1, 0), 2}, {0x3410, Version(1, 0), 2},
      {0x3370, Version(3, 1), 2}, {0x3350, Version(1, 0), 2}, {0x5592, Version(1, 0), 2}, {0x3341, Version(1, 0), 3},
      {0x5590, Version(1, 0), 3}, {0x5443, Version(1, 0), 3}, {0x6900, Version(1, 0), 3}, {0x5595, Version(1, 0), 3},
      {0x5593, Version(1, 0), 3}, {0x3430, Version(1, 0), 4}, {0x5596, Version(1, 0), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.row);
    const Device device(c.product, c.firmware);
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    const auto locked = [&](bool expected) {
      for (int r = c.row + 1; r <= c.row + 3; ++r) {
        EXPECT_EQ(grid.rows[static_cast<std::size_t>(r)].enabled, !expected) << "row " << r;
      }
    };
    Press(device, working, grid, c.row, false);
    EXPECT_EQ(working.m_words[24], 1);
    locked(true);
    Press(device, working, grid, c.row, true);
    EXPECT_EQ(working.m_words[24], 0);
    locked(false);
  }
}

// 0x6461 and its kin: only the audio-mix switch reacts, writing w24 alone;
// a press on any other row does nothing at all, where other groups refresh.
TEST(ClickRules3127, The6461GroupIgnoresEveryOtherRow) {
  const Device device(0x6461, Version(1, 0));
  CDeviceSettings working;
  FakeGrid grid(device.Context(), working);
  const std::vector<GridRowModel> before = grid.rows;
  EXPECT_TRUE(Press(device, working, grid, 1, false));
  EXPECT_EQ(working.m_words[24], 1);
  EXPECT_EQ(grid.rows[0].enabled, before[0].enabled);
  EXPECT_EQ(grid.rows[0].selection, before[0].selection);
  const CDeviceSettings pressed = working;
  EXPECT_FALSE(ApplySwitchPress(device.Context(), working, 0, false, grid)) << "the combo row";
  EXPECT_FALSE(ApplySwitchPress(device.Context(), working, 2, false, grid)) << "no such row: nothing";
  EXPECT_FALSE(working.IsDifferentFrom(pressed, TRUE));

  const Device other(0x5595, Version(1, 0));
  FakeGrid otherGrid(other.Context(), working);
  EXPECT_TRUE(ApplySwitchPress(other.Context(), working, 8, false, otherGrid)) << "no such row: refresh only";
  EXPECT_FALSE(working.IsDifferentFrom(pressed, TRUE));
}

}  // namespace
}  // namespace click_rules_3127_test
