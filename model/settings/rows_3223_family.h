// The rows the 0x3223 and 0x3232 families share: the 0x3110 family's bit
// switches and choices, plus the language, equaliser and accessory rows of
// the w3 and w4 fields and the voice assistant and Reach-Out bits of w4.
#pragma once

#include "model/settings/rows_3110_family.h"

namespace rows_3223_family {

using namespace rows_3110_family;

// Runs of rows in the order the tables show them.
inline constexpr std::array kVox{kVoxPhone, kVoxIntercom};
inline constexpr std::array kMix{kIntercomMix};
inline constexpr std::array kHd{kHdIntercom, kHdVoice};
inline constexpr std::array kBoost{kAudioBoost};
inline constexpr std::array kAssistant{kVoiceAssistant};
inline constexpr std::array kPrompts{kVoicePrompt, kSidetone, kNoiseReduction};
inline constexpr std::array kGuide{kFmGuide};
inline constexpr std::array kTuning{kVoxSensitivity, kSmartVolume, kVolumeManagement, kVeilmixSensitivity};
inline constexpr std::array kReach{kReachOutW4};

}  // namespace rows_3223_family
