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
#include "model/settings/bit_clicks.h"

namespace click_rules_3211 {

using namespace shared_clicks;
using namespace bit_clicks;

constexpr ClickRule AudioBoostVolume(int row) { return {row, "HelpTextAudioBoostVolume", 150, Direct(kAudioBoostBit)}; }

// --- 0x3211 ---------------------------------------------------------------------------

// A: device state 4, standard rows; B: device state 4, partner rows; C and
// D: any other device state, with the FM Station Guide.
constexpr ClickRule kRules3211A[] = {
    HeadsetLanguage(0),   EqualizerBySpeakers(1),   VoxPhone(2),
    VoxIntercom(3),       IntercomAudioMix(4),      HdIntercom(5),
    HdVoice(6),           VoicePrompt(7),           Sidetone(8),
    NoiseReduction(9),    VoxSensitivity(10),       SmartVolume(11),
    VolumeManagement(12), SensitivityWithRadio(13), ReachOut(14),
    AudioBoostVolume(15),
};
constexpr ClickRule kRules3211B[] = {
    HeadsetLanguage(0), PartnerMicrophone(1), Speakers(2),          PartnerEqualizerBySpeakers(3),
    VoxPhone(4),        VoxIntercom(5),       IntercomAudioMix(6),  HdIntercom(7),
    HdVoice(8),         VoicePrompt(9),       Sidetone(10),         NoiseReduction(11),
    VoxSensitivity(12), SmartVolume(13),      VolumeManagement(14), SensitivityWithRadio(15),
    ReachOut(16),       AudioBoostVolume(17),
};
constexpr ClickRule kRules3211C[] = {
    HeadsetLanguage(0),
    EqualizerBySpeakers(1),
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
    SensitivityWithRadio(14),
    ReachOut(15),
    AudioBoostVolume(16),
};
constexpr ClickRule kRules3211D[] = {
    HeadsetLanguage(0),
    PartnerMicrophone(1),
    Speakers(2),
    PartnerEqualizerBySpeakers(3),
    VoxPhone(4),
    VoxIntercom(5),
    IntercomAudioMix(6),
    HdIntercom(7),
    HdVoice(8),
    VoicePrompt(9),
    Sidetone(10),
    NoiseReduction(11),
    FmGuide(12),
    VoxSensitivity(13),
    SmartVolume(14),
    VolumeManagement(15),
    SensitivityWithRadio(16),
    ReachOut(17),
    AudioBoostVolume(18),
};

// --- 0x3215 ---------------------------------------------------------------------------

// The mix locks HD Intercom (row 7) while it is on, and with no HD Voice
// row it turns HD Intercom off alone.
constexpr Effect kHdIntercomOff[] = {Write(kHdIntercomBit, 0), kRebuild};
constexpr Effect kMixLocksRow7AndTurnsHdIntercomOff[] = {DisableRows({7, -1, -1, -1}, kBoxUnchecked),
                                                         If(When(kMixBit, kOn), {}, kHdIntercomOff)};

// The HD speaker accessory (row 2) stores speaker code 8 for Enable, 10 for
// Disable.
constexpr ClickRule kRules3215[] = {
    HeadsetLanguage(0),
    AudioBoost(1),
    {2, "HelpTextHdSpeakerAccessory", 180, Constants(SETTING(SpeakerAccessoryW4At0To3), 0, 2), kHdSpeakerEffects<2>},
    EqualizerBySpeakers(3),
    VoxPhone(4),
    VoxIntercom(5),
    IntercomAudioMix(6, kMixLocksRow7AndTurnsHdIntercomOff),
    HdIntercom(7),
    VoicePrompt(8),
    Sidetone(9),
    NoiseReduction(10),
    FmGuide(11),
    VoxSensitivity(12),
    SmartVolume(13),
    VolumeManagement(14),
    SensitivityWithRadio(15)};

// --- 0x3212, 0x321A, 0x3216, 0x3219 and 0x3221 -------------------------------------------

// A: standard rows; B: partner rows. Reach-Out ends both.
constexpr ClickRule kRules3212A[] = {HeadsetLanguageWithVoiceCommand(0),
                                     EqualizerBySpeakers(1),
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
constexpr ClickRule kRules3212B[] = {HeadsetLanguageWithVoiceCommand(0),
                                     PartnerMicrophone(1),
                                     Speakers(2),
                                     PartnerEqualizerBySpeakers(3),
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
                                     SensitivityWithRadio(18),
                                     ReachOut(19)};
// 0x3221: the partner rows without Reach-Out.
constexpr ClickRule kRules3221[] = {HeadsetLanguageWithVoiceCommand(0),
                                    PartnerMicrophone(1),
                                    Speakers(2),
                                    PartnerEqualizerBySpeakers(3),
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
                                    SensitivityWithRadio(18)};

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

}  // namespace click_rules_3211

std::span<const ClickGroup> ClickRules3211() { return click_rules_3211::kGroups; }
