// The click rules of 0x5576, 0x5580 and 0x5570.
#include "model/settings/field_clicks.h"

namespace family_5570 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kAutoStartRecording{"HelpTextAutoStartRecording", 160, SwitchAt(Word(19), Sense::OffWhenSet)};
// The HD speaker accessory locks Audio Boost while on and unlocks the
// equaliser; switched on while
// Audio Boost is on (w18 0), Audio Boost is turned off and its row made anew.
// Switching the accessory off leaves Audio Boost as it is.
constexpr Effect kBoostOff[] = {Write(Word(18), 1), RecreateAudioBoost(Word(18))};
constexpr Effect kHdSpeakerEffects[] = {
    Relock({Word(18)}), Relock({SETTING(AudioEqualizerW1At5To8)}),
    If(When(Word(18), Test::Zero), When(kHdSpeakerW1At9, Test::NonZero), kBoostOff)};

constexpr ClickRule HdSpeaker(std::span<const Effect> effects) {
  return {"HelpTextHdSpeakerAccessory", 160, SwitchAt(kHdSpeakerW1At9), effects};
}

// The tables, joined from runs in the order of the grid's rows: the audio mix
// and its rows in place of High Quality A2DP from 0x5580's 2.0; with the HD
// speaker accessory, Audio Boost moves down beside it and the equaliser.
constexpr std::array kBoostToEqualizer{kBoost, HdSpeaker(kHdSpeakerEffects), kEqualizer};

// 0x5580 from 2.0 to 2.6 and 0x5570 below 1.4.
constexpr auto kRulesMix =
    JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kSidetoneAndNoiseReduction);
constexpr auto kRules5580Below20 =
    JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kA2dpRule, kSidetoneAndNoiseReduction);
// 0x5580 from 2.6 and 0x5570 from 1.4 outside device state 4.
constexpr auto kRulesHdSpeaker = JoinRows(kVox, kMixToHdVoice, kHdIntercomRule, kVoicePromptRule, kFmGuideRule,
                                          kSidetoneAndNoiseReduction, kBoostToEqualizer);
constexpr auto kRules5570State4 =
    JoinRows(kVox, kMixToHdVoice, kHdIntercomRule, kVoicePromptRule, kSidetoneAndNoiseReduction, kBoostToEqualizer);
constexpr auto kRules5576 = JoinRows(std::array{kAutoStartRecording}, kRulesMix);

constexpr OtherRows kRefresh = OtherRows::Refresh;
constexpr OtherRows kNothing = OtherRows::Nothing;
const ClickCase kCases5576[] = {{{}, kRules5576, kRefresh, kNothing}};
const ClickCase kCases5580[] = {
    {{.firmware = BelowFirmware(2, 0)}, kRules5580Below20, kRefresh, kNothing},
    {{.firmware = BetweenFirmware(2, 0, 2, 6)}, kRulesMix, kRefresh, kNothing},
    {{.firmware = FromFirmware(2, 6)}, kRulesHdSpeaker, kRefresh, kNothing},
};

const ClickCase kCases5570[] = {
    {{.firmware = BelowFirmware(1, 4)}, kRulesMix, kRefresh, kNothing},
    {{.firmware = FromFirmware(1, 4), .states = kDeviceState4}, kRules5570State4, kRefresh, kNothing},
    {{.firmware = FromFirmware(1, 4)}, kRulesHdSpeaker, kRefresh, kNothing},
};

const ClickGroup kGroups[] = {
    {{0x5576}, kCases5576},
    {{0x5580}, kCases5580},
    {{0x5570}, kCases5570},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5570
