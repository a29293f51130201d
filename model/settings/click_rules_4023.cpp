// The click rules of 0x4023 to 0x3264, in three kinds:
// - 0x4023, 0x6322, 0x3052 and 0x6038 keep their switches in flags and
//   whole words (w18 to w30); the audio mix (w24) locks HD Voice and HD
//   Intercom while it is on. 0x4023 moves the audio mix up from firmware 2.3.
// - the 0x3110-like units (0x3150, 0x321D, 0x5553, 0x5600, 0x6500, 0x3170,
//   0x3264) keep them in single bits of w0 to w4; on 0x321D, 0x3170 and
//   0x3264 the intercom audio mix and HD Intercom / HD Voice turn each other
//   off and rebuild the grid.
// - the 0x68xx headsets write through the record's single-bit accessors of
//   w0, always inverted, and lock nothing.
// 0x4D06, 0x4D16, 0x4D76 and 0x4D86 have no rules here: their page shows
// the legacy controls instead of the grid (with the EDR help's Send Email
// button), so no grid press ever reaches them.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace click_rules_4023 {

using namespace shared_clicks;
using namespace bit_clicks;
namespace fields = field_clicks;

// Builds a rule for a choice row rather than a switch: the target is kCombo instead of a bit or
// word, so the caller only supplies the row, help text and box height (180 for the 0x6038
// language, 240 for the mesh VOX and background sensitivity rows).
constexpr ClickRule Combo(int row, const char* help, int height) { return {row, help, height, kCombo}; }

// --- flags and whole words ---------------------------------------------------------------

// The audio mix locks HD Voice and HD Intercom while it is on.
constexpr ClickRule AudioMix(int row, const char* help, std::span<const Effect> locks) {
  // The mix is stored inverted in the whole word w24 with a fixed box height of 280. The locks
  // span names rows by number, so fields::kAudioMixLocks<2, 3> must point at the HD Voice and HD
  // Intercom rows of the table that uses it; moving rows means changing those template arguments
  // too.
  return {row, help, 280, Inverted(Word(24)), locks};
}

// From 2.3 the audio mix sits at row 1, so its locks are rows 2 and 3, the HD Voice and HD
// Intercom rules that follow it.
constexpr ClickRule kRules4023From23[] = {fields::VoxPhone(0),
                                          AudioMix(1, "HelpTextAudioMixMusicOnly", fields::kAudioMixLocks<2, 3>),
                                          fields::HdVoice(2),
                                          fields::HdIntercom(3),
                                          HeadsetLanguageWithVoiceCommand(4),
                                          fields::VoicePrompt(5)};
// The grid shows no audio-mix row below 2.3; its rule stays for the record.
constexpr ClickRule kRules4023Below23[] = {
    fields::VoxPhone(0),    fields::HdVoice(1),
    fields::HdIntercom(2),  HeadsetLanguageWithVoiceCommand(3),
    fields::VoicePrompt(4), AudioMix(5, "HelpTextAudioMixMusicOnly", fields::kAudioMixLocks<1, 2>)};
// Same rows as the 0x4023 table below 2.3, differing only in the audio mix help text; its locks,
// rows 1 and 2, are HD Voice and HD Intercom.
constexpr ClickRule kRules6322[] = {
    fields::VoxPhone(0),    fields::HdVoice(1),
    fields::HdIntercom(2),  HeadsetLanguageWithVoiceCommand(3),
    fields::VoicePrompt(4), AudioMix(5, "HelpTextAudioMixWithRadio", fields::kAudioMixLocks<1, 2>)};
// The first five rows of 0x6322 without the audio mix, so no press here locks another row.
// kCases3052 shares it among 0x3052, 0x3072 and 0x3082.
constexpr ClickRule kRules3052[] = {fields::VoxPhone(0), fields::HdVoice(1), fields::HdIntercom(2),
                                    HeadsetLanguageWithVoiceCommand(3), fields::VoicePrompt(4)};
// Mostly field rules, plus two switches kept as single bits of w1 (11 for auto off, 10 for simple
// mode), both stored inverted; the language is a choice row at the end.
constexpr ClickRule kRules6038[] = {fields::Boost(0),
                                    fields::HdIntercom(1),
                                    fields::Sidetone(2),
                                    fields::NoiseReduction(3),
                                    fields::NavigationInterrupt(4),
                                    {5, "HelpTextAutoOff", 180, Inverted(WordBit(1, 11))},
                                    {6, "HelpTextSimpleMode", 180, Inverted(WordBit(1, 10))},
                                    fields::VoxPhone(7),
                                    VoxSensitivityShort(8),
                                    fields::VoicePrompt(9),
                                    Combo(10, "HelpTextLanguage", 180)};

// --- single bits of w0 to w4 -------------------------------------------------------------

constexpr ClickRule kRules3150State4[] = {UnitLanguage(0), VoicePrompt(1)};
// Used for any device state other than 4; state 4 gets kRules3150State4, which is this table
// without the FM Station Guide row.
constexpr ClickRule kRules3150[] = {UnitLanguage(0), VoicePrompt(1), FmGuide(2)};
// Same order as kRules3170 up to sidetone, then FM Station Guide at row 9 and VOX sensitivity at
// row 10, without the noise reduction, smart volume, volume management, radio sensitivity and
// Reach-Out rows.
constexpr ClickRule kRules321D[] = {HeadsetLanguageWithVoiceCommand(0),
                                    Equalizer(1),
                                    VoxPhone(2),
                                    VoxIntercom(3),
                                    IntercomAudioMix(4),
                                    HdIntercom(5),
                                    HdVoice(6),
                                    VoicePrompt(7),
                                    Sidetone(8),
                                    FmGuide(9),
                                    VoxSensitivity(10)};
// A single choice row; kCases5630 adds OtherRows::Nothing so every other switch column stays
// inert.
constexpr ClickRule kRules5630[] = {VoxSensitivityPhone(0)};
// HD Voice comes through HdVoiceW0Bit, and the language choice is last at row 4 rather than first.
constexpr ClickRule kRules5553[] = {Equalizer(0), HdVoiceW0Bit(1), VoicePrompt(2), FmGuide(3),
                                    HeadsetLanguageWithVoiceCommand(4)};
// Volume management is given bit 10 of w1 explicitly, and Reach-Out is spelled out as bit 5 of w2,
// inverted, with the mesh help text at height 240.
constexpr ClickRule kRules5600[] = {HeadsetLanguageWithVoiceCommand(0),
                                    VoxPhone(1),
                                    HdVoiceW0Bit(2),
                                    VoicePrompt(3),
                                    FmGuide(4),
                                    VoxSensitivityPhone(5),
                                    VolumeManagement(6, WordBit(1, 10)),
                                    SensitivityWithRadio(7),
                                    {8, "HelpTextMeshReachOut", 240, Inverted(WordBit(2, 5))}};
// Shared by 0x6510 and 0x6500 through kCases6510; it uses the same volume management bit as
// 0x5600.
constexpr ClickRule kRules6510[] = {Equalizer(0),           VoxPhone(1),
                                    HdVoiceW0Bit(2),        VoicePrompt(3),
                                    VoxSensitivityPhone(4), VolumeManagement(5, WordBit(1, 10)),
                                    SensitivityWithRadio(6)};
// Sixteen rows, 0 to 15; its overlapping intercom audio mix and HD rows are the ones that turn
// each other off.
constexpr ClickRule kRules3170[] = {HeadsetLanguageWithVoiceCommand(0),
                                    Equalizer(1),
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
                                    ReachOut(15)};

// --- the 0x68xx accessors of w0 ------------------------------------------------------------

constexpr ClickRule kRules6801[] = {HeadsetLanguage(0), VoicePromptW0(1)};
// Adds adaptive light at row 2, written inverted through the record's accessor; groups 0x6814 and
// 0x6831 both reach it through kCases6814.
constexpr ClickRule kRules6814[] = {
    HeadsetLanguage(0), VoicePromptW0(1), {2, "HelpTextAdaptiveLight", 160, Inverted(SETTING(AdaptiveLightW0At6))}};
// Row 2 is a choice, so only rows 1 and 3 toggle stored bits.
constexpr ClickRule kRules6804[] = {HeadsetLanguage(0), VoicePromptW0(1), Combo(2, "HelpTextMeshVoxSensitivity", 240),
                                    ReachOutW0(3)};
// Nine rows; rows 0 to 7 match kRules6829, and automatic power off at row 8 is written inverted
// through its accessor.
constexpr ClickRule kRules683A[] = {HeadsetLanguage(0),
                                    Equalizer(1),
                                    VoxPhoneW0(2),
                                    VoicePromptW0(3),
                                    VoxSensitivityPhone(4),
                                    VolumeManagementW0(5),
                                    SensitivityWithRadio(6),
                                    ReachOutW0(7),
                                    {8, "HelpTextAutomaticPowerOff", 180, Inverted(SETTING(AutoPowerOffW0At9))}};
// Shared by the eight products of one group; it is kRules683A without the automatic power off row.
constexpr ClickRule kRules6829[] = {HeadsetLanguage(0),      Equalizer(1),           VoxPhoneW0(2),
                                    VoicePromptW0(3),        VoxSensitivityPhone(4), VolumeManagementW0(5),
                                    SensitivityWithRadio(6), ReachOutW0(7)};
// Reached from two groups, 0x6840 and 0x6839.
constexpr ClickRule kRules6840[] = {HeadsetLanguage(0), VoxPhoneW0(1), VoicePromptW0(2), VoxSensitivityPhone(3),
                                    ReachOutW0(4)};
// The FM Station Guide here is written inline through its w0 accessor, inverted, with a height of
// 190.
constexpr ClickRule kRules6806[] = {
    HeadsetLanguage(0),      Equalizer(1),
    VoxPhoneW0(2),           VoicePromptW0(3),
    VoxSensitivityPhone(4),  VolumeManagementW0(5),
    SensitivityWithRadio(6), {7, "HelpTextFmStationGuide", 190, Inverted(SETTING(FmStationGuideW0At3))}};
// Audio Boost is inverted here like every other w0 accessor, and it sits at row 6 between the
// radio sensitivity row and Reach-Out; auto on/off ends the table at row 8.
constexpr ClickRule kRules6821[] = {HeadsetLanguage(0),
                                    VoxPhoneW0(1),
                                    VoicePromptW0(2),
                                    VoxSensitivityPhone(3),
                                    VolumeManagementW0(4),
                                    SensitivityWithRadio(5),
                                    {6, "HelpTextAudioBoost", 150, Inverted(SETTING(AudioBoostW0At7))},
                                    ReachOutW0(7),
                                    {8, "HelpTextAutoOnOff", 180, Inverted(SETTING(AutoOnOffW0At8))}};
// Volume management is written inline through kVolumeManagementW0 with a help text that lacks the
// radio wording, and row 6 is a choice for the music-only background sensitivity.
constexpr ClickRule kRules6808[] = {HeadsetLanguage(0),
                                    Equalizer(1),
                                    VoxPhoneW0(2),
                                    VoicePromptW0(3),
                                    VoxSensitivityPhone(4),
                                    {5, "HelpTextBackgroundAudioVolumeManagement", 220, Inverted(kVolumeManagementW0)},
                                    Combo(6, "HelpTextBackgroundAudioSensitivityMusicOnly", 240)};
// Same as kRules6829 without the equaliser row, so every later row moves up by one.
constexpr ClickRule kRules6812[] = {HeadsetLanguage(0),     VoxPhoneW0(1),         VoicePromptW0(2),
                                    VoxSensitivityPhone(3), VolumeManagementW0(4), SensitivityWithRadio(5),
                                    ReachOutW0(6)};

// --- the groups ----------------------------------------------------------------------------

const ClickCase kCases4023[] = {
    {"firmware 2.3 or later", {.firmware = FromFirmware(2, 3)}, kRules4023From23},
    {"firmware below 2.3", {.firmware = BelowFirmware(2, 3)}, kRules4023Below23},
};
// Single-case groups; which products reach a case is set by kGroups, and the name string only
// lists them.
const ClickCase kCases6322[] = {{"0x6322", {}, kRules6322}};
const ClickCase kCases3052[] = {{"0x3052, 0x3072, 0x3082", {}, kRules3052}};
const ClickCase kCases6038[] = {{"0x6038, 0x6039", {}, kRules6038}};
// Splits on device state 4 against every other state, choosing the shorter table for state 4.
const ClickCase kCases3150[] = {
    {"device state 4", {.states = ValueSet::OneOf({4})}, kRules3150State4},
    {"device state other than 4", {.states = ValueSet::NoneOf({4})}, kRules3150},
};
const ClickCase kCases321D[] = {{"0x321D", {}, kRules321D}};
// Several groups share this case array: 0x6801 with six others, 0x6824, and 0x6815 with 0x6822.
const ClickCase kCases6801[] = {{"0x6801 table", {}, kRules6801}};
const ClickCase kCases6814[] = {{"0x6814 table", {}, kRules6814}};
const ClickCase kCases6804[] = {{"0x6804", {}, kRules6804}};
const ClickCase kCases683A[] = {{"0x683A, 0x6846, 0x6847, 0x6848", {}, kRules683A}};
const ClickCase kCases6829[] = {{"0x6829 table", {}, kRules6829}};
const ClickCase kCases6840[] = {{"0x6840 table", {}, kRules6840}};
const ClickCase kCases6806[] = {{"0x6806", {}, kRules6806}};
const ClickCase kCases6821[] = {{"0x6821, 0x6825", {}, kRules6821}};
const ClickCase kCases6808[] = {{"0x6808", {}, kRules6808}};
const ClickCase kCases6812[] = {{"0x6812", {}, kRules6812}};
// The one row is a choice; a press on any other switch column does nothing.
const ClickCase kCases5630[] = {
    {"0x5630, 0x5632", {}, kRules5630, OtherRows::Nothing, OtherRows::Nothing},
};
const ClickCase kCases5553[] = {{"0x5553", {}, kRules5553}};
const ClickCase kCases5600[] = {{"0x5600", {}, kRules5600}};
const ClickCase kCases6510[] = {{"0x6510, 0x6500", {}, kRules6510}};
const ClickCase kCases3170[] = {{"0x3170", {}, kRules3170}};
// Takes the first 17 rules, rows 0 to 16, of the shared music-preset table, so that table must
// hold at least 17 entries.
const ClickCase kCases3264[] = {{"0x3264", {}, std::span(kMusicPresetHeadsetRules).first(17)}};

// Products listed together in one brace share a case array; the same array can also appear in more
// than one group, as kCases6801, kCases6814 and kCases6840 do.
const ClickGroup kGroups[] = {
    {{0x4023}, kCases4023},
    {{0x6322}, kCases6322},
    {{0x3052, 0x3072, 0x3082}, kCases3052},
    {{0x6038, 0x6039}, kCases6038},
    {{0x3150}, kCases3150},
    {{0x321D}, kCases321D},
    {{0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803}, kCases6801},
    {{0x6814}, kCases6814},
    {{0x6831}, kCases6814},
    {{0x6824}, kCases6801},
    {{0x6815, 0x6822}, kCases6801},
    {{0x6804}, kCases6804},
    {{0x683A, 0x6846, 0x6847, 0x6848}, kCases683A},
    {{0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6828, 0x6810}, kCases6829},
    {{0x6840}, kCases6840},
    {{0x6839}, kCases6840},
    {{0x6806}, kCases6806},
    {{0x6821, 0x6825}, kCases6821},
    {{0x6808}, kCases6808},
    {{0x6812}, kCases6812},
    {{0x5630, 0x5632}, kCases5630},
    {{0x5553}, kCases5553},
    {{0x5600}, kCases5600},
    {{0x6510, 0x6500}, kCases6510},
    {{0x3170}, kCases3170},
    {{0x3264}, kCases3264},
};

}  // namespace click_rules_4023

// The span views a namespace-scope array with static storage duration, so it stays valid for the
// whole program.
std::span<const ClickGroup> ClickRules4023() { return click_rules_4023::kGroups; }
