// The archived settings list's rows of 0x6510, 0x6500, 0x5553, 0x5600, 0x5630
// and 0x5632.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_5553 {
namespace backup_rows {

using namespace shared_backup_rows;

constexpr BackupRow kEqualizerW1At4{{"g_textAudioEqualizer"},
                                    ChoiceOf(SETTING(AudioEqualizerW1At4To6), kEqualizerCodes, kEqualizerOff)};

constexpr auto kRows6510 =
    Rows6510(kEqualizerW1At4, kHdVoiceW0BitRow, kVoicePromptBitRow, SETTING(VeilmixSensitivityW1At7To9));

constexpr auto kRows5630 =
    Rows6510(kEqualizerW1At4, kHdVoiceW0BitRow, kVoicePromptBitRow, SETTING(VeilmixSensitivityW1At11To13));

constexpr BackupTable kTable6510{"0x6510", kRows6510};
constexpr BackupTable kTable5630{"0x5630, 0x5632", kRows5630};
const BackupCase kCases6510[] = {{{}, &kTable6510}};
const BackupCase kCases5630[] = {{{}, &kTable5630}};
const BackupGroup kGroups[] = {
    // The 0x6510 group, split where the products' grids read other places.
    {2, {0x6510, 0x6500}, kCases6510},
    {2, {0x5553, 0x5600}, kCases6510},
    {2, {0x5630, 0x5632}, kCases5630},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5553
