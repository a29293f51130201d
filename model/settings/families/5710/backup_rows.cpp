// The archived settings list's rows of 0x5623, 0x5622, 0x5624 and 0x5710.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_5710 {
namespace backup_rows {

using namespace shared_backup_rows;

// The tables, joined from runs in the order of their rows: the VOX
// sensitivity from 1.1, from 2.0 the audio mix (not on 0x5624) and its rows
// in place of High Quality A2DP.
constexpr std::array kBoostAndSmartVolume{kAudioBoostW18, kSmartVolumeW16};
// Used only by the smart-volume tables, where kBoostAndSmartVolume comes before the VOX rows.
constexpr std::array kVox{kVoxPhone, kVoxIntercom};
// A one-row array, so JoinRows can take the sensitivity row as a run between others.
constexpr std::array kSensitivity{kVoxSensitivityLowToHigh};
constexpr auto kRows5623From11 =
    JoinRows(kBoostAndVoxRun, kHdIntercomRun, kSensitivity, kVoicePromptRun, kA2dpRun, kSoundRun);
// From 2.0, kMixRun takes the place of kHdIntercomRun and kA2dpRun drops out, while the
// sensitivity row stays after the mix.
constexpr auto kRows5623From20 = JoinRows(kBoostAndVoxRun, kMixRun, kSensitivity, kVoicePromptRun, kSoundRun);

constexpr BackupTable k5623From11{"from 1.1 below 2.0", kRows5623From11};
constexpr BackupTable k5623From20{"from 2.0", kRows5623From20};
// The three firmware ranges meet at 1.1 and 2.0, as the table labels read. So firmware 1.5 takes
// k5623From11, and 2.0 itself takes k5623From20.
const BackupCase kCases5623[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k5623Below11},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, &k5623From11},
    {{.firmware = FromFirmware(2, 0)}, &k5623From20},
};

// --- 0x5622 and 0x5624: alike below 2.0 ------------------------------------------------

constexpr auto kRowsSmartBelow11 =
    JoinRows(kBoostAndSmartVolume, kVox, kHdIntercomRun, kVoicePromptRun, kA2dpRun, kNoiseReductionRun);
constexpr auto kRowsSmartFrom11 =
    JoinRows(kBoostAndSmartVolume, kVox, kHdIntercomRun, kSensitivity, kVoicePromptRun, kA2dpRun, kNoiseReductionRun);
// Against kRowsSmartFrom11, kMixRun replaces kHdIntercomRun and kFmGuideRun replaces kA2dpRun.
constexpr auto kRows5622From20 =
    JoinRows(kBoostAndSmartVolume, kVox, kMixRun, kSensitivity, kVoicePromptRun, kFmGuideRun, kNoiseReductionRun);
// No audio-mix row.
constexpr auto kRows5624From20 = JoinRows(kBoostAndSmartVolume, kVox, std::array{kSourcePriorityW23, kHdVoice},
                                          kHdIntercomRun, kSensitivity, kVoicePromptRun, kNoiseReductionRun);

constexpr BackupTable kSmartBelow11{"below 1.1", kRowsSmartBelow11};
constexpr BackupTable kSmartFrom11{"from 1.1 below 2.0", kRowsSmartFrom11};
constexpr BackupTable k5622From20{"0x5622 from 2.0", kRows5622From20};
constexpr BackupTable k5624From20{"0x5624 from 2.0", kRows5624From20};
const BackupCase kCases5622[] = {
    {{.firmware = BelowFirmware(1, 1)}, &kSmartBelow11},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, &kSmartFrom11},
    {{.firmware = FromFirmware(2, 0)}, &k5622From20},
};

// Shares its first two tables with kCases5622; only the case from 2.0 differs.
const BackupCase kCases5624[] = {
    {{.firmware = BelowFirmware(1, 1)}, &kSmartBelow11},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, &kSmartFrom11},
    {{.firmware = FromFirmware(2, 0)}, &k5624From20},
};

// --- 0x5710: flags and whole words; the FM Station Guide from 1.2 ---------------------------

constexpr auto kRows5710 = JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kFmGuideRun, kA2dpRun, kSoundRun);
// kRows5710 without kFmGuideRun. kCases5710 splits at 1.2, so firmware 1.1 takes this table.
constexpr auto kRows5710Below12 = JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kA2dpRun, kSoundRun);
constexpr BackupTable kTable5710Below12{"0x5710 below 1.2", kRows5710Below12};
constexpr BackupTable kTable5710{"0x5710 from 1.2", kRows5710};
const BackupCase kCases5710[] = {
    {{.firmware = BelowFirmware(1, 2)}, &kTable5710Below12},
    {{.firmware = FromFirmware(1, 2)}, &kTable5710},
};

// Each group names a single product. 0x5622 and 0x5624 share two tables but still need separate
// groups, as their cases from 2.0 differ.
const BackupGroup kGroups[] = {
    {2, {0x5623}, kCases5623},
    {2, {0x5622}, kCases5622},
    {2, {0x5624}, kCases5624},
    {2, {0x5710}, kCases5710},
};

}  // namespace backup_rows

// Returns a span over the namespace-scope array, which lives for the whole program, so the span
// stays valid.
std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5710
