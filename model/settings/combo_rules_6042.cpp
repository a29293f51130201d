// The combo rules of the headset 0x6042 (and later the rest of its family).
#include "model/settings/combo_rules.h"

namespace {

constexpr ComboRule kRules6042[] = {
    {0, {"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs},
    {3, {"g_textAudioSourcePriority"}, Word(23), kAsIs},
    {6, {"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs},
    {10, {"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At9To11), kMinusOne},
};

const ComboCase kCases[] = {{{}, kRules6042}};

const ComboGroup kGroups[] = {{{0x6042}, kCases}};

}  // namespace

std::span<const ComboGroup> ComboRules6042() { return kGroups; }
