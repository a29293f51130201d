// The click rules of 0x3110, 0x3146 and 0x3140: every switch is one bit of
// w0, w1 or w3, the same bit and sense on every product and firmware
// (inverted, but direct for the voice prompt, noise reduction and Audio
// Boost). The Bluetooth intercom audio mix locks HD Intercom, the row after
// it, while it is on; the HD speaker accessory locks Audio Boost (the row
// before it) and unlocks the equaliser (the row after it), and turned on it
// turns Audio Boost off. 0x3110 splits by firmware, from 3.1 also by the
// device state (4 drops the FM Station Guide); the other two do not split.
#include "model/settings/bit_clicks.h"

namespace {

using namespace shared_clicks;
using namespace bit_clicks;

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

const ClickGroup kGroups[] = {
    {{0x3110}, kCases3110},
    {{0x3146}, kCases3146},
    {{0x3140}, kCases3140},
};

}  // namespace

std::span<const ClickGroup> ClickRules3110() { return kGroups; }
