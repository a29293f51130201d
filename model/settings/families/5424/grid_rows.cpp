// The grid rows of products 0x5424 to 0x5434: fourteen rows, without the FM
// Station Guide in device state 4; 0x5426 has no Unit Language row. Three
// switches read Enable at 0, and the audio mix locks the three rows after
// it while it is on.
#include "model/settings/shared_rows.h"

namespace family_5424 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kSmartVolume =
    Choice({"g_textSmartVolumeControl"}, SETTING(SmartVolumeW16), kAsIs, kSmartVolumeOptions);

// The tables, joined from runs in the order of their rows: 0x5424 puts the
// unit language first; outside device state 4 the FM Station Guide stands
// after the voice prompt.
constexpr std::array kBoostToPrompt{kAudioBoostW18, kVoxPhone,   kVoxIntercom,       kAudioMix,    kSourcePriorityRow,
                                    kHdVoice,       kHdIntercom, kVoxSensitivityW14, kSmartVolume, kVoicePrompt};
constexpr std::array kLanguage{kUnitLanguage};

constexpr auto kRows5426State4 = JoinRows(kBoostToPrompt, kSoundRun);
constexpr auto kRows5426 = JoinRows(kBoostToPrompt, kFmGuideRun, kSoundRun);
constexpr auto kRowsState4 = JoinRows(kLanguage, kRows5426State4);
constexpr auto kRows = JoinRows(kLanguage, kRows5426);
constexpr GridTable kTable{"0x5424", kRows};
constexpr GridTable kTableState4{"0x5424, device state 4", kRowsState4};
constexpr GridTable kTable5426{"0x5426", kRows5426};
constexpr GridTable kTable5426State4{"0x5426, device state 4", kRows5426State4};

const GridGroupRow kGroups[] = {
    {{0x5424, 0x5434, 0x5430, 0x5432, 0x5428}, {.states = kDeviceState4}, &kTableState4},
    {{0x5424, 0x5434, 0x5430, 0x5432, 0x5428}, {.states = kOtherDeviceStates}, &kTable},
    {{0x5426}, {.states = kDeviceState4}, &kTable5426State4},
    {{0x5426}, {.states = kOtherDeviceStates}, &kTable5426},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5424
