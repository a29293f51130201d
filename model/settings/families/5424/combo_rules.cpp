// The combo rules of 0x5424, 0x5428, 0x5430, 0x5432, 0x5434 and 0x5426.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5424 {
namespace combo_rules {

using namespace shared_combos;

constexpr auto kRules5424 =
    ComboRows(kUnitLanguageW1, kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14, kSmartVolumeW16);

constexpr auto kRules5426 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14, kSmartVolumeW16);
const ComboCase kCases5424[] = {{{}, kRules5424}};
const ComboCase kCases5426[] = {{{}, kRules5426}};
const ComboGroup kGroups[] = {
    {{0x5424, 0x5428, 0x5430, 0x5432, 0x5434}, kCases5424},
    {{0x5426}, kCases5426},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5424
