// The click rules of 0x3232 to 0x3118: every switch is one bit of w0, w1,
// w3 or w4, the same bit on every product, stored inverted or, for Audio
// Boost, the voice prompt and noise reduction, direct. In every group but
// 0x3116 and 0x3118, turning HD Intercom or HD Voice on turns the intercom
// audio mix off and turning the mix on turns both off, each time rebuilding
// the grid; in 0x3116 the mix only locks HD Intercom while it is on. Only
// 0x3116 splits (by firmware); 0x3130 shows no rows.
#include "model/settings/shared_clicks.h"

namespace {

using shared_clicks::kOff;
using shared_clicks::kOn;

constexpr Pos kMixBit = WordBit(1, 11);
constexpr Pos kHdIntercomBit = WordBit(0, 11);
constexpr Pos kHdVoiceBit = WordBit(3, 10);
constexpr Pos kHdSpeakerBit = WordBit(1, 13);

// The intercom audio mix and HD audio exclude each other.
constexpr Effect kMixOff[] = {Write(kMixBit, 0), kRebuild};
constexpr Effect kHdOff[] = {Write(kHdIntercomBit, 0), Write(kHdVoiceBit, 0), kRebuild};
constexpr Effect kMixOnTurnsHdOff[] = {If(When(kMixBit, kOn), {}, kHdOff)};
constexpr Effect kHdIntercomOnTurnsMixOff[] = {If(When(kHdIntercomBit, kOn), {}, kMixOff)};
constexpr Effect kHdVoiceOnTurnsMixOff[] = {If(When(kHdVoiceBit, kOn), {}, kMixOff)};
// 0x3116: the mix locks HD Intercom while it is on.
constexpr Effect kMixLocksRow5[] = {DisableRows({5, -1, -1, -1}, kBoxUnchecked)};
// The HD speaker accessory unlocks the equaliser (the row after it).
constexpr Effect kHdSpeakerUnlocksRow2[] = {DisableRows({2, -1, -1, -1}, When(kHdSpeakerBit, kOff))};

// Choices.
constexpr ClickRule HeadsetLanguage(int row) { return {row, "HelpTextHeadsetLanguage", 180, kCombo}; }
constexpr ClickRule HeadsetLanguageWithVoiceCommand(int row) {
  return {row, "HelpTextHeadsetLanguageWithVoiceCommand", 180, kCombo};
}
constexpr ClickRule UnitLanguage(int row) { return {row, "HelpTextUnitLanguage", 180, kCombo}; }
constexpr ClickRule Equalizer(int row) { return {row, "HelpTextEqualizer", 270, kCombo}; }
constexpr ClickRule VoxSensitivity(int row) { return {row, "HelpTextVoxSensitivity", 180, kCombo}; }
constexpr ClickRule SmartVolume(int row) { return {row, "HelpTextSmartVolumeControl", 170, kCombo}; }
constexpr ClickRule BackgroundSensitivity(int row) {
  return {row, "HelpTextBackgroundAudioSensitivityWithRadio", 240, kCombo};
}

// Switches.
constexpr ClickRule AudioBoost(int row) { return {row, "HelpTextAudioBoost", 150, Direct(WordBit(0, 10))}; }
constexpr ClickRule VoxPhone(int row) { return {row, "HelpTextVoxPhone", 150, Inverted(WordBit(0, 0))}; }
constexpr ClickRule VoxIntercom(int row) { return {row, "HelpTextVoxIntercom", 230, Inverted(WordBit(0, 1))}; }
constexpr ClickRule IntercomAudioMix(int row, std::span<const Effect> effects = kMixOnTurnsHdOff) {
  return {row, "HelpTextIntercomAudioMix", 280, Inverted(kMixBit), effects};
}
constexpr ClickRule HdIntercom(int row, std::span<const Effect> effects = kHdIntercomOnTurnsMixOff) {
  return {row, "HelpTextHdIntercom", 160, Inverted(kHdIntercomBit), effects};
}
// HD Intercom with no coupling (0x3116, 0x3118).
constexpr ClickRule HdIntercomAlone(int row) { return HdIntercom(row, {}); }
constexpr ClickRule HdVoice(int row) {
  return {row, "HelpTextHdVoice", 160, Inverted(kHdVoiceBit), kHdVoiceOnTurnsMixOff};
}
constexpr ClickRule VoiceAssistant(int row) { return {row, "HelpTextVoiceAssistant", 240, Inverted(WordBit(4, 8))}; }
constexpr ClickRule VoicePrompt(int row) { return {row, "HelpTextVoicePrompt", 130, Direct(WordBit(0, 3))}; }
constexpr ClickRule HighQualityA2dp(int row) { return {row, "HelpTextHighQualityA2dp", 160, Inverted(WordBit(0, 5))}; }
constexpr ClickRule Sidetone(int row) { return {row, "HelpTextSidetone", 160, Inverted(WordBit(0, 8))}; }
constexpr ClickRule NoiseReduction(int row) { return {row, "HelpTextNoiseReduction", 160, Direct(WordBit(0, 9))}; }
constexpr ClickRule FmGuide(int row) { return {row, "HelpTextFmStationGuide", 190, Inverted(WordBit(0, 12))}; }
constexpr ClickRule GuestMode(int row) { return {row, "HelpTextGuestMode", 260, Inverted(WordBit(0, 15))}; }
constexpr ClickRule VolumeManagement(int row) {
  return {row, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220, Inverted(WordBit(1, 6))};
}
constexpr ClickRule VoiceCommand(int row) { return {row, "HelpTextVoiceCommand", 180, Inverted(WordBit(1, 10))}; }
constexpr ClickRule AdvancedFeatures(int row) {
  return {row, "HelpTextAdvancedFeatures", 240, Inverted(WordBit(1, 12))};
}
constexpr ClickRule HdSpeaker(int row) {
  return {row, "HelpTextHdSpeakerAccessory", 180, Inverted(kHdSpeakerBit), kHdSpeakerUnlocksRow2};
}
constexpr ClickRule ReachOut(int row) { return {row, "HelpTextMeshReachOut", 240, Inverted(WordBit(4, 9))}; }

// 0x3232 and 0x3233 show the music presets' text in a taller box.
constexpr ClickRule kRules3232[] = {HeadsetLanguageWithVoiceCommand(0),
                                    {1, "HelpTextEqualizerMusicPresets", 310, kCombo},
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
                                    BackgroundSensitivity(16),
                                    ReachOut(17)};
constexpr ClickRule kRules3162[] = {
    HeadsetLanguage(0), Equalizer(1),       VoxPhone(2),     VoxIntercom(3),       IntercomAudioMix(4),
    HdIntercom(5),      HdVoice(6),         VoicePrompt(7),  Sidetone(8),          NoiseReduction(9),
    FmGuide(10),        VoxSensitivity(11), SmartVolume(12), VolumeManagement(13), BackgroundSensitivity(14)};
// No intercom audio mix row, yet HD Intercom and HD Voice clear its bit as
// in the other groups.
constexpr ClickRule kRules3260[] = {
    HeadsetLanguage(0), Equalizer(1),    VoxPhone(2),          VoxIntercom(3),           HdIntercom(4),
    HdVoice(5),         VoicePrompt(6),  Sidetone(7),          NoiseReduction(8),        FmGuide(9),
    VoxSensitivity(10), SmartVolume(11), VolumeManagement(12), BackgroundSensitivity(13)};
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
                                    BackgroundSensitivity(14)};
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
                                    BackgroundSensitivity(16),
                                    ReachOut(17)};
constexpr ClickRule kRules3320[] = {
    UnitLanguage(0),     Equalizer(1),       VoxPhone(2),     VoxIntercom(3),       IntercomAudioMix(4),
    HdIntercom(5),       HdVoice(6),         VoicePrompt(7),  Sidetone(8),          NoiseReduction(9),
    FmGuide(10),         VoxSensitivity(11), SmartVolume(12), VolumeManagement(13), BackgroundSensitivity(14),
    AdvancedFeatures(15)};
// 0x3310 and 0x3330: the HD speaker accessory ahead of the equaliser.
constexpr ClickRule kRules3310[] = {
    UnitLanguage(0),           HdSpeaker(1),        Equalizer(2),       VoxPhone(3),     VoxIntercom(4),
    IntercomAudioMix(5),       HdIntercom(6),       HdVoice(7),         VoicePrompt(8),  Sidetone(9),
    NoiseReduction(10),        FmGuide(11),         VoxSensitivity(12), SmartVolume(13), VolumeManagement(14),
    BackgroundSensitivity(15), AdvancedFeatures(16)};
// 0x3116: A (below 2.0) has the guest mode at row 11, B moves the rows
// after it up by one.
constexpr ClickRule kRules3116A[] = {UnitLanguage(0),
                                     AudioBoost(1),
                                     VoxPhone(2),
                                     VoxIntercom(3),
                                     IntercomAudioMix(4, kMixLocksRow5),
                                     HdIntercomAlone(5),
                                     VoicePrompt(6),
                                     HighQualityA2dp(7),
                                     Sidetone(8),
                                     NoiseReduction(9),
                                     FmGuide(10),
                                     GuestMode(11),
                                     VoxSensitivity(12),
                                     SmartVolume(13),
                                     VolumeManagement(14),
                                     BackgroundSensitivity(15),
                                     VoiceCommand(16)};
constexpr ClickRule kRules3116B[] = {UnitLanguage(0),
                                     AudioBoost(1),
                                     VoxPhone(2),
                                     VoxIntercom(3),
                                     IntercomAudioMix(4, kMixLocksRow5),
                                     HdIntercomAlone(5),
                                     VoicePrompt(6),
                                     HighQualityA2dp(7),
                                     Sidetone(8),
                                     NoiseReduction(9),
                                     FmGuide(10),
                                     VoxSensitivity(11),
                                     SmartVolume(12),
                                     VolumeManagement(13),
                                     BackgroundSensitivity(14),
                                     VoiceCommand(15)};
// 0x3118: HD Intercom without the mix.
constexpr ClickRule kRules3118[] = {UnitLanguage(0),     AudioBoost(1),           VoxPhone(2), HdIntercomAlone(3),
                                    VoicePrompt(4),      NoiseReduction(5),       FmGuide(6),  VoxSensitivity(7),
                                    VolumeManagement(8), BackgroundSensitivity(9)};

const ClickCase kCases3232[] = {{"0x3232", {}, kRules3232}};
const ClickCase kCases3162[] = {{"0x3162", {}, kRules3162}};
const ClickCase kCases3260[] = {{"0x3260", {}, kRules3260}};
const ClickCase kCases3156[] = {{"0x3156", {}, kRules3156}};
const ClickCase kCases3148[] = {{"0x3148", {}, kRules3148}};
const ClickCase kCases3320[] = {{"0x3320", {}, kRules3320}};
const ClickCase kCases3310[] = {{"0x3310", {}, kRules3310}};
const ClickCase kCases3330[] = {{"0x3330", {}, kRules3310}};
const ClickCase kCases3116[] = {
    {"A: below 2.0", {.firmware = BelowFirmware(2, 0)}, kRules3116A},
    {"B: 2.0 or later", {.firmware = FromFirmware(2, 0)}, kRules3116B},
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

}  // namespace

std::span<const ClickGroup> ClickRules3232() { return kGroups; }
