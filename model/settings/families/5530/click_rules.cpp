// The click rules of 0x5530, 0x5532 and 0x5550.
#include "model/settings/field_clicks.h"

namespace family_5530 {
namespace {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kRules5530Below14[] = {kBoost,       kVoxPhone,        kVoxIntercom, kHdIntercom,
                                           kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};

// 0x5530 from 1.4 to below 2.0 and 0x5532 show the same rows.
constexpr ClickRule kRules5532[] = {kBoost,       kVoxPhone, kVoxIntercom,     kHdVoice,  kHdIntercom,
                                    kVoicePrompt, kFmGuide,  kHighQualityA2dp, kSidetone, kNoiseReduction};

constexpr ClickRule kRules5530From20[] = {kBoost,          kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,  kHdIntercom,    kVoicePrompt,
                                          kFmGuide,        kSidetone, kNoiseReduction};

// From 2.1 in device state 4 the FM Station Guide is left out.
constexpr ClickRule kRules5530From21State4[] = {kBoost,          kVoxPhone,      kVoxIntercom, AudioMix(kAudioMixLocks),
                                                kSourcePriority, kHdVoice,       kHdIntercom,  kVoicePrompt,
                                                kSidetone,       kNoiseReduction};

constexpr ClickRule kRules5550Below12[] = {kBoost,   kHdIntercom,      kVoicePrompt,
                                           kFmGuide, kHighQualityA2dp, kNoiseReduction};

constexpr ClickRule kRules5550From12[] = {kBoost, kVoicePrompt, kFmGuide, kHighQualityA2dp, kNoiseReduction};
constexpr ClickRule kRules5550From20[] = {kBoost,   AudioMix(kAudioMixLocks), kSourcePriority, kHdVoice, kVoicePrompt,
                                          kFmGuide, kNoiseReduction};

const ClickCase kCases5530[] = {
    {{.firmware = BelowFirmware(1, 4)}, kRules5530Below14, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = BetweenFirmware(1, 4, 2, 0)}, kRules5532, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = BetweenFirmware(2, 0, 2, 1)}, kRules5530From20, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = FromFirmware(2, 1), .states = kDeviceState4},
     kRules5530From21State4,
     OtherRows::Nothing,
     OtherRows::Nothing},
    {{.firmware = FromFirmware(2, 1), .states = kOtherDeviceStates},
     kRules5530From20,
     OtherRows::Nothing,
     OtherRows::Nothing},
};

const ClickCase kCases5532[] = {{{}, kRules5532, OtherRows::Nothing, OtherRows::Nothing}};
const ClickCase kCases5550[] = {
    {{.firmware = BelowFirmware(1, 2)}, kRules5550Below12, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = BetweenFirmware(1, 2, 2, 0)}, kRules5550From12, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = FromFirmware(2, 0)}, kRules5550From20, OtherRows::Nothing, OtherRows::Nothing},
};

const ClickGroup kGroups[] = {
    {{0x5530}, kCases5530},
    {{0x5532}, kCases5532},
    {{0x5550}, kCases5550},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_5530
