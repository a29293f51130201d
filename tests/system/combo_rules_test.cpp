// What a pick in a choice row stores where the value is more than the plain
// index, which rows a context serves at its bounds, and the rows a speaker
// choice rebuilds. Every option of every choice row in every context is
// also picked by the settings cross-check.
#include "model/settings/combo_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/system/settings_rules_fixture.h"
#include "text/text_lookup.h"

namespace combo_rules_test {
namespace {

using settings_fixture::Device;
using settings_fixture::FakeGrid;
using settings_fixture::Headset;
using settings_fixture::Version;

struct Pick {
  const char* what;
  Device device;
  int row, option;
  int word;       // the configuration word the pick lands in
  int wordAfter;  // that word after the pick, from a record of all ones in words 0 to 4
};

CDeviceSettings AllOnes() {
  CDeviceSettings record;
  for (int w = 0; w < 5; ++w) record.m_words[w] = 0xFFFF;
  return record;
}

TEST(ComboRules, StoredValuesBeyondThePlainIndex) {
  Device set0(0x6811, Version(1, 0));
  set0.record.m_identityBytes[0] = 0;
  Device set1(0x6811, Version(1, 0));
  set1.record.m_identityBytes[0] = 1;
  const Pick picks[] = {
      {"0x3560 volume: i + 8 in word 1 whole", Device(0x3560, Version(1, 4, 0, 3)), 1, 2, 1, 10},
      {"0x3560 microphone: i + 8 in word 2 whole", Device(0x3560, Version(1, 4, 0, 3)), 2, 0, 2, 8},
      {"0x3500 channel: i + 1 in word 0 whole", Device(0x3500, Version(1, 0)), 0, 3, 0, 4},
      {"0x6038 language: bits 4-7 of word 1, the rest kept", Device(0x6038, Version(1, 0)), 10, 3, 1, 0xFF3F},
      {"0x6811 language set 0 skips entry 6", set0, 0, 6, 2, 7},
      {"0x6811 language set 1 keeps it", set1, 0, 6, 2, 6},
      {"0x3210 speakers: i + 8 in bits 0-3 of word 4", Headset(0x3210, Version(1, 1), 8), 2, 1, 4, 0xFFF9},
      {"0x5552 equaliser: bits 5-8 of word 1", Device(0x5552, Version(1, 0)), 0, 2, 1, 0xFE5F},
      {"0x5552 in state 4: the language in word 1", Device(0x5552, Version(1, 0), 0, 4), 2, 3, 1, 0xFFF3},
  };
  for (const Pick& pick : picks) {
    SCOPED_TRACE(pick.what);
    const Device& device = pick.device;
    CDeviceSettings working = AllOnes();
    working.m_firmware = device.record.m_firmware;
    working.m_recognizedId = device.record.m_recognizedId;
    FakeGrid grid(device.Context(), working);
    ASSERT_TRUE(ApplyChoice(device.Context(), working, pick.row, pick.option, grid));
    EXPECT_EQ(working.m_words[pick.word] & 0xFFFF, pick.wordAfter);
  }
}

// The row a context serves at each firmware or state bound (0 where the
// context serves none of the rows asked about).
TEST(ComboRules, TheRowsEachContextServes) {
  struct Case {
    const char* what;
    Device device;
    int row;
    const char* label;  // null: the context stores nothing for that row
  };
  const Device probe4 = Headset(0x3211, Version(1, 0), 9, 0, 4);
  const Device probe3 = Headset(0x3211, Version(1, 0), 9, 0, 3);
  const Case cases[] = {
      {"0x3560 below 1.4.3: no microphone", Device(0x3560, Version(1, 4, 0, 2)), 2, nullptr},
      {"0x3570 below 1.4.3: the channel only", Device(0x3570, Version(1, 4, 0, 2)), 1, nullptr},
      {"0x3570 from 1.4.3: the volume", Device(0x3570, Version(1, 4, 0, 3)), 1, "Volume"},
      {"0x4023 below 2.3", Device(0x4023, Version(2, 2)), 3, "Headset Language"},
      {"0x4023 from 2.3", Device(0x4023, Version(2, 3)), 4, "Headset Language"},
      {"0x3211 state 4 with speakers", probe4, 12, "VOX Sensitivity"},
      {"0x3211 another state with speakers", probe3, 12, nullptr},
      {"0x3211 another state with speakers, one row on", probe3, 13, "VOX Sensitivity"},
      {"0x5510 below 2.0", Device(0x5510, Version(1, 9)), 7, "Photo Mode"},
      {"0x5510 from 2.0", Device(0x5510, Version(2, 0)), 8, "Photo Mode"},
      {"0x5510 from 2.2", Device(0x5510, Version(2, 2)), 15, "Video Microphone Gain"},
      {"0x5510 from 3.0", Device(0x5510, Version(3, 0)), 4, "Audio Source Priority"},
      {"0x5524 below 2.0: nothing", Device(0x5524, Version(1, 9)), 2, nullptr},
      {"0x5524 from 2.0", Device(0x5524, Version(2, 0)), 2, "Audio Source Priority"},
      {"0x5570 from 1.4, state 4", Device(0x5570, Version(1, 4), 0, 4), 11, "Audio Equalizer"},
      {"0x5570 from 1.4, state 3", Device(0x5570, Version(1, 4), 0, 3), 12, "Audio Equalizer"},
      {"0x5623 below 1.1: nothing", Device(0x5623, Version(1, 0)), 4, nullptr},
      {"0x3020: no family", Device(0x3020, Version(1, 0)), 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ComboCase* comboCase = FindComboCase(c.device.Context());
    const ComboRule* rule = comboCase != nullptr ? FindComboRule(*comboCase, c.row) : nullptr;
    if (c.label == nullptr) {
      EXPECT_EQ(rule, nullptr);
    } else {
      ASSERT_NE(rule, nullptr);
      EXPECT_EQ(TextOf(rule->label, 0).ToUtf8(), c.label);
    }
  }
}

// A pick stores the inverse of the row's transform; either way a value at
// the int range's ends is held there rather than overflow.
TEST(ComboRules, APickStoresTheInverseOfTheRowsTransform) {
  struct Case {
    Transform transform;
    int index, stored;
  };
  const Case cases[] = {{kAsIs, 3, 3},
                        {kMinusOne, 3, 4},
                        {kMinusEight, 1, 9},
                        {kTenMinus, 3, 7},
                        {kElevenMinus, 0, 11},
                        {kMinusOne, INT_MAX, INT_MAX},
                        {kMinusEight, INT_MAX, INT_MAX},
                        {kTenMinus, INT_MIN, INT_MAX},
                        {kTenMinus, INT_MAX, 10 - INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.transform.offset) + " at " + std::to_string(c.index));
    EXPECT_EQ(c.transform.Invert(c.index), c.stored);
    if (c.index >= 0 && c.index < 100) {
      EXPECT_EQ(c.transform.Apply(c.stored), c.index);
    }
  }
}

// A speaker choice rebuilds the equaliser after it with the options the
// speakers call for; 0x3210 and its kin also free Audio Boost (row 4).
TEST(ComboRules, ASpeakerChoiceRebuildsTheEqualiser) {
  for (const int product : {0x3210, 0x3212}) {
    SCOPED_TRACE(product);
    const Device device = Headset(product, Version(1, 1), 8);
    CDeviceSettings working;
    working.m_firmware = device.record.m_firmware;
    working.SetSpeakerAccessoryW4At0To3(0);
    FakeGrid grid(device.Context(), working);
    ASSERT_EQ(std::string(grid.rows[3].options[0].name), "g_textOff") << "the standard presets";
    ASSERT_TRUE(ApplyChoice(device.Context(), working, 2, 1, grid));
    EXPECT_EQ(working.GetSpeakerAccessoryW4At0To3(), 9);
    EXPECT_EQ(std::string(grid.rows[3].options[0].name), "g_textEqMusicBalance") << "the music presets";
    const std::vector<GridRowModel> rebuilt = BuildGridRows(device.Context(), working);
    EXPECT_EQ(grid.rows[4].enabled, rebuilt[4].enabled);
  }
}

}  // namespace
}  // namespace combo_rules_test
