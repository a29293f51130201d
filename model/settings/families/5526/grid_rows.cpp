// The grid rows of products 0x5526, 0x5720 and 0x5610 to 0x5621: from
// firmware 2.0 the audio mix and its locks take High Quality A2DP's place;
// the 0x5610 group has no HD Intercom below 1.1 and no FM Station Guide
// below 2.0, and only 0x5526 and 0x5720 show the VOX sensitivity.
#include "model/settings/shared_rows.h"

namespace family_5526 {
namespace grid_rows {

using namespace shared_rows;

// The tables, joined from runs in the order of their rows.
constexpr std::array kSensitivity{kVoxSensitivityW14};

constexpr auto kRows5526From20 =
    JoinRows(kBoostAndVoxRun, kMixRun, kSensitivity, kVoicePromptRun, kFmGuideRun, kSoundRun);
constexpr auto kRows5526 =
    JoinRows(kBoostAndVoxRun, kHdIntercomAlwaysRun, kSensitivity, kVoicePromptRun, kFmGuideRun, kA2dpRun, kSoundRun);
constexpr auto kRows5610From20 = JoinRows(kBoostAndVoxRun, kMixRun, kVoicePromptRun, kFmGuideRun, kSoundRun);
constexpr auto kRows5610From11 = JoinRows(kBoostAndVoxRun, kHdIntercomAlwaysRun, kVoicePromptRun, kA2dpRun, kSoundRun);
constexpr auto kRows5610 = JoinRows(kBoostAndVoxRun, kVoicePromptRun, kA2dpRun, kSoundRun);

constexpr GridTable kTable5526From20{"0x5526 from 2.0", kRows5526From20};
constexpr GridTable kTable5526{"0x5526 below 2.0", kRows5526};
constexpr GridTable kTable5720{"0x5720", kRows5526};
constexpr GridTable kTable5610From20{"0x5610 from 2.0", kRows5610From20};
constexpr GridTable kTable5610From11{"0x5610 from 1.1", kRows5610From11};
constexpr GridTable kTable5610{"0x5610 below 1.1", kRows5610};

constexpr Cond kFrom20{.firmware = FromFirmware(2, 0)};

const GridGroupRow kGroups[] = {
    {{0x5526}, kFrom20, &kTable5526From20},
    {{0x5526}, {}, &kTable5526},
    {{0x5720}, {}, &kTable5720},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, {.firmware = BelowFirmware(1, 1)}, &kTable5610},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, {.firmware = BetweenFirmware(1, 1, 2, 0)}, &kTable5610From11},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kFrom20, &kTable5610From20},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5526
