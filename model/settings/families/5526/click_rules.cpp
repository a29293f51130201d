// The click rules of 0x5526, 0x5720, 0x5610, 0x5611, 0x5612, 0x5620 and
// 0x5621.
#include "model/settings/field_clicks.h"

namespace family_5526 {
namespace {

using namespace shared_clicks;
using namespace field_clicks;

// 0x5526 below 2.0, and 0x5720 whatever its firmware.
constexpr ClickRule kRules5526[] = {kBoost,       kVoxPhone, kVoxIntercom,     kHdIntercom, kVoxSensitivity,
                                    kVoicePrompt, kFmGuide,  kHighQualityA2dp, kSidetone,   kNoiseReduction};

constexpr ClickRule kRules5526From20[] = {kBoost,          kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,  kHdIntercom,  kVoxSensitivity,
                                          kVoicePrompt,    kFmGuide,  kSidetone,    kNoiseReduction};

constexpr ClickRule kRules5610[] = {kBoost,           kVoxPhone, kVoxIntercom,   kVoicePrompt,
                                    kHighQualityA2dp, kSidetone, kNoiseReduction};

constexpr ClickRule kRules5610From11[] = {kBoost,       kVoxPhone,        kVoxIntercom, kHdIntercom,
                                          kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};

constexpr ClickRule kRules5610From20[] = {kBoost,          kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,  kHdIntercom,    kVoicePrompt,
                                          kFmGuide,        kSidetone, kNoiseReduction};

const ClickCase kCases5526[] = {{{.firmware = BelowFirmware(2, 0)}, kRules5526},
                                {{.firmware = FromFirmware(2, 0)}, kRules5526From20}};

const ClickCase kCases5720[] = {{{}, kRules5526}};

// The switches of this group act only on its rows; a press past them does nothing.
const ClickCase kCases5610[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRules5610, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5610From11, OtherRows::Nothing, OtherRows::Nothing},
    {{.firmware = FromFirmware(2, 0)}, kRules5610From20, OtherRows::Nothing, OtherRows::Nothing},
};

const ClickGroup kGroups[] = {
    {{0x5526}, kCases5526},
    {{0x5720}, kCases5720},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kCases5610},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_5526
