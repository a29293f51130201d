// The grid rows of the headset 0x6042.
#include "model/settings/grid_rows.h"

namespace family_6042 {
namespace grid_rows {

// With kAsIs, the stored equalizer value is the index into this list, so 0 shows Off.
constexpr TextRef kEqualizerPresets[] = {
    {"g_textOff"}, {"g_textEqBalance"}, {"g_textEqBassBoost"}, {"g_textEqMidBoost"}, {"g_textEqTrebleBoost"}};
constexpr TextRef kSourcePriority[] = {{"g_textIntercom"}, {"g_textMusic"}};
// Eleven language entries, matched to the headset language choice through kAsIs.
constexpr auto kLanguages11 = TableEntries<11>("g_textVoicePromptLanguages", 0);
constexpr auto kLevels5 = TableEntries<5>("g_textLevels", 0);

// Audio Tandrel (w24) locks the rows it replaces.
constexpr Enabling kWhileNoAudioMix = OnlyWhile(Word(24), Test::Zero);

// Source priority, HD Voice and HD Intercom are greyed while w24 is nonzero. The voice prompt uses
// OffWhenSet, so a set flag shows the switch off.
constexpr RowSpec kRows6042[] = {
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs, kEqualizerPresets),
    Switch({"g_textVoxPhone"}, SETTING_FLAG(m_handsfreeVox)),
    Switch({"g_textVoxIntercom"}, SETTING_FLAG(m_intercomVox)),
    Choice({"g_textAudioSourcePriority"}, Word(23), kAsIs, kSourcePriority, kWhileNoAudioMix),
    Switch({"g_textHdVoice"}, Word(22), Sense::OnWhenSet, kWhileNoAudioMix),
    Switch({"g_textHdIntercom"}, Word(20), Sense::OnWhenSet, kWhileNoAudioMix),
    Choice({"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs, kLanguages11),
    Switch({"g_textVoicePrompt"}, SETTING_FLAG(m_voicePrompt), Sense::OffWhenSet),
    Switch({"g_textSidetone"}, SETTING_FLAG(m_sidetone)),
    Switch({"g_textAutoOff"}, WordBit(1, 12)),
    Choice({"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At9To11), kMinusOne, kLevels5),
};
// The string names the table only. It plays no part in matching a product.
constexpr GridTable kTable6042{"0x6042", kRows6042};

const GridGroupRow kGroups[] = {
    {{0x6042}, {}, &kTable6042},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_6042
