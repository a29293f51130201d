// The click rules of 0x3800, 0x3136 and 0x3142 (switches in bits of w0, w1
// and w3, the FM radio and smartphone connection in the whole words w39 and
// w40), of 0x5710 to 0x5624, 0x5524 to 0x5522, 0x6210 to 0x5920 (whole
// fields: the flags, w18 to w24), of the 0x3030 units and of the one-row
// units 0x5560 to 0x4050. The audio mix (w24) locks the rows after it while
// it is on. A press on a row no rule lists does nothing, not even a refresh.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace click_rules_3800 {

using namespace shared_clicks;
using namespace field_clicks;
namespace bits = bit_clicks;

// 0x3136 stores Enable as a set bit, 0x3142 as a clear one.
constexpr ClickRule VolumeManagementW1(int row, Target target) {
  return {row, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220, target};
}
// The FM radio and smartphone connection boxes are taller on 0x3136.
constexpr ClickRule FmRadio(int row, int height) { return {row, "HelpTextFmRadio", height, Inverted(Word(39))}; }
constexpr ClickRule Smartphone(int row, int height) {
  return {row, "HelpTextSmartphoneConnection", height, Inverted(Word(40))};
}
constexpr ClickRule VoxSensitivityHighMediumLow(int row) {
  return {row, "HelpTextVoxSensitivityHighMediumLow", 180, kCombo};
}

// --- 0x3800, 0x3136, 0x3142 -------------------------------------------------------------

constexpr ClickRule kRules3800[] = {UnitLanguage(0),
                                    bits::VoicePrompt(1),
                                    bits::Sidetone(2),
                                    bits::FmGuide(3),
                                    {4, "HelpTextMeshVoxSensitivity", 240, kCombo},
                                    {5, "HelpTextMeshReachOut", 240, Inverted(WordBit(3, 10))}};
// Rows 6 and 7 exist from firmware 1.2 only.
constexpr ClickRule kRules3136[] = {UnitLanguage(0),
                                    bits::VoicePrompt(1),
                                    bits::Sidetone(2),
                                    bits::FmGuide(3),
                                    VolumeManagementW1(4, Inverted(WordBit(1, 6))),
                                    SensitivityWithRadio(5),
                                    FmRadio(6, 240),
                                    Smartphone(7, 240)};
// Rows 5 and 6 exist from firmware 1.0 number 5 only.
constexpr ClickRule kRules3142[] = {UnitLanguage(0),
                                    bits::Sidetone(1),
                                    bits::FmGuide(2),
                                    VolumeManagementW1(3, Direct(WordBit(1, 6))),
                                    {4, "HelpTextMicSensitivity", 240, kCombo},
                                    FmRadio(5, 190),
                                    Smartphone(6, 190)};

// --- 0x5710, 0x5623, 0x5622, 0x5624 -----------------------------------------------------

constexpr ClickRule kRulesFirst[] = {Boost(0),       VoxPhone(1),        VoxIntercom(2), HdIntercom(3),
                                     VoicePrompt(4), HighQualityA2dp(5), Sidetone(6),    NoiseReduction(7)};
constexpr ClickRule kRules5710From12[] = {Boost(0),           VoxPhone(1),    VoxIntercom(2),
                                          HdIntercom(3),      VoicePrompt(4), FmGuide(5),
                                          HighQualityA2dp(6), Sidetone(7),    NoiseReduction(8)};
constexpr ClickRule kRules5623From11[] = {
    Boost(0),       VoxPhone(1),        VoxIntercom(2), HdIntercom(3),    VoxSensitivityHighMediumLow(4),
    VoicePrompt(5), HighQualityA2dp(6), Sidetone(7),    NoiseReduction(8)};
constexpr ClickRule kRules5623From20[] = {
    Boost(0),          VoxPhone(1), VoxIntercom(2),    AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),  HdIntercom(6),     VoxSensitivityHighMediumLow(7),
    VoicePrompt(8),    Sidetone(9), NoiseReduction(10)};
constexpr ClickRule kRulesSmartBelow11[] = {Boost(0),      SmartVolume(1), VoxPhone(2),        VoxIntercom(3),
                                            HdIntercom(4), VoicePrompt(5), HighQualityA2dp(6), NoiseReduction(7)};
constexpr ClickRule kRulesSmartFrom11[] = {Boost(0),       SmartVolume(1),     VoxPhone(2),
                                           VoxIntercom(3), HdIntercom(4),      VoxSensitivityHighMediumLow(5),
                                           VoicePrompt(6), HighQualityA2dp(7), NoiseReduction(8)};
constexpr ClickRule kRules5622From20[] = {Boost(0),
                                          SmartVolume(1),
                                          VoxPhone(2),
                                          VoxIntercom(3),
                                          AudioMix(4, kAudioMixLocks<5, 6, 7>),
                                          SourcePriority(5),
                                          HdVoice(6),
                                          HdIntercom(7),
                                          VoxSensitivityHighMediumLow(8),
                                          VoicePrompt(9),
                                          FmGuide(10),
                                          NoiseReduction(11)};
// No audio-mix row: no press changes the enabling of another row.
constexpr ClickRule kRules5624From20[] = {
    Boost(0),          SmartVolume(1),   VoxPhone(2),   VoxIntercom(3),
    SourcePriority(4), HdVoice(5),       HdIntercom(6), VoxSensitivityHighMediumLow(7),
    VoicePrompt(8),    NoiseReduction(9)};

// --- 0x5524, 0x5536, 0x5522 and the 0x3030 units ----------------------------------------

constexpr ClickRule kRules5524Below11[] = {Boost(0), VoicePrompt(1), HighQualityA2dp(2), NoiseReduction(3)};
constexpr ClickRule kRulesWithFmGuide[] = {Boost(0), VoicePrompt(1), FmGuide(2), HighQualityA2dp(3), NoiseReduction(4)};
constexpr ClickRule kRules5524From20[] = {
    Boost(0),         AudioMix(1, kAudioMixLocks<2, 3>), SourcePriority(2), HdVoice(3), VoicePrompt(4), FmGuide(5),
    NoiseReduction(6)};
constexpr ClickRule kRulesThree[] = {VoicePrompt(0), FmGuide(1), NoiseReduction(2)};
constexpr ClickRule kRulesPromptAndNoiseReduction[] = {VoicePrompt(0), NoiseReduction(1)};
constexpr ClickRule kRulesPrompt[] = {VoicePrompt(0)};
constexpr ClickRule kRulesPromptAndFmGuide[] = {VoicePrompt(0), FmGuide(1)};

// --- 0x6210, 0x6400, 0x5910, 0x5920 and the one-row units -------------------------------

constexpr ClickRule kRules6210Below20[] = {Boost(0),       VoxPhone(1), VoxIntercom(2),     HdIntercom(3),
                                           VoicePrompt(4), FmGuide(5),  HighQualityA2dp(6), NoiseReduction(7)};
constexpr ClickRule kRules6210From20[] = {
    Boost(0),          VoxPhone(1),      VoxIntercom(2), AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),       HdIntercom(6),  VoicePrompt(7),
    FmGuide(8),        NoiseReduction(9)};
constexpr ClickRule kRules6400[] = {
    Boost(0),          VoxPhone(1), VoxIntercom(2),    AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),  HdIntercom(6),     VoxSensitivityHighMediumLow(7),
    VoicePrompt(8),    FmGuide(9),  NoiseReduction(10)};
constexpr ClickRule kRules5910Below11[] = {Boost(0),       VoxPhone(1),        VoxIntercom(2), HdIntercom(3),
                                           VoicePrompt(4), HighQualityA2dp(5), Sidetone(6),    NoiseReduction(7)};
constexpr ClickRule kRules5910From11[] = {Boost(0),           VoxPhone(1),    VoxIntercom(2),
                                          HdIntercom(3),      VoicePrompt(4), FmGuide(5),
                                          HighQualityA2dp(6), Sidetone(7),    NoiseReduction(8)};
constexpr ClickRule kRulesFmGuideOnly[] = {FmGuide(0)};
constexpr ClickRule kRulesLanguageOnly[] = {UnitLanguage(0)};

// Every group: a row no rule lists does nothing in either column.
constexpr ClickCase Case(const char* name, Cond cond, std::span<const ClickRule> rules) {
  return {name, cond, rules, OtherRows::Nothing, OtherRows::Nothing};
}

constexpr ValueSet kState4 = ValueSet::OneOf({4});
constexpr ValueSet kOtherStates = ValueSet::NoneOf({4});

const ClickCase kCases3800[] = {Case("any", {}, kRules3800)};
const ClickCase kCases3136[] = {Case("any", {}, kRules3136)};
const ClickCase kCases3142[] = {Case("any", {}, kRules3142)};
const ClickCase kCases5710[] = {
    Case("below 1.2", {.firmware = BelowFirmware(1, 2)}, kRulesFirst),
    Case("1.2 or later", {.firmware = FromFirmware(1, 2)}, kRules5710From12),
};
const ClickCase kCases5623[] = {
    Case("below 1.1", {.firmware = BelowFirmware(1, 1)}, kRulesFirst),
    Case("1.1 to below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5623From11),
    Case("2.0 or later", {.firmware = FromFirmware(2, 0)}, kRules5623From20),
};
// 0x5622 and 0x5624 share their rows below 2.0 and part from there; the
// products split into groups of their own, as no condition names a product.
const ClickCase kCases5622[] = {
    Case("below 1.1", {.firmware = BelowFirmware(1, 1)}, kRulesSmartBelow11),
    Case("1.1 to below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesSmartFrom11),
    Case("2.0 or later, product 0x5622", {.firmware = FromFirmware(2, 0)}, kRules5622From20),
};
const ClickCase kCases5624[] = {
    Case("below 1.1", {.firmware = BelowFirmware(1, 1)}, kRulesSmartBelow11),
    Case("1.1 to below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesSmartFrom11),
    Case("2.0 or later, product 0x5624", {.firmware = FromFirmware(2, 0)}, kRules5624From20),
};
const ClickCase kCases5524[] = {
    Case("below 1.1", {.firmware = BelowFirmware(1, 1)}, kRules5524Below11),
    Case("1.1 to below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesWithFmGuide),
    Case("2.0 or later", {.firmware = FromFirmware(2, 0)}, kRules5524From20),
};
const ClickCase kCasesWithFmGuide[] = {Case("any", {}, kRulesWithFmGuide)};
const ClickCase kCasesThree[] = {Case("any", {}, kRulesThree)};
const ClickCase kCases3032[] = {
    Case("device state 4", {.states = kState4}, kRulesPromptAndNoiseReduction),
    Case("device state not 4", {.states = kOtherStates}, kRulesThree),
};
const ClickCase kCases3050[] = {
    Case("device state 4, below 1.4", {.firmware = BelowFirmware(1, 4), .states = kState4},
         kRulesPromptAndNoiseReduction),
    Case("device state 4, 1.4 or later", {.firmware = FromFirmware(1, 4), .states = kState4}, kRulesPrompt),
    Case("device state not 4, below 1.4", {.firmware = BelowFirmware(1, 4), .states = kOtherStates}, kRulesThree),
    Case("device state not 4, 1.4 or later", {.firmware = FromFirmware(1, 4), .states = kOtherStates},
         kRulesPromptAndFmGuide),
};
const ClickCase kCases6210[] = {
    Case("below 2.0", {.firmware = BelowFirmware(2, 0)}, kRules6210Below20),
    Case("2.0 or later", {.firmware = FromFirmware(2, 0)}, kRules6210From20),
};
const ClickCase kCases6400[] = {Case("any", {}, kRules6400)};
const ClickCase kCases5910[] = {
    Case("below 1.1", {.firmware = BelowFirmware(1, 1)}, kRules5910Below11),
    Case("1.1 or later", {.firmware = FromFirmware(1, 1)}, kRules5910From11),
};
const ClickCase kCasesFmGuideOnly[] = {Case("any", {}, kRulesFmGuideOnly)};
// Help only: the one row is a choice, so a press on its switch column does
// nothing, as for a product without rules.
const ClickCase kCasesLanguageOnly[] = {Case("any, help only", {}, kRulesLanguageOnly)};

const ClickGroup kGroups[] = {
    {{0x3800}, kCases3800},         {{0x3136}, kCases3136},        {{0x3142}, kCases3142},
    {{0x5710}, kCases5710},         {{0x5623}, kCases5623},        {{0x5622}, kCases5622},
    {{0x5624}, kCases5624},         {{0x5524}, kCases5524},        {{0x5536}, kCasesWithFmGuide},
    {{0x5522}, kCasesWithFmGuide},  {{0x3030}, kCasesThree},       {{0x3032}, kCases3032},
    {{0x3050}, kCases3050},         {{0x3060}, kCasesThree},       {{0x3040}, kCasesThree},
    {{0x6210}, kCases6210},         {{0x6400}, kCases6400},        {{0x5910, 0x5920}, kCases5910},
    {{0x5560}, kCasesFmGuideOnly},  {{0x5562}, kCasesFmGuideOnly}, {{0x5564}, kCasesLanguageOnly},
    {{0x4050}, kCasesLanguageOnly},
};

}  // namespace click_rules_3800

std::span<const ClickGroup> ClickRules3800() { return click_rules_3800::kGroups; }
