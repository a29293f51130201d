// The grid rows of products 0x5534, 0x5538, 0x5590, 0x5552, 0x5440 to
// 0x5445, 0x5451, 0x6900 and 0x6910. Device state 4 drops the FM Station
// Guide where a group tests it, and 0x5552 reads its headset language from
// w2 in any other state. 0x5552 keeps HD Voice, the voice prompt and the FM
// Station Guide in bits 13, 3 and 12 of w0, where its record is read, saved
// and set by DEFAULT; its HD Voice keeps the others' audio-mix lock.
#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_rows.h"

namespace grid_rows_5534 {

using namespace shared_rows;

constexpr RowSpec kHeadsetLanguageW2 =
    Choice({"g_textHeadsetLanguage"}, SETTING(DeviceLanguageW2At0To3), kAsIs, kLanguages11);

constexpr RowSpec kRows5534[] = {kEqualizerW1,       kVoxPhone,   kVoxIntercom, kAudioMix,
                                 kSourcePriorityRow, kHdVoice,    kHdIntercom,  kHeadsetLanguage,
                                 kVoicePrompt,       kFmGuideW21, kSidetone,    kNoiseReduction};
constexpr RowSpec kRows5534State4[] = {kEqualizerW1,       kVoxPhone, kVoxIntercom,   kAudioMix,
                                       kSourcePriorityRow, kHdVoice,  kHdIntercom,    kHeadsetLanguage,
                                       kVoicePrompt,       kSidetone, kNoiseReduction};
constexpr RowSpec kRows5590[] = {kEqualizerW1, kVoxPhone,   kVoxIntercom,     kAudioMix,    kSourcePriorityRow,
                                 kHdVoice,     kHdIntercom, kHeadsetLanguage, kVoicePrompt, kFmGuideW21};
constexpr std::span<const RowSpec> kRows5590State4 = std::span(kRows5590).first(9);
constexpr RowSpec kHdVoiceW0 = Switch({"g_textHdVoice"}, WordBit(0, 13), kOn, kWhileNoAudioMix);
constexpr RowSpec kRows5552[] = {kEqualizerW1, kHdVoiceW0, kHeadsetLanguageW2, rows_3110_family::kVoicePrompt,
                                 rows_3110_family::kFmGuide};
constexpr RowSpec kRows5552State4[] = {kEqualizerW1, kHdVoiceW0, kHeadsetLanguage, rows_3110_family::kVoicePrompt};
constexpr RowSpec kRows5441[] = {kVoxPhone,   kVoxIntercom, kAudioMix,        kSourcePriorityRow,
                                 kHdVoice,    kHdIntercom,  kHeadsetLanguage, kVoicePrompt,
                                 kFmGuideW21, kSidetone,    kVoxSensitivityW1};
constexpr RowSpec kRows5443[] = {kHeadsetLanguage, kVoxPhone,   kVoxIntercom, kAudioMix,         kSourcePriorityRow,
                                 kHdVoice,         kHdIntercom, kSidetone,    kVoxSensitivityW1, kVoicePrompt};

constexpr GridTable kTable5534{"0x5534", kRows5534};
constexpr GridTable kTable5534State4{"0x5534, device state 4", kRows5534State4};
constexpr GridTable kTable5590{"0x5590", kRows5590};
constexpr GridTable kTable5590State4{"0x5590, device state 4", kRows5590State4};
constexpr GridTable kTable5552{"0x5552", kRows5552};
constexpr GridTable kTable5552State4{"0x5552, device state 4", kRows5552State4};
constexpr GridTable kTable5441{"0x5441", kRows5441};
constexpr GridTable kTable5443{"0x5443", kRows5443};

constexpr Cond kState4{.states = ValueSet::OneOf({4})};

// In the order of the chain; each state-4 table before its group's other.
const GridGroupRow kGroups[] = {
    {{0x5534, 0x5538}, kState4, &kTable5534State4},
    {{0x5534, 0x5538}, {}, &kTable5534},
    {{0x5590}, kState4, &kTable5590State4},
    {{0x5590}, {}, &kTable5590},
    {{0x5552}, kState4, &kTable5552State4},
    {{0x5552}, {}, &kTable5552},
    {{0x5441, 0x5451}, {}, &kTable5441},
    {{0x5443, 0x5440}, {}, &kTable5443},
    {{0x6900, 0x6910, 0x5442, 0x5444, 0x5445}, kState4, &kTable5590State4},
    {{0x6900, 0x6910, 0x5442, 0x5444, 0x5445}, {}, &kTable5590},
};

}  // namespace grid_rows_5534

std::span<const GridGroupRow> GridRows5534() { return grid_rows_5534::kGroups; }
