// The click rules of 0x3128, 0x3124, 0x3126, 0x3152, 0x3144 and 0x3150.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_3128 {
namespace {

using namespace shared_clicks;
using namespace bit_clicks;
namespace fields = field_clicks;

constexpr ClickRule kChannelSetting{"HelpTextChannelSetting", 200, kCombo};
constexpr ClickRule kRules3128State4[] = {kChannelSetting, kVoicePrompt, kSidetone, kNoiseReduction};
constexpr ClickRule kRules3128[] = {kChannelSetting, kVoicePrompt, kSidetone, kNoiseReduction, kFmGuide};

// 0x3124, 0x3126, 0x3144 in device state 4, and 0x3152.
constexpr ClickRule kRulesLanguageState4[] = {kUnitLanguage, kVoicePrompt, kSidetone, kVoiceCommand};
constexpr ClickRule kRulesLanguage[] = {kUnitLanguage, kVoicePrompt, kSidetone, kFmGuide, kVoiceCommand};
const ClickCase kCases3128[] = {
    {{.states = kDeviceState4}, kRules3128State4},
    {{}, kRules3128},
};

const ClickCase kCasesLanguageFirst[] = {
    {{.states = kDeviceState4}, kRulesLanguageState4},
    {{}, kRulesLanguage},
};

const ClickCase kCases3152[] = {{{}, kRulesLanguageState4}};
constexpr ClickRule kRules3150State4[] = {kUnitLanguage, kVoicePrompt};
constexpr ClickRule kRules3150[] = {kUnitLanguage, kVoicePrompt, kFmGuide};
const ClickCase kCases3150[] = {
    {{.states = kDeviceState4}, kRules3150State4},
    {{.states = kOtherDeviceStates}, kRules3150},
};

const ClickGroup kGroups[] = {
    {{0x3128}, kCases3128}, {{0x3124, 0x3126}, kCasesLanguageFirst},
    {{0x3152}, kCases3152}, {{0x3144}, kCasesLanguageFirst},
    {{0x3150}, kCases3150},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_3128
