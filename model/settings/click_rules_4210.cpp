// The click rules of product 0x4210: nine conditions, the same splits as its
// grid rows (the rows' table J is condition I here).
#include "model/settings/word2_clicks.h"

namespace {

using namespace shared_clicks;
using namespace word2_clicks;

constexpr ClickRule Motion(int row) { return {row, "HelpTextMotionSensorSensitivity", 170, kCombo}; }
// The HD speaker accessory switches between Audio Boost and the equaliser;
// turned on, it turns Audio Boost off.
constexpr Effect kBoostOff[] = {Write(kAudioBoostBitW2, 0), RecreateAudioBoost(kAudioBoostBitW2)};
constexpr Effect kHdSpeakerEffects[] = {
    Relock({kAudioBoostBitW2}), Relock({SETTING(AudioEqualizerW4At12To14)}),
    If(When(kAudioBoostBitW2, Test::NonZero), When(kHdSpeakerBitW4, Test::NonZero), kBoostOff)};
constexpr ClickRule HdSpeaker(int row, std::span<const Effect> effects) {
  return {row, "HelpTextHdSpeakerAccessory", 160, SwitchAt(kHdSpeakerBitW4), effects};
}

constexpr ClickRule kRulesA[] = {VoxPhone(0), Sidetone(1), AudioMix(2, kAudioMixLocks), Sensitivity(3)};
constexpr ClickRule kRulesB[] = {VoxPhone(0),    Sidetone(1),  Motion(2), AudioMix(3, kAudioMixLocks),
                                 Sensitivity(4), Navigation(5)};
constexpr ClickRule kRulesC[] = {AudioMix(0, kAudioMixLocks),
                                 Sensitivity(1),
                                 Navigation(2),
                                 AudioBoost(3),
                                 Motion(4),
                                 VoxPhone(5),
                                 HdIntercom(6),
                                 EightWay(7),
                                 VoicePrompt(8),
                                 Sidetone(9),
                                 NoiseReduction(10)};
constexpr ClickRule kRulesD[] = {AudioMix(0, kAudioMixLocks),
                                 Sensitivity(1),
                                 Navigation(2),
                                 AudioBoost(3),
                                 SmartVolume(4),
                                 Motion(5),
                                 VoxPhone(6),
                                 HdIntercom(7),
                                 EightWay(8),
                                 VoicePrompt(9),
                                 FmGuide(10),
                                 Sidetone(11),
                                 NoiseReduction(12)};
constexpr ClickRule kRulesE[] = {AudioMix(0, kAudioMixLocks),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 Motion(4),
                                 VoxPhone(5),
                                 HdIntercom(6),
                                 EightWay(7),
                                 VoicePrompt(8),
                                 FmGuide(9),
                                 Sidetone(10),
                                 NoiseReduction(11),
                                 AudioBoost(12),
                                 {13, "HelpTextSpeakers", 160, kCombo},
                                 {14, "HelpTextEqualizerMusicPresets", 270, kCombo}};
constexpr ClickRule kRulesF[] = {AudioMix(0, kAudioMixLocks),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 Motion(4),
                                 VoxPhone(5),
                                 HdIntercom(6),
                                 EightWay(7),
                                 VoicePrompt(8),
                                 FmGuide(9),
                                 Sidetone(10),
                                 NoiseReduction(11),
                                 AudioBoost(12),
                                 HdSpeaker(13, kHdSpeakerEffects),
                                 Equalizer(14)};
constexpr ClickRule kRulesG[] = {AudioMix(0, kAudioMixLocks),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 Motion(4),
                                 VoxPhone(5),
                                 HdIntercom(6),
                                 EightWay(7),
                                 VoicePrompt(8),
                                 Sidetone(9),
                                 NoiseReduction(10),
                                 AudioBoost(11),
                                 HdSpeaker(12, kHdSpeakerEffects),
                                 Equalizer(13)};
constexpr ClickRule kRulesH[] = {AudioMix(0, kAudioMixLocks),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 VoxPhone(4),
                                 HdIntercom(5),
                                 EightWay(6),
                                 VoicePrompt(7),
                                 Sidetone(8),
                                 NoiseReduction(9),
                                 AudioBoost(10),
                                 HdSpeaker(11, kHdSpeakerEffects),
                                 Equalizer(12)};
constexpr ClickRule kRulesI[] = {AudioMix(0, kAudioMixLocks),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 VoxPhone(4),
                                 HdIntercom(5),
                                 EightWay(6),
                                 VoicePrompt(7),
                                 FmGuide(8),
                                 Sidetone(9),
                                 NoiseReduction(10),
                                 AudioBoost(11),
                                 HdSpeaker(12, kHdSpeakerEffects),
                                 Equalizer(13)};

// From 2.2 the variants other than 1 split by the device states.
constexpr Cond kFrom22{.firmware = FromFirmware(2, 2), .variants = kOtherVariants};

// Lettered as the grid's tables are (the grid's table J is case I here).
constexpr ClickCase Lettered(const char* letter, Cond cond, std::span<const ClickRule> rules) {
  return {.cond = cond, .rules = rules, .letter = letter};
}

const ClickCase kCases[] = {
    Lettered("A", {.firmware = BelowFirmware(1, 1)}, kRulesA),
    Lettered("B", {.firmware = BetweenFirmware(1, 1, 1, 2)}, kRulesB),
    Lettered("C", {.firmware = BetweenFirmware(1, 2, 1, 5)}, kRulesC),
    Lettered("D", {.firmware = BetweenFirmware(1, 5, 2, 5), .variants = kVariant1}, kRulesD),
    Lettered("E", {.firmware = FromFirmware(2, 5), .variants = kVariant1}, kRulesE),
    Lettered(
        "D",
        {.firmware = FromFirmware(1, 5), .fullFirmware = BelowFullFirmware(2, 0, 2, 3), .variants = kOtherVariants},
        kRulesD),
    Lettered(
        "F",
        {.firmware = BelowFirmware(2, 2), .fullFirmware = FromFullFirmware(2, 0, 2, 3), .variants = kOtherVariants},
        kRulesF),
    Lettered("G", WithStates(kFrom22, 4, 5), kRulesG),
    Lettered("H", WithStates(kFrom22, 4, 6), kRulesH),
    Lettered("I", WithStates(kFrom22, 3, 6), kRulesI),
    Lettered("F", kFrom22, kRulesF),
};

const ClickGroup kGroups[] = {{{0x4210}, kCases}};

}  // namespace

std::span<const ClickGroup> ClickRules4210() { return kGroups; }
