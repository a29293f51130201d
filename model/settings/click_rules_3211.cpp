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

namespace {

using namespace shared_clicks;
using namespace bit_clicks;

constexpr ClickRule kAudioBoostVolume{"HelpTextAudioBoostVolume", 150, SwitchAt(kAudioBoostBit, Sense::OffWhenSet)};

// --- 0x3211 ---------------------------------------------------------------------------

// A: device state 4, standard rows; B: device state 4, partner rows; C and
// D: any other device state, with the FM Station Guide.
constexpr ClickRule kRules3211A[] = {kHeadsetLanguage,  kEqualizerBySpeakers,  kVoxPhone,       kVoxIntercom,
                                     kIntercomAudioMix, kHdIntercom,           kHdVoice,        kVoicePrompt,
                                     kSidetone,         kNoiseReduction,       kVoxSensitivity, kSmartVolume,
                                     kVolumeManagement, kSensitivityWithRadio, kReachOut,       kAudioBoostVolume};
constexpr ClickRule kRules3211B[] = {
    kHeadsetLanguage, kPartnerMicrophone, kSpeakers,         kPartnerEqualizerBySpeakers,
    kVoxPhone,        kVoxIntercom,       kIntercomAudioMix, kHdIntercom,
    kHdVoice,         kVoicePrompt,       kSidetone,         kNoiseReduction,
    kVoxSensitivity,  kSmartVolume,       kVolumeManagement, kSensitivityWithRadio,
    kReachOut,        kAudioBoostVolume};
constexpr ClickRule kRules3211C[] = {kHeadsetLanguage,
                                     kEqualizerBySpeakers,
                                     kVoxPhone,
                                     kVoxIntercom,
                                     kIntercomAudioMix,
                                     kHdIntercom,
                                     kHdVoice,
                                     kVoicePrompt,
                                     kSidetone,
                                     kNoiseReduction,
                                     kFmGuide,
                                     kVoxSensitivity,
                                     kSmartVolume,
                                     kVolumeManagement,
                                     kSensitivityWithRadio,
                                     kReachOut,
                                     kAudioBoostVolume};
constexpr ClickRule kRules3211D[] = {kHeadsetLanguage,
                                     kPartnerMicrophone,
                                     kSpeakers,
                                     kPartnerEqualizerBySpeakers,
                                     kVoxPhone,
                                     kVoxIntercom,
                                     kIntercomAudioMix,
                                     kHdIntercom,
                                     kHdVoice,
                                     kVoicePrompt,
                                     kSidetone,
                                     kNoiseReduction,
                                     kFmGuide,
                                     kVoxSensitivity,
                                     kSmartVolume,
                                     kVolumeManagement,
                                     kSensitivityWithRadio,
                                     kReachOut,
                                     kAudioBoostVolume};

// --- 0x3215 ---------------------------------------------------------------------------

// The mix locks HD Intercom while it is on, and with no HD Voice row it
// turns HD Intercom off alone.
constexpr Effect kHdIntercomOff[] = {Write(kHdIntercomBit, 0), kRebuild};
constexpr Effect kMixLocksAndTurnsHdIntercomOff[] = {Relock({kHdIntercomBit}),
                                                     If(When(kIntercomMixBit, Test::NonZero), {}, kHdIntercomOff)};
// The HD speaker accessory and the four-bit equaliser.
constexpr auto kHdSpeakerEffects3215 = HdSpeakerEffects(SETTING(AudioEqualizerW3At11To14));

// The HD speaker accessory (row 2) stores speaker code 8 for Enable, 10 for
// Disable.
constexpr ClickRule kRules3215[] = {
    kHeadsetLanguage,
    kAudioBoost,
    {"HelpTextHdSpeakerAccessory", 180, Constants(kSpeakerCodeW4, 0, 2), kHdSpeakerEffects3215},
    kEqualizerBySpeakers,
    kVoxPhone,
    kVoxIntercom,
    IntercomAudioMix(kMixLocksAndTurnsHdIntercomOff),
    kHdIntercom,
    kVoicePrompt,
    kSidetone,
    kNoiseReduction,
    kFmGuide,
    kVoxSensitivity,
    kSmartVolume,
    kVolumeManagement,
    kSensitivityWithRadio};

// --- 0x3212, 0x321A, 0x3216, 0x3219 and 0x3221 -------------------------------------------

// A: standard rows; B: partner rows. Reach-Out ends both.
constexpr ClickRule kRules3212A[] = {kHeadsetLanguageWithVoiceCommand,
                                     kEqualizerBySpeakers,
                                     kAudioBoost,
                                     kVoxPhone,
                                     kVoxIntercom,
                                     kIntercomAudioMix,
                                     kHdIntercom,
                                     kHdVoice,
                                     kVoiceAssistant,
                                     kVoicePrompt,
                                     kSidetone,
                                     kNoiseReduction,
                                     kFmGuide,
                                     kVoxSensitivity,
                                     kSmartVolume,
                                     kVolumeManagement,
                                     kSensitivityWithRadio,
                                     kReachOut};
constexpr ClickRule kRules3212B[] = {kHeadsetLanguageWithVoiceCommand,
                                     kPartnerMicrophone,
                                     kSpeakers,
                                     kPartnerEqualizerBySpeakers,
                                     kAudioBoost,
                                     kVoxPhone,
                                     kVoxIntercom,
                                     kIntercomAudioMix,
                                     kHdIntercom,
                                     kHdVoice,
                                     kVoiceAssistant,
                                     kVoicePrompt,
                                     kSidetone,
                                     kNoiseReduction,
                                     kFmGuide,
                                     kVoxSensitivity,
                                     kSmartVolume,
                                     kVolumeManagement,
                                     kSensitivityWithRadio,
                                     kReachOut};
// 0x3221: the partner rows without Reach-Out.
constexpr ClickRule kRules3221[] = {kHeadsetLanguageWithVoiceCommand,
                                    kPartnerMicrophone,
                                    kSpeakers,
                                    kPartnerEqualizerBySpeakers,
                                    kAudioBoost,
                                    kVoxPhone,
                                    kVoxIntercom,
                                    kIntercomAudioMix,
                                    kHdIntercom,
                                    kHdVoice,
                                    kVoiceAssistant,
                                    kVoicePrompt,
                                    kSidetone,
                                    kNoiseReduction,
                                    kFmGuide,
                                    kVoxSensitivity,
                                    kSmartVolume,
                                    kVolumeManagement,
                                    kSensitivityWithRadio};

const ClickCase kCases3211[] = {
    {{.states = kDeviceState4, .accessories = kStandardCodes}, kRules3211A},
    {{.states = kDeviceState4, .accessories = kPartnerCodes}, kRules3211B},
    {{.states = kOtherDeviceStates, .accessories = kStandardCodes}, kRules3211C},
    {{.states = kOtherDeviceStates, .accessories = kPartnerCodes}, kRules3211D},
};
const ClickCase kCases3215[] = {{{}, kRules3215}};
const ClickCase kCases3212[] = {
    {{.accessories = kStandardCodes}, kRules3212A},
    {{.accessories = kPartnerCodes}, kRules3212B},
};
const ClickCase kCases3221[] = {{{}, kRules3221}};

const ClickGroup kGroups[] = {
    {{0x3211}, kCases3211},
    {{0x3215}, kCases3215},
    {{0x3212, 0x321A, 0x3216, 0x3219}, kCases3212},
    {{0x3221}, kCases3221},
};

}  // namespace

std::span<const ClickGroup> ClickRules3211() { return kGroups; }
