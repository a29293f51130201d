// The grid rows of products 0x5710, 0x5623, 0x5622 and 0x5624. Their switches
// read the record's flags and whole words 18 to 24; the rows grow with the
// firmware: 0x5710 adds the FM Station Guide from 1.2; the others add VOX
// sensitivity from 1.1 and, from 2.0, the rows the audio mix (w24) locks in
// place of High Quality A2DP. 0x5622 and 0x5624 add smart volume and have no
// sidetone; from 2.0 0x5624 has no audio-mix row of its own, yet w24 still
// locks its three rows.
#include "model/settings/shared_rows.h"

namespace family_5710 {
namespace grid_rows {

using namespace shared_rows;

constexpr std::array kHead{kAudioBoostW18, kVoxPhone, kVoxIntercom};
constexpr std::array kHeadWithSmartVolume{kAudioBoostW18, kSmartVolumeW16, kVoxPhone, kVoxIntercom};
constexpr std::array kHdIntercomRun{kHdIntercomAlways};
constexpr std::array kAudioMixRow{kAudioMix};
constexpr std::array kLockedByAudioMix{kSourcePriorityRow, kHdVoice, kHdIntercom};
constexpr std::array kSensitivityAndPrompt{kVoxSensitivityLowToHighW14, kVoicePrompt};
constexpr std::array kPrompt{kVoicePrompt};
constexpr std::array kFmGuide{kFmGuideW21};
constexpr std::array kA2dp{kHighQualityA2dp};
constexpr std::array kSidetoneRow{kSidetone};
constexpr std::array kNoiseReductionRow{kNoiseReduction};

constexpr auto kRowsFirst = JoinRows(kHead, kHdIntercomRun, kPrompt, kA2dp, kSidetoneRow, kNoiseReductionRow);
constexpr auto kRows5710From12 =
    JoinRows(kHead, kHdIntercomRun, kPrompt, kFmGuide, kA2dp, kSidetoneRow, kNoiseReductionRow);
constexpr auto kRows5623From11 =
    JoinRows(kHead, kHdIntercomRun, kSensitivityAndPrompt, kA2dp, kSidetoneRow, kNoiseReductionRow);
constexpr auto kRows5623From20 =
    JoinRows(kHead, kAudioMixRow, kLockedByAudioMix, kSensitivityAndPrompt, kSidetoneRow, kNoiseReductionRow);
constexpr auto kRowsSmartBelow11 = JoinRows(kHeadWithSmartVolume, kHdIntercomRun, kPrompt, kA2dp, kNoiseReductionRow);
constexpr auto kRowsSmartFrom11 =
    JoinRows(kHeadWithSmartVolume, kHdIntercomRun, kSensitivityAndPrompt, kA2dp, kNoiseReductionRow);
constexpr auto kRows5622From20 = JoinRows(kHeadWithSmartVolume, kAudioMixRow, kLockedByAudioMix, kSensitivityAndPrompt,
                                          kFmGuide, kNoiseReductionRow);
constexpr auto kRows5624From20 =
    JoinRows(kHeadWithSmartVolume, kLockedByAudioMix, kSensitivityAndPrompt, kNoiseReductionRow);

constexpr GridTable kTableFirst{"0x5710 below 1.2, 0x5623 below 1.1", kRowsFirst};
constexpr GridTable kTable5710From12{"0x5710 from 1.2", kRows5710From12};
constexpr GridTable kTable5623From11{"0x5623 from 1.1", kRows5623From11};
constexpr GridTable kTable5623From20{"0x5623 from 2.0", kRows5623From20};
constexpr GridTable kTableSmartBelow11{"0x5622 and 0x5624 below 1.1", kRowsSmartBelow11};
constexpr GridTable kTableSmartFrom11{"0x5622 and 0x5624 from 1.1", kRowsSmartFrom11};
constexpr GridTable kTable5622From20{"0x5622 from 2.0", kRows5622From20};
constexpr GridTable kTable5624From20{"0x5624 from 2.0", kRows5624From20};

const GridGroupRow kGroups[] = {
    {{0x5710}, {.firmware = BelowFirmware(1, 2)}, &kTableFirst},
    {{0x5710}, {.firmware = FromFirmware(1, 2)}, &kTable5710From12},
    {{0x5623}, {.firmware = BelowFirmware(1, 1)}, &kTableFirst},
    {{0x5623}, {.firmware = BetweenFirmware(1, 1, 2, 0)}, &kTable5623From11},
    {{0x5623}, {.firmware = FromFirmware(2, 0)}, &kTable5623From20},
    {{0x5622, 0x5624}, {.firmware = BelowFirmware(1, 1)}, &kTableSmartBelow11},
    {{0x5622, 0x5624}, {.firmware = BetweenFirmware(1, 1, 2, 0)}, &kTableSmartFrom11},
    {{0x5622}, {.firmware = FromFirmware(2, 0)}, &kTable5622From20},
    {{0x5624}, {.firmware = FromFirmware(2, 0)}, &kTable5624From20},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5710
