// The archived settings list's rows of 0x5623, 0x5622, 0x5624 and 0x5710.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_5710 {
namespace {

using namespace shared_backup_rows;

constexpr BackupRow kRows5623From11[] = {kAudioBoostW18,           kVoxPhone,    kVoxIntercom,     kHdIntercom,
                                         kVoxSensitivityLowToHigh, kVoicePrompt, kHighQualityA2dp, kSidetone,
                                         kNoiseReduction};

constexpr BackupRow kRows5623From20[] = {kAudioBoostW18,     kVoxPhone, kVoxIntercom,   kAudioMix,
                                         kSourcePriorityW23, kHdVoice,  kHdIntercom,    kVoxSensitivityLowToHigh,
                                         kVoicePrompt,       kSidetone, kNoiseReduction};

constexpr BackupTable k5623From11{"from 1.1 below 2.0", kRows5623From11};
constexpr BackupTable k5623From20{"from 2.0", kRows5623From20};
const BackupCase kCases5623[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k5623Below11},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, &k5623From11},
    {{.firmware = FromFirmware(2, 0)}, &k5623From20},
};

// --- 0x5622 and 0x5624: alike below 2.0 ------------------------------------------------

constexpr BackupRow kRowsSmartBelow11[] = {kAudioBoostW18, kSmartVolumeW16, kVoxPhone,        kVoxIntercom,
                                           kHdIntercom,    kVoicePrompt,    kHighQualityA2dp, kNoiseReduction};

constexpr BackupRow kRowsSmartFrom11[] = {kAudioBoostW18, kSmartVolumeW16,  kVoxPhone,
                                          kVoxIntercom,   kHdIntercom,      kVoxSensitivityLowToHigh,
                                          kVoicePrompt,   kHighQualityA2dp, kNoiseReduction};

constexpr BackupRow kRows5622From20[] = {
    kAudioBoostW18, kSmartVolumeW16,          kVoxPhone,    kVoxIntercom, kAudioMix,      kSourcePriorityW23, kHdVoice,
    kHdIntercom,    kVoxSensitivityLowToHigh, kVoicePrompt, kFmGuideW21,  kNoiseReduction};

constexpr BackupRow kRows5624From20[] = {kAudioBoostW18,     kSmartVolumeW16, kVoxPhone,   kVoxIntercom,
                                         kSourcePriorityW23, kHdVoice,        kHdIntercom, kVoxSensitivityLowToHigh,
                                         kVoicePrompt,       kNoiseReduction};

constexpr BackupTable kSmartBelow11{"below 1.1", kRowsSmartBelow11};
constexpr BackupTable kSmartFrom11{"from 1.1 below 2.0", kRowsSmartFrom11};
constexpr BackupTable k5622From20{"0x5622 from 2.0", kRows5622From20};
constexpr BackupTable k5624From20{"0x5624 from 2.0", kRows5624From20};
const BackupCase kCases5622[] = {
    {{.firmware = BelowFirmware(1, 1)}, &kSmartBelow11},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, &kSmartFrom11},
    {{.firmware = FromFirmware(2, 0)}, &k5622From20},
};

const BackupCase kCases5624[] = {
    {{.firmware = BelowFirmware(1, 1)}, &kSmartBelow11},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, &kSmartFrom11},
    {{.firmware = FromFirmware(2, 0)}, &k5624From20},
};

// --- 0x5710: flags and whole words; the FM Station Guide from 1.2 ---------------------------

constexpr BackupRow kRows5710[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoicePrompt,
                                   kFmGuideW21,    kHighQualityA2dp, kSidetone,    kNoiseReduction};

constexpr auto kRows5710Below12 = Without(std::to_array(kRows5710), 5);
constexpr BackupTable kTable5710Below12{"0x5710 below 1.2", kRows5710Below12};
constexpr BackupTable kTable5710{"0x5710 from 1.2", kRows5710};
const BackupCase kCases5710[] = {
    {{.firmware = BelowFirmware(1, 2)}, &kTable5710Below12},
    {{.firmware = FromFirmware(1, 2)}, &kTable5710},
};

const BackupGroup kGroups[] = {
    {2, {0x5623}, kCases5623},
    {2, {0x5622}, kCases5622},
    {2, {0x5624}, kCases5624},
    {2, {0x5710}, kCases5710},
};

}  // namespace

std::span<const BackupGroup> BackupRows() { return kGroups; }

}  // namespace family_5710
