// The combo rules of 0x3223, 0x3214 and 0x3217.
#include "model/settings/shared_combos.h"

namespace family_3223 {
namespace combo_rules {

using namespace shared_combos;

// The speakers entry takes kRebuildEqualizer: this family's grid offers the music equaliser
// presets only while the speaker code is 9.
constexpr auto kRules3223 = ComboRows(kHeadsetLanguageW3, Speakers(kRebuildEqualizer), kEqualizer4Bits, kSwitchRows<10>,
                                      kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases3223[] = {{{}, kRules3223}};
// The accessory code chooses between the prebuilt NineSwitches lists: the standard codes take
// kWithout, the partner codes take kWith.
const ComboCase kCases3214[] = {
    {{.accessories = kStandardCodes}, NineSwitches::kWithout},
    {{.accessories = kPartnerCodes}, NineSwitches::kWith},
};

// 0x3217 shares 0x3214's case list here, although its click rules lack the voice assistant.
const ComboGroup kGroups[] = {
    {{0x3223}, kCases3223},
    {{0x3214, 0x3217}, kCases3214},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3223
