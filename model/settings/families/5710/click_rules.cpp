// The click rules of 0x5710, 0x5623, 0x5622 and 0x5624.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_5710 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// --- 0x5710, 0x5623, 0x5622, 0x5624 -----------------------------------------------------

// The tables, joined from runs in the order of the grid's rows: the VOX
// sensitivity from 1.1 (0x5623, 0x5622, 0x5624), the FM Station Guide from
// 1.2 (0x5710), and from 2.0 the audio mix (not on 0x5624) and its rows in
// place of High Quality A2DP.
constexpr std::array kSmartVolumeRule{kSmartVolume};
constexpr std::array kSensitivityRule{kVoxSensitivityHighMediumLow};

constexpr auto kRulesFirst =
    JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5710From12 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5623From11 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kSensitivityRule, kVoicePromptRule, kA2dpRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5623From20 = JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kSensitivityRule,
                                           kVoicePromptRule, kSidetoneAndNoiseReduction);
constexpr auto kRulesSmartBelow11 =
    JoinRows(kBoostRule, kSmartVolumeRule, kVox, kHdIntercomRule, kVoicePromptRule, kA2dpRule, kNoiseReductionRule);
constexpr auto kRulesSmartFrom11 = JoinRows(kBoostRule, kSmartVolumeRule, kVox, kHdIntercomRule, kSensitivityRule,
                                            kVoicePromptRule, kA2dpRule, kNoiseReductionRule);
constexpr auto kRules5622From20 = JoinRows(kBoostRule, kSmartVolumeRule, kVox, kMixToHdVoice, kHdIntercomRule,
                                           kSensitivityRule, kVoicePromptRule, kFmGuideRule, kNoiseReductionRule);
// No audio-mix row: no press changes the enabling of another row.
constexpr auto kRules5624From20 = JoinRows(kBoostRule, kSmartVolumeRule, kVox, std::array{kSourcePriority, kHdVoice},
                                           kHdIntercomRule, kSensitivityRule, kVoicePromptRule, kNoiseReductionRule);

const ClickCase kCases5710[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 2)}, kRulesFirst),
    CaseWithoutRefresh({.firmware = FromFirmware(1, 2)}, kRules5710From12),
};

const ClickCase kCases5623[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRulesFirst),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5623From11),
    CaseWithoutRefresh({.firmware = FromFirmware(2, 0)}, kRules5623From20),
};

// 0x5622 and 0x5624 share their rows below 2.0 and part from there; the
// products split into groups of their own, as no condition names a product.
const ClickCase kCases5622[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRulesSmartBelow11),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesSmartFrom11),
    CaseWithoutRefresh({.firmware = FromFirmware(2, 0)}, kRules5622From20),
};

const ClickCase kCases5624[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRulesSmartBelow11),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesSmartFrom11),
    CaseWithoutRefresh({.firmware = FromFirmware(2, 0)}, kRules5624From20),
};

const ClickGroup kGroups[] = {
    {{0x5710}, kCases5710},
    {{0x5623}, kCases5623},
    {{0x5622}, kCases5622},
    {{0x5624}, kCases5624},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5710
