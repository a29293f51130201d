// The archived settings list's rows of 0x6461, 0x6481, 0x6491, 0x6310,
// 0x6340, 0x3080, 0x3070, 0x6320, 0x6335 and 0x6330.
#include "model/settings/backup_rows.h"

#include <array>
#include <span>

#include "model/settings/shared_backup_rows.h"

namespace family_6461 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- the unit-language groups -----------------------------------------------------------------

// 0x3080 adds the sidetone to the rows of 0x6310; 0x3070 outside device
// state 4 also the FM Station Guide.
constexpr std::array kRows6310{kUnitLanguageW1, kVoicePrompt};
constexpr auto kRows3080 = JoinRows(kRows6310, std::array{kSidetone});
constexpr BackupTable k3080{"0x3080", kRows3080};
constexpr BackupTable k6310{"0x6310", kRows6310};
const BackupCase kCases3080[] = {{{}, &k3080}};
const BackupCase kCases6310[] = {{{}, &k6310}};

// 0x3070: device state 4 shows the rows of 0x3080.
constexpr auto kRows3070 = JoinRows(kRows6310, kFmGuideRun, std::array{kSidetone});
constexpr BackupTable k3070{"other states", kRows3070};
const BackupCase kCases3070[] = {{{.states = kDeviceState4}, &k3080}, {{.states = kOtherDeviceStates}, &k3070}};
constexpr BackupRow kRows6320[] = {kUnitLanguageW1, kVoxPhone, kHdVoice, kHdIntercom, kVoicePrompt, kNoiseReduction};
constexpr BackupTable k6320{"0x6320", kRows6320};
const BackupCase kCases6320[] = {{{}, &k6320}};
const BackupGroup kGroups[] = {
    {1, {0x6461, 0x6481, 0x6491}}, {1, {0x6310, 0x6340}, kCases6310}, {1, {0x3080}, kCases3080},
    {1, {0x3070}, kCases3070},     {1, {0x6320}, kCases6320},         {1, {0x6335}, kCases6320},
    {1, {0x6330}, kCases6320},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_6461
