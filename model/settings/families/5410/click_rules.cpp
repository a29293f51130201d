// The click rules of 0x5410, 0x5412, 0x5414, 0x5420, 0x5418 and 0x5416.
#include "model/settings/field_clicks.h"

namespace family_5410 {
namespace click_rules {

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

// The tables, joined from runs in the order of the grid's rows.
constexpr std::array kBoostToVoxPhone{kBoost, kSmartVolume, kVoxPhone};
constexpr std::array kVoxIntercomRule{kVoxIntercom};
constexpr std::array kMixLocking{BackgroundAudio(kAudioMixLocks)};
constexpr std::array kRadioMixLocking{BackgroundAudioWithRadio(kAudioMixLocks)};
constexpr std::array kSourcePriorityRule{kSourcePriority};
constexpr std::array kSensitivityAndPrompt{kVoxSensitivity, kVoicePrompt};
constexpr std::array kSidetoneRule{kSidetone};

constexpr auto kRules5410Below11 =
    JoinRows(kBoostToVoxPhone, std::array{BackgroundAudio()}, kSensitivityAndPrompt, kSidetoneRule);
constexpr auto kRules5410From11 =
    JoinRows(kBoostToVoxPhone, kMixLocking, kHdVoiceRule, kSensitivityAndPrompt, kSidetoneRule);
constexpr auto kRules5410From20 =
    JoinRows(kBoostToVoxPhone, kVoxIntercomRule, kMixLocking, kSourcePriorityRule, kHdVoiceRule, kHdIntercomRule,
             kSensitivityAndPrompt, kSidetoneAndNoiseReduction);

// Without HD Voice: the background audio locks two rows.
constexpr auto kRulesTwoLocked =
    JoinRows(kBoostToVoxPhone, kVoxIntercomRule, kRadioMixLocking, kSourcePriorityRule, kHdIntercomRule,
             kSensitivityAndPrompt, kFmGuideRule, kSidetoneAndNoiseReduction);
constexpr auto kRulesThreeLocked =
    JoinRows(kBoostToVoxPhone, kVoxIntercomRule, kRadioMixLocking, kSourcePriorityRule, kHdVoiceRule, kHdIntercomRule,
             kSensitivityAndPrompt, kFmGuideRule, kSidetoneAndNoiseReduction);
// Device state 4: as above without the FM Station Guide.
constexpr auto kRulesThreeLockedState4 =
    JoinRows(kBoostToVoxPhone, kVoxIntercomRule, kRadioMixLocking, kSourcePriorityRule, kHdVoiceRule, kHdIntercomRule,
             kSensitivityAndPrompt, kSidetoneAndNoiseReduction);
// The oldest 0x5416: no background audio, nothing locked.
constexpr auto kRules5416Below11 = JoinRows(kBoostToVoxPhone, kVoxIntercomRule, kSourcePriorityRule, kHdIntercomRule,
                                            kSensitivityAndPrompt, kFmGuideRule, kSidetoneAndNoiseReduction);

const ClickCase kCases5410[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRules5410Below11),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5410From11),
    CaseWithoutRefresh({.firmware = FromFirmware(2, 0)}, kRules5410From20),
};

const ClickCase kCases5412[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRulesTwoLocked),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 1, 2)}, kRulesThreeLocked),
    CaseWithoutRefresh({.firmware = FromFirmware(1, 2), .states = kDeviceState4}, kRulesThreeLockedState4),
    CaseWithoutRefresh({.firmware = FromFirmware(1, 2), .states = kOtherDeviceStates}, kRulesThreeLocked),
};

const ClickCase kCases5414[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRulesTwoLocked),
    CaseWithoutRefresh({.firmware = FromFirmware(1, 1)}, kRulesThreeLocked),
};

const ClickCase kCases5420[] = {CaseWithoutRefresh({}, kRulesThreeLocked)};
const ClickCase kCases5418[] = {
    CaseWithoutRefresh({.states = kDeviceState4}, kRulesThreeLockedState4),
    CaseWithoutRefresh({.states = kOtherDeviceStates}, kRulesThreeLocked),
};

const ClickCase kCases5416[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRules5416Below11),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 1, 2)}, kRulesTwoLocked),
    CaseWithoutRefresh({.firmware = FromFirmware(1, 2)}, kRulesThreeLocked),
};

const ClickGroup kGroups[] = {
    {{0x5410}, kCases5410}, {{0x5412}, kCases5412}, {{0x5414}, kCases5414},
    {{0x5420}, kCases5420}, {{0x5418}, kCases5418}, {{0x5416}, kCases5416},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5410
