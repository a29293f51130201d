// The click rules of products 0x5410 to 0x5420: every switch a whole field
// of the record (a flag or one of the words 18 to 24), stored inverted or,
// for Audio Boost, the voice prompt and noise reduction, direct. The
// background audio (w24) locks the rows after it while it is on; the oldest
// 0x5410 has no row it locks, the oldest 0x5416 no background-audio row at
// all. Device state 4 drops the FM Station Guide on 0x5412 (from firmware
// 1.2) and 0x5418. A press on a row no rule lists does nothing.
#include "model/settings/field_clicks.h"

namespace click_rules_5410 {

using namespace shared_clicks;
using namespace field_clicks;

// The background audio locks the rows after it while it is on (the value
// just stored into w24). 0x5410 words its help without the FM radio.
constexpr ClickRule BackgroundAudio(int row, std::span<const Effect> locks = {}) {
  return {row, "HelpTextBackgroundAudio", 280, Inverted(Word(24)), locks};
}
constexpr ClickRule BackgroundAudioWithRadio(int row, std::span<const Effect> locks) {
  return {row, "HelpTextBackgroundAudioWithRadio", 280, Inverted(Word(24)), locks};
}

constexpr ClickRule kRules5410Below11[] = {Boost(0),          SmartVolume(1), VoxPhone(2), BackgroundAudio(3),
                                           VoxSensitivity(4), VoicePrompt(5), Sidetone(6)};
constexpr ClickRule kRules5410From11[] = {
    Boost(0),   SmartVolume(1),    VoxPhone(2),    BackgroundAudio(3, kAudioMixLocks<4>),
    HdVoice(4), VoxSensitivity(5), VoicePrompt(6), Sidetone(7)};
constexpr ClickRule kRules5410From20[] = {
    Boost(0),          SmartVolume(1),    VoxPhone(2),   VoxIntercom(3),    BackgroundAudio(4, kAudioMixLocks<5, 6, 7>),
    SourcePriority(5), HdVoice(6),        HdIntercom(7), VoxSensitivity(8), VoicePrompt(9),
    Sidetone(10),      NoiseReduction(11)};
// Without HD Voice: the background audio locks two rows.
constexpr ClickRule kRulesTwoLocked[] = {Boost(0),
                                         SmartVolume(1),
                                         VoxPhone(2),
                                         VoxIntercom(3),
                                         BackgroundAudioWithRadio(4, kAudioMixLocks<5, 6>),
                                         SourcePriority(5),
                                         HdIntercom(6),
                                         VoxSensitivity(7),
                                         VoicePrompt(8),
                                         FmGuide(9),
                                         Sidetone(10),
                                         NoiseReduction(11)};
constexpr ClickRule kRulesThreeLocked[] = {Boost(0),
                                           SmartVolume(1),
                                           VoxPhone(2),
                                           VoxIntercom(3),
                                           BackgroundAudioWithRadio(4, kAudioMixLocks<5, 6, 7>),
                                           SourcePriority(5),
                                           HdVoice(6),
                                           HdIntercom(7),
                                           VoxSensitivity(8),
                                           VoicePrompt(9),
                                           FmGuide(10),
                                           Sidetone(11),
                                           NoiseReduction(12)};
// Device state 4: as above without the FM Station Guide.
constexpr ClickRule kRulesThreeLockedState4[] = {Boost(0),
                                                 SmartVolume(1),
                                                 VoxPhone(2),
                                                 VoxIntercom(3),
                                                 BackgroundAudioWithRadio(4, kAudioMixLocks<5, 6, 7>),
                                                 SourcePriority(5),
                                                 HdVoice(6),
                                                 HdIntercom(7),
                                                 VoxSensitivity(8),
                                                 VoicePrompt(9),
                                                 Sidetone(10),
                                                 NoiseReduction(11)};
// The oldest 0x5416: no background audio, nothing locked.
constexpr ClickRule kRules5416Below11[] = {Boost(0),          SmartVolume(1), VoxPhone(2),       VoxIntercom(3),
                                           SourcePriority(4), HdIntercom(5),  VoxSensitivity(6), VoicePrompt(7),
                                           FmGuide(8),        Sidetone(9),    NoiseReduction(10)};

// A row no rule lists does nothing in either column.
constexpr ClickCase Case(const char* name, Cond cond, std::span<const ClickRule> rules) {
  return {name, cond, rules, OtherRows::Nothing, OtherRows::Nothing};
}

constexpr ValueSet kState4 = ValueSet::OneOf({4});
constexpr ValueSet kOtherStates = ValueSet::NoneOf({4});

const ClickCase kCases5410[] = {
    Case("below 1.1", {.firmware = BelowFirmware(1, 1)}, kRules5410Below11),
    Case("1.1 to below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5410From11),
    Case("2.0 or later", {.firmware = FromFirmware(2, 0)}, kRules5410From20),
};
const ClickCase kCases5412[] = {
    Case("below 1.1", {.firmware = BelowFirmware(1, 1)}, kRulesTwoLocked),
    Case("1.1 to below 1.2", {.firmware = BetweenFirmware(1, 1, 1, 2)}, kRulesThreeLocked),
    Case("1.2 or later, device state 4", {.firmware = FromFirmware(1, 2), .states = kState4}, kRulesThreeLockedState4),
    Case("1.2 or later, device state not 4", {.firmware = FromFirmware(1, 2), .states = kOtherStates},
         kRulesThreeLocked),
};
const ClickCase kCases5414[] = {
    Case("below 1.1", {.firmware = BelowFirmware(1, 1)}, kRulesTwoLocked),
    Case("1.1 or later", {.firmware = FromFirmware(1, 1)}, kRulesThreeLocked),
};
const ClickCase kCases5420[] = {Case("any", {}, kRulesThreeLocked)};
const ClickCase kCases5418[] = {
    Case("device state 4", {.states = kState4}, kRulesThreeLockedState4),
    Case("device state not 4", {.states = kOtherStates}, kRulesThreeLocked),
};
const ClickCase kCases5416[] = {
    Case("below 1.1", {.firmware = BelowFirmware(1, 1)}, kRules5416Below11),
    Case("1.1 to below 1.2", {.firmware = BetweenFirmware(1, 1, 1, 2)}, kRulesTwoLocked),
    Case("1.2 or later", {.firmware = FromFirmware(1, 2)}, kRulesThreeLocked),
};

const ClickGroup kGroups[] = {
    {{0x5410}, kCases5410}, {{0x5412}, kCases5412}, {{0x5414}, kCases5414},
    {{0x5420}, kCases5420}, {{0x5418}, kCases5418}, {{0x5416}, kCases5416},
};

}  // namespace click_rules_5410

std::span<const ClickGroup> ClickRules5410() { return click_rules_5410::kGroups; }
