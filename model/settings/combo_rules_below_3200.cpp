// The combo rules of the families whose lowest product id is below 0x3200:
// most without conditions, five chosen by the firmware and, for some, the
// device state or the speaker accessory code.
#include "model/settings/shared_combos.h"

namespace {

using shared_combos::kEqualizer3Bits;
using shared_combos::kEqualizer4Bits;
using shared_combos::kHeadsetLanguageW3;
using shared_combos::kSensitivity;
using shared_combos::kSmartVolume;
using shared_combos::kUnitLanguage;
using shared_combos::kVox;

// --- families without conditions ------------------------------------------------------

constexpr auto kRules0068 =
    ComboRows(ComboRule{{"g_textHeadsetLanguage"}, SETTING(DeviceLanguageW2), kAsIs},
              ComboRule{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At4To7), kAsIs}, kSwitchRows<2>,
              ComboRule{{"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At8To11), kAsIs}, kSwitchRows<1>,
              ComboRule{{"g_textBackgroundAudioSensitivity"}, SETTING(VeilmixSensitivityW1At12To15), kAsIs});
constexpr auto kRules2030 =
    ComboRows(kSwitchRows<1>, ComboRule{{"g_textBackgroundAudioSensitivity"}, SETTING(Word0), kTenMinus},
              kSwitchRows<2>, ComboRule{{"g_textSmartVolumeControl"}, SETTING(SmartVolumeW2At1To4), kAsIs});
constexpr auto kRules3052 = ComboRows(kSwitchRows<3>, ComboRule{{"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs});
constexpr auto kRules3070 = ComboRows(ComboRule{{"g_textUnitLanguage"}, kLanguageW1At0To3, kAsIs});
constexpr auto kRules3085 = ComboRows(ComboRule{{"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs});
constexpr auto kRules3118 = ComboRows(kUnitLanguage, kSwitchRows<6>, kVox, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3124 = ComboRows(kUnitLanguage);
constexpr auto kRules3127 = ComboRows(kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3128 = ComboRows(ComboRule{{"g_textChannelSetting"}, SETTING(ChannelSettingW3At6To9), kMinusOne});
constexpr auto kRules3136 = ComboRows(kUnitLanguage, kSwitchRows<4>, kSensitivity);
constexpr auto kRules3140 = ComboRows(kUnitLanguage, kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3142 = ComboRows(
    kUnitLanguage, kSwitchRows<3>, ComboRule{{"g_textMicSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne});
constexpr auto kRules3146 = ComboRows(kUnitLanguage, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity,
                                      kSwitchRows<3>, kEqualizer3Bits);
constexpr auto kRules3148 =
    ComboRows(kUnitLanguage, kEqualizer4Bits, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3150 = ComboRows(ComboRule{{"g_textUnitLanguage"}, SETTING(DeviceLanguageW1At4To7), kAsIs});
constexpr auto kRules3156 =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases0068[] = {{{}, kRules0068}};
const ComboCase kCases2030[] = {{{}, kRules2030}};
const ComboCase kCases3052[] = {{{}, kRules3052}};
const ComboCase kCases3070[] = {{{}, kRules3070}};
const ComboCase kCases3085[] = {{{}, kRules3085}};
const ComboCase kCases3118[] = {{{}, kRules3118}};
const ComboCase kCases3124[] = {{{}, kRules3124}};
const ComboCase kCases3127[] = {{{}, kRules3127}};
const ComboCase kCases3128[] = {{{}, kRules3128}};
const ComboCase kCases3136[] = {{{}, kRules3136}};
const ComboCase kCases3140[] = {{{}, kRules3140}};
const ComboCase kCases3142[] = {{{}, kRules3142}};
const ComboCase kCases3146[] = {{{}, kRules3146}};
const ComboCase kCases3148[] = {{{}, kRules3148}};
const ComboCase kCases3150[] = {{{}, kRules3150}};
const ComboCase kCases3156[] = {{{}, kRules3156}};

// --- 0x3110: by the firmware and, from 3.1, device state 4 -----------------------------

constexpr auto k3110Below11 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3110Below21 = ComboRows(kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3110Below30 =
    ComboRows(kUnitLanguage, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3110Below31 =
    ComboRows(kUnitLanguage, kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3110State4 = ComboRows(kUnitLanguage, kSwitchRows<8>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity,
                                       kSwitchRows<3>, kEqualizer3Bits);
constexpr auto k3110OtherState = ComboRows(kUnitLanguage, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>,
                                           kSensitivity, kSwitchRows<3>, kEqualizer3Bits);

const ComboCase kCases3110[] = {
    {{.firmware = BelowFirmware(1, 1)}, k3110Below11},
    {{.firmware = BetweenFirmware(1, 1, 2, 1)}, k3110Below21},
    {{.firmware = BetweenFirmware(2, 1, 3, 0)}, k3110Below30},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, k3110Below31},
    {{.firmware = FromFirmware(3, 1), .states = kDeviceState4}, k3110State4},
    {{.firmware = FromFirmware(3, 1), .states = kOtherDeviceStates}, k3110OtherState},
};

// --- 0x3112: by the firmware; from 3.3 the speakers choose between Audio Boost
// and the equaliser, and a speaker turns Audio Boost off.

constexpr Effect kSpeakersB[] = {WriteIf(kAudioBoostBit, 1, When(kSpeakerCodeW3, Test::NonZero)),
                                 RebuildRows({kAudioBoostBit, SETTING(AudioEqualizerW3At11To13)})};

constexpr auto k3112Below11 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3112Below30 = ComboRows(kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3112Below31 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3112Below33 =
    ComboRows(kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity, kSwitchRows<3>, kEqualizer3Bits);
constexpr auto k3112From33 =
    ComboRows(kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity, kSwitchRows<2>,
              ComboRule{{"g_textSpeakers"}, kSpeakerCodeW3, kAsIs, kSpeakersB}, kEqualizer3Bits);

const ComboCase kCases3112[] = {
    {{.firmware = BelowFirmware(1, 1)}, k3112Below11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, k3112Below30},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, k3112Below31},
    {{.firmware = BetweenFirmware(3, 1, 3, 3)}, k3112Below33},
    {{.firmware = FromFirmware(3, 3)}, k3112From33},
};

// --- 0x3114 and 0x3116: by the firmware --------------------------------------------------

constexpr auto k3114Below11 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3114Below30 = ComboRows(kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3114From30 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases3114[] = {
    {{.firmware = BelowFirmware(1, 1)}, k3114Below11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, k3114Below30},
    {{.firmware = FromFirmware(3, 0)}, k3114From30},
};

constexpr auto k3116Below20 =
    ComboRows(kUnitLanguage, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3116From20 =
    ComboRows(kUnitLanguage, kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases3116[] = {
    {{.firmware = BelowFirmware(2, 0)}, k3116Below20},
    {{.firmware = FromFirmware(2, 0)}, k3116From20},
};

// --- 0x3132, 0x3134: by the firmware and the accessory code; with a speaker
// accessory (codes 8-15) the speakers row leads the equaliser and
// Audio Boost.

constexpr Effect kSpeakersA[] = {RebuildRows({SETTING(AudioEqualizerW3At11To14), kAudioBoostBit})};

constexpr auto k3132Below11 =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3132NoSpeakers =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3132Speakers =
    ComboRows(kHeadsetLanguageW3, kSwitchRows<1>, ComboRule{{"g_textSpeakers"}, kSpeakerCodeW4, kAsIs, kSpeakersA},
              kEqualizer4Bits, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases3132[] = {
    {{.firmware = BelowFirmware(1, 1)}, k3132Below11},
    {{.firmware = FromFirmware(1, 1), .accessories = kStandardCodes}, k3132NoSpeakers},
    {{.firmware = FromFirmware(1, 1), .accessories = kPartnerCodes}, k3132Speakers},
};

const ComboGroup kGroups[] = {
    {{0x0068, 0x6806, 0x6810, 0x6828, 0x6829, 0x6830, 0x6838, 0x683A, 0x6846, 0x6847, 0x6848}, kCases0068},
    {{0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}, kCases2030},
    {{0x3052, 0x3072, 0x3082, 0x6322}, kCases3052},
    {{0x3070, 0x3080, 0x4050, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340}, kCases3070},
    {{0x3085}, kCases3085},
    {{0x3118}, kCases3118},
    {{0x3124, 0x3126, 0x3144, 0x3152}, kCases3124},
    {{0x3127}, kCases3127},
    {{0x3128}, kCases3128},
    {{0x3136}, kCases3136},
    {{0x3140}, kCases3140},
    {{0x3142}, kCases3142},
    {{0x3146}, kCases3146},
    {{0x3148, 0x3154}, kCases3148},
    {{0x3150}, kCases3150},
    {{0x3156, 0x3162, 0x3170, 0x3213, 0x3240, 0x3900}, kCases3156},
    {{0x3110}, kCases3110},
    {{0x3112}, kCases3112},
    {{0x3114}, kCases3114},
    {{0x3116}, kCases3116},
    {{0x3132, 0x3134}, kCases3132},
};

}  // namespace

std::span<const ComboGroup> ComboRulesBelow3200() { return kGroups; }
