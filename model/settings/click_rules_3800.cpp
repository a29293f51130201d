// The click rules of 0x3800, 0x3136 and 0x3142 (switches in bits of w0, w1
// and w3, the FM radio and smartphone connection in the whole words w39 and
// w40), of 0x5710 to 0x5624, 0x5524 to 0x5522, 0x6210 to 0x5920 (whole
// fields: the flags, w18 to w24), of the 0x3030 units and of the one-row
// units 0x5560 to 0x4050. The audio mix (w24) locks the rows after it while
// it is on. A press on a row no rule lists does nothing, not even a refresh.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace {

using namespace shared_clicks;
using namespace field_clicks;
namespace bits = bit_clicks;

// 0x3136 stores Enable as a set bit, 0x3142 as a clear one.
constexpr ClickRule VolumeManagementW1(Target target) {
  return {"HelpTextBackgroundAudioVolumeManagementWithRadio", 220, target};
}
// The FM radio and smartphone connection boxes are taller on 0x3136.
constexpr ClickRule FmRadio(int height) { return {"HelpTextFmRadio", height, SwitchAt(Word(39))}; }
constexpr ClickRule Smartphone(int height) { return {"HelpTextSmartphoneConnection", height, SwitchAt(Word(40))}; }
constexpr ClickRule kVoxSensitivityHighMediumLow{"HelpTextVoxSensitivityHighMediumLow", 180, kCombo};

// --- 0x3800, 0x3136, 0x3142 -------------------------------------------------------------

constexpr ClickRule kRules3800[] = {kUnitLanguage,
                                    bits::kVoicePrompt,
                                    bits::kSidetone,
                                    bits::kFmGuide,
                                    {"HelpTextMeshVoxSensitivity", 240, kCombo},
                                    {"HelpTextMeshReachOut", 240, SwitchAt(WordBit(3, 10))}};
// Rows 6 and 7 exist from firmware 1.2 only.
constexpr ClickRule kRules3136[] = {kUnitLanguage,
                                    bits::kVoicePrompt,
                                    bits::kSidetone,
                                    bits::kFmGuide,
                                    VolumeManagementW1(SwitchAt(WordBit(1, 6))),
                                    kSensitivityWithRadio,
                                    FmRadio(240),
                                    Smartphone(240)};
// Rows 5 and 6 exist from firmware 1.0 number 5 only.
constexpr ClickRule kRules3142[] = {kUnitLanguage,
                                    bits::kSidetone,
                                    bits::kFmGuide,
                                    VolumeManagementW1(SwitchAt(WordBit(1, 6), Sense::OffWhenSet)),
                                    {"HelpTextMicSensitivity", 240, kCombo},
                                    FmRadio(190),
                                    Smartphone(190)};

// --- 0x5710, 0x5623, 0x5622, 0x5624 -----------------------------------------------------

constexpr ClickRule kRulesFirst[] = {kBoost,       kVoxPhone,        kVoxIntercom, kHdIntercom,
                                     kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr ClickRule kRules5710From12[] = {kBoost,   kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoicePrompt,
                                          kFmGuide, kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr ClickRule kRules5623From11[] = {
    kBoost,       kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoxSensitivityHighMediumLow,
    kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr ClickRule kRules5623From20[] = {kBoost,          kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,  kHdIntercom,    kVoxSensitivityHighMediumLow,
                                          kVoicePrompt,    kSidetone, kNoiseReduction};
constexpr ClickRule kRulesSmartBelow11[] = {kBoost,      kSmartVolume, kVoxPhone,        kVoxIntercom,
                                            kHdIntercom, kVoicePrompt, kHighQualityA2dp, kNoiseReduction};
constexpr ClickRule kRulesSmartFrom11[] = {kBoost,       kSmartVolume,     kVoxPhone,
                                           kVoxIntercom, kHdIntercom,      kVoxSensitivityHighMediumLow,
                                           kVoicePrompt, kHighQualityA2dp, kNoiseReduction};
constexpr ClickRule kRules5622From20[] = {kBoost,
                                          kSmartVolume,
                                          kVoxPhone,
                                          kVoxIntercom,
                                          AudioMix(kAudioMixLocks),
                                          kSourcePriority,
                                          kHdVoice,
                                          kHdIntercom,
                                          kVoxSensitivityHighMediumLow,
                                          kVoicePrompt,
                                          kFmGuide,
                                          kNoiseReduction};
// No audio-mix row: no press changes the enabling of another row.
constexpr ClickRule kRules5624From20[] = {kBoost,          kSmartVolume,   kVoxPhone,   kVoxIntercom,
                                          kSourcePriority, kHdVoice,       kHdIntercom, kVoxSensitivityHighMediumLow,
                                          kVoicePrompt,    kNoiseReduction};

// --- 0x5524, 0x5536, 0x5522 and the 0x3030 units ----------------------------------------

constexpr ClickRule kRules5524Below11[] = {kBoost, kVoicePrompt, kHighQualityA2dp, kNoiseReduction};
constexpr ClickRule kRulesWithFmGuide[] = {kBoost, kVoicePrompt, kFmGuide, kHighQualityA2dp, kNoiseReduction};
constexpr ClickRule kRules5524From20[] = {kBoost,   AudioMix(kAudioMixLocks), kSourcePriority, kHdVoice, kVoicePrompt,
                                          kFmGuide, kNoiseReduction};
constexpr ClickRule kRulesThree[] = {kVoicePrompt, kFmGuide, kNoiseReduction};
constexpr ClickRule kRulesPromptAndNoiseReduction[] = {kVoicePrompt, kNoiseReduction};
constexpr ClickRule kRulesPrompt[] = {kVoicePrompt};
constexpr ClickRule kRulesPromptAndFmGuide[] = {kVoicePrompt, kFmGuide};

// --- 0x6210, 0x6400, 0x5910, 0x5920 and the one-row units -------------------------------

constexpr ClickRule kRules6210Below20[] = {kBoost,       kVoxPhone, kVoxIntercom,     kHdIntercom,
                                           kVoicePrompt, kFmGuide,  kHighQualityA2dp, kNoiseReduction};
constexpr ClickRule kRules6210From20[] = {kBoost,          kVoxPhone,      kVoxIntercom, AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,       kHdIntercom,  kVoicePrompt,
                                          kFmGuide,        kNoiseReduction};
constexpr ClickRule kRules6400[] = {kBoost,          kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,  kHdIntercom,    kVoxSensitivityHighMediumLow,
                                    kVoicePrompt,    kFmGuide,  kNoiseReduction};
constexpr ClickRule kRules5910Below11[] = {kBoost,       kVoxPhone,        kVoxIntercom, kHdIntercom,
                                           kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr ClickRule kRules5910From11[] = {kBoost,   kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoicePrompt,
                                          kFmGuide, kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr ClickRule kRulesFmGuideOnly[] = {kFmGuide};
constexpr ClickRule kRulesLanguageOnly[] = {kUnitLanguage};

// Every group: a row no rule lists does nothing in either column.
constexpr ClickCase Case(Cond cond, std::span<const ClickRule> rules) {
  return {cond, rules, OtherRows::Nothing, OtherRows::Nothing};
}

const ClickCase kCases3800[] = {Case({}, kRules3800)};
const ClickCase kCases3136[] = {Case({}, kRules3136)};
const ClickCase kCases3142[] = {Case({}, kRules3142)};
const ClickCase kCases5710[] = {
    Case({.firmware = BelowFirmware(1, 2)}, kRulesFirst),
    Case({.firmware = FromFirmware(1, 2)}, kRules5710From12),
};
const ClickCase kCases5623[] = {
    Case({.firmware = BelowFirmware(1, 1)}, kRulesFirst),
    Case({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5623From11),
    Case({.firmware = FromFirmware(2, 0)}, kRules5623From20),
};
// 0x5622 and 0x5624 share their rows below 2.0 and part from there; the
// products split into groups of their own, as no condition names a product.
const ClickCase kCases5622[] = {
    Case({.firmware = BelowFirmware(1, 1)}, kRulesSmartBelow11),
    Case({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesSmartFrom11),
    Case({.firmware = FromFirmware(2, 0)}, kRules5622From20),
};
const ClickCase kCases5624[] = {
    Case({.firmware = BelowFirmware(1, 1)}, kRulesSmartBelow11),
    Case({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesSmartFrom11),
    Case({.firmware = FromFirmware(2, 0)}, kRules5624From20),
};
const ClickCase kCases5524[] = {
    Case({.firmware = BelowFirmware(1, 1)}, kRules5524Below11),
    Case({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesWithFmGuide),
    Case({.firmware = FromFirmware(2, 0)}, kRules5524From20),
};
const ClickCase kCasesWithFmGuide[] = {Case({}, kRulesWithFmGuide)};
const ClickCase kCasesThree[] = {Case({}, kRulesThree)};
const ClickCase kCases3032[] = {
    Case({.states = kDeviceState4}, kRulesPromptAndNoiseReduction),
    Case({.states = kOtherDeviceStates}, kRulesThree),
};
const ClickCase kCases3050[] = {
    Case({.firmware = BelowFirmware(1, 4), .states = kDeviceState4}, kRulesPromptAndNoiseReduction),
    Case({.firmware = FromFirmware(1, 4), .states = kDeviceState4}, kRulesPrompt),
    Case({.firmware = BelowFirmware(1, 4), .states = kOtherDeviceStates}, kRulesThree),
    Case({.firmware = FromFirmware(1, 4), .states = kOtherDeviceStates}, kRulesPromptAndFmGuide),
};
const ClickCase kCases6210[] = {
    Case({.firmware = BelowFirmware(2, 0)}, kRules6210Below20),
    Case({.firmware = FromFirmware(2, 0)}, kRules6210From20),
};
const ClickCase kCases6400[] = {Case({}, kRules6400)};
const ClickCase kCases5910[] = {
    Case({.firmware = BelowFirmware(1, 1)}, kRules5910Below11),
    Case({.firmware = FromFirmware(1, 1)}, kRules5910From11),
};
const ClickCase kCasesFmGuideOnly[] = {Case({}, kRulesFmGuideOnly)};
// Help only: the one row is a choice, so a press on its switch column does
// nothing, as for a product without rules.
const ClickCase kCasesLanguageOnly[] = {Case({}, kRulesLanguageOnly)};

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

}  // namespace

std::span<const ClickGroup> ClickRules3800() { return kGroups; }
