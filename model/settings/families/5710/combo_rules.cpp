// The combo rules of 0x5622, 0x5623 and 0x5624.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5710 {
namespace combo_rules {

using namespace shared_combos;

// Used below 1.1 by both 0x5622 and 0x5624, whose grid tables are the same there.
constexpr auto k5622Below11 = ComboRows(kSwitchRows<1>, kSmartVolumeW16);
constexpr auto k5622Below20 = ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kVoxW14);
// From 2.0 the source-priority rule goes in after the switches and ahead of the VOX rule.
constexpr auto k5622From20 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kVoxW14);

const ComboCase kCases5622[] = {{{.firmware = BelowFirmware(1, 1)}, k5622Below11},
                                {{.firmware = BetweenFirmware(1, 1, 2, 0)}, k5622Below20},
                                {{.firmware = FromFirmware(2, 0)}, k5622From20}};

constexpr auto k5623Below20 = ComboRows(kSwitchRows<4>, kVoxW14);
constexpr auto k5623From20 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14);
// 0x5623 has no case below 1.1, so firmware below that matches neither condition.
const ComboCase kCases5623[] = {{{.firmware = BetweenFirmware(1, 1, 2, 0)}, k5623Below20},
                                {{.firmware = FromFirmware(2, 0)}, k5623From20}};

constexpr auto k5624Below20 = ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kVoxW14);
// Puts kSwitchRows<2> before kSourcePriority where 0x5622 has kSwitchRows<3>. The grid table for
// 0x5624 from 2.0 has no audio-mix row ahead of the rows the mix locks.
constexpr auto k5624From20 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<2>, kSourcePriority, kSwitchRows<2>, kVoxW14);

const ComboCase kCases5624[] = {{{.firmware = BelowFirmware(1, 1)}, k5622Below11},
                                {{.firmware = BetweenFirmware(1, 1, 2, 0)}, k5624Below20},
                                {{.firmware = FromFirmware(2, 0)}, k5624From20}};

// One group per product, as the three case lists differ.
const ComboGroup kGroups[] = {
    {{0x5622}, kCases5622},
    {{0x5623}, kCases5623},
    {{0x5624}, kCases5624},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5710
