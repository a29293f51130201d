// The grid rows of products 0x5424 to 0x5434: fourteen rows, without the FM
// Station Guide in device state 4; 0x5426 has no Unit Language row. Three
// switches read Enable at 0, and the audio mix locks the three rows after
// it while it is on.
#include "model/settings/shared_rows.h"

namespace grid_rows_5424 {

using namespace shared_rows;

constexpr RowSpec kSmartVolume =
    Choice({"g_textSmartVolumeControl"}, SETTING(SmartVolumeW16), kAsIs, kSmartVolumeOptions);

constexpr RowSpec kRows[] = {kUnitLanguage,      kAudioBoostW18, kVoxPhone,   kVoxIntercom,       kAudioMix,
                             kSourcePriorityRow, kHdVoice,       kHdIntercom, kVoxSensitivityW14, kSmartVolume,
                             kVoicePrompt,       kFmGuideW21,    kSidetone,   kNoiseReduction};
constexpr RowSpec kRowsState4[] = {kUnitLanguage,      kAudioBoostW18, kVoxPhone,      kVoxIntercom,       kAudioMix,
                                   kSourcePriorityRow, kHdVoice,       kHdIntercom,    kVoxSensitivityW14, kSmartVolume,
                                   kVoicePrompt,       kSidetone,      kNoiseReduction};
constexpr RowSpec kRows5426[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom,       kAudioMix,    kSourcePriorityRow,
                                 kHdVoice,       kHdIntercom, kVoxSensitivityW14, kSmartVolume, kVoicePrompt,
                                 kFmGuideW21,    kSidetone,   kNoiseReduction};
constexpr RowSpec kRows5426State4[] = {kAudioBoostW18,     kVoxPhone,    kVoxIntercom, kAudioMix,
                                       kSourcePriorityRow, kHdVoice,     kHdIntercom,  kVoxSensitivityW14,
                                       kSmartVolume,       kVoicePrompt, kSidetone,    kNoiseReduction};
constexpr GridTable kTable{"0x5424", kRows};
constexpr GridTable kTableState4{"0x5424, device state 4", kRowsState4};
constexpr GridTable kTable5426{"0x5426", kRows5426};
constexpr GridTable kTable5426State4{"0x5426, device state 4", kRows5426State4};

constexpr Cond kState4{.states = ValueSet::OneOf({4})};
constexpr Cond kOtherStates{.states = ValueSet::NoneOf({4})};

const GridGroupRow kGroups[] = {
    {{0x5424, 0x5434, 0x5430, 0x5432, 0x5428}, kState4, &kTableState4},
    {{0x5424, 0x5434, 0x5430, 0x5432, 0x5428}, kOtherStates, &kTable},
    {{0x5426}, kState4, &kTable5426State4},
    {{0x5426}, kOtherStates, &kTable5426},
};

}  // namespace grid_rows_5424

std::span<const GridGroupRow> GridRows5424() { return grid_rows_5424::kGroups; }
