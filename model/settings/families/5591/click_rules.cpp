// The click rules of 0x5595, 0x5598, 0x5596, 0x5591, 0x5597, 0x5593, 0x5592
// and 0x5594.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_5591 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// Runs of the tables' rules, in the order of the grid's rows.
constexpr std::array kEqualizerRule{kEqualizer};
constexpr std::array kLanguageRule{kHeadsetLanguageWithVoiceCommand};
constexpr std::array kVoxToHdIntercom{kVoxPhone,       kVoxIntercom, AudioMix(kAudioMixLocks),
                                      kSourcePriority, kHdVoice,     kHdIntercom};
constexpr std::array kVoicePromptRule{kVoicePrompt};

constexpr auto kRules5595 = JoinRows(kEqualizerRule, kVoxToHdIntercom, kVoicePromptRule);
constexpr auto kRules5596 = JoinRows(kEqualizerRule, kLanguageRule, kVoxToHdIntercom, kVoicePromptRule);
// The FM Station Guide outside device state 4.
constexpr auto kRules5592State4 = JoinRows(kVoxToHdIntercom, kLanguageRule, kVoicePromptRule);
constexpr auto kRules5592 = JoinRows(kRules5592State4, std::array{kFmGuide});

const ClickCase kCases5595[] = {{{}, kRules5595}};
const ClickCase kCases5596[] = {{{}, kRules5596}};
const ClickCase kCases5592[] = {
    {{.states = kDeviceState4}, kRules5592State4},
    {{}, kRules5592},
};

const ClickGroup kGroups[] = {
    {{0x5595, 0x5598}, kCases5595},
    {{0x5596}, kCases5596},
    {{0x5591, 0x5597, 0x5593}, kCases5590},
    {{0x5592, 0x5594}, kCases5592},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5591
