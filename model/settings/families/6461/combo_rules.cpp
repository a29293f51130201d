// The combo rules of 0x6461, 0x6481, 0x6491, 0x3070, 0x3080, 0x6310, 0x6320,
// 0x6330, 0x6335 and 0x6340.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_6461 {
namespace combo_rules {

using namespace shared_combos;

constexpr auto kRules6461 = ComboRows(ComboRule{{"g_textBackgroundVolume"}, SETTING(BackgroundVolumeW25), kAsIs});
const ComboCase kCases6461[] = {{{}, kRules6461}};
const ComboGroup kGroups[] = {
    {{0x6461, 0x6481, 0x6491}, kCases6461},
    {{0x3070, 0x3080, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340}, kCases3070},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_6461
