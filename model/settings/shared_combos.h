// The combo rules several product families share: the 0x31xx/0x32xx
// family's choices in words 1 and 3, the word-14/16 choices of the newer
// units, and the audio source priority kept whole in word 23.
#pragma once

#include "model/settings/combo_rules.h"

namespace shared_combos {

inline constexpr ComboRule kVox{{"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At0To2), kMinusOne};
inline constexpr ComboRule kSmartVolume{{"g_textSmartVolumeControl"}, SETTING(SmartVolumeW1At3To5), kAsIs};
inline constexpr ComboRule kSensitivity{
    {"g_textBackgroundAudioSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne};
inline constexpr ComboRule kEqualizer3Bits{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To13), kAsIs};
inline constexpr ComboRule kEqualizer4Bits{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To14), kAsIs};
inline constexpr ComboRule kEqualizerW1{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs};
inline constexpr ComboRule kHeadsetLanguageW3{{"g_textHeadsetLanguage"}, kLanguageW3At0To3, kAsIs};
inline constexpr ComboRule kHeadsetLanguageW1{{"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs};
inline constexpr ComboRule kUnitLanguageW1{{"g_textUnitLanguage"}, kLanguageW1At0To3, kAsIs};
inline constexpr ComboRule kSourcePriority{{"g_textAudioSourcePriority"}, Word(23), kAsIs};
inline constexpr ComboRule kVoxW14{{"g_textVoxSensitivity"}, SETTING(VoxSensitivityW14), kMinusOne};
inline constexpr ComboRule kSmartVolumeW16{{"g_textSmartVolumeControl"}, SETTING(SmartVolumeW16), kAsIs};
inline constexpr ComboRule kVoxW1At9{{"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At9To11), kMinusOne};

inline constexpr ComboRule kUnitLanguage{{"g_textUnitLanguage"}, kLanguageW3At0To3, kAsIs};

// --- the speaker-accessory headsets of several families -------------------------------

// A speaker choice rebuilds the equaliser row after it; a few products
// enable Audio Boost first.
inline constexpr Pos kEqualizer = SETTING(AudioEqualizerW3At11To14);
inline constexpr Effect kRebuildEqualizer[] = {RebuildRows({kEqualizer})};
inline constexpr Effect kBoostAndEqualizer[] = {RebuildRows({kAudioBoostBit, kEqualizer})};
constexpr ComboRule Speakers(std::span<const Effect> effects) {
  return {{"g_textSpeakers"}, kSpeakerCodeW4, kAsIs, effects};
}

// Without a speaker accessory (codes 0-7) the partner microphone and
// Speakers rows are missing; the layouts differ in the switch rows between
// the equaliser and VOX Sensitivity.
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
using EightSwitches = AccessoryLayout<8>;
using NineSwitches = AccessoryLayout<9>;
using ElevenSwitches = AccessoryLayout<11>;

// --- the helpers and tables of products in several families -----------------------------

inline constexpr ComboRule kHeadsetLanguageW2At0To3{{"g_textHeadsetLanguage"}, kLanguageW2At0To3, kAsIs};
inline constexpr ComboRule kHeadsetLanguageW2{{"g_textHeadsetLanguage"}, SETTING(DeviceLanguageW2), kAsIs};
constexpr ComboRule VeilmixW1At12(TextRef label) { return {label, SETTING(VeilmixSensitivityW1At12To15), kAsIs}; }
inline constexpr TextRef kVeilmix{"g_textBackgroundAudioSensitivity"};

// 0x3232, 0x3233 and 0x3264.
inline constexpr auto kRules3232 =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
inline constexpr ComboCase kCases3232[] = {{{}, kRules3232}};
// 0x3156, 0x3162, 0x3170, 0x3213, 0x3240 and 0x3900.
inline constexpr auto kRules3156 =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
inline constexpr ComboCase kCases3156[] = {{{}, kRules3156}};
// 0x3370, 0x5441 and 0x5451.
inline constexpr auto kRules3370 =
    ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1, kSwitchRows<3>, kVoxW1At9);
inline constexpr ComboCase kCases3370[] = {{{}, kRules3370}};
// 0x3070, 0x3080, 0x4050, 0x5564 and the 0x6310 group.
inline constexpr auto kRules3070 = ComboRows(kUnitLanguageW1);
inline constexpr ComboCase kCases3070[] = {{{}, kRules3070}};
// 0x5442 and its kin, 0x5534, 0x5538, 0x5590, 0x5591, 0x5593, 0x5597, 0x6900
// and 0x6910.
inline constexpr auto kRules5442 =
    ComboRows(kEqualizerW1, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1);
inline constexpr ComboCase kCases5442[] = {{{}, kRules5442}};
// 0x6112 and 0x6400.
inline constexpr auto kRules6112 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14);
inline constexpr ComboCase kCases6112[] = {{{}, kRules6112}};
// The 0x6801 table of the 0x68xx headsets of two families.
inline constexpr auto kRules6801 = ComboRows(kHeadsetLanguageW2);
inline constexpr ComboCase kCases6801[] = {{{}, kRules6801}};
// From firmware 2.0, the audio source priority in row 2 (0x5524, 0x5550) or
// row 4 (0x5530 and the units that take its rows).
inline constexpr auto kPriorityRow2 = ComboRows(kSwitchRows<2>, kSourcePriority);
inline constexpr ComboCase kCases5524[] = {{{.firmware = FromFirmware(2, 0)}, kPriorityRow2}};
inline constexpr auto kPriorityRow4 = ComboRows(kSwitchRows<4>, kSourcePriority);
inline constexpr ComboCase kCases5530[] = {{{.firmware = FromFirmware(2, 0)}, kPriorityRow4}};

}  // namespace shared_combos
