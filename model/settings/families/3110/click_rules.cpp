// The click rules of 0x3110, 0x3146, 0x3140, 0x3112, 0x3114 and 0x3127.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_3110 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;
namespace bits = bit_clicks;

constexpr ClickRule kReachOutW3{"HelpTextMeshReachOut", 240, SwitchAt(WordBit(3, 14))};

// From 3.1 Audio Boost moves behind the voice command beside the HD speaker
// accessory and the equaliser; device state 4 drops the FM Station Guide,
// and 3.4 adds Zedo Reach-Out.
constexpr std::array kSpeakerRules{kAudioBoost, kHdSpeaker, kEqualizer};
constexpr auto kRulesFrom31State4 = JoinRows(kUnitLanguageFirst, kVox, kMixLockingHdIntercom,
                                             kHdIntercomToNoiseReduction, kTuningAndCommand, kSpeakerRules);
constexpr auto kRulesFrom31 = JoinRows(kUnitLanguageFirst, kVox, kMixLockingHdIntercom, kHdIntercomToNoiseReduction,
                                       kFmGuideRule, kTuningAndCommand, kSpeakerRules);
constexpr auto kRulesFrom34State4 = JoinRows(kRulesFrom31State4, std::array{kReachOutW3});
constexpr auto kRulesFrom34 = JoinRows(kRulesFrom31, std::array{kReachOutW3});

// 0x3146: 0x3110's rules from 3.1 (device state other than 4) under the
// headset language.
constexpr auto kRules3146 = JoinRows(std::array{kHeadsetLanguage}, kVox, kMixLockingHdIntercom,
                                     kHdIntercomToNoiseReduction, kFmGuideRule, kTuningAndCommand, kSpeakerRules);

const ClickCase kCases3110[] = {
    {{.firmware = BelowFirmware(1, 1)}, kFamilyRulesBelow11},
    {{.firmware = BetweenFirmware(1, 1, 2, 1)}, kFamilyRulesFrom11},
    {{.firmware = BetweenFirmware(2, 1, 3, 0)}, kFamilyRulesWithLanguage},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, kFamilyRulesWithLanguageWithoutGuestMode},
    {{.firmware = BetweenFirmware(3, 1, 3, 4), .states = kDeviceState4}, kRulesFrom31State4},
    {{.firmware = BetweenFirmware(3, 1, 3, 4)}, kRulesFrom31},
    {{.firmware = FromFirmware(3, 4), .states = kDeviceState4}, kRulesFrom34State4},
    {{.firmware = FromFirmware(3, 4)}, kRulesFrom34},
};

const ClickCase kCases3146[] = {{{}, kRules3146}};
const ClickCase kCases3140[] = {{{}, kFamilyRulesWithLanguageWithoutGuestMode}};
// 0x3112 and 0x3114 from 3.0: without the guest mode; on 0x3112 3.1 moves
// Audio Boost down beside the HD speaker accessory, 3.3 brings the speakers
// choice.
constexpr auto kRulesFrom30 =
    JoinRows(kBoost, kVox, kMixLockingHdIntercom, kHdIntercomToNoiseReduction, kFmGuideRule, kTuningAndCommand);
constexpr auto kRules3112From31 =
    JoinRows(kVox, kMixLockingHdIntercom, kHdIntercomToNoiseReduction, kFmGuideRule, kTuningAndCommand, kSpeakerRules);
constexpr auto kRules3112From33 =
    JoinRows(kVox, kMixLockingHdIntercom, kHdIntercomToNoiseReduction, kFmGuideRule, kTuningAndCommand,
             std::array{kAudioBoost, kSpeakers, ClickRule{"HelpTextEqualizerMusicPresets", 270, kCombo}});

const ClickCase kCases3112[] = {
    {{.firmware = BelowFirmware(1, 1)}, kFamilyRulesBelow11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, kFamilyRulesFrom11},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, kRulesFrom30},
    {{.firmware = BetweenFirmware(3, 1, 3, 3)}, kRules3112From31},
    {{.firmware = FromFirmware(3, 3)}, kRules3112From33},
};

const ClickCase kCases3114[] = {
    {{.firmware = BelowFirmware(1, 1)}, kFamilyRulesBelow11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, kFamilyRulesFrom11},
    {{.firmware = FromFirmware(3, 0)}, kRulesFrom30},
};

const ClickCase kCases3127[] = {{{}, bits::kFamilyRulesFrom11}};
const ClickGroup kGroups[] = {
    {{0x3110}, kCases3110}, {{0x3146}, kCases3146}, {{0x3140}, kCases3140},
    {{0x3112}, kCases3112}, {{0x3114}, kCases3114}, {{0x3127}, kCases3127},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3110
