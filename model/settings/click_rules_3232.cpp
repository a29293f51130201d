// The click rules of 0x3232 to 0x3118: every switch is one bit of w0, w1,
// w3 or w4, the same bit on every product, stored inverted or, for Audio
// Boost, the voice prompt and noise reduction, direct. In every group but
// 0x3116 and 0x3118, turning HD Intercom or HD Voice on turns the intercom
// audio mix off and turning the mix on turns both off, each time rebuilding
// the grid; in 0x3116 the mix only locks HD Intercom while it is on. Only
// 0x3116 splits (by firmware); 0x3130 shows no rows.
#include "model/settings/bit_clicks.h"

namespace {

using namespace shared_clicks;
using namespace bit_clicks;

// The HD speaker accessory unlocks the equaliser (the row after it).
constexpr Effect kHdSpeakerUnlocksEqualizer[] = {Relock({SETTING(AudioEqualizerW3At11To14)})};
constexpr ClickRule kHdSpeakerW1{"HelpTextHdSpeakerAccessory", 180, SwitchAt(kHdSpeakerW1Bit13),
                                 kHdSpeakerUnlocksEqualizer};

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
constexpr ClickRule kRules3320[] = {
    kUnitLanguage,    kEqualizer,      kVoxPhone,    kVoxIntercom,      kIntercomAudioMix,
    kHdIntercom,      kHdVoice,        kVoicePrompt, kSidetone,         kNoiseReduction,
    kFmGuide,         kVoxSensitivity, kSmartVolume, kVolumeManagement, kSensitivityWithRadio,
    kAdvancedFeatures};
// 0x3310 and 0x3330: the HD speaker accessory ahead of the equaliser.
constexpr ClickRule kRules3310[] = {kUnitLanguage,    kHdSpeakerW1,      kEqualizer,        kVoxPhone,
                                    kVoxIntercom,     kIntercomAudioMix, kHdIntercom,       kHdVoice,
                                    kVoicePrompt,     kSidetone,         kNoiseReduction,   kFmGuide,
                                    kVoxSensitivity,  kSmartVolume,      kVolumeManagement, kSensitivityWithRadio,
                                    kAdvancedFeatures};
// 0x3118: HD Intercom without the mix.
constexpr ClickRule kRules3118[] = {kUnitLanguage,     kAudioBoost,          kVoxPhone, kHdIntercomAlone,
                                    kVoicePrompt,      kNoiseReduction,      kFmGuide,  kVoxSensitivity,
                                    kVolumeManagement, kSensitivityWithRadio};

const ClickCase kCases3232[] = {{{}, kMusicPresetHeadsetRules}};
const ClickCase kCases3162[] = {{{}, kRules3162}};
const ClickCase kCases3260[] = {{{}, kRules3260}};
const ClickCase kCases3156[] = {{{}, kRules3156}};
const ClickCase kCases3148[] = {{{}, kRules3148}};
const ClickCase kCases3320[] = {{{}, kRules3320}};
const ClickCase kCases3310[] = {{{}, kRules3310}};
const ClickCase kCases3330[] = {{{}, kRules3310}};
const ClickCase kCases3116[] = {
    // 0x3116: the rows of 0x3110 from 2.1, with the guest mode below 2.0 only.
    {{.firmware = BelowFirmware(2, 0)}, kFamilyRulesWithLanguage},
    {{.firmware = FromFirmware(2, 0)}, kFamilyRulesWithLanguageWithoutGuestMode},
};
// No rows: neither a help button nor a switch press does anything.
const ClickCase kCases3130[] = {{{}, {}, OtherRows::Nothing, OtherRows::Nothing}};
const ClickCase kCases3118[] = {{{}, kRules3118}};

const ClickGroup kGroups[] = {
    {{0x3232, 0x3233}, kCases3232}, {{0x3162, 0x3900}, kCases3162},
    {{0x3260}, kCases3260},         {{0x3156, 0x3240, 0x3213}, kCases3156},
    {{0x3148, 0x3154}, kCases3148}, {{0x3320}, kCases3320},
    {{0x3310}, kCases3310},         {{0x3330}, kCases3330},
    {{0x3116}, kCases3116},         {{0x3130}, kCases3130},
    {{0x3118}, kCases3118},
};

}  // namespace

std::span<const ClickGroup> ClickRules3232() { return kGroups; }
