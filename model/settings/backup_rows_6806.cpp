// The settings list of the second chain's groups 0x6806 to 0x5710: the
// 0x68xx headsets (switches in w0, numbers in w1 and w2), the 0x6510 group,
// the units of the 0x3110 family (single bits of w0, w1, w3 and w4, the
// choices through the family's accessors; 0x3116 by the connected device's
// firmware) and 0x5710 (flags and whole words, by the archived firmware).
//
// Every row reads the place and names the options the settings grid shows,
// so the list names the value the user set there: the equaliser's presets
// and the device language lists follow the product's grid, and a level the
// grid shows as "Level n" shows n (or "Level n") here too.
#include <array>

#include "model/settings/backup_rows.h"
#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace backup_rows_6806 {

using namespace shared_backup_rows;

// A table without one of its rows.
template <std::size_t N>
constexpr std::array<BackupRow, N - 1> Without(const std::array<BackupRow, N>& rows, std::size_t index) {
  std::array<BackupRow, N - 1> kept{};
  for (std::size_t i = 0, next = 0; i < N; ++i) {
    if (i != index) kept[next++] = rows[i];
  }
  return kept;
}

constexpr auto kMusicCodes = Codes(shared_rows::kMusicPresets);
constexpr TextRef kOff{"g_textOff"};

constexpr ValueSet kStandardCodes = ValueSet::Range(0, 7);
constexpr ValueSet kPartnerCodes = ValueSet::Range(8, 15);

// --- 0x6806, 0x6821 and 0x6825: switches in w0, numbers in w1 --------------------------------

constexpr auto kRows6806 = Rows68xx(kHeadsetLanguageW2);
constexpr auto kRows6821 = Rows68xx(HeadsetLanguageW2(kEightLanguageCodes));
constexpr BackupTable kTable6806{"0x6806", kRows6806};
constexpr BackupTable kTable6821{"0x6821, 0x6825", kRows6821};
const BackupCase kCases6806[] = {{"always", {}, &kTable6806}};
const BackupCase kCases6821[] = {{"always", {}, &kTable6821}};

// --- the 0x6510 group: single bits of w0 and w1, the choices through accessors -------------

// The background-audio sensitivity shows the code, the level the grid shows
// (code n is "Level n"). 0x5630 and 0x5632 keep the VOX sensitivity in w1
// bits 11 to 13, where their grid reads it; 0x5552 keeps the equaliser in w1
// bits 5 to 8.
constexpr std::array<BackupRow, 7> Rows6510(BackupRow equalizer, BackupRow hdVoice, BackupRow voicePrompt,
                                            Pos voxSensitivity) {
  return {equalizer,
          kVoxPhoneBit,
          hdVoice,
          voicePrompt,
          BackupRow{{"g_textVoxSensitivity"}, Level(voxSensitivity, "g_textLevels", 1, 5)},
          BackupRow{{"g_textBackgroundAudioVolumeManagement"}, OnOff(WordBit(1, 10))},
          BackupRow{{"g_textBackgroundAudioSensitivity"}, Number(SETTING(VeilmixSensitivityW1At11To13), kAsIs)}};
}
constexpr BackupRow kEqualizerW1At4{{"g_textAudioEqualizer"},
                                    ChoiceOf(SETTING(AudioEqualizerW1At4To6), kEqualizerCodes, kOff)};
constexpr auto kRows6510 = Rows6510(kEqualizerW1At4, kHdVoiceW0Bit, kVoicePromptBit, SETTING(VeilmixSensitivityW1At7To9));
constexpr auto kRows5552 = Rows6510(kEqualizerW1, kHdVoiceW0Bit, kVoicePromptBit, SETTING(VeilmixSensitivityW1At7To9));
constexpr auto kRows5630 =
    Rows6510(kEqualizerW1At4, kHdVoiceW0Bit, kVoicePromptBit, SETTING(VeilmixSensitivityW1At11To13));
constexpr BackupTable kTable6510{"0x6510", kRows6510};
constexpr BackupTable kTable5552{"0x5552", kRows5552};
constexpr BackupTable kTable5630{"0x5630, 0x5632", kRows5630};
const BackupCase kCases6510[] = {{"always", {}, &kTable6510}};
const BackupCase kCases5552[] = {{"always", {}, &kTable5552}};
const BackupCase kCases5630[] = {{"always", {}, &kTable5630}};

// --- the units of the 0x3110 family: bits of w0, w1, w3 and w4 ------------------------------

constexpr BackupRow kHdVoiceW3{{"g_textHdVoice"}, OnOff(WordBit(3, 10))};
constexpr BackupRow kReachOut{{"g_textMeshReachOut"}, OnOff(WordBit(4, 9))};

constexpr Pos kLanguageW3 = SETTING(DeviceLanguageW3At0To3);
constexpr BackupRow kHeadsetLanguageW3{{"g_textHeadsetLanguage"}, Language(kLanguageW3)};

// The equaliser in w3 bits 11 to 14 with the grid's presets.
constexpr BackupRow kEqualizer{{"g_textAudioEqualizer"},
                               ChoiceOf(SETTING(AudioEqualizerW3At11To14), kEqualizerCodes, kOff)};
constexpr BackupRow kEqualizerMusic{{"g_textAudioEqualizer"},
                                    ChoiceOf(SETTING(AudioEqualizerW3At11To14), kMusicCodes, kOff)};
// The grid offers the music presets in place of the usual ones while the
// speaker code (w4 bits 0 to 3) reads 1 with the standard rows (accessory
// codes 0 to 7) or 9 with the partner accessory's (8 to 15); so does the list.
constexpr BackupRow EqualizerMusicAt(int speakerCode) {
  return {kEqualizer.label, WithAlternative(kEqualizer.value, speakerCode == 1 ? rows_3110_family::kMusicWithCode1
                                                                               : rows_3110_family::kMusicWithCode9)};
}

// The rows of 0x3170 with its language and equaliser rows: the 0x3134
// group shows the first fifteen (without Zedo Reach-Out), 0x3211 these
// without the FM Station Guide.
constexpr std::array<BackupRow, 16> Rows3170(BackupRow language, BackupRow equalizer) {
  return {language,       equalizer,         kVoxPhoneBit,    kVoxIntercomBit,      kIntercomAudioMixBit,
          kHdIntercomBit, kHdVoiceW3,        kVoicePromptBit, kSidetoneBit,         kNoiseReductionBit,
          kFmGuideBit,    kVoxSensitivityW1, kSmartVolumeW1,  kVolumeManagementBit, kVeilmixSensitivityW1,
          kReachOut};
}
constexpr std::array<BackupRow, 15> Rows3134(BackupRow language, BackupRow equalizer) {
  return Without(Rows3170(language, equalizer), 15);
}
constexpr std::array<BackupRow, 14> Rows3211(BackupRow equalizer) {
  return Without(Rows3134(kHeadsetLanguageW3, equalizer), 10);
}

// 0x3170: the language code itself (w3 bits 0 to 3): codes 0 to 8 name the
// first nine languages, 11 and 12 Czech and Brazilian Portuguese, each the
// entry of its own number.
constexpr auto kLanguagesOf3170 = [] {
  std::array<BackupChoice, rows_3110_family::kLanguagesWithCzech.size()> codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const TextRef language = rows_3110_family::kLanguagesWithCzech[i];
    codes[i] = {language.index, language};
  }
  return codes;
}();
constexpr auto kRows3170 =
    Rows3170({{"g_textHeadsetLanguage"}, ChoiceOf(WordBits(3, 0, 4), kLanguagesOf3170, kFirstLanguage)}, kEqualizer);
constexpr BackupTable kTable3170{"0x3170", kRows3170};
const BackupCase kCases3170[] = {{"always", {}, &kTable3170}};

// 0x3217: the accessor's choices 9 and 10 are Czech and Brazilian Portuguese,
// as its grid lists them.
constexpr auto kLanguagesWithCzechCodes = Codes(rows_3110_family::kLanguagesWithCzech);
constexpr BackupRow kHeadsetLanguageWithCzech{{"g_textHeadsetLanguage"},
                                              ChoiceOf(kLanguageW3, kLanguagesWithCzechCodes, kFirstLanguage)};
constexpr auto kRows3217Standard = Rows3170(kHeadsetLanguageWithCzech, EqualizerMusicAt(1));
constexpr auto kRows3217Partner = Rows3170(kHeadsetLanguageWithCzech, EqualizerMusicAt(9));
constexpr BackupTable kTable3217Standard{"0x3217 standard", kRows3217Standard};
constexpr BackupTable kTable3217Partner{"0x3217 partner accessory", kRows3217Partner};
const BackupCase kCases3217[] = {
    {"standard", {.accessories = kStandardCodes}, &kTable3217Standard},
    {"partner accessory", {.accessories = kPartnerCodes}, &kTable3217Partner},
};

// The 0x3134 group, split where the products' grids offer other presets.
constexpr auto kRows3134 = Rows3134(kHeadsetLanguageW3, kEqualizer);
constexpr auto kRows3134Standard = Rows3134(kHeadsetLanguageW3, EqualizerMusicAt(1));
constexpr auto kRows3134Partner = Rows3134(kHeadsetLanguageW3, EqualizerMusicAt(9));
constexpr auto kRows3264 = Rows3134(kHeadsetLanguageW3, kEqualizerMusic);
constexpr BackupTable kTable3134{"0x3134", kRows3134};
constexpr BackupTable kTable3134Standard{"0x3134 standard", kRows3134Standard};
constexpr BackupTable kTable3134Partner{"0x3134 partner accessory", kRows3134Partner};
constexpr BackupTable kTable3264{"0x3264", kRows3264};
// 0x3134, 0x3210, 0x321C, 0x3218 and 0x3132 show the usual presets below 1.1.
const BackupCase kCases3134Legacy[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &kTable3134},
    {"standard", {.accessories = kStandardCodes}, &kTable3134Standard},
    {"partner accessory", {.accessories = kPartnerCodes}, &kTable3134Partner},
};
const BackupCase kCases3134[] = {{"always", {}, &kTable3134}};
const BackupCase kCases3212[] = {
    {"standard", {.accessories = kStandardCodes}, &kTable3134Standard},
    {"partner accessory", {.accessories = kPartnerCodes}, &kTable3134Partner},
};
const BackupCase kCases3264[] = {{"always", {}, &kTable3264}};
// 0x3223 and 0x3221 always show the partner accessory's rows.
const BackupCase kCases3223[] = {{"always", {}, &kTable3134Partner}};

// 0x3211's grid offers the music presets as 0x3217's does; 0x3215's never.
constexpr auto kRows3211Standard = Rows3211(EqualizerMusicAt(1));
constexpr auto kRows3211Partner = Rows3211(EqualizerMusicAt(9));
constexpr auto kRows3215 = Rows3211(kEqualizer);
constexpr BackupTable kTable3211Standard{"0x3211 standard", kRows3211Standard};
constexpr BackupTable kTable3211Partner{"0x3211 partner accessory", kRows3211Partner};
constexpr BackupTable kTable3215{"0x3215", kRows3215};
const BackupCase kCases3211[] = {
    {"standard", {.accessories = kStandardCodes}, &kTable3211Standard},
    {"partner accessory", {.accessories = kPartnerCodes}, &kTable3211Partner},
};
const BackupCase kCases3215[] = {{"always", {}, &kTable3215}};

constexpr auto kRows3156 = Rows3134(kHeadsetLanguageW3, kEqualizerMusic);
constexpr auto kRows3148 = Rows3134(kUnitLanguageW3, kEqualizer);
constexpr BackupTable kTable3156{"0x3156", kRows3156};
constexpr BackupTable kTable3148{"0x3148", kRows3148};
const BackupCase kCases3156[] = {{"always", {}, &kTable3156}};
const BackupCase kCases3148[] = {{"always", {}, &kTable3148}};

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
          kHdSpeakerW1Bit,
          kEqualizer,
          kVoxPhoneBit,
          kVoxIntercomBit,
          kIntercomAudioMixBit,
          kHdIntercomBit,
          kHdVoiceW3,
          kVoicePromptBit,
          kSidetoneBit,
          kNoiseReductionBit,
          kFmGuideBit,
          kVoxSensitivityW1,
          kSmartVolumeW1,
          kVolumeManagementBit,
          kVeilmixSensitivityW1,
          kAdvancedFeaturesBit};
}
constexpr auto kRows3310Set0 = Rows3310(UnitLanguage(kLanguageW3, kLanguagesWithoutRussianCodes));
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
    {"language set 0", kLanguageSet0, &kTable3310Set0, true},
    {"language set 1", kLanguageSet1, &kTable3310Set1, true},
    {"another language set", kOtherLanguageSets, &kTable3310Other, true},
};
const BackupCase kCases3320[] = {
    {"language set 0", kLanguageSet0, &kTable3320Set0, true},
    {"language set 1", kLanguageSet1, &kTable3320Set1, true},
    {"another language set", kOtherLanguageSets, &kTable3320Other, true},
};

// --- 0x3116: by the connected device's firmware; the guest mode below 2.0 ---------------------

constexpr BackupTable kTable3116Below20{"0x3116 below 2.0", kUnitRows3110From21};
constexpr BackupTable kTable3116From20{"0x3116 from 2.0", kUnitRows3110From30};
const BackupCase kCases3116[] = {
    {"device below 2.0", {.firmware = BelowFirmware(2, 0)}, &kTable3116Below20, true},
    {"device from 2.0", {.firmware = FromFirmware(2, 0)}, &kTable3116From20, true},
};

// --- 0x3800, 0x3136, 0x3118 and 0x3142 ---------------------------------------------------------

constexpr BackupRow kRows3800[] = {kUnitLanguageW3, kVoicePromptBit,      kSidetoneBit,
                                   kFmGuideBit,     kVolumeManagementBit, kVeilmixSensitivityW1};
constexpr BackupTable kTable3800{"0x3800", kRows3800};
const BackupCase kCases3800[] = {{"always", {}, &kTable3800}};

constexpr BackupRow kRows3118[] = {kUnitLanguageW3,      kAudioBoostBit,       kVoxPhoneBit, kHdIntercomBit,
                                   kVoicePromptBit,      kNoiseReductionBit,   kFmGuideBit,  kVoxSensitivityW1,
                                   kVolumeManagementBit, kVeilmixSensitivityW1};
constexpr BackupTable kTable3118{"0x3118", kRows3118};
const BackupCase kCases3118[] = {{"always", {}, &kTable3118}};

// 0x3142 reads w1 bit 6 the other way round: Enabled while it is clear.
constexpr BackupRow kRows3142[] = {kUnitLanguageW3,
                                   kSidetoneBit,
                                   kFmGuideBit,
                                   {{"g_textBackgroundAudioVolumeManagement"}, OnOff(WordBit(1, 6), kClear)},
                                   {{"g_textMicSensitivity"}, Number(SETTING(VeilmixSensitivityW1At7To9), kAsIs)},
                                   {{"g_textFmRadioSetting"}, OnOff(Word(kWordFmRadioFeature))},
                                   {{"g_textSmartphoneConnection"}, OnOff(Word(kWordSmartphoneConnection))}};
constexpr BackupTable kTable3142{"0x3142", kRows3142};
const BackupCase kCases3142[] = {{"always", {}, &kTable3142}};

// --- 0x5710: flags and whole words; the FM Station Guide from 1.2 ---------------------------

constexpr BackupRow kRows5710[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoicePrompt,
                                   kFmGuideW21,    kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr auto kRows5710Below12 = Without(std::to_array(kRows5710), 5);
constexpr BackupTable kTable5710Below12{"0x5710 below 1.2", kRows5710Below12};
constexpr BackupTable kTable5710{"0x5710 from 1.2", kRows5710};
const BackupCase kCases5710[] = {
    {"below 1.2", {.firmware = BelowFirmware(1, 2)}, &kTable5710Below12},
    {"from 1.2", {.firmware = FromFirmware(1, 2)}, &kTable5710},
};

const BackupGroup kGroups[] = {
    {2, {0x6806}, kCases6806},
    {2, {0x6821, 0x6825}, kCases6821},
    // The 0x6510 group, split where the products' grids read other places.
    {2, {0x6510, 0x6500}, kCases6510},
    {2, {0x5552}, kCases5552},
    {2, {0x5553, 0x5600}, kCases6510},
    {2, {0x5630, 0x5632}, kCases5630},
    {2, {0x3170}, kCases3170},
    {2, {0x3217}, kCases3217},
    // The 0x3134 group, split likewise.
    {2, {0x3134, 0x3210, 0x321C, 0x3218, 0x3132}, kCases3134Legacy},
    {2, {0x3162, 0x3900, 0x3260}, kCases3134},
    {2, {0x3212, 0x3216, 0x321A, 0x3219, 0x3214}, kCases3212},
    {2, {0x3264}, kCases3264},
    {2, {0x3223, 0x3221}, kCases3223},
    {2, {0x3211}, kCases3211},
    {2, {0x3215}, kCases3215},
    {2, {0x3156, 0x3213, 0x3232, 0x3233, 0x3240}, kCases3156},
    {2, {0x3148, 0x3154}, kCases3148},
    {2, {0x3320}, kCases3320},
    {2, {0x3310}, kCases3310},
    {2, {0x3330}, kCases3310},
    {2, {0x3116}, kCases3116},
    {2, {0x3130}},
    {2, {0x3800}, kCases3800},
    {2, {0x3136}, kCases3800},
    {2, {0x3118}, kCases3118},
    {2, {0x3142}, kCases3142},
    {2, {0x5710}, kCases5710},
};

}  // namespace backup_rows_6806

std::span<const BackupGroup> BackupRows6806() { return backup_rows_6806::kGroups; }
