// The grid rows of products 0x3350, 0x3360, 0x3370, 0x3410, 0x3380 and
// 0x3701: one core (VOX, the audio mix and the rows it locks, the voice
// prompts); from firmware 3.1 0x3350 to 0x3370 append Sidetone and the VOX
// sensitivity and offer fourteen headset languages.
#include "model/settings/shared_rows.h"

namespace family_3350 {
namespace grid_rows {

using namespace shared_rows;

// English to Finnish, Czech, Polish and Turkish.
constexpr TextRef kLanguages14[] = {
    {"g_textVoicePromptLanguages", 0},  {"g_textVoicePromptLanguages", 1},  {"g_textVoicePromptLanguages", 2},
    {"g_textVoicePromptLanguages", 3},  {"g_textVoicePromptLanguages", 4},  {"g_textVoicePromptLanguages", 5},
    {"g_textVoicePromptLanguages", 6},  {"g_textVoicePromptLanguages", 7},  {"g_textVoicePromptLanguages", 8},
    {"g_textVoicePromptLanguages", 9},  {"g_textVoicePromptLanguages", 10}, {"g_textVoicePromptLanguages", 11},
    {"g_textVoicePromptLanguages", 16}, {"g_textVoicePromptLanguages", 17}};

constexpr RowSpec kHeadsetLanguage14 = Choice({"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs, kLanguages14);

// The tables, joined from runs in the order of their rows: from 3.1 the
// language list of fourteen, the sidetone and the VOX sensitivity.
constexpr std::array kLanguageAndPrompt{kHeadsetLanguage, kVoicePrompt};
constexpr std::array kLanguage14AndPrompt{kHeadsetLanguage14, kVoicePrompt};
constexpr std::array kSidetoneAndSensitivity{kSidetone, kVoxSensitivityW1};

constexpr auto kRows3350From31 = JoinRows(kVoxRun, kMixRun, kLanguage14AndPrompt, kSidetoneAndSensitivity);
constexpr auto kRows3350 = JoinRows(kVoxRun, kMixRun, kLanguageAndPrompt);
constexpr auto kRows3370From31 = JoinRows(kVoxRun, kMixRun, kLanguage14AndPrompt, kFmGuideRun, kSidetoneAndSensitivity);
constexpr auto kRows3370 = JoinRows(kVoxRun, kMixRun, kLanguageAndPrompt, kFmGuideRun);
constexpr auto kRows3410 = JoinRows(kRows3370From31, std::array{kEqualizerW1});
constexpr auto kRows3380 = JoinRows(kVoxRun, kMixRun, kLanguageAndPrompt, kSidetoneAndSensitivity);
constexpr auto kRows3701 = JoinRows(kVoxRun, kMixRun, std::array{kVoicePrompt}, kSidetoneAndSensitivity);

constexpr GridTable kTable3350From31{"0x3350 from 3.1", kRows3350From31};
constexpr GridTable kTable3350{"0x3350 below 3.1", kRows3350};
constexpr GridTable kTable3370From31{"0x3370 from 3.1", kRows3370From31};
constexpr GridTable kTable3370{"0x3370 below 3.1", kRows3370};
constexpr GridTable kTable3410{"0x3410", kRows3410};
constexpr GridTable kTable3380{"0x3380", kRows3380};
constexpr GridTable kTable3701{"0x3701", kRows3701};

constexpr Cond kFrom31{.firmware = FromFirmware(3, 1)};

const GridGroupRow kGroups[] = {
    {{0x3350, 0x3360}, kFrom31, &kTable3350From31},
    {{0x3350, 0x3360}, {}, &kTable3350},
    {{0x3370}, kFrom31, &kTable3370From31},
    {{0x3370}, {}, &kTable3370},
    {{0x3410}, {}, &kTable3410},
    {{0x3380}, {}, &kTable3380},
    {{0x3701}, {}, &kTable3701},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3350
