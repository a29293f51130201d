// The combo rules of 0x6400, 0x6210, 0x4050 and 0x5564.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_6210 {
namespace combo_rules {

using namespace shared_combos;

const ComboGroup kGroups[] = {
    {{0x6400}, kCases6112},
    {{0x6210}, kCases5530},
    {{0x4050, 0x5564}, kCases3070},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_6210
