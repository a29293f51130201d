// The archived settings list's rows of 0x5424, 0x5434, 0x5430, 0x5432, 0x5428
// and 0x5426.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_5424 {
namespace {

using namespace shared_backup_rows;

// --- the 0x5424 family and 0x5426: by the device state -----------------------------------

constexpr BackupRow kRows5424State4[] = {
    kUnitLanguageW1, kAudioBoostW18,        kVoxPhone,       kVoxIntercom, kAudioMix, kSourcePriorityW23, kHdVoice,
    kHdIntercom,     kVoxSensitivityWord14, kSmartVolumeW16, kVoicePrompt, kSidetone, kNoiseReduction};

constexpr BackupRow kRows5424[] = {
    kUnitLanguageW1,    kAudioBoostW18, kVoxPhone,   kVoxIntercom,          kAudioMix,
    kSourcePriorityW23, kHdVoice,       kHdIntercom, kVoxSensitivityWord14, kSmartVolumeW16,
    kVoicePrompt,       kFmGuideW21,    kSidetone,   kNoiseReduction};

constexpr BackupTable k5424E{"E", kRows5424State4};
constexpr BackupTable k5424F{"F", kRows5424};

// 0x5426: the same without the unit language.
constexpr BackupTable k5426E{"E", std::span(kRows5424State4).subspan(1)};
constexpr BackupTable k5426F{"F", std::span(kRows5424).subspan(1)};
const BackupCase kCases5424[] = {{{.states = kDeviceState4}, &k5424E}, {{.states = kOtherDeviceStates}, &k5424F}};
const BackupCase kCases5426[] = {{{.states = kDeviceState4}, &k5426E}, {{.states = kOtherDeviceStates}, &k5426F}};
const BackupGroup kGroups[] = {
    {1, {0x5424, 0x5434, 0x5430, 0x5432, 0x5428}, kCases5424},
    {1, {0x5426}, kCases5426},
};

}  // namespace

std::span<const BackupGroup> BackupRows() { return kGroups; }

}  // namespace family_5424
