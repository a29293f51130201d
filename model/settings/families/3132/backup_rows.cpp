// The archived settings list's rows of 0x3134, 0x3210, 0x321C, 0x3218 and
// 0x3132.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3132 {
namespace backup_rows {

using namespace shared_backup_rows;

// 0x3134, 0x3210, 0x321C, 0x3218 and 0x3132 show the usual presets below 1.1.
const BackupCase kCases3134Legacy[] = {
    {{.firmware = BelowFirmware(1, 1)}, &kTable3134},
    {{.accessories = kStandardCodes}, &kTable3134Standard},
    {{.accessories = kPartnerCodes}, &kTable3134Partner},
};

const BackupGroup kGroups[] = {
    // The 0x3134 group, split likewise.
    {2, {0x3134, 0x3210, 0x321C, 0x3218, 0x3132}, kCases3134Legacy},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3132
