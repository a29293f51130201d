// The archived settings list's rows of 0x6010, 0x6012, 0x6014, 0x6016,
// 0x6026, 0x6028, 0x6030, 0x6032, 0x6036, 0x6034, 0x6018, 0x6020, 0x6022 and
// 0x6024.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_6010 {
namespace backup_rows {

using namespace shared_backup_rows;
using shared_rows::kLowMediumHigh;

// Built from the same shared list whose first entry kEssConfiguration passes to ChoiceOf, so the
// codes and that entry stay in step.
constexpr auto kEssConfigurationCodes = Codes(shared_rows::kEssConfigurations);
constexpr auto kEssSensitivityCodes = Codes(kLowMediumHigh, 1);
// Reads whole word 24 as on or off. Only 0x6028's table and the tables joined from it use this
// row, in first place.
constexpr BackupRow kAudioMixPlain{{"g_textAudioMixPlain"}, OnOff(Word(24))};
constexpr BackupRow kAutoOnOff{{"g_textAutoOnOff"}, OnOff(Word(31))};
constexpr BackupRow kEssConfiguration{
    {"g_textEssConfiguration"},
    ChoiceOf(SETTING(EssConfigurationW2At0To1), kEssConfigurationCodes, shared_rows::kEssConfigurations[0])};

// Passes index 1 of kLowMediumHigh as ChoiceOf's third argument, where the configuration row
// passes index 0 of its list.
constexpr BackupRow kEssSensitivity{{"g_textEssSensitivity"},
                                    ChoiceOf(SETTING(EssSensitivityW2At2To3), kEssSensitivityCodes, kLowMediumHigh[1])};

// --- the 0x60xx groups ---------------------------------------------------------------------

// The tables, joined from runs in the order of their rows: the navigation
// interrupt first where a product has it, the ESS choices last.
constexpr std::array kBoostToPrompt{kAudioBoostW18, kVoxPhone,          kVoxIntercom,
                                    kHdIntercom,    kVoxSensitivityW14, kVoicePrompt};
constexpr std::array kNavigation{kNavigationInterrupt};
constexpr std::array kEss{kEssConfiguration, kEssSensitivity};
constexpr auto kRows60Plain = JoinRows(kBoostToPrompt, kA2dpRun, kSoundRun);
// The navigation interrupt goes in front, making the 10-row table.
constexpr auto kRows60Navigation = JoinRows(kNavigation, kRows60Plain);
constexpr auto kRows60Ess = JoinRows(kRows60Plain, kEss);
constexpr auto kRows60NavigationEss = JoinRows(kRows60Navigation, kEss);
// 0x6028 puts the audio mix, navigation interrupt and auto on/off first, and it has no A2DP run.
constexpr auto kRows6028 =
    JoinRows(std::array{kAudioMixPlain, kNavigationInterrupt, kAutoOnOff}, kBoostToPrompt, kSoundRun);
constexpr auto kRows6034 = JoinRows(kRows6028, kEss);

// A plain array rather than a join of only 6 rows, without Audio Boost, the intercom VOX, HD
// Intercom or A2DP.
constexpr BackupRow kRows6020[] = {kNavigationInterrupt, kVoxPhone, kVoxSensitivityW14,
                                   kVoicePrompt,         kSidetone, kNoiseReduction};

constexpr BackupTable k60Ess{"without the navigation interrupt", kRows60Ess};
constexpr BackupTable k60NavigationEss{"with the navigation interrupt", kRows60NavigationEss};
constexpr BackupTable k60Plain{"9 rows", kRows60Plain};
constexpr BackupTable k60Navigation{"10 rows", kRows60Navigation};
constexpr BackupTable k6028{"11 rows", kRows6028};
// Adds kEss's two rows to k6028's 11.
constexpr BackupTable k6034{"13 rows", kRows6034};
constexpr BackupTable k6020{"6 rows", kRows6020};
// Both products gain the navigation interrupt at 1.2: firmware 1.1 takes k60Ess, and 1.2 takes
// k60NavigationEss.
const BackupCase kCases6010[] = {
    {{.firmware = BelowFirmware(1, 2)}, &k60Ess, true},
    {{.firmware = FromFirmware(1, 2)}, &k60NavigationEss, true},
};

const BackupCase kCases6014[] = {
    {{.firmware = BelowFirmware(1, 2)}, &k60Plain, true},
    {{.firmware = FromFirmware(1, 2)}, &k60Navigation, true},
};

// One case with no condition, so 0x6026 has the navigation interrupt on every firmware.
const BackupCase kCases6026[] = {{{}, &k60Navigation}};
const BackupCase kCases6028[] = {{{}, &k6028}};
const BackupCase kCases6034[] = {{{}, &k6034}};
// Uses the same tables as kCases6014, but the split comes at 1.1.
const BackupCase kCases6018[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k60Plain, true},
    {{.firmware = FromFirmware(1, 1)}, &k60Navigation, true},
};

const BackupCase kCases6020[] = {{{}, &k6020}};
// 0x6030, 0x6032 and 0x6036 share 0x6028's case list, while 0x6034 gets its own for the ESS rows.
const BackupGroup kGroups[] = {
    {2, {0x6010, 0x6012}, kCases6010},
    {2, {0x6014, 0x6016}, kCases6014},
    {2, {0x6026}, kCases6026},
    {2, {0x6028, 0x6030, 0x6032, 0x6036}, kCases6028},
    {3, {0x6034}, kCases6034},
    {3, {0x6018}, kCases6018},
    {3, {0x6020, 0x6022, 0x6024}, kCases6020},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_6010
