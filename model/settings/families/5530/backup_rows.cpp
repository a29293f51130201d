// The archived settings list's rows of 0x5530, 0x5532 and 0x5550.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_5530 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- 0x5530 and 0x5532: HD Voice and the guide from 1.4, the audio mix from 2.0; from 2.1
// device state 4 drops the guide ---------------------------------------------------------------

constexpr auto kRows5530Below14 = JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kA2dpRun, kSoundRun);
// From 1.4 the table puts HD Voice right after the boost and vox run and adds the FM guide run
// before A2DP. It serves 0x5530 from 1.4 to 2.0 and every 0x5532 case.
constexpr auto kRows5530From14 =
    JoinRows(kBoostAndVoxRun, std::array{kHdVoice}, kHdIntercomRun, kVoicePromptRun, kFmGuideRun, kA2dpRun, kSoundRun);
// Joins boost and vox, the both-codes mix, the voice prompt and sound. It leaves out both the FM
// guide run and the A2DP run.
constexpr auto kRowsMixState4 = JoinRows(kBoostAndVoxRun, kMixBothCodesRun, kVoicePromptRun, kSoundRun);

constexpr BackupTable kTable5530Below14{"0x5530 below 1.4", kRows5530Below14};
constexpr BackupTable kTable5530From14{"0x5530 from 1.4, 0x5532", kRows5530From14};
constexpr BackupTable kTableMixState4{"audio mix, device state 4", kRowsMixState4};
// A unit on 2.3 in device state 4 meets both the third case and the fourth case, whose
// FromFirmware(2, 0) has no state limit. The third case is listed first so that it is the one that
// gets the table without the guide.
const BackupCase kCases5530[] = {
    {{.firmware = BelowFirmware(1, 4)}, &kTable5530Below14},
    {{.firmware = BetweenFirmware(1, 4, 2, 0)}, &kTable5530From14},
    {{.firmware = FromFirmware(2, 1), .states = kDeviceState4}, &kTableMixState4},
    {{.firmware = FromFirmware(2, 0)}, &kTableMix},
};

// The single case has an empty condition, so 0x5532 gets the from-1.4 table on any firmware and in
// any state.
const BackupCase kCases5532[] = {{{}, &kTable5530From14}};

// --- 0x5550 ----------------------------------------------------------------------------------

constexpr auto kRows5550Below12 =
    JoinRows(kBoostRun, kHdIntercomRun, kVoicePromptRun, kFmGuideRun, kA2dpRun, kNoiseReductionRun);
// From 1.2 the HD intercom run is dropped. The rest matches the table below 1.2.
constexpr auto kRows5550From12 = JoinRows(kBoostRun, kVoicePromptRun, kFmGuideRun, kA2dpRun, kNoiseReductionRun);
// From 2.0 the audio mix, source priority and HD Voice follow the boost run, and the A2DP run is
// gone.
constexpr auto kRows5550From20 = JoinRows(kBoostRun, std::array{kAudioMix, kSourcePriorityW23BothCodes, kHdVoice},
                                          kVoicePromptRun, kFmGuideRun, kNoiseReductionRun);

constexpr BackupTable kTable5550Below12{"0x5550 below 1.2", kRows5550Below12};
constexpr BackupTable kTable5550From12{"0x5550 from 1.2", kRows5550From12};
constexpr BackupTable kTable5550From20{"0x5550 from 2.0", kRows5550From20};
const BackupCase kCases5550[] = {
    {{.firmware = BelowFirmware(1, 2)}, &kTable5550Below12},
    {{.firmware = BetweenFirmware(1, 2, 2, 0)}, &kTable5550From12},
    {{.firmware = FromFirmware(2, 0)}, &kTable5550From20},
};

// Each product code has its own group. 0x5530 and 0x5532 share kTable5530From14 only through their
// cases.
const BackupGroup kGroups[] = {
    {1, {0x5530}, kCases5530},
    {1, {0x5532}, kCases5532},
    {1, {0x5550}, kCases5550},
};

}  // namespace backup_rows

// The span views a namespace-scope array, so it stays valid for the whole program.
std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5530
