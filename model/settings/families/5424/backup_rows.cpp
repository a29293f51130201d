// The archived settings list's rows of 0x5424, 0x5434, 0x5430, 0x5432, 0x5428
// and 0x5426.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_5424 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- the 0x5424 family and 0x5426: by the device state -----------------------------------

// 0x5426 shows the rows without the unit language; outside device state 4
// the FM Station Guide stands after the voice prompt.
constexpr std::array kBoostToPrompt{kAudioBoostW18,     kVoxPhone,   kVoxIntercom, kAudioMix,
                                    kSourcePriorityW23, kHdVoice,    kHdIntercom,  kVoxSensitivityWord14,
                                    kSmartVolumeW16,    kVoicePrompt};
constexpr std::array kLanguage{kUnitLanguageW1};
constexpr auto kRows5426State4 = JoinRows(kBoostToPrompt, kSoundRun);
constexpr auto kRows5426 = JoinRows(kBoostToPrompt, kFmGuideRun, kSoundRun);
constexpr auto kRows5424State4 = JoinRows(kLanguage, kRows5426State4);
constexpr auto kRows5424 = JoinRows(kLanguage, kRows5426);

constexpr BackupTable k5424E{"E", kRows5424State4};
constexpr BackupTable k5424F{"F", kRows5424};
constexpr BackupTable k5426E{"E", kRows5426State4};
constexpr BackupTable k5426F{"F", kRows5426};
const BackupCase kCases5424[] = {{{.states = kDeviceState4}, &k5424E}, {{.states = kOtherDeviceStates}, &k5424F}};
const BackupCase kCases5426[] = {{{.states = kDeviceState4}, &k5426E}, {{.states = kOtherDeviceStates}, &k5426F}};
const BackupGroup kGroups[] = {
    {1, {0x5424, 0x5434, 0x5430, 0x5432, 0x5428}, kCases5424},
    {1, {0x5426}, kCases5426},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5424
