// The click rules of 0x4023 to 0x3264: the help box of each group's rows,
// and the presses that do more than store one value: the audio mix (w24)
// locking HD Voice and HD Intercom, the intercom audio mix and HD audio
// turning each other off with a rebuild, 0x3150's FM Station Guide row that
// device state 4 drops, and the rows without a switch rule.
#include <gtest/gtest.h>

#include "model/settings/click_rules.h"
#include "model/settings/grid_rows.h"
#include "tests/system/settings_rules_fixture.h"

namespace click_rules_4023_test {
namespace {

using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::Version;

constexpr int Bit(int b) { return 1 << b; }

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

// A press that leaves the row's box as chosen; true when the page refreshes.
bool Press(const Device& device, CDeviceSettings& working, FakeGrid& grid, int row, bool chooseEnable) {
  grid.SetBoxChecked(row, !chooseEnable);
  return ApplySwitchPress(device.Context(), working, row, !grid.rows[static_cast<std::size_t>(row)].enabled, grid);
}

struct HelpCase {
  int product;
  FirmwareVersion firmware;
  int state;
  int row;
  const char* help;  // null: no help box
  int height;
};

void ExpectHelp(const HelpCase& c) {
  SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " " << c.firmware.major << "."
                                    << c.firmware.minor << " state " << c.state << " row " << c.row);
  const Device device(c.product, c.firmware, 0, c.state);
  const HelpPress press = FindHelpPress(device.Context(), c.row);
  EXPECT_FALSE(press.refresh);
  if (c.help == nullptr) {
    EXPECT_EQ(press.help, nullptr);
  } else {
    EXPECT_STREQ(press.help, c.help);
    EXPECT_EQ(press.height, c.height);
  }
}

// The groups that keep their switches in flags and whole words; 0x4023
// moves its audio mix from the last row to row 1 at firmware 2.3.
TEST(ClickRules4023Help, TheWordGroupsShowTheirRowsHelp) {
  const HelpCase cases[] = {
      {0x4023, Version(2, 3), 3, 0, "HelpTextVoxPhone", 150},
      {0x4023, Version(2, 3), 3, 1, "HelpTextAudioMixMusicOnly", 280},
      {0x4023, Version(2, 3), 3, 4, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x4023, Version(3, 0), 3, 5, "HelpTextVoicePrompt", 130},
      {0x4023, Version(2, 3), 3, 6, nullptr, 0},
      {0x4023, Version(2, 2), 3, 1, "HelpTextHdVoice", 160},
      {0x4023, Version(2, 2), 3, 4, "HelpTextVoicePrompt", 130},
      {0x4023, Version(1, 0), 3, 5, "HelpTextAudioMixMusicOnly", 280},
      {0x6322, Version(1, 0), 3, 2, "HelpTextHdIntercom", 160},
      {0x6322, Version(1, 0), 3, 5, "HelpTextAudioMixWithRadio", 280},
      {0x6322, Version(1, 0), 3, 6, nullptr, 0},
      {0x3072, Version(1, 0), 3, 3, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x3082, Version(1, 0), 3, 5, nullptr, 0},
      {0x6038, Version(1, 0), 3, 0, "HelpTextAudioBoost", 150},
      {0x6038, Version(1, 0), 3, 3, "HelpTextNoiseReduction", 160},
      {0x6039, Version(1, 0), 3, 4, "HelpTextNavigationInterrupt", 180},
      {0x6039, Version(1, 0), 3, 6, "HelpTextSimpleMode", 180},
      {0x6038, Version(1, 0), 3, 8, "HelpTextVoxSensitivityShort", 180},
      {0x6038, Version(1, 0), 3, 10, "HelpTextLanguage", 180},
      {0x6038, Version(1, 0), 3, 11, nullptr, 0},
  };
  for (const HelpCase& c : cases) ExpectHelp(c);
}

// The groups that keep their switches in single bits; device state 4 drops
// 0x3150's FM Station Guide.
TEST(ClickRules4023Help, TheBitGroupsShowTheirRowsHelp) {
  const HelpCase cases[] = {
      {0x3150, Version(1, 0), 3, 0, "HelpTextUnitLanguage", 180},
      {0x3150, Version(1, 0), 3, 2, "HelpTextFmStationGuide", 190},
      {0x3150, Version(1, 0), 4, 1, "HelpTextVoicePrompt", 130},
      {0x3150, Version(1, 0), 4, 2, nullptr, 0},
      {0x321D, Version(1, 0), 3, 1, "HelpTextEqualizer", 270},
      {0x321D, Version(1, 0), 3, 4, "HelpTextIntercomAudioMix", 280},
      {0x321D, Version(1, 0), 3, 10, "HelpTextVoxSensitivity", 180},
      {0x321D, Version(1, 0), 3, 11, nullptr, 0},
      {0x5630, Version(1, 0), 3, 0, "HelpTextVoxSensitivityPhone", 180},
      {0x5632, Version(1, 0), 3, 1, nullptr, 0},
      {0x5553, Version(1, 0), 3, 1, "HelpTextHdVoice", 160},
      {0x5553, Version(1, 0), 3, 4, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x5600, Version(1, 0), 3, 6, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220},
      {0x5600, Version(1, 0), 3, 8, "HelpTextMeshReachOut", 240},
      {0x6500, Version(1, 0), 3, 6, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x6510, Version(1, 0), 3, 7, nullptr, 0},
      {0x3170, Version(1, 0), 3, 9, "HelpTextNoiseReduction", 160},
      {0x3170, Version(1, 0), 3, 12, "HelpTextSmartVolumeControl", 170},
      {0x3170, Version(1, 2), 3, 15, "HelpTextMeshReachOut", 240},
      {0x3170, Version(1, 2), 3, 16, nullptr, 0},
      {0x3264, Version(1, 0), 3, 1, "HelpTextEqualizerMusicPresets", 310},
      {0x3264, Version(1, 0), 3, 2, "HelpTextAudioBoost", 150},
      {0x3264, Version(1, 0), 3, 8, "HelpTextVoiceAssistant", 240},
      {0x3264, Version(1, 0), 3, 16, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3264, Version(1, 0), 3, 17, nullptr, 0},
  };
  for (const HelpCase& c : cases) ExpectHelp(c);
}

// The 0x68xx groups, several sharing one table.
TEST(ClickRules4023Help, The68xxGroupsShowTheirRowsHelp) {
  const HelpCase cases[] = {
      {0x6801, Version(1, 0), 3, 0, "HelpTextHeadsetLanguage", 180},
      {0x6803, Version(1, 0), 3, 2, nullptr, 0},
      {0x6824, Version(1, 0), 3, 1, "HelpTextVoicePrompt", 130},
      {0x6822, Version(1, 0), 3, 2, nullptr, 0},
      {0x6814, Version(1, 0), 3, 2, "HelpTextAdaptiveLight", 160},
      {0x6831, Version(1, 0), 3, 2, "HelpTextAdaptiveLight", 160},
      {0x6804, Version(1, 0), 3, 2, "HelpTextMeshVoxSensitivity", 240},
      {0x6804, Version(1, 0), 3, 3, "HelpTextMeshReachOut", 240},
      {0x6846, Version(1, 0), 3, 5, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220},
      {0x683A, Version(1, 0), 3, 8, "HelpTextAutomaticPowerOff", 180},
      {0x6830, Version(1, 0), 3, 1, "HelpTextEqualizer", 270},
      {0x6A03, Version(1, 0), 3, 7, "HelpTextMeshReachOut", 240},
      {0x6810, Version(1, 0), 3, 8, nullptr, 0},
      {0x6839, Version(1, 0), 3, 3, "HelpTextVoxSensitivityPhone", 180},
      {0x6840, Version(1, 0), 3, 4, "HelpTextMeshReachOut", 240},
      {0x6806, Version(1, 0), 3, 7, "HelpTextFmStationGuide", 190},
      {0x6825, Version(1, 0), 3, 6, "HelpTextAudioBoost", 150},
      {0x6821, Version(1, 0), 3, 8, "HelpTextAutoOnOff", 180},
      {0x6808, Version(1, 0), 3, 5, "HelpTextBackgroundAudioVolumeManagement", 220},
      {0x6808, Version(1, 0), 3, 6, "HelpTextBackgroundAudioSensitivityMusicOnly", 240},
      {0x6812, Version(1, 0), 3, 6, "HelpTextMeshReachOut", 240},
      {0x6812, Version(1, 0), 3, 7, nullptr, 0},
  };
  for (const HelpCase& c : cases) ExpectHelp(c);
}

// A choice row's switch column does nothing and refreshes nothing; a row
// past the last refreshes only, except on 0x5630 and 0x5632, where nothing
// happens. 0x3150 in device state 4 has no FM Station Guide rule: the press
// refreshes and writes nothing.
TEST(ClickRules4023Switches, RowsWithoutASwitchRule) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    int row;
    bool refreshes;
  };
  const Case cases[] = {
      {0x4023, Version(2, 3), 3, 4, false}, {0x4023, Version(2, 3), 3, 6, true},  {0x6038, Version(1, 0), 3, 10, false},
      {0x6038, Version(1, 0), 3, 11, true}, {0x5630, Version(1, 0), 3, 0, false}, {0x5632, Version(1, 0), 3, 1, false},
      {0x3150, Version(1, 0), 4, 2, true},  {0x3264, Version(1, 0), 3, 1, false}, {0x6804, Version(1, 0), 3, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.row);
    const Device device(c.product, c.firmware, 0, c.state);
    CDeviceSettings working;
    working.m_words[0] = 0x1C21;
    working.m_words[24] = 1;
    const CDeviceSettings before = working;
    FakeGrid grid(device.Context(), working);
    EXPECT_EQ(ApplySwitchPress(device.Context(), working, c.row, false, grid), c.refreshes);
    EXPECT_FALSE(working.IsDifferentFrom(before, TRUE));
  }

  // In the other device states the row writes bit 12 of w0, Enable setting it.
  const Device device(0x3150, Version(1, 0), 0, 3);
  CDeviceSettings working;
  working.m_words[0] = Bit(3);
  FakeGrid grid(device.Context(), working);
  EXPECT_TRUE(Press(device, working, grid, 2, true));
  EXPECT_EQ(working.m_words[0], Bit(3) | Bit(12));
}

// Turned on, the audio mix (w24) locks HD Voice and HD Intercom; turned
// off it unlocks them. Their own values are left as they are.
TEST(ClickRules4023Switches, TheAudioMixLocksHdVoiceAndHdIntercom) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int mixRow;
    int hdVoiceRow;  // HD Intercom after it
  };
  const Case cases[] = {{0x4023, Version(2, 3), 1, 2}, {0x4023, Version(3, 0), 1, 2}, {0x6322, Version(1, 0), 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.mixRow);
    const Device device(c.product, c.firmware);
    CDeviceSettings working;
    working.m_words[20] = 1;
    working.m_words[22] = 1;
    FakeGrid grid(device.Context(), working);
    const auto hdVoice = static_cast<std::size_t>(c.hdVoiceRow);
    ASSERT_TRUE(grid.rows[hdVoice].enabled && grid.rows[hdVoice + 1].enabled);

    EXPECT_TRUE(Press(device, working, grid, c.mixRow, true));
    EXPECT_EQ(working.m_words[24], 1);
    EXPECT_FALSE(grid.rows[hdVoice].enabled);
    EXPECT_FALSE(grid.rows[hdVoice + 1].enabled);
    EXPECT_EQ(working.m_words[20] + working.m_words[22], 2);

    EXPECT_TRUE(Press(device, working, grid, c.mixRow, false));
    EXPECT_EQ(working.m_words[24], 0);
    EXPECT_TRUE(grid.rows[hdVoice].enabled);
    EXPECT_TRUE(grid.rows[hdVoice + 1].enabled);
  }
}

// Turning the intercom audio mix (w1 bit 11) on turns HD Intercom (w0 bit
// 11) and HD Voice (w3 bit 10) off and rebuilds the grid; turning it off
// changes nothing else and rebuilds nothing. HD Intercom or HD Voice turned
// on turns the mix off with a rebuild; turned off, only its own bit changes.
TEST(ClickRules4023Switches, TheIntercomAudioMixAndHdAudioTurnEachOtherOff) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int mixRow;  // HD Intercom after it, then HD Voice
  };
  const Case cases[] = {{0x321D, Version(1, 0), 4}, {0x3170, Version(1, 2), 4}, {0x3264, Version(1, 0), 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product);
    const Device device(c.product, c.firmware);
    CDeviceSettings working;
    working.m_words[0] = 0x7FFF0000 | Bit(11) | Bit(3);
    working.m_words[1] = Bit(6);
    working.m_words[3] = Bit(10) | Bit(2);
    CountingGrid grid(device.Context(), working);
    grid.rebuilds = 0;

    EXPECT_TRUE(Press(device, working, grid, c.mixRow, true));
    EXPECT_EQ(working.m_words[1], Bit(11) | Bit(6));
    EXPECT_EQ(working.m_words[0], 0x7FFF0000 | Bit(3)) << "HD Intercom off, the other bits kept";
    EXPECT_EQ(working.m_words[3], Bit(2));
    EXPECT_EQ(grid.rebuilds, 1);
    EXPECT_FALSE(grid.rows[static_cast<std::size_t>(c.mixRow + 1)].switchOn);
    EXPECT_FALSE(grid.rows[static_cast<std::size_t>(c.mixRow + 2)].switchOn);

    EXPECT_TRUE(Press(device, working, grid, c.mixRow, false));
    EXPECT_EQ(working.m_words[1], Bit(6));
    EXPECT_EQ(grid.rebuilds, 1);

    for (const int hdRow : {c.mixRow + 1, c.mixRow + 2}) {
      SCOPED_TRACE(::testing::Message() << "row " << hdRow);
      working.m_words[0] = working.m_words[3] = 0;
      working.m_words[1] = Bit(11) | Bit(6);
      grid.Rebuild();
      grid.rebuilds = 0;
      EXPECT_TRUE(Press(device, working, grid, hdRow, false));
      EXPECT_EQ(working.m_words[1], Bit(11) | Bit(6)) << "turned off, the mix stays";
      EXPECT_EQ(grid.rebuilds, 0);
      EXPECT_TRUE(Press(device, working, grid, hdRow, true));
      EXPECT_EQ(working.m_words[1], Bit(6));
      EXPECT_EQ(working.m_words[0] | working.m_words[3], hdRow == c.mixRow + 1 ? Bit(11) : Bit(10));
      EXPECT_EQ(grid.rebuilds, 1);
      EXPECT_FALSE(grid.rows[static_cast<std::size_t>(c.mixRow)].switchOn);
    }
  }
}

}  // namespace
}  // namespace click_rules_4023_test
