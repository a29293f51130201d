// The click rules of 0x5510 (headset with camera) and of 0x5576, 0x5530,
// 0x5532, 0x5550, 0x3560 and 0x3570: the help box each row opens, the
// Speaker Sound Recording switch and its sources keeping each other
// consistent, the audio mix locking the rows after it, and the presses that
// do nothing or only refresh.
#include <gtest/gtest.h>

#include <vector>

#include "model/settings/click_rules.h"
#include "model/settings/grid_rows.h"
#include "tests/system/settings_rules_fixture.h"

namespace click_rules_5510_test {
namespace {

using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::Version;

// The grid after the presses shows what a rebuild from the record shows.
void ExpectGridIsARebuild(const SettingsContext& context, const CDeviceSettings& working, const FakeGrid& grid) {
  // Only enabled and switchOn are compared, row by row. The size ASSERT stops the check before it
  // indexes past the end of a shorter grid.
  const std::vector<GridRowModel> rebuilt = BuildGridRows(context, working);
  ASSERT_EQ(grid.rows.size(), rebuilt.size());
  for (std::size_t r = 0; r < rebuilt.size(); ++r) {
    EXPECT_EQ(grid.rows[r].enabled, rebuilt[r].enabled) << "row " << r;
    EXPECT_EQ(grid.rows[r].switchOn, rebuilt[r].switchOn) << "row " << r;
  }
}

// A press on the switch of row as the press leaves its box.
bool Press(const SettingsContext& context, CDeviceSettings& working, FakeGrid& grid, int row, bool chooseEnable) {
  // Choosing Enable leaves the box unchecked. The row's current enabled flag becomes the disabled
  // argument, so a press on a locked row is reported to ApplySwitchPress as disabled.
  grid.SetBoxChecked(row, !chooseEnable);
  return ApplySwitchPress(context, working, row, !grid.rows[static_cast<std::size_t>(row)].enabled, grid);
}

TEST(ClickRules5510Help, EachConditionShowsItsTextsAndHeights) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    int row;
    const char* help;  // null: no box
    int height;
    // For rows with no box, height must be 0 as well, because the loop checks height in every
    // case.
    bool refresh;  // no box, the page and the wizard refresh
  };
  // On 0x5510, firmware moves the rows. Auto Camera Sleep is row 17 at 1.0, 21 at 2.1, 22 at 2.9
  // and 24 at 3.0, and the Video Mode box grows from 190 to 250 at 2.0. The recording source rows
  // (13 and 16 at 1.0, 20 at 2.1, 23 at 3.0) show no box. On 0x5510 and 0x5576 a row without a box
  // refreshes; on the other products it does not.
  const Case cases[] = {
      {0x5510, Version(1, 9), 3, 8, "HelpTextVideoMode", 190, false},
      {0x5510, Version(1, 0), 3, 12, "HelpTextSpeakerSoundRecording", 190, false},
      {0x5510, Version(1, 0), 3, 13, nullptr, 0, true},
      {0x5510, Version(1, 0), 3, 16, nullptr, 0, true},
      {0x5510, Version(1, 0), 3, 17, "HelpTextAutoCameraSleep", 200, false},
      {0x5510, Version(1, 0), 3, 18, nullptr, 0, true},
      {0x5510, Version(1, 0), 3, -1, nullptr, 0, true},
      {0x5510, Version(2, 0), 3, 9, "HelpTextVideoMode", 250, false},
      {0x5510, Version(2, 0), 3, 3, "HelpTextHdIntercom", 160, false},
      {0x5510, Version(2, 1), 3, 20, nullptr, 0, true},
      {0x5510, Version(2, 1), 3, 21, "HelpTextAutoCameraSleep", 200, false},
      {0x5510, Version(2, 2), 3, 5, "HelpTextFmStationGuide", 190, false},
      {0x5510, Version(2, 2), 3, 16, "HelpTextDateCaption", 170, false},
      {0x5510, Version(2, 9), 3, 22, "HelpTextAutoCameraSleep", 200, false},
      {0x5510, Version(3, 0), 3, 3, "HelpTextAudioMixWithRadio", 280, false},
      {0x5510, Version(3, 0), 3, 4, "HelpTextAudioSourcePriority", 230, false},
      {0x5510, Version(3, 0), 3, 12, "HelpTextVideoMode", 250, false},
      {0x5510, Version(3, 0), 3, 19, "HelpTextSpeakerSoundRecording", 190, false},
      {0x5510, Version(3, 0), 3, 23, nullptr, 0, true},
      {0x5510, Version(3, 0), 3, 24, "HelpTextAutoCameraSleep", 200, false},
      {0x5576, Version(1, 0), 3, 0, "HelpTextAutoStartRecording", 160, false},
      {0x5576, Version(1, 0), 3, 4, "HelpTextAudioMixWithRadio", 280, false},
      {0x5576, Version(1, 0), 3, 11, "HelpTextNoiseReduction", 160, false},
      {0x5576, Version(1, 0), 3, 12, nullptr, 0, true},
      {0x5530, Version(1, 3), 3, 3, "HelpTextHdIntercom", 160, false},
      {0x5530, Version(1, 3), 3, 8, nullptr, 0, false},
      {0x5530, Version(1, 4), 3, 3, "HelpTextHdVoice", 160, false},
      {0x5530, Version(1, 4), 3, 7, "HelpTextHighQualityA2dp", 160, false},
      {0x5530, Version(2, 0), 4, 8, "HelpTextFmStationGuide", 190, false},
      {0x5530, Version(2, 1), 4, 8, "HelpTextSidetone", 160, false},
      {0x5530, Version(2, 1), 4, 10, nullptr, 0, false},
      {0x5530, Version(2, 3), 3, 8, "HelpTextFmStationGuide", 190, false},
      {0x5530, Version(2, 3), 3, 10, "HelpTextNoiseReduction", 160, false},
      {0x5532, Version(1, 0), 3, 3, "HelpTextHdVoice", 160, false},
      {0x5532, Version(1, 0), 3, 10, nullptr, 0, false},
      {0x5550, Version(1, 0), 3, 1, "HelpTextHdIntercom", 160, false},
      {0x5550, Version(1, 2), 3, 1, "HelpTextVoicePrompt", 130, false},
      {0x5550, Version(2, 0), 3, 1, "HelpTextAudioMixWithRadio", 280, false},
      {0x5550, Version(2, 0), 3, 6, "HelpTextNoiseReduction", 160, false},
      {0x3560, Version(1, 4, 0, 3), 3, 0, nullptr, 0, false},
      {0x3570, Version(1, 0), 3, 0, nullptr, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " firmware " << c.firmware.major << "."
                                      << c.firmware.minor << " state " << c.state << " row " << c.row);
    const Device device(c.product, c.firmware, 0, c.state);
    const HelpPress press = FindHelpPress(device.Context(), c.row);
    if (c.help == nullptr) {
      EXPECT_EQ(press.help, nullptr);
    } else {
      EXPECT_STREQ(press.help, c.help);
    }
    // Checked even when there is no help, so such a press must also report height 0.
    EXPECT_EQ(press.height, c.height);
    EXPECT_EQ(press.refresh, c.refresh);
  }
}

// Each firmware tier puts the recording rows elsewhere: the Speaker Sound
// Recording row, its four sources right after it.
struct Tier {
  FirmwareVersion firmware;
  // The Speaker Sound Recording row. Sources 1 to 4 occupy the four rows after it.
  int recording;
};
// Each tier is listed at its lowest firmware. The 1.9 tier's row 12 matches the 1.0 layout used
// further down.
const Tier kTiers[] = {{Version(1, 9), 12}, {Version(2, 0), 16}, {Version(2, 2), 17}, {Version(3, 0), 19}};
// The w10 bits of the four sources, in row order after the recording row. Recording itself is w10
// bit 6. Source 1 is the music bit 8 and source 4 is the phone bit 11.
constexpr int kSourceBits[] = {8, 9, 10, 11};

TEST(ClickRules5510Recording, RecordingOnWithNoSourceTurnsTheFirstThreeSourcesOn) {
  for (const Tier& tier : kTiers) {
    SCOPED_TRACE(::testing::Message() << "recording row " << tier.recording);
    const Device device(0x5510, tier.firmware);
    CDeviceSettings working;
    working.m_words[10] = 0x1000;  // a bit beside the sources stays as it is
    FakeGrid grid(device.Context(), working);
    // While recording is off, all four source rows start locked.
    for (int s = 1; s <= 4; ++s) ASSERT_FALSE(grid.rows[static_cast<std::size_t>(tier.recording + s)].enabled);

    EXPECT_TRUE(Press(device.Context(), working, grid, tier.recording, true));
    // Worked value: 0x1000 | 0x40 | 0x100 | 0x200 | 0x400 = 0x1740. Sources 1 to 3 come on, bit 11
    // stays clear, and the 0x1000 bit survives.
    EXPECT_EQ(working.m_words[10], 0x1000 | 1 << 6 | 1 << 8 | 1 << 9 | 1 << 10) << "the phone source stays off";
    for (int s = 1; s <= 4; ++s) {
      const GridRowModel& source = grid.rows[static_cast<std::size_t>(tier.recording + s)];
      EXPECT_TRUE(source.enabled) << "source " << s;
      // All four sources unlock, but only the first three show on.
      EXPECT_EQ(source.switchOn, s != 4) << "source " << s;
    }
    ExpectGridIsARebuild(device.Context(), working, grid);
  }
}

TEST(ClickRules5510Recording, RecordingOnOrOffKeepsTheSourcesThatAreSet) {
  const Device device(0x5510, Version(1, 0));
  CDeviceSettings working;
  // Only the phone source, bit 11, is set, and recording is off.
  working.SetRecordPhoneW10At11(1);
  FakeGrid grid(device.Context(), working);
  Press(device.Context(), working, grid, 12, true);
  // Recording on adds bit 6 only, so w10 = 0x40 | 0x800 = 0x840. The first and last source rows
  // are checked as unlocked.
  EXPECT_EQ(working.m_words[10], 1 << 6 | 1 << 11) << "a source is on: none is added";
  EXPECT_TRUE(grid.rows[13].enabled && grid.rows[16].enabled);

  Press(device.Context(), working, grid, 12, false);
  EXPECT_EQ(working.m_words[10], 1 << 11) << "recording off leaves the sources";
  for (const int row : {13, 14, 15, 16}) EXPECT_FALSE(grid.rows[static_cast<std::size_t>(row)].enabled) << row;
  ExpectGridIsARebuild(device.Context(), working, grid);
}

TEST(ClickRules5510Recording, TheLastSourceTurnedOffTurnsRecordingOff) {
  for (const Tier& tier : kTiers) {
    // Each source is paired with the next one mod 4, so s = 3 pairs bit 11 with bit 8 and covers
    // the wrap-around.
    for (int s = 0; s < 4; ++s) {
      SCOPED_TRACE(::testing::Message() << "recording row " << tier.recording << " source " << s);
      const Device device(0x5510, tier.firmware);
      const int row = tier.recording + 1 + s;
      CDeviceSettings working;
      working.SetSoundRecordingW10At6(1);
      // Recording is on and exactly two sources are on.
      working.m_words[10] |= 1 << kSourceBits[s] | 1 << kSourceBits[(s + 1) % 4];
      FakeGrid grid(device.Context(), working);

      // Another source still on: only this one changes.
      EXPECT_TRUE(Press(device.Context(), working, grid, row, false));
      EXPECT_EQ(working.m_words[10], 1 << 6 | 1 << kSourceBits[(s + 1) % 4]);
      EXPECT_TRUE(grid.rows[static_cast<std::size_t>(tier.recording)].switchOn);

      // The last one off: recording off, its box showing Disable, the sources locked.
      Press(device.Context(), working, grid, tier.recording + 1 + (s + 1) % 4, false);
      EXPECT_EQ(working.m_words[10], 0);
      EXPECT_FALSE(grid.rows[static_cast<std::size_t>(tier.recording)].switchOn);
      for (int k = 1; k <= 4; ++k) EXPECT_FALSE(grid.rows[static_cast<std::size_t>(tier.recording + k)].enabled);
      ExpectGridIsARebuild(device.Context(), working, grid);
    }
  }
}

// The recording box is set to show Disable, not toggled: a press that turns
// the last source off while the box already shows Disable (recording off in
// the record) leaves it so, where a toggle would show Enable over a record
// that says off.
TEST(ClickRules5510Recording, TheLastSourceOffLeavesTheRecordingBoxShowingOff) {
  const Device device(0x5510, Version(2, 2));
  CDeviceSettings working;
  // The record is inconsistent on purpose: the music source is on while recording is off.
  working.SetRecordMusicW10At8(1);  // recording itself is off
  FakeGrid grid(device.Context(), working);
  ASSERT_FALSE(grid.rows[17].switchOn);
  // Row 18 is source 1, music, under the 2.2 recording row 17. The checked box means Disable was
  // chosen.
  grid.SetBoxChecked(18, true);
  EXPECT_TRUE(ApplySwitchPress(device.Context(), working, 18, /*disabled=*/false, grid));
  // Clearing the only source leaves w10 at 0, and the recording row, already off, is set to off
  // again.
  EXPECT_EQ(working.m_words[10], 0);
  EXPECT_FALSE(grid.rows[17].switchOn) << "the recording box still shows Disable";
  ExpectGridIsARebuild(device.Context(), working, grid);
}

TEST(ClickRules5510Locks, TheAudioMixLocksTheRowsAfterIt) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int mixRow;
    std::vector<int> locked;
  };
  // 0x5550 locks only two rows after its mix; every other case locks three.
  const Case cases[] = {
      {0x5510, Version(3, 0), 3, {4, 5, 6}}, {0x5576, Version(1, 0), 4, {5, 6, 7}},
      {0x5530, Version(2, 0), 3, {4, 5, 6}}, {0x5530, Version(2, 1), 3, {4, 5, 6}},
      {0x5550, Version(2, 0), 1, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " row " << c.mixRow);
    const Device device(c.product, c.firmware);
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    EXPECT_TRUE(Press(device.Context(), working, grid, c.mixRow, true));
    EXPECT_EQ(working.m_words[24], 1);
    for (const int row : c.locked) EXPECT_FALSE(grid.rows[static_cast<std::size_t>(row)].enabled) << row;
    // The row after the last locked one stays free, so the lock covers exactly the listed rows.
    EXPECT_TRUE(grid.rows[static_cast<std::size_t>(c.locked.back() + 1)].enabled) << "the next row stays free";
    Press(device.Context(), working, grid, c.mixRow, false);
    EXPECT_EQ(working.m_words[24], 0);
    for (const int row : c.locked) EXPECT_TRUE(grid.rows[static_cast<std::size_t>(row)].enabled) << row;
    ExpectGridIsARebuild(device.Context(), working, grid);
  }
}

// Choice rows do nothing and refresh nothing; a row without a rule only
// refreshes on 0x5510 and does nothing on the others.
TEST(ClickRules5510Presses, ChoicesAndRowsWithoutRulesDoWhatTheGroupSays) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    int row;
    bool refresh;
  };
  // 0x5510 row 18 at 1.0 and row 25 at 3.0 have no rule and only refresh. 0x5576 row 12 returns
  // false here, although a help press on that row refreshes.
  const Case cases[] = {
      {0x5510, Version(1, 0), 3, 7, false},  {0x5510, Version(3, 0), 3, 4, false},
      {0x5510, Version(3, 0), 3, 17, false}, {0x5510, Version(1, 0), 3, 18, true},
      {0x5510, Version(3, 0), 3, 25, true},  {0x5576, Version(1, 0), 3, 5, false},
      {0x5576, Version(1, 0), 3, 12, false}, {0x5530, Version(2, 1), 4, 4, false},
      {0x5530, Version(2, 1), 4, 10, false}, {0x5550, Version(2, 0), 3, 2, false},
      {0x5550, Version(1, 0), 3, 6, false},  {0x3560, Version(1, 4, 0, 3), 3, 2, false},
      {0x3570, Version(1, 0), 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " row " << c.row);
    const Device device(c.product, c.firmware, 0, c.state);
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    const CDeviceSettings before = working;
    // The row is pressed as an unlocked row, and the record must stay equal to the copy taken
    // before the press.
    EXPECT_EQ(ApplySwitchPress(device.Context(), working, c.row, false, grid), c.refresh);
    EXPECT_FALSE(working.IsDifferentFrom(before, TRUE));
  }
}

}  // namespace
}  // namespace click_rules_5510_test
