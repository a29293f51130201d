// The click rules of 0x3112, 0x3114 and the small units 0x3128, 0x3124,
// 0x3126, 0x3152 and 0x3144: each switch is one bit of w0, w1 or w3, always
// at the same bit and in the same sense. 0x3112 and 0x3114 split by
// firmware: from 1.1 the Bluetooth intercom audio mix locks HD Intercom
// below it, 3.0 drops the guest mode, and on 0x3112 3.1 moves Audio Boost
// down beside the HD speaker accessory (3.3: the speakers choice). The
// small units split by device state 4, which drops the FM Station Guide.
#include "model/settings/bit_clicks.h"

namespace {

using namespace shared_clicks;
using namespace bit_clicks;

constexpr ClickRule kChannelSetting{"HelpTextChannelSetting", 200, kCombo};

constexpr ClickRule kRulesFrom30[] = {kAudioBoost,       kVoxPhone,
                                      kVoxIntercom,      IntercomAudioMix(kIntercomMixLocks),
                                      kHdIntercomAlone,  kVoicePrompt,
                                      kHighQualityA2dp,  kSidetone,
                                      kNoiseReduction,   kFmGuide,
                                      kVoxSensitivity,   kSmartVolume,
                                      kVolumeManagement, kSensitivityWithRadio,
                                      kVoiceCommand};
constexpr ClickRule kRules3112From31[] = {kVoxPhone,
                                          kVoxIntercom,
                                          IntercomAudioMix(kIntercomMixLocks),
                                          kHdIntercomAlone,
                                          kVoicePrompt,
                                          kHighQualityA2dp,
                                          kSidetone,
                                          kNoiseReduction,
                                          kFmGuide,
                                          kVoxSensitivity,
                                          kSmartVolume,
                                          kVolumeManagement,
                                          kSensitivityWithRadio,
                                          kVoiceCommand,
                                          kAudioBoost,
                                          kHdSpeaker,
                                          kEqualizer};
constexpr ClickRule kRules3112From33[] = {kVoxPhone,
                                          kVoxIntercom,
                                          IntercomAudioMix(kIntercomMixLocks),
                                          kHdIntercomAlone,
                                          kVoicePrompt,
                                          kHighQualityA2dp,
                                          kSidetone,
                                          kNoiseReduction,
                                          kFmGuide,
                                          kVoxSensitivity,
                                          kSmartVolume,
                                          kVolumeManagement,
                                          kSensitivityWithRadio,
                                          kVoiceCommand,
                                          kAudioBoost,
                                          kSpeakers,
                                          {"HelpTextEqualizerMusicPresets", 270, kCombo}};

constexpr ClickRule kRules3128State4[] = {kChannelSetting, kVoicePrompt, kSidetone, kNoiseReduction};
constexpr ClickRule kRules3128[] = {kChannelSetting, kVoicePrompt, kSidetone, kNoiseReduction, kFmGuide};
// 0x3124, 0x3126, 0x3144 in device state 4, and 0x3152.
constexpr ClickRule kRulesLanguageState4[] = {kUnitLanguage, kVoicePrompt, kSidetone, kVoiceCommand};
constexpr ClickRule kRulesLanguage[] = {kUnitLanguage, kVoicePrompt, kSidetone, kFmGuide, kVoiceCommand};

const ClickCase kCases3112[] = {
    {{.firmware = BelowFirmware(1, 1)}, kFamilyRulesBelow11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, kFamilyRulesFrom11},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, kRulesFrom30},
    {{.firmware = BetweenFirmware(3, 1, 3, 3)}, kRules3112From31},
    {{.firmware = FromFirmware(3, 3)}, kRules3112From33},
};
const ClickCase kCases3114[] = {
    {{.firmware = BelowFirmware(1, 1)}, kFamilyRulesBelow11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, kFamilyRulesFrom11},
    {{.firmware = FromFirmware(3, 0)}, kRulesFrom30},
};
const ClickCase kCases3128[] = {
    {{.states = kDeviceState4}, kRules3128State4},
    {{}, kRules3128},
};
const ClickCase kCasesLanguageFirst[] = {
    {{.states = kDeviceState4}, kRulesLanguageState4},
    {{}, kRulesLanguage},
};
const ClickCase kCases3152[] = {{{}, kRulesLanguageState4}};

const ClickGroup kGroups[] = {
    {{0x3112}, kCases3112}, {{0x3114}, kCases3114},
    {{0x3128}, kCases3128}, {{0x3124, 0x3126}, kCasesLanguageFirst},
    {{0x3152}, kCases3152}, {{0x3144}, kCasesLanguageFirst},
};

}  // namespace

std::span<const ClickGroup> ClickRules3112() { return kGroups; }
