// The click rules of the headsets 0x5576, 0x5530, 0x5532 and 0x5550 and of
// the channel units 0x3560 and 0x3570. Each headset switch is a whole field
// of the record (a feature flag or a configuration word holding 0 or 1),
// stored inverted or, for Audio Boost, the automatic recording start, the
// voice prompt and noise reduction, direct; the audio mix (w24) locks the
// rows after it while it is on. The channel units show only choices without
// help, so a press there does nothing.
#include "model/settings/field_clicks.h"

namespace click_rules_5576 {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule AutoStartRecording(int row) { return {row, "HelpTextAutoStartRecording", 160, Direct(Word(19))}; }

constexpr ClickRule kRules5576[] = {
    AutoStartRecording(0), Boost(1),          VoxPhone(2),   VoxIntercom(3), AudioMix(4, kAudioMixLocks<5, 6, 7>),
    SourcePriority(5),     HdVoice(6),        HdIntercom(7), VoicePrompt(8), FmGuide(9),
    Sidetone(10),          NoiseReduction(11)};

constexpr ClickRule kRules5530Below14[] = {Boost(0),       VoxPhone(1),        VoxIntercom(2), HdIntercom(3),
                                           VoicePrompt(4), HighQualityA2dp(5), Sidetone(6),    NoiseReduction(7)};
// 0x5530 from 1.4 to below 2.0 and 0x5532 show the same rows.
constexpr ClickRule kRules5532[] = {Boost(0),       VoxPhone(1), VoxIntercom(2),     HdVoice(3),  HdIntercom(4),
                                    VoicePrompt(5), FmGuide(6),  HighQualityA2dp(7), Sidetone(8), NoiseReduction(9)};
constexpr ClickRule kRules5530From20[] = {
    Boost(0),          VoxPhone(1), VoxIntercom(2),    AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),  HdIntercom(6),     VoicePrompt(7),
    FmGuide(8),        Sidetone(9), NoiseReduction(10)};
// From 2.1 in device state 4 the FM Station Guide is left out.
constexpr ClickRule kRules5530From21State4[] = {
    Boost(0),          VoxPhone(1),      VoxIntercom(2), AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),       HdIntercom(6),  VoicePrompt(7),
    Sidetone(8),       NoiseReduction(9)};

constexpr ClickRule kRules5550Below12[] = {Boost(0),   HdIntercom(1),      VoicePrompt(2),
                                           FmGuide(3), HighQualityA2dp(4), NoiseReduction(5)};
constexpr ClickRule kRules5550From12[] = {Boost(0), VoicePrompt(1), FmGuide(2), HighQualityA2dp(3), NoiseReduction(4)};
constexpr ClickRule kRules5550From20[] = {
    Boost(0),         AudioMix(1, kAudioMixLocks<2, 3>), SourcePriority(2), HdVoice(3), VoicePrompt(4), FmGuide(5),
    NoiseReduction(6)};

// The channel units' rows (channel, volume, microphone sensitivity, as far
// as the firmware shows them) are choices without help.
constexpr ClickRule kRulesChannelUnits[] = {{0, "", 0, kCombo}, {1, "", 0, kCombo}, {2, "", 0, kCombo}};

const ClickCase kCases5576[] = {{"0x5576", {}, kRules5576, OtherRows::Refresh, OtherRows::Nothing}};
const ClickCase kCases5530[] = {
    {"below 1.4", {.firmware = BelowFirmware(1, 4)}, kRules5530Below14, OtherRows::Nothing, OtherRows::Nothing},
    {"1.4 to below 2.0", {.firmware = BetweenFirmware(1, 4, 2, 0)}, kRules5532, OtherRows::Nothing, OtherRows::Nothing},
    {"2.0 to below 2.1",
     {.firmware = BetweenFirmware(2, 0, 2, 1)},
     kRules5530From20,
     OtherRows::Nothing,
     OtherRows::Nothing},
    {"2.1 or later, device state 4",
     {.firmware = FromFirmware(2, 1), .states = ValueSet::OneOf({4})},
     kRules5530From21State4,
     OtherRows::Nothing,
     OtherRows::Nothing},
    {"2.1 or later, device state not 4",
     {.firmware = FromFirmware(2, 1), .states = ValueSet::NoneOf({4})},
     kRules5530From20,
     OtherRows::Nothing,
     OtherRows::Nothing},
};
const ClickCase kCases5532[] = {{"0x5532", {}, kRules5532, OtherRows::Nothing, OtherRows::Nothing}};
const ClickCase kCases5550[] = {
    {"below 1.2", {.firmware = BelowFirmware(1, 2)}, kRules5550Below12, OtherRows::Nothing, OtherRows::Nothing},
    {"1.2 to below 2.0",
     {.firmware = BetweenFirmware(1, 2, 2, 0)},
     kRules5550From12,
     OtherRows::Nothing,
     OtherRows::Nothing},
    {"2.0 or later", {.firmware = FromFirmware(2, 0)}, kRules5550From20, OtherRows::Nothing, OtherRows::Nothing},
};
const ClickCase kCasesChannelUnits[] = {
    {"0x3560 and 0x3570", {}, kRulesChannelUnits, OtherRows::Nothing, OtherRows::Nothing}};

const ClickGroup kGroups[] = {
    {{0x5576}, kCases5576},
    {{0x5530}, kCases5530},
    {{0x5532}, kCases5532},
    {{0x5550}, kCases5550},
    {{0x3560, 0x3570}, kCasesChannelUnits},
};

}  // namespace click_rules_5576

std::span<const ClickGroup> ClickRules5576() { return click_rules_5576::kGroups; }
