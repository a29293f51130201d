// The grid rows of 0x3170, 0x321D and 0x3264, one long row list: the
// switches single bits of w0, w1, w3 and w4 (Voice Prompt, noise reduction
// and Audio Boost on while their bit is clear), the choices through
// accessors. 0x3170 adds Zedo Reach-Out from firmware 1.2; 0x3264 has the
// music presets and the voice assistant.
#include "model/settings/rows_3110_family.h"

namespace {

using namespace rows_3110_family;

// The first nine languages, then Czech and Brazilian Portuguese, where
// the accessor shows codes 11 and 12.
constexpr std::array<TextRef, 11> kLanguagesWithCzech = [] {
  std::array<TextRef, 11> entries{};
  for (int i = 0; i < 9; ++i) entries[static_cast<std::size_t>(i)] = TextRef{"g_textVoicePromptLanguages", i};
  entries[9] = TextRef{"g_textVoicePromptLanguages", 11};
  entries[10] = TextRef{"g_textVoicePromptLanguages", 12};
  return entries;
}();

constexpr Pos kLanguage = SETTING(DeviceLanguageW3At0To3);
constexpr Pos kEqualizer = SETTING(AudioEqualizerW3At11To14);
constexpr std::array kChoicesWithCzech{
    Choice({"g_textHeadsetLanguage"}, kLanguage, kAsIs, kLanguagesWithCzech),
    Choice({"g_textAudioEqualizer"}, kEqualizer, kAsIs, shared_rows::kEqualizerPresets)};
constexpr std::array kChoicesWithMusic{Choice({"g_textHeadsetLanguage"}, kLanguage, kAsIs, shared_rows::kLanguages11),
                                       Choice({"g_textAudioEqualizer"}, kEqualizer, kAsIs, shared_rows::kMusicPresets)};
constexpr std::array kVoxAndIntercom{kVoxPhone, kVoxIntercom, kTandrel, kHdIntercom, kHdVoice};
constexpr std::array kPromptAndSidetone{kVoicePrompt, kSidetone};
constexpr std::array kNoise{kNoiseReduction};
constexpr std::array kGuideAndVox{kFmGuide, kVoxSensitivity};
constexpr std::array kBackground{kSmartVolume, kVolumeManagement, kVeilmixSensitivity};

constexpr auto kRows3170Below12 =
    JoinRows(kChoicesWithCzech, kVoxAndIntercom, kPromptAndSidetone, kNoise, kGuideAndVox, kBackground);
constexpr auto kRows3170 = JoinRows(kRows3170Below12, std::array{Switch({"g_textMeshReachOut"}, WordBit(4, 9))});
constexpr auto kRows321D = JoinRows(kChoicesWithCzech, kVoxAndIntercom, kPromptAndSidetone, kGuideAndVox);
constexpr auto kRows3264 = JoinRows(kChoicesWithMusic, std::array{kAudioBoost}, kVoxAndIntercom,
                                    std::array{Switch({"g_textVoiceAssistant"}, WordBit(4, 8))}, kPromptAndSidetone,
                                    kNoise, kGuideAndVox, kBackground);

constexpr GridTable kTable3170{"0x3170 from 1.2", kRows3170};
constexpr GridTable kTable3170Below12{"0x3170 below 1.2", kRows3170Below12};
constexpr GridTable kTable321D{"0x321D", kRows321D};
constexpr GridTable kTable3264{"0x3264", kRows3264};

const GridGroupRow kGroups[] = {
    {{0x3170}, {.firmware = FromFirmware(1, 2)}, &kTable3170},
    {{0x3170}, {}, &kTable3170Below12},
    {{0x321D}, {}, &kTable321D},
    {{0x3264}, {}, &kTable3264},
};

}  // namespace

std::span<const GridGroupRow> GridRows3170() { return kGroups; }
