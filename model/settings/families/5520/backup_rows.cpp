// The archived settings list's rows of 0x6112, 0x6114 and 0x5520.
#include "model/settings/backup_rows.h"

#include <array>
#include <span>

#include "model/settings/shared_backup_rows.h"

namespace family_5520 {
namespace backup_rows {

using namespace shared_backup_rows;

const BackupCase kCases6112[] = {{{}, &k6112}};

// --- 0x6114 ---------------------------------------------------------------------------------

// The tables of 0x6114 and 0x5520, joined from runs in the order of their
// rows: 0x5520 adds HD Intercom at 1.1 and the FM Station Guide at 1.3, and
// from 2.0 the audio mix and its rows in place of High Quality A2DP.
constexpr std::array kSensitivityAndPrompt{kVoxSensitivityWord14, kVoicePrompt};

constexpr auto kRows6114 =
    JoinRows(kBoostAndVoxRun, std::array{kVoxSensitivityW14, kVoicePrompt}, kFmGuideRun, kSoundRun);
constexpr BackupTable k6114{"0x6114", kRows6114};
const BackupCase kCases6114[] = {{{}, &k6114}};

// --- 0x5520: by the archived firmware -------------------------------------------------

constexpr auto kRows5520G = JoinRows(kBoostAndVoxRun, kSensitivityAndPrompt, kA2dpRun, kSoundRun);
constexpr auto kRows5520H = JoinRows(kBoostAndVoxRun, kHdIntercomRun, kSensitivityAndPrompt, kA2dpRun, kSoundRun);
constexpr auto kRows5520I =
    JoinRows(kBoostAndVoxRun, kHdIntercomRun, kSensitivityAndPrompt, kFmGuideRun, kA2dpRun, kSoundRun);
constexpr auto kRows5520J = JoinRows(kBoostAndVoxRun, kMixRun, kSensitivityAndPrompt, kFmGuideRun, kSoundRun);

constexpr BackupTable k5520G{"G", kRows5520G};
constexpr BackupTable k5520H{"H", kRows5520H};
constexpr BackupTable k5520I{"I", kRows5520I};
constexpr BackupTable k5520J{"J", kRows5520J};
const BackupCase kCases5520[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k5520G},
    {{.firmware = BetweenFirmware(1, 1, 1, 3)}, &k5520H},
    {{.firmware = BetweenFirmware(1, 3, 2, 0)}, &k5520I},
    {{.firmware = FromFirmware(2, 0)}, &k5520J},
};

const BackupGroup kGroups[] = {
    {1, {0x6112}, kCases6112},
    {1, {0x6114}, kCases6114},
    {1, {0x5520}, kCases5520},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5520
