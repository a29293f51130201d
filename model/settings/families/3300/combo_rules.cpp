// The combo rules of 0x3300, 0x3340, 0x3420, 0x3430, 0x3341 and 0x3400.
#include "model/settings/shared_combos.h"

namespace family_3300 {
namespace combo_rules {

using namespace shared_combos;

// Only 0x3300 puts the unit language first. The others place the language last or, for 0x3400,
// after the switches.
constexpr auto kRules3300 = ComboRows(kUnitLanguageW1, kEqualizerW1, kSwitchRows<3>, kSourcePriority);
// The leading single switch row stands where the grid's HD speaker accessory row sits in Rows3420.
// kGroups also gives this list to 0x3420 and 0x3430.
constexpr auto kRules3340 =
    ComboRows(kSwitchRows<1>, kEqualizerW1, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kUnitLanguageW1);

// This is 0x3340's list without its leading switch row, just as the grid's Rows3341 drops the HD
// speaker row.
constexpr auto kRules3341 = ComboRows(kEqualizerW1, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kUnitLanguageW1);
constexpr auto kRules3400 = ComboRows(kEqualizerW1, kSwitchRows<3>, kHeadsetLanguageW1);
const ComboCase kCases3300[] = {{{}, kRules3300}};
const ComboCase kCases3340[] = {{{}, kRules3340}};
const ComboCase kCases3341[] = {{{}, kRules3341}};
const ComboCase kCases3400[] = {{{}, kRules3400}};
// Products share a case list only where their grid rows match in order.
const ComboGroup kGroups[] = {
    {{0x3300}, kCases3300},
    {{0x3340, 0x3420, 0x3430}, kCases3340},
    {{0x3341}, kCases3341},
    {{0x3400}, kCases3400},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3300
