// The grid rows of products 0x5520, 0x6112 and 0x6114. 0x5520 grows with its
// firmware (HD Intercom from 1.1, the FM Station Guide from 1.3, from 2.0
// the audio mix and its locks in place of High Quality A2DP, and no Station
// Guide in device state 4); 0x6112 shows 0x5520's 2.0 rows, 0x6114 eight.
#include "model/settings/shared_rows.h"

namespace family_5520 {
namespace grid_rows {

using namespace shared_rows;

// The tables, joined from runs in the order of their rows.
constexpr std::array kSensitivityAndPrompt{kVoxSensitivityW14, kVoicePrompt};

constexpr auto kRowsFrom20 = JoinRows(kBoostAndVoxRun, kMixRun, kSensitivityAndPrompt, kFmGuideRun, kSoundRun);
constexpr auto kRowsFrom20State4 = JoinRows(kBoostAndVoxRun, kMixRun, kSensitivityAndPrompt, kSoundRun);
constexpr auto kRowsFrom13 =
    JoinRows(kBoostAndVoxRun, kHdIntercomAlwaysRun, kSensitivityAndPrompt, kFmGuideRun, kA2dpRun, kSoundRun);
constexpr auto kRowsFrom11 =
    JoinRows(kBoostAndVoxRun, kHdIntercomAlwaysRun, kSensitivityAndPrompt, kA2dpRun, kSoundRun);
constexpr auto kRowsBelow11 = JoinRows(kBoostAndVoxRun, kSensitivityAndPrompt, kA2dpRun, kSoundRun);
constexpr auto kRows6114 = JoinRows(kBoostAndVoxRun, kSensitivityAndPrompt, kFmGuideRun, kSoundRun);

constexpr GridTable kTableFrom20{"0x5520 from 2.0", kRowsFrom20};
constexpr GridTable kTableFrom20State4{"0x5520 from 2.0, device state 4", kRowsFrom20State4};
constexpr GridTable kTableFrom13{"0x5520 from 1.3", kRowsFrom13};
constexpr GridTable kTableFrom11{"0x5520 from 1.1", kRowsFrom11};
constexpr GridTable kTableBelow11{"0x5520 below 1.1", kRowsBelow11};
constexpr GridTable kTable6114{"0x6114", kRows6114};

const GridGroupRow kGroups[] = {
    {{0x5520}, {.firmware = BelowFirmware(1, 1)}, &kTableBelow11},
    {{0x5520}, {.firmware = BetweenFirmware(1, 1, 1, 3)}, &kTableFrom11},
    {{0x5520}, {.firmware = BetweenFirmware(1, 3, 2, 0)}, &kTableFrom13},
    {{0x5520}, {.firmware = FromFirmware(2, 0), .states = kDeviceState4}, &kTableFrom20State4},
    {{0x5520}, {.firmware = FromFirmware(2, 0)}, &kTableFrom20},
    {{0x6112}, {}, &kTableFrom20},
    {{0x6114}, {}, &kTable6114},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5520
