// The combo rules several product families share: the 0x31xx/0x32xx
// family's choices in words 1 and 3, the word-14/16 choices of the newer
// units, and the audio source priority kept whole in word 23.
#pragma once

#include "model/settings/combo_rules.h"

namespace shared_combos {

constexpr ComboRule Vox(int row) { return {row, "VOX Sensitivity", SETTING(VoxSensitivityW1At0To2), kIndexPlusOne}; }
constexpr ComboRule SmartVolume(int row) { return {row, "Smart Volume Control", SETTING(SmartVolumeW1At3To5), kIndex}; }
constexpr ComboRule Sensitivity(int row) {
  return {row, "Intercom-audio Veilmix Sensitivity", SETTING(VeilmixSensitivityW1At7To9), kIndexPlusOne};
}
constexpr ComboRule Equalizer3Bits(int row) {
  return {row, "Audio Equalizer", SETTING(AudioEqualizerW3At11To13), kIndex};
}
constexpr ComboRule Equalizer4Bits(int row) {
  return {row, "Audio Equalizer", SETTING(AudioEqualizerW3At11To14), kIndex};
}
constexpr ComboRule EqualizerW1(int row) { return {row, "Audio Equalizer", SETTING(AudioEqualizerW1At5To8), kIndex}; }
constexpr ComboRule HeadsetLanguageW3(int row) {
  return {row, "Headset Language", SETTING(DeviceLanguageW3At0To3), kIndex};
}
constexpr ComboRule HeadsetLanguageW1(int row) {
  return {row, "Headset Language", SETTING(DeviceLanguageW1At0To3), kIndex};
}
constexpr ComboRule UnitLanguageW1(int row) { return {row, "Unit Language", SETTING(DeviceLanguageW1At0To3), kIndex}; }
constexpr ComboRule SourcePriority(int row) { return {row, "Audio Source Priority", Word(23), kIndex}; }
constexpr ComboRule VoxW14(int row) { return {row, "VOX Sensitivity", SETTING(VoxSensitivityW14), kIndexPlusOne}; }
constexpr ComboRule SmartVolumeW16(int row) { return {row, "Smart Volume Control", SETTING(SmartVolumeW16), kIndex}; }
constexpr ComboRule VoxW1At9(int row) {
  return {row, "VOX Sensitivity", SETTING(VoxSensitivityW1At9To11), kIndexPlusOne};
}

constexpr ComboRule kUnitLanguage{0, "Unit Language", SETTING(DeviceLanguageW3At0To3), kIndex};
constexpr ComboRule kHeadsetLanguage = HeadsetLanguageW3(0);

}  // namespace shared_combos
