// The archived settings list's rows of 0x6801, 0x6806, 0x6810, 0x6808,
// 0x6821, 0x6825, 0x6815, 0x6822, 0x6811, 0x6812, 0x6A04, 0x6A01, 0x0068,
// 0x6829, 0x6830, 0x683A, 0x6846, 0x6847, 0x6848, 0x6A02, 0x6A03, 0x6838,
// 0x6828, 0x6839 and 0x6840.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_68xx {
namespace backup_rows {

using namespace shared_backup_rows;

// 0x6808's one-of-two language (w2 holding Chinese or not), the accessor
// pair the grid reads.
constexpr Pos kLanguageChineseW2 =
    Accessor("DeviceLanguageChineseW2", &CDeviceSettings::IsDeviceLanguageChinese,
             &CDeviceSettings::SetDeviceLanguageChinese, SettingField::DeviceLanguageChineseW2Low16);

// --- the 0x68xx headsets: the language in w2, the switches in w0 ------------------------------

// The 0x6801 group: the language as each product's grid lists it.
constexpr auto kEnglishOrChineseCodes = Codes(shared_rows::kEnglishOrChinese);
constexpr BackupRow kRows6808[] = {
    {{"g_textHeadsetLanguage"}, ChoiceOf(kLanguageChineseW2, kEnglishOrChineseCodes, kFirstLanguage)}, kVoicePromptW0};

constexpr BackupRow kRows6821[] = {HeadsetLanguageW2(kEightLanguageCodes), kVoicePromptW0};

// 0x6811 by the language set: set 0's list lacks Russian, so codes 7 and up
// name the entry one lower.
constexpr BackupRow kRows6811Set0[] = {
    {{"g_textHeadsetLanguage"}, ChoiceOf(kLanguageIndexW2WithoutEntry6, kLanguagesWithoutRussianCodes, kFirstLanguage)},
    kVoicePromptW0};

constexpr BackupRow kRows6811Set1[] = {HeadsetLanguageW2(kLanguagesNordicWithEnglishCodes), kVoicePromptW0};
constexpr BackupRow kRows6811Other[] = {HeadsetLanguageW2(kLanguagesNordicWithRussianCodes), kVoicePromptW0};
constexpr BackupTable kTable6808{"0x6808", kRows6808};
constexpr BackupTable kTable6821{"0x6821, 0x6825", kRows6821};
constexpr BackupTable kTable6811Set0{"0x6811, language set 0", kRows6811Set0};
constexpr BackupTable kTable6811Set1{"0x6811, language set 1", kRows6811Set1};
constexpr BackupTable kTable6811Other{"0x6811, another language set", kRows6811Other};
const BackupCase kCases6808[] = {{{}, &kTable6808}};
const BackupCase kCases6821[] = {{{}, &kTable6821}};
const BackupCase kCases6811[] = {
    {{.languageSets = kLanguageSet0}, &kTable6811Set0, true},
    {{.languageSets = kLanguageSet1}, &kTable6811Set1, true},
    {{.languageSets = kOtherLanguageSets}, &kTable6811Other, true},
};

// The 0x0068 group.
constexpr auto kDialectCodes = Codes(shared_rows::kDialects);
constexpr auto kRowsDialects = Rows68xx(HeadsetLanguageW2(kDialectCodes));
constexpr auto kRows6839 = Rows68xx({{"g_textHeadsetLanguage"}, Language(SETTING(DeviceLanguageW2), 2)});
constexpr BackupTable kTableDialects{"0x683A, 0x6846, 0x6847, 0x6848", kRowsDialects};
constexpr BackupTable kTable6839{"0x6839", kRows6839};
const BackupCase kCasesDialects[] = {{{}, &kTableDialects}};
const BackupCase kCases6839[] = {{{}, &kTable6839}};

// --- 0x6806, 0x6821 and 0x6825: switches in w0, numbers in w1 --------------------------------

constexpr auto kRows6806 = Rows68xx(kHeadsetLanguageW2);
constexpr auto kRows6821Chain2 = Rows68xx(HeadsetLanguageW2(kEightLanguageCodes));
constexpr BackupTable kTable6806{"0x6806", kRows6806};
constexpr BackupTable kTable6821Chain2{"0x6821, 0x6825", kRows6821Chain2};
const BackupCase kCases6806[] = {{{}, &kTable6806}};
const BackupCase kCases6821Chain2[] = {{{}, &kTable6821Chain2}};
const BackupGroup kGroups[] = {
    // The 0x6801 group, split where the products' language lists differ.
    {1, {0x6806, 0x6810}, kCases6801},
    {1, {0x6808}, kCases6808},
    {1, {0x6821, 0x6825}, kCases6821},
    {1, {0x6815, 0x6822}, kCases6801},
    {1, {0x6811}, kCases6811},
    {1, {0x6812}, kCases6801},
    {1, {0x6A04, 0x6A01}},
    // The 0x0068 group, split likewise.
    {1, {0x0068, 0x6829, 0x6830}, kCases0068},
    {1, {0x683A, 0x6846, 0x6847, 0x6848}, kCasesDialects},
    {1, {0x6A02, 0x6A03, 0x6838, 0x6828}, kCases0068},
    {1, {0x6839}, kCases6839},
    {1, {0x6840}, kCases0068},
    {2, {0x6806}, kCases6806},
    {2, {0x6821, 0x6825}, kCases6821Chain2},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_68xx
