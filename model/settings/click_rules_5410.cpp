// The click rules of products 0x5410 to 0x5420: every switch a whole field
// of the record (a flag or one of the words 18 to 24), stored inverted or,
// for Audio Boost, the voice prompt and noise reduction, direct. The
// background audio (w24) locks the rows after it while it is on; the oldest
// 0x5410 has no row it locks, the oldest 0x5416 no background-audio row at
// all. Device state 4 drops the FM Station Guide on 0x5412 (from firmware
// 1.2) and 0x5418. A press on a row no rule lists does nothing.
#include "model/settings/field_clicks.h"

namespace {

using namespace shared_clicks;
using namespace field_clicks;

// The background audio locks the rows after it while it is on (the value
// just stored into w24). 0x5410 words its help without the FM radio.
constexpr ClickRule BackgroundAudio(std::span<const Effect> locks = {}) {
  return {"HelpTextBackgroundAudio", 280, SwitchAt(Word(24)), locks};
}
constexpr ClickRule BackgroundAudioWithRadio(std::span<const Effect> locks) {
  return {"HelpTextBackgroundAudioWithRadio", 280, SwitchAt(Word(24)), locks};
}

constexpr ClickRule kRules5410Below11[] = {kBoost,          kSmartVolume, kVoxPhone, BackgroundAudio(),
                                           kVoxSensitivity, kVoicePrompt, kSidetone};
constexpr ClickRule kRules5410From11[] = {kBoost,   kSmartVolume,    kVoxPhone,    BackgroundAudio(kAudioMixLocks),
                                          kHdVoice, kVoxSensitivity, kVoicePrompt, kSidetone};
constexpr ClickRule kRules5410From20[] = {
    kBoost,          kSmartVolume,   kVoxPhone,   kVoxIntercom,    BackgroundAudio(kAudioMixLocks),
    kSourcePriority, kHdVoice,       kHdIntercom, kVoxSensitivity, kVoicePrompt,
    kSidetone,       kNoiseReduction};
// Without HD Voice: the background audio locks two rows.
constexpr ClickRule kRulesTwoLocked[] = {
    kBoost,          kSmartVolume,   kVoxPhone,       kVoxIntercom, BackgroundAudioWithRadio(kAudioMixLocks),
    kSourcePriority, kHdIntercom,    kVoxSensitivity, kVoicePrompt, kFmGuide,
    kSidetone,       kNoiseReduction};
constexpr ClickRule kRulesThreeLocked[] = {
    kBoost,          kSmartVolume, kVoxPhone,      kVoxIntercom,    BackgroundAudioWithRadio(kAudioMixLocks),
    kSourcePriority, kHdVoice,     kHdIntercom,    kVoxSensitivity, kVoicePrompt,
    kFmGuide,        kSidetone,    kNoiseReduction};
// Device state 4: as above without the FM Station Guide.
constexpr ClickRule kRulesThreeLockedState4[] = {
    kBoost,          kSmartVolume,   kVoxPhone,   kVoxIntercom,    BackgroundAudioWithRadio(kAudioMixLocks),
    kSourcePriority, kHdVoice,       kHdIntercom, kVoxSensitivity, kVoicePrompt,
    kSidetone,       kNoiseReduction};
// The oldest 0x5416: no background audio, nothing locked.
constexpr ClickRule kRules5416Below11[] = {kBoost,          kSmartVolume, kVoxPhone,       kVoxIntercom,
                                           kSourcePriority, kHdIntercom,  kVoxSensitivity, kVoicePrompt,
                                           kFmGuide,        kSidetone,    kNoiseReduction};

// A row no rule lists does nothing in either column.
constexpr ClickCase Case(Cond cond, std::span<const ClickRule> rules) {
  return {cond, rules, OtherRows::Nothing, OtherRows::Nothing};
}

const ClickCase kCases5410[] = {
    Case({.firmware = BelowFirmware(1, 1)}, kRules5410Below11),
    Case({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5410From11),
    Case({.firmware = FromFirmware(2, 0)}, kRules5410From20),
};
const ClickCase kCases5412[] = {
    Case({.firmware = BelowFirmware(1, 1)}, kRulesTwoLocked),
    Case({.firmware = BetweenFirmware(1, 1, 1, 2)}, kRulesThreeLocked),
    Case({.firmware = FromFirmware(1, 2), .states = kDeviceState4}, kRulesThreeLockedState4),
    Case({.firmware = FromFirmware(1, 2), .states = kOtherDeviceStates}, kRulesThreeLocked),
};
const ClickCase kCases5414[] = {
    Case({.firmware = BelowFirmware(1, 1)}, kRulesTwoLocked),
    Case({.firmware = FromFirmware(1, 1)}, kRulesThreeLocked),
};
const ClickCase kCases5420[] = {Case({}, kRulesThreeLocked)};
const ClickCase kCases5418[] = {
    Case({.states = kDeviceState4}, kRulesThreeLockedState4),
    Case({.states = kOtherDeviceStates}, kRulesThreeLocked),
};
const ClickCase kCases5416[] = {
    Case({.firmware = BelowFirmware(1, 1)}, kRules5416Below11),
    Case({.firmware = BetweenFirmware(1, 1, 1, 2)}, kRulesTwoLocked),
    Case({.firmware = FromFirmware(1, 2)}, kRulesThreeLocked),
};

const ClickGroup kGroups[] = {
    {{0x5410}, kCases5410}, {{0x5412}, kCases5412}, {{0x5414}, kCases5414},
    {{0x5420}, kCases5420}, {{0x5418}, kCases5418}, {{0x5416}, kCases5416},
};

}  // namespace

std::span<const ClickGroup> ClickRules5410() { return kGroups; }
