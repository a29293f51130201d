// The archived settings list's rows of 0x6801, 0x6816, 0x6807, 0x6805,
// 0x6817, 0x6802, 0x6803, 0x6824, 0x6814, 0x6831 and 0x6804.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_6801 {
namespace backup_rows {

using namespace shared_backup_rows;

const BackupGroup kGroups[] = {
    // The 0x6801 group, split where the products' language lists differ.
    {1, {0x6801, 0x6816, 0x6807, 0x6805, 0x6817}, kCases6801},
    {1, {0x6802, 0x6803, 0x6824, 0x6814, 0x6831}, kCases6801},
    {1, {0x6804}, kCases0068},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_6801
