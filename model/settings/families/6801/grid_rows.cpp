// The grid rows of the 0x6801 units: the headset language and the voice
// prompts, read through accessors. 0x6814 adds the adaptive light below
// firmware 1.0 number 5; 0x6804 adds the Zedo intercom VOX sensitivity and
// Zedo Reach-Out.
#include "model/settings/shared_rows.h"

namespace family_6801 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kHeadsetLanguageW2 =
    Choice({"g_textHeadsetLanguage"}, SETTING(DeviceLanguageW2), kAsIs, kLanguages11);
constexpr RowSpec kVoicePromptW0 = Switch({"g_textVoicePrompt"}, SETTING(VoicePromptW0At1));

constexpr RowSpec kRowsBasic[] = {kHeadsetLanguageW2, kVoicePromptW0};
constexpr RowSpec kRowsAdaptiveLight[] = {kHeadsetLanguageW2, kVoicePromptW0,
                                          Switch({"g_textAdaptiveLight"}, SETTING(AdaptiveLightW0At6))};
constexpr RowSpec kRows6804[] = {
    kHeadsetLanguageW2, kVoicePromptW0,
    Choice({"g_textMeshVoxSensitivity"}, SETTING(VeilmixSensitivityW1At12To15), kAsIs, kLevels5),
    Switch({"g_textMeshReachOut"}, SETTING(MeshReachOutW0At5))};

constexpr GridTable kTableBasic{"0x6801 group, 0x6814 from 1.0 number 5, 0x6831, 0x6824", kRowsBasic};
constexpr GridTable kTableAdaptiveLight{"0x6814 below 1.0 number 5", kRowsAdaptiveLight};
constexpr GridTable kTable6804{"0x6804", kRows6804};

const GridGroupRow kGroups[] = {
    {{0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803}, {}, &kTableBasic},
    {{0x6814}, {.fullFirmware = FromNumberedFirmware(1, 0, 5)}, &kTableBasic},
    {{0x6814}, {}, &kTableAdaptiveLight},
    {{0x6831}, {}, &kTableBasic},
    {{0x6824}, {}, &kTableBasic},
    {{0x6804}, {}, &kTable6804},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_6801
