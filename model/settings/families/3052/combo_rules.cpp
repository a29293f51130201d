// The combo rules of 0x321B, 0x4023, 0x6038, 0x6039, 0x3052, 0x3072, 0x3082,
// 0x6322 and 0x3085.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_3052 {
namespace combo_rules {

using namespace shared_combos;

constexpr auto kRules321B =
    ComboRows(kEqualizerW1, kSwitchRows<2>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1);

const ComboCase kCases321B[] = {{{}, kRules321B}};

// --- 0x4023: the language row moves down from 2.3 ---------------------------------------

constexpr auto k4023Below23 = ComboRows(kSwitchRows<3>, kHeadsetLanguageW1);
constexpr auto k4023From23 = ComboRows(kSwitchRows<4>, kHeadsetLanguageW1);
const ComboCase kCases4023[] = {{{.firmware = BelowFirmware(2, 3)}, k4023Below23},
                                {{.firmware = FromFirmware(2, 3)}, k4023From23}};

// The language keeps bits 4-7 of word 1; the word's other bits stay.
constexpr auto kRules6038 =
    ComboRows(kSwitchRows<8>, kVoxW14, kSwitchRows<1>, ComboRule{{"g_textLanguage"}, WordBits(1, 4, 4), kAsIs});

const ComboCase kCases6038[] = {{{}, kRules6038}};
constexpr auto kRules3052 = ComboRows(kSwitchRows<3>, ComboRule{{"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs});
constexpr auto kRules3085 = ComboRows(ComboRule{{"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs});
const ComboCase kCases3052[] = {{{}, kRules3052}};
const ComboCase kCases3085[] = {{{}, kRules3085}};
const ComboGroup kGroups[] = {
    {{0x321B}, kCases321B},         {{0x4023}, kCases4023},
    {{0x6038, 0x6039}, kCases6038}, {{0x3052, 0x3072, 0x3082, 0x6322}, kCases3052},
    {{0x3085}, kCases3085},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3052
