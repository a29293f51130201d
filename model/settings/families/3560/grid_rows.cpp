// The grid rows of the channel units 0x3560, 0x3570, 0x3540 and 0x3500:
// every row a choice without a help button. 0x3560 shows the volume in
// every firmware and, as 0x3570 does, the volume and the microphone
// sensitivity from firmware 1.4 number 3.
#include "model/settings/shared_rows.h"

namespace family_3560 {
namespace grid_rows {

using namespace shared_rows;

constexpr TextRef kChannels[] = {
    NumberedText("g_textChannel", 1), NumberedText("g_textChannel", 2), NumberedText("g_textChannel", 3),
    NumberedText("g_textChannel", 4), NumberedText("g_textChannel", 5), NumberedText("g_textChannel", 6),
    NumberedText("g_textChannel", 7), NumberedText("g_textChannel", 8), NumberedText("g_textChannel", 9)};

constexpr RowSpec kChannel = WithoutHelp(Choice({"g_textChannel"}, SETTING(Word0), kMinusOne, kChannels));
constexpr RowSpec kVolume = WithoutHelp(Choice({"g_textVolume"}, SETTING(VolumeW1), kMinusEight, kDigits));
constexpr RowSpec kMicSensitivity =
    WithoutHelp(Choice({"g_textMicSensitivity2"}, SETTING(MicSensitivityW2), kMinusEight, kDigits));

constexpr RowSpec kRowsChannelVolume[] = {kChannel, kVolume};
constexpr RowSpec kRowsAll[] = {kChannel, kVolume, kMicSensitivity};
constexpr RowSpec kRowsChannel[] = {kChannel};

constexpr GridTable kTable3560Early{"0x3560 below 1.4 number 3", kRowsChannelVolume};
constexpr GridTable kTableFrom143{"0x3560 and 0x3570 from 1.4 number 3", kRowsAll};
constexpr GridTable kTableChannel{"0x3570 below 1.4 number 3, 0x3540 and 0x3500", kRowsChannel};

constexpr Cond kFrom143{.fullFirmware = FromNumberedFirmware(1, 4, 3)};

const GridGroupRow kGroups[] = {
    {{0x3560}, kFrom143, &kTableFrom143}, {{0x3560}, {}, &kTable3560Early},       {{0x3570}, kFrom143, &kTableFrom143},
    {{0x3570}, {}, &kTableChannel},       {{0x3540, 0x3500}, {}, &kTableChannel},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3560
