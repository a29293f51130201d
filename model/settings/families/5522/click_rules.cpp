// The click rules of 0x5524, 0x5536, 0x5522, 0x3030, 0x3032, 0x3050, 0x3060
// and 0x3040.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_5522 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// --- 0x5524, 0x5536, 0x5522 and the 0x3030 units ----------------------------------------

constexpr std::array kBoostAndPrompt{kBoost, kVoicePrompt};
// Closes both the below-1.1 rule list and the list with the FM Station Guide.
constexpr std::array kA2dpAndNoiseReduction{kHighQualityA2dp, kNoiseReduction};
constexpr auto kRules5524Below11 = JoinRows(kBoostAndPrompt, kA2dpAndNoiseReduction);
constexpr auto kRulesWithFmGuide = JoinRows(kBoostAndPrompt, std::array{kFmGuide}, kA2dpAndNoiseReduction);
// AudioMix is given kAudioMixLocks and followed by the source priority and HD voice rules, taking
// the place of High Quality A2DP as in the from-2.0 grid and backup tables.
constexpr ClickRule kRules5524From20[] = {kBoost,   AudioMix(kAudioMixLocks), kSourcePriority, kHdVoice, kVoicePrompt,
                                          kFmGuide, kNoiseReduction};

// These four arrays match the row sets the 0x3030 units show in their grid tables, one rule per
// row in the same order.
constexpr ClickRule kRulesThree[] = {kVoicePrompt, kFmGuide, kNoiseReduction};
constexpr ClickRule kRulesPromptAndNoiseReduction[] = {kVoicePrompt, kNoiseReduction};
constexpr ClickRule kRulesPrompt[] = {kVoicePrompt};
constexpr ClickRule kRulesPromptAndFmGuide[] = {kVoicePrompt, kFmGuide};
// Every case in this file is built through CaseWithoutRefresh, while the click cases of the other
// families here are plain brace lists.
const ClickCase kCases5524[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRules5524Below11),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesWithFmGuide),
    CaseWithoutRefresh({.firmware = FromFirmware(2, 0)}, kRules5524From20),
};

// Shared by 0x5536 and 0x5522 at any firmware.
const ClickCase kCasesWithFmGuide[] = {CaseWithoutRefresh({}, kRulesWithFmGuide)};
// Shared by 0x3030, 0x3060 and 0x3040.
const ClickCase kCasesThree[] = {CaseWithoutRefresh({}, kRulesThree)};
const ClickCase kCases3032[] = {
    CaseWithoutRefresh({.states = kDeviceState4}, kRulesPromptAndNoiseReduction),
    CaseWithoutRefresh({.states = kOtherDeviceStates}, kRulesThree),
};

const ClickCase kCases3050[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 4), .states = kDeviceState4}, kRulesPromptAndNoiseReduction),
    CaseWithoutRefresh({.firmware = FromFirmware(1, 4), .states = kDeviceState4}, kRulesPrompt),
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 4), .states = kOtherDeviceStates}, kRulesThree),
    CaseWithoutRefresh({.firmware = FromFirmware(1, 4), .states = kOtherDeviceStates}, kRulesPromptAndFmGuide),
};

const ClickGroup kGroups[] = {
    {{0x5524}, kCases5524}, {{0x5536}, kCasesWithFmGuide}, {{0x5522}, kCasesWithFmGuide}, {{0x3030}, kCasesThree},
    {{0x3032}, kCases3032}, {{0x3050}, kCases3050},        {{0x3060}, kCasesThree},       {{0x3040}, kCasesThree},
};

}  // namespace click_rules

// The span covers the static kGroups, so it stays valid for the life of the program.
std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5522
