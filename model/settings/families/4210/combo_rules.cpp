// The combo rules of 0x4210.
#include "model/settings/combo_rules.h"

namespace family_4210 {
namespace combo_rules {

// These four rules, with the speakers rule written inline below, are the only 0x4210 rows given
// combo rules.
constexpr ComboRule kSensitivity{{"g_textBackgroundAudioSensitivity"}, SETTING(Word0), kTenMinus};
constexpr ComboRule kMotion{{"g_textMotionSensorSensitivity"}, SETTING(MotionSensorSensitivityW3), kMinusOne};
constexpr ComboRule kSmartVolume{{"g_textSmartVolumeControl"}, SETTING(SmartVolumeW2At1To4), kAsIs};
constexpr ComboRule kEqualizer{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW4At12To14), kAsIs};

// The speakers choose between Audio Boost and the equaliser.
constexpr Effect kSpeakersRows[] = {Relock({kAudioBoostBitW2, SETTING(AudioEqualizerW4At12To14)})};
// Each list follows the grid table of the same case: the kSwitchRows counts line up with the grid
// rows between rules, and rows after the last rule are left out. For example, below 1.5 the one
// row before the sensitivity is the audio mix, and the two before the motion sensor are navigation
// and Audio Boost, as in grid table C.
constexpr auto kBelow11 = ComboRows(kSwitchRows<3>, kSensitivity);
constexpr auto kBelow12 = ComboRows(kSwitchRows<2>, kMotion, kSwitchRows<1>, kSensitivity);
constexpr auto kBelow15 = ComboRows(kSwitchRows<1>, kSensitivity, kSwitchRows<2>, kMotion);
constexpr auto kVariant1Below25 = ComboRows(kSwitchRows<1>, kSensitivity, kSwitchRows<2>, kSmartVolume, kMotion);
// Grid table E: eight rows, from VOX Phone to Audio Boost, lie between the motion sensor and the
// speakers rule, whose effect relocks Audio Boost and the equaliser.
constexpr auto kVariant1From25 =
    ComboRows(kSwitchRows<1>, kSensitivity, kSwitchRows<1>, kSmartVolume, kMotion, kSwitchRows<8>,
              ComboRule{{"g_textSpeakers"}, SETTING(SpeakerAccessoryW4At10To11), kAsIs, kSpeakersRows}, kEqualizer);

constexpr auto kBelowFull203 = ComboRows(kSwitchRows<1>, kSensitivity, kSwitchRows<2>, kSmartVolume, kMotion);
// Grid table F: nine rows, ending with the HD speaker switch, stand before the equaliser;
// kOtherProbes is the same list.
constexpr auto kBelow22 =
    ComboRows(kSwitchRows<1>, kSensitivity, kSwitchRows<1>, kSmartVolume, kMotion, kSwitchRows<9>, kEqualizer);

constexpr auto kProbes45 =
    ComboRows(kSwitchRows<1>, kSensitivity, kSwitchRows<1>, kSmartVolume, kMotion, kSwitchRows<8>, kEqualizer);

constexpr auto kProbes46 =
    ComboRows(kSwitchRows<1>, kSensitivity, kSwitchRows<1>, kSmartVolume, kSwitchRows<8>, kEqualizer);

constexpr auto kProbes36 =
    ComboRows(kSwitchRows<1>, kSensitivity, kSwitchRows<1>, kSmartVolume, kSwitchRows<9>, kEqualizer);

constexpr auto kOtherProbes =
    ComboRows(kSwitchRows<1>, kSensitivity, kSwitchRows<1>, kSmartVolume, kMotion, kSwitchRows<9>, kEqualizer);

// From 2.2 the variants other than 1 split by the device states.
constexpr Cond kFrom22{.firmware = FromFirmware(2, 2), .variants = kOtherVariants};
// These are the same conditions, in the same order, as the grid's kGroups, so the two lists must
// change together; the three state cases stand before the plain kFrom22 case.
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

const ComboGroup kGroups[] = {
    {{0x4210}, kCases},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_4210
