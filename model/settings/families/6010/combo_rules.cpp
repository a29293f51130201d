// The combo rules of 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032,
// 0x6036, 0x6034, 0x6010, 0x6012, 0x6014, 0x6016 and 0x6018.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_6010 {
namespace combo_rules {

using namespace shared_combos;

// kAsIs passes the stored ESS configuration through unchanged as the option index, so it must sit
// at the grid's ESS configuration row.
constexpr ComboRule kEssConfiguration{{"g_textEssConfiguration"}, SETTING(EssConfigurationW2At0To1), kAsIs};
// kMinusOne lines up with the grid's ESS sensitivity choice, whose accessor reads 1 to 3 and so
// always selects one of its three options.
constexpr ComboRule kEssSensitivity{{"g_textEssSensitivity"}, SETTING(EssSensitivityW2At2To3), kMinusOne};
// kSwitchRows<N> fills the N switch rows the grid shows before a choice, keeping each rule at its
// row's position. 0x6020's grid has navigation interrupt and VOX phone, then VOX sensitivity, so N
// is 2.
constexpr auto kRules6020 = ComboRows(kSwitchRows<2>, kVoxW14);
constexpr auto kRules6026 = ComboRows(kSwitchRows<5>, kVoxW14);
constexpr auto kRules6028 = ComboRows(kSwitchRows<7>, kVoxW14);
// The 0x6034 grid has seven rows from the audio mix through HD Intercom, then VOX sensitivity,
// then three switches before the two ESS choices.
constexpr auto kRules6034 = ComboRows(kSwitchRows<7>, kVoxW14, kSwitchRows<3>, kEssConfiguration, kEssSensitivity);
const ComboCase kCases6020[] = {{{}, kRules6020}};
const ComboCase kCases6026[] = {{{}, kRules6026}};
const ComboCase kCases6028[] = {{{}, kRules6028}};
const ComboCase kCases6034[] = {{{}, kRules6034}};
constexpr auto k6010Below12 = ComboRows(kSwitchRows<4>, kVoxW14, kSwitchRows<4>, kEssConfiguration, kEssSensitivity);
constexpr auto k6010From12 = ComboRows(kSwitchRows<5>, kVoxW14, kSwitchRows<4>, kEssConfiguration, kEssSensitivity);
// Below 1.2 and from 1.2 split firmware between them, so 1.1 takes the first case and 1.2 or later
// the second, where the navigation-interrupt switch adds a fifth leading switch.
const ComboCase kCases6010[] = {{{.firmware = BelowFirmware(1, 2)}, k6010Below12},
                                {{.firmware = FromFirmware(1, 2)}, k6010From12}};

constexpr auto kVoxRow4 = ComboRows(kSwitchRows<4>, kVoxW14);
constexpr auto kVoxRow5 = ComboRows(kSwitchRows<5>, kVoxW14);
const ComboCase kCases6014[] = {{{.firmware = BelowFirmware(1, 2)}, kVoxRow4},
                                {{.firmware = FromFirmware(1, 2)}, kVoxRow5}};

// 0x6018 gains that switch from firmware 1.1 rather than 1.2.
const ComboCase kCases6018[] = {{{.firmware = BelowFirmware(1, 1)}, kVoxRow4},
                                {{.firmware = FromFirmware(1, 1)}, kVoxRow5}};

const ComboGroup kGroups[] = {
    {{0x6020, 0x6022, 0x6024}, kCases6020},
    {{0x6026}, kCases6026},
    {{0x6028, 0x6030, 0x6032, 0x6036}, kCases6028},
    {{0x6034}, kCases6034},
    {{0x6010, 0x6012}, kCases6010},
    {{0x6014, 0x6016}, kCases6014},
    {{0x6018}, kCases6018},
};

}  // namespace combo_rules

// The span views the namespace-scope array, so it stays valid for the program's lifetime.
std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_6010
