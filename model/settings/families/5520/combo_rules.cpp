// The combo rules of 0x6112, 0x6114 and 0x5520.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5520 {
namespace combo_rules {

using namespace shared_combos;

// Built from the same runs as k5520Below11, so 0x6114 gets the combo rows of a 0x5520 below 1.1.
constexpr auto kRules6114 = ComboRows(kSwitchRows<3>, kVoxW14);
const ComboCase kCases6114[] = {{{}, kRules6114}};
constexpr auto k5520Below11 = ComboRows(kSwitchRows<3>, kVoxW14);
// One more switch row from 1.1, the tier in which the grid adds HD Intercom.
constexpr auto k5520Below20 = ComboRows(kSwitchRows<4>, kVoxW14);
// From 2.0 the switch rows split into runs of 4 and 2 around kSourcePriority.
constexpr auto k5520From20 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14);
const ComboCase kCases5520[] = {{{.firmware = BelowFirmware(1, 1)}, k5520Below11},
                                {{.firmware = BetweenFirmware(1, 1, 2, 0)}, k5520Below20},
                                {{.firmware = FromFirmware(2, 0)}, k5520From20}};

const ComboGroup kGroups[] = {
    {{0x6112}, kCases6112},
    {{0x6114}, kCases6114},
    {{0x5520}, kCases5520},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5520
