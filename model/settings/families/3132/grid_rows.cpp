// The grid rows of 0x3132, 0x3134, 0x3210, 0x3218 and 0x321C. Below
// firmware 1.1 they show the legacy rows whatever the accessories; from 1.1
// the speaker-accessory code recognition read chooses the standard rows
// (codes 0 to 7) or those with the partner microphone and the speakers
// choice (codes 8 to 15), and any other code shows no rows. Zedo Reach-Out
// ends those rows from 1.3 on 0x3132, 0x3134 and 0x321C, from 2.2 on
// 0x3210 and 0x3218. With the partner rows, the working copy's speaker code
// 8 locks Audio Boost, except on 0x3132 and 0x3134 from 1.4.
#include "model/settings/rows_3212_family.h"

namespace family_3132 {
namespace grid_rows {

using namespace rows_3212_family;

constexpr std::array kEqualizerOnly{rows_3110_family::kEqualizerW3};
constexpr std::array kBoostLockedByCode8{
    Switch({"g_textAudioBoost"}, WordBit(0, 10), Sense::OffWhenSet, OnlyWhile(kSpeakerCodeW4, Test::NotEight))};

constexpr auto kLegacy = JoinRows(kLanguage, kEqualizerOnly, kVoxAndIntercom, kSoundAndTuning);
constexpr auto kPartnerRows =
    JoinRows(kLanguage, kPartner, kEqualizerOfPartner, kBoostLockedByCode8, kSwitchesAndTuning);
constexpr auto kPartnerWithReach = JoinRows(kPartnerRows, kReach);
constexpr auto kPartnerWithReachAndBoost =
    JoinRows(kLanguage, kPartner, kEqualizerOfPartner, kBoost, kSwitchesAndTuning, kReach);

constexpr GridTable kTableLegacy{"0x3132 group below 1.1", kLegacy};
constexpr GridTable kTableStandard{"0x3132 group standard, without Reach-Out", kStandard};
constexpr GridTable kTableStandardWithReach{"0x3132 group standard, with Reach-Out", kStandardWithReach};
constexpr GridTable kTablePartner{"0x3132 group partner accessory, without Reach-Out", kPartnerRows};
constexpr GridTable kTablePartnerWithReach{"0x3132 group partner accessory, with Reach-Out", kPartnerWithReach};
constexpr GridTable kTablePartnerWithBoost{"0x3132 and 0x3134 partner accessory, from 1.4", kPartnerWithReachAndBoost};

constexpr FirmwareRange kFrom11Below13 = BetweenFirmware(1, 1, 1, 3);
constexpr FirmwareRange kFrom13 = FromFirmware(1, 3);
constexpr FirmwareRange kFrom13Below14 = BetweenFirmware(1, 3, 1, 4);
constexpr FirmwareRange kFrom14 = FromFirmware(1, 4);
constexpr FirmwareRange kFrom11Below22 = BetweenFirmware(1, 1, 2, 2);
constexpr FirmwareRange kFrom22 = FromFirmware(2, 2);

// The accessory code of the context is the one recognition read.
const GridGroupRow kGroups[] = {
    {{0x3134, 0x3210, 0x321C, 0x3218, 0x3132}, {.firmware = BelowFirmware(1, 1)}, &kTableLegacy},
    // Reach-Out from 1.3.
    {{0x3134, 0x321C, 0x3132}, {.firmware = kFrom11Below13, .accessories = kStandardCodes}, &kTableStandard},
    {{0x3134, 0x321C, 0x3132}, {.firmware = kFrom13, .accessories = kStandardCodes}, &kTableStandardWithReach},
    {{0x3134, 0x321C, 0x3132}, {.firmware = kFrom11Below13, .accessories = kPartnerCodes}, &kTablePartner},
    {{0x321C}, {.firmware = kFrom13, .accessories = kPartnerCodes}, &kTablePartnerWithReach},
    {{0x3134, 0x3132}, {.firmware = kFrom13Below14, .accessories = kPartnerCodes}, &kTablePartnerWithReach},
    {{0x3134, 0x3132}, {.firmware = kFrom14, .accessories = kPartnerCodes}, &kTablePartnerWithBoost},
    // Reach-Out from 2.2.
    {{0x3210, 0x3218}, {.firmware = kFrom11Below22, .accessories = kStandardCodes}, &kTableStandard},
    {{0x3210, 0x3218}, {.firmware = kFrom22, .accessories = kStandardCodes}, &kTableStandardWithReach},
    {{0x3210, 0x3218}, {.firmware = kFrom11Below22, .accessories = kPartnerCodes}, &kTablePartner},
    {{0x3210, 0x3218}, {.firmware = kFrom22, .accessories = kPartnerCodes}, &kTablePartnerWithReach},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3132
