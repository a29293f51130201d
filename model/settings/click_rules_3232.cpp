// The click rules of 0x3232 to 0x3118: every switch is one bit of w0, w1,
// w3 or w4, the same bit on every product, stored inverted or, for Audio
// Boost, the voice prompt and noise reduction, direct. In every group but
// 0x3116 and 0x3118, turning HD Intercom or HD Voice on turns the intercom
// audio mix off and turning the mix on turns both off, each time rebuilding
// the grid; in 0x3116 the mix only locks HD Intercom while it is on. Only
// 0x3116 splits (by firmware); 0x3130 shows no rows.
#include "model/settings/bit_clicks.h"

namespace click_rules_3232 {

using namespace shared_clicks;
using namespace bit_clicks;

// The HD speaker accessory unlocks the equaliser (the row after it).
constexpr Pos kHdSpeakerW1Bit = WordBit(1, 13);
constexpr Effect kHdSpeakerUnlocksRow2[] = {DisableRows({2, -1, -1, -1}, When(kHdSpeakerW1Bit, kOff))};
constexpr ClickRule HdSpeakerW1(int row) {
  return {row, "HelpTextHdSpeakerAccessory", 180, Inverted(kHdSpeakerW1Bit), kHdSpeakerUnlocksRow2};
}

constexpr ClickRule kRules3162[] = {
    HeadsetLanguage(0), Equalizer(1),       VoxPhone(2),     VoxIntercom(3),       IntercomAudioMix(4),
    HdIntercom(5),      HdVoice(6),         VoicePrompt(7),  Sidetone(8),          NoiseReduction(9),
    FmGuide(10),        VoxSensitivity(11), SmartVolume(12), VolumeManagement(13), SensitivityWithRadio(14)};
// No intercom audio mix row, yet HD Intercom and HD Voice clear its bit as
// in the other groups.
constexpr ClickRule kRules3260[] = {
    HeadsetLanguage(0), Equalizer(1),    VoxPhone(2),          VoxIntercom(3),          HdIntercom(4),
    HdVoice(5),         VoicePrompt(6),  Sidetone(7),          NoiseReduction(8),       FmGuide(9),
    VoxSensitivity(10), SmartVolume(11), VolumeManagement(12), SensitivityWithRadio(13)};
constexpr ClickRule kRules3156[] = {HeadsetLanguageWithVoiceCommand(0),
                                    {1, "HelpTextEqualizerMusicPresetsShort", 270, kCombo},
                                    VoxPhone(2),
                                    VoxIntercom(3),
                                    IntercomAudioMix(4),
                                    HdIntercom(5),
                                    HdVoice(6),
                                    VoicePrompt(7),
                                    Sidetone(8),
                                    NoiseReduction(9),
                                    FmGuide(10),
                                    VoxSensitivity(11),
                                    SmartVolume(12),
                                    VolumeManagement(13),
                                    SensitivityWithRadio(14)};
constexpr ClickRule kRules3148[] = {UnitLanguage(0),
                                    Equalizer(1),
                                    AudioBoost(2),
                                    VoxPhone(3),
                                    VoxIntercom(4),
                                    IntercomAudioMix(5),
                                    HdIntercom(6),
                                    HdVoice(7),
                                    VoiceAssistant(8),
                                    VoicePrompt(9),
                                    Sidetone(10),
                                    NoiseReduction(11),
                                    FmGuide(12),
                                    VoxSensitivity(13),
                                    SmartVolume(14),
                                    VolumeManagement(15),
                                    SensitivityWithRadio(16),
                                    ReachOut(17)};
constexpr ClickRule kRules3320[] = {
    UnitLanguage(0),     Equalizer(1),       VoxPhone(2),     VoxIntercom(3),       IntercomAudioMix(4),
    HdIntercom(5),       HdVoice(6),         VoicePrompt(7),  Sidetone(8),          NoiseReduction(9),
    FmGuide(10),         VoxSensitivity(11), SmartVolume(12), VolumeManagement(13), SensitivityWithRadio(14),
    AdvancedFeatures(15)};
// 0x3310 and 0x3330: the HD speaker accessory ahead of the equaliser.
constexpr ClickRule kRules3310[] = {
    UnitLanguage(0),          HdSpeakerW1(1),      Equalizer(2),       VoxPhone(3),     VoxIntercom(4),
    IntercomAudioMix(5),      HdIntercom(6),       HdVoice(7),         VoicePrompt(8),  Sidetone(9),
    NoiseReduction(10),       FmGuide(11),         VoxSensitivity(12), SmartVolume(13), VolumeManagement(14),
    SensitivityWithRadio(15), AdvancedFeatures(16)};
// 0x3118: HD Intercom without the mix.
constexpr ClickRule kRules3118[] = {UnitLanguage(0),     AudioBoost(1),          VoxPhone(2), HdIntercomAlone(3),
                                    VoicePrompt(4),      NoiseReduction(5),      FmGuide(6),  VoxSensitivity(7),
                                    VolumeManagement(8), SensitivityWithRadio(9)};

const ClickCase kCases3232[] = {{"0x3232", {}, kMusicPresetHeadsetRules}};
const ClickCase kCases3162[] = {{"0x3162", {}, kRules3162}};
const ClickCase kCases3260[] = {{"0x3260", {}, kRules3260}};
const ClickCase kCases3156[] = {{"0x3156", {}, kRules3156}};
const ClickCase kCases3148[] = {{"0x3148", {}, kRules3148}};
const ClickCase kCases3320[] = {{"0x3320", {}, kRules3320}};
const ClickCase kCases3310[] = {{"0x3310", {}, kRules3310}};
const ClickCase kCases3330[] = {{"0x3330", {}, kRules3310}};
const ClickCase kCases3116[] = {
    // 0x3116: the rows of 0x3110 from 2.1, with the guest mode below 2.0 only.
    {"A: below 2.0", {.firmware = BelowFirmware(2, 0)}, kFamilyRulesWithLanguage},
    {"B: 2.0 or later", {.firmware = FromFirmware(2, 0)}, kFamilyRulesWithLanguageWithoutGuestMode},
};
// No rows: neither a help button nor a switch press does anything.
const ClickCase kCases3130[] = {{"0x3130", {}, {}, OtherRows::Nothing, OtherRows::Nothing}};
const ClickCase kCases3118[] = {{"0x3118", {}, kRules3118}};

const ClickGroup kGroups[] = {
    {{0x3232, 0x3233}, kCases3232}, {{0x3162, 0x3900}, kCases3162},
    {{0x3260}, kCases3260},         {{0x3156, 0x3240, 0x3213}, kCases3156},
    {{0x3148, 0x3154}, kCases3148}, {{0x3320}, kCases3320},
    {{0x3310}, kCases3310},         {{0x3330}, kCases3330},
    {{0x3116}, kCases3116},         {{0x3130}, kCases3130},
    {{0x3118}, kCases3118},
};

}  // namespace click_rules_3232

std::span<const ClickGroup> ClickRules3232() { return click_rules_3232::kGroups; }
