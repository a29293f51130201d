// The combo rules several product families share: the 0x31xx/0x32xx
// family's choices in words 1 and 3, the word-14/16 choices of the newer
// units, and the audio source priority kept whole in word 23.
#pragma once

#include "model/settings/combo_rules.h"

namespace shared_combos {

constexpr ComboRule Vox(int row) { return {row, {"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At0To2), kMinusOne}; }
constexpr ComboRule SmartVolume(int row) {
  return {row, {"g_textSmartVolumeControl"}, SETTING(SmartVolumeW1At3To5), kAsIs};
}
constexpr ComboRule Sensitivity(int row) {
  return {row, {"g_textBackgroundAudioSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne};
}
constexpr ComboRule Equalizer3Bits(int row) {
  return {row, {"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To13), kAsIs};
}
constexpr ComboRule Equalizer4Bits(int row) {
  return {row, {"g_textAudioEqualizer"}, SETTING(AudioEqualizerW3At11To14), kAsIs};
}
constexpr ComboRule EqualizerW1(int row) {
  return {row, {"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs};
}
constexpr ComboRule HeadsetLanguageW3(int row) { return {row, {"g_textHeadsetLanguage"}, kLanguageW3At0To3, kAsIs}; }
constexpr ComboRule HeadsetLanguageW1(int row) { return {row, {"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs}; }
constexpr ComboRule UnitLanguageW1(int row) { return {row, {"g_textUnitLanguage"}, kLanguageW1At0To3, kAsIs}; }
constexpr ComboRule SourcePriority(int row) { return {row, {"g_textAudioSourcePriority"}, Word(23), kAsIs}; }
constexpr ComboRule VoxW14(int row) { return {row, {"g_textVoxSensitivity"}, SETTING(VoxSensitivityW14), kMinusOne}; }
constexpr ComboRule SmartVolumeW16(int row) {
  return {row, {"g_textSmartVolumeControl"}, SETTING(SmartVolumeW16), kAsIs};
}
constexpr ComboRule VoxW1At9(int row) {
  return {row, {"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At9To11), kMinusOne};
}

constexpr ComboRule kUnitLanguage{0, {"g_textUnitLanguage"}, kLanguageW3At0To3, kAsIs};
constexpr ComboRule kHeadsetLanguage = HeadsetLanguageW3(0);

}  // namespace shared_combos
