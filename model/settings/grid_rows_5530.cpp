// The grid rows of products 0x5530, 0x5532 and 0x5550. From firmware 2.0
// 0x5530 and 0x5550 add the audio mix and its locks and drop High Quality
// A2DP; from 2.1 0x5530 drops the FM Station Guide in device state 4.
#include "model/settings/shared_rows.h"

namespace grid_rows_5530 {

using namespace shared_rows;

// Word 22 as a switch with no enabling clause, so nothing locks it. Only kRows5532 uses it, and
// that table has no kAudioMix row.
constexpr RowSpec kHdVoiceFree = Switch({"g_textHdVoice"}, Word(22));

// Compared with kRows5532, from 2.0 the audio mix and source priority join, HD Voice and HD
// Intercom become kHdVoice and kHdIntercom, and High Quality A2DP leaves.
constexpr RowSpec kRows5530From20[] = {kAudioBoostW18,     kVoxPhone, kVoxIntercom,   kAudioMix,
                                       kSourcePriorityRow, kHdVoice,  kHdIntercom,    kVoicePrompt,
                                       kFmGuideW21,        kSidetone, kNoiseReduction};
// This is kRows5530From20 without kFmGuideW21: ten rows in the same order.
constexpr RowSpec kRows5530From21State4[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom, kAudioMix, kSourcePriorityRow,
                                             kHdVoice,       kHdIntercom, kVoicePrompt, kSidetone, kNoiseReduction};
constexpr RowSpec kRows5532[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom,     kHdVoiceFree, kHdIntercomAlways,
                                 kVoicePrompt,   kFmGuideW21, kHighQualityA2dp, kSidetone,    kNoiseReduction};
// These eight rows are kRows5532 without HD Voice and the FM Station Guide.
constexpr RowSpec kRows5530Below14[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercomAlways,
                                        kVoicePrompt,   kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr RowSpec kRows5550From20[] = {kAudioBoostW18, kAudioMix,   kSourcePriorityRow, kHdVoice,
                                       kVoicePrompt,   kFmGuideW21, kNoiseReduction};
// From 1.2, 0x5550 loses kHdIntercomAlways. From 2.0 (kRows5550From20) it trades High Quality A2DP
// for the audio mix, source priority and HD Voice.
constexpr RowSpec kRows5550From12[] = {kAudioBoostW18, kVoicePrompt, kFmGuideW21, kHighQualityA2dp, kNoiseReduction};
constexpr RowSpec kRows5550Below12[] = {kAudioBoostW18, kHdIntercomAlways, kVoicePrompt,
                                        kFmGuideW21,    kHighQualityA2dp,  kNoiseReduction};

constexpr GridTable kTable5530From20{"0x5530 from 2.0", kRows5530From20};
constexpr GridTable kTable5530From21State4{"0x5530 from 2.1, device state 4", kRows5530From21State4};
// 0x5530 from 1.4 until 2.0 shows the same rows as 0x5532, because both tables point at kRows5532.
constexpr GridTable kTable5530From14{"0x5530 from 1.4", kRows5532};
constexpr GridTable kTable5530Below14{"0x5530 below 1.4", kRows5530Below14};
constexpr GridTable kTable5532{"0x5532", kRows5532};
constexpr GridTable kTable5550From20{"0x5550 from 2.0", kRows5550From20};
constexpr GridTable kTable5550From12{"0x5550 from 1.2", kRows5550From12};
constexpr GridTable kTable5550Below12{"0x5550 below 1.2", kRows5550Below12};

// The 2.1 state-4 row comes before the from-2.0 row, which also covers those devices, keeping the
// state-4-first order of the other group files. 0x5532's Cond tests nothing, so it has a single
// table.
const GridGroupRow kGroups[] = {
    {{0x5530}, {.firmware = BelowFirmware(1, 4)}, &kTable5530Below14},
    {{0x5530}, {.firmware = BetweenFirmware(1, 4, 2, 0)}, &kTable5530From14},
    {{0x5530}, {.firmware = FromFirmware(2, 1), .states = ValueSet::OneOf({4})}, &kTable5530From21State4},
    {{0x5530}, {.firmware = FromFirmware(2, 0)}, &kTable5530From20},
    {{0x5532}, {}, &kTable5532},
    {{0x5550}, {.firmware = BelowFirmware(1, 2)}, &kTable5550Below12},
    {{0x5550}, {.firmware = BetweenFirmware(1, 2, 2, 0)}, &kTable5550From12},
    {{0x5550}, {.firmware = FromFirmware(2, 0)}, &kTable5550From20},
};

}  // namespace grid_rows_5530

// Returns a span over the static kGroups array; the span stays valid for the whole run.
std::span<const GridGroupRow> GridRows5530() { return grid_rows_5530::kGroups; }
