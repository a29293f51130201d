// The click rules of 0x6210, 0x6400, 0x5910, 0x5920, 0x5560, 0x5562, 0x5564
// and 0x4050.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_6210 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// --- 0x6210, 0x6400, 0x5910, 0x5920 and the one-row units -------------------------------

// The tables, joined from runs in the order of the grid's rows.
constexpr auto kRules6210Below20 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kA2dpRule, kNoiseReductionRule);
constexpr auto kRules6210From20 =
    JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kNoiseReductionRule);
constexpr auto kRules6400 =
    JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, std::array{kVoxSensitivityHighMediumLow}, kVoicePromptRule,
             kFmGuideRule, kNoiseReductionRule);
constexpr auto kRules5910Below11 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5910From11 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kA2dpRule, kSidetoneAndNoiseReduction);

constexpr ClickRule kRulesFmGuideOnly[] = {kFmGuide};
constexpr ClickRule kRulesLanguageOnly[] = {kUnitLanguage};
const ClickCase kCases6210[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(2, 0)}, kRules6210Below20),
    CaseWithoutRefresh({.firmware = FromFirmware(2, 0)}, kRules6210From20),
};

const ClickCase kCases6400[] = {CaseWithoutRefresh({}, kRules6400)};
const ClickCase kCases5910[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRules5910Below11),
    CaseWithoutRefresh({.firmware = FromFirmware(1, 1)}, kRules5910From11),
};

const ClickCase kCasesFmGuideOnly[] = {CaseWithoutRefresh({}, kRulesFmGuideOnly)};

// Help only: the one row is a choice, so a press on its switch column does
// nothing, as for a product without rules.
const ClickCase kCasesLanguageOnly[] = {CaseWithoutRefresh({}, kRulesLanguageOnly)};
const ClickGroup kGroups[] = {
    {{0x6210}, kCases6210},         {{0x6400}, kCases6400},        {{0x5910, 0x5920}, kCases5910},
    {{0x5560}, kCasesFmGuideOnly},  {{0x5562}, kCasesFmGuideOnly}, {{0x5564}, kCasesLanguageOnly},
    {{0x4050}, kCasesLanguageOnly},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_6210
