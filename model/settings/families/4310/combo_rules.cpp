// The combo rules of 0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510,
// 0x4530 and 0x4610.
#include "model/settings/shared_combos.h"

namespace family_4310 {
namespace combo_rules {

using namespace shared_combos;

constexpr auto kRules2030 =
    ComboRows(kSwitchRows<1>, ComboRule{{"g_textBackgroundAudioSensitivity"}, SETTING(Word0), kTenMinus},
              kSwitchRows<2>, ComboRule{{"g_textSmartVolumeControl"}, SETTING(SmartVolumeW2At1To4), kAsIs});

const ComboCase kCases2030[] = {{{}, kRules2030}};
const ComboGroup kGroups[] = {
    {{0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}, kCases2030},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_4310
