// The archived settings list's rows of 0x3320, 0x3310 and 0x3330.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3320 {
namespace {

using namespace shared_backup_rows;

// --- 0x3320, 0x3310 and 0x3330: the unit language by the connected device's language set --

// The list of language set 0 lacks code 6, which the archived record's
// accessor takes into account; the Nordic lists of the other sets read the
// code as the device holds it (the archive keeps no language set, so the
// accessor would take the archived record for one of set 0).
constexpr BackupRow UnitLanguage(Pos pos, std::span<const BackupChoice> languages) {
  return {{"g_textUnitLanguage"}, ChoiceOf(pos, languages, kFirstLanguage)};
}

constexpr std::array<BackupRow, 17> Rows3310(BackupRow language) {
  return {language,
          kHdSpeakerW1BitRow,
          kEqualizer,
          kVoxPhoneBitRow,
          kVoxIntercomBitRow,
          kIntercomAudioMixBitRow,
          kHdIntercomBitRow,
          kHdVoiceW3,
          kVoicePromptBitRow,
          kSidetoneBitRow,
          kNoiseReductionBitRow,
          kFmGuideBitRow,
          kVoxSensitivityW1,
          kSmartVolumeW1,
          kVolumeManagementBitRow,
          kVeilmixSensitivityW1,
          kAdvancedFeaturesBitRow};
}

constexpr auto kRows3310Set0 = Rows3310(UnitLanguage(kLanguageW3At0To3, kLanguagesWithoutRussianCodes));
constexpr auto kRows3310Set1 = Rows3310(UnitLanguage(WordBits(3, 0, 4), kLanguagesNordicWithEnglishCodes));
constexpr auto kRows3310Other = Rows3310(UnitLanguage(WordBits(3, 0, 4), kLanguagesNordicWithRussianCodes));

// 0x3320: without the HD speaker accessory.
constexpr auto kRows3320Set0 = Without(kRows3310Set0, 1);
constexpr auto kRows3320Set1 = Without(kRows3310Set1, 1);
constexpr auto kRows3320Other = Without(kRows3310Other, 1);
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

}  // namespace

std::span<const BackupGroup> BackupRows() { return kGroups; }

}  // namespace family_3320
