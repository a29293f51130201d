// The combo rules of 0x5441, 0x5451, 0x5440, 0x5443, 0x5442, 0x5444, 0x5445,
// 0x5534, 0x5538, 0x5590, 0x6900, 0x6910 and 0x5552.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5534 {
namespace combo_rules {

using namespace shared_combos;

constexpr auto kRules5440 = ComboRows(kHeadsetLanguageW1, kSwitchRows<3>, kSourcePriority, kSwitchRows<3>, kVoxW1At9);

// 0x5552 keeps its equaliser in bits 5-8 of word 1 and, in device state 4,
// its language in word 1, where the grid reads them and the defaults write.
constexpr auto kRules5552 = ComboRows(kEqualizerW1, kSwitchRows<1>, kHeadsetLanguageW2At0To3);
constexpr auto kRules5552State4 = ComboRows(kEqualizerW1, kSwitchRows<1>, kHeadsetLanguageW1);
const ComboCase kCases5440[] = {{{}, kRules5440}};
const ComboCase kCases5552[] = {{{.states = kDeviceState4}, kRules5552State4}, {{}, kRules5552}};
const ComboGroup kGroups[] = {
    {{0x5441, 0x5451}, kCases3370},
    {{0x5440, 0x5443}, kCases5440},
    {{0x5442, 0x5444, 0x5445, 0x5534, 0x5538, 0x5590, 0x6900, 0x6910}, kCases5442},
    {{0x5552}, kCases5552},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5534
