// The archived settings list's rows of 0x4310, 0x4350, 0x4330, 0x4510,
// 0x4530, 0x4610, 0x2030, 0x4410 and 0x4430.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_4310 {
namespace backup_rows {

using namespace shared_backup_rows;

constexpr BackupRow kVolumeManagement{{"g_textBackgroundAudioVolumeManagement"}, OnOff(SETTING(Word2Bit9))};
constexpr BackupRow kVoiceCommand{{"g_textVoiceCommand"}, OnOff(SETTING(VoiceCommandW2At0))};
constexpr BackupRow kWhiteLed{{"g_textWhiteLedAlwaysOn"}, OnOff(SETTING(Word4Bit15))};

// --- the 0x43xx to 0x46xx family and 0x2030 ---------------------------------------------

// 0x4610 adds the white LED; 0x4410 has no VOX Phone.
constexpr std::array kMixToSmartVolume{kAudioMixW2, kSensitivity, kVolumeManagement, kAudioBoostW2, kSmartVolumeW2};
constexpr std::array kHdIntercomToCommand{kHdIntercomW2, kEightWay,         kVoicePromptW2, kFmGuideW2,
                                          kSidetoneW2,   kNoiseReductionW2, kVoiceCommand};
constexpr auto kRows4310 = JoinRows(kMixToSmartVolume, std::array{kVoxPhoneW2}, kHdIntercomToCommand);
constexpr auto kRows4610 = JoinRows(kRows4310, std::array{kWhiteLed});
constexpr auto kRows4410 = JoinRows(kMixToSmartVolume, kHdIntercomToCommand);

constexpr BackupTable k4310{"0x4310", kRows4310};
constexpr BackupTable k4610{"0x4610", kRows4610};
constexpr BackupTable k4410{"0x4410", kRows4410};
const BackupCase kCases4310[] = {{{}, &k4310}};
const BackupCase kCases4610[] = {{{}, &k4610}};
const BackupCase kCases4410[] = {{{}, &k4410}};
const BackupGroup kGroups[] = {
    {1, {0x4310, 0x4350, 0x4330}, kCases4310},
    {1, {0x4510}, kCases4310},
    {1, {0x4530}, kCases4310},
    {1, {0x4610}, kCases4610},
    {1, {0x2030}, kCases4310},
    {1, {0x4410, 0x4430}, kCases4410},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_4310
