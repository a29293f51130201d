// The click rules of 0x3110, 0x3146 and 0x3140 and of 0x3211, 0x3215, the
// 0x3212 group and 0x3221: the help box of each group's rows, and the
// presses that do more than store one bit: the audio mix locking HD
// Intercom, the HD speaker accessory turning Audio Boost off and making it
// anew, the audio mix and HD audio turning each other off with a rebuild,
// the accessory codes of w4, 0x3221's Audio Boost in w0, and what rows
// without a switch rule do.
#include <gtest/gtest.h>

#include <string>

#include "model/settings/click_rules.h"
#include "model/settings/grid_rows.h"
#include "tests/system/settings_rules_fixture.h"

namespace click_rules_3110_test {
namespace {

using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::Headset;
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

// A press that leaves the row's box as chosen; true when the page refreshes.
bool Press(const Device& device, CDeviceSettings& working, FakeGrid& grid, int row, bool chooseEnable) {
  grid.SetBoxChecked(row, !chooseEnable);
  return ApplySwitchPress(device.Context(), working, row, !grid.rows[static_cast<std::size_t>(row)].enabled, grid);
}

struct HelpCase {
  int product;
  FirmwareVersion firmware;
  int state;
  int code;  // the speaker-accessory code recognition read
  int row;
  const char* help;  // null: no help box
  int height;
};

void ExpectHelp(const HelpCase& c) {
  SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " " << c.firmware.major << "."
                                    << c.firmware.minor << " state " << c.state << " code " << c.code << " row "
                                    << c.row);
  const Device device = Headset(c.product, c.firmware, c.code, 0, c.state);
  const HelpPress press = FindHelpPress(device.Context(), c.row);
  EXPECT_FALSE(press.refresh);
  if (c.help == nullptr) {
    EXPECT_EQ(press.help, nullptr);
    return;
  }
  ASSERT_NE(press.help, nullptr);
  EXPECT_EQ(std::string(press.help), c.help);
  EXPECT_EQ(press.height, c.height);
}

TEST(ClickRules3110Help, The3110GroupsShowTheirRowsHelp) {
  const HelpCase cases[] = {
      {0x3110, Version(1, 0), 3, 0, 0, "HelpTextAudioBoost", 150},
      {0x3110, Version(1, 0), 3, 0, 3, "HelpTextHdIntercom", 160},
      {0x3110, Version(1, 0), 3, 0, 9, "HelpTextGuestMode", 260},
      {0x3110, Version(1, 0), 3, 0, 14, "HelpTextVoiceCommand", 180},
      {0x3110, Version(1, 0), 3, 0, 15, nullptr, 0},
      {0x3110, Version(1, 1), 3, 0, 3, "HelpTextIntercomAudioMix", 280},
      {0x3110, Version(2, 0), 3, 0, 15, "HelpTextVoiceCommand", 180},
      {0x3110, Version(2, 1), 3, 0, 0, "HelpTextUnitLanguage", 180},
      {0x3110, Version(2, 1), 3, 0, 11, "HelpTextGuestMode", 260},
      {0x3110, Version(2, 1), 3, 0, 16, "HelpTextVoiceCommand", 180},
      {0x3110, Version(3, 0), 3, 0, 10, "HelpTextFmStationGuide", 190},
      {0x3110, Version(3, 0), 3, 0, 11, "HelpTextVoxSensitivity", 180},
      {0x3110, Version(3, 0), 3, 0, 16, nullptr, 0},
      {0x3110, Version(3, 2), 4, 0, 9, "HelpTextVoxSensitivity", 180},
      {0x3110, Version(3, 2), 4, 0, 12, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3110, Version(3, 2), 4, 0, 14, "HelpTextAudioBoost", 150},
      {0x3110, Version(3, 2), 4, 0, 15, "HelpTextHdSpeakerAccessory", 180},
      {0x3110, Version(3, 2), 4, 0, 16, "HelpTextEqualizer", 270},
      {0x3110, Version(3, 2), 4, 0, 17, nullptr, 0},
      {0x3110, Version(3, 2), 3, 0, 9, "HelpTextFmStationGuide", 190},
      {0x3110, Version(3, 2), 3, 0, 17, "HelpTextEqualizer", 270},
      {0x3110, Version(3, 4), 4, 0, 17, "HelpTextMeshReachOut", 240},
      {0x3110, Version(3, 4), 3, 0, 16, "HelpTextHdSpeakerAccessory", 180},
      {0x3110, Version(3, 4), 3, 0, 18, "HelpTextMeshReachOut", 240},
      {0x3110, Version(3, 4), 3, 0, 19, nullptr, 0},
      {0x3146, Version(1, 0), 3, 0, 0, "HelpTextHeadsetLanguage", 180},
      {0x3146, Version(1, 0), 3, 0, 15, "HelpTextAudioBoost", 150},
      {0x3146, Version(1, 0), 3, 0, 17, "HelpTextEqualizer", 270},
      {0x3146, Version(1, 0), 3, 0, 18, nullptr, 0},
      {0x3140, Version(1, 0), 3, 0, 0, "HelpTextUnitLanguage", 180},
      {0x3140, Version(1, 0), 3, 0, 1, "HelpTextAudioBoost", 150},
      {0x3140, Version(1, 0), 3, 0, 13, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220},
      {0x3140, Version(1, 0), 3, 0, 15, "HelpTextVoiceCommand", 180},
      {0x3140, Version(1, 0), 3, 0, 16, nullptr, 0},
  };
  for (const HelpCase& c : cases) ExpectHelp(c);
}

// The equaliser's box is 310 high on these units.
TEST(ClickRules3110Help, The3211GroupsShowTheirRowsHelp) {
  const HelpCase cases[] = {
      {0x3211, Version(4, 0), 4, 0, 1, "HelpTextEqualizer", 310},
      {0x3211, Version(4, 0), 4, 0, 9, "HelpTextNoiseReduction", 160},
      {0x3211, Version(4, 3), 4, 0, 14, "HelpTextMeshReachOut", 240},
      {0x3211, Version(4, 3), 4, 0, 15, "HelpTextAudioBoostVolume", 150},
      {0x3211, Version(4, 3), 4, 0, 16, nullptr, 0},
      {0x3211, Version(4, 3), 4, 8, 1, "HelpTextPartnerMicrophone", 150},
      {0x3211, Version(4, 3), 4, 8, 2, "HelpTextSpeakers", 180},
      {0x3211, Version(4, 3), 4, 8, 3, "HelpTextEqualizer", 310},
      {0x3211, Version(4, 3), 4, 8, 17, "HelpTextAudioBoostVolume", 150},
      {0x3211, Version(4, 3), 3, 7, 10, "HelpTextFmStationGuide", 190},
      {0x3211, Version(4, 3), 3, 7, 16, "HelpTextAudioBoostVolume", 150},
      {0x3211, Version(4, 3), 3, 15, 12, "HelpTextFmStationGuide", 190},
      {0x3211, Version(4, 3), 3, 15, 18, "HelpTextAudioBoostVolume", 150},
      {0x3211, Version(4, 3), 3, 16, 0, nullptr, 0},
      {0x3215, Version(1, 0), 3, 8, 0, "HelpTextHeadsetLanguage", 180},
      {0x3215, Version(1, 0), 3, 8, 2, "HelpTextHdSpeakerAccessory", 180},
      {0x3215, Version(1, 0), 3, 8, 3, "HelpTextEqualizer", 310},
      {0x3215, Version(1, 0), 3, 8, 15, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3215, Version(1, 0), 3, 8, 16, nullptr, 0},
      {0x3212, Version(1, 2), 3, 0, 0, "HelpTextHeadsetLanguageWithVoiceCommand", 180},
      {0x3216, Version(1, 2), 3, 0, 2, "HelpTextAudioBoost", 150},
      {0x3219, Version(1, 0), 3, 0, 8, "HelpTextVoiceAssistant", 240},
      {0x321A, Version(1, 2), 3, 0, 17, "HelpTextMeshReachOut", 240},
      {0x3212, Version(1, 2), 3, 8, 2, "HelpTextSpeakers", 180},
      {0x321A, Version(1, 2), 3, 9, 3, "HelpTextEqualizer", 310},
      {0x3216, Version(1, 2), 3, 15, 4, "HelpTextAudioBoost", 150},
      {0x3219, Version(1, 0), 3, 8, 19, "HelpTextMeshReachOut", 240},
      {0x3212, Version(1, 2), 3, -1, 0, nullptr, 0},
      {0x3221, Version(1, 0), 3, 0, 1, "HelpTextPartnerMicrophone", 150},
      {0x3221, Version(1, 0), 3, 0, 4, "HelpTextAudioBoost", 150},
      {0x3221, Version(1, 0), 3, 0, 10, "HelpTextVoiceAssistant", 240},
      {0x3221, Version(1, 0), 3, 0, 18, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3221, Version(1, 0), 3, 0, 19, nullptr, 0},
  };
  for (const HelpCase& c : cases) ExpectHelp(c);
}

// A choice row's switch column does nothing and refreshes nothing; a row
// past the last refreshes only; an accessory code outside 0 to 15 has no
// rules at all. A bit written keeps the word's other bits.
TEST(ClickRules3110Switches, RowsWithoutASwitchAndTheOtherBitsOfAWord) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int code;
    int row;
    bool refreshes;
  };
  const Case cases[] = {
      {0x3110, Version(2, 1), 0, 0, false},  {0x3110, Version(3, 2), 0, 17, false},
      {0x3110, Version(1, 0), 0, 15, true},  {0x3146, Version(1, 0), 0, 40, true},
      {0x3211, Version(4, 3), 8, 2, false},  {0x3211, Version(4, 3), 16, 4, false},
      {0x3212, Version(1, 2), -1, 3, false}, {0x3221, Version(1, 0), 0, 19, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.row);
    const Device device = Headset(c.product, c.firmware, c.code);
    CDeviceSettings working;
    working.m_words[0] = 0x1C21;
    FakeGrid grid(device.Context(), working);
    EXPECT_EQ(ApplySwitchPress(device.Context(), working, c.row, false, grid), c.refreshes);
    EXPECT_EQ(working.m_words[0], 0x1C21);
  }

  const Device device(0x3110, Version(1, 0));
  CDeviceSettings working;
  working.m_words[0] = 0x70000408;
  FakeGrid grid(device.Context(), working);
  EXPECT_TRUE(Press(device, working, grid, 1, true));  // VOX Phone
  EXPECT_EQ(working.m_words[0], 0x70000409);
}

// Turned on, the audio mix locks HD Intercom, the row after it; turned off
// it unlocks it. HD Intercom's bit is left as it is.
TEST(ClickRules3110Switches, TheAudioMixLocksHdIntercom) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    int mixRow;
  };
  const Case cases[] = {{0x3110, Version(1, 1), 3, 3},
                        {0x3110, Version(2, 1), 3, 4},
                        {0x3110, Version(3, 4), 4, 3},
                        {0x3146, Version(1, 0), 3, 3},
                        {0x3140, Version(1, 0), 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.mixRow);
    const Device device(c.product, c.firmware, 0, c.state);
    CDeviceSettings working;
    working.m_words[0] = Bit(11);
    FakeGrid grid(device.Context(), working);
    const std::size_t hdIntercom = static_cast<std::size_t>(c.mixRow + 1);
    ASSERT_TRUE(grid.rows[hdIntercom].enabled);
    Press(device, working, grid, c.mixRow, true);
    EXPECT_EQ(working.m_words[1], Bit(11));
    EXPECT_EQ(working.m_words[0], Bit(11));
    EXPECT_FALSE(grid.rows[hdIntercom].enabled);
    Press(device, working, grid, c.mixRow, false);
    EXPECT_EQ(working.m_words[1], 0);
    EXPECT_TRUE(grid.rows[hdIntercom].enabled);
  }
}

// Turned on, the HD speaker accessory locks Audio Boost (the row before it),
// unlocks the equaliser (the row after it), turns Audio Boost off and makes
// its switch anew, checked and locked. Turned off again, it unlocks Audio
// Boost, which stays off, and locks the equaliser. Device variant 0.
TEST(ClickRules3110Switches, TheHdSpeakerAccessoryTurnsAudioBoostOff) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    int row;
  };
  const Case cases[] = {{0x3110, Version(3, 2), 4, 15}, {0x3110, Version(3, 4), 3, 16}, {0x3146, Version(1, 0), 3, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.row);
    const Device device(c.product, c.firmware, 0, c.state);
    CDeviceSettings working;
    working.m_words[0] = 0x50000000 | Bit(0);
    working.m_words[3] = 0x60000000 | Bit(14);
    FakeGrid grid(device.Context(), working);
    const std::size_t boost = static_cast<std::size_t>(c.row - 1);
    const std::size_t equalizer = static_cast<std::size_t>(c.row + 1);
    ASSERT_TRUE(grid.rows[boost].enabled && grid.rows[boost].switchOn);
    ASSERT_FALSE(grid.rows[equalizer].enabled);

    EXPECT_TRUE(Press(device, working, grid, c.row, true));
    EXPECT_EQ(working.m_words[3], 0x60000000 | Bit(14) | Bit(10));
    EXPECT_EQ(working.m_words[0], 0x50000000 | Bit(0) | Bit(10));
    EXPECT_FALSE(grid.rows[boost].enabled);
    EXPECT_FALSE(grid.rows[boost].switchOn) << "Audio Boost made anew, Disable chosen";
    EXPECT_EQ(grid.rows[boost].label.name, std::string("g_textAudioBoost"));
    EXPECT_TRUE(grid.rows[equalizer].enabled);

    EXPECT_TRUE(Press(device, working, grid, c.row, false));
    EXPECT_EQ(working.m_words[3], 0x60000000 | Bit(14));
    EXPECT_EQ(working.m_words[0], 0x50000000 | Bit(0) | Bit(10)) << "Audio Boost stays off";
    EXPECT_TRUE(grid.rows[boost].enabled);
    EXPECT_FALSE(grid.rows[boost].switchOn);
    EXPECT_FALSE(grid.rows[equalizer].enabled);
  }
}

// Turning the intercom audio mix on turns HD Intercom and HD Voice off (on
// 0x3215, which has no HD Voice row, HD Intercom alone) and rebuilds the
// grid; turning it off changes nothing else and rebuilds nothing. HD
// Intercom or HD Voice turned on turns the mix off with a rebuild.
TEST(ClickRules3110Switches, TheAudioMixAndHdAudioTurnEachOtherOff) {
  struct Case {
    int product;
    int state;
    int code;
    int mixRow;  // HD Intercom after it, then HD Voice
    bool hdVoice;
  };
  const Case cases[] = {{0x3211, 4, 0, 4, true}, {0x3211, 3, 8, 6, true},  {0x3212, 3, 0, 5, true},
                        {0x321A, 3, 8, 7, true}, {0x3219, 3, 15, 7, true}, {0x3221, 3, 0, 7, true},
                        {0x3215, 3, 8, 6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " code " << c.code);
    const Device device = Headset(c.product, Version(4, 3), c.code, 0, c.state);
    CDeviceSettings working;
    working.m_words[0] = 0x7FFF0000 | Bit(11) | Bit(3);
    working.m_words[1] = Bit(6);
    working.m_words[3] = Bit(10) | Bit(2);
    CountingGrid grid(device.Context(), working);
    grid.rebuilds = 0;

    Press(device, working, grid, c.mixRow, true);
    EXPECT_EQ(working.m_words[1], Bit(11) | Bit(6));
    EXPECT_EQ(working.m_words[0], 0x7FFF0000 | Bit(3)) << "HD Intercom off, the other bits kept";
    EXPECT_EQ(working.m_words[3], c.hdVoice ? Bit(2) : Bit(10) | Bit(2));
    EXPECT_EQ(grid.rebuilds, 1);
    EXPECT_FALSE(grid.rows[static_cast<std::size_t>(c.mixRow + 1)].switchOn);

    Press(device, working, grid, c.mixRow, false);
    EXPECT_EQ(working.m_words[1], Bit(6));
    EXPECT_EQ(grid.rebuilds, 1);

    const int hdRows[] = {c.mixRow + 1, c.mixRow + 2};
    for (int i = 0; i < (c.hdVoice ? 2 : 1); ++i) {
      working.m_words[1] = Bit(11) | Bit(6);
      working.m_words[0] = 0;
      working.m_words[3] = 0;
      grid.Rebuild();
      grid.rebuilds = 0;
      const bool refreshed = Press(device, working, grid, hdRows[i], true);
      if (c.product == 0x3215) {
        EXPECT_FALSE(refreshed) << "HD Intercom is locked while the mix is on";
        EXPECT_EQ(working.m_words[1], Bit(11) | Bit(6));
        continue;
      }
      EXPECT_EQ(working.m_words[1], Bit(6)) << "row " << hdRows[i];
      EXPECT_EQ(working.m_words[0] | working.m_words[3], Bit(i == 0 ? 11 : 10)) << "row " << hdRows[i];
      EXPECT_EQ(grid.rebuilds, 1);
    }
  }
}

// 0x3215's HD speaker accessory stores speaker code 8 (Enable) or 10
// (Disable) in w4 bits 0 to 3; turned on, it also turns Audio Boost off and
// makes its switch anew. The microphone code and w4's other bits are kept.
TEST(ClickRules3110Switches, The3215HdSpeakerAccessoryStoresItsCode) {
  const Device device = Headset(0x3215, Version(1, 0), 10);
  CDeviceSettings working;
  working.m_words[0] = Bit(0);
  working.m_words[3] = Bit(10);
  working.m_words[4] = 0x0190 | 10;
  FakeGrid grid(device.Context(), working);
  ASSERT_FALSE(grid.rows[2].switchOn);

  EXPECT_TRUE(Press(device, working, grid, 2, true));
  EXPECT_EQ(working.m_words[4], 0x0190 | 8);
  EXPECT_EQ(working.m_words[0], Bit(0) | Bit(10));
  EXPECT_FALSE(grid.rows[1].switchOn) << "Audio Boost made anew, Disable chosen";
  EXPECT_TRUE(BuildGridRows(device.Context(), working)[2].switchOn);

  EXPECT_TRUE(Press(device, working, grid, 2, false));
  EXPECT_EQ(working.m_words[4], 0x0190 | 10);
  EXPECT_EQ(working.m_words[0], Bit(0) | Bit(10));
  EXPECT_FALSE(BuildGridRows(device.Context(), working)[2].switchOn);
}

// The partner microphone stores microphone code 9 (Enable) or 8 (Disable)
// in w4 bits 4 to 7; the speaker code and the other bits are kept.
TEST(ClickRules3110Switches, ThePartnerMicrophoneStoresItsCode) {
  struct Case {
    int product;
    int state;
    int code;
    int row;
  };
  const Case cases[] = {{0x3211, 4, 8, 1}, {0x3211, 3, 15, 1}, {0x3216, 3, 8, 1}, {0x3221, 3, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " code " << c.code);
    const Device device = Headset(c.product, Version(4, 3), c.code, 0, c.state);
    CDeviceSettings working;
    working.m_words[4] = 0x0300 | 8 << 4 | 9;
    FakeGrid grid(device.Context(), working);
    ASSERT_FALSE(grid.rows[1].switchOn);
    Press(device, working, grid, c.row, true);
    EXPECT_EQ(working.m_words[4], 0x0300 | 9 << 4 | 9);
    EXPECT_TRUE(BuildGridRows(device.Context(), working)[1].switchOn);
    Press(device, working, grid, c.row, false);
    EXPECT_EQ(working.m_words[4], 0x0300 | 8 << 4 | 9);
  }
}

// 0x3221's Audio Boost is w0 bit 10, where the device's settings words and
// DEFAULT keep it: the press writes it there, the grid shows it from there,
// and w18 is left alone.
TEST(ClickRules3110Switches, The3221AudioBoostIsBit10OfW0) {
  const Device device = Headset(0x3221, Version(1, 0), 0);
  CDeviceSettings working;
  working.m_words[0] = Bit(0);
  working.m_words[18] = 7;
  FakeGrid grid(device.Context(), working);
  EXPECT_TRUE(Press(device, working, grid, 4, false));
  EXPECT_EQ(working.m_words[0], Bit(0) | Bit(10));
  EXPECT_EQ(working.m_words[18], 7);
  EXPECT_FALSE(BuildGridRows(device.Context(), working)[4].switchOn);
  EXPECT_TRUE(Press(device, working, grid, 4, true));
  EXPECT_EQ(working.m_words[0], Bit(0));
  EXPECT_TRUE(BuildGridRows(device.Context(), working)[4].switchOn);
}

}  // namespace
}  // namespace click_rules_3110_test
