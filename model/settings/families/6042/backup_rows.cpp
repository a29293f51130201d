// The archived settings list's rows of 0x6042.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_6042 {
namespace backup_rows {

using namespace shared_backup_rows;

const BackupGroup kGroups[] = {
    {1, {0x6042}, kCases5590},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_6042
