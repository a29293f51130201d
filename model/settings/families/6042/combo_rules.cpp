// The combo rules of 0x6042.
#include "model/settings/combo_rules.h"

namespace family_6042 {
namespace combo_rules {

// Each choice sits at its grid position. The equalizer is first, source priority fourth, language
// seventh, and VOX sensitivity last. kSwitchRows fills the switch rows between them.
constexpr auto kRules6042 =
    ComboRows(ComboRule{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs}, kSwitchRows<2>,
              ComboRule{{"g_textAudioSourcePriority"}, Word(23), kAsIs}, kSwitchRows<2>,
              ComboRule{{"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs}, kSwitchRows<3>,
              ComboRule{{"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At9To11), kMinusOne});

const ComboCase kCases[] = {{{}, kRules6042}};
const ComboGroup kGroups[] = {
    {{0x6042}, kCases},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_6042
