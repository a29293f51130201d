// The grid rows of 0x3170, 0x321D and 0x3264, one long row list: the
// switches single bits of w0, w1, w3 and w4 (Voice Prompt, noise reduction
// and Audio Boost on while their bit is clear), the choices through
// accessors. 0x3170 adds Zedo Reach-Out from firmware 1.2; 0x3264 has the
// music presets and the voice assistant.
#include "model/settings/rows_3110_family.h"

namespace family_3170 {
namespace grid_rows {

using namespace rows_3110_family;

constexpr std::array kChoicesWithCzech{kHeadsetLanguageW3WithCzech, kEqualizerW3};
constexpr std::array kChoicesWithMusic{kHeadsetLanguageW3, kEqualizerW3Music};
constexpr std::array kVoxAndIntercom{kVoxPhone, kVoxIntercom, kIntercomMix, kHdIntercom, kHdVoice};
constexpr std::array kPromptAndSidetone{kVoicePrompt, kSidetone};
constexpr std::array kNoise{kNoiseReduction};
constexpr std::array kGuideAndVox{kFmGuide, kVoxSensitivity};
constexpr std::array kBackground{kSmartVolume, kVolumeManagement, kVeilmixSensitivity};

constexpr auto kRows3170Below12 =
    JoinRows(kChoicesWithCzech, kVoxAndIntercom, kPromptAndSidetone, kNoise, kGuideAndVox, kBackground);
constexpr auto kRows3170 = JoinRows(kRows3170Below12, std::array{kReachOutW4});
constexpr auto kRows321D = JoinRows(kChoicesWithCzech, kVoxAndIntercom, kPromptAndSidetone, kGuideAndVox);
constexpr auto kRows3264 = JoinRows(kChoicesWithMusic, std::array{kAudioBoost}, kVoxAndIntercom,
                                    std::array{kVoiceAssistant}, kPromptAndSidetone, kNoise, kGuideAndVox, kBackground);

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

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3170
