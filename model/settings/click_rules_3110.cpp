// The click rules of 0x3110, 0x3146 and 0x3140: every switch is one bit of
// w0, w1 or w3, the same bit and sense on every product and firmware
// (inverted, but direct for the voice prompt, noise reduction and Audio
// Boost). The Bluetooth intercom audio mix locks HD Intercom, the row after
// it, while it is on; the HD speaker accessory locks Audio Boost (the row
// before it) and unlocks the equaliser (the row after it), and turned on it
// turns Audio Boost off. 0x3110 splits by firmware, from 3.1 also by the
// device state (4 drops the FM Station Guide); the other two do not split.
#include "model/settings/shared_clicks.h"

namespace {

constexpr Pos kAudioBoostBit = WordBit(0, 10);
constexpr Pos kMixBit = WordBit(1, 11);
constexpr Pos kHdSpeakerBit = WordBit(3, 10);

// Choices.
constexpr ClickRule UnitLanguage(int row) { return {row, "HelpTextUnitLanguage", 180, kCombo}; }
constexpr ClickRule HeadsetLanguage(int row) { return {row, "HelpTextHeadsetLanguage", 180, kCombo}; }
constexpr ClickRule VoxSensitivity(int row) { return {row, "HelpTextVoxSensitivity", 180, kCombo}; }
constexpr ClickRule SmartVolume(int row) { return {row, "HelpTextSmartVolumeControl", 170, kCombo}; }
constexpr ClickRule BackgroundSensitivity(int row) {
  return {row, "HelpTextBackgroundAudioSensitivityWithRadio", 240, kCombo};
}
constexpr ClickRule Equalizer(int row) { return {row, "HelpTextEqualizer", 270, kCombo}; }

// Switches.
constexpr ClickRule AudioBoost(int row) { return {row, "HelpTextAudioBoost", 150, Direct(kAudioBoostBit)}; }
constexpr ClickRule VoxPhone(int row) { return {row, "HelpTextVoxPhone", 150, Inverted(WordBit(0, 0))}; }
constexpr ClickRule VoxIntercom(int row) { return {row, "HelpTextVoxIntercom", 230, Inverted(WordBit(0, 1))}; }
constexpr ClickRule HdIntercom(int row) { return {row, "HelpTextHdIntercom", 160, Inverted(WordBit(0, 11))}; }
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
constexpr ClickRule ReachOut(int row) { return {row, "HelpTextMeshReachOut", 240, Inverted(WordBit(3, 14))}; }

// The intercom audio mix locks HD Intercom, the row after it, while it is on.
constexpr Effect kMixLocksRow4[] = {DisableRows({4, -1, -1, -1}, kBoxUnchecked)};
constexpr Effect kMixLocksRow5[] = {DisableRows({5, -1, -1, -1}, kBoxUnchecked)};
constexpr ClickRule IntercomAudioMix(int row, std::span<const Effect> locks) {
  return {row, "HelpTextIntercomAudioMix", 280, Inverted(kMixBit), locks};
}

// The HD speaker accessory locks Audio Boost (row - 1) while it is on and
// the equaliser (row + 1) while it is off; turned on, it turns Audio Boost
// off and makes its switch anew.
constexpr Effect kBoostOffRow14[] = {Write(kAudioBoostBit, 1), RecreateAudioBoost(14)};
constexpr Effect kBoostOffRow15[] = {Write(kAudioBoostBit, 1), RecreateAudioBoost(15)};
constexpr Effect kHdSpeakerRow15[] = {DisableRows({14, -1, -1, -1}, kBoxUnchecked),
                                      DisableRows({16, -1, -1, -1}, kBoxChecked),
                                      If(kBoxUnchecked, {}, kBoostOffRow14)};
constexpr Effect kHdSpeakerRow16[] = {DisableRows({15, -1, -1, -1}, kBoxUnchecked),
                                      DisableRows({17, -1, -1, -1}, kBoxChecked),
                                      If(kBoxUnchecked, {}, kBoostOffRow15)};
constexpr ClickRule HdSpeaker(int row, std::span<const Effect> effects) {
  return {row, "HelpTextHdSpeakerAccessory", 180, Inverted(kHdSpeakerBit), effects};
}

// --- 0x3110 ---------------------------------------------------------------------------

constexpr ClickRule kRulesBelow11[] = {
    AudioBoost(0),        VoxPhone(1),
    VoxIntercom(2),       HdIntercom(3),
    VoicePrompt(4),       HighQualityA2dp(5),
    Sidetone(6),          NoiseReduction(7),
    FmGuide(8),           GuestMode(9),
    VoxSensitivity(10),   SmartVolume(11),
    VolumeManagement(12), BackgroundSensitivity(13),
    VoiceCommand(14),
};
constexpr ClickRule kRulesFrom11[] = {AudioBoost(0),
                                      VoxPhone(1),
                                      VoxIntercom(2),
                                      IntercomAudioMix(3, kMixLocksRow4),
                                      HdIntercom(4),
                                      VoicePrompt(5),
                                      HighQualityA2dp(6),
                                      Sidetone(7),
                                      NoiseReduction(8),
                                      FmGuide(9),
                                      GuestMode(10),
                                      VoxSensitivity(11),
                                      SmartVolume(12),
                                      VolumeManagement(13),
                                      BackgroundSensitivity(14),
                                      VoiceCommand(15)};
constexpr ClickRule kRulesFrom21[] = {UnitLanguage(0),
                                      AudioBoost(1),
                                      VoxPhone(2),
                                      VoxIntercom(3),
                                      IntercomAudioMix(4, kMixLocksRow5),
                                      HdIntercom(5),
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
// Also 0x3140's rules.
constexpr ClickRule kRulesFrom30[] = {
    UnitLanguage(0), AudioBoost(1),      VoxPhone(2),        VoxIntercom(3),       IntercomAudioMix(4, kMixLocksRow5),
    HdIntercom(5),   VoicePrompt(6),     HighQualityA2dp(7), Sidetone(8),          NoiseReduction(9),
    FmGuide(10),     VoxSensitivity(11), SmartVolume(12),    VolumeManagement(13), BackgroundSensitivity(14),
    VoiceCommand(15)};
constexpr ClickRule kRulesFrom31State4[] = {UnitLanguage(0),
                                            VoxPhone(1),
                                            VoxIntercom(2),
                                            IntercomAudioMix(3, kMixLocksRow4),
                                            HdIntercom(4),
                                            VoicePrompt(5),
                                            HighQualityA2dp(6),
                                            Sidetone(7),
                                            NoiseReduction(8),
                                            VoxSensitivity(9),
                                            SmartVolume(10),
                                            VolumeManagement(11),
                                            BackgroundSensitivity(12),
                                            VoiceCommand(13),
                                            AudioBoost(14),
                                            HdSpeaker(15, kHdSpeakerRow15),
                                            Equalizer(16)};
constexpr ClickRule kRulesFrom31[] = {UnitLanguage(0),
                                      VoxPhone(1),
                                      VoxIntercom(2),
                                      IntercomAudioMix(3, kMixLocksRow4),
                                      HdIntercom(4),
                                      VoicePrompt(5),
                                      HighQualityA2dp(6),
                                      Sidetone(7),
                                      NoiseReduction(8),
                                      FmGuide(9),
                                      VoxSensitivity(10),
                                      SmartVolume(11),
                                      VolumeManagement(12),
                                      BackgroundSensitivity(13),
                                      VoiceCommand(14),
                                      AudioBoost(15),
                                      HdSpeaker(16, kHdSpeakerRow16),
                                      Equalizer(17)};
constexpr ClickRule kRulesFrom34State4[] = {UnitLanguage(0),
                                            VoxPhone(1),
                                            VoxIntercom(2),
                                            IntercomAudioMix(3, kMixLocksRow4),
                                            HdIntercom(4),
                                            VoicePrompt(5),
                                            HighQualityA2dp(6),
                                            Sidetone(7),
                                            NoiseReduction(8),
                                            VoxSensitivity(9),
                                            SmartVolume(10),
                                            VolumeManagement(11),
                                            BackgroundSensitivity(12),
                                            VoiceCommand(13),
                                            AudioBoost(14),
                                            HdSpeaker(15, kHdSpeakerRow15),
                                            Equalizer(16),
                                            ReachOut(17)};
constexpr ClickRule kRulesFrom34[] = {UnitLanguage(0),
                                      VoxPhone(1),
                                      VoxIntercom(2),
                                      IntercomAudioMix(3, kMixLocksRow4),
                                      HdIntercom(4),
                                      VoicePrompt(5),
                                      HighQualityA2dp(6),
                                      Sidetone(7),
                                      NoiseReduction(8),
                                      FmGuide(9),
                                      VoxSensitivity(10),
                                      SmartVolume(11),
                                      VolumeManagement(12),
                                      BackgroundSensitivity(13),
                                      VoiceCommand(14),
                                      AudioBoost(15),
                                      HdSpeaker(16, kHdSpeakerRow16),
                                      Equalizer(17),
                                      ReachOut(18)};

// --- 0x3146: 0x3110's rules from 3.1 (device state other than 4) under the
// headset language ------------------------------------------------------------------------

constexpr ClickRule kRules3146[] = {HeadsetLanguage(0),
                                    VoxPhone(1),
                                    VoxIntercom(2),
                                    IntercomAudioMix(3, kMixLocksRow4),
                                    HdIntercom(4),
                                    VoicePrompt(5),
                                    HighQualityA2dp(6),
                                    Sidetone(7),
                                    NoiseReduction(8),
                                    FmGuide(9),
                                    VoxSensitivity(10),
                                    SmartVolume(11),
                                    VolumeManagement(12),
                                    BackgroundSensitivity(13),
                                    VoiceCommand(14),
                                    AudioBoost(15),
                                    HdSpeaker(16, kHdSpeakerRow16),
                                    Equalizer(17)};

constexpr ValueSet kState4 = ValueSet::OneOf({4});

const ClickCase kCases3110[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, kRulesBelow11},
    {"1.1 to below 2.1", {.firmware = BetweenFirmware(1, 1, 2, 1)}, kRulesFrom11},
    {"2.1 to below 3.0", {.firmware = BetweenFirmware(2, 1, 3, 0)}, kRulesFrom21},
    {"3.0 to below 3.1", {.firmware = BetweenFirmware(3, 0, 3, 1)}, kRulesFrom30},
    {"3.1 to below 3.4, device state 4",
     {.firmware = BetweenFirmware(3, 1, 3, 4), .states = kState4},
     kRulesFrom31State4},
    {"3.1 to below 3.4", {.firmware = BetweenFirmware(3, 1, 3, 4)}, kRulesFrom31},
    {"3.4 or later, device state 4", {.firmware = FromFirmware(3, 4), .states = kState4}, kRulesFrom34State4},
    {"3.4 or later", {.firmware = FromFirmware(3, 4)}, kRulesFrom34},
};
const ClickCase kCases3146[] = {{"0x3146", {}, kRules3146}};
const ClickCase kCases3140[] = {{"0x3140", {}, kRulesFrom30}};

const ClickGroup kGroups[] = {
    {{0x3110}, kCases3110},
    {{0x3146}, kCases3146},
    {{0x3140}, kCases3140},
};

}  // namespace

std::span<const ClickGroup> ClickRules3110() { return kGroups; }
