// The archived settings list's rows of 0x3320, 0x3310 and 0x3330.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3320 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- 0x3320, 0x3310 and 0x3330: the unit language by the connected device's language set --

// The list of language set 0 lacks code 6, which the archived record's
// accessor takes into account; the Nordic lists of the other sets read the
// code as the device holds it (the archive keeps no language set, so the
// accessor would take the archived record for one of set 0).
constexpr BackupRow UnitLanguage(Pos pos, std::span<const BackupChoice> languages) {
  return {{"g_textUnitLanguage"}, ChoiceOf(pos, languages, kFirstLanguage)};
}

// The rows after the language; 0x3310 and 0x3330 show the HD speaker
// accessory between them, 0x3320 does not.
constexpr std::array kEqualizerToEnd{
    kEqualizer,        kVoxPhoneBitRow,    kVoxIntercomBitRow,      kIntercomAudioMixBitRow, kHdIntercomBitRow,
    kHdVoiceW3,        kVoicePromptBitRow, kSidetoneBitRow,         kNoiseReductionBitRow,   kFmGuideBitRow,
    kVoxSensitivityW1, kSmartVolumeW1,     kVolumeManagementBitRow, kVeilmixSensitivityW1,   kAdvancedFeaturesBitRow};
consteval auto Rows3310(BackupRow language) {
  return JoinRows(std::array{language, kHdSpeakerW1BitRow}, kEqualizerToEnd);
}
consteval auto Rows3320(BackupRow language) { return JoinRows(std::array{language}, kEqualizerToEnd); }
constexpr BackupRow kLanguageOfSet0 = UnitLanguage(kLanguageW3At0To3, kLanguagesWithoutRussianCodes);
constexpr BackupRow kLanguageOfSet1 = UnitLanguage(WordBits(3, 0, 4), kLanguagesNordicWithEnglishCodes);
constexpr BackupRow kLanguageOfOtherSets = UnitLanguage(WordBits(3, 0, 4), kLanguagesNordicWithRussianCodes);

constexpr auto kRows3310Set0 = Rows3310(kLanguageOfSet0);
constexpr auto kRows3310Set1 = Rows3310(kLanguageOfSet1);
constexpr auto kRows3310Other = Rows3310(kLanguageOfOtherSets);
constexpr auto kRows3320Set0 = Rows3320(kLanguageOfSet0);
constexpr auto kRows3320Set1 = Rows3320(kLanguageOfSet1);
constexpr auto kRows3320Other = Rows3320(kLanguageOfOtherSets);
constexpr BackupTable kTable3310Set0{"0x3310, language set 0", kRows3310Set0};
constexpr BackupTable kTable3310Set1{"0x3310, language set 1", kRows3310Set1};
constexpr BackupTable kTable3310Other{"0x3310, another language set", kRows3310Other};
constexpr BackupTable kTable3320Set0{"0x3320, language set 0", kRows3320Set0};
constexpr BackupTable kTable3320Set1{"0x3320, language set 1", kRows3320Set1};
constexpr BackupTable kTable3320Other{"0x3320, another language set", kRows3320Other};
const BackupCase kCases3310[] = {
    {{.languageSets = kLanguageSet0}, &kTable3310Set0, true},
    {{.languageSets = kLanguageSet1}, &kTable3310Set1, true},
    {{.languageSets = kOtherLanguageSets}, &kTable3310Other, true},
};

const BackupCase kCases3320[] = {
    {{.languageSets = kLanguageSet0}, &kTable3320Set0, true},
    {{.languageSets = kLanguageSet1}, &kTable3320Set1, true},
    {{.languageSets = kOtherLanguageSets}, &kTable3320Other, true},
};

const BackupGroup kGroups[] = {
    {2, {0x3320}, kCases3320},
    {2, {0x3310}, kCases3310},
    {2, {0x3330}, kCases3310},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3320
