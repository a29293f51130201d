// The click rules of 0x3232, 0x3233, 0x3162, 0x3900, 0x3260, 0x3156, 0x3240,
// 0x3213, 0x3148 and 0x3154.
#include "model/settings/bit_clicks.h"

namespace family_3232 {
namespace {

using namespace shared_clicks;
using namespace bit_clicks;

constexpr ClickRule kRules3162[] = {
    kHeadsetLanguage, kEqualizer,      kVoxPhone,    kVoxIntercom,      kIntercomAudioMix,
    kHdIntercom,      kHdVoice,        kVoicePrompt, kSidetone,         kNoiseReduction,
    kFmGuide,         kVoxSensitivity, kSmartVolume, kVolumeManagement, kSensitivityWithRadio};

// No intercom audio mix row, yet HD Intercom and HD Voice clear its bit as
// in the other groups.
constexpr ClickRule kRules3260[] = {
    kHeadsetLanguage, kEqualizer,   kVoxPhone,         kVoxIntercom,         kHdIntercom,
    kHdVoice,         kVoicePrompt, kSidetone,         kNoiseReduction,      kFmGuide,
    kVoxSensitivity,  kSmartVolume, kVolumeManagement, kSensitivityWithRadio};

constexpr ClickRule kRules3156[] = {kHeadsetLanguageWithVoiceCommand,
                                    {"HelpTextEqualizerMusicPresetsShort", 270, kCombo},
                                    kVoxPhone,
                                    kVoxIntercom,
                                    kIntercomAudioMix,
                                    kHdIntercom,
                                    kHdVoice,
                                    kVoicePrompt,
                                    kSidetone,
                                    kNoiseReduction,
                                    kFmGuide,
                                    kVoxSensitivity,
                                    kSmartVolume,
                                    kVolumeManagement,
                                    kSensitivityWithRadio};

constexpr ClickRule kRules3148[] = {kUnitLanguage,
                                    kEqualizer,
                                    kAudioBoost,
                                    kVoxPhone,
                                    kVoxIntercom,
                                    kIntercomAudioMix,
                                    kHdIntercom,
                                    kHdVoice,
                                    kVoiceAssistant,
                                    kVoicePrompt,
                                    kSidetone,
                                    kNoiseReduction,
                                    kFmGuide,
                                    kVoxSensitivity,
                                    kSmartVolume,
                                    kVolumeManagement,
                                    kSensitivityWithRadio,
                                    kReachOut};

const ClickCase kCases3232[] = {{{}, kMusicPresetHeadsetRules}};
const ClickCase kCases3162[] = {{{}, kRules3162}};
const ClickCase kCases3260[] = {{{}, kRules3260}};
const ClickCase kCases3156[] = {{{}, kRules3156}};
const ClickCase kCases3148[] = {{{}, kRules3148}};
const ClickGroup kGroups[] = {
    {{0x3232, 0x3233}, kCases3232},         {{0x3162, 0x3900}, kCases3162}, {{0x3260}, kCases3260},
    {{0x3156, 0x3240, 0x3213}, kCases3156}, {{0x3148, 0x3154}, kCases3148},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_3232
