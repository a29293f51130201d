// The combo rules of 0x5418, 0x5420, 0x5410, 0x5412, 0x5414 and 0x5416.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5410 {
namespace combo_rules {

using namespace shared_combos;

// --- families without conditions ------------------------------------------------------

constexpr auto kRules5418 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kVoxW14);

// One unconditioned case; kGroups gives it to both 0x5418 and 0x5420.
const ComboCase kCases5418[] = {{{}, kRules5418}};

// --- families by the firmware ---------------------------------------------------------

constexpr auto k5410Below11 = ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<2>, kVoxW14);
// Differs from the table below 1.1 only in kSwitchRows<3> in place of kSwitchRows<2> after the
// smart volume.
constexpr auto k5410Below20 = ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kVoxW14);
// From 2.0 the same rows as kRules5418: the source priority and kSwitchRows<2> come in before the
// VOX row.
constexpr auto k5410From20 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kVoxW14);

// Split at 1.1 and 2.0, the same steps as the 0x5410 backup rows.
const ComboCase kCases5410[] = {{{.firmware = BelowFirmware(1, 1)}, k5410Below11},
                                {{.firmware = BetweenFirmware(1, 1, 2, 0)}, k5410Below20},
                                {{.firmware = FromFirmware(2, 0)}, k5410From20}};

// Below 1.1 only kSwitchRows<1> stands between the source priority and the VOX row; from 1.1 it is
// kSwitchRows<2>.
constexpr auto k5412Below11 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<1>, kVoxW14);

constexpr auto k5412From11 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kVoxW14);

// Shared by 0x5412 and 0x5414 through kGroups, so 0x5412 has no 1.2 step here.
const ComboCase kCases5412[] = {{{.firmware = BelowFirmware(1, 1)}, k5412Below11},
                                {{.firmware = FromFirmware(1, 1)}, k5412From11}};

// The oldest 0x5416 has kSwitchRows<2> before the source priority where the later tables have
// kSwitchRows<3>.
constexpr auto k5416Below11 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<2>, kSourcePriority, kSwitchRows<1>, kVoxW14);

constexpr auto k5416Below12 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<1>, kVoxW14);

// From 1.2, 0x5416 reuses the 0x5412 table from 1.1.
const ComboCase kCases5416[] = {{{.firmware = BelowFirmware(1, 1)}, k5416Below11},
                                {{.firmware = BetweenFirmware(1, 1, 1, 2)}, k5416Below12},
                                {{.firmware = FromFirmware(1, 2)}, k5412From11}};

const ComboGroup kGroups[] = {
    {{0x5418, 0x5420}, kCases5418},
    {{0x5410}, kCases5410},
    {{0x5412, 0x5414}, kCases5412},
    {{0x5416}, kCases5416},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5410
