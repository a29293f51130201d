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

}  // namespace shared_combos
