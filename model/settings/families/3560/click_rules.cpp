// The click rules of 0x3560 and 0x3570.
#include "model/settings/field_clicks.h"

namespace family_3560 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// The channel units' rows (channel, volume, microphone sensitivity, as far
// as the firmware shows them) are choices without help.
constexpr ClickRule kRulesChannelUnits[] = {{"", 0, kCombo}, {"", 0, kCombo}, {"", 0, kCombo}};
const ClickCase kCasesChannelUnits[] = {{{}, kRulesChannelUnits, OtherRows::Nothing, OtherRows::Nothing}};
const ClickGroup kGroups[] = {
    {{0x3560, 0x3570}, kCasesChannelUnits},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3560
