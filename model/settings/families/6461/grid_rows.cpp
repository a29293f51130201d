// The grid rows of products 0x6461 to 0x6491, 0x6310, 0x6340, 0x3080,
// 0x3070 and 0x6320 to 0x6335: two to six rows each, none locked; 0x3070
// drops its FM Station Guide in device state 4.
#include "model/settings/shared_rows.h"

namespace family_6461 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kRows6461[] = {Choice({"g_textBackgroundVolume"}, Word(25), kAsIs, kLevels10), kAudioMix};
constexpr RowSpec kRows6310[] = {kUnitLanguage, kVoicePrompt};
constexpr RowSpec kRows3080[] = {kUnitLanguage, kVoicePrompt, kSidetone};
constexpr RowSpec kRows3070[] = {kUnitLanguage, kVoicePrompt, kFmGuideW21, kSidetone};
constexpr RowSpec kRows6320[] = {kUnitLanguage,     kVoxPhone,    Switch({"g_textHdVoice"}, Word(22)),
                                 kHdIntercomAlways, kVoicePrompt, kNoiseReduction};

constexpr GridTable kTable6461{"0x6461", kRows6461};
constexpr GridTable kTable6310{"0x6310", kRows6310};
constexpr GridTable kTable3080{"0x3080", kRows3080};
constexpr GridTable kTable3070{"0x3070", kRows3070};
// In device state 4 without the FM Station Guide: 0x3080's rows.
constexpr GridTable kTable3070State4{"0x3070, device state 4", kRows3080};
constexpr GridTable kTable6320{"0x6320", kRows6320};

const GridGroupRow kGroups[] = {
    {{0x6481, 0x6491, 0x6461}, {}, &kTable6461},
    {{0x6310, 0x6340}, {}, &kTable6310},
    {{0x3080}, {}, &kTable3080},
    {{0x3070}, {.states = kDeviceState4}, &kTable3070State4},
    {{0x3070}, {}, &kTable3070},
    {{0x6320}, {}, &kTable6320},
    {{0x6335}, {}, &kTable6320},
    {{0x6330}, {}, &kTable6320},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_6461
