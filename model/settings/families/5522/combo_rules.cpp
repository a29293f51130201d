// The combo rules of 0x5524.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5522 {
namespace combo_rules {

using namespace shared_combos;

const ComboGroup kGroups[] = {
    {{0x5524}, kCases5524},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5522
