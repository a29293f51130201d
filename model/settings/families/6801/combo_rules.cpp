// The combo rules of 0x6801, 0x6802, 0x6803, 0x6805, 0x6807, 0x6814, 0x6816,
// 0x6817, 0x6824, 0x6831 and 0x6804.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_6801 {
namespace combo_rules {

using namespace shared_combos;

constexpr auto kRules6804 = ComboRows(kHeadsetLanguageW2, kSwitchRows<1>, VeilmixW1At12({"g_textMeshVoxSensitivity"}));
const ComboCase kCases6804[] = {{{}, kRules6804}};
const ComboGroup kGroups[] = {
    {{0x6801, 0x6802, 0x6803, 0x6805, 0x6807, 0x6814, 0x6816, 0x6817, 0x6824, 0x6831}, kCases6801},
    {{0x6804}, kCases6804},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_6801
