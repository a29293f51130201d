// The click rules of 0x6042.
#include "model/settings/field_clicks.h"

namespace family_6042 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// The rules follow the grid's row order, from equalizer to VOX sensitivity. The inline auto-off
// rule points at the same w1 bit 12 the grid's Auto Off switch reads.
constexpr ClickRule kRules6042[] = {kEqualizer,
                                    kVoxPhone,
                                    kVoxIntercom,
                                    kSourcePriority,
                                    kHdVoice,
                                    kHdIntercom,
                                    kHeadsetLanguageWithVoiceCommand,
                                    kVoicePrompt,
                                    kSidetone,
                                    {"HelpTextAutoOff", 180, SwitchAt(WordBit(1, 12))},
                                    kVoxSensitivity};

// The empty condition applies this single case to 0x6042 at every firmware and state.
const ClickCase kCases6042[] = {{{}, kRules6042}};
const ClickGroup kGroups[] = {
    {{0x6042}, kCases6042},
};

}  // namespace click_rules

// Returns every group in the table. 0x6042 is the only product.
std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_6042
