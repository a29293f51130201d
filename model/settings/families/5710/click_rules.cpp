// The click rules of 0x5710, 0x5623, 0x5622 and 0x5624.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_5710 {
namespace {

using namespace shared_clicks;
using namespace field_clicks;
namespace bits = bit_clicks;

// --- 0x5710, 0x5623, 0x5622, 0x5624 -----------------------------------------------------

constexpr ClickRule kRulesFirst[] = {kBoost,       kVoxPhone,        kVoxIntercom, kHdIntercom,
                                     kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};

constexpr ClickRule kRules5710From12[] = {kBoost,   kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoicePrompt,
                                          kFmGuide, kHighQualityA2dp, kSidetone,    kNoiseReduction};

constexpr ClickRule kRules5623From11[] = {
    kBoost,       kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoxSensitivityHighMediumLow,
    kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction};

constexpr ClickRule kRules5623From20[] = {kBoost,          kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),
                                          kSourcePriority, kHdVoice,  kHdIntercom,    kVoxSensitivityHighMediumLow,
                                          kVoicePrompt,    kSidetone, kNoiseReduction};

constexpr ClickRule kRulesSmartBelow11[] = {kBoost,      kSmartVolume, kVoxPhone,        kVoxIntercom,
                                            kHdIntercom, kVoicePrompt, kHighQualityA2dp, kNoiseReduction};

constexpr ClickRule kRulesSmartFrom11[] = {kBoost,       kSmartVolume,     kVoxPhone,
                                           kVoxIntercom, kHdIntercom,      kVoxSensitivityHighMediumLow,
                                           kVoicePrompt, kHighQualityA2dp, kNoiseReduction};

constexpr ClickRule kRules5622From20[] = {kBoost,
                                          kSmartVolume,
                                          kVoxPhone,
                                          kVoxIntercom,
                                          AudioMix(kAudioMixLocks),
                                          kSourcePriority,
                                          kHdVoice,
                                          kHdIntercom,
                                          kVoxSensitivityHighMediumLow,
                                          kVoicePrompt,
                                          kFmGuide,
                                          kNoiseReduction};

// No audio-mix row: no press changes the enabling of another row.
constexpr ClickRule kRules5624From20[] = {kBoost,          kSmartVolume,   kVoxPhone,   kVoxIntercom,
                                          kSourcePriority, kHdVoice,       kHdIntercom, kVoxSensitivityHighMediumLow,
                                          kVoicePrompt,    kNoiseReduction};

const ClickCase kCases5710[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 2)}, kRulesFirst),
    CaseWithoutRefresh({.firmware = FromFirmware(1, 2)}, kRules5710From12),
};

const ClickCase kCases5623[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRulesFirst),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRules5623From11),
    CaseWithoutRefresh({.firmware = FromFirmware(2, 0)}, kRules5623From20),
};

// 0x5622 and 0x5624 share their rows below 2.0 and part from there; the
// products split into groups of their own, as no condition names a product.
const ClickCase kCases5622[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRulesSmartBelow11),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesSmartFrom11),
    CaseWithoutRefresh({.firmware = FromFirmware(2, 0)}, kRules5622From20),
};

const ClickCase kCases5624[] = {
    CaseWithoutRefresh({.firmware = BelowFirmware(1, 1)}, kRulesSmartBelow11),
    CaseWithoutRefresh({.firmware = BetweenFirmware(1, 1, 2, 0)}, kRulesSmartFrom11),
    CaseWithoutRefresh({.firmware = FromFirmware(2, 0)}, kRules5624From20),
};

const ClickGroup kGroups[] = {
    {{0x5710}, kCases5710},
    {{0x5623}, kCases5623},
    {{0x5622}, kCases5622},
    {{0x5624}, kCases5624},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_5710
