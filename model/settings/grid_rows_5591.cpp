// The grid rows of products 0x5591 to 0x5598: VOX, the audio mix and the
// rows it locks, the voice prompts; by group the equaliser, a headset
// language (English or Hindi on 0x5596) and, outside device state 4, the
// FM Station Guide as the last row.
#include "model/settings/shared_rows.h"

namespace grid_rows_5591 {

using namespace shared_rows;

constexpr TextRef kEnglishOrHindi[] = {{"g_textVoicePromptLanguages", 0}, {"g_textVoicePromptLanguages", 23}};
constexpr RowSpec kHindiLanguage = Choice({"g_textHeadsetLanguage"}, kLanguageHindi, kAsIs, kEnglishOrHindi);

constexpr RowSpec kRows5595[] = {kEqualizerW1,       kVoxPhone, kVoxIntercom, kAudioMix,
                                 kSourcePriorityRow, kHdVoice,  kHdIntercom,  kVoicePrompt};
constexpr RowSpec kRows5596[] = {kEqualizerW1,       kHindiLanguage, kVoxPhone,   kVoxIntercom, kAudioMix,
                                 kSourcePriorityRow, kHdVoice,       kHdIntercom, kVoicePrompt};
constexpr RowSpec kRows5591[] = {kEqualizerW1, kVoxPhone,   kVoxIntercom,     kAudioMix,    kSourcePriorityRow,
                                 kHdVoice,     kHdIntercom, kHeadsetLanguage, kVoicePrompt, kFmGuideW21};
constexpr RowSpec kRows5592[] = {kVoxPhone,   kVoxIntercom,     kAudioMix,    kSourcePriorityRow, kHdVoice,
                                 kHdIntercom, kHeadsetLanguage, kVoicePrompt, kFmGuideW21};

constexpr GridTable kTable5595{"0x5595", kRows5595};
constexpr GridTable kTable5596{"0x5596", kRows5596};
constexpr GridTable kTable5591{"0x5591", kRows5591};
constexpr GridTable kTable5591State4{"0x5591, device state 4", std::span(kRows5591).first(9)};
constexpr GridTable kTable5592{"0x5592", kRows5592};
constexpr GridTable kTable5592State4{"0x5592, device state 4", std::span(kRows5592).first(8)};

constexpr Cond kState4{.states = ValueSet::OneOf({4})};

const GridGroupRow kGroups[] = {
    {{0x5595, 0x5598}, {}, &kTable5595},
    {{0x5596}, {}, &kTable5596},
    {{0x5591, 0x5597, 0x5593}, kState4, &kTable5591State4},
    {{0x5591, 0x5597, 0x5593}, {}, &kTable5591},
    {{0x5592, 0x5594}, kState4, &kTable5592State4},
    {{0x5592, 0x5594}, {}, &kTable5592},
};

}  // namespace grid_rows_5591

std::span<const GridGroupRow> GridRows5591() { return grid_rows_5591::kGroups; }
