// The archived settings list's rows of 0x3340, 0x3400, 0x3420, 0x3430, 0x3341
// and 0x3300.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_3300 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- the headsets of flags and words 20 to 24 ------------------------------------------------

// 0x3340, 0x3420, 0x3430 and 0x3341: the equaliser where the grid keeps it (w1 bits 5 to
// 8), the language by the list of the language set the connected device reports. The
// accessor renumbers the code for set 0 by the record's language set, which an archived
// record does not hold: the other sets read the code as the grid does before that
// renumbering (codes 14 and 15 as 0, the list's first entry).
constexpr std::array<BackupRow, 11> Rows3340(Pos language, std::span<const BackupChoice> languages) {
  return {kHdSpeakerW1BitRow,
          kEqualizerW1,
          kVoxPhone,
          kVoxIntercom,
          kAudioMix,
          kSourcePriorityW23BothCodes,
          kHdVoice,
          kHdIntercom,
          BackupRow{{"g_textHeadsetLanguage"}, ChoiceOf(language, languages, kFirstLanguage)},
          kVoicePrompt,
          kAdvancedFeaturesBitRow};
}

constexpr auto kRows3340Set0 = Rows3340(kLanguageW1At0To3, kLanguagesWithoutRussianCodes);
constexpr auto kRows3340Set1 = Rows3340(kLanguageCodeW1At0To3, kLanguagesNordicWithEnglishCodes);
constexpr auto kRows3340Other = Rows3340(kLanguageCodeW1At0To3, kLanguagesNordicWithRussianCodes);
constexpr BackupTable kTable3340Set0{"0x3340, language set 0", kRows3340Set0};
constexpr BackupTable kTable3340Set1{"0x3340, language set 1", kRows3340Set1};
constexpr BackupTable kTable3340Other{"0x3340, another language set", kRows3340Other};
const BackupCase kCases3340[] = {
    {{.languageSets = kLanguageSet0}, &kTable3340Set0, true},
    {{.languageSets = kLanguageSet1}, &kTable3340Set1, true},
    {{.languageSets = kOtherLanguageSets}, &kTable3340Other, true},
};

constexpr BackupRow kRows3400[] = {kVoxPhone,   kVoxIntercom,       kAudioMix,    kSourcePriorityW23BothCodes, kHdVoice,
                                   kHdIntercom, kHeadsetLanguageW1, kVoicePrompt, kAdvancedFeaturesBitRow};

constexpr BackupTable kTable3400{"0x3400", kRows3400};
const BackupCase kCases3400[] = {{{}, &kTable3400}};

// --- 0x3300 ------------------------------------------------------------------------------

constexpr BackupRow kRows3300[] = {kUnitLanguageW1, kEqualizerW1,       kVoxPhone,      kVoxIntercom,
                                   kAudioMix,       kSourcePriorityW23, kHdVoice,       kHdIntercom,
                                   kVoicePrompt,    kSidetone,          kNoiseReduction};

constexpr BackupTable k3300{"0x3300", kRows3300};
const BackupCase kCases3300[] = {{{}, &k3300}};
const BackupGroup kGroups[] = {
    // 0x3340's group and 0x3400 have a speed-dial sub-page too: its numbers show in
    // the page's fixed texts, not here.
    {1, {0x3340, 0x3420, 0x3430, 0x3341}, kCases3340, true},
    {1, {0x3400}, kCases3400, true},
    {1, {0x3300}, kCases3300},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3300
