// The archived settings list's rows of 0x5526, 0x5720, 0x5610, 0x5611,
// 0x5612, 0x5620 and 0x5621.
#include "model/settings/backup_rows.h"

#include <array>
#include <span>

#include "model/settings/shared_backup_rows.h"

namespace family_5526 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- 0x5526 and 0x5720 ------------------------------------------------------------------------

constexpr auto kRows5720 = JoinRows(kBoostAndVoxRun, kHdIntercomRun, std::array{kVoxSensitivityW14}, kVoicePromptRun,
                                    kFmGuideRun, kA2dpRun, kSoundRun);

// Serves 0x5720 at any firmware and 0x5526 below 2.0.
constexpr BackupTable k5720{"0x5720", kRows5720};
// From 2.0, 0x5526 reuses the k6112 table instead of a table of its own.
const BackupCase kCases5526[] = {{{.firmware = BelowFirmware(2, 0)}, &k5720},
                                 {{.firmware = FromFirmware(2, 0)}, &k6112}};

const BackupCase kCases5720[] = {{{}, &k5720}};

// --- the 0x5610 group: by the archived firmware -----------------------------------------------

constexpr auto kRows5610Below11 = JoinRows(kBoostAndVoxRun, kVoicePromptRun, kA2dpRun, kSoundRun);
// Adds the HD Intercom run after the boost and VOX run.
constexpr auto kRows5610From11 = JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kA2dpRun, kSoundRun);
// The mix run takes the place of both HD Intercom and A2DP, and the FM Station Guide appears only
// in this tier.
constexpr auto kRows5610From20 = JoinRows(kBoostAndVoxRun, kMixRun, kVoicePromptRun, kFmGuideRun, kSoundRun);

constexpr BackupTable k5610Below11{"below 1.1", kRows5610Below11};
constexpr BackupTable k5610From11{"from 1.1", kRows5610From11};
constexpr BackupTable k5610From20{"from 2.0", kRows5610From20};
// The ranges meet at 1.1 and 2.0.
const BackupCase kCases5610[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k5610Below11},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, &k5610From11},
    {{.firmware = FromFirmware(2, 0)}, &k5610From20},
};

// A single entry covers the five products of the 0x5610 group with one case list.
const BackupGroup kGroups[] = {
    {1, {0x5526}, kCases5526},
    {1, {0x5720}, kCases5720},
    {1, {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kCases5610},
};

}  // namespace backup_rows

// kGroups has static storage, so the span never dangles.
std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5526
