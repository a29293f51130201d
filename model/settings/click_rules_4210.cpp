// The click rules of product 0x4210: nine conditions, the same splits as its
// grid rows (the rows' table J is condition I here).
#include "model/settings/word2_clicks.h"

namespace click_rules_4210 {

using namespace shared_clicks;
using namespace word2_clicks;

// Defines how presses on the settings rows of product 0x4210 behave: nine row tables, A to I,
// built from shared rule helpers, and a case list that picks one table by firmware, full firmware,
// variant and device state. Each rule gives its row index, a help text key, a number and the
// stored setting or combo. Rules that lock, disable or rebuild other rows name those rows by
// index, so a table's row order and the effect arrays it uses must agree. ClickRules4210 hands out
// the single product group as a span.
constexpr ClickRule Motion(int row) { return {row, "HelpTextMotionSensorSensitivity", 170, kCombo}; }
// The HD speaker accessory switches between Audio Boost (row boost) and the
// equaliser (row equalizer); turned on, it turns Audio Boost off.
constexpr Effect kBoostOff12[] = {Write(kAudioBoost, 0), RecreateAudioBoost(12)};
// Each kBoostOffN writes 0 to Audio Boost and rebuilds the Audio Boost row at index N. N must be
// that table's Audio Boost row: 12 in F, 11 in G and I, 10 in H.
constexpr Effect kBoostOff11[] = {Write(kAudioBoost, 0), RecreateAudioBoost(11)};
constexpr Effect kBoostOff10[] = {Write(kAudioBoost, 0), RecreateAudioBoost(10)};
// For an HD speaker on row 13, row 12 (Audio Boost) is disabled with kBoxUnchecked and row 14
// (equaliser) with kBoxChecked. The If applies kBoostOff12 only when both Audio Boost and the HD
// speaker read on.
constexpr Effect kHdSpeakerRow13[] = {DisableRows({12, -1, -1, -1}, kBoxUnchecked),
                                      DisableRows({14, -1, -1, -1}, kBoxChecked),
                                      If(When(kAudioBoost, kOn), When(kHdSpeaker, kOn), kBoostOff12)};
// The same effects one row up: HD speaker 12 between Audio Boost 11 and equaliser 13, as laid out
// in kRulesG and kRulesI.
constexpr Effect kHdSpeakerRow12[] = {DisableRows({11, -1, -1, -1}, kBoxUnchecked),
                                      DisableRows({13, -1, -1, -1}, kBoxChecked),
                                      If(When(kAudioBoost, kOn), When(kHdSpeaker, kOn), kBoostOff11)};
// HD speaker 11 between Audio Boost 10 and equaliser 12; only kRulesH has this layout.
constexpr Effect kHdSpeakerRow11[] = {DisableRows({10, -1, -1, -1}, kBoxUnchecked),
                                      DisableRows({12, -1, -1, -1}, kBoxChecked),
                                      If(When(kAudioBoost, kOn), When(kHdSpeaker, kOn), kBoostOff10)};
// Stores the HD speaker switch inverted. Callers must pass the kHdSpeakerRowN array for the row
// they give, or the disabled and rebuilt rows miss Audio Boost and the equaliser.
constexpr ClickRule HdSpeaker(int row, std::span<const Effect> effects) {
  return {row, "HelpTextHdSpeakerAccessory", 160, Inverted(kHdSpeaker), effects};
}

// The audio mix on row 2 locks row 3 (Sensitivity); in B the audio mix on row 3 locks rows 4 and 5
// (Sensitivity, Navigation). Moving a row breaks these locks.
constexpr ClickRule kRulesA[] = {VoxPhone(0), Sidetone(1), AudioMix(2, kLocksRow3), Sensitivity(3)};
constexpr ClickRule kRulesB[] = {VoxPhone(0),    Sidetone(1),  Motion(2), AudioMix(3, kLocksRows4And5),
                                 Sensitivity(4), Navigation(5)};
// From C on, the audio mix sits on row 0 and locks rows 1 and 2, so Sensitivity and Navigation
// must stay in those two places.
constexpr ClickRule kRulesC[] = {AudioMix(0, kLocksRows1And2),
                                 Sensitivity(1),
                                 Navigation(2),
                                 AudioBoost(3),
                                 Motion(4),
                                 VoxPhone(5),
                                 HdIntercom(6),
                                 EightWay(7),
                                 VoicePrompt(8),
                                 Sidetone(9),
                                 NoiseReduction(10)};
// C plus Smart Volume on row 4 and the FM Station Guide on row 10, which pushes every row after
// them down.
constexpr ClickRule kRulesD[] = {AudioMix(0, kLocksRows1And2),
                                 Sensitivity(1),
                                 Navigation(2),
                                 AudioBoost(3),
                                 SmartVolume(4),
                                 Motion(5),
                                 VoxPhone(6),
                                 HdIntercom(7),
                                 EightWay(8),
                                 VoicePrompt(9),
                                 FmGuide(10),
                                 Sidetone(11),
                                 NoiseReduction(12)};
// Rows 13 and 14 are plain combos for the speakers and the equaliser presets, with no HD speaker
// effects, so nothing here turns Audio Boost off.
constexpr ClickRule kRulesE[] = {AudioMix(0, kLocksRows1And2),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 Motion(4),
                                 VoxPhone(5),
                                 HdIntercom(6),
                                 EightWay(7),
                                 VoicePrompt(8),
                                 FmGuide(9),
                                 Sidetone(10),
                                 NoiseReduction(11),
                                 AudioBoost(12),
                                 {13, "HelpTextSpeakers", 160, kCombo},
                                 {14, "HelpTextEqualizerMusicPresets", 270, kCombo}};
constexpr ClickRule kRulesF[] = {AudioMix(0, kLocksRows1And2),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 Motion(4),
                                 VoxPhone(5),
                                 HdIntercom(6),
                                 EightWay(7),
                                 VoicePrompt(8),
                                 FmGuide(9),
                                 Sidetone(10),
                                 NoiseReduction(11),
                                 AudioBoost(12),
                                 HdSpeaker(13, kHdSpeakerRow13),
                                 Equalizer(14)};
// F without the FM Station Guide, so the rows from Sidetone on move up one and the HD speaker uses
// the row-12 effects.
constexpr ClickRule kRulesG[] = {AudioMix(0, kLocksRows1And2),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 Motion(4),
                                 VoxPhone(5),
                                 HdIntercom(6),
                                 EightWay(7),
                                 VoicePrompt(8),
                                 Sidetone(9),
                                 NoiseReduction(10),
                                 AudioBoost(11),
                                 HdSpeaker(12, kHdSpeakerRow12),
                                 Equalizer(13)};
// No Motion and no FM Station Guide, two rows shorter than F; the HD speaker is row 11.
constexpr ClickRule kRulesH[] = {AudioMix(0, kLocksRows1And2),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 VoxPhone(4),
                                 HdIntercom(5),
                                 EightWay(6),
                                 VoicePrompt(7),
                                 Sidetone(8),
                                 NoiseReduction(9),
                                 AudioBoost(10),
                                 HdSpeaker(11, kHdSpeakerRow11),
                                 Equalizer(12)};
// No Motion but with the FM Station Guide, so the tail lands where G's does and reuses
// kHdSpeakerRow12.
constexpr ClickRule kRulesI[] = {AudioMix(0, kLocksRows1And2),
                                 Sensitivity(1),
                                 Navigation(2),
                                 SmartVolume(3),
                                 VoxPhone(4),
                                 HdIntercom(5),
                                 EightWay(6),
                                 VoicePrompt(7),
                                 FmGuide(8),
                                 Sidetone(9),
                                 NoiseReduction(10),
                                 AudioBoost(11),
                                 HdSpeaker(12, kHdSpeakerRow12),
                                 Equalizer(13)};

// The conditions on the same firmware use this pair to split variant 1 from every other variant.
constexpr ValueSet kVariant1 = ValueSet::OneOf({1});
constexpr ValueSet kOtherVariants = ValueSet::NoneOf({1});
// From 2.2 the variants other than 1 split by the device states.
constexpr Cond kFrom22{.firmware = FromFirmware(2, 2), .variants = kOtherVariants};

const ClickCase kCases[] = {
    {"A", {.firmware = BelowFirmware(1, 1)}, kRulesA},
    {"B", {.firmware = BetweenFirmware(1, 1, 1, 2)}, kRulesB},
    {"C", {.firmware = BetweenFirmware(1, 2, 1, 5)}, kRulesC},
    {"D", {.firmware = BetweenFirmware(1, 5, 2, 5), .variants = kVariant1}, kRulesD},
    {"E", {.firmware = FromFirmware(2, 5), .variants = kVariant1}, kRulesE},
    {"D",
     {.firmware = FromFirmware(1, 5), .fullFirmware = BelowFullFirmware(2, 0, 2, 3), .variants = kOtherVariants},
     kRulesD},
    {"F",
     {.firmware = BelowFirmware(2, 2), .fullFirmware = FromFullFirmware(2, 0, 2, 3), .variants = kOtherVariants},
     kRulesF},
    {"G", WithStates(kFrom22, 4, 5), kRulesG},
    {"H", WithStates(kFrom22, 4, 6), kRulesH},
    {"I", WithStates(kFrom22, 3, 6), kRulesI},
    {"F", kFrom22, kRulesF},
};

// One group: product 0x4210 with every case above.
const ClickGroup kGroups[] = {{{0x4210}, kCases}};

}  // namespace click_rules_4210

// Returns a span over the namespace's static array, so it stays valid for the program's life.
std::span<const ClickGroup> ClickRules4210() { return click_rules_4210::kGroups; }
