// The rows of the 0x3110 family of units: each switch reads one bit of w0,
// w1 or w3 of the working copy (the sense differs from bit to bit), the
// choices read the family's accessors.
#pragma once

#include "model/settings/shared_rows.h"

namespace rows_3110_family {

using shared_rows::kOff;
using shared_rows::kOn;

inline constexpr Pos kTandrelBit = WordBit(1, 11);
inline constexpr Pos kHdSpeakerBit = WordBit(3, 10);
inline constexpr Pos kSpeakerCode = SETTING(SpeakerAccessoryW3At14To15);

inline constexpr RowSpec kAudioBoost = Switch({"g_textAudioBoost"}, WordBit(0, 10), kOff);
inline constexpr RowSpec kVoxPhone = Switch({"g_textVoxPhone"}, WordBit(0, 0));
inline constexpr RowSpec kVoxIntercom = Switch({"g_textVoxIntercom"}, WordBit(0, 1));
inline constexpr RowSpec kVoicePrompt = Switch({"g_textVoicePrompt"}, WordBit(0, 3), kOff);
inline constexpr RowSpec kHighQualityA2dp = Switch({"g_textHighQualityA2dp"}, WordBit(0, 5));
inline constexpr RowSpec kSidetone = Switch({"g_textSidetone"}, WordBit(0, 8));
inline constexpr RowSpec kNoiseReduction = Switch({"g_textNoiseReduction"}, WordBit(0, 9), kOff);
inline constexpr RowSpec kHdIntercom = Switch({"g_textHdIntercom"}, WordBit(0, 11));
inline constexpr RowSpec kFmGuide = Switch({"g_textFmStationGuide"}, WordBit(0, 12));
inline constexpr RowSpec kGuestMode = Switch({"g_textGuestMode"}, WordBit(0, 15));
inline constexpr RowSpec kVolumeManagement = Switch({"g_textBackgroundAudioVolumeManagement"}, WordBit(1, 6));
inline constexpr RowSpec kVoiceCommand = Switch({"g_textVoiceCommand"}, WordBit(1, 10));
inline constexpr RowSpec kReachOut = Switch({"g_textMeshReachOut"}, WordBit(3, 14));
inline constexpr RowSpec kHdVoice = Switch({"g_textHdVoice"}, WordBit(3, 10));

// The Audio Tandrel switch locks HD Intercom while it is on.
inline constexpr RowSpec kTandrel = Switch({"g_textIntercomAudioMix"}, kTandrelBit);
inline constexpr RowSpec kHdIntercomBesideTandrel =
    Switch({"g_textHdIntercom"}, WordBit(0, 11), kOn, OnlyWhile(kTandrelBit, kOff));

// The HD speaker accessory locks Audio Boost and unlocks the equaliser.
inline constexpr RowSpec kAudioBoostWithoutHdSpeaker =
    Switch({"g_textAudioBoost"}, WordBit(0, 10), kOff, OnlyWhile(kHdSpeakerBit, kOff));
inline constexpr RowSpec kHdSpeaker = Switch({"g_textHdSpeakerAccessory"}, kHdSpeakerBit);
inline constexpr RowSpec kEqualizerWithHdSpeaker =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To13), kAsIs, shared_rows::kEqualizerPresets,
           OnlyWhile(kHdSpeakerBit, kOn));

inline constexpr RowSpec kVoxSensitivity =
    Choice({"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At0To2), kMinusOne, shared_rows::kLevels5);
inline constexpr RowSpec kSmartVolume =
    Choice({"g_textSmartVolumeControl"}, SETTING(SmartVolumeW1At3To5), kAsIs, shared_rows::kSmartVolumeOptions);
inline constexpr RowSpec kVeilmixSensitivity =
    Choice({"g_textBackgroundAudioSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne, shared_rows::kLevels5);
inline constexpr RowSpec kUnitLanguage =
    Choice({"g_textUnitLanguage"}, SETTING(DeviceLanguageW3At0To3), kAsIs, shared_rows::kLanguages11);

}  // namespace rows_3110_family
