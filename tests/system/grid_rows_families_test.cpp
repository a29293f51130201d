// The grid rows of the product families after 0x4210: for each group and
// each condition that chooses its table, the whole grid for a fixed record
// (label, switch or choice, value, options, enabled, help).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/settings/grid_rows.h"
#include "tests/system/grid_rows_describe.h"
#include "tests/system/settings_rules_fixture.h"
#include "text/text_lookup.h"

namespace grid_rows_families_test {
namespace {

using grid_rows_describe::Describe;
using grid_rows_describe::Grid;
using grid_rows_describe::Without;
using settings_fixture::Device;
using settings_fixture::Version;

// A record of the newer headsets' switches and choices kept in the flags
// and whole words, by name (a field not named holds 0).
struct HeadsetFields {
  // HeadsetRecord writes this to m_words[18]. In the grids below, 0 shows Audio Boost as on and 1
  // shows it as off (0x5424, 0x5520, 0x6114, 0x5526).
  int audioBoost = 0;       // w18
  // Copied to m_handsfreeVox. A value of 1 shows the VoxPhone row as on.
  int voxPhone = 0;         // the hands-free VOX flag
  int voxIntercom = 0;      // the intercom VOX flag
  // Written to m_words[24]. A value of 1 adds " locked" to the rows these tests expect after the
  // audio-mix row: source priority, HD Voice and HD intercom.
  int audioMix = 0;         // w24
  int sourcePriority = 0;   // w23
  int hdVoice = 0;          // w22
  int hdIntercom = 0;       // w20
  // Written to m_words[14]. The rows show the value minus one: 5 gives "sel 4 of 5", 6 gives "sel
  // 5 of 5" and 0 gives "sel -1".
  int voxSensitivity = 0;   // w14
  // Written to m_words[16] and shown as it stands: 3 gives "sel 3 of 4".
  int smartVolume = 0;      // w16
  // Copied to m_voicePrompt. In the grids below, 1 shows Voice Prompt as off and 0 shows it as on.
  int voicePrompt = 0;      // the voice-prompt flag
  int fmGuide = 0;          // w21
  // Copied to m_bitpoolRate. The "g_textHighQualityA2dp" row shows 1 as on, on the tables that
  // have that row.
  int highQualityA2dp = 0;  // the bitpool-rate flag
  int sidetone = 0;         // the sidetone flag
  // Copied to m_hushmarkControl. A value of 0 shows Noise Reduction as on and 1 shows it as off.
  int noiseReduction = 0;   // the noise-reduction flag
};

// Copies each field one-to-one into its word or flag of a fresh CDeviceSettings, with no scaling
// or inversion. Any inverted sense in an expected row therefore comes from BuildGridRows, not from
// here. Words and flags not listed keep what the CDeviceSettings constructor gives them.
CDeviceSettings HeadsetRecord(const HeadsetFields& fields) {
  CDeviceSettings record;
  record.m_words[18] = fields.audioBoost;
  record.m_handsfreeVox = fields.voxPhone;
  record.m_intercomVox = fields.voxIntercom;
  record.m_words[24] = fields.audioMix;
  record.m_words[23] = fields.sourcePriority;
  record.m_words[22] = fields.hdVoice;
  record.m_words[20] = fields.hdIntercom;
  record.m_words[14] = fields.voxSensitivity;
  record.m_words[16] = fields.smartVolume;
  record.m_voicePrompt = fields.voicePrompt;
  record.m_words[21] = fields.fmGuide;
  record.m_bitpoolRate = fields.highQualityA2dp;
  record.m_sidetone = fields.sidetone;
  // The noise-reduction field lands in m_hushmarkControl, the same flag the later tests set
  // directly to flip the row.
  record.m_hushmarkControl = fields.noiseReduction;
  return record;
}

// 0x4310 and its family: audio mix off locks the two background-audio rows;
// w0 = 0 selects index 10, outside the ten levels.
TEST(GridRowsFamily4310, EveryProductShowsTheBasicTableWithItsOwnDifference) {
  // Starts from a default record and sets each value through the named setters. The grid then
  // reads w0, w2 and w4 in the places the 0x4310 group uses.
  CDeviceSettings working;
  // Audio Tandrel clear is the audio-mix switch off. That is what puts " locked" on rows 1 and 2
  // of basic below.
  working.SetAudioTandrelW2At11(0);
  // w0 chooses the background-audio sensitivity. The later checks show the selection is 10 - w0,
  // so 0 gives index 10, one past the ten options at indices 0 to 9.
  working.SetWord0(0);
  working.SetWord2Bit9(1);
  working.SetAudioBoostW2At7(1);
  // Smart volume 2 appears unchanged as "sel 2 of 4".
  working.SetSmartVolumeW2At1To4(2);
  working.SetVoxPhoneW2At15(1);
  working.SetHdIntercomW2At13(0);
  working.SetEightWayIntercomW2At6(1);
  working.SetVoicePromptW2At10(1);
  working.SetFmStationGuideW2At5(0);
  working.SetSidetoneW2At12(1);
  working.SetHushmarkControlW2At8(0);
  working.SetVoiceCommandW2At0(1);
  working.SetWord4Bit15(1);
  // The thirteen rows the group shares. Later expectations derive from this list by copy,
  // push_back or Without, so reordering these lines changes every check below.
  const std::vector<std::string> basic = {
      "g_textAudioMix off",
      "g_textBackgroundAudioSensitivity sel 10 of 10 locked",
      "g_textBackgroundAudioVolumeManagement on locked",
      "g_textAudioBoost on",
      "g_textSmartVolumeControl sel 2 of 4",
      "g_textVoxPhone on",
      "g_textHdIntercom off",
      "g_textEightWayIntercom on",
      "g_textVoicePrompt on",
      "g_textFmStationGuide off",
      "g_textSidetone on",
      "g_textNoiseReduction off",
      "g_textVoiceCommand on",
  };
  // Six products, each tried on two devices. The first has firmware 1.0 with the default variant
  // and state. The second has firmware 3.2, variant 1, device state 4 and a further argument 6.
  // Neither may change the table.
  for (const int product : {0x4310, 0x4330, 0x4350, 0x4510, 0x4530, 0x2030}) {
    // Neither the firmware, the variant nor the device state chooses.
    for (const Device& device : {Device(product, Version(1, 0)), Device(product, Version(3, 2), 1, 4, 6)}) {
      // Streaming the product in hex names the failing code in the failure message.
      EXPECT_EQ(Grid(device, working), basic) << std::hex << product;
    }
  }
  // 0x4610 shows the same thirteen rows with a white-LED row after them.
  std::vector<std::string> with4610 = basic;
  with4610.push_back("g_textWhiteLedAlwaysOn on");
  EXPECT_EQ(Grid(Device(0x4610, Version(1, 0)), working), with4610);
  // Without(basic, 5) removes "g_textVoxPhone on", the sixth line, so 0x4410 and 0x4430 have no
  // VOX phone row. The indices before 5 stay as in basic, which the last check of this test
  // depends on.
  for (const int product : {0x4410, 0x4430}) {
    EXPECT_EQ(Grid(Device(product, Version(1, 0)), working), Without(basic, 5)) << std::hex << product;
  }

  // Audio mix on: the two rows it governs open; w0 = 10 is Level 1, 1 Level 10.
  working.SetAudioTandrelW2At11(1);
  // With w0 = 10 the selection is 10 - 10 = 0, the first level.
  working.SetWord0(10);
  // Only the first three lines change: the mix row turns on, and the two rows it governs lose "
  // locked" while keeping their values.
  std::vector<std::string> open = basic;
  open[0] = "g_textAudioMix on";
  open[1] = "g_textBackgroundAudioSensitivity sel 0 of 10";
  open[2] = "g_textBackgroundAudioVolumeManagement on";
  EXPECT_EQ(Grid(Device(0x4310, Version(1, 0)), working), open);
  // w0 = 1 gives 10 - 1 = 9, the last of the ten levels. On 0x4410 the sensitivity is still at
  // index 1, because the row that grid drops sits at index 5.
  working.SetWord0(1);
  EXPECT_EQ(Grid(Device(0x4410, Version(1, 0)), working)[1], "g_textBackgroundAudioSensitivity sel 9 of 10");
}

// 0x5424 and its group: three switches read Enable at 0; the audio mix on
// locks the three rows after it; device state 4 drops the FM Station Guide.
TEST(GridRowsFamily5424, TheDeviceStateDropsTheStationGuideAnd0x5426HasNoUnitLanguage) {
  // Record for the 0x5424 group. audioBoost 1, voicePrompt 1 and noiseReduction 0 show as off, off
  // and on, the opposite sense to VOX phone, HD Voice and the other switches.
  CDeviceSettings working = HeadsetRecord({.audioBoost = 1,
                                           .voxPhone = 1,
                                           .audioMix = 1,
                                           .sourcePriority = 1,
                                           .hdVoice = 1,
                                           .smartVolume = 3,
                                           .voicePrompt = 1,
                                           .fmGuide = 1,
                                           .sidetone = 1});
  // Shown as "sel 11 of 11": the selection equals the option count instead of being clipped.
  working.SetDeviceLanguageW1At0To3(11);  // outside the eleven languages
  // Reads back w14 and w16 through the getters. This way the -1 and 3 expected below rest on words
  // known to hold 0 and 3 before any grid is compared.
  ASSERT_EQ(working.GetVoxSensitivityW14(), 0);
  ASSERT_EQ(working.GetSmartVolumeW16(), 3);
  // Fourteen rows. The audio mix at index 4 locks indices 5 to 7, and VOX sensitivity 0 shows as 0
  // - 1 = -1.
  const std::vector<std::string> full = {
      "g_textUnitLanguage sel 11 of 11",
      "g_textAudioBoost off",
      "g_textVoxPhone on",
      "g_textVoxIntercom off",
      "g_textAudioMix on",
      "g_textAudioSourcePriority sel 1 of 2 locked",
      "g_textHdVoice on locked",
      "g_textHdIntercom off locked",
      "g_textVoxSensitivity sel -1 of 5",
      "g_textSmartVolumeControl sel 3 of 4",
      "g_textVoicePrompt off",
      "g_textFmStationGuide on",
      "g_textSidetone on",
      "g_textNoiseReduction on",
  };
  // Each of the five products is compared in states 3 and 5, then in state 4 with other firmware
  // and variant.
  for (const int product : {0x5424, 0x5428, 0x5430, 0x5432, 0x5434}) {
    // States 3 and 5 give the full table, with the FM Station Guide at index 11.
    for (const int state : {3, 5}) {
      EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, state), working), full) << std::hex << product;
    }
    // State 4 (here with firmware 2.0 and variant 1) removes index 11, the FM Station Guide line.
    EXPECT_EQ(Grid(Device(product, Version(2, 0), 1, 4), working), Without(full, 11)) << std::hex << product;
  }
  // 0x5426 lacks index 0, the unit-language row, and keeps the rest in order.
  EXPECT_EQ(Grid(Device(0x5426, Version(1, 0), 0, 3), working), Without(full, 0));
  // The guide is removed first, at index 11. Removing index 0 first would shift the guide to index
  // 10, and the wrong line would go.
  EXPECT_EQ(Grid(Device(0x5426, Version(1, 0), 0, 4), working), Without(Without(full, 11), 0));

  // Audio mix off opens the three rows; the opposite senses flip.
  working.m_words[24] = 0;
  working.m_words[18] = 0;
  working.m_voicePrompt = 0;
  working.m_hushmarkControl = 1;
  // w14 = 5 shows as 5 - 1 = 4, the last of the five levels.
  working.m_words[14] = 5;
  // With 0x5426's language row gone and the guide kept in the default state, the grid has 14 - 1 =
  // 13 rows. Each index below is one less than the same line's index in full.
  const std::vector<std::string> rows = Grid(Device(0x5426, Version(1, 0)), working);
  ASSERT_EQ(rows.size(), 13u);
  // w18 = 0 now reads on.
  EXPECT_EQ(rows[0], "g_textAudioBoost on");
  EXPECT_EQ(rows[4], "g_textAudioSourcePriority sel 1 of 2");
  EXPECT_EQ(rows[6], "g_textHdIntercom off");
  // Traced from w14 = 5: 5 - 1 = 4.
  EXPECT_EQ(rows[7], "g_textVoxSensitivity sel 4 of 5");
  // Flag 0 reads on.
  EXPECT_EQ(rows[9], "g_textVoicePrompt on");
  // Flag 1 reads off.
  EXPECT_EQ(rows[12], "g_textNoiseReduction off");
}

// 0x3300 to 0x3430: the unit-language list follows the device's language
// set; w1 bit 13 locks the equaliser, w24 the rows after the audio mix (and
// 0x3400's HD switches without an audio-mix row).
TEST(GridRowsFamily3300, LocksAndTheLanguageListOfTheDevice) {
  // Audio mix on, so source priority, HD Voice and HD intercom come out locked. noiseReduction 1
  // shows Noise Reduction off, and voicePrompt 0 shows the prompt on.
  CDeviceSettings working = HeadsetRecord({.voxPhone = 1, .audioMix = 1, .hdIntercom = 1, .noiseReduction = 1});
  // With bit 13 clear, the products that show an HD speaker row lock their equaliser. 0x3300,
  // which has no such row, shows it open.
  working.m_words[1] = 0;  // HD speaker and advanced features off, language 0, equaliser 0
  // 0x3300 has no HD speaker or Advanced Features row, and its equaliser is not locked although w1
  // is 0. The audio mix still locks the three rows after it.
  EXPECT_EQ(Grid(Device(0x3300, Version(1, 0)), working), (std::vector<std::string>{
                                                              "g_textUnitLanguage sel 0 of 11",
                                                              "g_textAudioEqualizer sel 0 of 5",
                                                              "g_textVoxPhone on",
                                                              "g_textVoxIntercom off",
                                                              "g_textAudioMix on",
                                                              "g_textAudioSourcePriority sel 0 of 2 locked",
                                                              "g_textHdVoice off locked",
                                                              "g_textHdIntercom on locked",
                                                              "g_textVoicePrompt on",
                                                              "g_textSidetone off",
                                                              "g_textNoiseReduction off",
                                                          }));
  // Eleven rows shared by 0x3420, 0x3430 and 0x3340. The language row moves to index 8, and
  // Advanced Features closes the list.
  const std::vector<std::string> rows3420 = {
      "g_textHdSpeakerAccessory off",
      "g_textAudioEqualizer sel 0 of 5 locked",
      "g_textVoxPhone on",
      "g_textVoxIntercom off",
      "g_textAudioMix on",
      "g_textAudioSourcePriority sel 0 of 2 locked",
      "g_textHdVoice off locked",
      "g_textHdIntercom on locked",
      "g_textUnitLanguage sel 0 of 11",
      "g_textVoicePrompt on",
      "g_textAdvancedFeatures off",
  };
  for (const int product : {0x3420, 0x3430, 0x3340}) {
    EXPECT_EQ(Grid(Device(product, Version(1, 0)), working), rows3420) << std::hex << product;
  }
  // Without(rows3420, 0) drops the HD speaker line. The equaliser still carries " locked" because
  // w1 bit 13 is still clear.
  EXPECT_EQ(Grid(Device(0x3341, Version(1, 0)), working), Without(rows3420, 0))
      << "no HD speaker row, but the equaliser keeps its lock";

  // The HD speaker on opens the equaliser; the audio mix off opens its rows.
  working.m_words[1] = 0x3000;
  working.m_words[24] = 0;
  // Rows 0, 1 and 10 follow the new w1. Rows 4 to 7 follow w24 = 0.
  std::vector<std::string> open = rows3420;
  open[0] = "g_textHdSpeakerAccessory on";
  open[1] = "g_textAudioEqualizer sel 0 of 5";
  open[4] = "g_textAudioMix off";
  open[5] = "g_textAudioSourcePriority sel 0 of 2";
  open[6] = "g_textHdVoice off";
  open[7] = "g_textHdIntercom on";
  open[10] = "g_textAdvancedFeatures on";
  EXPECT_EQ(Grid(Device(0x3340, Version(1, 0)), working), open);

  // The language list is the device's, whatever the working copy says.
  const auto optionsOf = [&](int languageSet) {
    Device device(0x3420, Version(1, 0));
    // The language set is read from the device record's identity byte. The working copy's own
    // language field stays 0 throughout.
    device.record.m_identityBytes[0] = languageSet;
    std::vector<int> entries;
    const std::vector<GridRowModel> rows = BuildGridRows(device.Context(), working);
    for (const TextRef& option : rows[8].options) entries.push_back(option.index);
    return entries;
  };
  // Set 0 lists eleven entries and skips text index 6.
  EXPECT_EQ(optionsOf(0), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}));
  // Sets 1 and 2 list ten entries that differ only in the first.
  EXPECT_EQ(optionsOf(1), (std::vector<int>{0, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(optionsOf(2), (std::vector<int>{6, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  // A set value of 200 gives the same list as set 2.
  EXPECT_EQ(optionsOf(200), optionsOf(2));

  // 0x3400: the HD switches follow w24 without an audio-mix row.
  working.m_words[24] = 1;
  // Six rows. The HD switches are still locked by w24, and the language row carries the
  // headset-language label.
  EXPECT_EQ(Grid(Device(0x3400, Version(1, 0)), working), (std::vector<std::string>{
                                                              "g_textAudioEqualizer sel 0 of 5",
                                                              "g_textVoxPhone on",
                                                              "g_textHdVoice off locked",
                                                              "g_textHdIntercom on locked",
                                                              "g_textHeadsetLanguage sel 0 of 11",
                                                              "g_textVoicePrompt on",
                                                          }));
  // With w24 = 0 no 0x3400 row may contain "locked". The loop prints the offending row.
  working.m_words[24] = 0;
  for (const std::string& row : Grid(Device(0x3400, Version(1, 0)), working)) {
    EXPECT_EQ(row.find("locked"), std::string::npos) << row;
  }
}

// 0x5520 by its firmware and device state; 0x6112 always as 0x5520 from 2.0;
// 0x6114 eight rows.
TEST(GridRowsFamily5520, TheFirmwareAddsRowsAndTheAudioMixLocksFrom20) {
  // Record for 0x5520. voxSensitivity 6 shows as 6 - 1 = 5, a selection equal to the count of five
  // options.
  CDeviceSettings working = HeadsetRecord({.voxPhone = 1,
                                           .voxIntercom = 1,
                                           .audioMix = 1,
                                           .hdVoice = 1,
                                           .hdIntercom = 1,
                                           .voxSensitivity = 6,  // beyond Level 5
                                           .voicePrompt = 1,
                                           .highQualityA2dp = 1});
  // From firmware 2.0: the audio mix appears and locks the three rows after it, and the
  // high-quality A2DP row is gone.
  const std::vector<std::string> from20 = {
      "g_textAudioBoost on",
      "g_textVoxPhone on",
      "g_textVoxIntercom on",
      "g_textAudioMix on",
      "g_textAudioSourcePriority sel 0 of 2 locked",
      "g_textHdVoice on locked",
      "g_textHdIntercom on locked",
      "g_textVoxSensitivity sel 5 of 5",
      "g_textVoicePrompt off",
      "g_textFmStationGuide off",
      "g_textSidetone off",
      "g_textNoiseReduction on",
  };
  // Firmware 1.3 to below 2.0: no audio mix, source priority or HD Voice, but a high-quality A2DP
  // row before sidetone.
  const std::vector<std::string> from13 = {
      "g_textAudioBoost on",
      "g_textVoxPhone on",
      "g_textVoxIntercom on",
      "g_textHdIntercom on",
      "g_textVoxSensitivity sel 5 of 5",
      "g_textVoicePrompt off",
      "g_textFmStationGuide off",
      "g_textHighQualityA2dp on",
      "g_textSidetone off",
      "g_textNoiseReduction on",
  };
  // Below 1.2 both the HD intercom (index 3) and the guide (index 6) are missing. The guide is
  // removed first so index 3 still names the HD intercom. At 1.2 in state 4 only the guide is
  // missing. 1.3 and 1.10 keep it even in state 4, and 3.1 in state 4 drops from20's index 9, the
  // guide.
  struct Case {
    FirmwareVersion firmware;
    int state;
    std::vector<std::string> rows;
  } cases[] = {
      {Version(1, 0), 3, Without(Without(from13, 6), 3)},
      {Version(1, 2), 4, Without(from13, 6)},
      {Version(1, 3), 3, from13},
      {Version(1, 10), 4, from13},
      {Version(2, 0), 3, from20},
      {Version(2, 0), 5, from20},
      {Version(3, 1), 4, Without(from20, 9)},
  };
  // Each case prints its firmware and state on failure.
  for (const Case& c : cases) {
    EXPECT_EQ(Grid(Device(0x5520, c.firmware, 0, c.state), working), c.rows)
        << c.firmware.major << "." << c.firmware.minor << " state " << c.state;
  }
  // 0x6112 gives from20 both at firmware 1.0 in state 4 and at 2.5 with variant 1 in state 3.
  for (const Device& device : {Device(0x6112, Version(1, 0), 0, 4), Device(0x6112, Version(2, 5), 1, 3)}) {
    EXPECT_EQ(Grid(device, working), from20) << "0x6112 builds 0x5520's rows from 2.0";
  }
  // 0x6114 at 2.0 in state 4 has eight rows: no HD, audio-mix or A2DP rows, yet the guide stays.
  EXPECT_EQ(Grid(Device(0x6114, Version(2, 0), 0, 4), working),
            (std::vector<std::string>{"g_textAudioBoost on", "g_textVoxPhone on", "g_textVoxIntercom on",
                                      "g_textVoxSensitivity sel 5 of 5", "g_textVoicePrompt off",
                                      "g_textFmStationGuide off", "g_textSidetone off", "g_textNoiseReduction on"}));
  // w18 = 1 turns Audio Boost off. w14 = 1 shows as 1 - 1 = 0.
  working.m_words[18] = 1;
  working.m_words[14] = 1;
  EXPECT_EQ(Grid(Device(0x6114, Version(2, 0)), working)[0], "g_textAudioBoost off");
  EXPECT_EQ(Grid(Device(0x6114, Version(2, 0)), working)[3], "g_textVoxSensitivity sel 0 of 5");
}

// 0x5534 to 0x6910: device state 4 drops the FM Station Guide (mid-table for
// 0x5534 and 0x5538, last elsewhere); 0x5552 locks HD Voice without an
// audio-mix row, reads its language from w2 outside state 4 and its three
// switches from w0 (here the opposite of the words and flag the others read).
TEST(GridRowsFamily5534, TheDeviceStateDropsTheStationGuideWhereItStands) {
  // Record for 0x5534 onwards. The audio mix locks the three rows after it, voicePrompt 0 reads
  // on, and noiseReduction 1 reads off.
  CDeviceSettings working = HeadsetRecord({.voxIntercom = 1,
                                           .audioMix = 1,
                                           .sourcePriority = 1,
                                           .hdVoice = 1,
                                           .fmGuide = 1,
                                           .sidetone = 1,
                                           .noiseReduction = 1});
  // The equaliser and language in w1 are shown directly: 4 and 2 give "sel 4 of 5" and "sel 2 of
  // 11".
  working.SetAudioEqualizerW1At5To8(4);
  working.SetDeviceLanguageW1At0To3(2);
  // The language field in w2 is the one 0x5552 shows outside state 4. The other products show the
  // w1 value.
  working.SetDeviceLanguageW2At0To3(9);
  // VOX sensitivity code 0 shows as -1 on the tables that list it.
  working.SetVoxSensitivityW1At9To11(0);
  const std::vector<std::string> rows5534 = {
      "g_textAudioEqualizer sel 4 of 5",
      "g_textVoxPhone off",
      "g_textVoxIntercom on",
      "g_textAudioMix on",
      "g_textAudioSourcePriority sel 1 of 2 locked",
      "g_textHdVoice on locked",
      "g_textHdIntercom off locked",
      "g_textHeadsetLanguage sel 2 of 11",
      "g_textVoicePrompt on",
      "g_textFmStationGuide on",
      "g_textSidetone on",
      "g_textNoiseReduction off",
  };
  // The first ten lines of rows5534. The 0x5590 group has no sidetone or noise reduction, so its
  // guide is the last line, index 9.
  const std::vector<std::string> rows5590(rows5534.begin(), rows5534.begin() + 10);
  for (const int product : {0x5534, 0x5538}) {
    EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, 3), working), rows5534) << std::hex << product;
    // In state 4 index 9, the guide, is removed, mid-table here.
    EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, 4), working), Without(rows5534, 9)) << std::hex << product;
  }
  for (const int product : {0x5590, 0x6900, 0x6910, 0x5442, 0x5444, 0x5445}) {
    // The listed products share the ten-line table and drop the same index 9 in state 4.
    EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, 3), working), rows5590) << std::hex << product;
    EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, 4), working), Without(rows5590, 9)) << std::hex << product;
  }
  // A separate copy, so the w0 changes for 0x5552 do not reach the later products.
  CDeviceSettings working5552 = working;
  working5552.m_words[0] = 0x0008;  // HD Voice (bit 13) and the guide (bit 12) off, the voice prompt off (bit 3 set)
  // State 3: the language comes from w2 (9), and HD Voice is locked by w24 although 0x5552 has no
  // audio-mix row.
  EXPECT_EQ(Grid(Device(0x5552, Version(1, 0), 0, 3), working5552),
            (std::vector<std::string>{"g_textAudioEqualizer sel 4 of 5", "g_textHdVoice off locked",
                                      "g_textHeadsetLanguage sel 9 of 11", "g_textVoicePrompt off",
                                      "g_textFmStationGuide off"}));
  // Bits 13 and 12 set and bit 3 clear: HD Voice and the guide on, prompt on. In state 4 the
  // language comes from w1 (2), and no guide row appears even though its bit is set.
  working5552.m_words[0] = 0x3000;
  EXPECT_EQ(Grid(Device(0x5552, Version(1, 0), 0, 4), working5552),
            (std::vector<std::string>{"g_textAudioEqualizer sel 4 of 5", "g_textHdVoice on locked",
                                      "g_textHeadsetLanguage sel 2 of 11", "g_textVoicePrompt on"}));
  // 0x5441 and 0x5451 put VOX sensitivity last, after sidetone, with code 0 shown as -1.
  const std::vector<std::string> rows5441 = {
      "g_textVoxPhone off",
      "g_textVoxIntercom on",
      "g_textAudioMix on",
      "g_textAudioSourcePriority sel 1 of 2 locked",
      "g_textHdVoice on locked",
      "g_textHdIntercom off locked",
      "g_textHeadsetLanguage sel 2 of 11",
      "g_textVoicePrompt on",
      "g_textFmStationGuide on",
      "g_textSidetone on",
      "g_textVoxSensitivity sel -1 of 5",
  };
  // States 3 and 4 give the same list for both products; neither drops its guide.
  for (const int state : {3, 4}) {
    EXPECT_EQ(Grid(Device(0x5441, Version(1, 0), 0, state), working), rows5441);
    EXPECT_EQ(Grid(Device(0x5451, Version(2, 0), 0, state), working), rows5441);
  }
  // 0x5443 and 0x5440 in state 4 put the language first and show no guide row.
  const std::vector<std::string> rows5443 = {
      "g_textHeadsetLanguage sel 2 of 11",
      "g_textVoxPhone off",
      "g_textVoxIntercom on",
      "g_textAudioMix on",
      "g_textAudioSourcePriority sel 1 of 2 locked",
      "g_textHdVoice on locked",
      "g_textHdIntercom off locked",
      "g_textSidetone on",
      "g_textVoxSensitivity sel -1 of 5",
      "g_textVoicePrompt on",
  };
  for (const int product : {0x5443, 0x5440}) {
    EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, 4), working), rows5443) << std::hex << product;
  }
  // Audio mix off and sensitivity code 5. No 0x5441 row may then carry "locked".
  working.m_words[24] = 0;
  working.SetVoxSensitivityW1At9To11(5);
  for (const std::string& row : Grid(Device(0x5441, Version(1, 0)), working)) {
    EXPECT_EQ(row.find("locked"), std::string::npos) << row;
  }
  // Code 5 shows as 4. Index 8 is the sensitivity, as in rows5443, since these products show no
  // guide row that would shift it.
  EXPECT_EQ(Grid(Device(0x5443, Version(1, 0)), working)[8], "g_textVoxSensitivity sel 4 of 5");
}

// 0x4023 (the audio mix from 2.3), 0x6322 (six rows, the audio mix last),
// 0x3052 to 0x3082, 0x6038/0x6039 (eight languages in w1 bits 4 to 7),
// 0x321B (no locks) and 0x3085.
TEST(GridRowsFamily3052, ShortGridsTheirLocksAndTheEightLanguages) {
  // A short record: only VOX phone, audio mix, HD Voice and the prompt flag set. The prompt flag 1
  // reads off.
  CDeviceSettings working = HeadsetRecord({.voxPhone = 1, .audioMix = 1, .hdVoice = 1, .voicePrompt = 1});
  working.SetDeviceLanguageW1At0To3(3);
  // Five rows. HD Voice and HD intercom are locked by w24 even where the table shows no mix row.
  const std::vector<std::string> shortRows = {
      "g_textVoxPhone on",           "g_textHdVoice on locked",
      "g_textHdIntercom off locked", "g_textHeadsetLanguage sel 3 of 11",
      "g_textVoicePrompt off",
  };
  // 0x4023 at 2.2 shows no mix row.
  EXPECT_EQ(Grid(Device(0x4023, Version(2, 2)), working), shortRows);
  // These three products at firmware 3.0 in state 4 give the same five rows.
  for (const int product : {0x3052, 0x3072, 0x3082}) {
    EXPECT_EQ(Grid(Device(product, Version(3, 0), 0, 4), working), shortRows) << std::hex << product;
  }
  std::vector<std::string> from23 = shortRows;
  // From 2.3, 0x4023 inserts the mix row at index 1, after VOX phone.
  from23.insert(from23.begin() + 1, "g_textAudioMix on");
  EXPECT_EQ(Grid(Device(0x4023, Version(2, 3)), working), from23);
  std::vector<std::string> rows6322 = shortRows;
  // 0x6322 appends the mix row last instead.
  rows6322.push_back("g_textAudioMix on");
  EXPECT_EQ(Grid(Device(0x6322, Version(1, 0)), working), rows6322);
  // 0x3085 shows only the language and the prompt.
  EXPECT_EQ(Grid(Device(0x3085, Version(1, 0)), working),
            (std::vector<std::string>{"g_textHeadsetLanguage sel 3 of 11", "g_textVoicePrompt off"}));

  // 0x0840 is 0x800 | 0x40: bit 11 set and the value 4 in bits 4 to 7.
  working.m_words[1] = 0x0840;  // AUTO OFF (bit 11) on, Simple Mode (bit 10) off, language 4: Spanish
  // w18 = 1 reads Audio Boost off.
  working.m_words[18] = 1;
  working.m_sidetone = 1;
  // Sidetone flag 1 reads on, and hushmark 1 reads Noise Reduction off.
  working.m_hushmarkControl = 1;
  working.m_words[30] = 2;
  // w14 = 3 shows as 3 - 1 = 2.
  working.m_words[14] = 3;
  // Eleven rows for 0x6038 and 0x6039, with the eight-entry language choice last at index 10.
  const std::vector<std::string> rows6038 = {
      "g_textAudioBoost off",
      "g_textHdIntercom off locked",
      "g_textSidetone on",
      "g_textNoiseReduction off",
      "g_textNavigationInterrupt on",
      "g_textAutoOff on",
      "g_textSimpleMode off",
      "g_textVoxPhone on",
      "g_textVoxSensitivity sel 2 of 5",
      "g_textVoicePrompt off",
      "g_textLanguage sel 4 of 8",
  };
  for (const int product : {0x6038, 0x6039}) {
    // Builds the models directly so the option's text index can be checked as well as the line.
    const std::vector<GridRowModel> rows = BuildGridRows(Device(product, Version(1, 0)).Context(), working);
    // Checks the size first so the loop below cannot index past either list.
    ASSERT_EQ(rows.size(), rows6038.size());
    // Comparing row by row prints the index that differs.
    for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(Describe(rows[r]), rows6038[r]) << r;
    // The option at list position 4 carries text index 2. In the eight-language list, position and
    // text index differ.
    EXPECT_EQ(rows[10].options[static_cast<std::size_t>(rows[10].selection)].index, 2) << "Spanish";
  }
  // 0x6042 at 1.6 takes its auto-off row from bit 12, which is clear in 0x0840, so row 9 reads
  // off.
  EXPECT_EQ(Grid(Device(0x6042, Version(1, 6)), working)[9], "g_textAutoOff off") << "0x6042 reads bit 12";

  // 0x321B locks nothing.
  const std::vector<std::string> rows321B = Grid(Device(0x321B, Version(1, 0)), working);
  ASSERT_EQ(rows321B.size(), 10u);
  // Source priority at index 3 has no lock although w24 = 1.
  EXPECT_EQ(rows321B[3], "g_textAudioSourcePriority sel 0 of 2");
  for (const std::string& row : rows321B) EXPECT_EQ(row.find("locked"), std::string::npos) << row;
}

// 0x3350 to 0x3701: the firmware 3.1 appends Sidetone and the VOX
// sensitivity and widens the language list to fourteen.
TEST(GridRowsFamily3350, FirmwareThreeOneAppendsRowsAndWidensTheLanguages) {
  // The audio mix is 0 for the first checks, so nothing is locked until w24 is set below.
  CDeviceSettings working =
      HeadsetRecord({.voxPhone = 1, .voxIntercom = 1, .sourcePriority = 1, .hdIntercom = 1, .fmGuide = 1});
  // Code 12 is past the eleven-entry list ("sel 12 of 11") but inside the fourteen-entry one.
  working.SetDeviceLanguageW1At0To3(12);
  working.SetVoxSensitivityW1At9To11(0);
  const std::vector<std::string> core = {
      "g_textVoxPhone on", "g_textVoxIntercom on", "g_textAudioMix off", "g_textAudioSourcePriority sel 1 of 2",
      "g_textHdVoice off", "g_textHdIntercom on",
  };
  // Returns core followed by the given lines.
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> rows = core;
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  const std::string language11 = "g_textHeadsetLanguage sel 12 of 11";
  const std::string language14 = "g_textHeadsetLanguage sel 12 of 14";
  // For 0x3350 and 0x3360, 3.0 shows language and prompt only. 3.1 widens the list to fourteen and
  // appends sidetone and VOX sensitivity.
  for (const int product : {0x3350, 0x3360}) {
    EXPECT_EQ(Grid(Device(product, Version(3, 0)), working), with({language11, "g_textVoicePrompt on"}));
    EXPECT_EQ(Grid(Device(product, Version(3, 1)), working),
              with({language14, "g_textVoicePrompt on", "g_textSidetone off", "g_textVoxSensitivity sel -1 of 5"}));
  }
  // 0x3370 adds the guide after the prompt. 3.10 gets the 3.1 rows, so the minor is compared as a
  // number.
  EXPECT_EQ(Grid(Device(0x3370, Version(3, 0)), working),
            with({language11, "g_textVoicePrompt on", "g_textFmStationGuide on"}));
  EXPECT_EQ(Grid(Device(0x3370, Version(3, 10)), working),
            with({language14, "g_textVoicePrompt on", "g_textFmStationGuide on", "g_textSidetone off",
                  "g_textVoxSensitivity sel -1 of 5"}));
  // 0x3410 at 1.0 shows the 3.1 rows plus the equaliser last.
  EXPECT_EQ(Grid(Device(0x3410, Version(1, 0)), working),
            with({language14, "g_textVoicePrompt on", "g_textFmStationGuide on", "g_textSidetone off",
                  "g_textVoxSensitivity sel -1 of 5", "g_textAudioEqualizer sel 0 of 5"}));
  // 0x3380 at 4.0 has sidetone and sensitivity but keeps eleven languages.
  EXPECT_EQ(Grid(Device(0x3380, Version(4, 0)), working),
            with({language11, "g_textVoicePrompt on", "g_textSidetone off", "g_textVoxSensitivity sel -1 of 5"}));
  // 0x3701 has no language row at all.
  EXPECT_EQ(Grid(Device(0x3701, Version(1, 0)), working),
            with({"g_textVoicePrompt on", "g_textSidetone off", "g_textVoxSensitivity sel -1 of 5"}));

  // Index 12 is Polish in the fourteen languages; the audio mix locks rows 3 to 5.
  const std::vector<GridRowModel> rows = BuildGridRows(Device(0x3410, Version(1, 0)).Context(), working);
  // List position 12 carries text index 16.
  EXPECT_EQ(rows[6].options[12].index, 16);
  // Audio mix on for 0x3380 at 1.0 locks source priority (3), HD Voice (4) and HD intercom (5),
  // but not the language at 6.
  working.m_words[24] = 1;
  const std::vector<std::string> locked = Grid(Device(0x3380, Version(1, 0)), working);
  EXPECT_EQ(locked[3], "g_textAudioSourcePriority sel 1 of 2 locked");
  EXPECT_EQ(locked[5], "g_textHdIntercom on locked");
  EXPECT_EQ(locked[6], language11);
}

// 0x5591 to 0x5598: the equaliser and language by group, the FM Station
// Guide last and only outside device state 4; 0x5596 offers English or Hindi.
TEST(GridRowsFamily5591, GroupsAddTheirRowsAndStateFourDropsTheLastOne) {
  // voicePrompt 1 reads off, and VOX phone 0 reads off. The audio mix locks the last three core
  // rows.
  CDeviceSettings working = HeadsetRecord(
      {.voxIntercom = 1, .audioMix = 1, .sourcePriority = 1, .hdVoice = 1, .hdIntercom = 1, .voicePrompt = 1});
  // Equaliser 1 and language 5 are shown directly.
  working.SetAudioEqualizerW1At5To8(1);
  working.SetDeviceLanguageW1At0To3(5);
  const std::vector<std::string> core = {
      "g_textVoxPhone off",      "g_textVoxIntercom on",
      "g_textAudioMix on",       "g_textAudioSourcePriority sel 1 of 2 locked",
      "g_textHdVoice on locked", "g_textHdIntercom on locked",
  };
  // Returns before, then core, then after.
  const auto rows = [&](std::vector<std::string> before, std::vector<std::string> after) {
    before.insert(before.end(), core.begin(), core.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  const std::string equalizer = "g_textAudioEqualizer sel 1 of 5";
  const std::string language = "g_textHeadsetLanguage sel 5 of 11";
  // 0x5595 and 0x5598 show neither a language nor a guide, so states 3 and 4 agree.
  for (const int product : {0x5595, 0x5598}) {
    for (const int state : {3, 4}) {
      EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, state), working), rows({equalizer}, {"g_textVoicePrompt off"}))
          << std::hex << product;
    }
  }
  // 0x5591, 0x5593 and 0x5597 show the guide last in state 3 and drop it in state 4.
  for (const int product : {0x5591, 0x5593, 0x5597}) {
    EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, 3), working),
              rows({equalizer}, {language, "g_textVoicePrompt off", "g_textFmStationGuide off"}))
        << std::hex << product;
    EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, 4), working),
              rows({equalizer}, {language, "g_textVoicePrompt off"}))
        << std::hex << product;
  }
  // 0x5592 and 0x5594 have no equaliser. State 5 keeps the guide and state 4 drops it.
  for (const int product : {0x5592, 0x5594}) {
    EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, 5), working),
              rows({}, {language, "g_textVoicePrompt off", "g_textFmStationGuide off"}))
        << std::hex << product;
    EXPECT_EQ(Grid(Device(product, Version(1, 0), 0, 4), working), rows({}, {language, "g_textVoicePrompt off"}))
        << std::hex << product;
  }
  // 0x5596: English unless the device speaks Hindi.
  EXPECT_EQ(Grid(Device(0x5596, Version(1, 0)), working),
            rows({equalizer, "g_textHeadsetLanguage sel 0 of 2"}, {"g_textVoicePrompt off"}));
  // The Hindi flag moves 0x5596's two-entry list to index 1. The ASSERT first confirms the getter
  // reads the flag back.
  working.SetDeviceLanguageHindi(1);
  ASSERT_EQ(working.IsDeviceLanguageHindi(), 1);
  // Index 1 is the language row, after the equaliser.
  EXPECT_EQ(Grid(Device(0x5596, Version(1, 0)), working)[1], "g_textHeadsetLanguage sel 1 of 2");
  // Audio mix off leaves no 0x5595 row locked.
  working.m_words[24] = 0;
  for (const std::string& row : Grid(Device(0x5595, Version(1, 0)), working)) {
    EXPECT_EQ(row.find("locked"), std::string::npos) << row;
  }
}

// The short grids of 0x6461 to 0x6491, 0x6310/0x6340, 0x3080, 0x3070 and
// 0x6320 to 0x6335: nothing locked, 0x3070 without its Station Guide in
// device state 4.
TEST(GridRowsFamily6461, ShortGridsWithoutLocks) {
  // Audio mix on, but none of these short tables locks a row.
  CDeviceSettings working =
      HeadsetRecord({.voxPhone = 1, .audioMix = 1, .hdVoice = 1, .fmGuide = 1, .sidetone = 1, .noiseReduction = 1});
  // w25 is shown directly: 9 gives "sel 9 of 10".
  working.m_words[25] = 9;
  working.SetDeviceLanguageW1At0To3(10);
  // Two rows: the background volume and an open audio-mix switch.
  for (const int product : {0x6461, 0x6481, 0x6491}) {
    EXPECT_EQ(Grid(Device(product, Version(1, 0)), working),
              (std::vector<std::string>{"g_textBackgroundVolume sel 9 of 10", "g_textAudioMix on"}))
        << std::hex << product;
  }
  const std::string language = "g_textUnitLanguage sel 10 of 11";
  for (const int product : {0x6310, 0x6340}) {
    EXPECT_EQ(Grid(Device(product, Version(1, 0)), working),
              (std::vector<std::string>{language, "g_textVoicePrompt on"}))
        << std::hex << product;
  }
  // 0x3080 and 0x3070 in state 4 share these three rows.
  const std::vector<std::string> rows3080 = {language, "g_textVoicePrompt on", "g_textSidetone on"};
  EXPECT_EQ(Grid(Device(0x3080, Version(1, 0), 0, 4), working), rows3080);
  EXPECT_EQ(Grid(Device(0x3070, Version(1, 0), 0, 4), working), rows3080);
  // 0x3070 in state 3 inserts the guide before sidetone.
  EXPECT_EQ(
      Grid(Device(0x3070, Version(1, 0), 0, 3), working),
      (std::vector<std::string>{language, "g_textVoicePrompt on", "g_textFmStationGuide on", "g_textSidetone on"}));
  // HD Voice and HD intercom stay open here although w24 = 1. noiseReduction 1 reads off.
  for (const int product : {0x6320, 0x6330, 0x6335}) {
    EXPECT_EQ(Grid(Device(product, Version(1, 0)), working),
              (std::vector<std::string>{language, "g_textVoxPhone on", "g_textHdVoice on", "g_textHdIntercom off",
                                        "g_textVoicePrompt on", "g_textNoiseReduction off"}))
        << std::hex << product;
  }
  // w25 = 10 gives "sel 10 of 10", a selection equal to the option count.
  working.m_words[25] = 10;
  EXPECT_EQ(Grid(Device(0x6481, Version(1, 0)), working)[0], "g_textBackgroundVolume sel 10 of 10");
}

// 0x5526, 0x5720 and the 0x5610 group by firmware.
TEST(GridRowsFamily5526, FirmwareTwoTradesHighQualityA2dpForTheAudioMix) {
  // audioBoost 1 reads off, voxSensitivity 5 shows as 4, and the A2DP flag 1 reads on.
  CDeviceSettings working = HeadsetRecord({.audioBoost = 1,
                                           .voxPhone = 1,
                                           .audioMix = 1,
                                           .hdIntercom = 1,
                                           .voxSensitivity = 5,
                                           .fmGuide = 1,
                                           .highQualityA2dp = 1});
  // The seven mix rows of the 2.0 tables. The audio mix locks the three after it.
  const std::vector<std::string> mixRows = {
      "g_textAudioBoost off",
      "g_textVoxPhone on",
      "g_textVoxIntercom off",
      "g_textAudioMix on",
      "g_textAudioSourcePriority sel 0 of 2 locked",
      "g_textHdVoice off locked",
      "g_textHdIntercom on locked",
  };
  const auto with = [](std::vector<std::string> rows, std::vector<std::string> more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  // 0x5526 at 2.0 has the mix rows, sensitivity and guide, but no A2DP row.
  EXPECT_EQ(Grid(Device(0x5526, Version(2, 0)), working),
            with(mixRows, {"g_textVoxSensitivity sel 4 of 5", "g_textVoicePrompt on", "g_textFmStationGuide on",
                           "g_textSidetone off", "g_textNoiseReduction on"}));
  const std::vector<std::string> rows5720 = {
      "g_textAudioBoost off",
      "g_textVoxPhone on",
      "g_textVoxIntercom off",
      "g_textHdIntercom on",
      "g_textVoxSensitivity sel 4 of 5",
      "g_textVoicePrompt on",
      "g_textFmStationGuide on",
      "g_textHighQualityA2dp on",
      "g_textSidetone off",
      "g_textNoiseReduction on",
  };
  // At 1.9, 0x5526 shows the 0x5720 table.
  EXPECT_EQ(Grid(Device(0x5526, Version(1, 9)), working), rows5720);
  // 0x5720 gives the same rows at each of the three firmware versions.
  for (const FirmwareVersion& firmware : {Version(1, 0), Version(2, 0), Version(3, 5)}) {
    EXPECT_EQ(Grid(Device(0x5720, firmware), working), rows5720);
  }
  // The 0x5610 group at 1.1: no sensitivity row, guide or mix rows.
  const std::vector<std::string> from11 = {
      "g_textAudioBoost off", "g_textVoxPhone on",        "g_textVoxIntercom off", "g_textHdIntercom on",
      "g_textVoicePrompt on", "g_textHighQualityA2dp on", "g_textSidetone off",    "g_textNoiseReduction on",
  };
  for (const int product : {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}) {
    // At 1.0, index 3, the HD intercom, is missing.
    EXPECT_EQ(Grid(Device(product, Version(1, 0)), working), Without(from11, 3)) << std::hex << product;
    EXPECT_EQ(Grid(Device(product, Version(1, 1)), working), from11) << std::hex << product;
    // From 2.0 the mix rows and the guide come in, and the A2DP row goes.
    EXPECT_EQ(Grid(Device(product, Version(2, 0)), working),
              with(mixRows, {"g_textVoicePrompt on", "g_textFmStationGuide on", "g_textSidetone off",
                             "g_textNoiseReduction on"}))
        << std::hex << product;
  }
}

// 0x5510: the headset block and the camera block in four firmware tiers;
// the four recording sources have no help and follow the recording switch.
TEST(GridRowsFamily5510, FourTiersAndTheRecordingSources) {
  // Audio mix on and sidetone on. The camera block lives in w10 and w12.
  CDeviceSettings working =
      HeadsetRecord({.voxPhone = 1, .voxIntercom = 1, .audioMix = 1, .hdIntercom = 1, .sidetone = 1});
  // Each camera setter's value appears directly as the switch state or selection in camera3.
  working.SetPhotoModeW10At0(1);
  working.SetVideoResolutionW10At2To3(2);
  working.SetTimelapseIntervalW10At4(1);
  working.SetDateCaptionW10At5(1);
  // Recording off locks the four source rows that follow it. Their own values still show.
  working.SetSoundRecordingW10At6(0);
  working.SetRecordMusicW10At8(1);
  working.SetRecordFmRadioW10At9(0);
  working.SetRecordIntercomW10At10(1);
  working.SetRecordPhoneW10At11(0);
  working.SetAutoCameraSleepW10At7(1);
  working.SetVideoTaggingIntervalW12At0To1(2);
  working.SetLoopRecordingIntervalW12At2To3(1);
  working.SetVideoMicGainW12At4To5(0);
  // The four sub-rows carry both " locked" and " no help". The recording switch and auto camera
  // sleep keep their help.
  const std::vector<std::string> sources = {
      "g_textSpeakerSoundRecording off",        "g_textSubRowMusic on locked no help",
      "g_textSubRowFmRadio off locked no help", "g_textSubRowIntercom on locked no help",
      "g_textSubRowPhone off locked no help",   "g_textAutoCameraSleep on",
  };
  // Concatenates the parts in order.
  const auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
  };
  // Eight camera rows from 2.0. Video mode left at 0 gives "sel 0 of 3".
  const std::vector<std::string> camera3 = {"g_textPhotoMode sel 1 of 2",
                                            "g_textVideoMode sel 0 of 3",
                                            "g_textVideoResolution sel 2 of 3",
                                            "g_textTimelapseInterval sel 1 of 2",
                                            "g_textVideoTaggingInterval sel 2 of 3",
                                            "g_textLoopRecordingInterval sel 1 of 3",
                                            "g_textVideoMicGain sel 0 of 3",
                                            "g_textDateCaption on"};
  // Below 2.0: an A2DP row, and no HD, guide or mix rows.
  const std::vector<std::string> headsetBelow20 = {
      "g_textAudioBoost on",       "g_textVoxPhone on", "g_textVoxIntercom on",    "g_textVoicePrompt on",
      "g_textHighQualityA2dp off", "g_textSidetone on", "g_textNoiseReduction on",
  };
  {
    // Both the device and the record's own firmware field are 1.9. The camera block then has five
    // rows, and video mode offers two options.
    Device below20(0x5510, Version(1, 9));
    CDeviceSettings old = working;
    old.m_firmware = Version(1, 9);
    EXPECT_EQ(Grid(below20, old),
              join({headsetBelow20,
                    {"g_textPhotoMode sel 1 of 2", "g_textVideoMode sel 0 of 2", "g_textVideoResolution sel 2 of 3",
                     "g_textTimelapseInterval sel 1 of 2", "g_textDateCaption on"},
                    sources}));
  }
  // The record's firmware field is 2.0 for the remaining grids, whose devices run 2.1, 2.2 and
  // 3.0.
  working.m_firmware = Version(2, 0);
  std::vector<std::string> headset20 = headsetBelow20;
  // 2.1 adds the HD intercom at index 3.
  headset20.insert(headset20.begin() + 3, "g_textHdIntercom on");
  EXPECT_EQ(Grid(Device(0x5510, Version(2, 1)), working), join({headset20, camera3, sources}));
  std::vector<std::string> headset22 = headset20;
  // 2.2 adds the guide at index 5, after the voice prompt.
  headset22.insert(headset22.begin() + 5, "g_textFmStationGuide off");
  EXPECT_EQ(Grid(Device(0x5510, Version(2, 2)), working), join({headset22, camera3, sources}));
  // 3.0 replaces A2DP with the mix rows, locking the three after the audio mix.
  const std::vector<std::string> headset30 = {
      "g_textAudioBoost on",
      "g_textVoxPhone on",
      "g_textVoxIntercom on",
      "g_textAudioMix on",
      "g_textAudioSourcePriority sel 0 of 2 locked",
      "g_textHdVoice off locked",
      "g_textHdIntercom on locked",
      "g_textVoicePrompt on",
      "g_textFmStationGuide off",
      "g_textSidetone on",
      "g_textNoiseReduction on",
  };
  EXPECT_EQ(Grid(Device(0x5510, Version(3, 0)), working), join({headset30, camera3, sources}));

  // Recording on: the sources open and keep their own values.
  working.SetSoundRecordingW10At6(1);
  // headset30 has 11 lines and camera3 has 8, so index 19 is the recording switch and 20 to 23 are
  // the sources, now open but still without help.
  const std::vector<std::string> open = Grid(Device(0x5510, Version(3, 0)), working);
  EXPECT_EQ(open[19], "g_textSpeakerSoundRecording on");
  EXPECT_EQ(open[20], "g_textSubRowMusic on no help");
  EXPECT_EQ(open[23], "g_textSubRowPhone off no help");
}

// 0x5580, 0x5570 and 0x5576: the HD speaker unlocks the equaliser and locks
// Audio Boost (on 0x5570 by variant); 0x5570 drops its Station Guide in
// device state 4.
TEST(GridRowsFamily5570, TheHdSpeakerAndTheVariantDecideTheLocks) {
  // Audio mix 0, so the core rows are open. w18 is 0, so Audio Boost reads on.
  CDeviceSettings working = HeadsetRecord({.voxPhone = 1,
                                           .voxIntercom = 1,
                                           .sourcePriority = 1,
                                           .hdVoice = 1,
                                           .hdIntercom = 1,
                                           .fmGuide = 1,
                                           .highQualityA2dp = 1});
  working.m_words[19] = 1;
  // HD speaker on: from 2.6 on 0x5580 and 1.4 on 0x5570, Audio Boost is locked and the equaliser
  // open.
  working.SetHdSpeakerW1At9(1);
  working.SetAudioEqualizerW1At5To8(3);
  // Seven rows shared by the mix tables, ending with the voice prompt.
  const std::vector<std::string> core = {
      "g_textVoxPhone on", "g_textVoxIntercom on", "g_textAudioMix off",   "g_textAudioSourcePriority sel 1 of 2",
      "g_textHdVoice on",  "g_textHdIntercom on",  "g_textVoicePrompt on",
  };
  const auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
    before.insert(before.end(), core.begin(), core.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  const std::vector<std::string> tail = {"g_textFmStationGuide on", "g_textSidetone off", "g_textNoiseReduction on"};
  // The three speaker lines with the speaker on.
  const std::vector<std::string> speakerOn = {"g_textAudioBoost on locked", "g_textHdSpeakerAccessory on",
                                              "g_textAudioEqualizer sel 3 of 5"};
  // 0x5580 at 1.9: no mix or speaker rows, and an A2DP row after the guide.
  EXPECT_EQ(Grid(Device(0x5580, Version(1, 9)), working),
            (std::vector<std::string>{"g_textAudioBoost on", "g_textVoxPhone on", "g_textVoxIntercom on",
                                      "g_textHdIntercom on", "g_textVoicePrompt on", "g_textFmStationGuide on",
                                      "g_textHighQualityA2dp on", "g_textSidetone off", "g_textNoiseReduction on"}));
  // 2.5: Audio Boost first, then core and tail, no speaker rows.
  const std::vector<std::string> mix = with({"g_textAudioBoost on"}, tail);
  EXPECT_EQ(Grid(Device(0x5580, Version(2, 5)), working), mix);
  // From 2.6, Audio Boost moves after the tail together with the speaker rows. Variants 0 to 2
  // agree on 0x5580.
  for (const int variant : {0, 1, 2}) {
    EXPECT_EQ(Grid(Device(0x5580, Version(2, 6), variant), working),
              with({}, {"g_textFmStationGuide on", "g_textSidetone off", "g_textNoiseReduction on", speakerOn[0],
                        speakerOn[1], speakerOn[2]}))
        << "variant " << variant;
  }
  // 0x5570 at 1.3 gives the mix table for variants 0 and 2 in both states; the guide stays in
  // state 4.
  for (const int variant : {0, 2}) {
    for (const int state : {3, 4}) EXPECT_EQ(Grid(Device(0x5570, Version(1, 3), variant, state), working), mix);
  }
  // 0x5570 from 1.4, by variant.
  const std::vector<std::string> variant0 =
      with({}, {"g_textFmStationGuide on", "g_textSidetone off", "g_textNoiseReduction on",
                "g_textAudioBoost on locked", "g_textHdSpeakerAccessory on", "g_textAudioEqualizer sel 3 of 5"});
  // From 1.4 with variant 0 the speaker rows close the list. In state 4 index 7, the guide, is
  // removed.
  EXPECT_EQ(Grid(Device(0x5570, Version(1, 4), 0, 3), working), variant0);
  EXPECT_EQ(Grid(Device(0x5570, Version(1, 4), 0, 4), working), Without(variant0, 7));
  std::vector<std::string> variant1 = variant0;
  // Variant 1: index 10, Audio Boost, is not locked although the speaker is on.
  variant1[10] = "g_textAudioBoost on";
  EXPECT_EQ(Grid(Device(0x5570, Version(1, 4), 1, 3), working), variant1);
  std::vector<std::string> variant2 = variant0;
  // Variant 2 (at 2.0) locks the speaker row itself, at index 11.
  variant2[11] = "g_textHdSpeakerAccessory on locked";
  EXPECT_EQ(Grid(Device(0x5570, Version(2, 0), 2, 3), working), variant2);
  // Speaker off for the last two grids.
  working.SetHdSpeakerW1At9(0);
  // State 4 drops the guide, shifting Audio Boost to 9, the speaker to 10 and the equaliser to 11.
  const std::vector<std::string> off2 = Grid(Device(0x5570, Version(2, 0), 2, 4), working);
  EXPECT_EQ(off2[9], "g_textAudioBoost on locked") << "variant 2 locks Audio Boost whatever the speaker";
  EXPECT_EQ(off2[10], "g_textHdSpeakerAccessory off locked");
  EXPECT_EQ(off2[11], "g_textAudioEqualizer sel 3 of 5 locked");
  // Variant 0 in state 3 with the speaker off: Audio Boost at 10 is open, and the equaliser at 12
  // is locked.
  const std::vector<std::string> off0 = Grid(Device(0x5570, Version(2, 0), 0, 3), working);
  EXPECT_EQ(off0[10], "g_textAudioBoost on");
  EXPECT_EQ(off0[12], "g_textAudioEqualizer sel 3 of 5 locked");

  // 0x5576: Auto Start Recording first, Audio Boost before the core rows, and no speaker or A2DP
  // rows.
  EXPECT_EQ(Grid(Device(0x5576, Version(1, 0)), working),
            (std::vector<std::string>{
                "g_textAutoStartRecording off", "g_textAudioBoost on", "g_textVoxPhone on", "g_textVoxIntercom on",
                "g_textAudioMix off", "g_textAudioSourcePriority sel 1 of 2", "g_textHdVoice on", "g_textHdIntercom on",
                "g_textVoicePrompt on", "g_textFmStationGuide on", "g_textSidetone off", "g_textNoiseReduction on"}));
}

// 0x5530 (four tiers, device state 4 from 2.1), 0x5532 and 0x5550.
TEST(GridRowsFamily5530, TiersOf0x5530And0x5550) {
  // voicePrompt 1 reads off and noiseReduction 1 reads off. Audio Boost 0 reads on.
  CDeviceSettings working = HeadsetRecord({.voxIntercom = 1,
                                           .audioMix = 1,
                                           .hdVoice = 1,
                                           .voicePrompt = 1,
                                           .fmGuide = 1,
                                           .sidetone = 1,
                                           .noiseReduction = 1});
  // Eleven rows from 2.0, with the guide at index 8.
  const std::vector<std::string> from20 = {
      "g_textAudioBoost on",
      "g_textVoxPhone off",
      "g_textVoxIntercom on",
      "g_textAudioMix on",
      "g_textAudioSourcePriority sel 0 of 2 locked",
      "g_textHdVoice on locked",
      "g_textHdIntercom off locked",
      "g_textVoicePrompt off",
      "g_textFmStationGuide on",
      "g_textSidetone on",
      "g_textNoiseReduction off",
  };
  // 0x5532: HD Voice without a mix row, plus an A2DP row.
  const std::vector<std::string> rows5532 = {
      "g_textAudioBoost on",  "g_textVoxPhone off",       "g_textVoxIntercom on",    "g_textHdVoice on",
      "g_textHdIntercom off", "g_textVoicePrompt off",    "g_textFmStationGuide on", "g_textHighQualityA2dp off",
      "g_textSidetone on",    "g_textNoiseReduction off",
  };
  // 0x5530 at 1.3: eight rows, without HD Voice or the guide.
  EXPECT_EQ(Grid(Device(0x5530, Version(1, 3)), working),
            (std::vector<std::string>{"g_textAudioBoost on", "g_textVoxPhone off", "g_textVoxIntercom on",
                                      "g_textHdIntercom off", "g_textVoicePrompt off", "g_textHighQualityA2dp off",
                                      "g_textSidetone on", "g_textNoiseReduction off"}));
  // At 1.4, 0x5530 matches 0x5532.
  EXPECT_EQ(Grid(Device(0x5530, Version(1, 4)), working), rows5532);
  // At 2.0, state 4 keeps the guide. From 2.1, state 4 removes index 8.
  EXPECT_EQ(Grid(Device(0x5530, Version(2, 0), 0, 4), working), from20);
  EXPECT_EQ(Grid(Device(0x5530, Version(2, 1), 0, 3), working), from20);
  EXPECT_EQ(Grid(Device(0x5530, Version(2, 1), 0, 4), working), Without(from20, 8));
  // 0x5532 gives the same rows at 1.0 and at 3.0 with variant 2 in state 4.
  for (const Device& device : {Device(0x5532, Version(1, 0)), Device(0x5532, Version(3, 0), 2, 4)}) {
    EXPECT_EQ(Grid(device, working), rows5532);
  }
  // 0x5550 at 1.1 has an HD intercom row, which 1.2 drops.
  EXPECT_EQ(
      Grid(Device(0x5550, Version(1, 1)), working),
      (std::vector<std::string>{"g_textAudioBoost on", "g_textHdIntercom off", "g_textVoicePrompt off",
                                "g_textFmStationGuide on", "g_textHighQualityA2dp off", "g_textNoiseReduction off"}));
  EXPECT_EQ(Grid(Device(0x5550, Version(1, 2)), working),
            (std::vector<std::string>{"g_textAudioBoost on", "g_textVoicePrompt off", "g_textFmStationGuide on",
                                      "g_textHighQualityA2dp off", "g_textNoiseReduction off"}));
  // At 2.0 the audio mix locks source priority and HD Voice, and A2DP goes.
  EXPECT_EQ(Grid(Device(0x5550, Version(2, 0)), working),
            (std::vector<std::string>{"g_textAudioBoost on", "g_textAudioMix on",
                                      "g_textAudioSourcePriority sel 0 of 2 locked", "g_textHdVoice on locked",
                                      "g_textVoicePrompt off", "g_textFmStationGuide on", "g_textNoiseReduction off"}));
}

// Channel units: choices only, none with a help button. The volume and the
// microphone sensitivity show w - 8, the channel w0 - 1; a value outside the
// options leaves the choice without a selection.
TEST(GridRowsFamily3560, ChannelUnitsAndTheNumberedFirmwareTest) {
  // w0 = 3 gives channel 3 - 1 = 2. w1 = 10 gives volume 10 - 8 = 2. w2 = 12 gives microphone 12 -
  // 8 = 4.
  CDeviceSettings working;
  working.m_words[0] = 3;
  working.m_words[1] = 10;
  working.m_words[2] = 12;
  const std::string channel = "g_textChannel sel 2 of 9 no help";
  const std::string volume = "g_textVolume sel 2 of 5 no help";
  const std::string microphone = "g_textMicSensitivity2 sel 4 of 5 no help";
  const std::vector<std::string> all = {channel, volume, microphone};
  // One expected row list per product and firmware.
  struct Case {
    int product;
    FirmwareVersion firmware;
    std::vector<std::string> rows;
  };
  // On 0x3560 the microphone row needs 1.4 with build number 3 or above, or 2.0. Number 2 on 1.4,
  // and number 9 on 1.3, show only channel and volume. 0x3570 shows its volume and microphone only
  // from number 3. 0x3540 and 0x3500 show the channel alone.
  const Case cases[] = {
      {0x3560, Version(1, 4, 0, 2), {channel, volume}}, {0x3560, Version(1, 4, 0, 3), all},
      {0x3560, Version(1, 4, VERSION_TYPE_RC, 3), all},  // the type is not looked at
      {0x3560, Version(1, 3, 0, 9), {channel, volume}}, {0x3560, Version(2, 0), all},
      {0x3570, Version(1, 4, 0, 2), {channel}},         {0x3570, Version(1, 4, 0, 3), all},
      {0x3540, Version(9, 9, 0, 9), {channel}},         {0x3500, Version(1, 0), {channel}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Grid(Device(c.product, c.firmware), working), c.rows) << std::hex << c.product;
  }

  // Selection is w0 - 1 and w1 - 8. 1 and 8 give 0 and 0. 9 and 12 give 8 and 4. 0 and 7 give -1.
  // 10 and 13 give 9 and 5, each equal to its option count.
  for (const auto& [w0, w1, sel0, sel1] :
       {std::tuple{1, 8, 0, 0}, std::tuple{9, 12, 8, 4}, std::tuple{0, 7, -1, -1}, std::tuple{10, 13, 9, 5}}) {
    working.m_words[0] = w0;
    working.m_words[1] = w1;
    // 0x3560 at 1.0 shows two rows, so the microphone is absent.
    const std::vector<GridRowModel> rows = BuildGridRows(Device(0x3560, Version(1, 0)).Context(), working);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].selection, sel0);
    EXPECT_EQ(rows[1].selection, sel1);
  }
}

// In every language a channel is that language's word, a space and the
// number; the volume steps are the same digits everywhere.
TEST(GridRowsFamily3560, ChannelOptionsReadInEveryLanguage) {
  CDeviceSettings working;
  // A default record on 0x3560 at 2.0 gives the three choices, so all three option lists can be
  // read.
  const std::vector<GridRowModel> rows = BuildGridRows(Device(0x3560, Version(2, 0)).Context(), working);
  ASSERT_EQ(rows.size(), 3u);
  // Position 2 is "Channel 3" in UI language 0.
  EXPECT_EQ(TextOf(rows[0].options[2], 0), CString(L"Channel 3"));
  // Walks each UI language from 0 to kUiLanguageCount - 1.
  for (int language = 0; language < kUiLanguageCount; ++language) {
    const CString word = TextOf(TextRef{"g_textChannel"}, language);
    EXPECT_FALSE(word.IsEmpty());
    // Option position n - 1 holds channel n, formatted with that language's word.
    for (int n = 1; n <= 9; ++n) {
      EXPECT_EQ(TextOf(rows[0].options[static_cast<std::size_t>(n - 1)], language),
                CString::Formatted(L"%s %d", word, n));
    }
    // The volume and microphone options are bare digits 1 to 5 in each language.
    for (int n = 1; n <= 5; ++n) {
      EXPECT_EQ(TextOf(rows[1].options[static_cast<std::size_t>(n - 1)], language), CString::Formatted(L"%d", n));
      EXPECT_EQ(TextOf(rows[2].options[static_cast<std::size_t>(n - 1)], language), CString::Formatted(L"%d", n));
    }
  }
}

// The 0x3110 family reads single bits of w0, w1 and w3, each in its own
// sense; the firmware moves rows, device state 4 drops the station guide.
class GridRowsFamily3110 : public ::testing::Test {
 protected:
  // Sets the three words once per test object, so each TEST_F starts from the same record.
  GridRowsFamily3110() {
    // w0: VOX phone, voice prompt bit (Disable), station guide and guest
    // mode set; Audio Boost and noise reduction bits clear (Enable).
    working.m_words[0] = 1 << 0 | 1 << 3 | 1 << 12 | 1 << 15;
    // w1: VOX sensitivity 3, smart volume 2, volume management on, Veilmix
    // sensitivity 5, voice command off, Audio Tandrel on.
    working.m_words[1] = 3 | 2 << 3 | 1 << 6 | 5 << 7 | 1 << 11;
    // w3: equaliser 2, HD speaker off, Reach-Out on.
    working.m_words[3] = 2 << 11 | 1 << 14;
  }
  CDeviceSettings working;
  // The language field is 0, shown as "sel 0 of 11".
  const std::string language = "g_textUnitLanguage sel 0 of 11";
  const std::string boost = "g_textAudioBoost on";
  const std::string voxPhone = "g_textVoxPhone on";
  const std::string voxIntercom = "g_textVoxIntercom off";
  const std::string tandrel = "g_textIntercomAudioMix on";
  const std::string hdIntercomFree = "g_textHdIntercom off";
  // From11 and From31 use the locked form of the HD intercom, Below11 the open one.
  const std::string hdIntercom = "g_textHdIntercom off locked";
  const std::string voicePrompt = "g_textVoicePrompt off";
  const std::string a2dp = "g_textHighQualityA2dp off";
  const std::string sidetone = "g_textSidetone off";
  const std::string noise = "g_textNoiseReduction on";
  const std::string fmGuide = "g_textFmStationGuide on";
  const std::string guest = "g_textGuestMode on";
  // VOX sensitivity 3 shows as 2, smart volume 2 as 2, and Veilmix sensitivity 5 as 4.
  const std::string voxSensitivity = "g_textVoxSensitivity sel 2 of 5";
  const std::string smartVolume = "g_textSmartVolumeControl sel 2 of 4";
  const std::string volumeManagement = "g_textBackgroundAudioVolumeManagement on";
  const std::string veilmix = "g_textBackgroundAudioSensitivity sel 4 of 5";
  const std::string voiceCommand = "g_textVoiceCommand off";
  // The HD speaker bit is clear, so the equaliser line below carries " locked".
  const std::string hdSpeaker = "g_textHdSpeakerAccessory off";
  const std::string equalizerLocked = "g_textAudioEqualizer sel 2 of 5 locked";
  const std::string reachOut = "g_textMeshReachOut on";

  // Fifteen rows: no tandrel, an open HD intercom, and guest mode after the guide.
  std::vector<std::string> Below11() const {
    return {boost,   voxPhone, voxIntercom,    hdIntercomFree, voicePrompt,      a2dp,    sidetone,    noise,
            fmGuide, guest,    voxSensitivity, smartVolume,    volumeManagement, veilmix, voiceCommand};
  }
  // Sixteen rows: the tandrel after VOX intercom, and a locked HD intercom.
  std::vector<std::string> From11() const {
    return {boost, voxPhone, voxIntercom, tandrel,        hdIntercom,  voicePrompt,      a2dp,    sidetone,
            noise, fmGuide,  guest,       voxSensitivity, smartVolume, volumeManagement, veilmix, voiceCommand};
  }
  // From 3.1: no Audio Boost in front, the speaker rows at the end.
  std::vector<std::string> From31(const std::vector<std::string>& tail) const {
    // Fourteen rows: no Audio Boost in front and no guest mode. The tail is appended after the
    // voice command.
    std::vector<std::string> rows = {voxPhone,    voxIntercom,      tandrel, hdIntercom,  voicePrompt,
                                     a2dp,        sidetone,         noise,   fmGuide,     voxSensitivity,
                                     smartVolume, volumeManagement, veilmix, voiceCommand};
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
  }
  // Returns rows with first put in front.
  static std::vector<std::string> With(std::string first, std::vector<std::string> rows) {
    rows.insert(rows.begin(), std::move(first));
    return rows;
  }
};

TEST_F(GridRowsFamily3110, TheFirmwareMovesRowsAndTheDeviceStateDropsTheGuide) {
  // The language, then From11: seventeen lines, with guest mode at index 11.
  const std::vector<std::string> from21 = With(language, From11());
  // 3.0 removes guest mode at index 11.
  const std::vector<std::string> from30 = Without(from21, 11);
  // The language, fourteen rows, then boost, speaker and equaliser. The guide is at index 9.
  const std::vector<std::string> from31 = With(language, From31({boost, hdSpeaker, equalizerLocked}));
  // From 3.4, Reach-Out (w3 bit 14) is appended last.
  std::vector<std::string> from34 = from31;
  from34.push_back(reachOut);
  struct Case {
    int product;
    FirmwareVersion firmware;
    int state;
    std::vector<std::string> rows;
  };
  // On 0x3110, state 4 keeps the guide up to 3.0 and drops index 9 from 3.3. 0x3146 keeps it in
  // state 4. 0x3127 at 3.4 still shows From11. 0x3112 and 0x3114 show no language row and lose
  // guest mode (index 10) from 3.0.
  const Case cases[] = {
      {0x3110, Version(1, 0), 3, Below11()},
      {0x3110, Version(1, 1), 4, From11()},
      {0x3110, Version(2, 1), 3, from21},
      {0x3110, Version(3, 0), 4, from30},
      {0x3110, Version(3, 1), 3, from31},
      {0x3110, Version(3, 3), 4, Without(from31, 9)},
      {0x3110, Version(3, 4), 3, from34},
      {0x3110, Version(3, 10), 4, Without(from34, 9)},
      {0x3140, Version(1, 0), 3, from30},
      {0x3146, Version(1, 0), 4, from31},
      {0x3127, Version(3, 4), 4, From11()},
      {0x3112, Version(1, 0), 3, Below11()},
      {0x3112, Version(2, 9), 3, From11()},
      {0x3112, Version(3, 0), 4, Without(From11(), 10)},
      {0x3112, Version(3, 1), 4, From31({boost, hdSpeaker, equalizerLocked})},
      {0x3114, Version(1, 0), 3, Below11()},
      {0x3114, Version(1, 1), 3, From11()},
      {0x3114, Version(3, 4), 4, Without(From11(), 10)},
  };
  // The message gives the product in hex and the firmware in decimal.
  for (const Case& c : cases) {
    EXPECT_EQ(Grid(Device(c.product, c.firmware, 0, c.state), working), c.rows)
        << std::hex << c.product << " " << std::dec << c.firmware.major << "." << c.firmware.minor;
  }
}

// With both words clear, only the switches shown at 0 read Enable.
TEST_F(GridRowsFamily3110, ClearWordsShowTheInvertedSwitchesOn) {
  // A default-constructed record, whose words these tests treat as clear.
  const CDeviceSettings clear;
  std::vector<std::string> on;
  // Collects the labels of the switches that read on; choices are skipped.
  for (const GridRowModel& row : BuildGridRows(Device(0x3110, Version(1, 1)).Context(), clear)) {
    if (!row.choice && row.switchOn) on.push_back(row.label.name);
  }
  // Only these three switches read Enable with clear bits.
  EXPECT_EQ(on, (std::vector<std::string>{"g_textAudioBoost", "g_textVoicePrompt", "g_textNoiseReduction"}));
}

// From 3.1 the HD speaker locks Audio Boost and unlocks the equaliser; on
// 0x3110 variant 2 locks both switches and any variant but 0 and 2 neither;
// 0x3146 keeps the locks of variant 0 whatever its variant.
TEST_F(GridRowsFamily3110, TheHdSpeakerAndTheVariantDecideTheLocks) {
  struct Case {
    int product;
    int variant;
    bool hdSpeaker;
    bool boostEnabled, speakerEnabled, equalizerEnabled;
  };
  // Variant 0: the speaker locks Audio Boost and opens the equaliser. Variant 2 also locks both
  // switches whatever the speaker. Variant 1 never locks Audio Boost. 0x3146 with variant 2, and
  // 0x3112 with variant 2, behave as variant 0.
  const Case cases[] = {
      {0x3110, 0, false, true, true, false},   {0x3110, 0, true, false, true, true},
      {0x3110, 2, false, false, false, false}, {0x3110, 2, true, false, false, true},
      {0x3110, 1, false, true, true, false},   {0x3110, 1, true, true, true, true},
      {0x3146, 2, true, false, true, true},    {0x3146, 1, false, true, true, false},
      {0x3112, 2, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.product << " variant " << c.variant << " hd " << c.hdSpeaker);
    // Replaces all of w3 with bit 10 or nothing, clearing the constructor's equaliser and
    // Reach-Out bits.
    working.m_words[3] = c.hdSpeaker ? 1 << 10 : 0;
    const std::vector<GridRowModel> rows =
        BuildGridRows(Device(c.product, Version(3, 1), c.variant).Context(), working);
    // At 3.1, 0x3110 has 1 + 14 + 3 = 18 rows and 0x3112 has 17. In both the last three are boost,
    // speaker and equaliser, so size - 3 finds Audio Boost.
    ASSERT_GE(rows.size(), 17u);
    const std::size_t boostRow = rows.size() - 3;
    EXPECT_STREQ(rows[boostRow].label.name, "g_textAudioBoost");
    EXPECT_EQ(rows[boostRow].enabled, c.boostEnabled);
    EXPECT_EQ(rows[boostRow + 1].enabled, c.speakerEnabled);
    // The speaker switch follows w3 bit 10.
    EXPECT_EQ(rows[boostRow + 1].switchOn, c.hdSpeaker);
    EXPECT_EQ(rows[boostRow + 2].enabled, c.equalizerEnabled);
  }
}

// 0x3112 from 3.3: three speakers; the second brings its own presets, any
// speaker but the first locks Audio Boost and unlocks the equaliser.
TEST_F(GridRowsFamily3110, TheSpeakersChosenDecideTheEqualiserOf0x3112) {
  struct Case {
    int code;
    int speakerSelection;
    const char* firstPreset;
    bool boostEnabled, equalizerEnabled;
  };
  const Case cases[] = {
      {0, 0, "g_textOff", true, false},
      {1, 1, "g_textEqMusicBalance", false, true},
      {2, 2, "g_textOff", false, true},
      {3, 3, "g_textOff", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The speaker code goes in from bit 14, and equaliser 4 at bit 11.
    working.m_words[3] = c.code << 14 | 4 << 11;
    const std::vector<GridRowModel> rows = BuildGridRows(Device(0x3112, Version(3, 3)).Context(), working);
    // Seventeen rows: Audio Boost at 14, the speaker choice at 15, the equaliser at 16.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_STREQ(rows[14].label.name, "g_textAudioBoost");
    EXPECT_EQ(rows[14].enabled, c.boostEnabled);
    EXPECT_STREQ(rows[15].label.name, "g_textSpeakers");
    EXPECT_EQ(rows[15].options.size(), 3u);
    // The selection is the code itself, so code 3 equals the count of three options.
    EXPECT_EQ(rows[15].selection, c.speakerSelection);
    EXPECT_EQ(rows[16].selection, 4);
    ASSERT_EQ(rows[16].options.size(), 5u);
    // Code 1 switches the equaliser to its own preset list. The other codes keep the list starting
    // with "g_textOff".
    EXPECT_STREQ(rows[16].options[0].name, c.firstPreset);
    EXPECT_EQ(rows[16].enabled, c.equalizerEnabled);
  }
}

// The small units of the 0x3110 family: device state 4 drops the station
// guide (before the voice command on 0x3124, 0x3126 and 0x3144, last on the
// others); 0x3152 has none; 0x3150 reads its language from w1.
TEST(GridRowsFamily3128, SmallUnitsAndTheStationGuide) {
  CDeviceSettings working;
  // Voice command on, and every other bit of w1 clear.
  working.m_words[1] = 1 << 10;  // voice command on
  // Channel setting 1 shows as 1 - 1 = 0.
  working.SetChannelSettingW3At6To9(1);
  working.SetDeviceLanguageW3At0To3(3);
  // The w1 language field, which only 0x3150 shows.
  working.SetDeviceLanguageW1At4To7(2);
  const std::string prompt = "g_textVoicePrompt on";
  const std::string sidetone = "g_textSidetone off";
  const std::string noise = "g_textNoiseReduction on";
  const std::string guide = "g_textFmStationGuide off";
  const std::string command = "g_textVoiceCommand on";
  const std::string channel = "g_textChannelSetting sel 0 of 9";
  const std::string languageW3 = "g_textUnitLanguage sel 3 of 11";
  const std::string languageW1 = "g_textUnitLanguage sel 2 of 11";
  struct Case {
    int product;
    int state;
    std::vector<std::string> rows;
  };
  // State 4 drops the guide: last on 0x3128, before the voice command on 0x3124 and 0x3144. 0x3152
  // shows no guide in either state. 0x3150 shows only its w1 language and the prompt, plus the
  // guide outside state 4.
  const Case cases[] = {
      {0x3128, 4, {channel, prompt, sidetone, noise}},
      {0x3128, 3, {channel, prompt, sidetone, noise, guide}},
      {0x3124, 4, {languageW3, prompt, sidetone, command}},
      {0x3124, 3, {languageW3, prompt, sidetone, guide, command}},
      {0x3126, 3, {languageW3, prompt, sidetone, guide, command}},
      {0x3144, 4, {languageW3, prompt, sidetone, command}},
      {0x3144, 3, {languageW3, prompt, sidetone, guide, command}},
      {0x3152, 3, {languageW3, prompt, sidetone, command}},
      {0x3152, 4, {languageW3, prompt, sidetone, command}},
      {0x3150, 4, {languageW1, prompt}},
      {0x3150, 3, {languageW1, prompt, guide}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Grid(Device(c.product, Version(1, 0), 0, c.state), working), c.rows)
        << std::hex << c.product << std::dec << " state " << c.state;
  }
  // Clears bits 6 to 9. Code 0 gives 0 - 1 = -1.
  working.m_words[3] &= ~(0xF << 6);  // channel code 0
  EXPECT_EQ(BuildGridRows(Device(0x3128, Version(1, 0)).Context(), working)[0].selection, -1);
}

// The 0x6801 units: 0x6814 shows the adaptive light only below 1.0 number
// 5; 0x6804 adds the Zedo VOX sensitivity (the code itself) and Reach-Out.
TEST(GridRowsFamily6801, LanguageAndPromptsAndTheAdaptiveLightOfOldFirmware) {
  CDeviceSettings working;
  working.m_words[2] = 4;                // headset language 4
  working.m_words[0] = 1 << 1 | 1 << 6;  // voice prompt and adaptive light on, Reach-Out off
  working.m_words[1] = 4 << 12;          // Zedo VOX sensitivity: Level 5
  // Two rows shared by the whole group.
  const std::vector<std::string> basic = {"g_textHeadsetLanguage sel 4 of 11", "g_textVoicePrompt on"};
  std::vector<std::string> withLight = basic;
  withLight.push_back("g_textAdaptiveLight on");
  std::vector<std::string> rows6804 = basic;
  rows6804.insert(rows6804.end(), {"g_textMeshVoxSensitivity sel 4 of 5", "g_textMeshReachOut off"});
  struct Case {
    int product;
    FirmwareVersion firmware;
    std::vector<std::string> rows;
  };
  // 0x6814 shows the adaptive light at 1.0 build number 4. Number 5, even of type RC, and 1.1 do
  // not.
  const Case cases[] = {
      {0x6801, Version(1, 0), basic},           {0x6803, Version(2, 0), basic},
      {0x6831, Version(1, 0), basic},           {0x6824, Version(1, 0), basic},
      {0x6814, Version(1, 0, 0, 4), withLight}, {0x6814, Version(1, 0, VERSION_TYPE_RC, 5), basic},
      {0x6814, Version(1, 1, 0, 0), basic},     {0x6804, Version(1, 0), rows6804},
  };
  for (const Case& c : cases) EXPECT_EQ(Grid(Device(c.product, c.firmware), working), c.rows) << std::hex << c.product;
  // 5 << 12 gives selection 5, and w2 = 11 gives 11. Both are shown as the code itself.
  working.m_words[1] = 5 << 12;
  working.m_words[2] = 11;
  const std::vector<GridRowModel> rows = BuildGridRows(Device(0x6804, Version(1, 0)).Context(), working);
  EXPECT_EQ(rows[0].selection, 11);
  EXPECT_EQ(rows[2].selection, 5);
}

// 0x5553 to 0x6510: one table each; with w0 clear only Voice Prompt reads
// Enable; a sensitivity code of 0 and an equaliser code of 5 select nothing.
TEST(GridRowsFamily5553, OneTableEachAndTheSenseOfTheBits) {
  CDeviceSettings working;
  working.m_words[0] = 1 << 13 | 1 << 12;  // HD voice and station guide on, VOX phone off, voice prompt on
  // Equaliser 2 at bit 4, VOX code 3 at bit 7 shown as 2, volume management at bit 10, and
  // background code 5 at bit 11 shown as 4.
  working.m_words[1] = 2 << 4 | 3 << 7 | 1 << 10 | 5 << 11;
  working.m_words[2] = 1 << 5 | 4;  // Reach-Out on, language 4
  const std::string equalizer = "g_textAudioEqualizer sel 2 of 5";
  const std::string language = "g_textHeadsetLanguage sel 4 of 11";
  const std::string voxPhone = "g_textVoxPhone off";
  const std::string hdVoice = "g_textHdVoice on";
  const std::string prompt = "g_textVoicePrompt on";
  const std::string guide = "g_textFmStationGuide on";
  const std::string vox = "g_textVoxSensitivity sel 2 of 5";
  const std::string management = "g_textBackgroundAudioVolumeManagement on";
  const std::string background = "g_textBackgroundAudioSensitivity sel 4 of 5";
  struct Case {
    int product;
    std::vector<std::string> rows;
  };
  // 0x5630 and 0x5632 show one VOX sensitivity row at sel 4, unlike the sel 2 the other tables
  // show for that label. 0x5600 adds Reach-Out from w2 bit 5.
  const Case cases[] = {
      {0x5630, {"g_textVoxSensitivity sel 4 of 5"}},
      {0x5632, {"g_textVoxSensitivity sel 4 of 5"}},
      {0x5553, {equalizer, hdVoice, prompt, guide, language}},
      {0x5600, {language, voxPhone, hdVoice, prompt, guide, vox, management, background, "g_textMeshReachOut on"}},
      {0x6500, {equalizer, voxPhone, hdVoice, prompt, vox, management, background}},
      {0x6510, {equalizer, voxPhone, hdVoice, prompt, vox, management, background}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Grid(Device(c.product, Version(1, 0)), working), c.rows) << std::hex << c.product;

  working.m_words[0] = 0;
  working.m_words[1] = 5 << 4;  // equaliser code 5, both sensitivities 0
  const std::vector<GridRowModel> rows = BuildGridRows(Device(0x6500, Version(1, 0)).Context(), working);
  // Equaliser code 5 is selected as 5, equal to its option count.
  EXPECT_EQ(rows[0].selection, 5);
  // Both sensitivities at code 0 show as -1.
  EXPECT_EQ(rows[4].selection, -1);
  EXPECT_EQ(rows[6].selection, -1);
  // With w0 clear the voice prompt still reads on.
  EXPECT_EQ(Grid(Device(0x6500, Version(1, 0)), working)[3], "g_textVoicePrompt on");
}

// 0x3170, 0x321D and 0x3264 share one row list; 0x3170 adds Reach-Out from
// 1.2 and lists Czech and Brazilian Portuguese after the first nine
// languages; 0x3264 has the music presets, Audio Boost and the assistant.
TEST(GridRowsFamily3170, OneRowListCutThreeWays) {
  CDeviceSettings working;
  working.m_words[0] = 1 << 1 | 1 << 3 | 1 << 12;  // VOX intercom on, prompt off, guide on; boost, noise on
  working.m_words[1] = 1 | 1 << 6 | 1 << 11;       // VOX sensitivity 1, management and tandrel on
  working.m_words[3] = 1 << 10 | 3 << 11;          // HD voice on, equaliser 3
  working.m_words[4] = 1 << 8 | 1 << 9;            // assistant and Reach-Out on
  // The five switch rows shared by all three products.
  const std::vector<std::string> head = {"g_textVoxPhone off", "g_textVoxIntercom on", "g_textIntercomAudioMix on",
                                         "g_textHdIntercom off", "g_textHdVoice on"};
  // VOX code 1 shows as 0. The background sensitivity shows -1 with this w1.
  const std::vector<std::string> tail = {"g_textVoicePrompt off",
                                         "g_textSidetone off",
                                         "g_textNoiseReduction on",
                                         "g_textFmStationGuide on",
                                         "g_textVoxSensitivity sel 0 of 5",
                                         "g_textSmartVolumeControl sel 0 of 4",
                                         "g_textBackgroundAudioVolumeManagement on",
                                         "g_textBackgroundAudioSensitivity sel -1 of 5"};
  const auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
  };
  const std::vector<std::string> choices = {"g_textHeadsetLanguage sel 0 of 11", "g_textAudioEqualizer sel 3 of 5"};
  // Two choices, then head, then tail: 0x3170 at 1.1.
  const std::vector<std::string> rows3170 = join({choices, head, tail});
  EXPECT_EQ(Grid(Device(0x3170, Version(1, 1)), working), rows3170);
  // From 1.2, Reach-Out (w4 bit 9) is appended.
  EXPECT_EQ(Grid(Device(0x3170, Version(1, 2)), working), join({rows3170, {"g_textMeshReachOut on"}}));
  // 0x321D at 9.9 has a four-line tail and no Reach-Out.
  EXPECT_EQ(Grid(Device(0x321D, Version(9, 9)), working),
            join({choices,
                  head,
                  {"g_textVoicePrompt off", "g_textSidetone off", "g_textFmStationGuide on",
                   "g_textVoxSensitivity sel 0 of 5"}}));
  // 0x3264 adds Audio Boost after the choices and the voice assistant after head.
  EXPECT_EQ(Grid(Device(0x3264, Version(1, 0)), working),
            join({choices, {"g_textAudioBoost on"}, head, {"g_textVoiceAssistant on"}, tail}));

  const std::vector<GridRowModel> rows = BuildGridRows(Device(0x3264, Version(1, 0)).Context(), working);
  // 0x3264's equaliser starts with the music preset, 0x321D's with "g_textOff".
  EXPECT_STREQ(rows[1].options[0].name, "g_textEqMusicBalance");
  const std::vector<GridRowModel> rows321D = BuildGridRows(Device(0x321D, Version(1, 0)).Context(), working);
  EXPECT_STREQ(rows321D[1].options[0].name, "g_textOff");
  // List positions 9 and 10 carry text indices 11 and 12.
  EXPECT_EQ(rows321D[0].options[9].index, 11);  // Czech at position 9
  EXPECT_EQ(rows321D[0].options[10].index, 12);
}

// 0x3320, 0x3310 and 0x3330: the unit-language list follows the language
// set the device reports; on 0x3310 and 0x3330 the HD speaker accessory
// (w1 bit 13) unlocks the equaliser.
TEST(GridRowsFamily3320, LanguageSetsAndTheHdSpeakerLock) {
  CDeviceSettings working;
  working.m_words[0] = 1 << 0 | 1 << 11 | 1 << 12;  // VOX phone, HD intercom, guide on; prompt and noise on
  working.m_words[1] = 2 | 1 << 12;                 // VOX sensitivity 2, advanced features on
  working.m_words[3] = 1 << 10 | 4 << 11;           // HD voice on, equaliser 4
  // Fourteen rows shared by the three products after their language and equaliser rows.
  const std::vector<std::string> body = {"g_textVoxPhone on",
                                         "g_textVoxIntercom off",
                                         "g_textIntercomAudioMix off",
                                         "g_textHdIntercom on",
                                         "g_textHdVoice on",
                                         "g_textVoicePrompt on",
                                         "g_textSidetone off",
                                         "g_textNoiseReduction on",
                                         "g_textFmStationGuide on",
                                         "g_textVoxSensitivity sel 1 of 5",
                                         "g_textSmartVolumeControl sel 0 of 4",
                                         "g_textBackgroundAudioVolumeManagement off",
                                         "g_textBackgroundAudioSensitivity sel -1 of 5",
                                         "g_textAdvancedFeatures on"};
  const auto rows = [&](std::vector<std::string> head) {
    head.insert(head.end(), body.begin(), body.end());
    return head;
  };
  struct Case {
    int product;
    int languageSet;
    std::vector<std::string> rows;
    // The first option's text in UI language 0.
    const char* firstLanguage;
  };
  // Set 0 gives eleven languages and sets 1, 2 and 7 ten. Set 2 on 0x3320 and set 7 on 0x3330
  // start with Russian. 0x3310 and 0x3330 lock the equaliser while w1 bit 13 is clear.
  const Case cases[] = {
      {0x3320, 0, rows({"g_textUnitLanguage sel 0 of 11", "g_textAudioEqualizer sel 4 of 5"}), "English"},
      {0x3320, 1, rows({"g_textUnitLanguage sel 0 of 10", "g_textAudioEqualizer sel 4 of 5"}), "English"},
      {0x3320, 2, rows({"g_textUnitLanguage sel 0 of 10", "g_textAudioEqualizer sel 4 of 5"}), "Russian"},
      {0x3310, 0,
       rows({"g_textUnitLanguage sel 0 of 11", "g_textHdSpeakerAccessory off",
             "g_textAudioEqualizer sel 4 of 5 locked"}),
       "English"},
      {0x3330, 7,
       rows({"g_textUnitLanguage sel 0 of 10", "g_textHdSpeakerAccessory off",
             "g_textAudioEqualizer sel 4 of 5 locked"}),
       "Russian"},
  };
  for (const Case& c : cases) {
    // Variant 2 in state 4. The guide row stays in body for these products.
    Device device(c.product, Version(1, 0), 2, 4);
    // The language set is written to the device record's identity byte, not to the working copy.
    device.record.m_identityBytes[0] = c.languageSet;
    EXPECT_EQ(Grid(device, working), c.rows) << std::hex << c.product << " set " << c.languageSet;
    EXPECT_EQ(TextOf(BuildGridRows(device.Context(), working)[0].options[0], 0), CString(c.firstLanguage));
  }
  // Setting bit 13 turns the HD speaker on. The next grid checks that this opens the equaliser.
  working.m_words[1] |= 1 << 13;
  const std::vector<std::string> unlocked = Grid(Device(0x3310, Version(1, 0)), working);
  EXPECT_EQ(unlocked[1], "g_textHdSpeakerAccessory on");
  EXPECT_EQ(unlocked[2], "g_textAudioEqualizer sel 4 of 5");
}

}  // namespace
}  // namespace grid_rows_families_test
