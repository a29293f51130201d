// The grid rows of the 0x68xx headsets and 0x0068: every group and
// condition compared as a whole grid for one fixed record, the sense of the
// w0 switches, choices left without a selection, the language lists and the
// dialect names that read alike in every language.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"
#include "text/text_lookup.h"

namespace grid_rows_68xx_test {
namespace {

using grid_rows_describe::Describe;
using grid_rows_describe::Grid;
using settings_fixture::Device;
using settings_fixture::Version;

const int kAllProducts[] = {0x0068, 0x6806, 0x6808, 0x6810, 0x6811, 0x6812, 0x6815, 0x6821,
                            0x6822, 0x6825, 0x6828, 0x6829, 0x6830, 0x6838, 0x6839, 0x683A,
                            0x6840, 0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04};

class GridRows68xx : public ::testing::Test {
 protected:
  GridRows68xx() {
    // w0: VOX phone (bit 0), station guide (3), Reach-Out (5) and auto
    // on/off (8) on; the bits between them off.
    working.m_words[0] = 1 << 0 | 1 << 3 | 1 << 5 | 1 << 8;
    // w1: equaliser 3 (bits 4-7), VOX sensitivity 2 (8-11), background
    // sensitivity 4 (12-15); bits 0-3 hold a value no row reads.
    working.m_words[1] = 4 << 12 | 2 << 8 | 3 << 4 | 1;
    working.m_words[2] = 2;  // language code 2
  }

  // The grid of the product in two contexts that differ in variant and
  // device states, which choose nothing here.
  std::vector<std::string> GridOf(int product, FirmwareVersion firmware, int languageSet = 0) const {
    Device plain(product, firmware);
    Device other(product, firmware, 2, 4, 6);
    plain.record.m_identityBytes[0] = other.record.m_identityBytes[0] = languageSet;
    const std::vector<std::string> rows = Grid(plain, working);
    EXPECT_EQ(Grid(other, working), rows) << std::hex << product;
    return rows;
  }

  CDeviceSettings working;
  const std::string language11 = "g_textHeadsetLanguage sel 2 of 11";
  const std::string equalizer = "g_textAudioEqualizer sel 3 of 5";
  const std::string voxPhone = "g_textVoxPhone on";
  const std::string voicePrompt = "g_textVoicePrompt off";
  const std::string voxSensitivity = "g_textVoxSensitivity sel 2 of 5";
  const std::string volumeManagement = "g_textBackgroundAudioVolumeManagement off";
  const std::string veilmix = "g_textBackgroundAudioSensitivity sel 4 of 5";
  const std::string reachOut = "g_textMeshReachOut on";
};

TEST_F(GridRows68xx, EachGroupAndConditionShowsItsWholeTable) {
  const std::vector<std::string> before = {language11,     equalizer,        voxPhone, voicePrompt,
                                           voxSensitivity, volumeManagement, veilmix};
  std::vector<std::string> with = before;
  with.push_back(reachOut);
  // 0x0068: the same rows with every switch locked.
  const std::vector<std::string> lockedBefore = {language11,
                                                 equalizer,
                                                 "g_textVoxPhone on locked",
                                                 "g_textVoicePrompt off locked",
                                                 voxSensitivity,
                                                 "g_textBackgroundAudioVolumeManagement off locked",
                                                 veilmix};
  std::vector<std::string> lockedWith = lockedBefore;
  lockedWith.push_back("g_textMeshReachOut on locked");
  std::vector<std::string> dialects = with;
  dialects[0] = "g_textHeadsetLanguage sel 2 of 7";
  dialects.push_back("g_textAutomaticPowerOff off");
  std::vector<std::string> rows6838 = with;
  rows6838.push_back("g_textAutoOff off");
  std::vector<std::string> rows6806 = before;
  rows6806.push_back("g_textFmStationGuide on");
  std::vector<std::string> rows6808 = before;
  rows6808[0] = "g_textHeadsetLanguage sel 0 of 2";
  const std::vector<std::string> rows6840 = {language11, voxPhone, voicePrompt, voxSensitivity, reachOut};
  std::vector<std::string> rows6839 = rows6840;
  rows6839[0] = "g_textHeadsetLanguage sel 2 of 3";
  const std::vector<std::string> rows6821 = {"g_textHeadsetLanguage sel 2 of 8",
                                             voxPhone,
                                             voicePrompt,
                                             voxSensitivity,
                                             volumeManagement,
                                             veilmix,
                                             "g_textAudioBoost off",
                                             reachOut,
                                             "g_textAutoOnOff on"};
  std::vector<std::string> rows6811Set0 = before;
  rows6811Set0[0] = "g_textUnitLanguage sel 2 of 11";
  std::vector<std::string> rows6811Other = before;
  rows6811Other[0] = "g_textUnitLanguage sel 2 of 10";
  const std::vector<std::string> rows6812Before = {language11,     voxPhone,         voicePrompt,
                                                   voxSensitivity, volumeManagement, veilmix};
  std::vector<std::string> rows6812With = rows6812Before;
  rows6812With.push_back(reachOut);

  struct Case {
    std::vector<int> products;
    FirmwareVersion firmware;
    int languageSet;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {{0x683A, 0x6846, 0x6847, 0x6848}, Version(1, 0), 0, dialects},
      // From 2.1 number 2 (major, minor, number; the type not looked at).
      {{0x6810, 0x6828, 0x6829, 0x6830}, Version(2, 1, 0, 1), 0, before},
      {{0x6810, 0x6828, 0x6829, 0x6830}, Version(2, 1, 0, 2), 0, with},
      {{0x6830}, Version(2, 0, 0, 9), 0, before},
      {{0x6830}, Version(2, 2, 0, 0), 0, with},
      {{0x6830}, Version(2, 1, VERSION_TYPE_RC, 2), 0, with},
      {{0x6830}, Version(2, 1, VERSION_TYPE_RC, 1), 0, before},
      {{0x0068}, Version(2, 1, 0, 1), 0, lockedBefore},
      {{0x0068}, Version(2, 1, 0, 2), 0, lockedWith},
      {{0x6838}, Version(1, 0), 0, rows6838},
      {{0x6A01, 0x6A02, 0x6A03, 0x6A04}, Version(1, 0), 0, {}},
      {{0x6840}, Version(1, 0), 0, rows6840},
      {{0x6839}, Version(1, 0), 0, rows6839},
      {{0x6806}, Version(1, 0), 0, rows6806},
      {{0x6808}, Version(1, 0), 0, rows6808},
      {{0x6821, 0x6825}, Version(1, 0), 0, rows6821},
      {{0x6815, 0x6822}, Version(1, 0), 0, {language11, voicePrompt}},
      {{0x6811}, Version(1, 0), 0, rows6811Set0},
      {{0x6811}, Version(1, 0), 1, rows6811Other},
      {{0x6811}, Version(1, 0), 2, rows6811Other},
      {{0x6812}, Version(1, 0, 0, 3), 0, rows6812Before},
      {{0x6812}, Version(1, 0, 0, 4), 0, rows6812With},
      {{0x6812}, Version(0, 9, 0, 9), 0, rows6812Before},
      {{0x6812}, Version(1, 1, 0, 0), 0, rows6812With},
  };
  for (const Case& c : cases) {
    for (const int product : c.products) {
      EXPECT_EQ(GridOf(product, c.firmware, c.languageSet), c.rows)
          << std::hex << product << std::dec << " firmware " << c.firmware.major << "." << c.firmware.minor
          << " number " << c.firmware.secondary << " language set " << c.languageSet;
    }
  }
}

// Every switch of every product shows Enable while its bit is set.
TEST_F(GridRows68xx, EverySwitchShowsEnableWhileItsBitIsSet) {
  for (const int product : kAllProducts) {
    for (const bool on : {true, false}) {
      working.m_words[0] = on ? 0xFFFF : 0;
      for (const GridRowModel& row : BuildGridRows(Device(product, Version(3, 0)).Context(), working)) {
        if (!row.choice) {
          EXPECT_EQ(row.switchOn, on) << std::hex << product << " " << Describe(row);
        }
      }
    }
  }
}

// A value beyond a choice's options leaves it without a selection; the row
// is built all the same.
TEST_F(GridRows68xx, AValueBeyondTheOptionsLeavesTheChoiceWithoutSelection) {
  struct Case {
    int product;
    FirmwareVersion firmware;
    int word;
    int value;
    std::size_t row;
    std::string line;
  };
  const Case cases[] = {
      {0x683A, Version(1, 0), 2, 7, 0, "g_textHeadsetLanguage sel 7 of 7"},
      {0x6812, Version(1, 0, 0, 4), 2, 11, 0, "g_textHeadsetLanguage sel 11 of 11"},
      {0x6839, Version(1, 0), 2, 3, 0, "g_textHeadsetLanguage sel 3 of 3"},
      {0x6838, Version(1, 0), 1, 5 << 8, 4, "g_textVoxSensitivity sel 5 of 5"},
      {0x6821, Version(1, 0), 1, 15 << 12, 5, "g_textBackgroundAudioSensitivity sel 15 of 5"},
      {0x6806, Version(1, 0), 1, 5 << 4, 1, "g_textAudioEqualizer sel 5 of 5"},
  };
  for (const Case& c : cases) {
    CDeviceSettings record = working;
    record.m_words[c.word] = c.value;
    const Device device(c.product, c.firmware);
    const std::vector<std::string> rows = Grid(device, record);
    ASSERT_EQ(rows.size(), Grid(device, working).size()) << std::hex << c.product;
    EXPECT_EQ(rows[c.row], c.line) << std::hex << c.product;
  }
}

// 0x6808 offers English and Chinese: code 7 selects Chinese, any other
// code English.
TEST_F(GridRows68xx, Product6808SelectsChineseOnlyForCodeSeven) {
  for (const auto& [code, selection] : {std::pair{0, 0}, std::pair{7, 1}, std::pair{6, 0}, std::pair{8, 0}}) {
    working.m_words[2] = code;
    const std::vector<GridRowModel> rows = BuildGridRows(Device(0x6808, Version(1, 0)).Context(), working);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].selection, selection) << "code " << code;
    EXPECT_EQ(TextOf(rows[0].options[1], kLanguageEnglish),
              TextOf({"g_textVoicePromptLanguages", 7}, kLanguageEnglish));
  }
}

// The lists offered by language: the eight of 0x6821 and 0x6825, the three
// of 0x6839, and 0x6811's by the language set its device reports, whatever
// the working copy says.
TEST_F(GridRows68xx, LanguageListsOfEachProduct) {
  const auto entriesOf = [&](int product, int languageSet) {
    Device device(product, Version(1, 0));
    device.record.m_identityBytes[0] = languageSet;
    working.m_identityBytes[0] = 1 - languageSet;  // the working copy's is not read
    std::vector<int> entries;
    const std::vector<GridRowModel> rows = BuildGridRows(device.Context(), working);
    for (const TextRef& option : rows[0].options) {
      EXPECT_STREQ(option.name, "g_textVoicePromptLanguages");
      entries.push_back(option.index);
    }
    return entries;
  };
  EXPECT_EQ(entriesOf(0x6821, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 16, 22}));
  EXPECT_EQ(entriesOf(0x6839, 0), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(entriesOf(0x6812, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(entriesOf(0x6811, 0), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}));
  EXPECT_EQ(entriesOf(0x6811, 1), (std::vector<int>{0, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(entriesOf(0x6811, 2), (std::vector<int>{6, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(entriesOf(0x6811, 200), entriesOf(0x6811, 2));

  // Codes below 7 select their own position in every list; in the lists that
  // keep code 6 so do the codes above it.
  for (const int languageSet : {0, 1, 2}) {
    Device device(0x6811, Version(1, 0));
    device.record.m_identityBytes[0] = languageSet;
    for (const int code : {0, 5, 6}) {
      working.m_words[2] = code;
      EXPECT_EQ(BuildGridRows(device.Context(), working)[0].selection, code) << languageSet << " " << code;
    }
    if (languageSet == 0) continue;
    working.m_words[2] = 9;
    EXPECT_EQ(BuildGridRows(device.Context(), working)[0].selection, 9) << languageSet;
  }
}

// The list of language set 0 lacks code 6: codes 7 and above are shown one
// position lower, so Chinese (7) is at position 6.
TEST_F(GridRows68xx, Product6811WithoutCodeSixShowsHigherCodesOnePositionLower) {
  Device device(0x6811, Version(1, 0));
  device.record.m_identityBytes[0] = 0;
  for (const int code : {7, 8, 11}) {
    working.m_words[2] = code;
    const std::vector<GridRowModel> rows = BuildGridRows(device.Context(), working);
    EXPECT_EQ(rows[0].selection, code - 1) << code;
  }
  working.m_words[2] = 7;
  const std::vector<GridRowModel> rows = BuildGridRows(device.Context(), working);
  EXPECT_EQ(TextOf(rows[0].options[6], kLanguageEnglish), TextOf({"g_textVoicePromptLanguages", 7}, kLanguageEnglish));
}

// The dialect names read the same in every interface language; the row
// names around them follow the language.
TEST_F(GridRows68xx, DialectNamesReadAlikeInEveryLanguage) {
  const wchar_t* const names[] = {L"普通话", L"东北话", L"广东话", L"江浙沪", L"四川话", L"陕西话", L"台湾话"};
  const std::vector<GridRowModel> rows = BuildGridRows(Device(0x683A, Version(1, 0)).Context(), working);
  ASSERT_EQ(rows.size(), 9u);
  ASSERT_EQ(rows[0].options.size(), std::size(names));
  for (int language = 0; language < kUiLanguageCount; ++language) {
    for (std::size_t i = 0; i < std::size(names); ++i) {
      EXPECT_EQ(TextOf(rows[0].options[i], language), CString(names[i])) << language << " " << i;
    }
  }
  EXPECT_EQ(TextOf(rows[1].label, kLanguageEnglish), CString(L"Audio Equalizer"));
  EXPECT_EQ(TextOf(rows[1].label, kLanguageGerman), CString(L"Audio-Equalizer"));
}

}  // namespace
}  // namespace grid_rows_68xx_test
