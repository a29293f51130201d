// The click rules of 0x6010, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030,
// 0x6032, 0x6036, 0x6034, 0x6018, 0x6020, 0x6022 and 0x6024.
#include "model/settings/field_clicks.h"

namespace family_6010 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kEssConfiguration{"HelpTextEssConfiguration", 200, kCombo};
constexpr ClickRule kEssSensitivity{"HelpTextEssSensitivity", 200, kCombo};
constexpr ClickRule kAutoOnOff{"HelpTextAutoOnOff", 180, SwitchAt(Word(31))};

// The audio mix locks navigation interrupt and HD Intercom while it is on.
constexpr Effect kLocksNavigationAndHdIntercom[] = {Relock({Word(30), Word(20)})};
constexpr ClickRule kAudioMixPlain{"HelpTextAudioMixPlain", 260, SwitchAt(Word(24)), kLocksNavigationAndHdIntercom};
// The tables, joined from runs in the order of the grid's rows: the
// navigation interrupt first where a product has it, the ESS choices last.
constexpr std::array kBoostToPrompt{kBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kVoxSensitivityShort, kVoicePrompt};
constexpr std::array kEss{kEssConfiguration, kEssSensitivity};

// Also 0x6018 below 1.1.
constexpr auto kRulesPlain = JoinRows(kBoostToPrompt, std::array{kHighQualityA2dp}, kSidetoneAndNoiseReduction);
// Also 0x6026 and 0x6018 from 1.1.
constexpr auto kRulesNavigation = JoinRows(std::array{kNavigationInterrupt}, kRulesPlain);
constexpr auto kRules6010Below12 = JoinRows(kRulesPlain, kEss);
constexpr auto kRules6010From12 = JoinRows(kRulesNavigation, kEss);
constexpr auto kRules6028 =
    JoinRows(std::array{kAudioMixPlain, kNavigationInterrupt, kAutoOnOff}, kBoostToPrompt, kSidetoneAndNoiseReduction);
constexpr auto kRules6034 = JoinRows(kRules6028, kEss);

constexpr ClickRule kRules6020[] = {kNavigationInterrupt, kVoxPhone, kVoxSensitivityShort,
                                    kVoicePrompt,         kSidetone, kNoiseReduction};

constexpr OtherRows kNothing = OtherRows::Nothing;
const ClickCase kCases6010[] = {
    {{.firmware = BelowFirmware(1, 2)}, kRules6010Below12, kNothing, kNothing},
    {{.firmware = FromFirmware(1, 2)}, kRules6010From12, kNothing, kNothing},
};

const ClickCase kCases6014[] = {
    {{.firmware = BelowFirmware(1, 2)}, kRulesPlain, kNothing, kNothing},
    {{.firmware = FromFirmware(1, 2)}, kRulesNavigation, kNothing, kNothing},
};

const ClickCase kCases6026[] = {{{}, kRulesNavigation, kNothing, kNothing}};
const ClickCase kCases6028[] = {{{}, kRules6028, kNothing, kNothing}};
const ClickCase kCases6034[] = {{{}, kRules6034, kNothing, kNothing}};
const ClickCase kCases6018[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRulesPlain, kNothing, kNothing},
    {{.firmware = FromFirmware(1, 1)}, kRulesNavigation, kNothing, kNothing},
};

const ClickCase kCases6020[] = {{{}, kRules6020, kNothing, kNothing}};
const ClickGroup kGroups[] = {
    {{0x6010, 0x6012}, kCases6010},
    {{0x6014, 0x6016}, kCases6014},
    {{0x6026}, kCases6026},
    {{0x6028, 0x6030, 0x6032, 0x6036}, kCases6028},
    {{0x6034}, kCases6034},
    {{0x6018}, kCases6018},
    {{0x6020, 0x6022, 0x6024}, kCases6020},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_6010
