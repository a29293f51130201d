// The click rules of 0x3211, 0x3215, 0x3212, 0x321A, 0x3216, 0x3219 and
// 0x3221: every switch is one bit of w0, w1, w3 or w4, the same bit and
// sense on every product (inverted, but direct for the voice prompt, noise
// reduction and Audio Boost); the partner microphone and 0x3215's HD speaker
// accessory write the accessory codes of w4. The intercom audio mix and HD
// Intercom / HD Voice exclude each other, each change rebuilding the grid.
// The speaker-accessory code recognition read chooses the standard rows
// (0 to 7) or those with the partner accessories (8 to 15); any other code
// has no rules. 0x3211 also splits by the device state (4 drops the FM
// Station Guide).
#include "model/settings/shared_clicks.h"

namespace {

using shared_clicks::kOn;

constexpr Pos kAudioBoostBit = WordBit(0, 10);
constexpr Pos kHdIntercomBit = WordBit(0, 11);
constexpr Pos kMixBit = WordBit(1, 11);
constexpr Pos kHdVoiceBit = WordBit(3, 10);

// The intercom audio mix turned on turns HD Intercom and HD Voice off; HD
// Intercom or HD Voice turned on turns the mix off.
constexpr Effect kHdOff[] = {Write(kHdIntercomBit, 0), Write(kHdVoiceBit, 0), kRebuild};
constexpr Effect kMixOff[] = {Write(kMixBit, 0), kRebuild};
constexpr Effect kMixOnTurnsHdOff[] = {If(When(kMixBit, kOn), {}, kHdOff)};
constexpr Effect kHdIntercomOnTurnsMixOff[] = {If(When(kHdIntercomBit, kOn), {}, kMixOff)};
constexpr Effect kHdVoiceOnTurnsMixOff[] = {If(When(kHdVoiceBit, kOn), {}, kMixOff)};

// Choices. The equaliser's help follows the working copy's speaker code:
// the music presets' text at code 1 on the standard rows, 9 on the partner
// rows, in a box 310 high.
constexpr ClickRule HeadsetLanguage(int row) { return {row, "HelpTextHeadsetLanguage", 180, kCombo}; }
constexpr ClickRule HeadsetLanguageWithVoiceCommand(int row) {
  return {row, "HelpTextHeadsetLanguageWithVoiceCommand", 180, kCombo};
}
constexpr HelpChoice kMusicPresetsAt1{SETTING(SpeakerAccessoryW4At0To3), 1, "HelpTextEqualizerMusicPresets"};
constexpr HelpChoice kMusicPresetsAt9{SETTING(SpeakerAccessoryW4At0To3), 9, "HelpTextEqualizerMusicPresets"};
constexpr ClickRule Equalizer(int row) { return {row, "HelpTextEqualizer", 310, kCombo, {}, &kMusicPresetsAt1}; }
constexpr ClickRule PartnerEqualizer(int row) { return {row, "HelpTextEqualizer", 310, kCombo, {}, &kMusicPresetsAt9}; }
constexpr ClickRule Speakers(int row) { return {row, "HelpTextSpeakers", 180, kCombo}; }
constexpr ClickRule VoxSensitivity(int row) { return {row, "HelpTextVoxSensitivity", 180, kCombo}; }
constexpr ClickRule SmartVolume(int row) { return {row, "HelpTextSmartVolumeControl", 170, kCombo}; }
constexpr ClickRule BackgroundSensitivity(int row) {
  return {row, "HelpTextBackgroundAudioSensitivityWithRadio", 240, kCombo};
}

// Switches.
constexpr ClickRule AudioBoost(int row) { return {row, "HelpTextAudioBoost", 150, Direct(kAudioBoostBit)}; }
constexpr ClickRule AudioBoostVolume(int row) { return {row, "HelpTextAudioBoostVolume", 150, Direct(kAudioBoostBit)}; }
constexpr ClickRule VoxPhone(int row) { return {row, "HelpTextVoxPhone", 150, Inverted(WordBit(0, 0))}; }
constexpr ClickRule VoxIntercom(int row) { return {row, "HelpTextVoxIntercom", 230, Inverted(WordBit(0, 1))}; }
constexpr ClickRule IntercomAudioMix(int row) {
  return {row, "HelpTextIntercomAudioMix", 280, Inverted(kMixBit), kMixOnTurnsHdOff};
}
constexpr ClickRule HdIntercom(int row) {
  return {row, "HelpTextHdIntercom", 160, Inverted(kHdIntercomBit), kHdIntercomOnTurnsMixOff};
}
constexpr ClickRule HdVoice(int row) {
  return {row, "HelpTextHdVoice", 160, Inverted(kHdVoiceBit), kHdVoiceOnTurnsMixOff};
}
constexpr ClickRule VoiceAssistant(int row) { return {row, "HelpTextVoiceAssistant", 240, Inverted(WordBit(4, 8))}; }
constexpr ClickRule VoicePrompt(int row) { return {row, "HelpTextVoicePrompt", 130, Direct(WordBit(0, 3))}; }
constexpr ClickRule Sidetone(int row) { return {row, "HelpTextSidetone", 160, Inverted(WordBit(0, 8))}; }
constexpr ClickRule NoiseReduction(int row) { return {row, "HelpTextNoiseReduction", 160, Direct(WordBit(0, 9))}; }
constexpr ClickRule FmGuide(int row) { return {row, "HelpTextFmStationGuide", 190, Inverted(WordBit(0, 12))}; }
constexpr ClickRule VolumeManagement(int row) {
  return {row, "HelpTextBackgroundAudioVolumeManagementWithRadio", 220, Inverted(WordBit(1, 6))};
}
constexpr ClickRule ReachOut(int row) { return {row, "HelpTextMeshReachOut", 240, Inverted(WordBit(4, 9))}; }
// Enable stores microphone code 9, Disable code 8.
constexpr ClickRule PartnerMicrophone(int row) {
  return {row, "HelpTextPartnerMicrophone", 150, Inverted(SETTING(MicAccessoryW4At4To7))};
}

// --- 0x3211 ---------------------------------------------------------------------------

// A: device state 4, standard rows; B: device state 4, partner rows; C and
// D: any other device state, with the FM Station Guide.
constexpr ClickRule kRules3211A[] = {
    HeadsetLanguage(0),   Equalizer(1),
    VoxPhone(2),          VoxIntercom(3),
    IntercomAudioMix(4),  HdIntercom(5),
    HdVoice(6),           VoicePrompt(7),
    Sidetone(8),          NoiseReduction(9),
    VoxSensitivity(10),   SmartVolume(11),
    VolumeManagement(12), BackgroundSensitivity(13),
    ReachOut(14),         AudioBoostVolume(15),
};
constexpr ClickRule kRules3211B[] = {
    HeadsetLanguage(0), PartnerMicrophone(1), Speakers(2),          PartnerEqualizer(3),
    VoxPhone(4),        VoxIntercom(5),       IntercomAudioMix(6),  HdIntercom(7),
    HdVoice(8),         VoicePrompt(9),       Sidetone(10),         NoiseReduction(11),
    VoxSensitivity(12), SmartVolume(13),      VolumeManagement(14), BackgroundSensitivity(15),
    ReachOut(16),       AudioBoostVolume(17),
};
constexpr ClickRule kRules3211C[] = {
    HeadsetLanguage(0), Equalizer(1),         VoxPhone(2),     VoxIntercom(3),       IntercomAudioMix(4),
    HdIntercom(5),      HdVoice(6),           VoicePrompt(7),  Sidetone(8),          NoiseReduction(9),
    FmGuide(10),        VoxSensitivity(11),   SmartVolume(12), VolumeManagement(13), BackgroundSensitivity(14),
    ReachOut(15),       AudioBoostVolume(16),
};
constexpr ClickRule kRules3211D[] = {
    HeadsetLanguage(0),   PartnerMicrophone(1),      Speakers(2),   PartnerEqualizer(3),  VoxPhone(4),
    VoxIntercom(5),       IntercomAudioMix(6),       HdIntercom(7), HdVoice(8),           VoicePrompt(9),
    Sidetone(10),         NoiseReduction(11),        FmGuide(12),   VoxSensitivity(13),   SmartVolume(14),
    VolumeManagement(15), BackgroundSensitivity(16), ReachOut(17),  AudioBoostVolume(18),
};

// --- 0x3215 ---------------------------------------------------------------------------

// The HD speaker accessory: Enable stores speaker code 8, Disable code 10.
// On, it locks Audio Boost (row 1) and unlocks the equaliser (row 3); turned
// on, it turns Audio Boost off and makes its switch anew.
constexpr Effect kBoostOffRow1[] = {Write(kAudioBoostBit, 1), RecreateAudioBoost(1)};
constexpr Effect kHdSpeakerEffects[] = {DisableRows({1, -1, -1, -1}, kBoxUnchecked),
                                        DisableRows({3, -1, -1, -1}, kBoxChecked),
                                        If(kBoxUnchecked, {}, kBoostOffRow1)};
// The mix locks HD Intercom (row 7) while it is on, and with no HD Voice
// row it turns HD Intercom off alone.
constexpr Effect kHdIntercomOff[] = {Write(kHdIntercomBit, 0), kRebuild};
constexpr Effect kMixLocksRow7AndTurnsHdIntercomOff[] = {DisableRows({7, -1, -1, -1}, kBoxUnchecked),
                                                         If(When(kMixBit, kOn), {}, kHdIntercomOff)};

constexpr ClickRule kRules3215[] = {
    HeadsetLanguage(0),
    AudioBoost(1),
    {2, "HelpTextHdSpeakerAccessory", 180, Constants(SETTING(SpeakerAccessoryW4At0To3), 0, 2), kHdSpeakerEffects},
    Equalizer(3),
    VoxPhone(4),
    VoxIntercom(5),
    {6, "HelpTextIntercomAudioMix", 280, Inverted(kMixBit), kMixLocksRow7AndTurnsHdIntercomOff},
    HdIntercom(7),
    VoicePrompt(8),
    Sidetone(9),
    NoiseReduction(10),
    FmGuide(11),
    VoxSensitivity(12),
    SmartVolume(13),
    VolumeManagement(14),
    BackgroundSensitivity(15)};

// --- 0x3212, 0x321A, 0x3216, 0x3219 and 0x3221 -------------------------------------------

// A: standard rows; B: partner rows. Reach-Out ends both.
constexpr ClickRule kRules3212A[] = {HeadsetLanguageWithVoiceCommand(0),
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
constexpr ClickRule kRules3212B[] = {HeadsetLanguageWithVoiceCommand(0),
                                     PartnerMicrophone(1),
                                     Speakers(2),
                                     PartnerEqualizer(3),
                                     AudioBoost(4),
                                     VoxPhone(5),
                                     VoxIntercom(6),
                                     IntercomAudioMix(7),
                                     HdIntercom(8),
                                     HdVoice(9),
                                     VoiceAssistant(10),
                                     VoicePrompt(11),
                                     Sidetone(12),
                                     NoiseReduction(13),
                                     FmGuide(14),
                                     VoxSensitivity(15),
                                     SmartVolume(16),
                                     VolumeManagement(17),
                                     BackgroundSensitivity(18),
                                     ReachOut(19)};
// 0x3221: the partner rows without Reach-Out.
constexpr ClickRule kRules3221[] = {HeadsetLanguageWithVoiceCommand(0),
                                    PartnerMicrophone(1),
                                    Speakers(2),
                                    PartnerEqualizer(3),
                                    AudioBoost(4),
                                    VoxPhone(5),
                                    VoxIntercom(6),
                                    IntercomAudioMix(7),
                                    HdIntercom(8),
                                    HdVoice(9),
                                    VoiceAssistant(10),
                                    VoicePrompt(11),
                                    Sidetone(12),
                                    NoiseReduction(13),
                                    FmGuide(14),
                                    VoxSensitivity(15),
                                    SmartVolume(16),
                                    VolumeManagement(17),
                                    BackgroundSensitivity(18)};

constexpr ValueSet kState4 = ValueSet::OneOf({4});
constexpr ValueSet kOtherStates = ValueSet::NoneOf({4});
constexpr ValueSet kStandardCodes = ValueSet::Range(0, 7);
constexpr ValueSet kPartnerCodes = ValueSet::Range(8, 15);

const ClickCase kCases3211[] = {
    {"A: device state 4, codes 0 to 7", {.states = kState4, .accessories = kStandardCodes}, kRules3211A},
    {"B: device state 4, codes 8 to 15", {.states = kState4, .accessories = kPartnerCodes}, kRules3211B},
    {"C: codes 0 to 7", {.states = kOtherStates, .accessories = kStandardCodes}, kRules3211C},
    {"D: codes 8 to 15", {.states = kOtherStates, .accessories = kPartnerCodes}, kRules3211D},
};
const ClickCase kCases3215[] = {{"0x3215", {}, kRules3215}};
const ClickCase kCases3212[] = {
    {"A: codes 0 to 7", {.accessories = kStandardCodes}, kRules3212A},
    {"B: codes 8 to 15", {.accessories = kPartnerCodes}, kRules3212B},
};
const ClickCase kCases3221[] = {{"0x3221", {}, kRules3221}};

const ClickGroup kGroups[] = {
    {{0x3211}, kCases3211},
    {{0x3215}, kCases3215},
    {{0x3212, 0x321A, 0x3216, 0x3219}, kCases3212},
    {{0x3221}, kCases3221},
};

}  // namespace

std::span<const ClickGroup> ClickRules3211() { return kGroups; }
