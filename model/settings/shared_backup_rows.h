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
#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_rows.h"

namespace shared_backup_rows {

// The language list the connected device reports.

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
inline constexpr BackupRow kAudioBoostW18{{"g_textAudioBoost"}, OnOff(Word(18), Test::NotOne)};
inline constexpr BackupRow kVoxPhone{{"g_textVoxPhone"}, OnOff(SETTING_FLAG(m_handsfreeVox))};
inline constexpr BackupRow kVoxIntercom{{"g_textVoxIntercom"}, OnOff(SETTING_FLAG(m_intercomVox))};
inline constexpr BackupRow kVoicePrompt{{"g_textVoicePrompt"}, OnOff(SETTING_FLAG(m_voicePrompt), Test::NotOne)};
inline constexpr BackupRow kSidetone{{"g_textSidetone"}, OnOff(SETTING_FLAG(m_sidetone))};
inline constexpr BackupRow kNoiseReduction{{"g_textNoiseReduction"},
                                           OnOff(SETTING_FLAG(m_hushmarkControl), Test::NotOne)};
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
inline constexpr BackupRow kHeadsetLanguageW1{{"g_textHeadsetLanguage"}, Language(kLanguageW1At0To3)};
inline constexpr BackupRow kUnitLanguageW1{{"g_textUnitLanguage"}, Language(kLanguageW1At0To3)};
// Codes above 4 show Off, as code 0 does.
inline constexpr BackupRow kEqualizerW1{
    {"g_textAudioEqualizer"},
    ChoiceOf(SETTING(AudioEqualizerW1At5To8), kEqualizerCodes, shared_rows::kEqualizerPresets[0])};
inline constexpr BackupRow kNavigationInterrupt{{"g_textNavigationInterrupt"}, OnOff(Word(30))};

// Runs the newer headsets' tables are joined from, in the order of their
// rows: a row a firmware adds is one run in its place.
inline constexpr std::array kBoostRun{kAudioBoostW18};
inline constexpr std::array kBoostAndVoxRun{kAudioBoostW18, kVoxPhone, kVoxIntercom};
// The audio mix and the rows it locks, the source priority by its first
// code or by both.
inline constexpr std::array kMixRun{kAudioMix, kSourcePriorityW23, kHdVoice, kHdIntercom};
inline constexpr std::array kMixBothCodesRun{kAudioMix, kSourcePriorityW23BothCodes, kHdVoice, kHdIntercom};
inline constexpr std::array kHdIntercomRun{kHdIntercom};
inline constexpr std::array kVoicePromptRun{kVoicePrompt};
inline constexpr std::array kFmGuideRun{kFmGuideW21};
inline constexpr std::array kA2dpRun{kHighQualityA2dp};
inline constexpr std::array kSoundRun{kSidetone, kNoiseReduction};
inline constexpr std::array kNoiseReductionRun{kNoiseReduction};

// --- the 0x3110 family: single bits and small fields of w0, w1 and w3 -----------------------

// Audio Boost, the voice prompt and noise reduction are on while their bit is clear.
inline constexpr BackupRow kAudioBoostBitRow{{"g_textAudioBoost"}, OnOff(WordBit(0, 10), Sense::OffWhenSet)};
inline constexpr BackupRow kVoxPhoneBitRow{{"g_textVoxPhone"}, OnOff(WordBit(0, 0))};
inline constexpr BackupRow kVoxIntercomBitRow{{"g_textVoxIntercom"}, OnOff(WordBit(0, 1))};
inline constexpr BackupRow kVoicePromptBitRow{{"g_textVoicePrompt"}, OnOff(WordBit(0, 3), Sense::OffWhenSet)};
inline constexpr BackupRow kHighQualityA2dpBitRow{{"g_textHighQualityA2dp"}, OnOff(WordBit(0, 5))};
inline constexpr BackupRow kSidetoneBitRow{{"g_textSidetone"}, OnOff(WordBit(0, 8))};
inline constexpr BackupRow kNoiseReductionBitRow{{"g_textNoiseReduction"}, OnOff(WordBit(0, 9), Sense::OffWhenSet)};
inline constexpr BackupRow kHdIntercomBitRow{{"g_textHdIntercom"}, OnOff(WordBit(0, 11))};
inline constexpr BackupRow kFmGuideBitRow{{"g_textFmStationGuide"}, OnOff(WordBit(0, 12))};
// HD Voice of the 0x6510 group and 0x5552.
inline constexpr BackupRow kHdVoiceW0BitRow{{"g_textHdVoice"}, OnOff(WordBit(0, 13))};
inline constexpr BackupRow kGuestModeBitRow{{"g_textGuestMode"}, OnOff(WordBit(0, 15))};
inline constexpr BackupRow kVolumeManagementBitRow{{"g_textBackgroundAudioVolumeManagement"}, OnOff(WordBit(1, 6))};
inline constexpr BackupRow kVoiceCommandBitRow{{"g_textVoiceCommand"}, OnOff(WordBit(1, 10))};
inline constexpr BackupRow kIntercomAudioMixBitRow{{"g_textIntercomAudioMix"}, OnOff(WordBit(1, 11))};
inline constexpr BackupRow kAdvancedFeaturesBitRow{{"g_textAdvancedFeatures"}, OnOff(WordBit(1, 12))};
inline constexpr BackupRow kHdSpeakerW1BitRow{{"g_textHdSpeakerAccessory"}, OnOff(WordBit(1, 13))};
// Level 0 names no level: it shows "-".
inline constexpr BackupRow kVoxSensitivityW1{{"g_textVoxSensitivity"},
                                             Level(SETTING(VoxSensitivityW1At0To2), "g_textLevels", 1, 5)};
// The accessor reads codes above 3 as 3, shown as High.
inline constexpr BackupRow kSmartVolumeW1{
    {"g_textSmartVolumeControl"},
    ChoiceOf(SETTING(SmartVolumeW1At3To5), kSmartVolumeCodes, shared_rows::kLowMediumHigh[2])};
inline constexpr BackupRow kVeilmixSensitivityW1{{"g_textBackgroundAudioSensitivity"},
                                                 Number(SETTING(VeilmixSensitivityW1At7To9), kAsIs)};
inline constexpr BackupRow kUnitLanguageW3{{"g_textUnitLanguage"}, Language(kLanguageW3At0To3)};

// The family's unit rows as 0x3110's firmware grew: the Audio Tandrel switch
// from 1.1, the unit language (first) from 2.1, no guest mode from 3.0, each
// one run. The units without the language show the rows after it.
inline constexpr std::array kUnitBoostAndVox{kAudioBoostBitRow, kVoxPhoneBitRow, kVoxIntercomBitRow};
inline constexpr std::array kUnitMix{kIntercomAudioMixBitRow};
inline constexpr std::array kUnitHdIntercomToGuide{kHdIntercomBitRow, kVoicePromptBitRow,    kHighQualityA2dpBitRow,
                                                   kSidetoneBitRow,   kNoiseReductionBitRow, kFmGuideBitRow};
inline constexpr std::array kUnitGuest{kGuestModeBitRow};
inline constexpr std::array kUnitTuning{kVoxSensitivityW1, kSmartVolumeW1, kVolumeManagementBitRow,
                                        kVeilmixSensitivityW1, kVoiceCommandBitRow};
inline constexpr auto kUnitRows3110Below11 =
    JoinRows(kUnitBoostAndVox, kUnitHdIntercomToGuide, kUnitGuest, kUnitTuning);
inline constexpr auto kUnitRows3110From11 =
    JoinRows(kUnitBoostAndVox, kUnitMix, kUnitHdIntercomToGuide, kUnitGuest, kUnitTuning);
inline constexpr auto kUnitRows3110From21 = JoinRows(std::array{kUnitLanguageW3}, kUnitRows3110From11);
inline constexpr auto kUnitRows3112From30 = JoinRows(kUnitBoostAndVox, kUnitMix, kUnitHdIntercomToGuide, kUnitTuning);
inline constexpr auto kUnitRows3110From30 = JoinRows(std::array{kUnitLanguageW3}, kUnitRows3112From30);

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

// --- the tables of products in several families -------------------------------------------

// The twenty-nine ids from 0x5590 and 0x3052's group, and 0x5552, which keeps HD Voice,
// the voice prompt and the FM Station Guide in bits 13, 3 and 12 of w0, where its grid
// reads them: the FM Station Guide follows these rows outside device state 4.
consteval std::array<BackupRow, 9> Rows5590State4(BackupRow hdVoice, BackupRow voicePrompt) {
  return {kEqualizerW1, kVoxPhone,   kVoxIntercom,       kAudioMix,  kSourcePriorityW23BothCodes,
          hdVoice,      kHdIntercom, kHeadsetLanguageW1, voicePrompt};
}
inline constexpr auto kRows5590State4 = Rows5590State4(kHdVoice, kVoicePrompt);
inline constexpr auto kRows5590 = JoinRows(kRows5590State4, kFmGuideRun);
inline constexpr BackupTable kTable5590State4{"0x5590, device state 4", kRows5590State4};
inline constexpr BackupTable kTable5590{"0x5590", kRows5590};
inline constexpr BackupCase kCases5590[] = {
    {{.states = kDeviceState4}, &kTable5590State4},
    {{.states = kOtherDeviceStates}, &kTable5590},
};
// The 0x6801 and 0x0068 tables of the 0x68xx headsets of two families.
inline constexpr BackupRow kRows6801[] = {kHeadsetLanguageW2, kVoicePromptW0};
inline constexpr BackupTable kTable6801{"0x6801", kRows6801};
inline constexpr BackupCase kCases6801[] = {{{}, &kTable6801}};
inline constexpr auto kRows0068 = Rows68xx(kHeadsetLanguageW2);
inline constexpr BackupTable kTable0068{"0x0068", kRows0068};
inline constexpr BackupCase kCases0068[] = {{{}, &kTable0068}};
// The audio-mix rows of 0x5580 and of the 0x5530 units.
inline constexpr auto kRowsMix = JoinRows(kBoostAndVoxRun, kMixBothCodesRun, kVoicePromptRun, kFmGuideRun, kSoundRun);
inline constexpr BackupTable kTableMix{"audio mix", kRowsMix};
// w14 = 1 to 3 reads Low to High (Level 1 to 10 on 0x5410); other values name no level.
inline constexpr BackupRow kVoxSensitivityLowToHigh{{"g_textVoxSensitivity"},
                                                    Level(SETTING(VoxSensitivityW14), "g_textLowMediumHigh", 1, 3)};
// 0x5623, and 0x5910 and 0x5920 below 1.1.
inline constexpr auto kRows5623Below11 =
    JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kA2dpRun, kSoundRun);
inline constexpr BackupTable k5623Below11{"below 1.1", kRows5623Below11};
// 0x6112, and 0x5526 from firmware 2.0.
inline constexpr auto kRows6112 =
    JoinRows(kBoostAndVoxRun, kMixRun, std::array{kVoxSensitivityW14}, kVoicePromptRun, kFmGuideRun, kSoundRun);
inline constexpr BackupTable k6112{"0x6112", kRows6112};
inline constexpr auto kMusicCodes = Codes(shared_rows::kMusicPresets);
inline constexpr TextRef kEqualizerOff{"g_textOff"};
// --- the 0x6510 group: single bits of w0 and w1, the choices through accessors -------------

// The background-audio sensitivity shows the code, the level the grid shows
// (code n is "Level n"). 0x5630 and 0x5632 keep the VOX sensitivity in w1
// bits 11 to 13, where their grid reads it; 0x5552 keeps the equaliser in w1
// bits 5 to 8.
constexpr std::array<BackupRow, 7> Rows6510(BackupRow equalizer, BackupRow hdVoice, BackupRow voicePrompt,
                                            Pos voxSensitivity) {
  return {equalizer,
          kVoxPhoneBitRow,
          hdVoice,
          voicePrompt,
          BackupRow{{"g_textVoxSensitivity"}, Level(voxSensitivity, "g_textLevels", 1, 5)},
          BackupRow{{"g_textBackgroundAudioVolumeManagement"}, OnOff(WordBit(1, 10))},
          BackupRow{{"g_textBackgroundAudioSensitivity"}, Number(SETTING(VeilmixSensitivityW1At11To13), kAsIs)}};
}
// --- the units of the 0x3110 family: bits of w0, w1, w3 and w4 ------------------------------

inline constexpr BackupRow kHdVoiceW3{{"g_textHdVoice"}, OnOff(WordBit(3, 10))};
inline constexpr BackupRow kReachOut{{"g_textMeshReachOut"}, OnOff(WordBit(4, 9))};
inline constexpr BackupRow kHeadsetLanguageW3{{"g_textHeadsetLanguage"}, Language(kLanguageW3At0To3)};
// The equaliser in w3 bits 11 to 14 with the grid's presets.
inline constexpr BackupRow kEqualizer{{"g_textAudioEqualizer"},
                                      ChoiceOf(SETTING(AudioEqualizerW3At11To14), kEqualizerCodes, kEqualizerOff)};
inline constexpr BackupRow kEqualizerMusic{{"g_textAudioEqualizer"},
                                           ChoiceOf(SETTING(AudioEqualizerW3At11To14), kMusicCodes, kEqualizerOff)};
// The grid offers the music presets in place of the usual ones while the
// speaker code (w4 bits 0 to 3) reads 1 with the standard rows (accessory
// codes 0 to 7) or 9 with the partner accessory's (8 to 15); so does the list.
constexpr BackupRow EqualizerMusicAt(int speakerCode) {
  return {kEqualizer.label, WithAlternative(kEqualizer.value, speakerCode == 1 ? rows_3110_family::kMusicWithCode1
                                                                               : rows_3110_family::kMusicWithCode9)};
}
// The rows of 0x3170 with its language and equaliser rows, joined from
// runs: the 0x3134 group shows them without Zedo Reach-Out, 0x3211 also
// without the FM Station Guide.
inline constexpr std::array kVoxToNoiseReduction3170{kVoxPhoneBitRow,   kVoxIntercomBitRow,   kIntercomAudioMixBitRow,
                                                     kHdIntercomBitRow, kHdVoiceW3,           kVoicePromptBitRow,
                                                     kSidetoneBitRow,   kNoiseReductionBitRow};
inline constexpr std::array kTuning3170{kVoxSensitivityW1, kSmartVolumeW1, kVolumeManagementBitRow,
                                        kVeilmixSensitivityW1};
consteval auto Rows3170(BackupRow language, BackupRow equalizer) {
  return JoinRows(std::array{language, equalizer}, kVoxToNoiseReduction3170, std::array{kFmGuideBitRow}, kTuning3170,
                  std::array{kReachOut});
}
consteval auto Rows3134(BackupRow language, BackupRow equalizer) {
  return JoinRows(std::array{language, equalizer}, kVoxToNoiseReduction3170, std::array{kFmGuideBitRow}, kTuning3170);
}
consteval auto Rows3211(BackupRow equalizer) {
  return JoinRows(std::array{kHeadsetLanguageW3, equalizer}, kVoxToNoiseReduction3170, kTuning3170);
}
// The 0x3134 group, split where the products' grids offer other presets.
inline constexpr auto kRows3134 = Rows3134(kHeadsetLanguageW3, kEqualizer);
inline constexpr auto kRows3134Standard = Rows3134(kHeadsetLanguageW3, EqualizerMusicAt(1));
inline constexpr auto kRows3134Partner = Rows3134(kHeadsetLanguageW3, EqualizerMusicAt(9));
inline constexpr BackupTable kTable3134{"0x3134", kRows3134};
inline constexpr BackupTable kTable3134Standard{"0x3134 standard", kRows3134Standard};
inline constexpr BackupTable kTable3134Partner{"0x3134 partner accessory", kRows3134Partner};
inline constexpr BackupCase kCases3212[] = {
    {{.accessories = kStandardCodes}, &kTable3134Standard},
    {{.accessories = kPartnerCodes}, &kTable3134Partner},
};
// 0x3223 and 0x3221 always show the partner accessory's rows.
inline constexpr BackupCase kCases3223[] = {{{}, &kTable3134Partner}};
// --- word 2 of 0x4210 and the 0x43xx family, w14 of the 0x5424 and 0x5520 families ------

inline constexpr BackupRow kAudioMixW2{{"g_textAudioMix"}, OnOff(kAudioMixBitW2)};
inline constexpr BackupRow kSensitivity{{"g_textBackgroundAudioSensitivity"}, Number(SETTING(Word0), kElevenMinus)};
inline constexpr BackupRow kAudioBoostW2{{"g_textAudioBoost"}, OnOff(kAudioBoostBitW2)};
inline constexpr BackupRow kSmartVolumeW2{
    {"g_textSmartVolumeControl"},
    ChoiceOf(SETTING(SmartVolumeW2At1To4), kSmartVolumeCodes, shared_rows::kLowMediumHigh[2])};
inline constexpr BackupRow kVoxPhoneW2{{"g_textVoxPhone"}, OnOff(SETTING(VoxPhoneW2At15))};
inline constexpr BackupRow kHdIntercomW2{{"g_textHdIntercom"}, OnOff(SETTING(HdIntercomW2At13))};
inline constexpr BackupRow kEightWay{{"g_textEightWayIntercom"}, OnOff(SETTING(EightWayIntercomW2At6))};
inline constexpr BackupRow kVoicePromptW2{{"g_textVoicePrompt"}, OnOff(SETTING(VoicePromptW2At10))};
inline constexpr BackupRow kFmGuideW2{{"g_textFmStationGuide"}, OnOff(SETTING(FmStationGuideW2At5))};
inline constexpr BackupRow kSidetoneW2{{"g_textSidetone"}, OnOff(SETTING(SidetoneW2At12))};
inline constexpr BackupRow kNoiseReductionW2{{"g_textNoiseReduction"}, OnOff(SETTING(HushmarkControlW2At8))};
// w14 as a plain word.
inline constexpr BackupRow kVoxSensitivityWord14{{"g_textVoxSensitivity"}, Level(Word(14), "g_textLevels", 1, 10)};

}  // namespace shared_backup_rows
