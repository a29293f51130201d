// The click rules of 0x5426 to the 0x5610 group, 0x5580 and 0x5570: the help
// each row's button shows, what a press past the rows or on a choice does,
// the audio mix's lock and the HD speaker accessory's hold on Audio Boost.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/settings/click_rules.h"
#include "tests/system/settings_rules_fixture.h"

namespace click_rules_5426_test {
namespace {

using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::Version;

using Help = std::pair<const char*, int>;  // getter without its "HelpText", height

// Each Help pairs a help getter's name without its "HelpText" prefix with the height expected for
// its box. The help test adds the prefix back before comparing, so kBoost must match
// "HelpTextAudioBoost" at height 150.
constexpr Help kBoost{"AudioBoost", 150};
constexpr Help kVoxPhone{"VoxPhone", 150};
constexpr Help kVoxIntercom{"VoxIntercom", 230};
constexpr Help kMix{"AudioMixWithRadio", 280};
constexpr Help kPriority{"AudioSourcePriority", 230};
constexpr Help kHdVoice{"HdVoice", 160};
constexpr Help kHdIntercom{"HdIntercom", 160};
constexpr Help kVoxLevel{"VoxSensitivity", 180};
constexpr Help kSmartVolume{"SmartVolumeControl", 170};
constexpr Help kPrompt{"VoicePrompt", 130};
constexpr Help kFmGuide{"FmStationGuide", 190};
constexpr Help kA2dp{"HighQualityA2dp", 160};
constexpr Help kSidetone{"Sidetone", 160};
constexpr Help kNoise{"NoiseReduction", 160};
constexpr Help kUnitLanguage{"UnitLanguage", 180};
constexpr Help kEqualizer{"Equalizer", 270};
constexpr Help kHeadsetLanguage{"HeadsetLanguageWithVoiceCommand", 180};
constexpr Help kHdSpeaker{"HdSpeakerAccessory", 160};

// One condition shared by one or more products: each product listed is checked on its own against
// the same firmware, device state and row list.
struct HelpCase {
  std::vector<int> products;
  FirmwareVersion firmware;
  int state;
  // Index i holds the help expected for row i. The list's length must also equal the number of
  // rows BuildGridRows makes, and rows.size() and -1 must show no box.
  std::vector<Help> rows;  // row 0 on; the row after the last shows nothing
  // Whether a help press on row rows.size() or on -1 reports a refresh. It stays false unless a
  // case sets it, and only the 0x5580 and 0x5570 cases do.
  bool refreshOthers = false;
};

// Each group in each of its conditions, at the condition's lowest firmware.
TEST(ClickRules5426, EveryRowShowsItsHelpInABoxOfItsHeight) {
  // rows5526 has no audio mix, so HD Intercom sits at row 3, straight after VOX Intercom.
  const std::vector<Help> rows5526{kBoost,  kVoxPhone, kVoxIntercom, kHdIntercom, kVoxLevel,
                                   kPrompt, kFmGuide,  kA2dp,        kSidetone,   kNoise};
  // Eleven rows with the mix at row 3, followed by source priority, HD Voice and HD Intercom.
  // These are the three rows that TheAudioMixLocksTheThreeRowsAfterIt expects to lock.
  const std::vector<Help> rowsMix{kBoost,      kVoxPhone, kVoxIntercom, kMix,      kPriority, kHdVoice,
                                  kHdIntercom, kPrompt,   kFmGuide,     kSidetone, kNoise};
  // Audio Boost moves from row 0 to row 10, with the HD speaker accessory at row 11 and the
  // equaliser at row 12. These are the rows SpeakerCases uses for 0x5580 2.6 and for 0x5570 1.4 in
  // state 3, and the mix lands at row 2.
  const std::vector<Help> rowsHdSpeaker{kVoxPhone, kVoxIntercom, kMix,   kPriority, kHdVoice,   kHdIntercom, kPrompt,
                                        kFmGuide,  kSidetone,    kNoise, kBoost,    kHdSpeaker, kEqualizer};
  // Five product ids that share every condition they appear in.
  const std::vector<int> group5610{0x5610, 0x5611, 0x5612, 0x5620, 0x5621};
  // Device state can add a row. 0x5426 has twelve rows in state 4 and thirteen in state 3, the
  // extra one being FM Station Guide at row 10.
  const HelpCase cases[] = {
      {{0x5426},
       Version(1, 0),
       4,
       {kBoost, kVoxPhone, kVoxIntercom, kMix, kPriority, kHdVoice, kHdIntercom, kVoxLevel, kSmartVolume, kPrompt,
        kSidetone, kNoise}},
      {{0x5426},
       Version(1, 0),
       3,
       {kBoost, kVoxPhone, kVoxIntercom, kMix, kPriority, kHdVoice, kHdIntercom, kVoxLevel, kSmartVolume, kPrompt,
        kFmGuide, kSidetone, kNoise}},
      {{0x6112},
       Version(1, 0),
       4,
       {kBoost, kVoxPhone, kVoxIntercom, kMix, kPriority, kHdVoice, kHdIntercom, kVoxLevel, kPrompt, kFmGuide,
        kSidetone, kNoise}},
      {{0x6114}, Version(1, 0), 3, {kBoost, kVoxPhone, kVoxIntercom, kVoxLevel, kPrompt, kFmGuide, kSidetone, kNoise}},
      {{0x5534, 0x5538},
       Version(1, 0),
       4,
       {kEqualizer, kVoxPhone, kVoxIntercom, kMix, kPriority, kHdVoice, kHdIntercom, kHeadsetLanguage, kPrompt,
        kSidetone, kNoise}},
      {{0x5534, 0x5538},
       Version(1, 0),
       3,
       {kEqualizer, kVoxPhone, kVoxIntercom, kMix, kPriority, kHdVoice, kHdIntercom, kHeadsetLanguage, kPrompt,
        kFmGuide, kSidetone, kNoise}},
      {{0x6310, 0x6340}, Version(1, 0), 3, {kUnitLanguage, kPrompt}},
      {{0x3080}, Version(1, 0), 3, {kUnitLanguage, kPrompt, kSidetone}},
      {{0x3070}, Version(1, 0), 4, {kUnitLanguage, kPrompt, kSidetone}},
      {{0x3070}, Version(1, 0), 3, {kUnitLanguage, kPrompt, kFmGuide, kSidetone}},
      {{0x6320, 0x6335, 0x6330}, Version(1, 0), 3, {kUnitLanguage, kVoxPhone, kHdVoice, kHdIntercom, kPrompt, kNoise}},
      {{0x5526, 0x5720}, Version(1, 9), 3, rows5526},
      {{0x5720}, Version(3, 0), 3, rows5526},
      {{0x5526},
       Version(2, 0),
       3,
       {kBoost, kVoxPhone, kVoxIntercom, kMix, kPriority, kHdVoice, kHdIntercom, kVoxLevel, kPrompt, kFmGuide,
        kSidetone, kNoise}},
      {group5610, Version(1, 0), 3, {kBoost, kVoxPhone, kVoxIntercom, kPrompt, kA2dp, kSidetone, kNoise}},
      {group5610, Version(1, 1), 3, {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kA2dp, kSidetone, kNoise}},
      {group5610, Version(2, 0), 4, rowsMix},
      {{0x5580},
       Version(1, 9),
       3,
       {kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kPrompt, kFmGuide, kA2dp, kSidetone, kNoise},
       true},
      {{0x5580}, Version(2, 0), 4, rowsMix, true},
      {{0x5580}, Version(2, 6), 4, rowsHdSpeaker, true},
      {{0x5570}, Version(1, 3), 4, rowsMix, true},
      {{0x5570},
       Version(1, 4),
       4,
       {kVoxPhone, kVoxIntercom, kMix, kPriority, kHdVoice, kHdIntercom, kPrompt, kSidetone, kNoise, kBoost, kHdSpeaker,
        kEqualizer},
       true},
      {{0x5570}, Version(1, 4), 3, rowsHdSpeaker, true},
  };
  for (const HelpCase& c : cases) {
    for (const int product : c.products) {
      SCOPED_TRACE(::testing::Message() << std::hex << product << std::dec << " firmware " << c.firmware.major << "."
                                        << c.firmware.minor << " state " << c.state);
      const Device device(product, c.firmware, 0, c.state);
      // The grid is built from a default record and must have exactly as many rows as the help
      // list, so a help rule for a row the grid lacks, or the reverse, fails here.
      EXPECT_EQ(BuildGridRows(device.Context(), CDeviceSettings()).size(), c.rows.size());
      for (std::size_t row = 0; row < c.rows.size(); ++row) {
        const HelpPress press = FindHelpPress(device.Context(), static_cast<int>(row));
        // ASSERT ends this product's checks at the first row without help, so the next line never
        // compares a null pointer with a std::string.
        ASSERT_NE(press.help, nullptr) << "row " << row;
        // Comparing const char* with std::string compares the characters, not the pointers.
        EXPECT_EQ(press.help, std::string("HelpText") + c.rows[row].first) << "row " << row;
        EXPECT_EQ(press.height, c.rows[row].second) << "row " << row;
        EXPECT_FALSE(press.refresh) << "row " << row;
      }
      // The row just past the last and -1 both show no box. Whether they refresh is the group's
      // refreshOthers.
      for (const int other : {static_cast<int>(c.rows.size()), -1}) {
        const HelpPress press = FindHelpPress(device.Context(), other);
        EXPECT_EQ(press.help, nullptr) << "row " << other;
        EXPECT_EQ(press.refresh, c.refreshOthers) << "row " << other;
      }
    }
  }
}

// A press on a choice does nothing; one past the rows refreshes only, but
// nothing at all for the groups that act on their rows alone.
TEST(ClickRules5426, ChoicesAndPressesPastTheRows) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int row;
    bool refresh;
  };
  // 0x5426 row 13 is past its rows and reports a refresh. Every 0x5580 and 0x5570 press here
  // returns false, whatever row it lands on.
  const Case cases[] = {
      {0x5426, Version(1, 0), 4, false},  {0x5426, Version(1, 0), 7, false},  {0x5426, Version(1, 0), 13, true},
      {0x5534, Version(1, 0), 0, false},  {0x6320, Version(1, 0), 0, false},  {0x6330, Version(1, 0), 6, true},
      {0x5526, Version(2, 0), 7, false},  {0x5720, Version(1, 0), 10, true},  {0x5610, Version(1, 0), 7, false},
      {0x5621, Version(2, 0), 4, false},  {0x5621, Version(2, 0), 11, false}, {0x5580, Version(1, 0), 9, false},
      {0x5580, Version(2, 6), 12, false}, {0x5580, Version(2, 6), 3, false},  {0x5570, Version(1, 4), 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " row " << c.row);
    const Device device(c.product, c.firmware);
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    // The copy is taken after the grid is built, so only the press itself can change the record.
    const CDeviceSettings before = working;
    // With disabled false, the row is pressed as an unlocked row. The return must match the
    // expected refresh, and the next line requires the record to be unchanged.
    EXPECT_EQ(ApplySwitchPress(device.Context(), working, c.row, false, grid), c.refresh);
    EXPECT_FALSE(working.IsDifferentFrom(before, TRUE));
  }
}

// The audio mix on (Enable chosen) locks the three rows after it, the
// source-priority choice among them; off again, it unlocks them.
TEST(ClickRules5426, TheAudioMixLocksTheThreeRowsAfterIt) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    int row;
  };
  const Case cases[] = {
      {0x5426, Version(1, 0), 4, 3}, {0x5426, Version(1, 0), 3, 3}, {0x6112, Version(1, 0), 3, 3},
      {0x5538, Version(1, 0), 4, 3}, {0x5526, Version(2, 0), 3, 3}, {0x5612, Version(2, 0), 3, 3},
      {0x5580, Version(2, 0), 3, 3}, {0x5580, Version(2, 6), 3, 2}, {0x5570, Version(1, 0), 3, 3},
      {0x5570, Version(1, 4), 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << std::dec << " state " << c.state);
    const Device device(c.product, c.firmware, 0, c.state);
    CDeviceSettings working;
    FakeGrid grid(device.Context(), working);
    // The rows count as locked only when all three are disabled. The ASSERT before the first press
    // requires that they do not all start that way.
    const auto locked = [&] {
      return !grid.rows[static_cast<std::size_t>(c.row + 1)].enabled &&
             !grid.rows[static_cast<std::size_t>(c.row + 2)].enabled &&
             !grid.rows[static_cast<std::size_t>(c.row + 3)].enabled;
    };
    ASSERT_FALSE(locked());
    // The first locked row is the source-priority choice, so the lock covers a row whose own
    // switch press does nothing.
    EXPECT_TRUE(grid.rows[static_cast<std::size_t>(c.row + 1)].choice);
    // An unchecked box means Enable was chosen, as in the other files' Press helper. The press
    // turns the mix on, so w24 becomes 1.
    grid.SetBoxChecked(c.row, false);
    EXPECT_TRUE(ApplySwitchPress(device.Context(), working, c.row, false, grid));
    EXPECT_EQ(working.m_words[24], 1);
    EXPECT_TRUE(locked());
    // A checked box means Disable: w24 goes back to 0 and all three rows unlock. This press's
    // return value is not checked.
    grid.SetBoxChecked(c.row, true);
    ApplySwitchPress(device.Context(), working, c.row, false, grid);
    EXPECT_EQ(working.m_words[24], 0);
    EXPECT_TRUE(grid.rows[static_cast<std::size_t>(c.row + 1)].enabled &&
                grid.rows[static_cast<std::size_t>(c.row + 2)].enabled &&
                grid.rows[static_cast<std::size_t>(c.row + 3)].enabled);
  }
}

// The HD speaker accessory's row with Audio Boost above it and the
// equaliser below: 0x5580 from 2.6, 0x5570 from 1.4 (one row higher in
// device state 4).
struct SpeakerCase {
  Device device;
  // The accessory's row. The Audio Boost and equaliser rows are derived from it.
  int speaker;
  int boost() const { return speaker - 1; }
  int equalizer() const { return speaker + 1; }
};
// 0x5570 in state 4 has no FM Station Guide row, so each row sits one place higher: the speaker is
// at row 10 instead of 11.
std::vector<SpeakerCase> SpeakerCases() {
  return {{Device(0x5580, Version(2, 6)), 11},
          {Device(0x5570, Version(1, 4), 0, 3), 11},
          {Device(0x5570, Version(1, 4), 0, 4), 10}};
}
const GridRowModel& Row(const FakeGrid& grid, int row) { return grid.rows[static_cast<std::size_t>(row)]; }

TEST(ClickRules5426, TheHdSpeakerSwitchedOnForcesAudioBoostOffAndLocksIt) {
  for (const SpeakerCase& c : SpeakerCases()) {
    const SettingsContext context = c.device.Context();
    SCOPED_TRACE(::testing::Message() << std::hex << context.productId << std::dec << " row " << c.speaker);
    // A default record has w18 at 0, which is Audio Boost on, and w1 at 0, which is the accessory
    // off.
    CDeviceSettings working;  // Audio Boost on (w18 0), accessory off
    FakeGrid grid(context, working);
    // With the accessory off, Audio Boost starts free and on and the equaliser starts locked.
    ASSERT_TRUE(Row(grid, c.boost()).enabled && Row(grid, c.boost()).switchOn);
    ASSERT_FALSE(Row(grid, c.equalizer()).enabled);
    // A planted label shows whether the Audio Boost row is made anew: after the press it must read
    // "g_textAudioBoost" again.
    grid.rows[static_cast<std::size_t>(c.boost())].label = TextRef{"stale"};
    grid.SetBoxChecked(c.speaker, false);  // Enable chosen
    EXPECT_TRUE(ApplySwitchPress(context, working, c.speaker, false, grid));
    // The accessory is stored as bit 9 of w1, which is 512, and no other w1 bit is set.
    EXPECT_EQ(working.m_words[1], 1 << 9);
    EXPECT_EQ(working.m_words[18], 1) << "Audio Boost: Disable";
    EXPECT_STREQ(Row(grid, c.boost()).label.name, "g_textAudioBoost") << "the row made anew";
    EXPECT_FALSE(Row(grid, c.boost()).switchOn);
    EXPECT_FALSE(Row(grid, c.boost()).enabled);
    EXPECT_TRUE(Row(grid, c.equalizer()).enabled);

    // Switched off again: Audio Boost unlocked but left at Disable.
    grid.SetBoxChecked(c.speaker, true);
    // Switching the accessory off does not restore Audio Boost. w18 stays 1, the row only unlocks,
    // and the equaliser locks again.
    ApplySwitchPress(context, working, c.speaker, false, grid);
    EXPECT_EQ(working.m_words[1], 0);
    EXPECT_EQ(working.m_words[18], 1);
    EXPECT_TRUE(Row(grid, c.boost()).enabled);
    EXPECT_FALSE(Row(grid, c.equalizer()).enabled);
  }
}

TEST(ClickRules5426, WithAudioBoostAlreadyOffTheHdSpeakerOnlyLocksItsRow) {
  for (const SpeakerCase& c : SpeakerCases()) {
    const SettingsContext context = c.device.Context();
    SCOPED_TRACE(::testing::Message() << std::hex << context.productId << std::dec << " row " << c.speaker);
    CDeviceSettings working;
    // Audio Boost is already at Disable before the accessory is switched on.
    working.m_words[18] = 1;
    FakeGrid grid(context, working);
    // This label must survive the press, which proves the row is not made anew when w18 is already
    // 1.
    grid.rows[static_cast<std::size_t>(c.boost())].label = TextRef{"kept"};
    grid.SetBoxChecked(c.speaker, false);
    ApplySwitchPress(context, working, c.speaker, false, grid);
    EXPECT_EQ(working.GetHdSpeakerW1At9(), 1);
    EXPECT_EQ(working.m_words[18], 1);
    EXPECT_STREQ(Row(grid, c.boost()).label.name, "kept") << "the row is not made anew";
    EXPECT_FALSE(Row(grid, c.boost()).enabled);
    EXPECT_TRUE(Row(grid, c.equalizer()).enabled);
  }
}

}  // namespace
}  // namespace click_rules_5426_test
