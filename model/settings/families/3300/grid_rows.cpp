// The grid rows of products 0x3300, 0x3420, 0x3430, 0x3340, 0x3341 and
// 0x3400. The unit-language list of 0x3420, 0x3430, 0x3340 and 0x3341 is the
// one the language list the device reports chooses; the audio mix (w24)
// locks the rows after it while it is on, and the HD speaker accessory (w1
// bit 13) the equaliser while it is off.
#include "model/settings/shared_rows.h"

namespace family_3300 {
namespace grid_rows {

using namespace shared_rows;

constexpr Enabling kWhileHdSpeaker = OnlyWhile(kHdSpeakerW1Bit13, Test::NonZero);

constexpr RowSpec kLockedEqualizer =
    Choice({"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At5To8), kAsIs, kEqualizerPresets, kWhileHdSpeaker);
constexpr RowSpec kHdSpeakerRow = Switch({"g_textHdSpeakerAccessory"}, kHdSpeakerW1Bit13);
constexpr RowSpec kAdvanced = Switch({"g_textAdvancedFeatures"}, WordBit(1, 12));
constexpr RowSpec kHeadsetLanguage = Choice({"g_textHeadsetLanguage"}, kLanguageW1At0To3, kAsIs, kLanguages11);

constexpr RowSpec UnitLanguageFrom(std::span<const TextRef> options) {
  return Choice({"g_textUnitLanguage"}, kLanguageW1At0To3, kAsIs, options);
}

constexpr RowSpec kRows3300[] = {kUnitLanguage, kEqualizerW1,       kVoxPhone,      kVoxIntercom,
                                 kAudioMix,     kSourcePriorityRow, kHdVoice,       kHdIntercom,
                                 kVoicePrompt,  kSidetone,          kNoiseReduction};

// 0x3420, 0x3430 and 0x3340, by the language list.
constexpr std::array<RowSpec, 11> Rows3420(std::span<const TextRef> languages) {
  return {kHdSpeakerRow, kLockedEqualizer, kVoxPhone,
          kVoxIntercom,  kAudioMix,        kSourcePriorityRow,
          kHdVoice,      kHdIntercom,      UnitLanguageFrom(languages),
          kVoicePrompt,  kAdvanced};
}
constexpr auto kRows3420Set0 = Rows3420(kLanguagesWithoutRussian);
constexpr auto kRows3420Set1 = Rows3420(kLanguagesNordicWithEnglish);
constexpr auto kRows3420Other = Rows3420(kLanguagesNordicWithRussian);

// 0x3341: no HD speaker row, but the same lock on its equaliser.
constexpr std::array<RowSpec, 10> Rows3341(std::span<const TextRef> languages) {
  return {kLockedEqualizer,   kVoxPhone, kVoxIntercom, kAudioMix,
          kSourcePriorityRow, kHdVoice,  kHdIntercom,  UnitLanguageFrom(languages),
          kVoicePrompt,       kAdvanced};
}
constexpr auto kRows3341Set0 = Rows3341(kLanguagesWithoutRussian);
constexpr auto kRows3341Set1 = Rows3341(kLanguagesNordicWithEnglish);
constexpr auto kRows3341Other = Rows3341(kLanguagesNordicWithRussian);

// 0x3400: no audio-mix row, but the same lock on the HD switches.
constexpr RowSpec kRows3400[] = {kEqualizerW1, kVoxPhone, kHdVoice, kHdIntercom, kHeadsetLanguage, kVoicePrompt};

constexpr GridTable kTable3300{"0x3300", kRows3300};
constexpr GridTable kTable3420Set0{"0x3420, language set 0", kRows3420Set0};
constexpr GridTable kTable3420Set1{"0x3420, language set 1", kRows3420Set1};
constexpr GridTable kTable3420Other{"0x3420, another language set", kRows3420Other};
constexpr GridTable kTable3341Set0{"0x3341, language set 0", kRows3341Set0};
constexpr GridTable kTable3341Set1{"0x3341, language set 1", kRows3341Set1};
constexpr GridTable kTable3341Other{"0x3341, another language set", kRows3341Other};
constexpr GridTable kTable3400{"0x3400", kRows3400};

const GridGroupRow kGroups[] = {
    {{0x3300}, {}, &kTable3300},
    {{0x3420, 0x3430}, {.languageSets = kLanguageSet0}, &kTable3420Set0},
    {{0x3420, 0x3430}, {.languageSets = kLanguageSet1}, &kTable3420Set1},
    {{0x3420, 0x3430}, {.languageSets = kOtherLanguageSets}, &kTable3420Other},
    {{0x3340}, {.languageSets = kLanguageSet0}, &kTable3420Set0},
    {{0x3340}, {.languageSets = kLanguageSet1}, &kTable3420Set1},
    {{0x3340}, {.languageSets = kOtherLanguageSets}, &kTable3420Other},
    {{0x3341}, {.languageSets = kLanguageSet0}, &kTable3341Set0},
    {{0x3341}, {.languageSets = kLanguageSet1}, &kTable3341Set1},
    {{0x3341}, {.languageSets = kOtherLanguageSets}, &kTable3341Other},
    {{0x3400}, {}, &kTable3400},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3300
