// The archived settings list's rows of 0x3560, 0x3570, 0x3500 and 0x3540.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_3560 {
namespace backup_rows {

using namespace shared_backup_rows;

// The volume steps: the stored 8 to 12 read as 1 to 5.
constexpr auto kVolumeSteps = Codes(shared_rows::kDigits, 8);

// The stored channel number itself.
constexpr BackupRow kChannel{{"g_textChannel"}, Number(SETTING(Word0), kAsIs)};
constexpr BackupRow kVolume{{"g_textVolume"}, ChoiceOf(SETTING(VolumeW1), kVolumeSteps, shared_rows::kDigits[2])};

// --- the channel units: no rows below the firmware each names ---------------------------------

constexpr BackupRow kRowsChannelVolume[] = {kChannel, kVolume};
constexpr BackupRow kRowsChannel[] = {kChannel};
constexpr BackupTable kTableChannelVolume{"channel and volume", kRowsChannelVolume};
constexpr BackupTable kTableChannel{"channel", kRowsChannel};
const BackupCase kCases3560[] = {{{.firmware = FromFirmware(1, 1)}, &kTableChannelVolume}};
const BackupCase kCases3570[] = {{{.firmware = FromFirmware(1, 1)}, &kTableChannel}};
const BackupCase kCases3500[] = {{{.firmware = FromFirmware(2, 2)}, &kTableChannel}};
const BackupCase kCases3540[] = {{{}, &kTableChannel}};
const BackupGroup kGroups[] = {
    {1, {0x3560}, kCases3560},
    {1, {0x3570}, kCases3570},
    {1, {0x3500}, kCases3500},
    {1, {0x3540}, kCases3540},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3560
