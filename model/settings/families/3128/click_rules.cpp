// The click rules of 0x3128, 0x3124, 0x3126, 0x3152, 0x3144 and 0x3150.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_3128 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

constexpr ClickRule kChannelSetting{"HelpTextChannelSetting", 200, kCombo};
// Outside device state 4 each table shows the FM Station Guide.
constexpr std::array kRules3128State4{kChannelSetting, kVoicePrompt, kSidetone, kNoiseReduction};
constexpr auto kRules3128 = JoinRows(kRules3128State4, kFmGuideRule);

// 0x3124, 0x3126, 0x3144 in device state 4, and 0x3152.
constexpr std::array kLanguageToSidetone{kUnitLanguage, kVoicePrompt, kSidetone};
constexpr std::array kVoiceCommandRule{kVoiceCommand};
constexpr auto kRulesLanguageState4 = JoinRows(kLanguageToSidetone, kVoiceCommandRule);
constexpr auto kRulesLanguage = JoinRows(kLanguageToSidetone, kFmGuideRule, kVoiceCommandRule);
const ClickCase kCases3128[] = {
    {{.states = kDeviceState4}, kRules3128State4},
    {{}, kRules3128},
};

const ClickCase kCasesLanguageFirst[] = {
    {{.states = kDeviceState4}, kRulesLanguageState4},
    {{}, kRulesLanguage},
};

const ClickCase kCases3152[] = {{{}, kRulesLanguageState4}};
constexpr std::array kRules3150State4{kUnitLanguage, kVoicePrompt};
constexpr auto kRules3150 = JoinRows(kRules3150State4, kFmGuideRule);
const ClickCase kCases3150[] = {
    {{.states = kDeviceState4}, kRules3150State4},
    {{.states = kOtherDeviceStates}, kRules3150},
};

const ClickGroup kGroups[] = {
    {{0x3128}, kCases3128}, {{0x3124, 0x3126}, kCasesLanguageFirst},
    {{0x3152}, kCases3152}, {{0x3144}, kCasesLanguageFirst},
    {{0x3150}, kCases3150},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3128
