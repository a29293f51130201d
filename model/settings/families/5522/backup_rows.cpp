// The archived settings list's rows of 0x5524, 0x5536, 0x5522, 0x3030,
// 0x3032, 0x3050, 0x3060 and 0x3040.
#include "model/settings/backup_rows.h"

#include "model/settings/shared_backup_rows.h"

namespace family_5522 {
namespace backup_rows {

using namespace shared_backup_rows;

// --- 0x5524, 0x5536 and 0x5522 ----------------------------------------------------------

constexpr std::array kA2dpAndNoiseReduction{kHighQualityA2dp, kNoiseReduction};
// Without the FM Station Guide run, which 0x5524 gains from 1.1.
constexpr auto kRows5524Below11 = JoinRows(kBoostRun, kVoicePromptRun, kA2dpAndNoiseReduction);
// Serves 0x5524 from 1.1 to below 2.0, and 0x5536 and 0x5522 at any firmware.
constexpr auto kRowsWithFmGuide = JoinRows(kBoostRun, kVoicePromptRun, kFmGuideRun, kA2dpAndNoiseReduction);
// Written out row by row rather than joined from runs: the audio mix, source priority and HD voice
// take High Quality A2DP's place, and the FM guide row is the W21 one.
constexpr BackupRow kRows5524From20[] = {kAudioBoostW18, kAudioMix,   kSourcePriorityW23, kHdVoice,
                                         kVoicePrompt,   kFmGuideW21, kNoiseReduction};

constexpr BackupTable k5524Below11{"below 1.1", kRows5524Below11};
constexpr BackupTable kWithFmGuide{"with the FM Station Guide", kRowsWithFmGuide};
constexpr BackupTable k5524From20{"from 2.0", kRows5524From20};
// The three ranges meet at 1.1 and 2.0.
const BackupCase kCases5524[] = {
    {{.firmware = BelowFirmware(1, 1)}, &k5524Below11},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, &kWithFmGuide},
    {{.firmware = FromFirmware(2, 0)}, &k5524From20},
};

// kGroups also gives this case list to 0x5522.
const BackupCase kCases5536[] = {{{}, &kWithFmGuide}};

// --- 0x3030 to 0x3060: device state 4 drops the FM Station Guide -------------------------

constexpr auto kRowsThree = JoinRows(kVoicePromptRun, kFmGuideRun, kNoiseReductionRun);
// The three-row list without the FM Station Guide run, for device state 4.
constexpr auto kRowsState4 = JoinRows(kVoicePromptRun, kNoiseReductionRun);
// From 1.4 0x3050 shows no noise reduction.
constexpr auto kRows3050From14 = JoinRows(kVoicePromptRun, kFmGuideRun);
constexpr BackupTable kThree{"three rows", kRowsThree};
constexpr BackupTable kTwoState4{"device state 4", kRowsState4};
// A table made from the Voice Prompt run alone.
constexpr BackupTable k3050State4From14{"device state 4 from 1.4", kVoicePromptRun};
constexpr BackupTable k3050From14{"from 1.4", kRows3050From14};
// kGroups shares this case list among 0x3030, 0x3060 and 0x3040.
const BackupCase kCases3030[] = {{{}, &kThree}};
// The two state sets split the device states, so each state selects a single table.
const BackupCase kCases3032[] = {
    {{.states = kDeviceState4}, &kTwoState4},
    {{.states = kOtherDeviceStates}, &kThree},
};

// Two firmware ranges meeting at 1.4 are crossed with the two state sets; for example, 0x3050 at
// 1.5 in device state 4 gets only Voice Prompt, and in any other state Voice Prompt and the FM
// Station Guide.
const BackupCase kCases3050[] = {
    {{.firmware = BelowFirmware(1, 4), .states = kDeviceState4}, &kTwoState4},
    {{.firmware = FromFirmware(1, 4), .states = kDeviceState4}, &k3050State4From14},
    {{.firmware = BelowFirmware(1, 4), .states = kOtherDeviceStates}, &kThree},
    {{.firmware = FromFirmware(1, 4), .states = kOtherDeviceStates}, &k3050From14},
};

// Eight products but only five case lists: 0x5522 reuses 0x5536's, and 0x3060 and 0x3040 reuse
// 0x3030's.
const BackupGroup kGroups[] = {
    {2, {0x5524}, kCases5524}, {2, {0x5536}, kCases5536}, {2, {0x5522}, kCases5536}, {2, {0x3030}, kCases3030},
    {2, {0x3032}, kCases3032}, {2, {0x3050}, kCases3050}, {2, {0x3060}, kCases3030}, {2, {0x3040}, kCases3030},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5522
