// The combo rules of the families whose lowest product id lies from 0x3200
// to 0x4FFF, 0x4210 apart: the 0x32xx headsets, whose speaker accessory
// (codes 8-15) adds a Speakers row that rebuilds the equaliser after it,
// the 0x33xx and 0x34xx units, and the 0x35xx units' channel rows.
#include "model/settings/shared_combos.h"

namespace {

using shared_combos::kEqualizer4Bits;
using shared_combos::kEqualizerW1;
using shared_combos::kHeadsetLanguageW1;
using shared_combos::kHeadsetLanguageW3;
using shared_combos::kSensitivity;
using shared_combos::kSmartVolume;
using shared_combos::kSourcePriority;
using shared_combos::kUnitLanguage;
using shared_combos::kUnitLanguageW1;
using shared_combos::kVox;
using shared_combos::kVoxW1At9;

// A speaker choice rebuilds the equaliser row after it; a few products
// enable Audio Boost first.
constexpr Pos kEqualizer = SETTING(AudioEqualizerW3At11To14);
constexpr Effect kRebuildEqualizer[] = {RebuildRows({kEqualizer})};
constexpr Effect kBoostAndEqualizer[] = {RebuildRows({kAudioBoostBit, kEqualizer})};
constexpr ComboRule Speakers(std::span<const Effect> effects) {
  return {{"g_textSpeakers"}, kSpeakerCodeW4, kAsIs, effects};
}
constexpr ComboRule kChannel{{"g_textChannel"}, SETTING(Word0), kMinusOne};

// --- families without conditions ------------------------------------------------------

constexpr auto kRules3215 = ComboRows(kHeadsetLanguageW3, kSwitchRows<2>, kEqualizer4Bits, kSwitchRows<8>, kVox,
                                      kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules321B =
    ComboRows(kEqualizerW1, kSwitchRows<2>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1);
constexpr auto kRules321D = ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<8>, kVox);
constexpr auto kRules3221 = ComboRows(kHeadsetLanguageW3, kSwitchRows<1>, Speakers(kRebuildEqualizer), kEqualizer4Bits,
                                      kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3223 = ComboRows(kHeadsetLanguageW3, Speakers(kRebuildEqualizer), kEqualizer4Bits, kSwitchRows<10>,
                                      kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3232 =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3260 =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<8>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3300 = ComboRows(kUnitLanguageW1, kEqualizerW1, kSwitchRows<3>, kSourcePriority);
constexpr auto kRules3310 = ComboRows(kUnitLanguage, kSwitchRows<1>, kEqualizer4Bits, kSwitchRows<9>, kVox,
                                      kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3320 =
    ComboRows(kUnitLanguage, kEqualizer4Bits, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto kRules3340 =
    ComboRows(kSwitchRows<1>, kEqualizerW1, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kUnitLanguageW1);
constexpr auto kRules3341 = ComboRows(kEqualizerW1, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kUnitLanguageW1);
constexpr auto kRules3350 =
    ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1, kSwitchRows<2>, kVoxW1At9);
constexpr auto kRules3370 =
    ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1, kSwitchRows<3>, kVoxW1At9);
constexpr auto kRules3400 = ComboRows(kEqualizerW1, kSwitchRows<3>, kHeadsetLanguageW1);
constexpr auto kRules3410 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1,
                                      kSwitchRows<3>, kVoxW1At9, kEqualizerW1);
constexpr auto kRules3500 = ComboRows(kChannel);
constexpr auto kRules3701 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<4>, kVoxW1At9);
constexpr auto kRules3800 =
    ComboRows(kUnitLanguage, kSwitchRows<3>,
              ComboRule{{"g_textMeshVoxSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne});

const ComboCase kCases3215[] = {{{}, kRules3215}};
const ComboCase kCases321B[] = {{{}, kRules321B}};
const ComboCase kCases321D[] = {{{}, kRules321D}};
const ComboCase kCases3221[] = {{{}, kRules3221}};
const ComboCase kCases3223[] = {{{}, kRules3223}};
const ComboCase kCases3232[] = {{{}, kRules3232}};
const ComboCase kCases3260[] = {{{}, kRules3260}};
const ComboCase kCases3300[] = {{{}, kRules3300}};
const ComboCase kCases3310[] = {{{}, kRules3310}};
const ComboCase kCases3320[] = {{{}, kRules3320}};
const ComboCase kCases3340[] = {{{}, kRules3340}};
const ComboCase kCases3341[] = {{{}, kRules3341}};
const ComboCase kCases3350[] = {{{}, kRules3350}};
const ComboCase kCases3370[] = {{{}, kRules3370}};
const ComboCase kCases3400[] = {{{}, kRules3400}};
const ComboCase kCases3410[] = {{{}, kRules3410}};
const ComboCase kCases3500[] = {{{}, kRules3500}};
const ComboCase kCases3701[] = {{{}, kRules3701}};
const ComboCase kCases3800[] = {{{}, kRules3800}};

// --- the speaker-accessory families: without a speaker accessory (codes 0-7)
// the partner microphone and Speakers rows are missing.

template <std::size_t kSwitchesBeforeVox>
struct AccessoryLayout {
  static constexpr auto kWithout = ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<kSwitchesBeforeVox>, kVox,
                                             kSmartVolume, kSwitchRows<1>, kSensitivity);
  static constexpr auto kWithEnablingBoost =
      ComboRows(kHeadsetLanguageW3, kSwitchRows<1>, Speakers(kBoostAndEqualizer), kEqualizer4Bits,
                kSwitchRows<kSwitchesBeforeVox>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
  static constexpr auto kWith =
      ComboRows(kHeadsetLanguageW3, kSwitchRows<1>, Speakers(kRebuildEqualizer), kEqualizer4Bits,
                kSwitchRows<kSwitchesBeforeVox>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
};

// By the switch rows between the equaliser and VOX Sensitivity.
using EightSwitches = AccessoryLayout<8>;
using NineSwitches = AccessoryLayout<9>;
using ElevenSwitches = AccessoryLayout<11>;

const ComboCase kCases3210[] = {
    {{.firmware = BelowFirmware(1, 1)}, NineSwitches::kWithout},
    {{.firmware = FromFirmware(1, 1), .accessories = kStandardCodes}, ElevenSwitches::kWithout},
    {{.firmware = FromFirmware(1, 1), .accessories = kPartnerCodes}, ElevenSwitches::kWithEnablingBoost},
};
const ComboCase kCases3211[] = {
    {{.states = kDeviceState4, .accessories = kStandardCodes}, EightSwitches::kWithout},
    {{.states = kDeviceState4, .accessories = kPartnerCodes}, EightSwitches::kWith},
    {{.states = kOtherDeviceStates, .accessories = kStandardCodes}, NineSwitches::kWithout},
    {{.states = kOtherDeviceStates, .accessories = kPartnerCodes}, NineSwitches::kWith},
};
const ComboCase kCases3212[] = {
    {{.accessories = kStandardCodes}, ElevenSwitches::kWithout},
    {{.accessories = kPartnerCodes}, ElevenSwitches::kWith},
};
const ComboCase kCases3214[] = {
    {{.accessories = kStandardCodes}, NineSwitches::kWithout},
    {{.accessories = kPartnerCodes}, NineSwitches::kWith},
};

// --- 0x3560 and 0x3570: by the numbered version 1.4.3 -----------------------------------

constexpr ComboRule kVolume{{"g_textVolume"}, SETTING(VolumeW1), kMinusEight};
constexpr ComboRule kMicrophone{{"g_textMicSensitivity2"}, SETTING(MicSensitivityW2), kMinusEight};
constexpr auto kChannelVolume = ComboRows(kChannel, kVolume);
constexpr auto kChannelVolumeMicrophone = ComboRows(kChannel, kVolume, kMicrophone);
constexpr Cond kFrom143{.fullFirmware = FromNumberedFirmware(1, 4, 3)};

const ComboCase kCases3560[] = {{kFrom143, kChannelVolumeMicrophone}, {{}, kChannelVolume}};
const ComboCase kCases3570[] = {{kFrom143, kChannelVolumeMicrophone}, {{}, kRules3500}};

// --- 0x4023: the language row moves down from 2.3 ---------------------------------------

constexpr auto k4023Below23 = ComboRows(kSwitchRows<3>, kHeadsetLanguageW1);
constexpr auto k4023From23 = ComboRows(kSwitchRows<4>, kHeadsetLanguageW1);
const ComboCase kCases4023[] = {{{.firmware = BelowFirmware(2, 3)}, k4023Below23},
                                {{.firmware = FromFirmware(2, 3)}, k4023From23}};

const ComboGroup kGroups[] = {
    {{0x3215}, kCases3215},
    {{0x321B}, kCases321B},
    {{0x321D}, kCases321D},
    {{0x3221}, kCases3221},
    {{0x3223}, kCases3223},
    {{0x3232, 0x3233, 0x3264}, kCases3232},
    {{0x3260}, kCases3260},
    {{0x3300}, kCases3300},
    {{0x3310, 0x3330}, kCases3310},
    {{0x3320}, kCases3320},
    {{0x3340, 0x3420, 0x3430}, kCases3340},
    {{0x3341}, kCases3341},
    {{0x3350, 0x3360, 0x3380}, kCases3350},
    {{0x3370, 0x5441, 0x5451}, kCases3370},
    {{0x3400}, kCases3400},
    {{0x3410}, kCases3410},
    {{0x3500, 0x3540}, kCases3500},
    {{0x3701}, kCases3701},
    {{0x3800}, kCases3800},
    {{0x3210, 0x3218, 0x321C}, kCases3210},
    {{0x3211}, kCases3211},
    {{0x3212, 0x3216, 0x3219, 0x321A}, kCases3212},
    {{0x3214, 0x3217}, kCases3214},
    {{0x3560}, kCases3560},
    {{0x3570}, kCases3570},
    {{0x4023}, kCases4023},
};

}  // namespace

std::span<const ComboGroup> ComboRules3200() { return kGroups; }
