// The grid rows of products 0x5530, 0x5532 and 0x5550. From firmware 2.0
// 0x5530 and 0x5550 add the audio mix and its locks and drop High Quality
// A2DP; from 2.1 0x5530 drops the FM Station Guide in device state 4.
#include "model/settings/shared_rows.h"

namespace family_5530 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kHdVoiceFree = Switch({"g_textHdVoice"}, Word(22));

// The tables, joined from runs in the order of their rows.
constexpr std::array kNoiseReductionLast{kNoiseReduction};

constexpr auto kRows5530From20 = JoinRows(kBoostAndVoxRun, kMixRun, kVoicePromptRun, kFmGuideRun, kSoundRun);
constexpr auto kRows5530From21State4 = JoinRows(kBoostAndVoxRun, kMixRun, kVoicePromptRun, kSoundRun);
constexpr auto kRows5532 = JoinRows(kBoostAndVoxRun, std::array{kHdVoiceFree}, kHdIntercomAlwaysRun, kVoicePromptRun,
                                    kFmGuideRun, kA2dpRun, kSoundRun);
constexpr auto kRows5530Below14 = JoinRows(kBoostAndVoxRun, kHdIntercomAlwaysRun, kVoicePromptRun, kA2dpRun, kSoundRun);
constexpr auto kRows5550From20 = JoinRows(kBoostRun, std::array{kAudioMix, kSourcePriorityRow, kHdVoice},
                                          kVoicePromptRun, kFmGuideRun, kNoiseReductionLast);
constexpr auto kRows5550From12 = JoinRows(kBoostRun, kVoicePromptRun, kFmGuideRun, kA2dpRun, kNoiseReductionLast);
constexpr auto kRows5550Below12 =
    JoinRows(kBoostRun, kHdIntercomAlwaysRun, kVoicePromptRun, kFmGuideRun, kA2dpRun, kNoiseReductionLast);

constexpr GridTable kTable5530From20{"0x5530 from 2.0", kRows5530From20};
constexpr GridTable kTable5530From21State4{"0x5530 from 2.1, device state 4", kRows5530From21State4};
constexpr GridTable kTable5530From14{"0x5530 from 1.4", kRows5532};
constexpr GridTable kTable5530Below14{"0x5530 below 1.4", kRows5530Below14};
constexpr GridTable kTable5532{"0x5532", kRows5532};
constexpr GridTable kTable5550From20{"0x5550 from 2.0", kRows5550From20};
constexpr GridTable kTable5550From12{"0x5550 from 1.2", kRows5550From12};
constexpr GridTable kTable5550Below12{"0x5550 below 1.2", kRows5550Below12};

const GridGroupRow kGroups[] = {
    {{0x5530}, {.firmware = BelowFirmware(1, 4)}, &kTable5530Below14},
    {{0x5530}, {.firmware = BetweenFirmware(1, 4, 2, 0)}, &kTable5530From14},
    {{0x5530}, {.firmware = FromFirmware(2, 1), .states = kDeviceState4}, &kTable5530From21State4},
    {{0x5530}, {.firmware = FromFirmware(2, 0)}, &kTable5530From20},
    {{0x5532}, {}, &kTable5532},
    {{0x5550}, {.firmware = BelowFirmware(1, 2)}, &kTable5550Below12},
    {{0x5550}, {.firmware = BetweenFirmware(1, 2, 2, 0)}, &kTable5550From12},
    {{0x5550}, {.firmware = FromFirmware(2, 0)}, &kTable5550From20},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5530
