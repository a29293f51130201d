// The archived settings list's rows of 0x3116, 0x3130, 0x3800, 0x3136, 0x3118
// and 0x3142.
#include "model/settings/backup_rows.h"

#include <array>

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3116 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- 0x3116: by the connected device's firmware; the guest mode below 2.0 ---------------------

constexpr BackupTable kTable3116Below20{"0x3116 below 2.0", kUnitRows3110From21};
// From 2.0, 0x3116 reuses the 0x3110 rows from 3.0, the point where that unit also drops the guest
// mode. Below 2.0 it uses the rows from 2.1.
constexpr BackupTable kTable3116From20{"0x3116 from 2.0", kUnitRows3110From30};
// The two firmware ranges meet at 2.0, so every firmware falls in exactly one case.
const BackupCase kCases3116[] = {
    {{.firmware = BelowFirmware(2, 0)}, &kTable3116Below20, true},
    {{.firmware = FromFirmware(2, 0)}, &kTable3116From20, true},
};

// --- 0x3800, 0x3136, 0x3118 and 0x3142 ---------------------------------------------------------

constexpr BackupRow kRows3800[] = {kUnitLanguageW3, kVoicePromptBitRow,      kSidetoneBitRow,
                                   kFmGuideBitRow,  kVolumeManagementBitRow, kVeilmixSensitivityW1};

// This table also serves 0x3136, whose group below points at kCases3800.
constexpr BackupTable kTable3800{"0x3800", kRows3800};
const BackupCase kCases3800[] = {{{}, &kTable3800}};
// The ten rows keep the order of the grid's 0x3118 table: from language to FM guide, then VOX
// sensitivity, Volume Management and the background-audio sensitivity.
constexpr BackupRow kRows3118[] = {kUnitLanguageW3,         kAudioBoostBitRow,     kVoxPhoneBitRow, kHdIntercomBitRow,
                                   kVoicePromptBitRow,      kNoiseReductionBitRow, kFmGuideBitRow,  kVoxSensitivityW1,
                                   kVolumeManagementBitRow, kVeilmixSensitivityW1};

constexpr BackupTable kTable3118{"0x3118", kRows3118};
const BackupCase kCases3118[] = {{{}, &kTable3118}};

// 0x3142 reads w1 bit 6 the other way round: Enabled while it is clear.
constexpr BackupRow kRows3142[] = {kUnitLanguageW3,
                                   kSidetoneBitRow,
                                   kFmGuideBitRow,
                                   {{"g_textBackgroundAudioVolumeManagement"}, OnOff(WordBit(1, 6), Sense::OffWhenSet)},
                                   {{"g_textMicSensitivity"}, Number(SETTING(VeilmixSensitivityW1At7To9), kAsIs)},
                                   {{"g_textFmRadioSetting"}, OnOff(Word(kWordFmRadioFeature))},
                                   {{"g_textSmartphoneConnection"}, OnOff(Word(kWordSmartphoneConnection))}};

// The FM radio and smartphone rows read whole words, not single bits.
constexpr BackupTable kTable3142{"0x3142", kRows3142};
const BackupCase kCases3142[] = {{{}, &kTable3142}};
// 0x3130 lists no cases, matching its grid table, which has no rows. 0x3136 shares the 0x3800
// cases.
const BackupGroup kGroups[] = {
    {2, {0x3116}, kCases3116}, {2, {0x3130}},
    {2, {0x3800}, kCases3800}, {2, {0x3136}, kCases3800},
    {2, {0x3118}, kCases3118}, {2, {0x3142}, kCases3142},
};

}  // namespace backup_rows

// The span views kGroups, which has static storage, so it stays valid for the life of the program.
std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3116
