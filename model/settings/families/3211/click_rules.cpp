// The click rules of 0x3211.
#include "model/settings/bit_clicks.h"

namespace family_3211 {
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

const ClickCase kCases3211[] = {
    {{.states = kDeviceState4, .accessories = kStandardCodes}, kRules3211A},
    {{.states = kDeviceState4, .accessories = kPartnerCodes}, kRules3211B},
    {{.states = kOtherDeviceStates, .accessories = kStandardCodes}, kRules3211C},
    {{.states = kOtherDeviceStates, .accessories = kPartnerCodes}, kRules3211D},
};

const ClickGroup kGroups[] = {
    {{0x3211}, kCases3211},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_3211
