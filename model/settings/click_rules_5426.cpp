// The click rules of 0x5426 to the 0x5610 group: each switch is a whole
// field of the record (a feature flag or a configuration word holding 0 or
// 1), stored inverted, or direct for Audio Boost, the voice prompt and noise
// reduction. The audio mix (w24) locks the three rows after it while it is
// on. Device state 4 drops the FM Station Guide of 0x5426, 0x5534, 0x5538
// and 0x3070; 0x5526 and the 0x5610 group grow with their firmware. Help
// buttons of rows without rules show nothing; the 0x5610 group's switches
// past its last row do nothing, the others' refresh only.
#include "model/settings/field_clicks.h"

namespace click_rules_5426 {

using namespace shared_clicks;
using namespace field_clicks;

// The audio mix of row 3 locks rows 4 to 6 while it is on.
constexpr ClickRule AudioMix3() { return AudioMix(3, kAudioMixLocks<4, 5, 6>); }

constexpr ClickRule kRules5426State4[] = {Boost(0),          VoxPhone(1),    VoxIntercom(2), AudioMix3(),
                                          SourcePriority(4), HdVoice(5),     HdIntercom(6),  VoxSensitivity(7),
                                          SmartVolume(8),    VoicePrompt(9), Sidetone(10),   NoiseReduction(11)};
constexpr ClickRule kRules5426[] = {Boost(0),    VoxPhone(1),   VoxIntercom(2),    AudioMix3(),    SourcePriority(4),
                                    HdVoice(5),  HdIntercom(6), VoxSensitivity(7), SmartVolume(8), VoicePrompt(9),
                                    FmGuide(10), Sidetone(11),  NoiseReduction(12)};

constexpr ClickRule kRules6112[] = {Boost(0),          VoxPhone(1), VoxIntercom(2), AudioMix3(),
                                    SourcePriority(4), HdVoice(5),  HdIntercom(6),  VoxSensitivity(7),
                                    VoicePrompt(8),    FmGuide(9),  Sidetone(10),   NoiseReduction(11)};

constexpr ClickRule kRules6114[] = {Boost(0),       VoxPhone(1), VoxIntercom(2), VoxSensitivity(3),
                                    VoicePrompt(4), FmGuide(5),  Sidetone(6),    NoiseReduction(7)};

constexpr ClickRule kRules5534State4[] = {
    Equalizer(0),      VoxPhone(1), VoxIntercom(2),    AudioMix3(),
    SourcePriority(4), HdVoice(5),  HdIntercom(6),     HeadsetLanguageWithVoiceCommand(7),
    VoicePrompt(8),    Sidetone(9), NoiseReduction(10)};
constexpr ClickRule kRules5534[] = {Equalizer(0),      VoxPhone(1), VoxIntercom(2), AudioMix3(),
                                    SourcePriority(4), HdVoice(5),  HdIntercom(6),  HeadsetLanguageWithVoiceCommand(7),
                                    VoicePrompt(8),    FmGuide(9),  Sidetone(10),   NoiseReduction(11)};

constexpr ClickRule kRules6310[] = {UnitLanguage(0), VoicePrompt(1)};
constexpr ClickRule kRules3080[] = {UnitLanguage(0), VoicePrompt(1), Sidetone(2)};
constexpr ClickRule kRules3070[] = {UnitLanguage(0), VoicePrompt(1), FmGuide(2), Sidetone(3)};
// 0x6320, 0x6335 and 0x6330: three groups with these rules.
constexpr ClickRule kRules6320[] = {UnitLanguage(0), VoxPhone(1),    HdVoice(2),
                                    HdIntercom(3),   VoicePrompt(4), NoiseReduction(5)};

// 0x5526 below 2.0, and 0x5720 whatever its firmware.
constexpr ClickRule kRules5526[] = {Boost(0),       VoxPhone(1), VoxIntercom(2),     HdIntercom(3), VoxSensitivity(4),
                                    VoicePrompt(5), FmGuide(6),  HighQualityA2dp(7), Sidetone(8),   NoiseReduction(9)};
constexpr ClickRule kRules5526From20[] = {Boost(0),          VoxPhone(1), VoxIntercom(2), AudioMix3(),
                                          SourcePriority(4), HdVoice(5),  HdIntercom(6),  VoxSensitivity(7),
                                          VoicePrompt(8),    FmGuide(9),  Sidetone(10),   NoiseReduction(11)};

constexpr ClickRule kRules5610[] = {Boost(0),           VoxPhone(1), VoxIntercom(2),   VoicePrompt(3),
                                    HighQualityA2dp(4), Sidetone(5), NoiseReduction(6)};
constexpr ClickRule kRules5610From11[] = {Boost(0),       VoxPhone(1),        VoxIntercom(2), HdIntercom(3),
                                          VoicePrompt(4), HighQualityA2dp(5), Sidetone(6),    NoiseReduction(7)};
constexpr ClickRule kRules5610From20[] = {Boost(0),          VoxPhone(1), VoxIntercom(2),    AudioMix3(),
                                          SourcePriority(4), HdVoice(5),  HdIntercom(6),     VoicePrompt(7),
                                          FmGuide(8),        Sidetone(9), NoiseReduction(10)};

constexpr Cond kState4{.states = ValueSet::OneOf({4})};

const ClickCase kCases5426[] = {{"device state 4", kState4, kRules5426State4}, {"other states", {}, kRules5426}};
const ClickCase kCases6112[] = {{"0x6112", {}, kRules6112}};
const ClickCase kCases6114[] = {{"0x6114", {}, kRules6114}};
const ClickCase kCases5534[] = {{"device state 4", kState4, kRules5534State4}, {"other states", {}, kRules5534}};
const ClickCase kCases6310[] = {{"0x6310", {}, kRules6310}};
const ClickCase kCases3080[] = {{"0x3080", {}, kRules3080}};
// 0x3070 in device state 4, without its FM Station Guide, has 0x3080's rows.
const ClickCase kCases3070[] = {{"device state 4", kState4, kRules3080}, {"other states", {}, kRules3070}};
const ClickCase kCases6320[] = {{"0x6320", {}, kRules6320}};
const ClickCase kCases5526[] = {{"below 2.0", {.firmware = BelowFirmware(2, 0)}, kRules5526},
                                {"2.0 or later", {.firmware = FromFirmware(2, 0)}, kRules5526From20}};
const ClickCase kCases5720[] = {{"0x5720", {}, kRules5526}};
// The switches of this group act only on its rows; a press past them does nothing.
const ClickCase kCases5610[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, kRules5610, OtherRows::Nothing, OtherRows::Nothing},
    {"1.1 to 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5610From11, OtherRows::Nothing, OtherRows::Nothing},
    {"2.0 or later", {.firmware = FromFirmware(2, 0)}, kRules5610From20, OtherRows::Nothing, OtherRows::Nothing},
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

}  // namespace click_rules_5426

std::span<const ClickGroup> ClickRules5426() { return click_rules_5426::kGroups; }
