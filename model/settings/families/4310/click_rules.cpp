// The click rules of 0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030,
// 0x4410 and 0x4430.
#include "model/settings/bit_clicks.h"
#include "model/settings/word2_clicks.h"

namespace family_4310 {
namespace click_rules {

using namespace shared_clicks;
using namespace word2_clicks;

constexpr ClickRule kVoiceCommand{"HelpTextVoiceCommand", 180, SwitchAt(SETTING(VoiceCommandW2At0))};

// The word-2 layout: without VOX Phone on 0x4410 and 0x4430, with the White
// LED (word 4) last on 0x4610.
constexpr std::array kMixToSmartVolume{AudioMix(kAudioMixLocks), kSensitivity,
                                       shared_clicks::VolumeManagement(SETTING(Word2Bit9)), kAudioBoost, kSmartVolume};

constexpr std::array kVoxPhoneRule{kVoxPhone};
constexpr std::array kHdIntercomToCommand{kHdIntercom, kEightWay,       kVoicePrompt, kFmGuide,
                                          kSidetone,   kNoiseReduction, kVoiceCommand};

constexpr std::array kWhiteLed{ClickRule{"HelpTextWhiteLedAlwaysOn", 180, SwitchAt(SETTING(Word4Bit15))}};
constexpr auto kRules4310 = JoinRows(kMixToSmartVolume, kVoxPhoneRule, kHdIntercomToCommand);
constexpr auto kRules4610 = JoinRows(kRules4310, kWhiteLed);
constexpr auto kRules4410 = JoinRows(kMixToSmartVolume, kHdIntercomToCommand);
const ClickCase kCases4310[] = {{{}, kRules4310}};
const ClickCase kCases4610[] = {{{}, kRules4610}};
const ClickCase kCases4410[] = {{{}, kRules4410}};
const ClickGroup kGroups[] = {
    {{0x4310, 0x4350, 0x4330}, kCases4310},
    {{0x4510}, kCases4310},
    {{0x4530}, kCases4310},
    {{0x4610}, kCases4610},
    {{0x2030}, kCases4310},
    {{0x4410, 0x4430}, kCases4410},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_4310
