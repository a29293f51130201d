// The combo rules of 0x5550 and 0x5530.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5530 {
namespace combo_rules {

using namespace shared_combos;

const ComboGroup kGroups[] = {
    {{0x5550}, kCases5524},
    {{0x5530}, kCases5530},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5530
