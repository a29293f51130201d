// The archived settings list's rows of 0x3212, 0x3216, 0x321A, 0x3219, 0x3221
// and 0x3215.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3212 {
namespace backup_rows {

using namespace shared_backup_rows;

constexpr auto kRows3215 = Rows3211(kEqualizer);
constexpr BackupTable kTable3215{"0x3215", kRows3215};
const BackupCase kCases3215[] = {{{}, &kTable3215}};
const BackupGroup kGroups[] = {
    {2, {0x3212, 0x3216, 0x321A, 0x3219}, kCases3212},
    {2, {0x3221}, kCases3223},
    {2, {0x3215}, kCases3215},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3212
