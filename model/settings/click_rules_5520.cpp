// The click rules of 0x3300, 0x5520 and the 0x5424 group: each switch is a
// whole field of the record (a feature flag or a configuration word holding
// 0 or 1), stored inverted or, for Audio Boost, the voice prompt and
// noise reduction, direct. The audio mix (w24) locks the three rows after
// it while it is on. 0x5520 splits by firmware and device state, the 0x5424
// group by device state (4 drops the FM Station Guide).
#include "model/settings/field_clicks.h"

namespace {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kRules3300[] = {kUnitLanguage,   kEqualizer, kVoxPhone,   kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,   kHdIntercom, kVoicePrompt, kSidetone,
                                    kNoiseReduction};

constexpr ClickRule kRules5520A[] = {kBoost,       kVoxPhone,        kVoxIntercom, kVoxSensitivity,
                                     kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr ClickRule kRules5520B[] = {kBoost,       kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoxSensitivity,
                                     kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr ClickRule kRules5520C[] = {kBoost,       kVoxPhone, kVoxIntercom,     kHdIntercom, kVoxSensitivity,
                                     kVoicePrompt, kFmGuide,  kHighQualityA2dp, kSidetone,   kNoiseReduction};
constexpr ClickRule kRules5520D[] = {kBoost,          kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),
                                     kSourcePriority, kHdVoice,  kHdIntercom,    kVoxSensitivity,
                                     kVoicePrompt,    kSidetone, kNoiseReduction};
constexpr ClickRule kRules5520E[] = {kBoost,          kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),
                                     kSourcePriority, kHdVoice,  kHdIntercom,  kVoxSensitivity,
                                     kVoicePrompt,    kFmGuide,  kSidetone,    kNoiseReduction};

constexpr ClickRule kRules5424P[] = {
    kUnitLanguage,   kBoost,    kVoxPhone,      kVoxIntercom,    AudioMix(kAudioMixLocks),
    kSourcePriority, kHdVoice,  kHdIntercom,    kVoxSensitivity, kSmartVolume,
    kVoicePrompt,    kSidetone, kNoiseReduction};
constexpr ClickRule kRules5424Q[] = {kUnitLanguage,   kBoost,   kVoxPhone,   kVoxIntercom,    AudioMix(kAudioMixLocks),
                                     kSourcePriority, kHdVoice, kHdIntercom, kVoxSensitivity, kSmartVolume,
                                     kVoicePrompt,    kFmGuide, kSidetone,   kNoiseReduction};

const ClickCase kCases3300[] = {{{}, kRules3300}};
const ClickCase kCases5520[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRules5520A},
    {{.firmware = BetweenFirmware(1, 1, 1, 3)}, kRules5520B},
    {{.firmware = BetweenFirmware(1, 3, 2, 0)}, kRules5520C},
    {{.firmware = FromFirmware(2, 0), .states = kDeviceState4}, kRules5520D},
    {{.firmware = FromFirmware(2, 0)}, kRules5520E},
};
const ClickCase kCases5424[] = {
    {{.states = kDeviceState4}, kRules5424P},
    {{}, kRules5424Q},
};

const ClickGroup kGroups[] = {
    {{0x3300}, kCases3300},
    {{0x5520}, kCases5520},
    {{0x5428, 0x5424, 0x5434, 0x5430, 0x5432}, kCases5424},
};

}  // namespace

std::span<const ClickGroup> ClickRules5520() { return kGroups; }
