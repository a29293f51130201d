// The combo rules of 0x5524.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5522 {
namespace {

using namespace shared_combos;

const ComboGroup kGroups[] = {
    {{0x5524}, kCases5524},
};

}  // namespace

std::span<const ComboGroup> ComboRules() { return kGroups; }

}  // namespace family_5522
