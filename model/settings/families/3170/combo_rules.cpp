// The combo rules of 0x321D, 0x3264 and 0x3170.
#include "model/settings/shared_combos.h"

namespace family_3170 {
namespace combo_rules {

using namespace shared_combos;

constexpr auto kRules321D = ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<8>, kVox);
const ComboCase kCases321D[] = {{{}, kRules321D}};
const ComboGroup kGroups[] = {
    {{0x321D}, kCases321D},
    {{0x3264}, kCases3232},
    {{0x3170}, kCases3156},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3170
