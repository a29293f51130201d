// The settings list of the first chain's groups 0x3114 to 0x6804: the units
// of the 0x3110 family (bits of w0 and w1, 0x3114 by the archived
// firmware), the 0x3340 and 0x3400 headsets, the twenty-nine ids from
// 0x5590, 0x5552 and 0x3052's group (by the device state), 0x6038, the
// 0x4D16 units, 0x3150, the 0x68xx headsets and the 0x0068 group. Where a
// product's grid names the device language by another list, the row shows
// that list: the language set the connected device reports chooses it on
// 0x3340's group and 0x6811.
#include "model/settings/backup_rows.h"
#include "model/settings/shared_backup_rows.h"

namespace backup_rows_3114 {

using namespace shared_backup_rows;

// 0x6808's one-of-two language (w2 holding Chinese or not), the accessor
// pair the grid reads.
constexpr Pos kLanguageChineseW2 = Accessor("DeviceLanguageChineseW2", &CDeviceSettings::IsDeviceLanguageChinese,
                                            &CDeviceSettings::SetDeviceLanguageChinese);

// --- the 0x3110 family: bits of w0 and w1 ------------------------------------------------------

constexpr BackupRow kChannelSetting{{"g_textChannelSetting"},
                                    Level(SETTING(ChannelSettingW3At6To9), "g_textChannels1To9", 1, 9)};

// 0x3114 by the archived firmware, without the unit language: the Audio Tandrel switch from
// 1.1, no guest mode from 3.0.
constexpr BackupTable kTable3114Below11{"0x3114 below 1.1", kUnitRows3110Below11};
constexpr BackupTable kTable3114From11{"0x3114 from 1.1, 0x3127", std::span(kUnitRows3110From21).subspan(1)};
constexpr BackupTable kTable3114From30{"0x3114 from 3.0", std::span(kUnitRows3110From30).subspan(1)};
const BackupCase kCases3114[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &kTable3114Below11},
    {"1.1 to 3.0", {.firmware = BetweenFirmware(1, 1, 3, 0)}, &kTable3114From11},
    {"from 3.0", {.firmware = FromFirmware(3, 0)}, &kTable3114From30},
};
const BackupCase kCases3127[] = {{"always", {}, &kTable3114From11}};

// 0x3128: the channel first; device state 4 drops the FM Station Guide, its last row.
constexpr BackupRow kRows3128[] = {kChannelSetting, kVoicePromptBit, kSidetoneBit, kNoiseReductionBit, kFmGuideBit};
constexpr BackupTable kTable3128State4{"0x3128, device state 4", std::span(kRows3128).first(4)};
constexpr BackupTable kTable3128{"0x3128", kRows3128};
const BackupCase kCases3128[] = {
    {"device state 4", {.states = kState4}, &kTable3128State4},
    {"other states", {.states = kOtherStates}, &kTable3128},
};

// 0x3124, 0x3126 and 0x3144: the unit language first; device state 4 drops the FM
// Station Guide. 0x3152 never shows it.
constexpr BackupRow kRows3124State4[] = {kUnitLanguageW3, kVoicePromptBit, kSidetoneBit, kVoiceCommandBit};
constexpr BackupRow kRows3124[] = {kUnitLanguageW3, kVoicePromptBit, kSidetoneBit, kFmGuideBit, kVoiceCommandBit};
constexpr BackupTable kTable3124State4{"0x3124, device state 4, 0x3152", kRows3124State4};
constexpr BackupTable kTable3124{"0x3124", kRows3124};
const BackupCase kCases3124[] = {
    {"device state 4", {.states = kState4}, &kTable3124State4},
    {"other states", {.states = kOtherStates}, &kTable3124},
};
const BackupCase kCases3152[] = {{"always", {}, &kTable3124State4}};

// --- the headsets of flags and words 20 to 24 ------------------------------------------------

// 0x3340, 0x3420, 0x3430 and 0x3341: the equaliser where the grid keeps it (w1 bits 5 to
// 8), the language by the list of the language set the connected device reports. The
// accessor renumbers the code for set 0 by the record's language set, which an archived
// record does not hold: the other sets read the code itself.
constexpr std::array<BackupRow, 11> Rows3340(Pos language, std::span<const BackupChoice> languages) {
  return {kHdSpeakerW1Bit,
          kEqualizerW1,
          kVoxPhone,
          kVoxIntercom,
          kAudioMix,
          kSourcePriorityW23BothCodes,
          kHdVoice,
          kHdIntercom,
          BackupRow{{"g_textHeadsetLanguage"}, ChoiceOf(language, languages, kFirstLanguage)},
          kVoicePrompt,
          kAdvancedFeaturesBit};
}
constexpr auto kRows3340Set0 = Rows3340(SETTING(DeviceLanguageW1At0To3), kLanguagesWithoutRussianCodes);
constexpr auto kRows3340Set1 = Rows3340(WordBits(1, 0, 4), kLanguagesNordicWithEnglishCodes);
constexpr auto kRows3340Other = Rows3340(WordBits(1, 0, 4), kLanguagesNordicWithRussianCodes);
constexpr BackupTable kTable3340Set0{"0x3340, language set 0", kRows3340Set0};
constexpr BackupTable kTable3340Set1{"0x3340, language set 1", kRows3340Set1};
constexpr BackupTable kTable3340Other{"0x3340, another language set", kRows3340Other};
const BackupCase kCases3340[] = {
    {"language set 0", kLanguageSet0, &kTable3340Set0, true},
    {"language set 1", kLanguageSet1, &kTable3340Set1, true},
    {"another language set", kOtherLanguageSets, &kTable3340Other, true},
};

constexpr BackupRow kRows3400[] = {kVoxPhone,   kVoxIntercom,       kAudioMix,    kSourcePriorityW23BothCodes, kHdVoice,
                                   kHdIntercom, kHeadsetLanguageW1, kVoicePrompt, kAdvancedFeaturesBit};
constexpr BackupTable kTable3400{"0x3400", kRows3400};
const BackupCase kCases3400[] = {{"always", {}, &kTable3400}};

// The twenty-nine ids from 0x5590 and 0x3052's group, and 0x5552, which keeps HD Voice,
// the voice prompt and the FM Station Guide in bits 13, 3 and 12 of w0, where its grid
// reads them: device state 4 drops the FM Station Guide, the last row.
constexpr std::array<BackupRow, 10> Rows5590(BackupRow hdVoice, BackupRow voicePrompt, BackupRow fmGuide) {
  return {kEqualizerW1, kVoxPhone,   kVoxIntercom,       kAudioMix,   kSourcePriorityW23BothCodes,
          hdVoice,      kHdIntercom, kHeadsetLanguageW1, voicePrompt, fmGuide};
}
constexpr auto kRows5590 = Rows5590(kHdVoice, kVoicePrompt, kFmGuideW21);
constexpr auto kRows5552 = Rows5590(kHdVoiceW0Bit, kVoicePromptBit, kFmGuideBit);
constexpr BackupTable kTable5590State4{"0x5590, device state 4", std::span(kRows5590).first(9)};
constexpr BackupTable kTable5590{"0x5590", kRows5590};
constexpr BackupTable kTable5552State4{"0x5552, device state 4", std::span(kRows5552).first(9)};
constexpr BackupTable kTable5552{"0x5552", kRows5552};
const BackupCase kCases5590[] = {
    {"device state 4", {.states = kState4}, &kTable5590State4},
    {"other states", {.states = kOtherStates}, &kTable5590},
};
const BackupCase kCases5552[] = {
    {"device state 4", {.states = kState4}, &kTable5552State4},
    {"other states", {.states = kOtherStates}, &kTable5552},
};

// 0x6038 and 0x6039: the language where the grid keeps it (w1 bits 4 to 7), in its
// list of eight.
constexpr auto kLanguages6038 = Codes(shared_rows::kEightLanguagesItalianSecond);
constexpr BackupRow kRows6038[] = {
    kAudioBoostW18,
    kNavigationInterrupt,
    {{"g_textAutoOff"}, OnOff(WordBit(1, 11))},
    {{"g_textHeadsetLanguage"}, ChoiceOf(WordBits(1, 4, 4), kLanguages6038, kFirstLanguage)},
    kVoicePrompt,
};
constexpr BackupTable kTable6038{"0x6038", kRows6038};
const BackupCase kCases6038[] = {{"always", {}, &kTable6038}};

// --- the units of w0 bits: 0x4D16's group and 0x3150 ---------------------------------------

constexpr BackupRow kRows4D16[] = {
    kVoxPhoneBit, {{"g_textEdrLong"}, OnOff(WordBit(0, 2), kClear)}, kHighQualityA2dpBit, kSidetoneBit};
constexpr BackupTable kTable4D16{"0x4D16", kRows4D16};
const BackupCase kCases4D16[] = {{"always", {}, &kTable4D16}};

constexpr BackupRow kRows3150[] = {
    {{"g_textUnitLanguage"}, Language(SETTING(DeviceLanguageW1At4To7))}, kVoicePromptBit, kFmGuideBit};
constexpr BackupTable kTable3150{"0x3150", kRows3150};
const BackupCase kCases3150[] = {{"always", {}, &kTable3150}};

// --- the 0x68xx headsets: the language in w2, the switches in w0 ------------------------------

// The 0x6801 group: the language as each product's grid lists it.
constexpr auto kEnglishOrChineseCodes = Codes(shared_rows::kEnglishOrChinese);
constexpr BackupRow kRows6801[] = {kHeadsetLanguageW2, kVoicePromptW0};
constexpr BackupRow kRows6808[] = {
    {{"g_textHeadsetLanguage"}, ChoiceOf(kLanguageChineseW2, kEnglishOrChineseCodes, kFirstLanguage)}, kVoicePromptW0};
constexpr BackupRow kRows6821[] = {HeadsetLanguageW2(kEightLanguageCodes), kVoicePromptW0};
// 0x6811 by the language set: set 0's list lacks Russian, so codes 7 and up
// name the entry one lower.
constexpr BackupRow kRows6811Set0[] = {
    {{"g_textHeadsetLanguage"},
     ChoiceOf(SETTING(DeviceLanguageIndexW2WithoutEntry6), kLanguagesWithoutRussianCodes, kFirstLanguage)},
    kVoicePromptW0};
constexpr BackupRow kRows6811Set1[] = {HeadsetLanguageW2(kLanguagesNordicWithEnglishCodes), kVoicePromptW0};
constexpr BackupRow kRows6811Other[] = {HeadsetLanguageW2(kLanguagesNordicWithRussianCodes), kVoicePromptW0};
constexpr BackupTable kTable6801{"0x6801", kRows6801};
constexpr BackupTable kTable6808{"0x6808", kRows6808};
constexpr BackupTable kTable6821{"0x6821, 0x6825", kRows6821};
constexpr BackupTable kTable6811Set0{"0x6811, language set 0", kRows6811Set0};
constexpr BackupTable kTable6811Set1{"0x6811, language set 1", kRows6811Set1};
constexpr BackupTable kTable6811Other{"0x6811, another language set", kRows6811Other};
const BackupCase kCases6801[] = {{"always", {}, &kTable6801}};
const BackupCase kCases6808[] = {{"always", {}, &kTable6808}};
const BackupCase kCases6821[] = {{"always", {}, &kTable6821}};
const BackupCase kCases6811[] = {
    {"language set 0", kLanguageSet0, &kTable6811Set0, true},
    {"language set 1", kLanguageSet1, &kTable6811Set1, true},
    {"another language set", kOtherLanguageSets, &kTable6811Other, true},
};

// The 0x0068 group.
constexpr auto kDialectCodes = Codes(shared_rows::kDialects);
constexpr auto kRows0068 = Rows68xx(kHeadsetLanguageW2);
constexpr auto kRowsDialects = Rows68xx(HeadsetLanguageW2(kDialectCodes));
constexpr auto kRows6839 = Rows68xx({{"g_textHeadsetLanguage"}, Language(SETTING(DeviceLanguageW2), 2)});
constexpr BackupTable kTable0068{"0x0068", kRows0068};
constexpr BackupTable kTableDialects{"0x683A, 0x6846, 0x6847, 0x6848", kRowsDialects};
constexpr BackupTable kTable6839{"0x6839", kRows6839};
const BackupCase kCases0068[] = {{"always", {}, &kTable0068}};
const BackupCase kCasesDialects[] = {{"always", {}, &kTableDialects}};
const BackupCase kCases6839[] = {{"always", {}, &kTable6839}};

const BackupGroup kGroups[] = {
    {1, {0x3114}, kCases3114},
    {1, {0x3128}, kCases3128},
    {1, {0x3124, 0x3126}, kCases3124},
    {1, {0x3152}, kCases3152},
    {1, {0x3144}, kCases3124},
    {1, {0x3127}, kCases3127},
    {1, {0x6461, 0x6620, 0x6481, 0x6700, 0x6600, 0x6610, 0x6491}},
    // 0x3340's group and 0x3400 have a speed-dial sub-page too: its numbers show in
    // the page's fixed texts, not here.
    {1, {0x3340, 0x3420, 0x3430, 0x3341}, kCases3340, true},
    {1, {0x3400}, kCases3400, true},
    {1,
     {0x5590, 0x6042, 0x321B, 0x6900, 0x6910, 0x3350, 0x3360, 0x3370, 0x3410, 0x3380,
      0x3701, 0x5440, 0x5441, 0x5451, 0x5442, 0x5443, 0x5444, 0x5445, 0x3085, 0x5598,
      0x5595, 0x5596, 0x5591, 0x5597, 0x5592, 0x5593, 0x5594, 0x4023, 0x6322},
     kCases5590},
    {1, {0x5552}, kCases5552},
    {1, {0x3052, 0x3082, 0x3072}, kCases5590},
    {1, {0x6038, 0x6039}, kCases6038},
    {1, {0x4D16, 0x4D86, 0x4D76, 0x4D06}, kCases4D16},
    {1, {0x3150}, kCases3150},
    // The 0x6801 group, split where the products' language lists differ.
    {1, {0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6806, 0x6810}, kCases6801},
    {1, {0x6808}, kCases6808},
    {1, {0x6821, 0x6825}, kCases6821},
    {1, {0x6815, 0x6822}, kCases6801},
    {1, {0x6811}, kCases6811},
    {1, {0x6812, 0x6802, 0x6803, 0x6824, 0x6814, 0x6831}, kCases6801},
    {1, {0x6A04, 0x6A01}},
    // The 0x0068 group, split likewise.
    {1, {0x0068, 0x6829, 0x6830}, kCases0068},
    {1, {0x683A, 0x6846, 0x6847, 0x6848}, kCasesDialects},
    {1, {0x6A02, 0x6A03, 0x6838, 0x6828}, kCases0068},
    {1, {0x6839}, kCases6839},
    {1, {0x6840, 0x6804}, kCases0068},
};

}  // namespace backup_rows_3114

std::span<const BackupGroup> BackupRows3114() { return backup_rows_3114::kGroups; }
