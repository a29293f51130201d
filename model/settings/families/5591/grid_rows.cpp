// The grid rows of products 0x5591 to 0x5598: VOX, the audio mix and the
// rows it locks, the voice prompts; by group the equaliser, a headset
// language (English or Hindi on 0x5596) and, outside device state 4, the
// FM Station Guide as the last row.
#include "model/settings/shared_rows.h"

namespace family_5591 {
namespace grid_rows {

using namespace shared_rows;

constexpr TextRef kEnglishOrHindi[] = {{"g_textVoicePromptLanguages", 0}, {"g_textVoicePromptLanguages", 23}};
constexpr RowSpec kHindiLanguage = Choice({"g_textHeadsetLanguage"}, kHindiLanguageChoice, kAsIs, kEnglishOrHindi);

// The tables, joined from runs in the order of their rows; device state 4
// leaves out the FM Station Guide.
constexpr std::array kEqualizerFirst{kEqualizerW1};
constexpr std::array kLanguageAndPrompt{kHeadsetLanguage, kVoicePrompt};

constexpr auto kRows5595 = JoinRows(kEqualizerFirst, kVoxRun, kMixRun, kVoicePromptRun);
constexpr auto kRows5596 = JoinRows(kEqualizerFirst, std::array{kHindiLanguage}, kVoxRun, kMixRun, kVoicePromptRun);
constexpr auto kRows5591State4 = JoinRows(kEqualizerFirst, kVoxRun, kMixRun, kLanguageAndPrompt);
constexpr auto kRows5591 = JoinRows(kRows5591State4, kFmGuideRun);
constexpr auto kRows5592State4 = JoinRows(kVoxRun, kMixRun, kLanguageAndPrompt);
constexpr auto kRows5592 = JoinRows(kRows5592State4, kFmGuideRun);

constexpr GridTable kTable5595{"0x5595", kRows5595};
constexpr GridTable kTable5596{"0x5596", kRows5596};
constexpr GridTable kTable5591{"0x5591", kRows5591};
constexpr GridTable kTable5591State4{"0x5591, device state 4", kRows5591State4};
constexpr GridTable kTable5592{"0x5592", kRows5592};
constexpr GridTable kTable5592State4{"0x5592, device state 4", kRows5592State4};

const GridGroupRow kGroups[] = {
    {{0x5595, 0x5598}, {}, &kTable5595},
    {{0x5596}, {}, &kTable5596},
    {{0x5591, 0x5597, 0x5593}, {.states = kDeviceState4}, &kTable5591State4},
    {{0x5591, 0x5597, 0x5593}, {}, &kTable5591},
    {{0x5592, 0x5594}, {.states = kDeviceState4}, &kTable5592State4},
    {{0x5592, 0x5594}, {}, &kTable5592},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5591
