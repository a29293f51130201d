// The combo rules of 0x3232, 0x3233, 0x3260, 0x3148, 0x3154, 0x3156, 0x3162,
// 0x3213, 0x3240 and 0x3900.
#include "model/settings/shared_combos.h"

namespace family_3232 {
namespace combo_rules {

using namespace shared_combos;

constexpr auto kRules3260 =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<8>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases3260[] = {{{}, kRules3260}};
constexpr auto kRules3148 =
    ComboRows(kUnitLanguage, kEqualizer4Bits, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases3148[] = {{{}, kRules3148}};
const ComboGroup kGroups[] = {
    {{0x3232, 0x3233}, kCases3232},
    {{0x3260}, kCases3260},
    {{0x3148, 0x3154}, kCases3148},
    {{0x3156, 0x3162, 0x3213, 0x3240, 0x3900}, kCases3156},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3232
