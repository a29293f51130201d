// The grid rows of products 0x5410 to 0x5420: one family of rows in six
// tables, chosen by the firmware and, on 0x5412 and 0x5418, by device
// state 4. Audio Boost (w18), the voice prompt and noise reduction read
// Enable at 0; the background audio (w24) locks the audio source priority
// and the HD rows while it is on. The oldest 0x5416 has no background-audio
// switch, so nothing locks its rows.
#include "model/settings/shared_rows.h"

namespace family_5410 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kBackgroundAudio = Switch({"g_textBackgroundAudio"}, Word(24));
constexpr RowSpec kSourcePriorityAlways = Choice({"g_textAudioSourcePriority"}, Word(23), kAsIs, kSourcePriority);

// Runs of rows the tables share, in the order the tables show them.
constexpr std::array kHead{kAudioBoostW18, kSmartVolumeW16, kVoxPhone};
constexpr std::array kPromptAndSidetone{kVoxSensitivityW14, kVoicePrompt, kSidetone};
constexpr std::array kBackgroundAndLocked{kVoxIntercom, kBackgroundAudio, kSourcePriorityRow, kHdVoice, kHdIntercom};
constexpr std::array kSensitivityAndPrompt{kVoxSensitivityW14, kVoicePrompt};
constexpr std::array kGuideToEnd{kFmGuideW21, kSidetone, kNoiseReduction};

constexpr auto kRows1 = JoinRows(kHead, std::array{kBackgroundAudio}, kPromptAndSidetone);
constexpr auto kRows2 = JoinRows(kHead, std::array{kBackgroundAudio, kHdVoice}, kPromptAndSidetone);
constexpr auto kRows3 =
    JoinRows(kHead, kBackgroundAndLocked, kSensitivityAndPrompt, std::array{kSidetone, kNoiseReduction});
constexpr auto kRows4 = JoinRows(kHead, std::array{kVoxIntercom, kBackgroundAudio, kSourcePriorityRow, kHdIntercom},
                                 kSensitivityAndPrompt, kGuideToEnd);
constexpr auto kRows5 = JoinRows(kHead, kBackgroundAndLocked, kSensitivityAndPrompt, kGuideToEnd);
constexpr auto kRows6 = JoinRows(kHead, std::array{kVoxIntercom, kSourcePriorityAlways, kHdIntercomAlways},
                                 kSensitivityAndPrompt, kGuideToEnd);

constexpr GridTable kTable1{"table 1: 0x5410 below 1.1", kRows1};
constexpr GridTable kTable2{"table 2: 0x5410 from 1.1 below 2.0", kRows2};
constexpr GridTable kTable3{"table 3: 0x5410 from 2.0, 0x5412 from 1.2 and 0x5418 in device state 4", kRows3};
constexpr GridTable kTable4{"table 4: 0x5412 and 0x5414 below 1.1, 0x5416 from 1.1 below 1.2", kRows4};
constexpr GridTable kTable5{"table 5: the rest of 0x5412 to 0x5420", kRows5};
constexpr GridTable kTable6{"table 6: 0x5416 below 1.1", kRows6};

const GridGroupRow kGroups[] = {
    {{0x5410}, {.firmware = BelowFirmware(1, 1)}, &kTable1},
    {{0x5410}, {.firmware = BetweenFirmware(1, 1, 2, 0)}, &kTable2},
    {{0x5410}, {.firmware = FromFirmware(2, 0)}, &kTable3},
    {{0x5412}, {.firmware = BelowFirmware(1, 1)}, &kTable4},
    {{0x5412}, {.firmware = BetweenFirmware(1, 1, 1, 2)}, &kTable5},
    {{0x5412}, {.firmware = FromFirmware(1, 2), .states = kDeviceState4}, &kTable3},
    {{0x5412}, {.firmware = FromFirmware(1, 2), .states = kOtherDeviceStates}, &kTable5},
    {{0x5414}, {.firmware = BelowFirmware(1, 1)}, &kTable4},
    {{0x5414}, {.firmware = FromFirmware(1, 1)}, &kTable5},
    {{0x5420}, {}, &kTable5},
    {{0x5418}, {.states = kDeviceState4}, &kTable3},
    {{0x5418}, {.states = kOtherDeviceStates}, &kTable5},
    {{0x5416}, {.firmware = BelowFirmware(1, 1)}, &kTable6},
    {{0x5416}, {.firmware = BetweenFirmware(1, 1, 1, 2)}, &kTable4},
    {{0x5416}, {.firmware = FromFirmware(1, 2)}, &kTable5},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5410
