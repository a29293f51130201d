// The click rules of the headsets 0x5576, 0x5530, 0x5532 and 0x5550 and of
// the channel units 0x3560 and 0x3570. Each headset switch is a whole field
// of the record (a feature flag or a configuration word holding 0 or 1),
// stored inverted or, for Audio Boost, the automatic recording start, the
// voice prompt and noise reduction, direct; the audio mix (w24) locks the
// rows after it while it is on. The channel units show only choices without
// help, so a press there does nothing.
#include "model/settings/field_clicks.h"

namespace {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kAutoStartRecording{"HelpTextAutoStartRecording", 160, SwitchAt(Word(19), Sense::OffWhenSet)};

constexpr ClickRule kRules5576[] = {
    kAutoStartRecording, kBoost,       kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks), kSourcePriority, kHdVoice,
    kHdIntercom,         kVoicePrompt, kFmGuide,  kSidetone,    kNoiseReduction};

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

// The channel units' rows (channel, volume, microphone sensitivity, as far
// as the firmware shows them) are choices without help.
constexpr ClickRule kRulesChannelUnits[] = {{"", 0, kCombo}, {"", 0, kCombo}, {"", 0, kCombo}};

const ClickCase kCases5576[] = {{{}, kRules5576, OtherRows::Refresh, OtherRows::Nothing}};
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
const ClickCase kCasesChannelUnits[] = {{{}, kRulesChannelUnits, OtherRows::Nothing, OtherRows::Nothing}};

const ClickGroup kGroups[] = {
    {{0x5576}, kCases5576},
    {{0x5530}, kCases5530},
    {{0x5532}, kCases5532},
    {{0x5550}, kCases5550},
    {{0x3560, 0x3570}, kCasesChannelUnits},
};

}  // namespace

std::span<const ClickGroup> ClickRules5576() { return kGroups; }
