// The combo rules of 0x3124, 0x3126, 0x3144, 0x3152, 0x3128 and 0x3150.
#include "model/settings/shared_combos.h"

namespace family_3128 {
namespace combo_rules {

using namespace shared_combos;

// After the language every row of these units is a switch. So one rule serves every device state,
// and 0x3152 as well.
constexpr auto kRules3124 = ComboRows(kUnitLanguage);
// The channel code runs 1 to 9 and is shown minus one. For example, code 9 picks index 8, the last
// of the nine grid entries.
constexpr auto kRules3128 = ComboRows(ComboRule{{"g_textChannelSetting"}, SETTING(ChannelSettingW3At6To9), kMinusOne});
// 0x3150 keeps its language in w1 bits 4-7 and shows it as stored.
constexpr auto kRules3150 = ComboRows(ComboRule{{"g_textUnitLanguage"}, SETTING(DeviceLanguageW1At4To7), kAsIs});
const ComboCase kCases3124[] = {{{}, kRules3124}};
const ComboCase kCases3128[] = {{{}, kRules3128}};
const ComboCase kCases3150[] = {{{}, kRules3150}};
const ComboGroup kGroups[] = {
    {{0x3124, 0x3126, 0x3144, 0x3152}, kCases3124},
    {{0x3128}, kCases3128},
    {{0x3150}, kCases3150},
};

}  // namespace combo_rules

// The span views static storage and stays valid for the whole program.
std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3128
