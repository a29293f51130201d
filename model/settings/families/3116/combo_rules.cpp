// The combo rules of 0x3800, 0x3118, 0x3136, 0x3142 and 0x3116.
#include "model/settings/shared_combos.h"

namespace family_3116 {
namespace combo_rules {

using namespace shared_combos;

// 0x3800 has three switches (prompt, sidetone, FM guide) between the language and the mesh VOX
// sensitivity. The grid shows that sensitivity as code - 1 (kMinusOne), so the combo uses the same
// offset.
constexpr auto kRules3800 =
    ComboRows(kUnitLanguage, kSwitchRows<3>,
              ComboRule{{"g_textMeshVoxSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne});

const ComboCase kCases3800[] = {{{}, kRules3800}};
// 0x3118 has six switches before its VOX combo and has no smart-volume row. Volume Management is
// the single switch before sensitivity.
constexpr auto kRules3118 = ComboRows(kUnitLanguage, kSwitchRows<6>, kVox, kSwitchRows<1>, kSensitivity);
// The from-1.2 FM radio and smartphone switches follow sensitivity, so 0x3136 needs no firmware
// split.
constexpr auto kRules3136 = ComboRows(kUnitLanguage, kSwitchRows<4>, kSensitivity);
// The microphone sensitivity reads the same w1 bits 7-9 with the same code - 1 offset as the
// grid's kMicSensitivity.
constexpr auto kRules3142 = ComboRows(
    kUnitLanguage, kSwitchRows<3>, ComboRule{{"g_textMicSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne});

const ComboCase kCases3118[] = {{{}, kRules3118}};
const ComboCase kCases3136[] = {{{}, kRules3136}};
const ComboCase kCases3142[] = {{{}, kRules3142}};
// Below 2.0 the guest mode makes eleven switches after the language. From 2.0 there are ten.
constexpr auto k3116Below20 =
    ComboRows(kUnitLanguage, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

constexpr auto k3116From20 =
    ComboRows(kUnitLanguage, kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases3116[] = {
    {{.firmware = BelowFirmware(2, 0)}, k3116Below20},
    {{.firmware = FromFirmware(2, 0)}, k3116From20},
};

// 0x3130 has no group, as it shows no rows.
const ComboGroup kGroups[] = {
    {{0x3800}, kCases3800}, {{0x3118}, kCases3118}, {{0x3136}, kCases3136},
    {{0x3142}, kCases3142}, {{0x3116}, kCases3116},
};

}  // namespace combo_rules

// The span views static storage and stays valid for the whole program.
std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3116
