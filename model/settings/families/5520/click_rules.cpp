// The click rules of 0x6112, 0x6114 and 0x5520.
#include "model/settings/field_clicks.h"

namespace family_5520 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// The tables, joined from runs in the order of the grid's rows: 0x5520 adds
// HD Intercom at 1.1 and the FM Station Guide at 1.3, and from 2.0 the
// audio mix and its rows in place of High Quality A2DP, without the Station
// Guide in device state 4; 0x6112 has 0x5520's 2.0 rules.
constexpr std::array kSensitivityAndPrompt{kVoxSensitivity, kVoicePrompt};

constexpr auto kRules6114 = JoinRows(kBoostAndVox, kSensitivityAndPrompt, kFmGuideRule, kSidetoneAndNoiseReduction);
constexpr auto kRulesBelow11 = JoinRows(kBoostAndVox, kSensitivityAndPrompt, kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRulesFrom11 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kSensitivityAndPrompt, kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRulesFrom13 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kSensitivityAndPrompt, kFmGuideRule, kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRulesFrom20State4 =
    JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kSensitivityAndPrompt, kSidetoneAndNoiseReduction);
constexpr auto kRulesFrom20 = JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kSensitivityAndPrompt,
                                       kFmGuideRule, kSidetoneAndNoiseReduction);

const ClickCase kCases6112[] = {{{}, kRulesFrom20}};
const ClickCase kCases6114[] = {{{}, kRules6114}};
const ClickCase kCases5520[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRulesBelow11},
    {{.firmware = BetweenFirmware(1, 1, 1, 3)}, kRulesFrom11},
    {{.firmware = BetweenFirmware(1, 3, 2, 0)}, kRulesFrom13},
    {{.firmware = FromFirmware(2, 0), .states = kDeviceState4}, kRulesFrom20State4},
    {{.firmware = FromFirmware(2, 0)}, kRulesFrom20},
};

const ClickGroup kGroups[] = {
    {{0x6112}, kCases6112},
    {{0x6114}, kCases6114},
    {{0x5520}, kCases5520},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5520
