// The combo rules of 0x3215, 0x3221, 0x3212, 0x3216, 0x3219 and 0x321A.
#include "model/settings/shared_combos.h"

namespace family_3212 {
namespace combo_rules {

using namespace shared_combos;

// --- families without conditions ------------------------------------------------------

constexpr auto kRules3215 = ComboRows(kHeadsetLanguageW3, kSwitchRows<2>, kEqualizer4Bits, kSwitchRows<8>, kVox,
                                      kSmartVolume, kSwitchRows<1>, kSensitivity);

// 0x3221 puts one switch row before the speakers choice, whose effect rebuilds the equaliser row
// after it. Eleven switch rows follow the equaliser.
constexpr auto kRules3221 = ComboRows(kHeadsetLanguageW3, kSwitchRows<1>, Speakers(kRebuildEqualizer), kEqualizer4Bits,
                                      kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

// 0x3215 and 0x3221 each have a single case with no conditions set, so neither firmware, device
// state nor accessory code changes their rows.
const ComboCase kCases3215[] = {{{}, kRules3215}};
const ComboCase kCases3221[] = {{{}, kRules3221}};
// This group chooses by accessory code alone: standard codes give eleven switches without the
// partner rows, and partner codes give them with those rows.
const ComboCase kCases3212[] = {
    {{.accessories = kStandardCodes}, ElevenSwitches::kWithout},
    {{.accessories = kPartnerCodes}, ElevenSwitches::kWith},
};

const ComboGroup kGroups[] = {
    {{0x3215}, kCases3215},
    {{0x3221}, kCases3221},
    {{0x3212, 0x3216, 0x3219, 0x321A}, kCases3212},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3212
