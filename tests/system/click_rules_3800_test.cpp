// The click rules of 0x3800 to 0x4050 and of 0x5410 to 0x5420: which help
// each row opens in each condition, how the audio mix (w24) locks the rows
// after it, and that a press on a row without a switch rule does nothing,
// not even a refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/settings/click_rules.h"
#include "model/settings/grid_rows.h"
#include "tests/system/settings_rules_fixture.h"

namespace click_rules_3800_test {
namespace {

using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::Version;

// A row's help in a context; a null getter: the row opens nothing.
struct HelpCase {
  // The product code the Device is built for; with firmware and state it decides which group's
  // help table FindHelpPress answers from.
  int product;
  FirmwareVersion firmware;
  // Passed as the fourth Device argument. The tables use 3 and 4, and the same product and row can
  // open different help under each: 0x3032 row 1 opens noise reduction in state 4 but the FM
  // station guide in state 3.
  int state;
  int row;
  // The expected help key, compared by its characters. Null means the press must give neither help
  // nor a refresh, and then height is not checked.
  const char* help;
  // The expected box height. It is checked only when help is non-null, so null rows carry 0 as a
  // filler.
  int height;
};

// Builds a fresh Device for each case, with 0 as its third argument, and asks only for the row's
// help, so no settings are touched. Only EXPECT macros are used, so one failing case does not stop
// the rest of the table.
void ExpectHelp(const std::vector<HelpCase>& cases) {
  for (const HelpCase& c : cases) {
    // One test holds dozens of cases, so the trace tags each failure with its product in hex,
    // firmware, state and row.
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " firmware " << c.firmware.major
                                      << "." << c.firmware.minor << " state " << c.state << " row " << c.row);
    const Device device(c.product, c.firmware, 0, c.state);
    const HelpPress press = FindHelpPress(device.Context(), c.row);
    // A null key also checks refresh, so the row after a group's last must neither open help nor
    // ask for a redraw.
    if (c.help == nullptr) {
      EXPECT_EQ(press.help, nullptr);
      EXPECT_FALSE(press.refresh);
    } else {
      // STREQ compares text, not pointers, so the check holds wherever the returned string is
      // stored.
      EXPECT_STREQ(press.help, c.help);
      EXPECT_EQ(press.height, c.height);
    }
  }
}

// Per group and condition: the rows that tell it apart, its last row, and
// the row after it, which opens nothing.
TEST(ClickRules3800Help, EachGroupOf0x3800To0x4050OpensItsRowsHelp) {
  // Named versions keep the table rows short. One product appears under several versions because
  // firmware moves its rows: 0x5710 has noise reduction at row 7 under 1.1 and at row 8 under 1.2.
  const FirmwareVersion v10 = Version(1, 0), v11 = Version(1, 1), v12 = Version(1, 2), v14 = Version(1, 4),
                        v20 = Version(2, 0);
  // For each group and condition, the table lists the rows that tell it apart, its last row, and
  // the first row past it with nullptr.
  ExpectHelp({
      {0x3800, v10, 3, 0, "HelpTextUnitLanguage", 180},
      {0x3800, v10, 3, 4, "HelpTextMeshVoxSensitivity", 240},
      {0x3800, v10, 3, 5, "HelpTextMeshReachOut", 240},
      {0x3800, v10, 3, 6, nullptr, 0},
      {0x3136, v12, 3, 4, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220},
      {0x3136, v12, 3, 5, "HelpTextBackgroundAudioSensitivityWithRadio", 240},
      {0x3136, v12, 3, 6, "HelpTextFmRadio", 240},
      {0x3136, v12, 3, 7, "HelpTextSmartphoneConnection", 240},
      {0x3136, v12, 3, 8, nullptr, 0},
      {0x3142, v10, 3, 1, "HelpTextSidetone", 160},
      {0x3142, v10, 3, 3, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220},
      {0x3142, v10, 3, 4, "HelpTextMicSensitivity", 240},
      {0x3142, v10, 3, 5, "HelpTextFmRadio", 190},
      {0x3142, v10, 3, 6, "HelpTextSmartphoneConnection", 190},
      {0x3142, v10, 3, 7, nullptr, 0},
      {0x5710, v11, 3, 5, "HelpTextHighQualityA2dp", 160},
      {0x5710, v11, 3, 7, "HelpTextNoiseReduction", 160},
      {0x5710, v11, 3, 8, nullptr, 0},
      {0x5710, v12, 3, 5, "HelpTextFmStationGuide", 190},
      {0x5710, v12, 3, 8, "HelpTextNoiseReduction", 160},
      {0x5710, v12, 3, 9, nullptr, 0},
      {0x5623, v10, 3, 4, "HelpTextVoicePrompt", 130},
      {0x5623, v10, 3, 8, nullptr, 0},
      {0x5623, v11, 3, 4, "HelpTextVoxSensitivityHighMediumLow", 180},
      {0x5623, v11, 3, 8, "HelpTextNoiseReduction", 160},
      {0x5623, v20, 3, 3, "HelpTextAudioMixWithRadio", 280},
      {0x5623, v20, 3, 4, "HelpTextAudioSourcePriority", 230},
      {0x5623, v20, 3, 10, "HelpTextNoiseReduction", 160},
      {0x5623, v20, 3, 11, nullptr, 0},
      {0x5622, v10, 3, 1, "HelpTextSmartVolumeControl", 170},
      {0x5622, v10, 3, 7, "HelpTextNoiseReduction", 160},
      {0x5622, v10, 3, 8, nullptr, 0},
      {0x5624, v11, 3, 5, "HelpTextVoxSensitivityHighMediumLow", 180},
      {0x5624, v11, 3, 8, "HelpTextNoiseReduction", 160},
      {0x5622, v20, 3, 4, "HelpTextAudioMixWithRadio", 280},
      {0x5622, v20, 3, 10, "HelpTextFmStationGuide", 190},
      {0x5622, v20, 3, 11, "HelpTextNoiseReduction", 160},
      {0x5622, v20, 3, 12, nullptr, 0},
      {0x5624, v20, 3, 4, "HelpTextAudioSourcePriority", 230},
      {0x5624, v20, 3, 9, "HelpTextNoiseReduction", 160},
      {0x5624, v20, 3, 10, nullptr, 0},
      {0x5524, v10, 3, 2, "HelpTextHighQualityA2dp", 160},
      {0x5524, v10, 3, 4, nullptr, 0},
      {0x5524, v11, 3, 2, "HelpTextFmStationGuide", 190},
      {0x5524, v11, 3, 4, "HelpTextNoiseReduction", 160},
      {0x5524, v20, 3, 1, "HelpTextAudioMixWithRadio", 280},
      {0x5524, v20, 3, 3, "HelpTextHdVoice", 160},
      {0x5524, v20, 3, 6, "HelpTextNoiseReduction", 160},
      {0x5524, v20, 3, 7, nullptr, 0},
      {0x5536, v10, 3, 2, "HelpTextFmStationGuide", 190},
      {0x5536, v10, 3, 5, nullptr, 0},
      {0x5522, v10, 3, 0, "HelpTextAudioBoost", 150},
      {0x5522, v10, 3, 4, "HelpTextNoiseReduction", 160},
      {0x3030, v10, 3, 0, "HelpTextVoicePrompt", 130},
      {0x3030, v10, 3, 3, nullptr, 0},
      {0x3032, v10, 4, 1, "HelpTextNoiseReduction", 160},
      {0x3032, v10, 4, 2, nullptr, 0},
      {0x3032, v10, 3, 1, "HelpTextFmStationGuide", 190},
      {0x3032, v10, 3, 2, "HelpTextNoiseReduction", 160},
      {0x3050, v10, 4, 1, "HelpTextNoiseReduction", 160},
      {0x3050, v14, 4, 0, "HelpTextVoicePrompt", 130},
      {0x3050, v14, 4, 1, nullptr, 0},
      {0x3050, v10, 3, 2, "HelpTextNoiseReduction", 160},
      {0x3050, v14, 3, 1, "HelpTextFmStationGuide", 190},
      {0x3050, v14, 3, 2, nullptr, 0},
      {0x3060, v10, 3, 1, "HelpTextFmStationGuide", 190},
      {0x3040, v10, 3, 2, "HelpTextNoiseReduction", 160},
      {0x6210, v10, 3, 3, "HelpTextHdIntercom", 160},
      {0x6210, v10, 3, 6, "HelpTextHighQualityA2dp", 160},
      {0x6210, v10, 3, 8, nullptr, 0},
      {0x6210, v20, 3, 3, "HelpTextAudioMixWithRadio", 280},
      {0x6210, v20, 3, 8, "HelpTextFmStationGuide", 190},
      {0x6210, v20, 3, 10, nullptr, 0},
      {0x6400, v10, 3, 7, "HelpTextVoxSensitivityHighMediumLow", 180},
      {0x6400, v10, 3, 10, "HelpTextNoiseReduction", 160},
      {0x6400, v10, 3, 11, nullptr, 0},
      {0x5910, v10, 3, 6, "HelpTextSidetone", 160},
      {0x5910, v10, 3, 8, nullptr, 0},
      {0x5920, v11, 3, 5, "HelpTextFmStationGuide", 190},
      {0x5920, v11, 3, 8, "HelpTextNoiseReduction", 160},
      {0x5920, v11, 3, 9, nullptr, 0},
      {0x5560, v10, 3, 0, "HelpTextFmStationGuide", 190},
      {0x5562, v10, 3, 1, nullptr, 0},
      {0x5564, v10, 3, 0, "HelpTextUnitLanguage", 180},
      {0x4050, v10, 3, 0, "HelpTextUnitLanguage", 180},
      {0x4050, v10, 3, 1, nullptr, 0},
  });
}

// Runs the same checks for 0x5410 to 0x5420, where firmware and state shift the rows. For example,
// 0x5412 under 1.2 opens sidetone at row 10 in state 4 but the FM station guide in state 3.
TEST(ClickRules3800Help, EachProductOf0x5410To0x5420OpensItsRowsHelp) {
  const FirmwareVersion v10 = Version(1, 0), v11 = Version(1, 1), v12 = Version(1, 2), v20 = Version(2, 0);
  ExpectHelp({
      {0x5410, v10, 3, 3, "HelpTextBackgroundAudio", 280},
      {0x5410, v10, 3, 4, "HelpTextVoxSensitivity", 180},
      {0x5410, v10, 3, 6, "HelpTextSidetone", 160},
      {0x5410, v10, 3, 7, nullptr, 0},
      {0x5410, v11, 3, 4, "HelpTextHdVoice", 160},
      {0x5410, v11, 3, 7, "HelpTextSidetone", 160},
      {0x5410, v11, 3, 8, nullptr, 0},
      {0x5410, v20, 3, 3, "HelpTextVoxIntercom", 230},
      {0x5410, v20, 3, 4, "HelpTextBackgroundAudio", 280},
      {0x5410, v20, 3, 11, "HelpTextNoiseReduction", 160},
      {0x5410, v20, 3, 12, nullptr, 0},
      {0x5412, v10, 3, 4, "HelpTextBackgroundAudioWithRadio", 280},
      {0x5412, v10, 3, 6, "HelpTextHdIntercom", 160},
      {0x5412, v10, 3, 11, "HelpTextNoiseReduction", 160},
      {0x5412, v10, 3, 12, nullptr, 0},
      {0x5412, v11, 3, 6, "HelpTextHdVoice", 160},
      {0x5412, v11, 3, 12, "HelpTextNoiseReduction", 160},
      {0x5412, v12, 4, 10, "HelpTextSidetone", 160},
      {0x5412, v12, 4, 12, nullptr, 0},
      {0x5412, v12, 3, 10, "HelpTextFmStationGuide", 190},
      {0x5412, v12, 3, 12, "HelpTextNoiseReduction", 160},
      {0x5414, v10, 3, 9, "HelpTextFmStationGuide", 190},
      {0x5414, v10, 3, 12, nullptr, 0},
      {0x5414, v11, 3, 6, "HelpTextHdVoice", 160},
      {0x5414, v11, 3, 12, "HelpTextNoiseReduction", 160},
      {0x5420, v10, 3, 1, "HelpTextSmartVolumeControl", 170},
      {0x5420, v10, 3, 5, "HelpTextAudioSourcePriority", 230},
      {0x5420, v10, 3, 8, "HelpTextVoxSensitivity", 180},
      {0x5420, v10, 3, 13, nullptr, 0},
      {0x5418, v10, 4, 10, "HelpTextSidetone", 160},
      {0x5418, v10, 4, 12, nullptr, 0},
      {0x5418, v10, 3, 10, "HelpTextFmStationGuide", 190},
      {0x5418, v10, 3, 12, "HelpTextNoiseReduction", 160},
      {0x5416, v10, 3, 4, "HelpTextAudioSourcePriority", 230},
      {0x5416, v10, 3, 5, "HelpTextHdIntercom", 160},
      {0x5416, v10, 3, 10, "HelpTextNoiseReduction", 160},
      {0x5416, v10, 3, 11, nullptr, 0},
      {0x5416, v11, 3, 4, "HelpTextBackgroundAudioWithRadio", 280},
      {0x5416, v11, 3, 11, "HelpTextNoiseReduction", 160},
      {0x5416, v11, 3, 12, nullptr, 0},
      {0x5416, v12, 3, 6, "HelpTextHdVoice", 160},
      {0x5416, v12, 3, 12, "HelpTextNoiseReduction", 160},
  });
}

// Enable chosen on the audio-mix row stores 1 into w24 and disables exactly
// the rows after it that the layout names, the choice among them; Disable
// chosen stores 0 and enables them again.
TEST(ClickRules3800Locks, TheAudioMixLocksTheRowsAfterIt) {
  // mixRow is the row of the audio-mix switch for that product, firmware and state. locked lists
  // every row expected to be disabled after Enable is chosen, and it may be empty.
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    int mixRow;
    std::vector<int> locked;
  };
  // The lock sets differ in size: 0x5524 under 2.0 locks two rows after its mix at row 1, and
  // 0x5410 under 1.0 locks none, though its w24 must still be written.
  const Case cases[] = {
      {0x5623, Version(2, 0), 3, 3, {4, 5, 6}}, {0x5622, Version(2, 0), 3, 4, {5, 6, 7}},
      {0x5524, Version(2, 0), 3, 1, {2, 3}},    {0x6210, Version(2, 0), 3, 3, {4, 5, 6}},
      {0x6400, Version(1, 0), 3, 3, {4, 5, 6}}, {0x5410, Version(1, 0), 3, 3, {}},
      {0x5410, Version(1, 1), 3, 3, {4}},       {0x5410, Version(2, 0), 3, 4, {5, 6, 7}},
      {0x5412, Version(1, 0), 3, 4, {5, 6}},    {0x5416, Version(1, 1), 3, 4, {5, 6}},
      {0x5418, Version(1, 0), 4, 4, {5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " firmware " << c.firmware.major
                                      << "." << c.firmware.minor << " state " << c.state);
    // Each case starts from default settings and a fresh grid, so a lock left by one product
    // cannot leak into the next.
    const Device device(c.product, c.firmware, 0, c.state);
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    // The grid's row indices are size_t while the case lists ints, so the cast lets find compare
    // them.
    const auto isLocked = [&](std::size_t row) {
      return std::find(c.locked.begin(), c.locked.end(), static_cast<int>(row)) != c.locked.end();
    };
    // An unchecked box means Enable is chosen, as with the Press helper in the other files. The
    // press must report a refresh.
    grid.SetBoxChecked(c.mixRow, false);  // Enable chosen
    EXPECT_TRUE(ApplySwitchPress(device.Context(), working, c.mixRow, false, grid));
    EXPECT_EQ(working.m_words[24], 1);
    // Every row of the grid is checked, not only those after the mix, so a lock on an unlisted row
    // or on the mix row itself also fails.
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
      EXPECT_EQ(grid.rows[row].enabled, !isLocked(row)) << "row " << row;
    }
    // Checking the box chooses Disable, which must return w24 to 0 and leave every row enabled
    // again.
    grid.SetBoxChecked(c.mixRow, true);  // Disable chosen
    EXPECT_TRUE(ApplySwitchPress(device.Context(), working, c.mixRow, false, grid));
    EXPECT_EQ(working.m_words[24], 0);
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
      EXPECT_TRUE(grid.rows[row].enabled) << "row " << row;
    }
  }
}

// A choice row's switch column, a row past the last, and every row of the
// help-only units 0x5564 and 0x4050 change nothing and refresh nothing; a
// switch row refreshes.
TEST(ClickRules3800Presses, RowsWithoutASwitchRuleDoNothingNotEvenARefresh) {
  // Each case is a product, firmware and row index that has no switch rule when the Device is
  // built without a state argument.
  struct Case {
    int product;
    FirmwareVersion firmware;
    int row;
  };
  // The cases include rows one past a group's last, such as 0x3800 row 6 and 0x5410 row 7 under
  // 1.0, and rows of the help-only units 0x5564 and 0x4050.
  const Case cases[] = {
      {0x3800, Version(1, 0), 0}, {0x3800, Version(1, 0), 4}, {0x3800, Version(1, 0), 6}, {0x3142, Version(1, 0), 4},
      {0x5710, Version(1, 0), 8}, {0x5622, Version(2, 0), 5}, {0x5564, Version(1, 0), 0}, {0x4050, Version(1, 0), 0},
      {0x4050, Version(1, 0), 1}, {0x5420, Version(1, 0), 1}, {0x5416, Version(1, 0), 4}, {0x5410, Version(1, 0), 7},
  };
  // The seed sets nonzero values in w0, w24 and the voice prompt, so a stray write to any of them,
  // even a write of 0, shows up as a difference.
  CDeviceSettings seed;
  seed.m_words[0] = 0x5A5A;
  seed.m_words[24] = 1;
  seed.m_voicePrompt = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "0x" << c.product << std::dec << " row " << c.row);
    const Device device(c.product, c.firmware);
    // Each case copies the seed, so a change made by one case cannot hide or cause a failure in
    // the next.
    CDeviceSettings working = seed;
    FakeGrid grid(device.Context(), working);
    // Both results must hold: the press asks for no refresh, and the working settings still match
    // the seed.
    EXPECT_FALSE(ApplySwitchPress(device.Context(), working, c.row, false, grid));
    EXPECT_FALSE(working.IsDifferentFrom(seed, TRUE));
  }
  // As a contrast, row 0 of 0x3030, which the help table gives the voice-prompt help, is a switch
  // row. The same seed must refresh there, which shows the false results above come from the rows
  // and not from the seed.
  const Device device(0x3030, Version(1, 0));
  CDeviceSettings working = seed;
  FakeGrid grid(device.Context(), working);
  EXPECT_TRUE(ApplySwitchPress(device.Context(), working, 0, false, grid)) << "a switch row refreshes";
}

}  // namespace
}  // namespace click_rules_3800_test
