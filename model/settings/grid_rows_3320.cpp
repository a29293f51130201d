// The grid rows of 0x3320, 0x3310 and 0x3330: the unit language from the
// list of the language set the device reports, then the family's bit
// switches and choices. 0x3310 and 0x3330 add the HD speaker accessory,
// which unlocks the equaliser.
#include "model/settings/rows_3110_family.h"

namespace grid_rows_3320 {

using namespace rows_3110_family;

// All the language tables read the same w3 position as-is. Only the options change with the
// language set.
constexpr RowSpec UnitLanguage(std::span<const TextRef> options) {
  return Choice({"g_textUnitLanguage"}, SETTING(DeviceLanguageW3At0To3), kAsIs, options);
}

// Bit 13 of w1. Both the HD speaker switch and the lock on its equaliser read it, so the two stay
// in step.
constexpr Pos kHdSpeakerW1 = WordBit(1, 13);
// Enabled through kAlways, the default of Choice. 0x3320 uses this row because it has no HD
// speaker switch.
constexpr RowSpec kEqualizer =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To14), kAsIs, shared_rows::kEqualizerPresets);
// Enabled only while bit 13 of w1 reads kOn.
constexpr RowSpec kEqualizerWithHdSpeaker = Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To14), kAsIs,
                                                   shared_rows::kEqualizerPresets, OnlyWhile(kHdSpeakerW1, kOn));

// The fourteen rows every table ends with, closing on the Advanced Features switch at bit 12 of
// w1.
constexpr std::array kBody{kVoxPhone,
                           kVoxIntercom,
                           kTandrel,
                           kHdIntercom,
                           kHdVoice,
                           kVoicePrompt,
                           kSidetone,
                           kNoiseReduction,
                           kFmGuide,
                           kVoxSensitivity,
                           kSmartVolume,
                           kVolumeManagement,
                           kVeilmixSensitivity,
                           Switch({"g_textAdvancedFeatures"}, WordBit(1, 12))};
constexpr std::array kPlainEqualizer{kEqualizer};
// The switch sits just above the equaliser it unlocks.
constexpr std::array kHdSpeakerAndEqualizer{Switch({"g_textHdSpeakerAccessory"}, kHdSpeakerW1),
                                            kEqualizerWithHdSpeaker};

// 0x3320's tables hold 1 + 1 + 14 = 16 rows. The 0x3310 tables hold 1 + 2 + 14 = 17.
constexpr auto kRows3320Set0 =
    JoinRows(std::array{UnitLanguage(shared_rows::kLanguagesWithoutRussian)}, kPlainEqualizer, kBody);
constexpr auto kRows3320Set1 =
    JoinRows(std::array{UnitLanguage(shared_rows::kLanguagesNordicWithEnglish)}, kPlainEqualizer, kBody);
constexpr auto kRows3320Other =
    JoinRows(std::array{UnitLanguage(shared_rows::kLanguagesNordicWithRussian)}, kPlainEqualizer, kBody);
constexpr auto kRows3310Set0 =
    JoinRows(std::array{UnitLanguage(shared_rows::kLanguagesWithoutRussian)}, kHdSpeakerAndEqualizer, kBody);
constexpr auto kRows3310Set1 =
    JoinRows(std::array{UnitLanguage(shared_rows::kLanguagesNordicWithEnglish)}, kHdSpeakerAndEqualizer, kBody);
constexpr auto kRows3310Other =
    JoinRows(std::array{UnitLanguage(shared_rows::kLanguagesNordicWithRussian)}, kHdSpeakerAndEqualizer, kBody);

constexpr GridTable kTable3320Set0{"0x3320, language set 0", kRows3320Set0};
constexpr GridTable kTable3320Set1{"0x3320, language set 1", kRows3320Set1};
constexpr GridTable kTable3320Other{"0x3320, another language set", kRows3320Other};
constexpr GridTable kTable3310Set0{"0x3310 and 0x3330, language set 0", kRows3310Set0};
constexpr GridTable kTable3310Set1{"0x3310 and 0x3330, language set 1", kRows3310Set1};
constexpr GridTable kTable3310Other{"0x3310 and 0x3330, another language set", kRows3310Other};

// These test the reported language set. Any other set falls to the row with an empty condition.
constexpr Cond kSet0{.languageSets = ValueSet::OneOf({0})};
constexpr Cond kSet1{.languageSets = ValueSet::OneOf({1})};

// For each product: set 0, then set 1, then the row with an empty condition, which must stay last
// so it catches the other sets. 0x3330 reuses the 0x3310 tables.
const GridGroupRow kGroups[] = {
    {{0x3320}, kSet0, &kTable3320Set0}, {{0x3320}, kSet1, &kTable3320Set1}, {{0x3320}, {}, &kTable3320Other},
    {{0x3310}, kSet0, &kTable3310Set0}, {{0x3310}, kSet1, &kTable3310Set1}, {{0x3310}, {}, &kTable3310Other},
    {{0x3330}, kSet0, &kTable3310Set0}, {{0x3330}, kSet1, &kTable3310Set1}, {{0x3330}, {}, &kTable3310Other},
};

}  // namespace grid_rows_3320

// Returns a view of a namespace-scope array, valid for the whole program.
std::span<const GridGroupRow> GridRows3320() { return grid_rows_3320::kGroups; }
