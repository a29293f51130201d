// The grid rows of 0x5553, 0x5600, 0x5630, 0x5632, 0x6500 and 0x6510: the
// switches single bits of w0, w1 and w2 (Voice Prompt on while its bit is
// clear), the choices through accessors; no condition beyond the product.
#include "model/settings/shared_rows.h"

namespace family_5553 {
namespace grid_rows {

using namespace shared_rows;

// Reads the equaliser through the AudioEqualizerW1At4To6 accessor and lists it with the presets,
// unchanged by kAsIs.
constexpr RowSpec kEqualizer =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At4To6), kAsIs, kEqualizerPresets);
constexpr RowSpec kHeadsetLanguage = Choice({"g_textHeadsetLanguage"}, kLanguageW2At0To3, kAsIs, kLanguages11);
constexpr RowSpec kVoxPhone = Switch({"g_textVoxPhone"}, WordBit(0, 0));
constexpr RowSpec kHdVoice = Switch({"g_textHdVoice"}, WordBit(0, 13));
// Sense::OffWhenSet inverts the bit. When bit 3 of w0 is clear the row shows on, and when it is
// set the row shows off.
constexpr RowSpec kVoicePrompt = Switch({"g_textVoicePrompt"}, WordBit(0, 3), Sense::OffWhenSet);
constexpr RowSpec kFmGuide = Switch({"g_textFmStationGuide"}, WordBit(0, 12));
// 0x5600 and 0x6500 label VeilmixSensitivityW1At7To9 as vox sensitivity, but 0x5630 uses the
// W1At11To13 field under that label.
constexpr RowSpec kVoxSensitivity =
    Choice({"g_textVoxSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne, kLevels5);
// The switch is bit 10 of word 1, which sits between the two sensitivity fields that the accessors
// read.
constexpr RowSpec kVolumeManagement = Switch({"g_textBackgroundAudioVolumeManagement"}, WordBit(1, 10));
constexpr RowSpec kBackgroundSensitivity =
    Choice({"g_textBackgroundAudioSensitivity"}, SETTING(VeilmixSensitivityW1At11To13), kMinusOne, kLevels5);

// 0x5630's only row is the field that the others show as background audio sensitivity, with the
// same kMinusOne mapping and five levels.
constexpr RowSpec kRows5630[] = {
    Choice({"g_textVoxSensitivity"}, SETTING(VeilmixSensitivityW1At11To13), kMinusOne, kLevels5)};
constexpr RowSpec kRows5553[] = {kEqualizer, kHdVoice, kVoicePrompt, kFmGuide, kHeadsetLanguage};
// The order matches the combo rules' switch counts: the language, four switches, vox sensitivity,
// one switch, then background sensitivity. Mesh Reach Out, bit 5 of w2, comes last.
constexpr RowSpec kRows5600[] = {kHeadsetLanguage,
                                 kVoxPhone,
                                 kHdVoice,
                                 kVoicePrompt,
                                 kFmGuide,
                                 kVoxSensitivity,
                                 kVolumeManagement,
                                 kBackgroundSensitivity,
                                 Switch({"g_textMeshReachOut"}, WordBit(2, 5))};
// This is 0x5600's list without the language, the FM guide and Mesh Reach Out, with the equaliser
// first.
constexpr RowSpec kRows6500[] = {
    kEqualizer, kVoxPhone, kHdVoice, kVoicePrompt, kVoxSensitivity, kVolumeManagement, kBackgroundSensitivity};

constexpr GridTable kTable5630{"0x5630 and 0x5632", kRows5630};
constexpr GridTable kTable5553{"0x5553", kRows5553};
constexpr GridTable kTable5600{"0x5600", kRows5600};
constexpr GridTable kTable6500{"0x6500 and 0x6510", kRows6500};

// Each group has an empty condition, so one table serves every firmware and device state of its
// products.
const GridGroupRow kGroups[] = {
    {{0x5630, 0x5632}, {}, &kTable5630},
    {{0x5553}, {}, &kTable5553},
    {{0x5600}, {}, &kTable5600},
    {{0x6510, 0x6500}, {}, &kTable6500},
};

}  // namespace grid_rows

// The span views a namespace-scope array, so it stays valid after the call returns.
std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5553
