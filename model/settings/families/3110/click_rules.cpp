// The click rules of 0x3110, 0x3146, 0x3140, 0x3112, 0x3114 and 0x3127.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_3110 {
namespace {

using namespace shared_clicks;
using namespace bit_clicks;
namespace bits = bit_clicks;

constexpr ClickRule kReachOutW3{"HelpTextMeshReachOut", 240, SwitchAt(WordBit(3, 14))};

// --- 0x3110 ---------------------------------------------------------------------------

constexpr ClickRule kRulesFrom34State4[] = {kUnitLanguage,
                                            kVoxPhone,
                                            kVoxIntercom,
                                            IntercomAudioMix(kIntercomMixLocks),
                                            kHdIntercomAlone,
                                            kVoicePrompt,
                                            kHighQualityA2dp,
                                            kSidetone,
                                            kNoiseReduction,
                                            kVoxSensitivity,
                                            kSmartVolume,
                                            kVolumeManagement,
                                            kSensitivityWithRadio,
                                            kVoiceCommand,
                                            kAudioBoost,
                                            kHdSpeaker,
                                            kEqualizer,
                                            kReachOutW3};

constexpr ClickRule kRulesFrom34[] = {kUnitLanguage,     kVoxPhone,
                                      kVoxIntercom,      IntercomAudioMix(kIntercomMixLocks),
                                      kHdIntercomAlone,  kVoicePrompt,
                                      kHighQualityA2dp,  kSidetone,
                                      kNoiseReduction,   kFmGuide,
                                      kVoxSensitivity,   kSmartVolume,
                                      kVolumeManagement, kSensitivityWithRadio,
                                      kVoiceCommand,     kAudioBoost,
                                      kHdSpeaker,        kEqualizer,
                                      kReachOutW3};

// Below 3.4 the same rules without Zedo Reach-Out.
constexpr auto kRulesFrom31State4 = std::span(kRulesFrom34State4).first(17);
constexpr auto kRulesFrom31 = std::span(kRulesFrom34).first(18);

// --- 0x3146: 0x3110's rules from 3.1 (device state other than 4) under the
// headset language ------------------------------------------------------------------------

constexpr ClickRule kRules3146[] = {kHeadsetLanguage,  kVoxPhone,
                                    kVoxIntercom,      IntercomAudioMix(kIntercomMixLocks),
                                    kHdIntercomAlone,  kVoicePrompt,
                                    kHighQualityA2dp,  kSidetone,
                                    kNoiseReduction,   kFmGuide,
                                    kVoxSensitivity,   kSmartVolume,
                                    kVolumeManagement, kSensitivityWithRadio,
                                    kVoiceCommand,     kAudioBoost,
                                    kHdSpeaker,        kEqualizer};

const ClickCase kCases3110[] = {
    {{.firmware = BelowFirmware(1, 1)}, kFamilyRulesBelow11},
    {{.firmware = BetweenFirmware(1, 1, 2, 1)}, kFamilyRulesFrom11},
    {{.firmware = BetweenFirmware(2, 1, 3, 0)}, kFamilyRulesWithLanguage},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, kFamilyRulesWithLanguageWithoutGuestMode},
    {{.firmware = BetweenFirmware(3, 1, 3, 4), .states = kDeviceState4}, kRulesFrom31State4},
    {{.firmware = BetweenFirmware(3, 1, 3, 4)}, kRulesFrom31},
    {{.firmware = FromFirmware(3, 4), .states = kDeviceState4}, kRulesFrom34State4},
    {{.firmware = FromFirmware(3, 4)}, kRulesFrom34},
};

const ClickCase kCases3146[] = {{{}, kRules3146}};
const ClickCase kCases3140[] = {{{}, kFamilyRulesWithLanguageWithoutGuestMode}};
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

const ClickCase kCases3127[] = {{{}, bits::kFamilyRulesFrom11}};
const ClickGroup kGroups[] = {
    {{0x3110}, kCases3110}, {{0x3146}, kCases3146}, {{0x3140}, kCases3140},
    {{0x3112}, kCases3112}, {{0x3114}, kCases3114}, {{0x3127}, kCases3127},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_3110
