// The archived settings list's rows of 0x6210, 0x6400, 0x5910, 0x5920,
// 0x5560, 0x5562, 0x5564 and 0x4050.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_6210 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- 0x6210, 0x6400, 0x5910 and 0x5920 ---------------------------------------------------

// The tables, joined from runs in the order of their rows.
constexpr auto kRows6210Below20 =
    JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kFmGuideRun, kA2dpRun, kNoiseReductionRun);
// From 2.0, the mix run replaces the HD Intercom run and the A2DP run is dropped. The other runs
// keep their order.
constexpr auto kRows6210From20 = JoinRows(kBoostAndVoxRun, kMixRun, kVoicePromptRun, kFmGuideRun, kNoiseReductionRun);
// 0x6400 has 0x6210's from-2.0 rows plus a VOX sensitivity row placed right after the mix run.
constexpr auto kRows6400 = JoinRows(kBoostAndVoxRun, kMixRun, std::array{kVoxSensitivityLowToHigh}, kVoicePromptRun,
                                    kFmGuideRun, kNoiseReductionRun);
// Unlike 0x6210, this table ends with the sound run instead of noise reduction.
constexpr auto kRows5910From11 =
    JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kFmGuideRun, kA2dpRun, kSoundRun);
// The strings only label the tables by firmware range.
constexpr BackupTable k6210Below20{"below 2.0", kRows6210Below20};
constexpr BackupTable k6210From20{"from 2.0", kRows6210From20};
constexpr BackupTable k6400{"always", kRows6400};
constexpr BackupTable k5910From11{"from 1.1", kRows5910From11};
// Below 2.0 and from 2.0 are complementary, so firmware 1.9 takes the first table and 2.0 or later
// the second.
const BackupCase kCases6210[] = {
    {{.firmware = BelowFirmware(2, 0)}, &k6210Below20},
    {{.firmware = FromFirmware(2, 0)}, &k6210From20},
};

// The empty condition makes 0x6400 use one table at every firmware.
const BackupCase kCases6400[] = {{{}, &k6400}};
// Below 1.1, these products use the shared k5623Below11 table. From 1.1 they use the local table,
// which adds the FM Station Guide.
const BackupCase kCases5910[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k5623Below11},
    {{.firmware = FromFirmware(1, 1)}, &k5910From11},
};

// --- the one-row units -------------------------------------------------------------------

constexpr BackupRow kRowsGuideOnly[] = {kFmGuideW21};
constexpr BackupRow kRowsLanguageOnly[] = {kUnitLanguageW1};
constexpr BackupTable kGuideOnly{"FM Station Guide", kRowsGuideOnly};
constexpr BackupTable kLanguageOnly{"unit language", kRowsLanguageOnly};
const BackupCase kCasesGuideOnly[] = {{{}, &kGuideOnly}};
const BackupCase kCasesLanguageOnly[] = {{{}, &kLanguageOnly}};
// 0x5560 and 0x5562 sit in separate groups but share the guide-only case. 0x5564 and 0x4050 share
// the language-only case.
const BackupGroup kGroups[] = {
    {2, {0x6210}, kCases6210},         {2, {0x6400}, kCases6400},      {2, {0x5910, 0x5920}, kCases5910},
    {2, {0x5560}, kCasesGuideOnly},    {2, {0x5562}, kCasesGuideOnly}, {2, {0x5564}, kCasesLanguageOnly},
    {2, {0x4050}, kCasesLanguageOnly},
};

}  // namespace backup_rows

// Exposes the whole group table as a span over static storage.
std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_6210
