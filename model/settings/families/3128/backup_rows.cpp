// The archived settings list's rows of 0x3128, 0x3124, 0x3126, 0x3152, 0x3144
// and 0x3150.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_3128 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- the 0x3110 family: bits of w0 and w1 ------------------------------------------------------

constexpr BackupRow kChannelSetting{{"g_textChannelSetting"},
                                    Level(SETTING(ChannelSettingW3At6To9), "g_textChannels1To9", 1, 9)};

// 0x3128: the channel first; outside device state 4 the FM Station Guide last.
constexpr std::array kGuide{kFmGuideBitRow};
constexpr std::array kRows3128State4{kChannelSetting, kVoicePromptBitRow, kSidetoneBitRow, kNoiseReductionBitRow};
constexpr auto kRows3128 = JoinRows(kRows3128State4, kGuide);

constexpr BackupTable kTable3128State4{"0x3128, device state 4", kRows3128State4};
constexpr BackupTable kTable3128{"0x3128", kRows3128};
const BackupCase kCases3128[] = {
    {{.states = kDeviceState4}, &kTable3128State4},
    {{.states = kOtherDeviceStates}, &kTable3128},
};

// 0x3124, 0x3126 and 0x3144: the unit language first; device state 4 drops the FM
// Station Guide. 0x3152 never shows it.
constexpr std::array kLanguageToSidetone{kUnitLanguageW3, kVoicePromptBitRow, kSidetoneBitRow};
constexpr std::array kVoiceCommand{kVoiceCommandBitRow};
constexpr auto kRows3124State4 = JoinRows(kLanguageToSidetone, kVoiceCommand);
constexpr auto kRows3124 = JoinRows(kLanguageToSidetone, kGuide, kVoiceCommand);

constexpr BackupTable kTable3124State4{"0x3124, device state 4, 0x3152", kRows3124State4};
constexpr BackupTable kTable3124{"0x3124", kRows3124};
const BackupCase kCases3124[] = {
    {{.states = kDeviceState4}, &kTable3124State4},
    {{.states = kOtherDeviceStates}, &kTable3124},
};

const BackupCase kCases3152[] = {{{}, &kTable3124State4}};
constexpr BackupRow kRows3150[] = {
    {{"g_textUnitLanguage"}, Language(SETTING(DeviceLanguageW1At4To7))}, kVoicePromptBitRow, kFmGuideBitRow};

constexpr BackupTable kTable3150{"0x3150", kRows3150};
const BackupCase kCases3150[] = {{{}, &kTable3150}};
const BackupGroup kGroups[] = {
    {1, {0x3128}, kCases3128}, {1, {0x3124, 0x3126}, kCases3124}, {1, {0x3152}, kCases3152},
    {1, {0x3144}, kCases3124}, {1, {0x3150}, kCases3150},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3128
