// The combo rules of 0x3211.
#include "model/settings/shared_combos.h"

namespace family_3211 {
namespace combo_rules {

using namespace shared_combos;

// Device state 4 takes the eight-switch rows and the other states the nine-switch rows. Standard
// codes take the kWithout rows and partner codes the kWith rows.
const ComboCase kCases3211[] = {
    {{.states = kDeviceState4, .accessories = kStandardCodes}, EightSwitches::kWithout},
    {{.states = kDeviceState4, .accessories = kPartnerCodes}, EightSwitches::kWith},
    {{.states = kOtherDeviceStates, .accessories = kStandardCodes}, NineSwitches::kWithout},
    {{.states = kOtherDeviceStates, .accessories = kPartnerCodes}, NineSwitches::kWith},
};

const ComboGroup kGroups[] = {
    {{0x3211}, kCases3211},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3211
