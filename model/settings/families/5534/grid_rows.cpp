// The grid rows of products 0x5534, 0x5538, 0x5590, 0x5552, 0x5440 to
// 0x5445, 0x5451, 0x6900 and 0x6910. Device state 4 drops the FM Station
// Guide where a group tests it, and 0x5552 reads its headset language from
// w2 in any other state. 0x5552 keeps HD Voice, the voice prompt and the FM
// Station Guide in bits 13, 3 and 12 of w0, where its record is read, saved
// and set by DEFAULT; its HD Voice keeps the others' audio-mix lock.
#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_rows.h"

namespace family_5534 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kHeadsetLanguageW2 = Choice({"g_textHeadsetLanguage"}, kLanguageW2At0To3, kAsIs, kLanguages11);

// The tables of 0x5590, 0x5534 and the 0x544x units, joined from runs in
// the order of their rows.
constexpr std::array kLanguageAndPrompt{kHeadsetLanguage, kVoicePrompt};

constexpr auto kRows5590State4 = JoinRows(std::array{kEqualizerW1}, kVoxRun, kMixRun, kLanguageAndPrompt);
constexpr auto kRows5590 = JoinRows(kRows5590State4, kFmGuideRun);
constexpr auto kRows5534State4 = JoinRows(kRows5590State4, kSoundRun);
constexpr auto kRows5534 = JoinRows(kRows5590, kSoundRun);
constexpr auto kRows5441 =
    JoinRows(kVoxRun, kMixRun, kLanguageAndPrompt, kFmGuideRun, std::array{kSidetone, kVoxSensitivityW1});
constexpr auto kRows5443 =
    JoinRows(std::array{kHeadsetLanguage}, kVoxRun, kMixRun, std::array{kSidetone, kVoxSensitivityW1, kVoicePrompt});

constexpr RowSpec kHdVoiceW0 = Switch({"g_textHdVoice"}, WordBit(0, 13), Sense::OnWhenSet, kWhileNoAudioMix);
constexpr RowSpec kRows5552[] = {kEqualizerW1, kHdVoiceW0, kHeadsetLanguageW2, rows_3110_family::kVoicePrompt,
                                 rows_3110_family::kFmGuide};
constexpr RowSpec kRows5552State4[] = {kEqualizerW1, kHdVoiceW0, kHeadsetLanguage, rows_3110_family::kVoicePrompt};

constexpr GridTable kTable5534{"0x5534", kRows5534};
constexpr GridTable kTable5534State4{"0x5534, device state 4", kRows5534State4};
constexpr GridTable kTable5590{"0x5590", kRows5590};
constexpr GridTable kTable5590State4{"0x5590, device state 4", kRows5590State4};
constexpr GridTable kTable5552{"0x5552", kRows5552};
constexpr GridTable kTable5552State4{"0x5552, device state 4", kRows5552State4};
constexpr GridTable kTable5441{"0x5441", kRows5441};
constexpr GridTable kTable5443{"0x5443", kRows5443};

// In the order of the chain; each state-4 table before its group's other.
const GridGroupRow kGroups[] = {
    {{0x5534, 0x5538}, {.states = kDeviceState4}, &kTable5534State4},
    {{0x5534, 0x5538}, {}, &kTable5534},
    {{0x5590}, {.states = kDeviceState4}, &kTable5590State4},
    {{0x5590}, {}, &kTable5590},
    {{0x5552}, {.states = kDeviceState4}, &kTable5552State4},
    {{0x5552}, {}, &kTable5552},
    {{0x5441, 0x5451}, {}, &kTable5441},
    {{0x5443, 0x5440}, {}, &kTable5443},
    {{0x6900, 0x6910, 0x5442, 0x5444, 0x5445}, {.states = kDeviceState4}, &kTable5590State4},
    {{0x6900, 0x6910, 0x5442, 0x5444, 0x5445}, {}, &kTable5590},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5534
