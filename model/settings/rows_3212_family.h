// The rows of the 0x3212 and 0x3132 families of headsets: the 0x3110
// family's bit switches and choices with the accessory codes of w4 (the
// speakers in bits 0 to 3, the microphone in bits 4 to 7), the voice
// assistant and Zedo Reach-Out in w4, and the runs of rows their standard
// and partner-accessory tables share.
#pragma once

#include "model/settings/rows_3110_family.h"

namespace rows_3212_family {

using rows_3110_family::kHeadsetLanguageW3;
using rows_3110_family::kPartnerMicrophone;

// Runs of rows the tables share, in the order the tables show them.
inline constexpr std::array kLanguage{kHeadsetLanguageW3};
inline constexpr std::array kPartner{kPartnerMicrophone, rows_3110_family::kPartnerSpeakers};
inline constexpr std::array kEqualizerOfStandard{rows_3110_family::kEqualizerW3MusicAtCode1};
inline constexpr std::array kEqualizerOfPartner{rows_3110_family::kEqualizerW3MusicAtCode9};
inline constexpr std::array kBoost{rows_3110_family::kAudioBoost};
inline constexpr std::array kVoxAndIntercom{rows_3110_family::kVoxPhone, rows_3110_family::kVoxIntercom,
                                            rows_3110_family::kIntercomMix, rows_3110_family::kHdIntercom,
                                            rows_3110_family::kHdVoice};
inline constexpr std::array kAssistant{rows_3110_family::kVoiceAssistant};
inline constexpr std::array kSoundAndTuning{rows_3110_family::kVoicePrompt,      rows_3110_family::kSidetone,
                                            rows_3110_family::kNoiseReduction,   rows_3110_family::kFmGuide,
                                            rows_3110_family::kVoxSensitivity,   rows_3110_family::kSmartVolume,
                                            rows_3110_family::kVolumeManagement, rows_3110_family::kVeilmixSensitivity};
inline constexpr std::array kReach{rows_3110_family::kReachOutW4};

// From the switches after Audio Boost to the end, without Reach-Out.
inline constexpr auto kSwitchesAndTuning = JoinRows(kVoxAndIntercom, kAssistant, kSoundAndTuning);

inline constexpr auto kStandard = JoinRows(kLanguage, kEqualizerOfStandard, kBoost, kSwitchesAndTuning);
inline constexpr auto kStandardWithReach = JoinRows(kStandard, kReach);

}  // namespace rows_3212_family
