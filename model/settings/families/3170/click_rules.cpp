// The click rules of 0x321D, 0x3170 and 0x3264.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_3170 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

// Shared head of 0x321D and 0x3170: the language rule with voice command, then the equaliser.
constexpr std::array kLanguageAndEqualizer{kHeadsetLanguageWithVoiceCommand, kEqualizer};
// 0x321D lists its last four rules one by one and has no Reach-Out rule.
constexpr auto kRules321D =
    JoinRows(kLanguageAndEqualizer, kVoxToHdVoice, std::array{kVoicePrompt, kSidetone, kFmGuide, kVoxSensitivity});
// 0x3170 ends with Reach-Out, after the prompt-to-sensitivity run.
constexpr auto kRules3170 = JoinRows(kLanguageAndEqualizer, kVoxToHdVoice, kPromptToSensitivity, kReachOutLast);

const ClickCase kCases321D[] = {{{}, kRules321D}};
const ClickCase kCases3170[] = {{{}, kRules3170}};
// 0x3264 reuses the shared music-preset list, which leaves out Reach-Out.
const ClickCase kCases3264[] = {{{}, kMusicPresetHeadsetRulesWithoutReachOut}};
const ClickGroup kGroups[] = {
    {{0x321D}, kCases321D},
    {{0x3170}, kCases3170},
    {{0x3264}, kCases3264},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3170
