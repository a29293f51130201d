// The combo rules of 0x6815, 0x6822, 0x6808, 0x6811, 0x6812, 0x6821, 0x6825,
// 0x6839, 0x6840, 0x0068, 0x6806, 0x6810, 0x6828, 0x6829, 0x6830, 0x6838,
// 0x683A, 0x6846, 0x6847 and 0x6848.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_68xx {
namespace combo_rules {

using namespace shared_combos;

constexpr ComboRule kVoxW1At8{{"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At8To11), kAsIs};
constexpr ComboRule kEqualizerW1At4To7{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At4To7), kAsIs};
constexpr auto kRules6808 =
    ComboRows(ComboRule{{"g_textHeadsetLanguage"}, kChineseLanguageChoice, kAsIs}, kEqualizerW1At4To7, kSwitchRows<2>,
              kVoxW1At8, kSwitchRows<1>, VeilmixW1At12(kVeilmix));

constexpr auto kRules6812 =
    ComboRows(kHeadsetLanguageW2, kSwitchRows<2>, kVoxW1At8, kSwitchRows<1>, VeilmixW1At12(kVeilmix));

constexpr auto kRules6839 = ComboRows(kHeadsetLanguageW2, kSwitchRows<2>, kVoxW1At8);

// 0x6811's language index passes the record's language-list flag: the list
// of language set 0 lacks entry 6, the others hold it.
constexpr auto kRules6811Set0 =
    ComboRows(ComboRule{{"g_textUnitLanguage"}, kLanguageIndexW2WithoutEntry6, kAsIs}, kEqualizerW1At4To7,
              kSwitchRows<2>, kVoxW1At8, kSwitchRows<1>, VeilmixW1At12(kVeilmix));

constexpr auto kRules6811Other =
    ComboRows(ComboRule{{"g_textUnitLanguage"}, SETTING(DeviceLanguageW2), kAsIs}, kEqualizerW1At4To7, kSwitchRows<2>,
              kVoxW1At8, kSwitchRows<1>, VeilmixW1At12(kVeilmix));

const ComboCase kCases6808[] = {{{}, kRules6808}};
const ComboCase kCases6811[] = {{{.languageSets = kLanguageSet0}, kRules6811Set0}, {{}, kRules6811Other}};
const ComboCase kCases6812[] = {{{}, kRules6812}};
const ComboCase kCases6839[] = {{{}, kRules6839}};

// --- families without conditions ------------------------------------------------------

constexpr auto kRules0068 =
    ComboRows(ComboRule{{"g_textHeadsetLanguage"}, SETTING(DeviceLanguageW2), kAsIs},
              ComboRule{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At4To7), kAsIs}, kSwitchRows<2>,
              ComboRule{{"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At8To11), kAsIs}, kSwitchRows<1>,
              ComboRule{{"g_textBackgroundAudioSensitivity"}, SETTING(VeilmixSensitivityW1At12To15), kAsIs});

const ComboCase kCases0068[] = {{{}, kRules0068}};
const ComboGroup kGroups[] = {
    {{0x6815, 0x6822}, kCases6801},
    {{0x6808}, kCases6808},
    {{0x6811}, kCases6811},
    {{0x6812, 0x6821, 0x6825}, kCases6812},
    {{0x6839, 0x6840}, kCases6839},
    {{0x0068, 0x6806, 0x6810, 0x6828, 0x6829, 0x6830, 0x6838, 0x683A, 0x6846, 0x6847, 0x6848}, kCases0068},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_68xx
