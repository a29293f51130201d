// The grid rows of the headset 0x6042; the rest of its family is in grid_rows_3052.cpp.
#include "model/settings/grid_rows.h"

namespace grid_rows_6042 {

// These are local tests for the row specs below: kOn passes a nonzero value and kOff a zero one.
constexpr Test kOn = Test::NonZero;
constexpr Test kOff = Test::Zero;

// The five presets, in the order the equaliser choice lists them.
constexpr TextRef kEqualizerPresets[] = {
    {"g_textOff"}, {"g_textEqBalance"}, {"g_textEqBassBoost"}, {"g_textEqMidBoost"}, {"g_textEqTrebleBoost"}};
constexpr TextRef kSourcePriority[] = {{"g_textIntercom"}, {"g_textMusic"}};
constexpr auto kLanguages11 = TableEntries<11>("g_textVoicePromptLanguages", 0);
constexpr auto kLevels5 = TableEntries<5>("g_textLevels", 0);

// Audio Tandrel (w24) locks the rows it replaces.
constexpr Enabling kWhileNoAudioMix = OnlyWhile(Word(24), kOff);

// Source priority, HD Voice and HD Intercom carry kWhileNoAudioMix, so they are enabled only while
// word 24 tests kOff. The other eight rows have no enabling condition.
constexpr RowSpec kRows6042[] = {
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs, kEqualizerPresets),
    Switch({"g_textVoxPhone"}, SETTING_FLAG(m_handsfreeVox)),
    Switch({"g_textVoxIntercom"}, SETTING_FLAG(m_intercomVox)),
    Choice({"g_textAudioSourcePriority"}, Word(23), kAsIs, kSourcePriority, kWhileNoAudioMix),
    Switch({"g_textHdVoice"}, Word(22), kOn, kWhileNoAudioMix),
    Switch({"g_textHdIntercom"}, Word(20), kOn, kWhileNoAudioMix),
    Choice({"g_textHeadsetLanguage"}, SETTING(DeviceLanguageW1At0To3), kAsIs, kLanguages11),
    Switch({"g_textVoicePrompt"}, SETTING_FLAG(m_voicePrompt), kOff),
    Switch({"g_textSidetone"}, SETTING_FLAG(m_sidetone)),
    Switch({"g_textAutoOff"}, WordBit(1, 12)),
    Choice({"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At9To11), kMinusOne, kLevels5),
};
constexpr GridTable kTable6042{"0x6042", kRows6042};

// A single group with an empty Cond, so every 0x6042 gets the same eleven rows whatever its
// firmware or state.
const GridGroupRow kGroups[] = {
    {{0x6042}, {}, &kTable6042},
};

}  // namespace grid_rows_6042

// Returns the one-entry kGroups array as a span.
std::span<const GridGroupRow> GridRows6042() { return grid_rows_6042::kGroups; }
