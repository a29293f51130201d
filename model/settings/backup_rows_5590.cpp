// The settings list of the 0x5590 group of the first chain (0x6042 among it):
// by the device state.
#include "model/settings/backup_rows.h"

namespace {

// Codes 0 to 4 of the w1 equaliser field. Off is also passed as the row's third argument.
constexpr BackupChoice kEqualizer[] = {{0, {"g_textOff"}},
                                       {1, {"g_textEqBalance"}},
                                       {2, {"g_textEqBassBoost"}},
                                       {3, {"g_textEqMidBoost"}},
                                       {4, {"g_textEqTrebleBoost"}}};
// Only code 0 is listed, as Intercom, and the row passes Music as its third argument for w23.
constexpr BackupChoice kSourcePriority[] = {{0, {"g_textIntercom"}}};

// Ten rows with the FM Station Guide last, so first(9) below removes just that row.
constexpr BackupRow kRows[] = {
    {{"g_textAudioEqualizer"}, ChoiceOf(SETTING(AudioEqualizerW1At5To8), kEqualizer, {"g_textOff"})},
    {{"g_textVoxPhone"}, OnOff(SETTING_FLAG(m_handsfreeVox))},
    {{"g_textVoxIntercom"}, OnOff(SETTING_FLAG(m_intercomVox))},
    {{"g_textAudioMix"}, OnOff(Word(24))},
    {{"g_textAudioSourcePriority"}, ChoiceOf(Word(23), kSourcePriority, {"g_textMusic"})},
    {{"g_textHdVoice"}, OnOff(Word(22))},
    {{"g_textHdIntercom"}, OnOff(Word(20))},
    {{"g_textHeadsetLanguage"}, Language(SETTING(DeviceLanguageW1At0To3))},
    {{"g_textVoicePrompt"}, OnOff(SETTING_FLAG(m_voicePrompt), Test::NotOne)},
    {{"g_textFmStationGuide"}, OnOff(Word(21))},
};
// With device state 4 the FM Station Guide row is left out.
constexpr BackupTable kState4{"S", std::span(kRows).first(9)};
constexpr BackupTable kOtherStates{"N", kRows};
// OneOf({4}) and NoneOf({4}) split the device states on value 4 between the nine-row and ten-row
// tables.
const BackupCase kCases[] = {
    {"S", {.states = ValueSet::OneOf({4})}, &kState4},
    {"N", {.states = ValueSet::NoneOf({4})}, &kOtherStates},
};

// One group of thirty ids, 0x5552 among them, all read through kCases.
const BackupGroup kGroups[] = {
    {1,
     {0x5590, 0x6042, 0x321B, 0x6900, 0x6910, 0x3350, 0x3360, 0x3370, 0x3410, 0x3380,
      0x3701, 0x5440, 0x5441, 0x5451, 0x5442, 0x5443, 0x5444, 0x5445, 0x3085, 0x5552,
      0x5598, 0x5595, 0x5596, 0x5591, 0x5597, 0x5592, 0x5593, 0x5594, 0x4023, 0x6322},
     kCases},
};

}  // namespace

std::span<const BackupGroup> BackupRows5590() { return kGroups; }
