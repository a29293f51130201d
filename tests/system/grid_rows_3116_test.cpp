// The grid rows of 0x3116, 0x3130, 0x3118, 0x3800, 0x3136 and 0x3142: every
// group and firmware condition compared as a whole grid for a fixed record
// and for its opposite, the HD Intercom lock, and the texts the choices offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"
#include "text/text_lookup.h"

namespace grid_rows_3116_test {
namespace {

using grid_rows_describe::Grid;
using grid_rows_describe::Without;
using settings_fixture::Device;
using settings_fixture::Version;

constexpr int Bit(int n) { return 1 << n; }

class GridRows3116 : public ::testing::Test {
 protected:
  GridRows3116() {
    // w0: VOX phone, sidetone, HD intercom and guest mode on; Audio Boost
    // and noise reduction (on while clear) off; the rest clear.
    mixed.m_words[0] = Bit(0) | Bit(8) | Bit(9) | Bit(10) | Bit(11) | Bit(15);
    // w1: volume management (bit 6) and the intercom audio mix (bit 11) on,
    // the voice command (bit 10) off.
    mixed.m_words[1] = Bit(6) | Bit(11);
    mixed.SetVoxSensitivityW1At0To2(3);
    mixed.SetSmartVolumeW1At3To5(2);
    mixed.SetVeilmixSensitivityW1At7To9(5);
    mixed.m_words[3] = Bit(10);
    mixed.SetDeviceLanguageW3At0To3(4);
    mixed.m_words[39] = 1;
    mixed.m_words[40] = 0;

    // Every switch the other way; codes 0 and a language beyond the list
    // leave their choices without a selection. w3 bit 14 is another
    // product's Reach-Out and must not show here.
    opposite.m_words[0] = ~mixed.m_words[0] & 0xFFFF;
    opposite.m_words[1] = Bit(10);
    opposite.m_words[3] = Bit(14);
    opposite.SetDeviceLanguageW3At0To3(11);
    opposite.m_words[39] = 0;
    opposite.m_words[40] = 2;  // a whole word: any bit counts
  }

  void SetUp() override {
    ASSERT_EQ(mixed.GetVoxSensitivityW1At0To2(), 3);
    ASSERT_EQ(mixed.GetSmartVolumeW1At3To5(), 2);
    ASSERT_EQ(mixed.GetVeilmixSensitivityW1At7To9(), 5);
    ASSERT_EQ(mixed.GetDeviceLanguageW3At0To3(), 4);
    ASSERT_EQ(mixed.m_words[1] & (Bit(6) | Bit(10) | Bit(11)), Bit(6) | Bit(11));
    ASSERT_EQ(opposite.GetVoxSensitivityW1At0To2(), 0);
    ASSERT_EQ(opposite.GetSmartVolumeW1At3To5(), 0);
    ASSERT_EQ(opposite.GetVeilmixSensitivityW1At7To9(), 0);
    ASSERT_EQ(opposite.GetDeviceLanguageW3At0To3(), 11);
  }

  // The grid in two contexts that differ in variant and device states,
  // which choose nothing for these products.
  std::vector<std::string> GridOf(int product, FirmwareVersion firmware, const CDeviceSettings& working) const {
    const std::vector<std::string> rows = Grid(Device(product, firmware), working);
    EXPECT_EQ(Grid(Device(product, firmware, 2, 4, 6), working), rows) << std::hex << product;
    return rows;
  }

  CDeviceSettings mixed;
  CDeviceSettings opposite;
};

TEST_F(GridRows3116, EachGroupAndConditionShowsItsWholeTable) {
  const std::vector<std::string> rows3116Below20 = {
      "g_textUnitLanguage sel 4 of 11",
      "g_textAudioBoost off",
      "g_textVoxPhone on",
      "g_textVoxIntercom off",
      "g_textIntercomAudioMix on",
      "g_textHdIntercom on locked",
      "g_textVoicePrompt on",
      "g_textHighQualityA2dp off",
      "g_textSidetone on",
      "g_textNoiseReduction off",
      "g_textFmStationGuide off",
      "g_textGuestMode on",
      "g_textVoxSensitivity sel 2 of 5",
      "g_textSmartVolumeControl sel 2 of 4",
      "g_textBackgroundAudioVolumeManagement on",
      "g_textBackgroundAudioSensitivity sel 4 of 5",
      "g_textVoiceCommand off",
  };
  // From 2.0 the guest mode goes and the rows after it move up.
  const std::vector<std::string> rows3116From20 = Without(rows3116Below20, 11);
  const std::vector<std::string> rows3118 = {
      "g_textUnitLanguage sel 4 of 11",
      "g_textAudioBoost off",
      "g_textVoxPhone on",
      "g_textHdIntercom on",  // no audio-mix row, so no lock
      "g_textVoicePrompt on",
      "g_textNoiseReduction off",
      "g_textFmStationGuide off",
      "g_textVoxSensitivity sel 2 of 5",
      "g_textBackgroundAudioVolumeManagement on",
      "g_textBackgroundAudioSensitivity sel 4 of 5",
  };
  const std::vector<std::string> rows3800 = {
      "g_textUnitLanguage sel 4 of 11",      "g_textVoicePrompt on",  "g_textSidetone on", "g_textFmStationGuide off",
      "g_textMeshVoxSensitivity sel 4 of 5", "g_textMeshReachOut on",
  };
  const std::vector<std::string> rows3136Below12 = {
      "g_textUnitLanguage sel 4 of 11",
      "g_textVoicePrompt on",
      "g_textSidetone on",
      "g_textFmStationGuide off",
      "g_textBackgroundAudioVolumeManagement on",
      "g_textBackgroundAudioSensitivity sel 4 of 5",
  };
  std::vector<std::string> rows3136From12 = rows3136Below12;
  rows3136From12.insert(rows3136From12.end(), {"g_textFmRadioSetting on", "g_textSmartphoneConnection off"});
  // 0x3142 shows volume management Enable while w1 bit 6 is clear.
  const std::vector<std::string> rows3142Below105 = {
      "g_textUnitLanguage sel 4 of 11",  "g_textSidetone on",
      "g_textFmStationGuide off",        "g_textBackgroundAudioVolumeManagement off",
      "g_textMicSensitivity sel 4 of 5",
  };
  std::vector<std::string> rows3142From105 = rows3142Below105;
  rows3142From105.insert(rows3142From105.end(), {"g_textFmRadioSetting on", "g_textSmartphoneConnection off"});

  struct Case {
    int product;
    FirmwareVersion firmware;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0x3116, Version(0, 9), rows3116Below20},
      {0x3116, Version(1, 9, 0, 99), rows3116Below20},
      {0x3116, Version(2, 0), rows3116From20},
      {0x3116, Version(2, 0, VERSION_TYPE_RC, 0), rows3116From20},
      {0x3116, Version(3, 0), rows3116From20},
      {0x3130, Version(1, 0), {}},
      {0x3130, Version(2, 0), {}},
      {0x3130, Version(9, 9, 0, 9), {}},
      {0x3118, Version(1, 0), rows3118},
      {0x3118, Version(3, 0), rows3118},
      {0x3800, Version(1, 0), rows3800},
      {0x3800, Version(3, 0), rows3800},
      {0x3136, Version(0, 9), rows3136Below12},
      {0x3136, Version(1, 1, 0, 9), rows3136Below12},
      {0x3136, Version(1, 2), rows3136From12},
      {0x3136, Version(1, 10), rows3136From12},
      {0x3136, Version(2, 0), rows3136From12},
      // Major, minor, then number; the type is not looked at.
      {0x3142, Version(0, 9, 0, 9), rows3142Below105},
      {0x3142, Version(1, 0, 0, 4), rows3142Below105},
      {0x3142, Version(1, 0, 0, 5), rows3142From105},
      {0x3142, Version(1, 0, VERSION_TYPE_RC, 5), rows3142From105},
      {0x3142, Version(1, 1, 0, 0), rows3142From105},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridOf(c.product, c.firmware, mixed), c.rows)
        << std::hex << c.product << std::dec << " firmware " << c.firmware.major << "." << c.firmware.minor << " type "
        << c.firmware.secondaryType << " number " << c.firmware.secondary;
  }
}

// The opposite record flips every switch, in each one's own sense, and
// leaves the choices at code 0 without a selection.
TEST_F(GridRows3116, TheOppositeRecordFlipsEverySwitch) {
  const std::vector<std::string> rows3116Below20 = {
      "g_textUnitLanguage sel 11 of 11",
      "g_textAudioBoost on",
      "g_textVoxPhone off",
      "g_textVoxIntercom on",
      "g_textIntercomAudioMix off",
      "g_textHdIntercom off",
      "g_textVoicePrompt off",
      "g_textHighQualityA2dp on",
      "g_textSidetone off",
      "g_textNoiseReduction on",
      "g_textFmStationGuide on",
      "g_textGuestMode off",
      "g_textVoxSensitivity sel -1 of 5",
      "g_textSmartVolumeControl sel 0 of 4",
      "g_textBackgroundAudioVolumeManagement off",
      "g_textBackgroundAudioSensitivity sel -1 of 5",
      "g_textVoiceCommand on",
  };
  struct Case {
    int product;
    FirmwareVersion firmware;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0x3116, Version(1, 9), rows3116Below20},
      {0x3116, Version(2, 0), Without(rows3116Below20, 11)},
      {0x3118,
       Version(1, 0),
       {"g_textUnitLanguage sel 11 of 11", "g_textAudioBoost on", "g_textVoxPhone off", "g_textHdIntercom off",
        "g_textVoicePrompt off", "g_textNoiseReduction on", "g_textFmStationGuide on",
        "g_textVoxSensitivity sel -1 of 5", "g_textBackgroundAudioVolumeManagement off",
        "g_textBackgroundAudioSensitivity sel -1 of 5"}},
      {0x3800,
       Version(1, 0),
       {"g_textUnitLanguage sel 11 of 11", "g_textVoicePrompt off", "g_textSidetone off", "g_textFmStationGuide on",
        "g_textMeshVoxSensitivity sel -1 of 5", "g_textMeshReachOut off"}},
      {0x3136,
       Version(1, 2),
       {"g_textUnitLanguage sel 11 of 11", "g_textVoicePrompt off", "g_textSidetone off", "g_textFmStationGuide on",
        "g_textBackgroundAudioVolumeManagement off", "g_textBackgroundAudioSensitivity sel -1 of 5",
        "g_textFmRadioSetting off", "g_textSmartphoneConnection on"}},
      {0x3142,
       Version(1, 0, 0, 5),
       {"g_textUnitLanguage sel 11 of 11", "g_textSidetone off", "g_textFmStationGuide on",
        "g_textBackgroundAudioVolumeManagement on", "g_textMicSensitivity sel -1 of 5", "g_textFmRadioSetting off",
        "g_textSmartphoneConnection on"}},
      {0x3130, Version(1, 0), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridOf(c.product, c.firmware, opposite), c.rows)
        << std::hex << c.product << std::dec << " firmware " << c.firmware.major << "." << c.firmware.minor;
  }
}

// On 0x3116 w1 bit 11 alone turns the audio mix on and locks HD Intercom;
// nothing else changes, on either side of firmware 2.0.
TEST_F(GridRows3116, TheIntercomAudioMixAloneLocksHdIntercom) {
  for (const FirmwareVersion& firmware : {Version(1, 9), Version(2, 0)}) {
    for (const CDeviceSettings& base : {mixed, opposite}) {
      CDeviceSettings mixOn = base;
      CDeviceSettings mixOff = base;
      mixOn.m_words[1] |= Bit(11);
      mixOff.m_words[1] &= ~Bit(11);
      const int hdIntercomBit = base.m_words[0] & Bit(11);
      std::vector<std::string> on = Grid(Device(0x3116, firmware), mixOn);
      std::vector<std::string> off = Grid(Device(0x3116, firmware), mixOff);
      ASSERT_EQ(on.size(), off.size());
      EXPECT_EQ(on[4], "g_textIntercomAudioMix on");
      EXPECT_EQ(off[4], "g_textIntercomAudioMix off");
      EXPECT_EQ(on[5], hdIntercomBit != 0 ? "g_textHdIntercom on locked" : "g_textHdIntercom off locked");
      EXPECT_EQ(off[5], hdIntercomBit != 0 ? "g_textHdIntercom on" : "g_textHdIntercom off");
      on.erase(on.begin() + 4, on.begin() + 6);
      off.erase(off.begin() + 4, off.begin() + 6);
      EXPECT_EQ(on, off) << firmware.major << "." << firmware.minor;
    }
  }
}

// The choices offer the languages, the five levels and the smart-volume
// words, in that order.
TEST_F(GridRows3116, TheChoicesOfferTheirTexts) {
  const auto english = [](const std::vector<GridRowModel>& rows, std::size_t row) {
    std::vector<std::string> texts;
    for (const TextRef& option : rows[row].options) texts.push_back(TextOf(option, kLanguageEnglish).ToUtf8());
    return texts;
  };
  const std::vector<std::string> levels = {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"};
  const std::vector<GridRowModel> rows3116 = BuildGridRows(Device(0x3116, Version(2, 0)).Context(), mixed);
  ASSERT_EQ(rows3116.size(), 16u);
  EXPECT_EQ(english(rows3116, 0),
            (std::vector<std::string>{"English", "French", "Spanish", "Italian", "German", "Dutch", "Russian",
                                      "Chinese", "Korean", "Japanese", "Finnish"}));
  EXPECT_EQ(english(rows3116, 11), levels);
  EXPECT_EQ(english(rows3116, 12), (std::vector<std::string>{"Disable", "Low", "Medium", "High"}));
  EXPECT_EQ(english(rows3116, 14), levels);
  const std::vector<GridRowModel> rows3800 = BuildGridRows(Device(0x3800, Version(1, 0)).Context(), mixed);
  ASSERT_EQ(rows3800.size(), 6u);
  EXPECT_EQ(english(rows3800, 4), levels);
  const std::vector<GridRowModel> rows3142 = BuildGridRows(Device(0x3142, Version(1, 0)).Context(), mixed);
  ASSERT_EQ(rows3142.size(), 5u);
  EXPECT_EQ(english(rows3142, 4), levels);
}

}  // namespace
}  // namespace grid_rows_3116_test
