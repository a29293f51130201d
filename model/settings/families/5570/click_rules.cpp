// The click rules of 0x5576, 0x5580 and 0x5570.
#include "model/settings/field_clicks.h"

namespace family_5570 {
namespace {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kAutoStartRecording{"HelpTextAutoStartRecording", 160, SwitchAt(Word(19), Sense::OffWhenSet)};
constexpr ClickRule kRules5576[] = {
    kAutoStartRecording, kBoost,       kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks), kSourcePriority, kHdVoice,
    kHdIntercom,         kVoicePrompt, kFmGuide,  kSidetone,    kNoiseReduction};

const ClickCase kCases5576[] = {{{}, kRules5576, OtherRows::Refresh, OtherRows::Nothing}};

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

// 0x5580 from 2.0 to 2.6 and 0x5570 below 1.4.
constexpr ClickRule kRulesMix[] = {kBoost,          kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),
                                   kSourcePriority, kHdVoice,  kHdIntercom,    kVoicePrompt,
                                   kFmGuide,        kSidetone, kNoiseReduction};

constexpr ClickRule kRules5580Below20[] = {kBoost,   kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoicePrompt,
                                           kFmGuide, kHighQualityA2dp, kSidetone,    kNoiseReduction};

// 0x5580 from 2.6 and 0x5570 from 1.4 outside device state 4.
constexpr ClickRule kRulesHdSpeaker[] = {kVoxPhone,       kVoxIntercom, AudioMix(kAudioMixLocks),
                                         kSourcePriority, kHdVoice,     kHdIntercom,
                                         kVoicePrompt,    kFmGuide,     kSidetone,
                                         kNoiseReduction, kBoost,       HdSpeaker(kHdSpeakerEffects),
                                         kEqualizer};

constexpr ClickRule kRules5570State4[] = {kVoxPhone,
                                          kVoxIntercom,
                                          AudioMix(kAudioMixLocks),
                                          kSourcePriority,
                                          kHdVoice,
                                          kHdIntercom,
                                          kVoicePrompt,
                                          kSidetone,
                                          kNoiseReduction,
                                          kBoost,
                                          HdSpeaker(kHdSpeakerEffects),
                                          kEqualizer};

constexpr OtherRows kRefresh = OtherRows::Refresh;
constexpr OtherRows kNothing = OtherRows::Nothing;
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

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_5570
