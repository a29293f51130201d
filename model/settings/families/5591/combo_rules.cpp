// The combo rules of 0x5591, 0x5593, 0x5597, 0x5592, 0x5594, 0x5595, 0x5598
// and 0x5596.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5591 {
namespace combo_rules {

using namespace shared_combos;

constexpr auto kRules5592 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1);
constexpr auto kRules5595 = ComboRows(kEqualizerW1, kSwitchRows<3>, kSourcePriority);
// 0x5596 builds its headset language rule from kHindiLanguageChoice and kAsIs, the same arguments
// as its grid row kHindiLanguage. It places the rule after the equaliser, as the grid places that
// row.
constexpr auto kRules5596 = ComboRows(kEqualizerW1, ComboRule{{"g_textHeadsetLanguage"}, kHindiLanguageChoice, kAsIs},
                                      kSwitchRows<3>, kSourcePriority);

// Each of these case lists holds one case with an empty condition, so it applies to every firmware
// and state of its products.
const ComboCase kCases5592[] = {{{}, kRules5592}};
const ComboCase kCases5595[] = {{{}, kRules5595}};
const ComboCase kCases5596[] = {{{}, kRules5596}};
const ComboGroup kGroups[] = {
    {{0x5591, 0x5593, 0x5597}, kCases5442},
    {{0x5592, 0x5594}, kCases5592},
    {{0x5595, 0x5598}, kCases5595},
    {{0x5596}, kCases5596},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5591
