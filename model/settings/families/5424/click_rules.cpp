// The click rules of 0x5426, 0x5428, 0x5424, 0x5434, 0x5430 and 0x5432.
#include "model/settings/field_clicks.h"

namespace family_5424 {
namespace {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kRules5426State4[] = {kBoost,          kVoxPhone,    kVoxIntercom, AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,     kHdIntercom,  kVoxSensitivity,
                                          kSmartVolume,    kVoicePrompt, kSidetone,    kNoiseReduction};

constexpr ClickRule kRules5426[] = {kBoost,          kVoxPhone,    kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,     kHdIntercom,  kVoxSensitivity,
                                    kSmartVolume,    kVoicePrompt, kFmGuide,     kSidetone,
                                    kNoiseReduction};

const ClickCase kCases5426[] = {{{.states = kDeviceState4}, kRules5426State4}, {{}, kRules5426}};
constexpr ClickRule kRules5424P[] = {
    kUnitLanguage,   kBoost,    kVoxPhone,      kVoxIntercom,    AudioMix(kAudioMixLocks),
    kSourcePriority, kHdVoice,  kHdIntercom,    kVoxSensitivity, kSmartVolume,
    kVoicePrompt,    kSidetone, kNoiseReduction};

constexpr ClickRule kRules5424Q[] = {kUnitLanguage,   kBoost,   kVoxPhone,   kVoxIntercom,    AudioMix(kAudioMixLocks),
                                     kSourcePriority, kHdVoice, kHdIntercom, kVoxSensitivity, kSmartVolume,
                                     kVoicePrompt,    kFmGuide, kSidetone,   kNoiseReduction};

const ClickCase kCases5424[] = {
    {{.states = kDeviceState4}, kRules5424P},
    {{}, kRules5424Q},
};

const ClickGroup kGroups[] = {
    {{0x5426}, kCases5426},
    {{0x5428, 0x5424, 0x5434, 0x5430, 0x5432}, kCases5424},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_5424
