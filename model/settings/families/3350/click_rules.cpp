// The click rules of 0x3380, 0x3701, 0x3410, 0x3370, 0x3350 and 0x3360.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_3350 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// 0x3380 shows the headset language where 0x3701 has none.
constexpr std::array kVoxToHdIntercom{kVoxPhone,       kVoxIntercom, AudioMix(kAudioMixLocks),
                                      kSourcePriority, kHdVoice,     kHdIntercom};
// Voice prompt, sidetone and VOX sensitivity follow the headset language in 0x3380 and the HD
// intercom in 0x3701, so both products share this tail.
constexpr std::array kPromptToSensitivity{kVoicePrompt, kSidetone, kVoxSensitivity};
constexpr auto kRules3380 =
    JoinRows(kVoxToHdIntercom, std::array{kHeadsetLanguageWithVoiceCommand}, kPromptToSensitivity);
// Nine rules: the ten of 0x3380 without the headset language.
constexpr auto kRules3701 = JoinRows(kVoxToHdIntercom, kPromptToSensitivity);

// Twelve rules. The FM guide sits between the voice prompt and the sidetone, so
// kPromptToSensitivity cannot be reused here.
constexpr auto kRules3410 = JoinRows(kVoxToHdIntercom, std::array{kHeadsetLanguageWithVoiceCommand, kVoicePrompt,
                                                                  kFmGuide, kSidetone, kVoxSensitivity, kEqualizer});

const ClickCase kCases3380[] = {{{}, kRules3380}};
const ClickCase kCases3701[] = {{{}, kRules3701}};
const ClickCase kCases3410[] = {{{}, kRules3410}};
// 0x3350 and 0x3360 reuse kCases3380, so editing kRules3380 changes three products; 0x3370 takes
// kCases5441 from the shared rules.
const ClickGroup kGroups[] = {
    {{0x3380}, kCases3380}, {{0x3701}, kCases3701},         {{0x3410}, kCases3410},
    {{0x3370}, kCases5441}, {{0x3350, 0x3360}, kCases3380},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3350
