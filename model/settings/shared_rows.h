// The rows many product families show alike, as their tables name them:
// the flags of the record, the words 14 to 24 of the newer headsets, and
// the choice lists they share (with one another and with the restore
// page's list of archived settings).
#pragma once

#include "model/settings/grid_rows.h"

namespace shared_rows {

constexpr RowSpec WithoutHelp(RowSpec row) {
  row.help = false;
  return row;
}

inline constexpr auto kLanguages11 = TableEntries<11>("g_textVoicePromptLanguages", 0);
inline constexpr auto kLevels5 = TableEntries<5>("g_textLevels", 0);
inline constexpr auto kLevels10 = TableEntries<10>("g_textLevels", 0);
inline constexpr auto kLowMediumHigh = TableEntries<3>("g_textLowMediumHigh", 0);
inline constexpr TextRef kSourcePriority[] = {{"g_textIntercom"}, {"g_textMusic"}};
inline constexpr TextRef kSmartVolumeOptions[] = {
    {"TextDisable"}, {"g_textLowMediumHigh", 0}, {"g_textLowMediumHigh", 1}, {"g_textLowMediumHigh", 2}};
inline constexpr TextRef kEqualizerPresets[] = {
    {"g_textOff"}, {"g_textEqBalance"}, {"g_textEqBassBoost"}, {"g_textEqMidBoost"}, {"g_textEqTrebleBoost"}};
inline constexpr TextRef kMusicPresets[] = {{"g_textEqMusicBalance"},
                                            {"g_textEqMusicEnhanced"},
                                            {"g_textEqVoice"},
                                            {"g_textEqBassBoostB"},
                                            {"g_textEqTrebleBoostB"}};

// The language lists of the devices that report language set 0, 1 or any
// other (the record's first identity byte).
inline constexpr TextRef kLanguagesWithoutRussian[] = {
    {"g_textVoicePromptLanguages", 0},  {"g_textVoicePromptLanguages", 1}, {"g_textVoicePromptLanguages", 2},
    {"g_textVoicePromptLanguages", 3},  {"g_textVoicePromptLanguages", 4}, {"g_textVoicePromptLanguages", 5},
    {"g_textVoicePromptLanguages", 7},  {"g_textVoicePromptLanguages", 8}, {"g_textVoicePromptLanguages", 9},
    {"g_textVoicePromptLanguages", 10}, {"g_textVoicePromptLanguages", 11}};
inline constexpr TextRef kLanguagesNordicWithEnglish[] = {
    {"g_textVoicePromptLanguages", 0},  {"g_textVoicePromptLanguages", 13}, {"g_textVoicePromptLanguages", 14},
    {"g_textVoicePromptLanguages", 15}, {"g_textVoicePromptLanguages", 16}, {"g_textVoicePromptLanguages", 17},
    {"g_textVoicePromptLanguages", 18}, {"g_textVoicePromptLanguages", 19}, {"g_textVoicePromptLanguages", 20},
    {"g_textVoicePromptLanguages", 21}};
inline constexpr TextRef kLanguagesNordicWithRussian[] = {
    {"g_textVoicePromptLanguages", 6},  {"g_textVoicePromptLanguages", 13}, {"g_textVoicePromptLanguages", 14},
    {"g_textVoicePromptLanguages", 15}, {"g_textVoicePromptLanguages", 16}, {"g_textVoicePromptLanguages", 17},
    {"g_textVoicePromptLanguages", 18}, {"g_textVoicePromptLanguages", 19}, {"g_textVoicePromptLanguages", 20},
    {"g_textVoicePromptLanguages", 21}};
// English, French, Spanish, Italian, German, Dutch, Polish, Slovene (the
// 0x68xx headsets), and the same with Italian second (0x6038).
inline constexpr TextRef kEightLanguages[] = {{"g_textVoicePromptLanguages", 0},  {"g_textVoicePromptLanguages", 1},
                                              {"g_textVoicePromptLanguages", 2},  {"g_textVoicePromptLanguages", 3},
                                              {"g_textVoicePromptLanguages", 4},  {"g_textVoicePromptLanguages", 5},
                                              {"g_textVoicePromptLanguages", 16}, {"g_textVoicePromptLanguages", 22}};
inline constexpr TextRef kEightLanguagesItalianSecond[] = {
    {"g_textVoicePromptLanguages", 0},  {"g_textVoicePromptLanguages", 3}, {"g_textVoicePromptLanguages", 1},
    {"g_textVoicePromptLanguages", 4},  {"g_textVoicePromptLanguages", 2}, {"g_textVoicePromptLanguages", 5},
    {"g_textVoicePromptLanguages", 16}, {"g_textVoicePromptLanguages", 22}};
inline constexpr TextRef kEnglishOrChinese[] = {{"g_textVoicePromptLanguages", 0}, {"g_textVoicePromptLanguages", 7}};
// The Chinese dialects of 0x683A and its kin, alike in every interface language.
inline constexpr TextRef kDialects[] = {LiteralText("普通话"), LiteralText("东北话"), LiteralText("广东话"),
                                        LiteralText("江浙沪"), LiteralText("四川话"), LiteralText("陕西话"),
                                        LiteralText("台湾话")};

// The ESS brake light's configurations.
inline constexpr TextRef kEssConfigurations[] = {
    {"g_textEssLight"}, {"g_textHeadlightAndEss"}, {"g_textFlashingLightAndEss"}, {"g_textDisabledFunction"}};
// The channel units' volume and microphone steps.
inline constexpr TextRef kDigits[] = {LiteralText("1"), LiteralText("2"), LiteralText("3"), LiteralText("4"),
                                      LiteralText("5")};
// The camera of 0x5510.
inline constexpr TextRef kShots[] = {{"g_textSingleShot"}, {"g_textBurstShot"}};
inline constexpr TextRef kVideoModes[] = {{"g_textVideoMode"}, {"g_textTimelapseMode"}, {"g_textLoopRecordingMode"}};
inline constexpr TextRef kResolutions[] = {{"g_text1080p30"}, {"g_text720p60"}, {"g_text720p30"}};
inline constexpr TextRef kTimelapseIntervals[] = {{"g_text1Sec"}, {"g_text10Secs"}};
inline constexpr TextRef kMinutes[] = {{"g_text1Min"}, {"g_text3Mins"}, {"g_text5Mins"}};

// The audio mix (w24) locks the rows after it while it is on.
inline constexpr Enabling kWhileNoAudioMix = OnlyWhile(Word(24), Test::Zero);

inline constexpr RowSpec kVoxPhone = Switch({"g_textVoxPhone"}, SETTING_FLAG(m_handsfreeVox));
inline constexpr RowSpec kVoxIntercom = Switch({"g_textVoxIntercom"}, SETTING_FLAG(m_intercomVox));
inline constexpr RowSpec kVoicePrompt = Switch({"g_textVoicePrompt"}, SETTING_FLAG(m_voicePrompt), Sense::OffWhenSet);
inline constexpr RowSpec kSidetone = Switch({"g_textSidetone"}, SETTING_FLAG(m_sidetone));
inline constexpr RowSpec kNoiseReduction =
    Switch({"g_textNoiseReduction"}, SETTING_FLAG(m_hushmarkControl), Sense::OffWhenSet);
inline constexpr RowSpec kHighQualityA2dp = Switch({"g_textHighQualityA2dp"}, SETTING_FLAG(m_bitpoolRate));

inline constexpr RowSpec kAudioBoostW18 = Switch({"g_textAudioBoost"}, Word(18), Sense::OffWhenSet);
inline constexpr RowSpec kAudioMix = Switch({"g_textAudioMix"}, Word(24));
inline constexpr RowSpec kSourcePriorityRow =
    Choice({"g_textAudioSourcePriority"}, Word(23), kAsIs, kSourcePriority, kWhileNoAudioMix);
inline constexpr RowSpec kHdVoice = Switch({"g_textHdVoice"}, Word(22), Sense::OnWhenSet, kWhileNoAudioMix);
inline constexpr RowSpec kHdIntercom = Switch({"g_textHdIntercom"}, Word(20), Sense::OnWhenSet, kWhileNoAudioMix);
inline constexpr RowSpec kHdIntercomAlways = Switch({"g_textHdIntercom"}, Word(20));
inline constexpr RowSpec kFmGuideW21 = Switch({"g_textFmStationGuide"}, Word(21));
inline constexpr RowSpec kVoxSensitivityW14 =
    Choice({"g_textVoxSensitivity"}, SETTING(VoxSensitivityW14), kMinusOne, kLevels5);
// w14 = 1 to 3 selects Low to High.
inline constexpr RowSpec kVoxSensitivityLowToHighW14 =
    Choice({"g_textVoxSensitivity"}, SETTING(VoxSensitivityW14), kMinusOne, kLowMediumHigh);
// w16 = 0 selects Disable, 1 to 3 Low to High.
inline constexpr RowSpec kSmartVolumeW16 =
    Choice({"g_textSmartVolumeControl"}, SETTING(SmartVolumeW16), kAsIs, kSmartVolumeOptions);
inline constexpr RowSpec kVoxSensitivityW1 =
    Choice({"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At9To11), kMinusOne, kLevels5);
inline constexpr RowSpec kHeadsetLanguage = Choice({"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs, kLanguages11);
inline constexpr RowSpec kUnitLanguage = Choice({"g_textUnitLanguage"}, kLanguageW1At0To3, kAsIs, kLanguages11);
inline constexpr RowSpec kEqualizerW1 =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs, kEqualizerPresets);

// Runs the newer headsets' tables are joined from, in the order of their
// rows: a row a firmware adds is one run in its place.
inline constexpr std::array kBoostRun{kAudioBoostW18};
inline constexpr std::array kVoxRun{kVoxPhone, kVoxIntercom};
inline constexpr std::array kBoostAndVoxRun{kAudioBoostW18, kVoxPhone, kVoxIntercom};
// The audio mix and the rows it locks.
inline constexpr std::array kMixRun{kAudioMix, kSourcePriorityRow, kHdVoice, kHdIntercom};
inline constexpr std::array kHdIntercomAlwaysRun{kHdIntercomAlways};
inline constexpr std::array kVoicePromptRun{kVoicePrompt};
inline constexpr std::array kFmGuideRun{kFmGuideW21};
inline constexpr std::array kA2dpRun{kHighQualityA2dp};
inline constexpr std::array kSoundRun{kSidetone, kNoiseReduction};

// The switches in w2 bits of 0x4210 and the 0x4310 family, the audio mix
// (w2 bit 11) locking the background-audio rows while it is off.
inline constexpr Enabling kWhileAudioMixW2 = OnlyWhile(kAudioMixBitW2, Test::NonZero);
inline constexpr RowSpec kAudioMixW2 = Switch({"g_textAudioMix"}, kAudioMixBitW2);
inline constexpr RowSpec kSensitivityW0 =
    Choice({"g_textBackgroundAudioSensitivity"}, SETTING(Word0), kTenMinus, kLevels10, kWhileAudioMixW2);
inline constexpr RowSpec kAudioBoostW2 = Switch({"g_textAudioBoost"}, SETTING(AudioBoostW2At7));
inline constexpr RowSpec kSmartVolumeW2 =
    Choice({"g_textSmartVolumeControl"}, SETTING(SmartVolumeW2At1To4), kAsIs, kSmartVolumeOptions);
inline constexpr RowSpec kVoxPhoneW2 = Switch({"g_textVoxPhone"}, SETTING(VoxPhoneW2At15));
inline constexpr RowSpec kHdIntercomW2 = Switch({"g_textHdIntercom"}, SETTING(HdIntercomW2At13));
inline constexpr RowSpec kEightWayW2 = Switch({"g_textEightWayIntercom"}, SETTING(EightWayIntercomW2At6));
inline constexpr RowSpec kVoicePromptW2 = Switch({"g_textVoicePrompt"}, SETTING(VoicePromptW2At10));
inline constexpr RowSpec kFmGuideW2 = Switch({"g_textFmStationGuide"}, SETTING(FmStationGuideW2At5));
inline constexpr RowSpec kSidetoneW2 = Switch({"g_textSidetone"}, SETTING(SidetoneW2At12));
inline constexpr RowSpec kNoiseReductionW2 = Switch({"g_textNoiseReduction"}, SETTING(HushmarkControlW2At8));

}  // namespace shared_rows
