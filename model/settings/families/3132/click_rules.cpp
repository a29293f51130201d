// The click rules of 0x3134, 0x3132, 0x3210, 0x321C and 0x3218.
#include "model/settings/bit_clicks.h"

namespace family_3132 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

// 0x3134 and 0x3132 word the Audio Boost help by the equaliser: below 1.4
// always the equaliser wording; from 1.4 the volume wording, except while
// the working copy's speaker code is 1.
constexpr HelpChoice kBoostWithEqualizerHelp{kSpeakerCodeW4, 1, "HelpTextAudioBoostWithEqualizer"};
constexpr ClickRule kAudioBoostWithEqualizer{"HelpTextAudioBoostWithEqualizer", 150,
                                             SwitchAt(kAudioBoostBit, Sense::OffWhenSet)};

constexpr ClickRule kAudioBoostVolume{
    "HelpTextAudioBoostVolume", 150, SwitchAt(kAudioBoostBit, Sense::OffWhenSet), {}, &kBoostWithEqualizerHelp};

// 0x3134, 0x3132, 0x3210, 0x321C and 0x3218: layout A below firmware 1.1,
// B from 1.1 with codes 0 to 7, C from 1.1 with codes 8 to 15. The groups
// differ only in the Audio Boost help.
constexpr auto kRulesA = JoinRows(kHeadsetLanguageFirst, std::array{kEqualizer}, kVoxToHdVoice, kPromptToSensitivity);

constexpr auto kRules3210B = StandardLayout(kAudioBoost);
constexpr auto kRules3210C = PartnerLayout(kAudioBoost);
constexpr auto kRules3134BBelow14 = StandardLayout(kAudioBoostWithEqualizer);
constexpr auto kRules3134BFrom14 = StandardLayout(kAudioBoostVolume);
constexpr auto kRules3134CBelow14 = PartnerLayout(kAudioBoostWithEqualizer);
constexpr auto kRules3134CFrom14 = PartnerLayout(kAudioBoostVolume);

const ClickCase kCases3134[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRulesA},
    {{.firmware = BetweenFirmware(1, 1, 1, 4), .accessories = kStandardCodes}, kRules3134BBelow14},
    {{.firmware = FromFirmware(1, 4), .accessories = kStandardCodes}, kRules3134BFrom14},
    {{.firmware = BetweenFirmware(1, 1, 1, 4), .accessories = kPartnerCodes}, kRules3134CBelow14},
    {{.firmware = FromFirmware(1, 4), .accessories = kPartnerCodes}, kRules3134CFrom14},
};

const ClickCase kCases3210[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRulesA},
    {{.firmware = FromFirmware(1, 1), .accessories = kStandardCodes}, kRules3210B},
    {{.firmware = FromFirmware(1, 1), .accessories = kPartnerCodes}, kRules3210C},
};

const ClickGroup kGroups[] = {
    {{0x3134, 0x3132}, kCases3134},
    {{0x3210, 0x321C, 0x3218}, kCases3210},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3132
