// The click rules of 0x6811, 0x6815, 0x6822, 0x683A, 0x6846, 0x6847, 0x6848,
// 0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6828, 0x6810, 0x6840,
// 0x6839, 0x6806, 0x6821, 0x6825, 0x6808, 0x6812 and 0x6838.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"
#include "model/settings/word2_clicks.h"

namespace family_68xx {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

// Runs of the headsets' rules, in the order of the grid's rows.
constexpr std::array kLanguageRule{kHeadsetLanguage};
// A one-rule run, so each product's table can take the equaliser or leave it out.
constexpr std::array kEqualizerRule{kEqualizer};
// Five rules shared in this order by 0x6811, by 0x6829 and the two tables built on it, and by
// 0x6806, 0x6821 and 0x6812. A change here moves every one of them.
constexpr std::array kVoxToSensitivity{kVoxPhoneW0, kVoicePromptW0, kVoxSensitivityPhone, kVolumeManagementW0,
                                       kSensitivityWithRadio};
constexpr std::array kReachOutRule{kReachOutW0};

// 0x6811 opens with kUnitLanguage in place of kHeadsetLanguage and has no Reach-Out rule, so it
// has 1 + 1 + 5 = 7 rules.
constexpr auto kRules6811 = JoinRows(std::array{kUnitLanguage}, kEqualizerRule, kVoxToSensitivity);
const ClickCase kCases6811[] = {{{}, kRules6811}};
// Eight rules: language, equaliser, the five-rule run, then Reach-Out. kRules683A and kRules6838
// each extend this base by one rule.
constexpr auto kRules6829 = JoinRows(kLanguageRule, kEqualizerRule, kVoxToSensitivity, kReachOutRule);
// The extra rule comes after Reach-Out, in the same place as the Automatic Power Off row that
// closes the dialects grid.
constexpr auto kRules683A =
    JoinRows(kRules6829, std::array{ClickRule{"HelpTextAutomaticPowerOff", 180, SwitchAt(SETTING(AutoPowerOffW0At9))}});

// A plain array of five rules, with no equaliser and none of the background-audio rules. The
// 0x6839 group reuses it through kCases6840.
constexpr ClickRule kRules6840[] = {kHeadsetLanguage, kVoxPhoneW0, kVoicePromptW0, kVoxSensitivityPhone, kReachOutW0};
constexpr auto kRules6806 =
    JoinRows(kLanguageRule, kEqualizerRule, kVoxToSensitivity,
             std::array{ClickRule{"HelpTextFmStationGuide", 190, SwitchAt(SETTING(FmStationGuideW0At3))}});
constexpr auto kRules6821 =
    JoinRows(kLanguageRule, kVoxToSensitivity,
             std::array{ClickRule{"HelpTextAudioBoost", 150, SwitchAt(SETTING(AudioBoostW0At7))}, kReachOutW0,
                        ClickRule{"HelpTextAutoOnOff", 180, SwitchAt(SETTING(AutoOnOffW0At8))}});

// Written out instead of joined. After the VOX sensitivity it has its own volume-management rule
// at kVeilmixVolumeW0 and a ChoiceRow for the background sensitivity, and it has no Reach-Out.
constexpr ClickRule kRules6808[] = {kHeadsetLanguage,
                                    kEqualizer,
                                    kVoxPhoneW0,
                                    kVoicePromptW0,
                                    kVoxSensitivityPhone,
                                    {"HelpTextBackgroundAudioVolumeManagement", 220, SwitchAt(kVeilmixVolumeW0)},
                                    ChoiceRow("HelpTextBackgroundAudioSensitivityMusicOnly", 240)};

constexpr auto kRules6812 = JoinRows(kLanguageRule, kVoxToSensitivity, kReachOutRule);

// Each product here has a single case with an empty condition, holding its joined rules.
const ClickCase kCases683A[] = {{{}, kRules683A}};
const ClickCase kCases6829[] = {{{}, kRules6829}};
const ClickCase kCases6840[] = {{{}, kRules6840}};
const ClickCase kCases6806[] = {{{}, kRules6806}};
const ClickCase kCases6821[] = {{{}, kRules6821}};
const ClickCase kCases6808[] = {{{}, kRules6808}};
const ClickCase kCases6812[] = {{{}, kRules6812}};
// Same place, width and setting as the 683A rule, but under the Auto Off help text.
constexpr auto kRules6838 =
    JoinRows(kRules6829, std::array{ClickRule{"HelpTextAutoOff", 180, SwitchAt(SETTING(AutoPowerOffW0At9))}});

const ClickCase kCases6838[] = {{{}, kRules6838}};
// 0x6815 and 0x6822 take kCases6801 from the shared rules, and 0x6839 shares the cases of 0x6840.
const ClickGroup kGroups[] = {
    {{0x6811}, kCases6811},
    {{0x6815, 0x6822}, kCases6801},
    {{0x683A, 0x6846, 0x6847, 0x6848}, kCases683A},
    {{0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6828, 0x6810}, kCases6829},
    {{0x6840}, kCases6840},
    {{0x6839}, kCases6840},
    {{0x6806}, kCases6806},
    {{0x6821, 0x6825}, kCases6821},
    {{0x6808}, kCases6808},
    {{0x6812}, kCases6812},
    {{0x6838}, kCases6838},
};

}  // namespace click_rules

// The span views a namespace-scope array that lives for the whole program, so callers may keep it.
std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_68xx
