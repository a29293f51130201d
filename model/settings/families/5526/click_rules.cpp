// The click rules of 0x5526, 0x5720, 0x5610, 0x5611, 0x5612, 0x5620 and
// 0x5621.
#include "model/settings/field_clicks.h"

namespace family_5526 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// The tables, joined from runs in the order of the grid's rows: from 2.0 the
// audio mix and its rows in place of High Quality A2DP; 0x5610 has no VOX
// sensitivity, HD Intercom from 1.1 and the FM Station Guide from 2.0.
constexpr std::array kVoxSensitivityRule{kVoxSensitivity};

// 0x5526 below 2.0, and 0x5720 whatever its firmware.
constexpr auto kRules5526 = JoinRows(kBoostAndVox, kHdIntercomRule, kVoxSensitivityRule, kVoicePromptRule, kFmGuideRule,
                                     kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5526From20 = JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kVoxSensitivityRule,
                                           kVoicePromptRule, kFmGuideRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5610 = JoinRows(kBoostAndVox, kVoicePromptRule, kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5610From11 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5610From20 =
    JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kSidetoneAndNoiseReduction);

const ClickCase kCases5526[] = {{{.firmware = BelowFirmware(2, 0)}, kRules5526},
                                {{.firmware = FromFirmware(2, 0)}, kRules5526From20}};

const ClickCase kCases5720[] = {{{}, kRules5526}};

// The switches of this group act only on its rows; a press past them does nothing.
const ClickCase kCases5610[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRules5610, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5610From11, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = FromFirmware(2, 0)}, kRules5610From20, OtherRows::Nothing, OtherRows::Nothing},
};

const ClickGroup kGroups[] = {
    {{0x5526}, kCases5526},
    {{0x5720}, kCases5720},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kCases5610},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5526
