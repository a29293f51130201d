// The archived settings list's rows of 0x3162, 0x3900, 0x3260, 0x3156,
// 0x3213, 0x3232, 0x3233, 0x3240, 0x3148 and 0x3154.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3232 {
namespace backup_rows {

using namespace shared_backup_rows;

const BackupCase kCases3134[] = {{{}, &kTable3134}};
constexpr auto kRows3156 = Rows3134(kHeadsetLanguageW3, kEqualizerMusic);
constexpr auto kRows3148 = Rows3134(kUnitLanguageW3, kEqualizer);
constexpr BackupTable kTable3156{"0x3156", kRows3156};
constexpr BackupTable kTable3148{"0x3148", kRows3148};
const BackupCase kCases3156[] = {{{}, &kTable3156}};
const BackupCase kCases3148[] = {{{}, &kTable3148}};
const BackupGroup kGroups[] = {
    {2, {0x3162, 0x3900, 0x3260}, kCases3134},
    {2, {0x3156, 0x3213, 0x3232, 0x3233, 0x3240}, kCases3156},
    {2, {0x3148, 0x3154}, kCases3148},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3232
