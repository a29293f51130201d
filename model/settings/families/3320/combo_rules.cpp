// The combo rules of 0x3310, 0x3330 and 0x3320.
#include "model/settings/shared_combos.h"

namespace family_3320 {
namespace combo_rules {

using namespace shared_combos;

// The single switch row between the language and the equaliser is the HD speaker accessory. 0x3320
// has no such row.
constexpr auto kRules3310 = ComboRows(kUnitLanguage, kSwitchRows<1>, kEqualizer4Bits, kSwitchRows<9>, kVox,
                                      kSmartVolume, kSwitchRows<1>, kSensitivity);

// Nine switch rows follow the equaliser in both lists, as in the grid's kBody before VOX
// sensitivity.
constexpr auto kRules3320 =
    ComboRows(kUnitLanguage, kEqualizer4Bits, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases3310[] = {{{}, kRules3310}};
const ComboCase kCases3320[] = {{{}, kRules3320}};
// 0x3330 reuses 0x3310's cases because their grids share the same tables.
const ComboGroup kGroups[] = {
    {{0x3310, 0x3330}, kCases3310},
    {{0x3320}, kCases3320},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3320
