// The grid rows of the 0x68xx headsets and 0x0068, every value read through
// the single-bit accessors of w0 and the number accessors of w1 and w2.
// The language list differs by product (0x683A and its kin show Chinese
// dialects, 0x6811 the list its device reports); 0x0068 and its group from
// firmware 2.1 number 2, and 0x6812 from 1.0 number 4, add Zedo Reach-Out.
// 0x6A01 to 0x6A04 show an empty grid.
#include "model/settings/shared_rows.h"

namespace family_68xx {
namespace grid_rows {

using namespace shared_rows;

// TableEntries fills {"g_textVoicePromptLanguages", 0 + i}, so this holds entries 0, 1 and 2. Only
// 0x6839 uses it.
constexpr auto kLanguages3 = TableEntries<3>("g_textVoicePromptLanguages", 0);
constexpr Pos kLanguageW2 = SETTING(DeviceLanguageW2);

// Every headset-language row reads the same w2 position and shows the code as-is. Only the option
// list differs by product.
constexpr RowSpec HeadsetLanguage(std::span<const TextRef> options) {
  return Choice({"g_textHeadsetLanguage"}, kLanguageW2, kAsIs, options);
}
// 0x6811's language: the list of language set 0 lacks entry 6, so there
// codes 7 and up show one position lower.
constexpr RowSpec UnitLanguage(Pos pos, std::span<const TextRef> options) {
  // Takes the position as well, since 0x6811's set 0 reads kLanguageIndexW2WithoutEntry6 while its
  // other sets read kLanguageW2.
  return Choice({"g_textUnitLanguage"}, pos, kAsIs, options);
}

constexpr RowSpec kEqualizer =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At4To7), kAsIs, kEqualizerPresets);
constexpr RowSpec kVoxPhoneW0 = Switch({"g_textVoxPhone"}, SETTING(VoxPhoneW0At0));
constexpr RowSpec kVoicePromptW0 = Switch({"g_textVoicePrompt"}, SETTING(VoicePromptW0At1));
constexpr RowSpec kVoxSensitivity = Choice({"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At8To11), kAsIs, kLevels5);
constexpr RowSpec kVolumeManagement = Switch({"g_textBackgroundAudioVolumeManagement"}, SETTING(VeilmixVolumeW0At4));
constexpr RowSpec kVeilmixSensitivity =
    Choice({"g_textBackgroundAudioSensitivity"}, SETTING(VeilmixSensitivityW1At12To15), kAsIs, kLevels5);
// Reach-Out is kept as its own run, kReach, so each table can take it or leave it.
constexpr RowSpec kReachOut = Switch({"g_textMeshReachOut"}, SETTING(MeshReachOutW0At5));

// Runs of rows the tables share, in the order they show them.
constexpr std::array kVox{kVoxPhoneW0, kVoicePromptW0, kVoxSensitivity};
constexpr std::array kBackground{kVolumeManagement, kVeilmixSensitivity};
// Six rows: the equaliser, the three VOX rows, then the two background-audio rows.
constexpr auto kAudio = JoinRows(std::array{kEqualizer}, kVox, kBackground);
constexpr std::array kLanguages11Row{HeadsetLanguage(kLanguages11)};
constexpr std::array kReach{kReachOut};

// No write stands behind the switches of 0x0068: a press would only toggle
// the box, lost at the next rebuild, so they are locked.
template <std::size_t N>
consteval std::array<RowSpec, N> SwitchesLocked(std::array<RowSpec, N> rows) {
  // Only rows without options, which are the switches, are changed; choices keep their enabling.
  // The array is passed by value, so the shared run it came from stays unlocked for the other
  // products. Example: kRowsBeforeReachOut has seven rows, and three of them are locked (VOX
  // Phone, Voice Prompt and volume management). The Reach-Out version locks a fourth.
  for (RowSpec& row : rows) {
    if (row.options.empty()) row.enabling = Never();
  }
  return rows;
}

// Nine rows: the dialect list, kAudio, Reach-Out, then Automatic Power Off on bit 9 of w0.
constexpr auto kRowsDialects = JoinRows(std::array{HeadsetLanguage(kDialects)}, kAudio, kReach,
                                        std::array{Switch({"g_textAutomaticPowerOff"}, SETTING(AutoPowerOffW0At9))});
// Seven rows. This is the common body of 0x0068, of 0x6810, 0x6828, 0x6829 and 0x6830, of 0x6806
// and, once extended, of 0x6838.
constexpr auto kRowsBeforeReachOut = JoinRows(kLanguages11Row, kAudio);
constexpr auto kRowsWithReachOut = JoinRows(kRowsBeforeReachOut, kReach);
constexpr auto kRows0068BeforeReachOut = SwitchesLocked(kRowsBeforeReachOut);
constexpr auto kRows0068WithReachOut = SwitchesLocked(kRowsWithReachOut);
// Uses the same bit 9 of w0 as the dialects table's Automatic Power Off, under the Auto Off label.
constexpr auto kRows6838 =
    JoinRows(kRowsWithReachOut, std::array{Switch({"g_textAutoOff"}, SETTING(AutoPowerOffW0At9))});
// No equaliser and no background-audio rows, so five rows.
constexpr auto kRows6840 = JoinRows(kLanguages11Row, kVox, kReach);
constexpr auto kRows6839 = JoinRows(std::array{HeadsetLanguage(kLanguages3)}, kVox, kReach);
constexpr auto kRows6806 =
    JoinRows(kRowsBeforeReachOut, std::array{Switch({"g_textFmStationGuide"}, SETTING(FmStationGuideW0At3))});
// Reads kChineseLanguageChoice instead of the w2 language code, and offers the English-or-Chinese
// list.
constexpr auto kRows6808 =
    JoinRows(std::array{Choice({"g_textHeadsetLanguage"}, kChineseLanguageChoice, kAsIs, kEnglishOrChinese)}, kAudio);
// No equaliser. Audio Boost, Reach-Out and Auto On/Off follow the background rows.
constexpr auto kRows6821 = JoinRows(std::array{HeadsetLanguage(kEightLanguages)}, kVox, kBackground,
                                    std::array{Switch({"g_textAudioBoost"}, SETTING(AudioBoostW0At7)), kReachOut,
                                               Switch({"g_textAutoOnOff"}, SETTING(AutoOnOffW0At8))});
// Only the language and Voice Prompt rows.
constexpr auto kRows6815 = JoinRows(kLanguages11Row, std::array{kVoicePromptW0});
// Set 0 pairs kLanguageIndexW2WithoutEntry6 with kLanguagesWithoutRussian. The other two 0x6811
// tables read kLanguageW2 as it stands.
constexpr auto kRows6811Set0 =
    JoinRows(std::array{UnitLanguage(kLanguageIndexW2WithoutEntry6, kLanguagesWithoutRussian)}, kAudio);
constexpr auto kRows6811Set1 = JoinRows(std::array{UnitLanguage(kLanguageW2, kLanguagesNordicWithEnglish)}, kAudio);
constexpr auto kRows6811Other = JoinRows(std::array{UnitLanguage(kLanguageW2, kLanguagesNordicWithRussian)}, kAudio);
// 0x6812 has no equaliser: 1 + 3 + 2 = 6 rows, or 7 with Reach-Out.
constexpr auto kRows6812BeforeReachOut = JoinRows(kLanguages11Row, kVox, kBackground);
constexpr auto kRows6812WithReachOut = JoinRows(kRows6812BeforeReachOut, kReach);

constexpr GridTable kTableDialects{"0x683A, 0x6846, 0x6847, 0x6848", kRowsDialects};
constexpr GridTable kTable0068WithReachOut{"0x0068 from 2.1 number 2", kRows0068WithReachOut};
constexpr GridTable kTable0068BeforeReachOut{"0x0068 below 2.1 number 2", kRows0068BeforeReachOut};
constexpr GridTable kTableWithReachOut{"0x6810, 0x6828, 0x6829, 0x6830 from 2.1 number 2", kRowsWithReachOut};
constexpr GridTable kTableBeforeReachOut{"0x6810, 0x6828, 0x6829, 0x6830 below 2.1 number 2", kRowsBeforeReachOut};
constexpr GridTable kTable6838{"0x6838", kRows6838};
// The row span is empty. FindGridTable still returns this table for these products, and
// BuildGridRows then yields no rows.
constexpr GridTable kTableEmpty{"0x6A01 to 0x6A04", {}};
constexpr GridTable kTable6840{"0x6840", kRows6840};
constexpr GridTable kTable6839{"0x6839", kRows6839};
constexpr GridTable kTable6806{"0x6806", kRows6806};
constexpr GridTable kTable6808{"0x6808", kRows6808};
constexpr GridTable kTable6821{"0x6821, 0x6825", kRows6821};
constexpr GridTable kTable6815{"0x6815, 0x6822", kRows6815};
constexpr GridTable kTable6811Set0{"0x6811, language set 0", kRows6811Set0};
constexpr GridTable kTable6811Set1{"0x6811, language set 1", kRows6811Set1};
constexpr GridTable kTable6811Other{"0x6811, another language set", kRows6811Other};
constexpr GridTable kTable6812WithReachOut{"0x6812 from 1.0 number 4", kRows6812WithReachOut};
constexpr GridTable kTable6812BeforeReachOut{"0x6812 below 1.0 number 4", kRows6812BeforeReachOut};

constexpr Cond kFrom212{.fullFirmware = FromNumberedFirmware(2, 1, 2)};
constexpr Cond kFrom104{.fullFirmware = FromNumberedFirmware(1, 0, 4)};

// Rows are tested from the top and the first holding condition wins. Each product's firmware or
// language-set row must stay above its row with an empty condition, which catches the rest. 0x6811
// lists set 0, then set 1, then kOtherLanguageSets.
const GridGroupRow kGroups[] = {
    {{0x683A, 0x6846, 0x6847, 0x6848}, {}, &kTableDialects},
    {{0x0068}, kFrom212, &kTable0068WithReachOut},
    {{0x0068}, {}, &kTable0068BeforeReachOut},
    {{0x6828, 0x6829, 0x6830, 0x6810}, kFrom212, &kTableWithReachOut},
    {{0x6828, 0x6829, 0x6830, 0x6810}, {}, &kTableBeforeReachOut},
    {{0x6838}, {}, &kTable6838},
    {{0x6A02, 0x6A03, 0x6A04, 0x6A01}, {}, &kTableEmpty},
    {{0x6840}, {}, &kTable6840},
    {{0x6839}, {}, &kTable6839},
    {{0x6806}, {}, &kTable6806},
    {{0x6808}, {}, &kTable6808},
    {{0x6821, 0x6825}, {}, &kTable6821},
    {{0x6815, 0x6822}, {}, &kTable6815},
    {{0x6811}, {.languageSets = kLanguageSet0}, &kTable6811Set0},
    {{0x6811}, {.languageSets = kLanguageSet1}, &kTable6811Set1},
    {{0x6811}, {.languageSets = kOtherLanguageSets}, &kTable6811Other},
    {{0x6812}, kFrom104, &kTable6812WithReachOut},
    {{0x6812}, {}, &kTable6812BeforeReachOut},
};

}  // namespace grid_rows

// Returns a view of a namespace-scope array, valid for the whole program.
std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_68xx
