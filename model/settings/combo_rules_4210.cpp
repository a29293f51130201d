// The combo rules of product 0x4210: by the variant, the firmware, the full
// version and, from 2.2, the device states.
#include "model/settings/combo_rules.h"

namespace combo_rules_4210 {

// Stores into Word0 by kTenMinusIndex, the same setting and mapping as 0x2030's Veilmix row in the
// below-0x3200 rules.
constexpr ComboRule Sensitivity(int row) {
  return {row, "Intercom-audio Veilmix Sensitivity", SETTING(Word0), kTenMinusIndex};
}
constexpr ComboRule Motion(int row) {
  return {row, "Motion Sensor Sensitivity", SETTING(MotionSensorSensitivityW3), kIndexPlusOne};
}
constexpr ComboRule SmartVolume(int row) { return {row, "Smart Volume Control", SETTING(SmartVolumeW2At1To4), kIndex}; }
// From 2.2 this row lands at 12, 13 or 14 depending on the device-state pair.
constexpr ComboRule Equalizer(int row) { return {row, "Audio Equalizer", SETTING(AudioEqualizerW4At12To14), kIndex}; }

// The speakers choose between Audio Boost (row 12) and the equaliser (row 14).
constexpr Effect kSpeakersRows[] = {DisableRows({12, 14, -1, -1}, {})};

constexpr ComboRule kBelow11[] = {Sensitivity(3)};
constexpr ComboRule kBelow12[] = {Sensitivity(4), Motion(2)};
constexpr ComboRule kBelow15[] = {Sensitivity(1), Motion(4)};
// Same three rows as kBelowFull203, the list the other variants use from 1.5 until full version
// 2.0.2.3.
constexpr ComboRule kVariant1Below25[] = {Sensitivity(1), Motion(5), SmartVolume(4)};
// At 2.5 variant 1 gains the Speakers row at 13 and the equaliser at 14, while Motion and Smart
// Volume move from 5 and 4 to 4 and 3.
constexpr ComboRule kVariant1From25[] = {Sensitivity(1),
                                         Motion(4),
                                         SmartVolume(3),
                                         {13, "Speakers", SETTING(SpeakerAccessoryW4At10To11), kIndex, kSpeakersRows},
                                         Equalizer(14)};
constexpr ComboRule kBelowFull203[] = {Sensitivity(1), Motion(5), SmartVolume(4)};
constexpr ComboRule kBelow22[] = {Sensitivity(1), Motion(4), SmartVolume(3), Equalizer(14)};
constexpr ComboRule kProbes45[] = {Sensitivity(1), Motion(4), SmartVolume(3), Equalizer(13)};
// The only list in this file without a Motion row.
constexpr ComboRule kProbes46[] = {Sensitivity(1), SmartVolume(3), Equalizer(12)};
constexpr ComboRule kProbes36[] = {Sensitivity(1), SmartVolume(3), Equalizer(13)};
constexpr ComboRule kOtherProbes[] = {Sensitivity(1), Motion(4), SmartVolume(3), Equalizer(14)};

constexpr ValueSet kVariant1 = ValueSet::OneOf({1});
constexpr ValueSet kOtherVariants = ValueSet::NoneOf({1});
// From 2.2 the variants other than 1 split by the device states.
constexpr Cond kFrom22{.firmware = FromFirmware(2, 2), .variants = kOtherVariants};

const ComboCase kCases[] = {
    {"fw < 1.1", {.firmware = BelowFirmware(1, 1)}, kBelow11},
    {"1.1 <= fw < 1.2", {.firmware = BetweenFirmware(1, 1, 1, 2)}, kBelow12},
    {"1.2 <= fw < 1.5", {.firmware = BetweenFirmware(1, 2, 1, 5)}, kBelow15},
    {"variant 1, 1.5 <= fw < 2.5", {.firmware = BetweenFirmware(1, 5, 2, 5), .variants = kVariant1}, kVariant1Below25},
    {"variant 1, fw >= 2.5", {.firmware = FromFirmware(2, 5), .variants = kVariant1}, kVariant1From25},
    {"fw >= 1.5, full < 2.0.2.3",
     {.firmware = FromFirmware(1, 5), .fullFirmware = BelowFullFirmware(2, 0, 2, 3), .variants = kOtherVariants},
     kBelowFull203},
    {"full >= 2.0.2.3, fw < 2.2",
     {.firmware = BelowFirmware(2, 2), .fullFirmware = FromFullFirmware(2, 0, 2, 3), .variants = kOtherVariants},
     kBelow22},
    {"fw >= 2.2, probes 4 and 5", WithStates(kFrom22, 4, 5), kProbes45},
    {"fw >= 2.2, probes 4 and 6", WithStates(kFrom22, 4, 6), kProbes46},
    {"fw >= 2.2, probes 3 and 6", WithStates(kFrom22, 3, 6), kProbes36},
    {"fw >= 2.2, other probe pair", kFrom22, kOtherProbes},
};

// 0x4210 is the only id in this table.
const ComboGroup kGroups[] = {{{0x4210}, kCases}};

}  // namespace combo_rules_4210

std::span<const ComboGroup> ComboRules4210() { return combo_rules_4210::kGroups; }
