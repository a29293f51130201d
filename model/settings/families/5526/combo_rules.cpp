// The combo rules of 0x5720, 0x5526, 0x5610, 0x5611, 0x5612, 0x5620 and
// 0x5621.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5526 {
namespace combo_rules {

using namespace shared_combos;

// Built from the same runs as k5526Below20, so 0x5720 matches 0x5526 below 2.0.
constexpr auto kRules5720 = ComboRows(kSwitchRows<4>, kVoxW14);
const ComboCase kCases5720[] = {{{}, kRules5720}};
constexpr auto k5526Below20 = ComboRows(kSwitchRows<4>, kVoxW14);
// From 2.0 the switch rows split into runs of 4 and 2 around kSourcePriority.
constexpr auto k5526From20 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14);
const ComboCase kCases5526[] = {{{.firmware = BelowFirmware(2, 0)}, k5526Below20},
                                {{.firmware = FromFirmware(2, 0)}, k5526From20}};

// The five products of the 0x5610 group share the kCases5530 case list.
const ComboGroup kGroups[] = {
    {{0x5720}, kCases5720},
    {{0x5526}, kCases5526},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kCases5530},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5526
