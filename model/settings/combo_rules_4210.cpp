// The combo rules of product 0x4210: by the variant, the firmware, the full
// version and, from 2.2, the device states.
#include "model/settings/combo_rules.h"

namespace {

constexpr ComboRule Sensitivity(int row) {
  return {row, {"g_textBackgroundAudioSensitivity"}, SETTING(Word0), kTenMinus};
}
constexpr ComboRule Motion(int row) {
  return {row, {"g_textMotionSensorSensitivity"}, SETTING(MotionSensorSensitivityW3), kMinusOne};
}
constexpr ComboRule SmartVolume(int row) {
  return {row, {"g_textSmartVolumeControl"}, SETTING(SmartVolumeW2At1To4), kAsIs};
}
constexpr ComboRule Equalizer(int row) {
  return {row, {"g_textAudioEqualizer"}, SETTING(AudioEqualizerW4At12To14), kAsIs};
}

// The speakers choose between Audio Boost and the equaliser.
constexpr Effect kSpeakersRows[] = {Relock({kAudioBoostBitW2, SETTING(AudioEqualizerW4At12To14)})};

constexpr ComboRule kBelow11[] = {Sensitivity(3)};
constexpr ComboRule kBelow12[] = {Sensitivity(4), Motion(2)};
constexpr ComboRule kBelow15[] = {Sensitivity(1), Motion(4)};
constexpr ComboRule kVariant1Below25[] = {Sensitivity(1), Motion(5), SmartVolume(4)};
constexpr ComboRule kVariant1From25[] = {
    Sensitivity(1),
    Motion(4),
    SmartVolume(3),
    {13, {"g_textSpeakers"}, SETTING(SpeakerAccessoryW4At10To11), kAsIs, kSpeakersRows},
    Equalizer(14)};
constexpr ComboRule kBelowFull203[] = {Sensitivity(1), Motion(5), SmartVolume(4)};
constexpr ComboRule kBelow22[] = {Sensitivity(1), Motion(4), SmartVolume(3), Equalizer(14)};
constexpr ComboRule kProbes45[] = {Sensitivity(1), Motion(4), SmartVolume(3), Equalizer(13)};
constexpr ComboRule kProbes46[] = {Sensitivity(1), SmartVolume(3), Equalizer(12)};
constexpr ComboRule kProbes36[] = {Sensitivity(1), SmartVolume(3), Equalizer(13)};
constexpr ComboRule kOtherProbes[] = {Sensitivity(1), Motion(4), SmartVolume(3), Equalizer(14)};

// From 2.2 the variants other than 1 split by the device states.
constexpr Cond kFrom22{.firmware = FromFirmware(2, 2), .variants = kOtherVariants};

const ComboCase kCases[] = {
    {{.firmware = BelowFirmware(1, 1)}, kBelow11},
    {{.firmware = BetweenFirmware(1, 1, 1, 2)}, kBelow12},
    {{.firmware = BetweenFirmware(1, 2, 1, 5)}, kBelow15},
    {{.firmware = BetweenFirmware(1, 5, 2, 5), .variants = kVariant1}, kVariant1Below25},
    {{.firmware = FromFirmware(2, 5), .variants = kVariant1}, kVariant1From25},
    {{.firmware = FromFirmware(1, 5), .fullFirmware = BelowFullFirmware(2, 0, 2, 3), .variants = kOtherVariants},
     kBelowFull203},
    {{.firmware = BelowFirmware(2, 2), .fullFirmware = FromFullFirmware(2, 0, 2, 3), .variants = kOtherVariants},
     kBelow22},
    {WithStates(kFrom22, 4, 5), kProbes45},
    {WithStates(kFrom22, 4, 6), kProbes46},
    {WithStates(kFrom22, 3, 6), kProbes36},
    {kFrom22, kOtherProbes},
};

const ComboGroup kGroups[] = {{{0x4210}, kCases}};

}  // namespace

std::span<const ComboGroup> ComboRules4210() { return kGroups; }
