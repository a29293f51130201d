// The archived settings list's rows of 0x5590, 0x6900, 0x6910, 0x5440,
// 0x5441, 0x5451, 0x5442, 0x5443, 0x5444, 0x5445, 0x5552, 0x5534 and 0x5538.
#include "model/settings/backup_rows.h"

#include <array>
#include <span>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_5534 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- 0x5534 and 0x5538: device state 4 leaves out the FM Station Guide ------------------------

constexpr std::array kEqualizerAndVox{kEqualizerW1, kVoxPhone, kVoxIntercom};
constexpr std::array kLanguageAndPrompt{kHeadsetLanguageW1, kVoicePrompt};
constexpr auto kRows5534 = JoinRows(kEqualizerAndVox, kMixRun, kLanguageAndPrompt, kFmGuideRun, kSoundRun);
constexpr auto kRows5534State4 = JoinRows(kEqualizerAndVox, kMixRun, kLanguageAndPrompt, kSoundRun);

constexpr BackupTable k5534{"other states", kRows5534};
constexpr BackupTable k5534State4{"state 4", kRows5534State4};
const BackupCase kCases5534[] = {{{.states = kDeviceState4}, &k5534State4}, {{.states = kOtherDeviceStates}, &k5534}};

// --- 0x5552: HD Voice, the voice prompt and the FM Station Guide in bits 13, 3 and 12 of w0 ----

constexpr auto kRows5552State4 = Rows5590State4(kHdVoiceW0BitRow, kVoicePromptBitRow);
constexpr auto kRows5552 = JoinRows(kRows5552State4, std::array{kFmGuideBitRow});
constexpr BackupTable kTable5552State4{"0x5552, device state 4", kRows5552State4};
constexpr BackupTable kTable5552{"0x5552", kRows5552};
const BackupCase kCases5552[] = {
    {{.states = kDeviceState4}, &kTable5552State4},
    {{.states = kOtherDeviceStates}, &kTable5552},
};
// The second chain's rows, above those: the equaliser in w1 bits 5 to 8.
constexpr auto kRows5552Chain2 =
    Rows6510(kEqualizerW1, kHdVoiceW0BitRow, kVoicePromptBitRow, SETTING(VeilmixSensitivityW1At7To9));
constexpr BackupTable kTable5552Chain2{"0x5552", kRows5552Chain2};
const BackupCase kCases5552Chain2[] = {{{}, &kTable5552Chain2}};

const BackupGroup kGroups[] = {
    {1, {0x5590, 0x6900, 0x6910, 0x5440, 0x5441, 0x5451, 0x5442, 0x5443, 0x5444, 0x5445}, kCases5590},
    {1, {0x5552}, kCases5552},
    {1, {0x5534, 0x5538}, kCases5534},
    {2, {0x5552}, kCases5552Chain2},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5534
