// The archived settings list's rows of 0x4210.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_4210 {
namespace backup_rows {

using namespace shared_backup_rows;

// The stored values 1 and 2 name the disable text and the first low/medium/high text; the third
// text is passed to ChoiceOf separately.
constexpr BackupChoice kMotion[] = {{1, {"TextDisable"}}, {2, {"g_textLowMediumHigh", 0}}};
constexpr BackupRow kNavigation{{"g_textNavigationAppSupport"}, OnOff(SETTING(Word2Bit9))};
constexpr BackupRow kMotionW3{{"g_textMotionSensorSensitivity"},
                              ChoiceOf(SETTING(MotionSensorSensitivityW3), kMotion, {"g_textLowMediumHigh", 2})};

// --- 0x4210: by the archived firmware -------------------------------------------------

constexpr BackupRow kRows4210A[] = {kVoxPhoneW2, kSidetoneW2, kAudioMixW2, kSensitivity};
// B keeps the order of A, placing the motion sensor before the audio mix and navigation last.
constexpr BackupRow kRows4210B[] = {kVoxPhoneW2, kSidetoneW2, kMotionW3, kAudioMixW2, kSensitivity, kNavigation};
// From 1.2 the audio mix leads the list: eleven rows.
constexpr BackupRow kRows4210C[] = {kAudioMixW2,    kSensitivity, kNavigation,      kAudioBoostW2,
                                    kMotionW3,      kVoxPhoneW2,  kHdIntercomW2,    kEightWay,
                                    kVoicePromptW2, kSidetoneW2,  kNoiseReductionW2};

// D adds the smart volume after Audio Boost and the FM guide before the sidetone: thirteen rows.
constexpr BackupRow kRows4210D[] = {kAudioMixW2, kSensitivity, kNavigation,      kAudioBoostW2, kSmartVolumeW2,
                                    kMotionW3,   kVoxPhoneW2,  kHdIntercomW2,    kEightWay,     kVoicePromptW2,
                                    kFmGuideW2,  kSidetoneW2,  kNoiseReductionW2};

constexpr BackupTable k4210A{"A", kRows4210A};
constexpr BackupTable k4210B{"B", kRows4210B};
constexpr BackupTable k4210C{"C", kRows4210C};
constexpr BackupTable k4210D{"D", kRows4210D};
const BackupCase kCases4210[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k4210A},
    {{.firmware = BetweenFirmware(1, 1, 1, 2)}, &k4210B},
    {{.firmware = BetweenFirmware(1, 2, 1, 5)}, &k4210C},
    {{.firmware = FromFirmware(1, 5)}, &k4210D},
};

const BackupGroup kGroups[] = {
    // The products whose archived settings the list shows.
    {1, {0x4210}, kCases4210},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_4210
