// The click rules of 0x3223, 0x3214 and 0x3217.
#include "model/settings/bit_clicks.h"

namespace family_3223 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

// 0x3223 shows the partner rows, without the partner microphone.
constexpr auto kRules3223 =
    JoinRows(kHeadsetLanguageFirst, std::array{kSpeakers, kPartnerEqualizerBySpeakers, kAudioBoost}, kVoxToHdVoice,
             kAssistant, kSoundSwitches, kTuning, kReachOutLast);

// 0x3214 and 0x3217: layout A with codes 0 to 7, B with codes 8 to 15; the
// voice assistant (before Reach-Out) on 0x3214 only.
constexpr auto kRules3214A = JoinRows(kHeadsetLanguageFirst, std::array{kEqualizerBySpeakers}, kVoxToHdVoice,
                                      kPromptToSensitivity, kAssistant, kReachOutLast);

constexpr auto kRules3214B = JoinRows(kHeadsetLanguageFirst, kPartnerAccessories, kVoxToHdVoice, kPromptToSensitivity,
                                      kAssistant, kReachOutLast);

constexpr auto kRules3217A = JoinRows(kHeadsetLanguageFirst, std::array{kEqualizerBySpeakers}, kVoxToHdVoice,
                                      kPromptToSensitivity, kReachOutLast);

constexpr auto kRules3217B =
    JoinRows(kHeadsetLanguageFirst, kPartnerAccessories, kVoxToHdVoice, kPromptToSensitivity, kReachOutLast);

const ClickCase kCases3223[] = {{{}, kRules3223}};
const ClickCase kCases3214[] = {
    {{.accessories = kStandardCodes}, kRules3214A},
    {{.accessories = kPartnerCodes}, kRules3214B},
};

const ClickCase kCases3217[] = {
    {{.accessories = kStandardCodes}, kRules3217A},
    {{.accessories = kPartnerCodes}, kRules3217B},
};

const ClickGroup kGroups[] = {
    {{0x3223}, kCases3223},
    {{0x3214}, kCases3214},
    {{0x3217}, kCases3217},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3223
