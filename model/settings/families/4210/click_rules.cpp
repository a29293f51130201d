// The click rules of 0x4210.
#include "model/settings/word2_clicks.h"

namespace family_4210 {
namespace click_rules {

using namespace shared_clicks;
using namespace word2_clicks;

constexpr ClickRule kMotion{"HelpTextMotionSensorSensitivity", 170, kCombo};

// The HD speaker accessory switches between Audio Boost and the equaliser;
// turned on, it turns Audio Boost off.
constexpr Effect kBoostOff[] = {Write(kAudioBoostBitW2, 0), RecreateAudioBoost(kAudioBoostBitW2)};
constexpr Effect kHdSpeakerEffects[] = {
    Relock({kAudioBoostBitW2}), Relock({SETTING(AudioEqualizerW4At12To14)}),
    If(When(kAudioBoostBitW2, Test::NonZero), When(kHdSpeakerBitW4, Test::NonZero), kBoostOff)};

constexpr ClickRule HdSpeaker(std::span<const Effect> effects) {
  return {"HelpTextHdSpeakerAccessory", 160, SwitchAt(kHdSpeakerBitW4), effects};
}

constexpr ClickRule kRulesA[] = {kVoxPhone, kSidetone, AudioMix(kAudioMixLocks), kSensitivity};
constexpr ClickRule kRulesB[] = {kVoxPhone, kSidetone, kMotion, AudioMix(kAudioMixLocks), kSensitivity, kNavigation};
// From 1.2 the audio mix leads; the later tables add the smart volume, drop
// the motion sensor (device state 2 of 6), the FM Station Guide (device
// state 4) and bring the HD speaker accessory with Audio Boost last.
constexpr std::array kMixFirst{AudioMix(kAudioMixLocks), kSensitivity, kNavigation};
constexpr std::array kVoxToPrompt{kVoxPhone, kHdIntercom, kEightWay, kVoicePrompt};
constexpr std::array kGuide{kFmGuide};
constexpr std::array kSidetoneAndNoiseReduction{kSidetone, kNoiseReduction};
constexpr std::array kSpeakerChoice{kAudioBoost, ClickRule{"HelpTextSpeakers", 160, kCombo},
                                    ClickRule{"HelpTextEqualizerMusicPresets", 270, kCombo}};
constexpr std::array kHdSpeakerRules{kAudioBoost, HdSpeaker(kHdSpeakerEffects), kEqualizer};
constexpr auto kRulesC =
    JoinRows(kMixFirst, std::array{kAudioBoost, kMotion}, kVoxToPrompt, kSidetoneAndNoiseReduction);
constexpr auto kRulesD = JoinRows(kMixFirst, std::array{kAudioBoost, kSmartVolume, kMotion}, kVoxToPrompt, kGuide,
                                  kSidetoneAndNoiseReduction);
constexpr auto kRulesE = JoinRows(kMixFirst, std::array{kSmartVolume, kMotion}, kVoxToPrompt, kGuide,
                                  kSidetoneAndNoiseReduction, kSpeakerChoice);
constexpr auto kRulesF = JoinRows(kMixFirst, std::array{kSmartVolume, kMotion}, kVoxToPrompt, kGuide,
                                  kSidetoneAndNoiseReduction, kHdSpeakerRules);
constexpr auto kRulesG =
    JoinRows(kMixFirst, std::array{kSmartVolume, kMotion}, kVoxToPrompt, kSidetoneAndNoiseReduction, kHdSpeakerRules);
constexpr auto kRulesH =
    JoinRows(kMixFirst, std::array{kSmartVolume}, kVoxToPrompt, kSidetoneAndNoiseReduction, kHdSpeakerRules);
constexpr auto kRulesI =
    JoinRows(kMixFirst, std::array{kSmartVolume}, kVoxToPrompt, kGuide, kSidetoneAndNoiseReduction, kHdSpeakerRules);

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

const ClickGroup kGroups[] = {
    {{0x4210}, kCases},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_4210
