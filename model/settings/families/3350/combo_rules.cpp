// The combo rules of 0x3350, 0x3360, 0x3380, 0x3370, 0x3410 and 0x3701.
#include "model/settings/shared_combos.h"

namespace family_3350 {
namespace combo_rules {

using namespace shared_combos;

// Also used by 0x3360 and 0x3380; 0x3410 differs only in having three switch rows before the VOX
// rule and a trailing equaliser rule.
constexpr auto kRules3350 =
    ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1, kSwitchRows<2>, kVoxW1At9);

constexpr auto kRules3410 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1,
                                      kSwitchRows<3>, kVoxW1At9, kEqualizerW1);

// 0x3701 has no headset language rule, so four switch rows run from the source priority to the VOX
// rule.
constexpr auto kRules3701 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<4>, kVoxW1At9);
const ComboCase kCases3350[] = {{{}, kRules3350}};
const ComboCase kCases3410[] = {{{}, kRules3410}};
const ComboCase kCases3701[] = {{{}, kRules3701}};
// 0x3370 takes kCases3370 from the shared combos.
const ComboGroup kGroups[] = {
    {{0x3350, 0x3360, 0x3380}, kCases3350},
    {{0x3370}, kCases3370},
    {{0x3410}, kCases3410},
    {{0x3701}, kCases3701},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3350
