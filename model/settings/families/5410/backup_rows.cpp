// The archived settings list's rows of 0x5412, 0x5414, 0x5420, 0x5418, 0x5416
// and 0x5410.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_5410 {
namespace backup_rows {

using namespace shared_backup_rows;
using shared_rows::kLowMediumHigh;

// --- the 0x54xx groups ---------------------------------------------------------------------

// The tables, joined from runs in the order of their rows: HD Voice from
// 1.1, no FM Station Guide in device state 4; the oldest 0x5416 has no
// background audio and no HD Voice.
constexpr std::array kBoostToVoxPhone{kAudioBoostW18, kSmartVolumeW16, kVoxPhone};
// Single rows are wrapped in one-element arrays so that JoinRows can take them as runs and each
// table can leave them out.
constexpr std::array kVoxIntercomRun{kVoxIntercom};
constexpr std::array kBackgroundAudioRun{kBackgroundAudio};
constexpr std::array kSourcePriorityRun{kSourcePriorityW23};
constexpr std::array kHdVoiceRun{kHdVoice};
constexpr std::array kSensitivityAndPrompt{kVoxSensitivityW14, kVoicePrompt};

// Every run in order; each table below leaves runs out of this sequence.
constexpr auto kRows54All = JoinRows(kBoostToVoxPhone, kVoxIntercomRun, kBackgroundAudioRun, kSourcePriorityRun,
                                     kHdVoiceRun, kHdIntercomRun, kSensitivityAndPrompt, kFmGuideRun, kSoundRun);
// Leaves out only the HD Voice run.
constexpr auto kRows54WithoutHdVoice =
    JoinRows(kBoostToVoxPhone, kVoxIntercomRun, kBackgroundAudioRun, kSourcePriorityRun, kHdIntercomRun,
             kSensitivityAndPrompt, kFmGuideRun, kSoundRun);
// Leaves out only the FM Station Guide run, for device state 4.
constexpr auto kRows54WithoutGuide =
    JoinRows(kBoostToVoxPhone, kVoxIntercomRun, kBackgroundAudioRun, kSourcePriorityRun, kHdVoiceRun, kHdIntercomRun,
             kSensitivityAndPrompt, kSoundRun);
// Leaves out both the background audio and the HD Voice runs.
constexpr auto kRows5416Oldest = JoinRows(kBoostToVoxPhone, kVoxIntercomRun, kSourcePriorityRun, kHdIntercomRun,
                                          kSensitivityAndPrompt, kFmGuideRun, kSoundRun);
constexpr BackupTable k54All{"13 rows", kRows54All};
constexpr BackupTable k54WithoutHdVoice{"12 rows without HD Voice", kRows54WithoutHdVoice};
constexpr BackupTable k54WithoutGuide{"12 rows without the FM Station Guide", kRows54WithoutGuide};
constexpr BackupTable k5416Oldest{"11 rows", kRows5416Oldest};
// Firmware picks the table, and from 1.2 so does the device state: a 0x5412 on 1.3 in device state
// 4 gets the table without the FM Station Guide, and in any other state the full one.
const BackupCase kCases5412[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k54WithoutHdVoice},
    {{.firmware = BetweenFirmware(1, 1, 1, 2)}, &k54All},
    {{.firmware = FromFirmware(1, 2), .states = kDeviceState4}, &k54WithoutGuide},
    {{.firmware = FromFirmware(1, 2), .states = kOtherDeviceStates}, &k54All},
};

// Only the 1.1 step matters here; from 1.1 on, the full table holds in every state.
const BackupCase kCases5414[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k54WithoutHdVoice},
    {{.firmware = FromFirmware(1, 1)}, &k54All},
};

// An empty condition, so 0x5420 always gets the full table.
const BackupCase kCases5420[] = {{{}, &k54All}};
// No firmware condition: device state 4 alone drops the guide.
const BackupCase kCases5418[] = {
    {{.states = kDeviceState4}, &k54WithoutGuide},
    {{.states = kOtherDeviceStates}, &k54All},
};

// Each firmware step adds a run: the background audio from 1.1, then HD Voice from 1.2.
const BackupCase kCases5416[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k5416Oldest, true},
    {{.firmware = BetweenFirmware(1, 1, 1, 2)}, &k54WithoutHdVoice, true},
    {{.firmware = FromFirmware(1, 2)}, &k54All, true},
};

// --- 0x5410: a ten-level VOX sensitivity --------------------------------------------------

constexpr auto kRows5410Below11 =
    JoinRows(kBoostToVoxPhone, kBackgroundAudioRun, kSensitivityAndPrompt, std::array{kSidetone});
// From 1.1 the HD Voice run goes in after the background audio; neither table below 2.0 has the
// VOX intercom, source priority or HD intercom runs, and both end on the sidetone alone.
constexpr auto kRows5410From11 =
    JoinRows(kBoostToVoxPhone, kBackgroundAudioRun, kHdVoiceRun, kSensitivityAndPrompt, std::array{kSidetone});

constexpr BackupTable k5410Below11{"below 1.1", kRows5410Below11};
constexpr BackupTable k5410From11{"from 1.1 below 2.0", kRows5410From11};
// From 2.0 the rows of the others in device state 4.
constexpr BackupTable k5410From20{"from 2.0", kRows54WithoutGuide};
// Split at 1.1 and 2.0; firmware 2.0 itself falls in the last case.
const BackupCase kCases5410[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k5410Below11},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, &k5410From11},
    {{.firmware = FromFirmware(2, 0)}, &k5410From20},
};

// Each group lists one product, so every product keeps its own case list.
const BackupGroup kGroups[] = {
    {2, {0x5412}, kCases5412}, {2, {0x5414}, kCases5414}, {2, {0x5420}, kCases5420},
    {2, {0x5418}, kCases5418}, {2, {0x5416}, kCases5416}, {2, {0x5410}, kCases5410},
};

}  // namespace backup_rows

// The span points at the static array, so it stays valid for the life of the program.
std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5410
