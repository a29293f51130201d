// The click rules of 0x3112, 0x3114 and the small units 0x3128, 0x3124,
// 0x3126, 0x3152 and 0x3144: each switch is one bit of w0, w1 or w3, always
// at the same bit and in the same sense. 0x3112 and 0x3114 split by
// firmware: from 1.1 the Bluetooth intercom audio mix locks HD Intercom
// below it, 3.0 drops the guest mode, and on 0x3112 3.1 moves Audio Boost
// down beside the HD speaker accessory (3.3: the speakers choice). The
// small units split by device state 4, which drops the FM Station Guide.
#include "model/settings/bit_clicks.h"

namespace click_rules_3112 {

using namespace shared_clicks;
using namespace bit_clicks;

// A combo entry rather than a bit switch; it appears only as row 0 of both 0x3128 lists.
constexpr ClickRule ChannelSetting(int row) { return {row, "HelpTextChannelSetting", 200, kCombo}; }

// Shared by 0x3112 from 3.0 to below 3.1 and by 0x3114 from 3.0 on. The audio mix at row 3 names
// HD Intercom's row in kIntercomMixLocks<4>, so moving either row means changing both.
constexpr ClickRule kRulesFrom30[] = {AudioBoost(0),        VoxPhone(1),
                                      VoxIntercom(2),       IntercomAudioMix(3, kIntercomMixLocks<4>),
                                      HdIntercomAlone(4),   VoicePrompt(5),
                                      HighQualityA2dp(6),   Sidetone(7),
                                      NoiseReduction(8),    FmGuide(9),
                                      VoxSensitivity(10),   SmartVolume(11),
                                      VolumeManagement(12), SensitivityWithRadio(13),
                                      VoiceCommand(14)};
// From 3.1 on 0x3112, Audio Boost leaves row 0 for row 14 and every earlier switch moves up one
// row, so the mix lock becomes kIntercomMixLocks<3>. The HD speaker accessory and the equaliser
// follow it at rows 15 and 16.
constexpr ClickRule kRules3112From31[] = {VoxPhone(0),
                                          VoxIntercom(1),
                                          IntercomAudioMix(2, kIntercomMixLocks<3>),
                                          HdIntercomAlone(3),
                                          VoicePrompt(4),
                                          HighQualityA2dp(5),
                                          Sidetone(6),
                                          NoiseReduction(7),
                                          FmGuide(8),
                                          VoxSensitivity(9),
                                          SmartVolume(10),
                                          VolumeManagement(11),
                                          SensitivityWithRadio(12),
                                          VoiceCommand(13),
                                          AudioBoost(14),
                                          HdSpeaker<15>(),
                                          Equalizer(16)};
// Rows 0 to 14 match the 3.1 list; rows 15 and 16 become the speakers choice and a combo written
// out inline with the music-presets help.
constexpr ClickRule kRules3112From33[] = {VoxPhone(0),
                                          VoxIntercom(1),
                                          IntercomAudioMix(2, kIntercomMixLocks<3>),
                                          HdIntercomAlone(3),
                                          VoicePrompt(4),
                                          HighQualityA2dp(5),
                                          Sidetone(6),
                                          NoiseReduction(7),
                                          FmGuide(8),
                                          VoxSensitivity(9),
                                          SmartVolume(10),
                                          VolumeManagement(11),
                                          SensitivityWithRadio(12),
                                          VoiceCommand(13),
                                          AudioBoost(14),
                                          Speakers(15),
                                          {16, "HelpTextEqualizerMusicPresets", 270, kCombo}};

// The 0x3128 list for device state 4 is the next list without the FM Station Guide. That guide is
// last there, so dropping it moves no other row.
constexpr ClickRule kRules3128State4[] = {ChannelSetting(0), VoicePrompt(1), Sidetone(2), NoiseReduction(3)};
constexpr ClickRule kRules3128[] = {ChannelSetting(0), VoicePrompt(1), Sidetone(2), NoiseReduction(3), FmGuide(4)};
// 0x3124, 0x3126, 0x3144 in device state 4, and 0x3152.
constexpr ClickRule kRulesLanguageState4[] = {UnitLanguage(0), VoicePrompt(1), Sidetone(2), VoiceCommand(3)};
// Here the FM Station Guide is row 3, before the voice command. Dropping it moves the voice
// command from row 4 to 3, so the state-4 list is its own array and not a prefix.
constexpr ClickRule kRulesLanguage[] = {UnitLanguage(0), VoicePrompt(1), Sidetone(2), FmGuide(3), VoiceCommand(4)};

// Matches only device state 4; each case using it is paired with an unconditioned case for the
// other states.
constexpr Cond kState4{.states = ValueSet::OneOf({4})};

// The firmware ranges run below 1.1, then 1.1, 3.0, 3.1 and 3.3 up to below the next bound, so
// each version falls in one range. For example, 3.2 lands in "3.1 to below 3.3" and gets
// kRules3112From31.
const ClickCase kCases3112[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, kFamilyRulesBelow11},
    {"1.1 to below 3.0", {.firmware = BetweenFirmware(1, 1, 3, 0)}, kFamilyRulesFrom11},
    {"3.0 to below 3.1", {.firmware = BetweenFirmware(3, 0, 3, 1)}, kRulesFrom30},
    {"3.1 to below 3.3", {.firmware = BetweenFirmware(3, 1, 3, 3)}, kRules3112From31},
    {"3.3 or later", {.firmware = FromFirmware(3, 3)}, kRules3112From33},
};
// 0x3114 has no split after 3.0, so Audio Boost stays at row 0 on every later firmware.
const ClickCase kCases3114[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, kFamilyRulesBelow11},
    {"1.1 to below 3.0", {.firmware = BetweenFirmware(1, 1, 3, 0)}, kFamilyRulesFrom11},
    {"3.0 or later", {.firmware = FromFirmware(3, 0)}, kRulesFrom30},
};
const ClickCase kCases3128[] = {
    {"device state 4", kState4, kRules3128State4},
    {"device state not 4", {}, kRules3128},
};
// Used by two groups: 0x3124/0x3126 and 0x3144.
const ClickCase kCasesLanguageFirst[] = {
    {"device state 4", kState4, kRulesLanguageState4},
    {"device state not 4", {}, kRulesLanguage},
};
// 0x3152 does not split, so it always gets the list without the FM Station Guide.
const ClickCase kCases3152[] = {{"0x3152", {}, kRulesLanguageState4}};

// kCasesLanguageFirst backs two separate groups, so an edit to it changes 0x3124, 0x3126 and
// 0x3144 together.
const ClickGroup kGroups[] = {
    {{0x3112}, kCases3112}, {{0x3114}, kCases3114},
    {{0x3128}, kCases3128}, {{0x3124, 0x3126}, kCasesLanguageFirst},
    {{0x3152}, kCases3152}, {{0x3144}, kCasesLanguageFirst},
};

}  // namespace click_rules_3112

// kGroups has static storage duration, so the returned span stays valid for the whole run.
std::span<const ClickGroup> ClickRules3112() { return click_rules_3112::kGroups; }
