// The click rules of 0x3110, 0x3146 and 0x3140: every switch is one bit of
// w0, w1 or w3, the same bit and sense on every product and firmware
// (inverted, but direct for the voice prompt, noise reduction and Audio
// Boost). The Bluetooth intercom audio mix locks HD Intercom, the row after
// it, while it is on; the HD speaker accessory locks Audio Boost (the row
// before it) and unlocks the equaliser (the row after it), and turned on it
// turns Audio Boost off. 0x3110 splits by firmware, from 3.1 also by the
// device state (4 drops the FM Station Guide); the other two do not split.
#include "model/settings/bit_clicks.h"

namespace click_rules_3110 {

using namespace shared_clicks;
using namespace bit_clicks;

constexpr ClickRule ReachOutW3(int row) { return {row, "HelpTextMeshReachOut", 240, Inverted(WordBit(3, 14))}; }

// --- 0x3110 ---------------------------------------------------------------------------

constexpr ClickRule kRulesFrom34State4[] = {UnitLanguage(0),
                                            VoxPhone(1),
                                            VoxIntercom(2),
                                            IntercomAudioMix(3, kIntercomMixLocks<4>),
                                            HdIntercomAlone(4),
                                            VoicePrompt(5),
                                            HighQualityA2dp(6),
                                            Sidetone(7),
                                            NoiseReduction(8),
                                            VoxSensitivity(9),
                                            SmartVolume(10),
                                            VolumeManagement(11),
                                            SensitivityWithRadio(12),
                                            VoiceCommand(13),
                                            AudioBoost(14),
                                            HdSpeaker<15>(),
                                            Equalizer(16),
                                            ReachOutW3(17)};
constexpr ClickRule kRulesFrom34[] = {UnitLanguage(0),      VoxPhone(1),
                                      VoxIntercom(2),       IntercomAudioMix(3, kIntercomMixLocks<4>),
                                      HdIntercomAlone(4),   VoicePrompt(5),
                                      HighQualityA2dp(6),   Sidetone(7),
                                      NoiseReduction(8),    FmGuide(9),
                                      VoxSensitivity(10),   SmartVolume(11),
                                      VolumeManagement(12), SensitivityWithRadio(13),
                                      VoiceCommand(14),     AudioBoost(15),
                                      HdSpeaker<16>(),      Equalizer(17),
                                      ReachOutW3(18)};
// Below 3.4 the same rules without Zedo Reach-Out.
constexpr auto kRulesFrom31State4 = std::span(kRulesFrom34State4).first(17);
constexpr auto kRulesFrom31 = std::span(kRulesFrom34).first(18);

// --- 0x3146: 0x3110's rules from 3.1 (device state other than 4) under the
// headset language ------------------------------------------------------------------------

constexpr ClickRule kRules3146[] = {HeadsetLanguage(0),   VoxPhone(1),
                                    VoxIntercom(2),       IntercomAudioMix(3, kIntercomMixLocks<4>),
                                    HdIntercomAlone(4),   VoicePrompt(5),
                                    HighQualityA2dp(6),   Sidetone(7),
                                    NoiseReduction(8),    FmGuide(9),
                                    VoxSensitivity(10),   SmartVolume(11),
                                    VolumeManagement(12), SensitivityWithRadio(13),
                                    VoiceCommand(14),     AudioBoost(15),
                                    HdSpeaker<16>(),      Equalizer(17)};

constexpr ValueSet kState4 = ValueSet::OneOf({4});

const ClickCase kCases3110[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, kFamilyRulesBelow11},
    {"1.1 to below 2.1", {.firmware = BetweenFirmware(1, 1, 2, 1)}, kFamilyRulesFrom11},
    {"2.1 to below 3.0", {.firmware = BetweenFirmware(2, 1, 3, 0)}, kFamilyRulesWithLanguage},
    {"3.0 to below 3.1", {.firmware = BetweenFirmware(3, 0, 3, 1)}, kFamilyRulesWithLanguageWithoutGuestMode},
    {"3.1 to below 3.4, device state 4",
     {.firmware = BetweenFirmware(3, 1, 3, 4), .states = kState4},
     kRulesFrom31State4},
    {"3.1 to below 3.4", {.firmware = BetweenFirmware(3, 1, 3, 4)}, kRulesFrom31},
    {"3.4 or later, device state 4", {.firmware = FromFirmware(3, 4), .states = kState4}, kRulesFrom34State4},
    {"3.4 or later", {.firmware = FromFirmware(3, 4)}, kRulesFrom34},
};
const ClickCase kCases3146[] = {{"0x3146", {}, kRules3146}};
const ClickCase kCases3140[] = {{"0x3140", {}, kFamilyRulesWithLanguageWithoutGuestMode}};

const ClickGroup kGroups[] = {
    {{0x3110}, kCases3110},
    {{0x3146}, kCases3146},
    {{0x3140}, kCases3140},
};

}  // namespace click_rules_3110

std::span<const ClickGroup> ClickRules3110() { return click_rules_3110::kGroups; }
