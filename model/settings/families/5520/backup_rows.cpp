// The archived settings list's rows of 0x6112, 0x6114 and 0x5520.
#include "model/settings/backup_rows.h"

#include <array>
#include <span>

#include "model/settings/shared_backup_rows.h"

namespace family_5520 {
namespace {

using namespace shared_backup_rows;

const BackupCase kCases6112[] = {{{}, &k6112}};

// --- 0x6114 ---------------------------------------------------------------------------------

constexpr BackupRow kRows6114[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom, kVoxSensitivityW14,
                                   kVoicePrompt,   kFmGuideW21, kSidetone,    kNoiseReduction};

constexpr BackupTable k6114{"0x6114", kRows6114};
const BackupCase kCases6114[] = {{{}, &k6114}};

// --- 0x5520: by the archived firmware -------------------------------------------------

constexpr BackupRow kRows5520G[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kVoxSensitivityWord14,
                                    kVoicePrompt,   kHighQualityA2dp, kSidetone,    kNoiseReduction};

constexpr BackupRow kRows5520H[] = {kAudioBoostW18,        kVoxPhone,    kVoxIntercom,     kHdIntercom,
                                    kVoxSensitivityWord14, kVoicePrompt, kHighQualityA2dp, kSidetone,
                                    kNoiseReduction};

constexpr BackupRow kRows5520I[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom,     kHdIntercom, kVoxSensitivityWord14,
                                    kVoicePrompt,   kFmGuideW21, kHighQualityA2dp, kSidetone,   kNoiseReduction};

constexpr BackupRow kRows5520J[] = {kAudioBoostW18,     kVoxPhone,   kVoxIntercom, kAudioMix,
                                    kSourcePriorityW23, kHdVoice,    kHdIntercom,  kVoxSensitivityWord14,
                                    kVoicePrompt,       kFmGuideW21, kSidetone,    kNoiseReduction};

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

}  // namespace

std::span<const BackupGroup> BackupRows() { return kGroups; }

}  // namespace family_5520
