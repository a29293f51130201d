// The archived settings list's rows of 0x3211.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3211 {
namespace backup_rows {

using namespace shared_backup_rows;

// 0x3211's grid offers the music presets as 0x3217's does; 0x3215's never.
constexpr auto kRows3211Standard = Rows3211(EqualizerMusicAt(1));
constexpr auto kRows3211Partner = Rows3211(EqualizerMusicAt(9));
constexpr BackupTable kTable3211Standard{"0x3211 standard", kRows3211Standard};
constexpr BackupTable kTable3211Partner{"0x3211 partner accessory", kRows3211Partner};
const BackupCase kCases3211[] = {
    {{.accessories = kStandardCodes}, &kTable3211Standard},
    {{.accessories = kPartnerCodes}, &kTable3211Partner},
};

const BackupGroup kGroups[] = {
    {2, {0x3211}, kCases3211},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3211
