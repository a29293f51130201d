// The click rules of 0x6010 to 0x6036: each switch is a whole field of the
// record (a feature flag or a configuration word holding 0 or 1), stored
// inverted or, for Audio Boost, the voice prompt and noise reduction,
// direct. 0x6010/0x6012 and 0x6014/0x6016 gain navigation interrupt on top
// from firmware 1.2, 0x6018 from 1.1; the audio mix of 0x6028 to 0x6036
// locks navigation interrupt and HD Intercom while it is on. A press on a
// row no rule lists does nothing.
#include "model/settings/field_clicks.h"

namespace click_rules_6010 {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule EssConfiguration(int row) { return {row, "HelpTextEssConfiguration", 200, kCombo}; }
constexpr ClickRule EssSensitivity(int row) { return {row, "HelpTextEssSensitivity", 200, kCombo}; }
constexpr ClickRule AutoOnOff(int row) { return {row, "HelpTextAutoOnOff", 180, Inverted(Word(31))}; }

// The audio mix (row 0) locks navigation interrupt (row 1) and HD Intercom
// (row 6) while it is on.
constexpr Effect kLocksRows1And6[] = {DisableRows({1, 6, -1, -1}, kBoxUnchecked)};
constexpr ClickRule AudioMixPlain(int row) {
  return {row, "HelpTextAudioMixPlain", 260, Inverted(Word(24)), kLocksRows1And6};
}

constexpr ClickRule kRules6010Below12[] = {
    Boost(0),           VoxPhone(1), VoxIntercom(2),    HdIntercom(3),       VoxSensitivityShort(4), VoicePrompt(5),
    HighQualityA2dp(6), Sidetone(7), NoiseReduction(8), EssConfiguration(9), EssSensitivity(10)};
constexpr ClickRule kRules6010From12[] = {
    NavigationInterrupt(0), Boost(1),          VoxPhone(2),        VoxIntercom(3), HdIntercom(4),
    VoxSensitivityShort(5), VoicePrompt(6),    HighQualityA2dp(7), Sidetone(8),    NoiseReduction(9),
    EssConfiguration(10),   EssSensitivity(11)};
// Also 0x6018 below 1.1.
constexpr ClickRule kRulesPlain[] = {
    Boost(0),       VoxPhone(1),        VoxIntercom(2), HdIntercom(3),    VoxSensitivityShort(4),
    VoicePrompt(5), HighQualityA2dp(6), Sidetone(7),    NoiseReduction(8)};
// Also 0x6026 and 0x6018 from 1.1.
constexpr ClickRule kRulesNavigation[] = {
    NavigationInterrupt(0), Boost(1),       VoxPhone(2),        VoxIntercom(3), HdIntercom(4),
    VoxSensitivityShort(5), VoicePrompt(6), HighQualityA2dp(7), Sidetone(8),    NoiseReduction(9)};
constexpr ClickRule kRules6028[] = {
    AudioMixPlain(0), NavigationInterrupt(1), AutoOnOff(2),   Boost(3),    VoxPhone(4),       VoxIntercom(5),
    HdIntercom(6),    VoxSensitivityShort(7), VoicePrompt(8), Sidetone(9), NoiseReduction(10)};
constexpr ClickRule kRules6034[] = {
    AudioMixPlain(0),   NavigationInterrupt(1), AutoOnOff(2),           Boost(3),       VoxPhone(4),
    VoxIntercom(5),     HdIntercom(6),          VoxSensitivityShort(7), VoicePrompt(8), Sidetone(9),
    NoiseReduction(10), EssConfiguration(11),   EssSensitivity(12)};
constexpr ClickRule kRules6020[] = {NavigationInterrupt(0), VoxPhone(1), VoxSensitivityShort(2),
                                    VoicePrompt(3),         Sidetone(4), NoiseReduction(5)};

constexpr OtherRows kNothing = OtherRows::Nothing;

const ClickCase kCases6010[] = {
    {"below 1.2", {.firmware = BelowFirmware(1, 2)}, kRules6010Below12, kNothing, kNothing},
    {"1.2 or later", {.firmware = FromFirmware(1, 2)}, kRules6010From12, kNothing, kNothing},
};
const ClickCase kCases6014[] = {
    {"below 1.2", {.firmware = BelowFirmware(1, 2)}, kRulesPlain, kNothing, kNothing},
    {"1.2 or later", {.firmware = FromFirmware(1, 2)}, kRulesNavigation, kNothing, kNothing},
};
const ClickCase kCases6026[] = {{"any", {}, kRulesNavigation, kNothing, kNothing}};
const ClickCase kCases6028[] = {{"any", {}, kRules6028, kNothing, kNothing}};
const ClickCase kCases6034[] = {{"any", {}, kRules6034, kNothing, kNothing}};
const ClickCase kCases6018[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, kRulesPlain, kNothing, kNothing},
    {"1.1 or later", {.firmware = FromFirmware(1, 1)}, kRulesNavigation, kNothing, kNothing},
};
const ClickCase kCases6020[] = {{"any", {}, kRules6020, kNothing, kNothing}};

const ClickGroup kGroups[] = {
    {{0x6010, 0x6012}, kCases6010},
    {{0x6014, 0x6016}, kCases6014},
    {{0x6026}, kCases6026},
    {{0x6028, 0x6030, 0x6032, 0x6036}, kCases6028},
    {{0x6034}, kCases6034},
    {{0x6018}, kCases6018},
    {{0x6020, 0x6022, 0x6024}, kCases6020},
};

}  // namespace click_rules_6010

std::span<const ClickGroup> ClickRules6010() { return click_rules_6010::kGroups; }
