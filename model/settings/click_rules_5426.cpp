// The click rules of 0x5426 to the 0x5610 group: each switch is a whole
// field of the record (a feature flag or a configuration word holding 0 or
// 1), stored inverted, or direct for Audio Boost, the voice prompt and noise
// reduction. The audio mix (w24) locks the three rows after it while it is
// on. Device state 4 drops the FM Station Guide of 0x5426, 0x5534, 0x5538
// and 0x3070; 0x5526 and the 0x5610 group grow with their firmware. Help
// buttons of rows without rules show nothing; the 0x5610 group's switches
// past its last row do nothing, the others' refresh only.
#include "model/settings/field_clicks.h"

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

constexpr ClickRule kRules6112[] = {kBoost,          kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,  kHdIntercom,  kVoxSensitivity,
                                    kVoicePrompt,    kFmGuide,  kSidetone,    kNoiseReduction};

constexpr ClickRule kRules6114[] = {kBoost,       kVoxPhone, kVoxIntercom, kVoxSensitivity,
                                    kVoicePrompt, kFmGuide,  kSidetone,    kNoiseReduction};

constexpr ClickRule kRules5534State4[] = {kEqualizer,      kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,  kHdIntercom,    kHeadsetLanguageWithVoiceCommand,
                                          kVoicePrompt,    kSidetone, kNoiseReduction};
constexpr ClickRule kRules5534[] = {kEqualizer,      kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,  kHdIntercom,  kHeadsetLanguageWithVoiceCommand,
                                    kVoicePrompt,    kFmGuide,  kSidetone,    kNoiseReduction};

constexpr ClickRule kRules6310[] = {kUnitLanguage, kVoicePrompt};
constexpr ClickRule kRules3080[] = {kUnitLanguage, kVoicePrompt, kSidetone};
constexpr ClickRule kRules3070[] = {kUnitLanguage, kVoicePrompt, kFmGuide, kSidetone};
// 0x6320, 0x6335 and 0x6330: three groups with these rules.
constexpr ClickRule kRules6320[] = {kUnitLanguage, kVoxPhone, kHdVoice, kHdIntercom, kVoicePrompt, kNoiseReduction};

// 0x5526 below 2.0, and 0x5720 whatever its firmware.
constexpr ClickRule kRules5526[] = {kBoost,       kVoxPhone, kVoxIntercom,     kHdIntercom, kVoxSensitivity,
                                    kVoicePrompt, kFmGuide,  kHighQualityA2dp, kSidetone,   kNoiseReduction};
constexpr ClickRule kRules5526From20[] = {kBoost,          kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,  kHdIntercom,  kVoxSensitivity,
                                          kVoicePrompt,    kFmGuide,  kSidetone,    kNoiseReduction};

constexpr ClickRule kRules5610[] = {kBoost,           kVoxPhone, kVoxIntercom,   kVoicePrompt,
                                    kHighQualityA2dp, kSidetone, kNoiseReduction};
constexpr ClickRule kRules5610From11[] = {kBoost,       kVoxPhone,        kVoxIntercom, kHdIntercom,
                                          kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr ClickRule kRules5610From20[] = {kBoost,          kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,  kHdIntercom,    kVoicePrompt,
                                          kFmGuide,        kSidetone, kNoiseReduction};

const ClickCase kCases5426[] = {{{.states = kDeviceState4}, kRules5426State4}, {{}, kRules5426}};
const ClickCase kCases6112[] = {{{}, kRules6112}};
const ClickCase kCases6114[] = {{{}, kRules6114}};
const ClickCase kCases5534[] = {{{.states = kDeviceState4}, kRules5534State4}, {{}, kRules5534}};
const ClickCase kCases6310[] = {{{}, kRules6310}};
const ClickCase kCases3080[] = {{{}, kRules3080}};
// 0x3070 in device state 4, without its FM Station Guide, has 0x3080's rows.
const ClickCase kCases3070[] = {{{.states = kDeviceState4}, kRules3080}, {{}, kRules3070}};
const ClickCase kCases6320[] = {{{}, kRules6320}};
const ClickCase kCases5526[] = {{{.firmware = BelowFirmware(2, 0)}, kRules5526},
                                {{.firmware = FromFirmware(2, 0)}, kRules5526From20}};
const ClickCase kCases5720[] = {{{}, kRules5526}};
// The switches of this group act only on its rows; a press past them does nothing.
const ClickCase kCases5610[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRules5610, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5610From11, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = FromFirmware(2, 0)}, kRules5610From20, OtherRows::Nothing, OtherRows::Nothing},
};

const ClickGroup kGroups[] = {
    {{0x5426}, kCases5426},
    {{0x6112}, kCases6112},
    {{0x6114}, kCases6114},
    {{0x5534, 0x5538}, kCases5534},
    {{0x6310, 0x6340}, kCases6310},
    {{0x3080}, kCases3080},
    {{0x3070}, kCases3070},
    {{0x6320}, kCases6320},
    {{0x6335}, kCases6320},
    {{0x6330}, kCases6320},
    {{0x5526}, kCases5526},
    {{0x5720}, kCases5720},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kCases5610},
};

}  // namespace

std::span<const ClickGroup> ClickRules5426() { return kGroups; }
