// The click rules of the 0x43xx to 0x46xx family and 0x2030 (switches in
// bits of word 2, the audio mix locking the two background-audio rows;
// 0x4410 and 0x4430 without VOX Phone, 0x4610 with the White LED in word 4)
// and of 0x6838 (switches in bits of word 0). None of them splits.
#include "model/settings/bit_clicks.h"
#include "model/settings/word2_clicks.h"

namespace {

using namespace shared_clicks;
using namespace word2_clicks;
namespace bits = bit_clicks;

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
constexpr ClickRule kRules6838[] = {
    kHeadsetLanguage,      kEqualizer,           bits::kVoxPhoneW0,
    bits::kVoicePromptW0,  kVoxSensitivityPhone, bits::kVolumeManagementW0,
    kSensitivityWithRadio, bits::kReachOutW0,    {"HelpTextAutoOff", 180, SwitchAt(SETTING(AutoPowerOffW0At9))}};

const ClickCase kCases4310[] = {{{}, kRules4310}};
const ClickCase kCases4610[] = {{{}, kRules4610}};
const ClickCase kCases4410[] = {{{}, kRules4410}};
const ClickCase kCases6838[] = {{{}, kRules6838}};

const ClickGroup kGroups[] = {
    {{0x4310, 0x4350, 0x4330}, kCases4310},
    {{0x6838}, kCases6838},
    {{0x4510}, kCases4310},
    {{0x4530}, kCases4310},
    {{0x4610}, kCases4610},
    {{0x2030}, kCases4310},
    {{0x4410, 0x4430}, kCases4410},
};

}  // namespace

std::span<const ClickGroup> ClickRules4310() { return kGroups; }
