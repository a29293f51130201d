// The combo rules of 0x5553, 0x5600, 0x5630, 0x5632, 0x6500 and 0x6510.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5553 {
namespace combo_rules {

using namespace shared_combos;

// The equaliser is read through AudioEqualizerW1At4To6 and shown with kAsIs.
constexpr ComboRule kEqualizerW1At4To6{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At4To6), kAsIs};
// Takes the label from the caller, so the same sensitivity field can appear under different row
// names.
constexpr ComboRule VeilmixW1At7(TextRef label) { return {label, SETTING(VeilmixSensitivityW1At7To9), kMinusOne}; }

// 0x5630 labels this field vox sensitivity, while 0x5600 and 0x6500 give it kVeilmix.
constexpr ComboRule VeilmixW1At11(TextRef label) { return {label, SETTING(VeilmixSensitivityW1At11To13), kMinusOne}; }

constexpr auto kRules5553 = ComboRows(kEqualizerW1At4To6, kSwitchRows<3>, kHeadsetLanguageW2At0To3);
// The kSwitchRows counts match the grid's switches between choices: the language, then four
// switches (vox phone, HD Voice, prompt, guide), then vox sensitivity, then one switch, then the
// W1At11 field.
constexpr auto kRules5600 = ComboRows(kHeadsetLanguageW2At0To3, kSwitchRows<4>, VeilmixW1At7({"g_textVoxSensitivity"}),
                                      kSwitchRows<1>, VeilmixW1At11(kVeilmix));

constexpr auto kRules5630 = ComboRows(VeilmixW1At11({"g_textVoxSensitivity"}));
// Like 0x5600, but it starts with the equaliser and has three switches (vox phone, HD Voice,
// prompt).
constexpr auto kRules6500 = ComboRows(kEqualizerW1At4To6, kSwitchRows<3>, VeilmixW1At7({"g_textVoxSensitivity"}),
                                      kSwitchRows<1>, VeilmixW1At11(kVeilmix));

const ComboCase kCases5553[] = {{{}, kRules5553}};
const ComboCase kCases5600[] = {{{}, kRules5600}};
const ComboCase kCases5630[] = {{{}, kRules5630}};
const ComboCase kCases6500[] = {{{}, kRules6500}};
// 0x6510 uses the same rules as 0x6500.
const ComboGroup kGroups[] = {
    {{0x5553}, kCases5553},
    {{0x5600}, kCases5600},
    {{0x5630, 0x5632}, kCases5630},
    {{0x6500, 0x6510}, kCases6500},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5553
