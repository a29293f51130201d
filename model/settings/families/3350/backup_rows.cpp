// The archived settings list's rows of 0x3350, 0x3360, 0x3370, 0x3410, 0x3380
// and 0x3701.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_3350 {
namespace backup_rows {

using namespace shared_backup_rows;

const BackupGroup kGroups[] = {
    {1, {0x3350, 0x3360, 0x3370, 0x3410, 0x3380, 0x3701}, kCases5590},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3350
