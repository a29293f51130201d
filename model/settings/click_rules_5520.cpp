// The click rules of 0x3300, 0x5520 and the 0x5424 group: each switch is a
// whole field of the record (a feature flag or a configuration word holding
// 0 or 1), stored inverted or, for Audio Boost, the voice prompt and
// noise reduction, direct. The audio mix (w24) locks the three rows after
// it while it is on. 0x5520 splits by firmware and device state, the 0x5424
// group by device state (4 drops the FM Station Guide).
#include "model/settings/field_clicks.h"

namespace click_rules_5520 {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kRules3300[] = {
    UnitLanguage(0),   Equalizer(1), VoxPhone(2),   VoxIntercom(3), AudioMix(4, kAudioMixLocks<5, 6, 7>),
    SourcePriority(5), HdVoice(6),   HdIntercom(7), VoicePrompt(8), Sidetone(9),
    NoiseReduction(10)};

constexpr ClickRule kRules5520A[] = {Boost(0),       VoxPhone(1),        VoxIntercom(2), VoxSensitivity(3),
                                     VoicePrompt(4), HighQualityA2dp(5), Sidetone(6),    NoiseReduction(7)};
constexpr ClickRule kRules5520B[] = {Boost(0),           VoxPhone(1),       VoxIntercom(2),
                                     HdIntercom(3),      VoxSensitivity(4), VoicePrompt(5),
                                     HighQualityA2dp(6), Sidetone(7),       NoiseReduction(8)};
constexpr ClickRule kRules5520C[] = {Boost(0),       VoxPhone(1), VoxIntercom(2),     HdIntercom(3), VoxSensitivity(4),
                                     VoicePrompt(5), FmGuide(6),  HighQualityA2dp(7), Sidetone(8),   NoiseReduction(9)};
constexpr ClickRule kRules5520D[] = {
    Boost(0),          VoxPhone(1), VoxIntercom(2),    AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),  HdIntercom(6),     VoxSensitivity(7),
    VoicePrompt(8),    Sidetone(9), NoiseReduction(10)};
constexpr ClickRule kRules5520E[] = {
    Boost(0),          VoxPhone(1), VoxIntercom(2), AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),  HdIntercom(6),  VoxSensitivity(7),
    VoicePrompt(8),    FmGuide(9),  Sidetone(10),   NoiseReduction(11)};

constexpr ClickRule kRules5424P[] = {
    UnitLanguage(0),   Boost(1),     VoxPhone(2),       VoxIntercom(3),    AudioMix(4, kAudioMixLocks<5, 6, 7>),
    SourcePriority(5), HdVoice(6),   HdIntercom(7),     VoxSensitivity(8), SmartVolume(9),
    VoicePrompt(10),   Sidetone(11), NoiseReduction(12)};
constexpr ClickRule kRules5424Q[] = {
    UnitLanguage(0),   Boost(1),    VoxPhone(2),   VoxIntercom(3),    AudioMix(4, kAudioMixLocks<5, 6, 7>),
    SourcePriority(5), HdVoice(6),  HdIntercom(7), VoxSensitivity(8), SmartVolume(9),
    VoicePrompt(10),   FmGuide(11), Sidetone(12),  NoiseReduction(13)};

constexpr ValueSet kState4 = ValueSet::OneOf({4});

const ClickCase kCases3300[] = {{"0x3300", {}, kRules3300}};
const ClickCase kCases5520[] = {
    {"A: below 1.1", {.firmware = BelowFirmware(1, 1)}, kRules5520A},
    {"B: 1.1 to 1.3", {.firmware = BetweenFirmware(1, 1, 1, 3)}, kRules5520B},
    {"C: 1.3 to 2.0", {.firmware = BetweenFirmware(1, 3, 2, 0)}, kRules5520C},
    {"D: from 2.0, device state 4", {.firmware = FromFirmware(2, 0), .states = kState4}, kRules5520D},
    {"E: from 2.0", {.firmware = FromFirmware(2, 0)}, kRules5520E},
};
const ClickCase kCases5424[] = {
    {"P: device state 4", {.states = kState4}, kRules5424P},
    {"Q", {}, kRules5424Q},
};

const ClickGroup kGroups[] = {
    {{0x3300}, kCases3300},
    {{0x5520}, kCases5520},
    {{0x5428, 0x5424, 0x5434, 0x5430, 0x5432}, kCases5424},
};

}  // namespace click_rules_5520

std::span<const ClickGroup> ClickRules5520() { return click_rules_5520::kGroups; }
