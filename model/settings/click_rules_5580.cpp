// The click rules of 0x5580 and 0x5570: whole-field switches as in the
// 0x5426 group (inverted, direct for Audio Boost, the voice prompt and noise
// reduction), the audio mix (w24) locking the three rows after it. Newer
// firmware (0x5580 from 2.6, 0x5570 from 1.4) ends the grid with Audio
// Boost, the HD speaker accessory and the equaliser: the accessory switched
// on locks Audio Boost, forced to Disable, and unlocks the equaliser.
// A help button without help refreshes the page; a switch past the last row
// does nothing.
#include "model/settings/field_clicks.h"

namespace click_rules_5580 {

using namespace shared_clicks;
using namespace field_clicks;

constexpr Pos kHdSpeaker = SETTING(HdSpeakerW1At9);

// The HD speaker accessory (row boost + 1) locks Audio Boost (row boost)
// while on and unlocks the equaliser (row boost + 2); switched on while
// Audio Boost is on (w18 0), Audio Boost is turned off and its row made anew.
// Switching the accessory off leaves Audio Boost as it is.
constexpr Effect kBoostOff9[] = {Write(Word(18), 1), RecreateAudioBoost(9)};
constexpr Effect kBoostOff10[] = {Write(Word(18), 1), RecreateAudioBoost(10)};
constexpr Effect kHdSpeakerRow10[] = {DisableRows({9, -1, -1, -1}, kBoxUnchecked),
                                      DisableRows({11, -1, -1, -1}, kBoxChecked),
                                      If(When(Word(18), kOff), When(kHdSpeaker, kOn), kBoostOff9)};
constexpr Effect kHdSpeakerRow11[] = {DisableRows({10, -1, -1, -1}, kBoxUnchecked),
                                      DisableRows({12, -1, -1, -1}, kBoxChecked),
                                      If(When(Word(18), kOff), When(kHdSpeaker, kOn), kBoostOff10)};
constexpr ClickRule HdSpeaker(int row, std::span<const Effect> effects) {
  return {row, "HelpTextHdSpeakerAccessory", 160, Inverted(kHdSpeaker), effects};
}

// 0x5580 from 2.0 to 2.6 and 0x5570 below 1.4.
constexpr ClickRule kRulesMix[] = {
    Boost(0),          VoxPhone(1), VoxIntercom(2),    AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),  HdIntercom(6),     VoicePrompt(7),
    FmGuide(8),        Sidetone(9), NoiseReduction(10)};
constexpr ClickRule kRules5580Below20[] = {Boost(0),           VoxPhone(1),    VoxIntercom(2),
                                           HdIntercom(3),      VoicePrompt(4), FmGuide(5),
                                           HighQualityA2dp(6), Sidetone(7),    NoiseReduction(8)};
// 0x5580 from 2.6 and 0x5570 from 1.4 outside device state 4.
constexpr ClickRule kRulesHdSpeaker[] = {VoxPhone(0),       VoxIntercom(1), AudioMix(2, kAudioMixLocks<3, 4, 5>),
                                         SourcePriority(3), HdVoice(4),     HdIntercom(5),
                                         VoicePrompt(6),    FmGuide(7),     Sidetone(8),
                                         NoiseReduction(9), Boost(10),      HdSpeaker(11, kHdSpeakerRow11),
                                         Equalizer(12)};
constexpr ClickRule kRules5570State4[] = {VoxPhone(0),
                                          VoxIntercom(1),
                                          AudioMix(2, kAudioMixLocks<3, 4, 5>),
                                          SourcePriority(3),
                                          HdVoice(4),
                                          HdIntercom(5),
                                          VoicePrompt(6),
                                          Sidetone(7),
                                          NoiseReduction(8),
                                          Boost(9),
                                          HdSpeaker(10, kHdSpeakerRow10),
                                          Equalizer(11)};

constexpr OtherRows kRefresh = OtherRows::Refresh;
constexpr OtherRows kNothing = OtherRows::Nothing;

const ClickCase kCases5580[] = {
    {"below 2.0", {.firmware = BelowFirmware(2, 0)}, kRules5580Below20, kRefresh, kNothing},
    {"2.0 to 2.6", {.firmware = BetweenFirmware(2, 0, 2, 6)}, kRulesMix, kRefresh, kNothing},
    {"2.6 or later", {.firmware = FromFirmware(2, 6)}, kRulesHdSpeaker, kRefresh, kNothing},
};
const ClickCase kCases5570[] = {
    {"below 1.4", {.firmware = BelowFirmware(1, 4)}, kRulesMix, kRefresh, kNothing},
    {"1.4 or later, device state 4",
     {.firmware = FromFirmware(1, 4), .states = ValueSet::OneOf({4})},
     kRules5570State4,
     kRefresh,
     kNothing},
    {"1.4 or later", {.firmware = FromFirmware(1, 4)}, kRulesHdSpeaker, kRefresh, kNothing},
};

const ClickGroup kGroups[] = {
    {{0x5580}, kCases5580},
    {{0x5570}, kCases5570},
};

}  // namespace click_rules_5580

std::span<const ClickGroup> ClickRules5580() { return click_rules_5580::kGroups; }
