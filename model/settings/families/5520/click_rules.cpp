// The click rules of 0x6112, 0x6114 and 0x5520.
#include "model/settings/field_clicks.h"

namespace family_5520 {
namespace {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kRules6112[] = {kBoost,          kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,  kHdIntercom,  kVoxSensitivity,
                                    kVoicePrompt,    kFmGuide,  kSidetone,    kNoiseReduction};

constexpr ClickRule kRules6114[] = {kBoost,       kVoxPhone, kVoxIntercom, kVoxSensitivity,
                                    kVoicePrompt, kFmGuide,  kSidetone,    kNoiseReduction};

const ClickCase kCases6112[] = {{{}, kRules6112}};
const ClickCase kCases6114[] = {{{}, kRules6114}};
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

const ClickCase kCases5520[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRules5520A},
    {{.firmware = BetweenFirmware(1, 1, 1, 3)}, kRules5520B},
    {{.firmware = BetweenFirmware(1, 3, 2, 0)}, kRules5520C},
    {{.firmware = FromFirmware(2, 0), .states = kDeviceState4}, kRules5520D},
    {{.firmware = FromFirmware(2, 0)}, kRules5520E},
};

const ClickGroup kGroups[] = {
    {{0x6112}, kCases6112},
    {{0x6114}, kCases6114},
    {{0x5520}, kCases5520},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_5520
