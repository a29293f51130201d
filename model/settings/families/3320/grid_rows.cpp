// The grid rows of 0x3320, 0x3310 and 0x3330: the unit language from the
// list of the language set the device reports, then the family's bit
// switches and choices. 0x3310 and 0x3330 add the HD speaker accessory,
// which unlocks the equaliser.
#include "model/settings/rows_3110_family.h"

namespace family_3320 {
namespace grid_rows {

using namespace rows_3110_family;

// Reads the code from w3 bits 0 to 3 unchanged. The caller chooses the option list for the
// device's language set.
constexpr RowSpec UnitLanguage(std::span<const TextRef> options) {
  return Choice({"g_textUnitLanguage"}, kLanguageW3At0To3, kAsIs, options);
}

// 0x3320 has no HD speaker switch, so its equaliser carries no enabling condition.
constexpr RowSpec kEqualizer =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To14), kAsIs, shared_rows::kEqualizerPresets);
// Enabled only while w1 bit 13 is non-zero. With the HD speaker accessory switched off, the
// equaliser row stays locked.
constexpr RowSpec kEqualizerWithHdSpeaker =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To14), kAsIs, shared_rows::kEqualizerPresets,
           OnlyWhile(kHdSpeakerW1Bit13, Test::NonZero));

// These rows are the same for every product and language set. Only the language row and the rows
// before the body differ.
constexpr std::array kBody{kVoxPhone,
                           kVoxIntercom,
                           kIntercomMix,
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
// The single row is wrapped in an array so JoinRows can splice it in the same way as the two-row
// kHdSpeakerAndEqualizer.
constexpr std::array kPlainEqualizer{kEqualizer};
// The switch and the equaliser's condition read the same bit, kHdSpeakerW1Bit13. Toggling the
// switch therefore changes whether the equaliser row below it is enabled.
constexpr std::array kHdSpeakerAndEqualizer{Switch({"g_textHdSpeakerAccessory"}, kHdSpeakerW1Bit13),
                                            kEqualizerWithHdSpeaker};

// Language set 0 uses the list without Russian. Set 1 uses the Nordic list with English, and any
// other set uses the Nordic list with Russian.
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

// Each product has three rows: set 0, set 1, then an empty condition for the remaining sets. The
// rows with a set condition come before the empty one. 0x3330 points at 0x3310's tables.
const GridGroupRow kGroups[] = {
    {{0x3320}, {.languageSets = kLanguageSet0}, &kTable3320Set0},
    {{0x3320}, {.languageSets = kLanguageSet1}, &kTable3320Set1},
    {{0x3320}, {}, &kTable3320Other},
    {{0x3310}, {.languageSets = kLanguageSet0}, &kTable3310Set0},
    {{0x3310}, {.languageSets = kLanguageSet1}, &kTable3310Set1},
    {{0x3310}, {}, &kTable3310Other},
    {{0x3330}, {.languageSets = kLanguageSet0}, &kTable3310Set0},
    {{0x3330}, {.languageSets = kLanguageSet1}, &kTable3310Set1},
    {{0x3330}, {}, &kTable3310Other},
};

}  // namespace grid_rows

// The tables have static storage, so the returned span stays valid for the program's lifetime.
std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3320
