// The combo rules of 0x5576, 0x5570 and 0x5580.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5570 {
namespace combo_rules {

using namespace shared_combos;

// 0x5576 has a single case with an empty condition, so these rules stand for every firmware and
// device state.
constexpr auto kRules5576 = ComboRows(kSwitchRows<5>, kSourcePriority);
const ComboCase kCases5576[] = {{{}, kRules5576}};
constexpr auto k5570Below14 = ComboRows(kSwitchRows<4>, kSourcePriority);
// Differs from k5570OtherState only in kSwitchRows<7> in place of kSwitchRows<8>. This matches the
// grid, where device state 4 leaves the FM Station Guide run out.
constexpr auto k5570State4 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<7>, kEqualizerW1);
constexpr auto k5570OtherState = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<8>, kEqualizerW1);
// Both cases from 1.4 cover the same firmware. The one narrowed to device state 4 is listed before
// the general one.
const ComboCase kCases5570[] = {{{.firmware = BelowFirmware(1, 4)}, k5570Below14},
                                {{.firmware = FromFirmware(1, 4), .states = kDeviceState4}, k5570State4},
                                {{.firmware = FromFirmware(1, 4)}, k5570OtherState}};

// Built from the same arguments as k5570OtherState. Only firmware from 2.0 has a case in
// kCases5580, and from 2.0 below 2.6 it takes the shared kPriorityRow4.
constexpr auto k5580From26 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<8>, kEqualizerW1);
const ComboCase kCases5580[] = {{{.firmware = BetweenFirmware(2, 0, 2, 6)}, kPriorityRow4},
                                {{.firmware = FromFirmware(2, 6)}, k5580From26}};

const ComboGroup kGroups[] = {
    {{0x5576}, kCases5576},
    {{0x5570}, kCases5570},
    {{0x5580}, kCases5580},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5570
