// The grid rows of products 0x4023, 0x6322, 0x3052, 0x3072, 0x3082, 0x6038,
// 0x6039, 0x321B and 0x3085 (0x6042, of the same family, has its own file).
// 0x4023 adds the audio mix from firmware 2.3; the rows without an audio-mix
// row still lock on w24, except on 0x321B.
#include "model/settings/shared_rows.h"

namespace family_3052 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kSourcePriorityFree = Choice({"g_textAudioSourcePriority"}, Word(23), kAsIs, kSourcePriority);
constexpr RowSpec kHdVoiceFree = Switch({"g_textHdVoice"}, Word(22));

constexpr std::array kHdVoiceToPrompt{kHdVoice, kHdIntercom, kHeadsetLanguage, kVoicePrompt};
constexpr auto kRowsShort = JoinRows(std::array{kVoxPhone}, kHdVoiceToPrompt);
constexpr auto kRows4023From23 = JoinRows(std::array{kVoxPhone, kAudioMix}, kHdVoiceToPrompt);
constexpr auto kRows6322 = JoinRows(kRowsShort, std::array{kAudioMix});
constexpr RowSpec kRows6038[] = {
    kAudioBoostW18,
    kHdIntercom,
    kSidetone,
    kNoiseReduction,
    Switch({"g_textNavigationInterrupt"}, Word(30)),
    Switch({"g_textAutoOff"}, WordBit(1, 11)),
    Switch({"g_textSimpleMode"}, WordBit(1, 10)),
    kVoxPhone,
    kVoxSensitivityW14,
    kVoicePrompt,
    Choice({"g_textLanguage"}, WordBits(1, 4, 4), kAsIs, kEightLanguagesItalianSecond),
};
constexpr RowSpec kRows321B[] = {kEqualizerW1,      kVoxPhone,        kVoxIntercom, kSourcePriorityFree, kHdVoiceFree,
                                 kHdIntercomAlways, kHeadsetLanguage, kVoicePrompt, kFmGuideW21,         kSidetone};
constexpr RowSpec kRows3085[] = {kHeadsetLanguage, kVoicePrompt};

constexpr GridTable kTable4023From23{"0x4023 from 2.3", kRows4023From23};
constexpr GridTable kTableShort{"0x3052", kRowsShort};
constexpr GridTable kTable6322{"0x6322", kRows6322};
constexpr GridTable kTable6038{"0x6038", kRows6038};
constexpr GridTable kTable321B{"0x321B", kRows321B};
constexpr GridTable kTable3085{"0x3085", kRows3085};

// In the order of the chain (0x6042 stands between 0x321B and 0x3085).
const GridGroupRow kGroups[] = {
    {{0x4023}, {.firmware = FromFirmware(2, 3)}, &kTable4023From23},
    {{0x4023}, {}, &kTableShort},
    {{0x6322}, {}, &kTable6322},
    {{0x3052, 0x3072, 0x3082}, {}, &kTableShort},
    {{0x6038, 0x6039}, {}, &kTable6038},
    {{0x321B}, {}, &kTable321B},
    {{0x3085}, {}, &kTable3085},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3052
