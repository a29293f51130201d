// The grid rows of products 0x5424 to 0x5434: fourteen rows, without the FM
// Station Guide in device state 4; 0x5426 has no Unit Language row. Three
// switches read Enable at 0, and the audio mix locks the three rows after
// it while it is on.
#include "model/settings/shared_rows.h"

namespace family_5424 {
namespace {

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

const GridGroupRow kGroups[] = {
    {{0x5424, 0x5434, 0x5430, 0x5432, 0x5428}, {.states = kDeviceState4}, &kTableState4},
    {{0x5424, 0x5434, 0x5430, 0x5432, 0x5428}, {.states = kOtherDeviceStates}, &kTable},
    {{0x5426}, {.states = kDeviceState4}, &kTable5426State4},
    {{0x5426}, {.states = kOtherDeviceStates}, &kTable5426},
};

}  // namespace

std::span<const GridGroupRow> GridRows() { return kGroups; }

}  // namespace family_5424
