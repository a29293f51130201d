// The click rules of 0x5530, 0x5532 and 0x5550.
#include "model/settings/field_clicks.h"

namespace family_5530 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// The tables, joined from runs in the order of the grid's rows: 0x5530 adds
// HD Voice and the FM Station Guide at 1.4, and from 2.0 the audio mix in
// place of High Quality A2DP; 0x5550 drops HD Intercom at 1.2.
constexpr auto kRules5530Below14 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kA2dpRule, kSidetoneAndNoiseReduction);
// 0x5530 from 1.4 to below 2.0 and 0x5532 show the same rows.
constexpr auto kRules5532 = JoinRows(kBoostAndVox, kHdVoiceRule, kHdIntercomRule, kVoicePromptRule, kFmGuideRule,
                                     kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5530From20 =
    JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kSidetoneAndNoiseReduction);
// From 2.1 in device state 4 the FM Station Guide is left out.
constexpr auto kRules5530From21State4 =
    JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kVoicePromptRule, kSidetoneAndNoiseReduction);

constexpr auto kRules5550Below12 =
    JoinRows(kBoostRule, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kA2dpRule, kNoiseReductionRule);
constexpr auto kRules5550From12 = JoinRows(kBoostRule, kVoicePromptRule, kFmGuideRule, kA2dpRule, kNoiseReductionRule);
constexpr auto kRules5550From20 =
    JoinRows(kBoostRule, kMixToHdVoice, kVoicePromptRule, kFmGuideRule, kNoiseReductionRule);

const ClickCase kCases5530[] = {
    {{.firmware = BelowFirmware(1, 4)}, kRules5530Below14, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = BetweenFirmware(1, 4, 2, 0)}, kRules5532, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = BetweenFirmware(2, 0, 2, 1)}, kRules5530From20, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = FromFirmware(2, 1), .states = kDeviceState4},
     kRules5530From21State4,
     OtherRows::Nothing,
     OtherRows::Nothing},
    {{.firmware = FromFirmware(2, 1), .states = kOtherDeviceStates},
     kRules5530From20,
     OtherRows::Nothing,
     OtherRows::Nothing},
};

const ClickCase kCases5532[] = {{{}, kRules5532, OtherRows::Nothing, OtherRows::Nothing}};
const ClickCase kCases5550[] = {
    {{.firmware = BelowFirmware(1, 2)}, kRules5550Below12, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = BetweenFirmware(1, 2, 2, 0)}, kRules5550From12, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = FromFirmware(2, 0)}, kRules5550From20, OtherRows::Nothing, OtherRows::Nothing},
};

const ClickGroup kGroups[] = {
    {{0x5530}, kCases5530},
    {{0x5532}, kCases5532},
    {{0x5550}, kCases5550},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5530
