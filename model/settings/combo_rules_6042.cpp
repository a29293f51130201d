// The combo rules of the headset 0x6042 (and later the rest of its family).
#include "model/settings/combo_rules.h"

namespace combo_rules_6042 {

constexpr ComboRule kRules6042[] = {
    {0, "Audio Equalizer", SETTING(AudioEqualizerW1At5To8), kIndex},
    {3, "Audio Source Priority", Word(23), kIndex},
    {6, "Headset Language", SETTING(DeviceLanguageW1At0To3), kIndex},
    {10, "VOX Sensitivity", SETTING(VoxSensitivityW1At9To11), kIndexPlusOne},
};

const ComboCase kCases[] = {{"always", {}, kRules6042}};

const ComboGroup kGroups[] = {{{0x6042}, kCases}};

}  // namespace combo_rules_6042

std::span<const ComboGroup> ComboRules6042() { return combo_rules_6042::kGroups; }
