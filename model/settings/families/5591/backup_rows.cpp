// The archived settings list's rows of 0x5598, 0x5595, 0x5596, 0x5591,
// 0x5597, 0x5592, 0x5593 and 0x5594.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_5591 {
namespace backup_rows {

using namespace shared_backup_rows;

const BackupGroup kGroups[] = {
    {1, {0x5598, 0x5595, 0x5596, 0x5591, 0x5597, 0x5592, 0x5593, 0x5594}, kCases5590},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5591
