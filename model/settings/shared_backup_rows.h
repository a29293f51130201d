// The rows of the restore page's archived-settings list that several
// product files show alike, and what they are built from: the choice tables
// taken from the grid's option lists (so that both name a value alike), the
// rows of the record's flags and whole words, the single bits of the 0x3110
// family's w0, w1 and w3 with the tables its units share, and the rows of
// the 0x68xx headsets.
#pragma once

#include <array>
#include <span>

#include "model/settings/backup_rows.h"
#include "model/settings/shared_rows.h"

namespace shared_backup_rows {

inline constexpr Test kNotOne = Test::NotOne;
inline constexpr Test kClear = Test::Zero;

inline constexpr ValueSet kState4 = ValueSet::OneOf({4});
inline constexpr ValueSet kOtherStates = ValueSet::NoneOf({4});
// The language list the connected device reports.
inline constexpr Cond kLanguageSet0{.languageSets = ValueSet::OneOf({0})};
inline constexpr Cond kLanguageSet1{.languageSets = ValueSet::OneOf({1})};
inline constexpr Cond kOtherLanguageSets{.languageSets = ValueSet::NoneOf({0, 1})};

// An option list as choices: code first + i shows entry i.
template <std::size_t N>
constexpr std::array<BackupChoice, N> Codes(const std::array<TextRef, N>& texts, int first = 0) {
  std::array<BackupChoice, N> codes{};
  for (std::size_t i = 0; i < N; ++i) codes[i] = {first + static_cast<int>(i), texts[i]};
  return codes;
}
template <std::size_t N>
constexpr std::array<BackupChoice, N> Codes(const TextRef (&texts)[N], int first = 0) {
  return Codes(std::to_array(texts), first);
}

// A device language code that names no entry of its list shows English.
inline constexpr TextRef kFirstLanguage{"g_textVoicePromptLanguages", 0};

// --- choice tables -----------------------------------------------------------------------

inline constexpr auto kEqualizerCodes = Codes(shared_rows::kEqualizerPresets);
inline constexpr auto kSourcePriorityCodes = Codes(shared_rows::kSourcePriority);
// 0 is off, 1 and 2 Low and Medium; the rows show any other code as High.
inline constexpr BackupChoice kSmartVolumeCodes[] = {
    {0, {"TextDisabled"}}, {1, shared_rows::kLowMediumHigh[0]}, {2, shared_rows::kLowMediumHigh[1]}};
inline constexpr auto kLanguagesWithoutRussianCodes = Codes(shared_rows::kLanguagesWithoutRussian);
inline constexpr auto kLanguagesNordicWithEnglishCodes = Codes(shared_rows::kLanguagesNordicWithEnglish);
inline constexpr auto kLanguagesNordicWithRussianCodes = Codes(shared_rows::kLanguagesNordicWithRussian);
inline constexpr auto kEightLanguageCodes = Codes(shared_rows::kEightLanguages);

// --- the record's flags and whole words ----------------------------------------------------

// Audio Boost, the voice prompt and noise reduction show Disabled only at 1.
inline constexpr BackupRow kAudioBoostW18{{"g_textAudioBoost"}, OnOff(Word(18), kNotOne)};
inline constexpr BackupRow kVoxPhone{{"g_textVoxPhone"}, OnOff(SETTING_FLAG(m_handsfreeVox))};
inline constexpr BackupRow kVoxIntercom{{"g_textVoxIntercom"}, OnOff(SETTING_FLAG(m_intercomVox))};
inline constexpr BackupRow kVoicePrompt{{"g_textVoicePrompt"}, OnOff(SETTING_FLAG(m_voicePrompt), kNotOne)};
inline constexpr BackupRow kSidetone{{"g_textSidetone"}, OnOff(SETTING_FLAG(m_sidetone))};
inline constexpr BackupRow kNoiseReduction{{"g_textNoiseReduction"}, OnOff(SETTING_FLAG(m_hushmarkControl), kNotOne)};
inline constexpr BackupRow kHighQualityA2dp{{"g_textHighQualityA2dp"}, OnOff(SETTING_FLAG(m_bitpoolRate))};
inline constexpr BackupRow kAudioMix{{"g_textAudioMix"}, OnOff(Word(24))};
inline constexpr BackupRow kBackgroundAudio{{"g_textBackgroundAudio"}, OnOff(Word(24))};
// 0 is Intercom, any other value Music. Some tables list code 1 as well,
// which shows the same.
inline constexpr BackupRow kSourcePriorityW23{
    {"g_textAudioSourcePriority"},
    ChoiceOf(Word(23), std::span(kSourcePriorityCodes).first(1), shared_rows::kSourcePriority[1])};
inline constexpr BackupRow kSourcePriorityW23BothCodes{
    {"g_textAudioSourcePriority"}, ChoiceOf(Word(23), kSourcePriorityCodes, shared_rows::kSourcePriority[1])};
inline constexpr BackupRow kHdVoice{{"g_textHdVoice"}, OnOff(Word(22))};
inline constexpr BackupRow kHdIntercom{{"g_textHdIntercom"}, OnOff(Word(20))};
inline constexpr BackupRow kFmGuideW21{{"g_textFmStationGuide"}, OnOff(Word(21))};
// The whole of w14, through the accessor the grid reads it with: levels 1
// to 10; any other value names no level and shows "-".
inline constexpr BackupRow kVoxSensitivityW14{{"g_textVoxSensitivity"},
                                              Level(SETTING(VoxSensitivityW14), "g_textLevels", 1, 10)};
inline constexpr BackupRow kSmartVolumeW16{
    {"g_textSmartVolumeControl"}, ChoiceOf(SETTING(SmartVolumeW16), kSmartVolumeCodes, shared_rows::kLowMediumHigh[2])};
inline constexpr BackupRow kHeadsetLanguageW1{{"g_textHeadsetLanguage"}, Language(SETTING(DeviceLanguageW1At0To3))};
inline constexpr BackupRow kUnitLanguageW1{{"g_textUnitLanguage"}, Language(SETTING(DeviceLanguageW1At0To3))};
// Codes above 4 show Off, as code 0 does.
inline constexpr BackupRow kEqualizerW1{
    {"g_textAudioEqualizer"},
    ChoiceOf(SETTING(AudioEqualizerW1At5To8), kEqualizerCodes, shared_rows::kEqualizerPresets[0])};
inline constexpr BackupRow kNavigationInterrupt{{"g_textNavigationInterrupt"}, OnOff(Word(30))};

// --- the 0x3110 family: single bits and small fields of w0, w1 and w3 -----------------------

// Audio Boost, the voice prompt and noise reduction are on while their bit is clear.
inline constexpr BackupRow kAudioBoostBit{{"g_textAudioBoost"}, OnOff(WordBit(0, 10), kClear)};
inline constexpr BackupRow kVoxPhoneBit{{"g_textVoxPhone"}, OnOff(WordBit(0, 0))};
inline constexpr BackupRow kVoxIntercomBit{{"g_textVoxIntercom"}, OnOff(WordBit(0, 1))};
inline constexpr BackupRow kVoicePromptBit{{"g_textVoicePrompt"}, OnOff(WordBit(0, 3), kClear)};
inline constexpr BackupRow kHighQualityA2dpBit{{"g_textHighQualityA2dp"}, OnOff(WordBit(0, 5))};
inline constexpr BackupRow kSidetoneBit{{"g_textSidetone"}, OnOff(WordBit(0, 8))};
inline constexpr BackupRow kNoiseReductionBit{{"g_textNoiseReduction"}, OnOff(WordBit(0, 9), kClear)};
inline constexpr BackupRow kHdIntercomBit{{"g_textHdIntercom"}, OnOff(WordBit(0, 11))};
inline constexpr BackupRow kFmGuideBit{{"g_textFmStationGuide"}, OnOff(WordBit(0, 12))};
// HD Voice of the 0x6510 group and 0x5552.
inline constexpr BackupRow kHdVoiceW0Bit{{"g_textHdVoice"}, OnOff(WordBit(0, 13))};
inline constexpr BackupRow kGuestModeBit{{"g_textGuestMode"}, OnOff(WordBit(0, 15))};
inline constexpr BackupRow kVolumeManagementBit{{"g_textBackgroundAudioVolumeManagement"}, OnOff(WordBit(1, 6))};
inline constexpr BackupRow kVoiceCommandBit{{"g_textVoiceCommand"}, OnOff(WordBit(1, 10))};
inline constexpr BackupRow kIntercomAudioMixBit{{"g_textIntercomAudioMix"}, OnOff(WordBit(1, 11))};
inline constexpr BackupRow kAdvancedFeaturesBit{{"g_textAdvancedFeatures"}, OnOff(WordBit(1, 12))};
inline constexpr BackupRow kHdSpeakerW1Bit{{"g_textHdSpeakerAccessory"}, OnOff(WordBit(1, 13))};
// Level 0 names no level: it shows "-".
inline constexpr BackupRow kVoxSensitivityW1{{"g_textVoxSensitivity"},
                                             Level(SETTING(VoxSensitivityW1At0To2), "g_textLevels", 1, 5)};
// The accessor reads codes above 3 as 3, shown as High.
inline constexpr BackupRow kSmartVolumeW1{
    {"g_textSmartVolumeControl"},
    ChoiceOf(SETTING(SmartVolumeW1At3To5), kSmartVolumeCodes, shared_rows::kLowMediumHigh[2])};
inline constexpr BackupRow kVeilmixSensitivityW1{{"g_textBackgroundAudioSensitivity"},
                                                 Number(SETTING(VeilmixSensitivityW1At7To9), kAsIs)};
inline constexpr BackupRow kUnitLanguageW3{{"g_textUnitLanguage"}, Language(SETTING(DeviceLanguageW3At0To3))};

// The family's unit rows as 0x3110's firmware grew: the Audio Tandrel switch
// from 1.1, the unit language (first) from 2.1, no guest mode from 3.0. The
// units without the language show the rows after it.
inline constexpr BackupRow kUnitRows3110Below11[] = {
    kAudioBoostBit,      kVoxPhoneBit,   kVoxIntercomBit,      kHdIntercomBit,        kVoicePromptBit,
    kHighQualityA2dpBit, kSidetoneBit,   kNoiseReductionBit,   kFmGuideBit,           kGuestModeBit,
    kVoxSensitivityW1,   kSmartVolumeW1, kVolumeManagementBit, kVeilmixSensitivityW1, kVoiceCommandBit};
inline constexpr BackupRow kUnitRows3110From21[] = {
    kUnitLanguageW3,       kAudioBoostBit,  kVoxPhoneBit,        kVoxIntercomBit, kIntercomAudioMixBit,
    kHdIntercomBit,        kVoicePromptBit, kHighQualityA2dpBit, kSidetoneBit,    kNoiseReductionBit,
    kFmGuideBit,           kGuestModeBit,   kVoxSensitivityW1,   kSmartVolumeW1,  kVolumeManagementBit,
    kVeilmixSensitivityW1, kVoiceCommandBit};
inline constexpr BackupRow kUnitRows3110From30[] = {
    kUnitLanguageW3,      kAudioBoostBit,       kVoxPhoneBit,          kVoxIntercomBit,
    kIntercomAudioMixBit, kHdIntercomBit,       kVoicePromptBit,       kHighQualityA2dpBit,
    kSidetoneBit,         kNoiseReductionBit,   kFmGuideBit,           kVoxSensitivityW1,
    kSmartVolumeW1,       kVolumeManagementBit, kVeilmixSensitivityW1, kVoiceCommandBit};

// --- the 0x68xx headsets: the language in w2, the switches in w0, numbers in w1 ---------------

inline constexpr BackupRow kVoicePromptW0{{"g_textVoicePrompt"}, OnOff(SETTING(VoicePromptW0At1))};
inline constexpr BackupRow kHeadsetLanguageW2{{"g_textHeadsetLanguage"}, Language(SETTING(DeviceLanguageW2))};
constexpr BackupRow HeadsetLanguageW2(std::span<const BackupChoice> languages) {
  return {{"g_textHeadsetLanguage"}, ChoiceOf(SETTING(DeviceLanguageW2), languages, kFirstLanguage)};
}

// The language row, then the audio rows. The VOX and background-audio
// sensitivities show code k as "Level k + 1", as the grid names them; codes
// past the ten levels name none.
constexpr std::array<BackupRow, 7> Rows68xx(BackupRow language) {
  return {language,
          BackupRow{{"g_textAudioEqualizer"},
                    ChoiceOf(SETTING(AudioEqualizerW1At4To7), kEqualizerCodes, shared_rows::kEqualizerPresets[0])},
          BackupRow{{"g_textVoxPhone"}, OnOff(SETTING(VoxPhoneW0At0))},
          kVoicePromptW0,
          BackupRow{{"g_textVoxSensitivity"}, Level(SETTING(VoxSensitivityW1At8To11), "g_textLevels", 0, 9)},
          BackupRow{{"g_textBackgroundAudioVolumeManagement"}, OnOff(SETTING(VeilmixVolumeW0At4))},
          BackupRow{{"g_textBackgroundAudioSensitivity"},
                    Level(SETTING(VeilmixSensitivityW1At12To15), "g_textLevels", 0, 9)}};
}

}  // namespace shared_backup_rows
