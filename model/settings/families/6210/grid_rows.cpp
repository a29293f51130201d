// The grid rows of 0x6210, 0x6400, 0x5910 and 0x5920, and of the one-row
// units 0x5560, 0x5562, 0x5564 and 0x4050. Audio Boost (w18), the voice
// prompt and noise reduction read Enable at 0. 0x6210 from firmware 2.0
// trades High Quality A2DP for the audio mix (w24), which locks the three
// rows after it while it is on; 0x6400 has the same rows and a three-level
// VOX sensitivity. 0x5910 and 0x5920 add the FM Station Guide from 1.1.
#include "model/settings/shared_rows.h"

namespace family_6210 {
namespace grid_rows {

using namespace shared_rows;

// Runs of rows the tables share, in the order the tables show them.
constexpr std::array kHdAndPrompt{kHdIntercomAlways, kVoicePrompt};

constexpr auto kRows6210Below20 =
    JoinRows(kBoostAndVoxRun, kHdAndPrompt, kFmGuideRun, std::array{kHighQualityA2dp, kNoiseReduction});
constexpr auto kRows6210From20 =
    JoinRows(kBoostAndVoxRun, kMixRun, std::array{kVoicePrompt}, kFmGuideRun, std::array{kNoiseReduction});
constexpr auto kRows6400 = JoinRows(kBoostAndVoxRun, kMixRun, std::array{kVoxSensitivityLowToHighW14, kVoicePrompt},
                                    kFmGuideRun, std::array{kNoiseReduction});
constexpr auto kRows5910Below11 = JoinRows(kBoostAndVoxRun, kHdAndPrompt, kA2dpRun, kSoundRun);
constexpr auto kRows5910From11 = JoinRows(kBoostAndVoxRun, kHdAndPrompt, kFmGuideRun, kA2dpRun, kSoundRun);
constexpr RowSpec kRowsGuideOnly[] = {kFmGuideW21};
constexpr RowSpec kRowsLanguageOnly[] = {kUnitLanguage};

constexpr GridTable kTable6210Below20{"0x6210 below 2.0", kRows6210Below20};
constexpr GridTable kTable6210From20{"0x6210 from 2.0", kRows6210From20};
constexpr GridTable kTable6400{"0x6400", kRows6400};
constexpr GridTable kTable5910Below11{"0x5910 and 0x5920 below 1.1", kRows5910Below11};
constexpr GridTable kTable5910From11{"0x5910 and 0x5920 from 1.1", kRows5910From11};
constexpr GridTable kTableGuideOnly{"0x5560 and 0x5562", kRowsGuideOnly};
constexpr GridTable kTableLanguageOnly{"0x5564 and 0x4050", kRowsLanguageOnly};

const GridGroupRow kGroups[] = {
    {{0x6210}, {.firmware = BelowFirmware(2, 0)}, &kTable6210Below20},
    {{0x6210}, {.firmware = FromFirmware(2, 0)}, &kTable6210From20},
    {{0x6400}, {}, &kTable6400},
    {{0x5910, 0x5920}, {.firmware = BelowFirmware(1, 1)}, &kTable5910Below11},
    {{0x5910, 0x5920}, {.firmware = FromFirmware(1, 1)}, &kTable5910From11},
    {{0x5560}, {}, &kTableGuideOnly},
    {{0x5562}, {}, &kTableGuideOnly},
    {{0x5564}, {}, &kTableLanguageOnly},
    {{0x4050}, {}, &kTableLanguageOnly},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_6210
