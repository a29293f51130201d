// The grid rows of products 0x5524, 0x5536 and 0x5522, and of 0x3030 to
// 0x3060. 0x5524 grows with its firmware: the FM Station Guide from 1.1,
// and from 2.0 the audio mix and the two rows it locks in place of High
// Quality A2DP. The 0x3030 units show at most Voice Prompt, the FM Station
// Guide and noise reduction: 0x3032 and 0x3050 drop the Station Guide in
// device state 4, and 0x3050 drops noise reduction from firmware 1.4.
#include "model/settings/shared_rows.h"

namespace family_5522 {
namespace grid_rows {

using namespace shared_rows;

constexpr std::array kBoost{kAudioBoostW18};
constexpr std::array kAudioMixAndLocked{kAudioMix, kSourcePriorityRow, kHdVoice};
constexpr std::array kPrompt{kVoicePrompt};
constexpr std::array kPromptAndFmGuide{kVoicePrompt, kFmGuideW21};
constexpr std::array kA2dp{kHighQualityA2dp};
constexpr std::array kNoiseReductionRow{kNoiseReduction};

constexpr auto kRows5524Below11 = JoinRows(kBoost, kPrompt, kA2dp, kNoiseReductionRow);
constexpr auto kRowsWithFmGuide = JoinRows(kBoost, kPromptAndFmGuide, kA2dp, kNoiseReductionRow);
constexpr auto kRows5524From20 = JoinRows(kBoost, kAudioMixAndLocked, kPromptAndFmGuide, kNoiseReductionRow);
constexpr auto kRowsThree = JoinRows(kPromptAndFmGuide, kNoiseReductionRow);
constexpr auto kRowsState4 = JoinRows(kPrompt, kNoiseReductionRow);

constexpr GridTable kTable5524Below11{"0x5524 below 1.1", kRows5524Below11};
constexpr GridTable kTableWithFmGuide{"0x5536, 0x5522, 0x5524 from 1.1", kRowsWithFmGuide};
constexpr GridTable kTable5524From20{"0x5524 from 2.0", kRows5524From20};
constexpr GridTable kTableThree{"0x3030 to 0x3060", kRowsThree};
constexpr GridTable kTableState4{"0x3032, 0x3050 below 1.4, device state 4", kRowsState4};
constexpr GridTable kTable3050State4From14{"0x3050 from 1.4, device state 4", kPrompt};
constexpr GridTable kTable3050From14{"0x3050 from 1.4", kPromptAndFmGuide};

const GridGroupRow kGroups[] = {
    {{0x5524}, {.firmware = BelowFirmware(1, 1)}, &kTable5524Below11},
    {{0x5524}, {.firmware = BetweenFirmware(1, 1, 2, 0)}, &kTableWithFmGuide},
    {{0x5524}, {.firmware = FromFirmware(2, 0)}, &kTable5524From20},
    {{0x5536}, {}, &kTableWithFmGuide},
    {{0x5522}, {}, &kTableWithFmGuide},
    {{0x3030}, {}, &kTableThree},
    {{0x3032}, {.states = kDeviceState4}, &kTableState4},
    {{0x3032}, {.states = kOtherDeviceStates}, &kTableThree},
    {{0x3050}, {.firmware = BelowFirmware(1, 4), .states = kDeviceState4}, &kTableState4},
    {{0x3050}, {.firmware = FromFirmware(1, 4), .states = kDeviceState4}, &kTable3050State4From14},
    {{0x3050}, {.firmware = BelowFirmware(1, 4), .states = kOtherDeviceStates}, &kTableThree},
    {{0x3050}, {.firmware = FromFirmware(1, 4), .states = kOtherDeviceStates}, &kTable3050From14},
    {{0x3060}, {}, &kTableThree},
    {{0x3040}, {}, &kTableThree},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5522
