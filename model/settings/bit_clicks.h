// The click rules of the switches kept in single bits of configuration
// words 0 to 4: the 0x31xx/0x32xx family's, at the same bit and in the same
// sense on every product (inverted, but direct for Audio Boost, the voice
// prompt and noise reduction), and those the 0x68xx headsets keep in w0
// behind the record's named accessors (always inverted); and the whole
// rule tables several of the family's products share.
#pragma once

#include "model/settings/shared_clicks.h"

namespace bit_clicks {

inline constexpr Pos kAudioBoostBit = WordBit(0, 10);
inline constexpr Pos kHdIntercomBit = WordBit(0, 11);
inline constexpr Pos kMixBit = WordBit(1, 11);
inline constexpr Pos kHdVoiceBit = WordBit(3, 10);
// 0x3110 and 0x3112 keep the HD speaker accessory where the later
// products keep HD Voice.
inline constexpr Pos kHdSpeakerBit = WordBit(3, 10);

constexpr ClickRule AudioBoost(int row) { return {row, "HelpTextAudioBoost", 150, Direct(kAudioBoostBit)}; }
constexpr ClickRule VoxPhone(int row) { return {row, "HelpTextVoxPhone", 150, Inverted(WordBit(0, 0))}; }
constexpr ClickRule VoxIntercom(int row) { return {row, "HelpTextVoxIntercom", 230, Inverted(WordBit(0, 1))}; }
constexpr ClickRule VoicePrompt(int row) { return {row, "HelpTextVoicePrompt", 130, Direct(WordBit(0, 3))}; }
constexpr ClickRule HighQualityA2dp(int row) { return {row, "HelpTextHighQualityA2dp", 160, Inverted(WordBit(0, 5))}; }
constexpr ClickRule Sidetone(int row) { return {row, "HelpTextSidetone", 160, Inverted(WordBit(0, 8))}; }
constexpr ClickRule NoiseReduction(int row) { return {row, "HelpTextNoiseReduction", 160, Direct(WordBit(0, 9))}; }
constexpr ClickRule FmGuide(int row) { return {row, "HelpTextFmStationGuide", 190, Inverted(WordBit(0, 12))}; }
// HD Voice in w0 bit 13 (0x5552, 0x5553, 0x5600, 0x6510 and 0x6500).
constexpr ClickRule HdVoiceW0Bit(int row) { return {row, "HelpTextHdVoice", 160, Inverted(WordBit(0, 13))}; }
constexpr ClickRule GuestMode(int row) { return {row, "HelpTextGuestMode", 260, Inverted(WordBit(0, 15))}; }
constexpr ClickRule VolumeManagement(int row) { return shared_clicks::VolumeManagement(row, WordBit(1, 6)); }
constexpr ClickRule VoiceCommand(int row) { return {row, "HelpTextVoiceCommand", 180, Inverted(WordBit(1, 10))}; }
constexpr ClickRule AdvancedFeatures(int row) {
  return {row, "HelpTextAdvancedFeatures", 240, Inverted(WordBit(1, 12))};
}
constexpr ClickRule VoiceAssistant(int row) { return {row, "HelpTextVoiceAssistant", 240, Inverted(WordBit(4, 8))}; }
constexpr ClickRule ReachOut(int row) { return {row, "HelpTextMeshReachOut", 240, Inverted(WordBit(4, 9))}; }
// Enable stores microphone code 9, Disable code 8.
constexpr ClickRule PartnerMicrophone(int row) {
  return {row, "HelpTextPartnerMicrophone", 150, Inverted(SETTING(MicAccessoryW4At4To7))};
}

// The equaliser's help describes the presets the row offers, as the grid
// chooses them: the music presets while the working copy's speaker code is
// 1 on the standard rows, 9 (the second partner speakers) on the partner
// rows; else the standard ones, 310 high.
inline constexpr HelpChoice kMusicPresetsAt1{SETTING(SpeakerAccessoryW4At0To3), 1, "HelpTextEqualizerMusicPresets"};
inline constexpr HelpChoice kMusicPresetsAt9{SETTING(SpeakerAccessoryW4At0To3), 9, "HelpTextEqualizerMusicPresets"};
constexpr ClickRule EqualizerBySpeakers(int row) {
  return {row, "HelpTextEqualizer", 310, kCombo, {}, &kMusicPresetsAt1};
}
constexpr ClickRule PartnerEqualizerBySpeakers(int row) {
  return {row, "HelpTextEqualizer", 310, kCombo, {}, &kMusicPresetsAt9};
}

// The intercom audio mix on one side and HD Intercom and HD Voice on the
// other exclude one another: turning one on turns the other side off and
// rebuilds the grid.
inline constexpr Effect kHdOff[] = {Write(kHdIntercomBit, 0), Write(kHdVoiceBit, 0), kRebuild};
inline constexpr Effect kMixOff[] = {Write(kMixBit, 0), kRebuild};
inline constexpr Effect kMixOnTurnsHdOff[] = {If(When(kMixBit, shared_clicks::kOn), {}, kHdOff)};
inline constexpr Effect kHdIntercomOnTurnsMixOff[] = {If(When(kHdIntercomBit, shared_clicks::kOn), {}, kMixOff)};
inline constexpr Effect kHdVoiceOnTurnsMixOff[] = {If(When(kHdVoiceBit, shared_clicks::kOn), {}, kMixOff)};
constexpr ClickRule IntercomAudioMix(int row, std::span<const Effect> effects) {
  return {row, "HelpTextIntercomAudioMix", 280, Inverted(kMixBit), effects};
}
constexpr ClickRule IntercomAudioMix(int row) { return IntercomAudioMix(row, kMixOnTurnsHdOff); }
constexpr ClickRule HdIntercom(int row) {
  return {row, "HelpTextHdIntercom", 160, Inverted(kHdIntercomBit), kHdIntercomOnTurnsMixOff};
}
constexpr ClickRule HdVoice(int row) {
  return {row, "HelpTextHdVoice", 160, Inverted(kHdVoiceBit), kHdVoiceOnTurnsMixOff};
}

// Where the mix and HD Intercom do not exclude each other, the mix locks HD
// Intercom (its row given) while it is on and HD Intercom has no effects.
template <int HdIntercomRow>
inline constexpr Effect kIntercomMixLocks[] = {DisableRows({HdIntercomRow, -1, -1, -1}, kBoxUnchecked)};
constexpr ClickRule HdIntercomAlone(int row) { return {row, "HelpTextHdIntercom", 160, Inverted(kHdIntercomBit)}; }

// The HD speaker accessory in row R locks Audio Boost (R - 1) while it is on
// and the equaliser (R + 1) while it is off; turned on, it turns Audio Boost
// off and makes its switch anew.
template <int R>
inline constexpr Effect kBoostOffBeforeHdSpeaker[] = {Write(kAudioBoostBit, 1), RecreateAudioBoost(R - 1)};
template <int R>
inline constexpr Effect kHdSpeakerEffects[] = {DisableRows({R - 1, -1, -1, -1}, kBoxUnchecked),
                                               DisableRows({R + 1, -1, -1, -1}, kBoxChecked),
                                               If(kBoxUnchecked, {}, kBoostOffBeforeHdSpeaker<R>)};
template <int R>
constexpr ClickRule HdSpeaker() {
  return {R, "HelpTextHdSpeakerAccessory", 180, Inverted(kHdSpeakerBit), kHdSpeakerEffects<R>};
}

// The 0x68xx headsets' switches in w0.
constexpr ClickRule VoxPhoneW0(int row) { return {row, "HelpTextVoxPhone", 150, Inverted(SETTING(VoxPhoneW0At0))}; }
constexpr ClickRule VoicePromptW0(int row) {
  return {row, "HelpTextVoicePrompt", 130, Inverted(SETTING(VoicePromptW0At1))};
}
inline constexpr Pos kVolumeManagementW0 = SETTING(VeilmixVolumeW0At4);
constexpr ClickRule VolumeManagementW0(int row) { return shared_clicks::VolumeManagement(row, kVolumeManagementW0); }
constexpr ClickRule ReachOutW0(int row) {
  return {row, "HelpTextMeshReachOut", 240, Inverted(SETTING(MeshReachOutW0At5))};
}

// The rows of 0x3110 and 0x3112 below firmware 1.1, and from 1.1 (also
// 0x3127's): from 1.1 the Bluetooth intercom audio mix locks HD Intercom
// below it.
inline constexpr ClickRule kFamilyRulesBelow11[] = {AudioBoost(0),
                                                    VoxPhone(1),
                                                    VoxIntercom(2),
                                                    HdIntercomAlone(3),
                                                    VoicePrompt(4),
                                                    HighQualityA2dp(5),
                                                    Sidetone(6),
                                                    NoiseReduction(7),
                                                    FmGuide(8),
                                                    GuestMode(9),
                                                    shared_clicks::VoxSensitivity(10),
                                                    shared_clicks::SmartVolume(11),
                                                    VolumeManagement(12),
                                                    shared_clicks::SensitivityWithRadio(13),
                                                    VoiceCommand(14)};
inline constexpr ClickRule kFamilyRulesFrom11[] = {AudioBoost(0),
                                                   VoxPhone(1),
                                                   VoxIntercom(2),
                                                   IntercomAudioMix(3, kIntercomMixLocks<4>),
                                                   HdIntercomAlone(4),
                                                   VoicePrompt(5),
                                                   HighQualityA2dp(6),
                                                   Sidetone(7),
                                                   NoiseReduction(8),
                                                   FmGuide(9),
                                                   GuestMode(10),
                                                   shared_clicks::VoxSensitivity(11),
                                                   shared_clicks::SmartVolume(12),
                                                   VolumeManagement(13),
                                                   shared_clicks::SensitivityWithRadio(14),
                                                   VoiceCommand(15)};

// From 2.1 on 0x3110 (and 0x3116 below 2.0) the unit language comes
// first; from 3.0 on 0x3110 (0x3116 from 2.0, 0x3140) the guest mode is gone.
inline constexpr ClickRule kFamilyRulesWithLanguage[] = {shared_clicks::UnitLanguage(0),
                                                         AudioBoost(1),
                                                         VoxPhone(2),
                                                         VoxIntercom(3),
                                                         IntercomAudioMix(4, kIntercomMixLocks<5>),
                                                         HdIntercomAlone(5),
                                                         VoicePrompt(6),
                                                         HighQualityA2dp(7),
                                                         Sidetone(8),
                                                         NoiseReduction(9),
                                                         FmGuide(10),
                                                         GuestMode(11),
                                                         shared_clicks::VoxSensitivity(12),
                                                         shared_clicks::SmartVolume(13),
                                                         VolumeManagement(14),
                                                         shared_clicks::SensitivityWithRadio(15),
                                                         VoiceCommand(16)};
inline constexpr ClickRule kFamilyRulesWithLanguageWithoutGuestMode[] = {shared_clicks::UnitLanguage(0),
                                                                         AudioBoost(1),
                                                                         VoxPhone(2),
                                                                         VoxIntercom(3),
                                                                         IntercomAudioMix(4, kIntercomMixLocks<5>),
                                                                         HdIntercomAlone(5),
                                                                         VoicePrompt(6),
                                                                         HighQualityA2dp(7),
                                                                         Sidetone(8),
                                                                         NoiseReduction(9),
                                                                         FmGuide(10),
                                                                         shared_clicks::VoxSensitivity(11),
                                                                         shared_clicks::SmartVolume(12),
                                                                         VolumeManagement(13),
                                                                         shared_clicks::SensitivityWithRadio(14),
                                                                         VoiceCommand(15)};

// 0x3232 and 0x3233, and without Zedo Reach-Out 0x3264: the music presets'
// text in a taller box.
inline constexpr ClickRule kMusicPresetHeadsetRules[] = {shared_clicks::HeadsetLanguageWithVoiceCommand(0),
                                                         {1, "HelpTextEqualizerMusicPresets", 310, kCombo},
                                                         AudioBoost(2),
                                                         VoxPhone(3),
                                                         VoxIntercom(4),
                                                         IntercomAudioMix(5),
                                                         HdIntercom(6),
                                                         HdVoice(7),
                                                         VoiceAssistant(8),
                                                         VoicePrompt(9),
                                                         Sidetone(10),
                                                         NoiseReduction(11),
                                                         FmGuide(12),
                                                         shared_clicks::VoxSensitivity(13),
                                                         shared_clicks::SmartVolume(14),
                                                         VolumeManagement(15),
                                                         shared_clicks::SensitivityWithRadio(16),
                                                         ReachOut(17)};

}  // namespace bit_clicks
