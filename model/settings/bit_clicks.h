// The click rules of the switches kept in single bits of configuration
// words 0 to 4: the 0x31xx/0x32xx family's, at the same bit and in the same
// sense on every product (inverted, but direct for Audio Boost, the voice
// prompt and noise reduction), and those the 0x68xx headsets keep in w0
// behind the record's named accessors (always inverted); and the whole
// rule tables several of the family's products share.
#pragma once

#include "model/settings/shared_clicks.h"

namespace bit_clicks {

inline constexpr ClickRule kAudioBoost{"HelpTextAudioBoost", 150, SwitchAt(kAudioBoostBit, Sense::OffWhenSet)};
inline constexpr ClickRule kVoxPhone{"HelpTextVoxPhone", 150, SwitchAt(WordBit(0, 0))};
inline constexpr ClickRule kVoxIntercom{"HelpTextVoxIntercom", 230, SwitchAt(WordBit(0, 1))};
inline constexpr ClickRule kVoicePrompt{"HelpTextVoicePrompt", 130, SwitchAt(WordBit(0, 3), Sense::OffWhenSet)};
inline constexpr ClickRule kHighQualityA2dp{"HelpTextHighQualityA2dp", 160, SwitchAt(WordBit(0, 5))};
inline constexpr ClickRule kSidetone{"HelpTextSidetone", 160, SwitchAt(WordBit(0, 8))};
inline constexpr ClickRule kNoiseReduction{"HelpTextNoiseReduction", 160, SwitchAt(WordBit(0, 9), Sense::OffWhenSet)};
inline constexpr ClickRule kFmGuide{"HelpTextFmStationGuide", 190, SwitchAt(WordBit(0, 12))};
// HD Voice in w0 bit 13 (0x5552, 0x5553, 0x5600, 0x6510 and 0x6500).
inline constexpr ClickRule kHdVoiceW0Bit{"HelpTextHdVoice", 160, SwitchAt(WordBit(0, 13))};
inline constexpr ClickRule kGuestMode{"HelpTextGuestMode", 260, SwitchAt(WordBit(0, 15))};
inline constexpr ClickRule kVolumeManagement = shared_clicks::VolumeManagement(WordBit(1, 6));
inline constexpr ClickRule kVoiceCommand{"HelpTextVoiceCommand", 180, SwitchAt(WordBit(1, 10))};
inline constexpr ClickRule kAdvancedFeatures{"HelpTextAdvancedFeatures", 240, SwitchAt(WordBit(1, 12))};
inline constexpr ClickRule kVoiceAssistant{"HelpTextVoiceAssistant", 240, SwitchAt(WordBit(4, 8))};
inline constexpr ClickRule kReachOut{"HelpTextMeshReachOut", 240, SwitchAt(WordBit(4, 9))};
// Enable stores microphone code 9, Disable code 8.
inline constexpr ClickRule kPartnerMicrophone{"HelpTextPartnerMicrophone", 150,
                                              SwitchAt(SETTING(MicAccessoryW4At4To7))};

// The equaliser's help describes the presets the row offers, as the grid
// chooses them: the music presets while the working copy's speaker code is
// 1 on the standard rows, 9 (the second partner speakers) on the partner
// rows; else the standard ones, 310 high.
inline constexpr HelpChoice kMusicPresetsAt1{kSpeakerCodeW4, 1, "HelpTextEqualizerMusicPresets"};
inline constexpr HelpChoice kMusicPresetsAt9{kSpeakerCodeW4, 9, "HelpTextEqualizerMusicPresets"};
inline constexpr ClickRule kEqualizerBySpeakers{"HelpTextEqualizer", 310, kCombo, {}, &kMusicPresetsAt1};
inline constexpr ClickRule kPartnerEqualizerBySpeakers{"HelpTextEqualizer", 310, kCombo, {}, &kMusicPresetsAt9};

// The intercom audio mix on one side and HD Intercom and HD Voice on the
// other exclude one another: turning one on turns the other side off and
// rebuilds the grid.
inline constexpr Effect kHdOff[] = {Write(kHdIntercomBit, 0), Write(kHdVoiceBit, 0), kRebuild};
inline constexpr Effect kMixOff[] = {Write(kIntercomMixBit, 0), kRebuild};
inline constexpr Effect kMixOnTurnsHdOff[] = {If(When(kIntercomMixBit, Test::NonZero), {}, kHdOff)};
inline constexpr Effect kHdIntercomOnTurnsMixOff[] = {If(When(kHdIntercomBit, Test::NonZero), {}, kMixOff)};
inline constexpr Effect kHdVoiceOnTurnsMixOff[] = {If(When(kHdVoiceBit, Test::NonZero), {}, kMixOff)};
constexpr ClickRule IntercomAudioMix(std::span<const Effect> effects) {
  return {"HelpTextIntercomAudioMix", 280, SwitchAt(kIntercomMixBit), effects};
}
inline constexpr ClickRule kIntercomAudioMix = IntercomAudioMix(kMixOnTurnsHdOff);
inline constexpr ClickRule kHdIntercom{"HelpTextHdIntercom", 160, SwitchAt(kHdIntercomBit), kHdIntercomOnTurnsMixOff};
inline constexpr ClickRule kHdVoice{"HelpTextHdVoice", 160, SwitchAt(kHdVoiceBit), kHdVoiceOnTurnsMixOff};

// Where the mix and HD Intercom do not exclude each other, the mix locks HD
// Intercom while it is on and HD Intercom has no effects.
inline constexpr Effect kIntercomMixLocks[] = {Relock({kHdIntercomBit})};
inline constexpr ClickRule kHdIntercomAlone{"HelpTextHdIntercom", 160, SwitchAt(kHdIntercomBit)};

// The HD speaker accessory locks Audio Boost while it is on and the
// equaliser while it is off; turned on, it turns Audio Boost off and makes
// its switch anew.
inline constexpr Effect kBoostOffBeforeHdSpeaker[] = {Write(kAudioBoostBit, 1), RecreateAudioBoost(kAudioBoostBit)};
consteval std::array<Effect, 3> HdSpeakerEffects(Pos equalizer) {
  return {Relock({kAudioBoostBit}), Relock({equalizer}), If(kBoxUnchecked, {}, kBoostOffBeforeHdSpeaker)};
}
inline constexpr auto kHdSpeakerEffects = HdSpeakerEffects(SETTING(AudioEqualizerW3At11To13));
inline constexpr ClickRule kHdSpeaker{"HelpTextHdSpeakerAccessory", 180, SwitchAt(kHdSpeakerBit), kHdSpeakerEffects};

// The 0x68xx headsets' switches in w0.
inline constexpr ClickRule kVoxPhoneW0{"HelpTextVoxPhone", 150, SwitchAt(SETTING(VoxPhoneW0At0))};
inline constexpr ClickRule kVoicePromptW0{"HelpTextVoicePrompt", 130, SwitchAt(SETTING(VoicePromptW0At1))};
inline constexpr Pos kVeilmixVolumeW0 = SETTING(VeilmixVolumeW0At4);
inline constexpr ClickRule kVolumeManagementW0 = shared_clicks::VolumeManagement(kVeilmixVolumeW0);
inline constexpr ClickRule kReachOutW0{"HelpTextMeshReachOut", 240, SwitchAt(SETTING(MeshReachOutW0At5))};

// The rows of 0x3110 and 0x3112 below firmware 1.1, and from 1.1 (also
// 0x3127's): from 1.1 the Bluetooth intercom audio mix locks HD Intercom
// below it. From 2.1 on 0x3110 (and 0x3116 below 2.0) the unit language
// comes first; from 3.0 on 0x3110 (0x3116 from 2.0, 0x3140) the guest mode
// is gone.
inline constexpr std::array kBoost{kAudioBoost};
inline constexpr std::array kVox{kVoxPhone, kVoxIntercom};
inline constexpr std::array kMixLockingHdIntercom{IntercomAudioMix(kIntercomMixLocks)};
inline constexpr std::array kHdIntercomToNoiseReduction{kHdIntercomAlone, kVoicePrompt, kHighQualityA2dp, kSidetone,
                                                        kNoiseReduction};
inline constexpr std::array kFmGuideRule{kFmGuide};
inline constexpr std::array kGuest{kGuestMode};
inline constexpr std::array kTuningAndCommand{shared_clicks::kVoxSensitivity, shared_clicks::kSmartVolume,
                                              kVolumeManagement, shared_clicks::kSensitivityWithRadio, kVoiceCommand};
inline constexpr std::array kUnitLanguageFirst{shared_clicks::kUnitLanguage};

inline constexpr auto kFamilyRulesBelow11 =
    JoinRows(kBoost, kVox, kHdIntercomToNoiseReduction, kFmGuideRule, kGuest, kTuningAndCommand);
inline constexpr auto kFamilyRulesFrom11 =
    JoinRows(kBoost, kVox, kMixLockingHdIntercom, kHdIntercomToNoiseReduction, kFmGuideRule, kGuest, kTuningAndCommand);
inline constexpr auto kFamilyRulesWithLanguage = JoinRows(kUnitLanguageFirst, kFamilyRulesFrom11);
inline constexpr auto kFamilyRulesWithLanguageWithoutGuestMode =
    JoinRows(kUnitLanguageFirst, kBoost, kVox, kMixLockingHdIntercom, kHdIntercomToNoiseReduction, kFmGuideRule,
             kTuningAndCommand);

// Runs of the 0x31xx/0x32xx headsets' tables, in the order of the grid's
// rows: the language, the partner accessories (codes 8 to 15), the switches
// from VOX Phone to HD Voice, the voice assistant, the sound switches, the
// FM Station Guide, the tuning choices, Zedo Reach-Out.
inline constexpr std::array kHeadsetLanguageFirst{shared_clicks::kHeadsetLanguageWithVoiceCommand};
inline constexpr std::array kPartnerAccessories{kPartnerMicrophone, shared_clicks::kSpeakers,
                                                kPartnerEqualizerBySpeakers};
inline constexpr std::array kVoxToHdVoice{kVoxPhone, kVoxIntercom, kIntercomAudioMix, kHdIntercom, kHdVoice};
inline constexpr std::array kAssistant{kVoiceAssistant};
inline constexpr std::array kSoundSwitches{kVoicePrompt, kSidetone, kNoiseReduction};
inline constexpr std::array kTuning{shared_clicks::kVoxSensitivity, shared_clicks::kSmartVolume, kVolumeManagement,
                                    shared_clicks::kSensitivityWithRadio};
inline constexpr auto kPromptToSensitivity = JoinRows(kSoundSwitches, kFmGuideRule, kTuning);
inline constexpr std::array kReachOutLast{kReachOut};

// 0x3264, and with Zedo Reach-Out 0x3232 and 0x3233: the music presets'
// text in a taller box.
inline constexpr auto kMusicPresetHeadsetRulesWithoutReachOut =
    JoinRows(kHeadsetLanguageFirst, std::array{ClickRule{"HelpTextEqualizerMusicPresets", 310, kCombo}, kAudioBoost},
             kVoxToHdVoice, kAssistant, kPromptToSensitivity);
inline constexpr auto kMusicPresetHeadsetRules = JoinRows(kMusicPresetHeadsetRulesWithoutReachOut, kReachOutLast);

// The standard layout (codes 0 to 7) and the partner accessory's (8 to 15)
// of the 0x3132 and 0x3212 groups, with their Audio Boost rule.
consteval auto StandardLayout(ClickRule audioBoost) {
  return JoinRows(kHeadsetLanguageFirst, std::array{kEqualizerBySpeakers, audioBoost}, kVoxToHdVoice, kAssistant,
                  kPromptToSensitivity, kReachOutLast);
}
consteval auto PartnerLayout(ClickRule audioBoost) {
  return JoinRows(kHeadsetLanguageFirst, kPartnerAccessories, std::array{audioBoost}, kVoxToHdVoice, kAssistant,
                  kPromptToSensitivity, kReachOutLast);
}

// The 0x6801 table, which 0x68xx headsets of two families show.
inline constexpr ClickRule kRules6801[] = {shared_clicks::kHeadsetLanguage, kVoicePromptW0};
inline constexpr ClickCase kCases6801[] = {{{}, kRules6801}};

}  // namespace bit_clicks
