// The click rules of 0x3134, 0x3132, 0x3210, 0x321C, 0x3218, 0x3223, 0x3214
// and 0x3217: each switch is one bit of w0, w1, w3 or w4, the partner
// microphone a code in w4. The Bluetooth intercom audio mix on one side
// and HD Intercom and HD Voice on the other exclude one another: turning
// one on turns the other side off and rebuilds the grid. The layouts
// follow the firmware (below 1.1 the oldest rows) and the speaker-accessory
// code recognition read (8 to 15 adds the partner microphone and the
// speakers after the language); a code outside 0 to 15 has no entries.
#include "model/settings/bit_clicks.h"

namespace {

using namespace shared_clicks;
using namespace bit_clicks;

// 0x3134 and 0x3132 word the Audio Boost help by the equaliser: below 1.4
// always the equaliser wording; from 1.4 the volume wording, except while
// the working copy's speaker code is 1.
constexpr HelpChoice kBoostWithEqualizerHelp{kSpeakerCodeW4, 1, "HelpTextAudioBoostWithEqualizer"};
constexpr ClickRule kAudioBoostWithEqualizer{"HelpTextAudioBoostWithEqualizer", 150,
                                             SwitchAt(kAudioBoostBit, Sense::OffWhenSet)};
constexpr ClickRule kAudioBoostVolume{
    "HelpTextAudioBoostVolume", 150, SwitchAt(kAudioBoostBit, Sense::OffWhenSet), {}, &kBoostWithEqualizerHelp};

// Runs of rules the layouts share, in the order of the grid's rows.
constexpr std::array kLanguage{kHeadsetLanguageWithVoiceCommand};
constexpr std::array kPartner{kPartnerMicrophone, kSpeakers, kPartnerEqualizerBySpeakers};
constexpr std::array kVoxToHdVoice{kVoxPhone, kVoxIntercom, kIntercomAudioMix, kHdIntercom, kHdVoice};
constexpr std::array kAssistant{kVoiceAssistant};
constexpr std::array kPromptToSensitivity{kVoicePrompt,    kSidetone,    kNoiseReduction,   kFmGuide,
                                          kVoxSensitivity, kSmartVolume, kVolumeManagement, kSensitivityWithRadio};
constexpr std::array kReach{kReachOut};

// 0x3134, 0x3132, 0x3210, 0x321C and 0x3218: layout A below firmware 1.1,
// B from 1.1 with codes 0 to 7, C from 1.1 with codes 8 to 15. The groups
// differ only in the Audio Boost help.
constexpr auto kRulesA = JoinRows(kLanguage, std::array{kEqualizer}, kVoxToHdVoice, kPromptToSensitivity);
consteval auto LayoutB(ClickRule audioBoost) {
  return JoinRows(kLanguage, std::array{kEqualizerBySpeakers, audioBoost}, kVoxToHdVoice, kAssistant,
                  kPromptToSensitivity, kReach);
}
consteval auto LayoutC(ClickRule audioBoost) {
  return JoinRows(kLanguage, kPartner, std::array{audioBoost}, kVoxToHdVoice, kAssistant, kPromptToSensitivity, kReach);
}
constexpr auto kRules3210B = LayoutB(kAudioBoost);
constexpr auto kRules3210C = LayoutC(kAudioBoost);
constexpr auto kRules3134BBelow14 = LayoutB(kAudioBoostWithEqualizer);
constexpr auto kRules3134BFrom14 = LayoutB(kAudioBoostVolume);
constexpr auto kRules3134CBelow14 = LayoutC(kAudioBoostWithEqualizer);
constexpr auto kRules3134CFrom14 = LayoutC(kAudioBoostVolume);

constexpr ClickRule kRules3223[] = {kHeadsetLanguageWithVoiceCommand,
                                    kSpeakers,
                                    kPartnerEqualizerBySpeakers,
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
                                    kVoxSensitivity,
                                    kSmartVolume,
                                    kVolumeManagement,
                                    kSensitivityWithRadio,
                                    kReachOut};

// 0x3214 and 0x3217: layout A with codes 0 to 7, B with codes 8 to 15; the
// voice assistant (before Reach-Out) on 0x3214 only.
constexpr auto kRules3214A =
    JoinRows(kLanguage, std::array{kEqualizerBySpeakers}, kVoxToHdVoice, kPromptToSensitivity, kAssistant, kReach);
constexpr auto kRules3214B = JoinRows(kLanguage, kPartner, kVoxToHdVoice, kPromptToSensitivity, kAssistant, kReach);
constexpr auto kRules3217A =
    JoinRows(kLanguage, std::array{kEqualizerBySpeakers}, kVoxToHdVoice, kPromptToSensitivity, kReach);
constexpr auto kRules3217B = JoinRows(kLanguage, kPartner, kVoxToHdVoice, kPromptToSensitivity, kReach);

const ClickCase kCases3134[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRulesA},
    {{.firmware = BetweenFirmware(1, 1, 1, 4), .accessories = kStandardCodes}, kRules3134BBelow14},
    {{.firmware = FromFirmware(1, 4), .accessories = kStandardCodes}, kRules3134BFrom14},
    {{.firmware = BetweenFirmware(1, 1, 1, 4), .accessories = kPartnerCodes}, kRules3134CBelow14},
    {{.firmware = FromFirmware(1, 4), .accessories = kPartnerCodes}, kRules3134CFrom14},
};
const ClickCase kCases3210[] = {
    {{.firmware = BelowFirmware(1, 1)}, kRulesA},
    {{.firmware = FromFirmware(1, 1), .accessories = kStandardCodes}, kRules3210B},
    {{.firmware = FromFirmware(1, 1), .accessories = kPartnerCodes}, kRules3210C},
};
const ClickCase kCases3223[] = {{{}, kRules3223}};
const ClickCase kCases3214[] = {
    {{.accessories = kStandardCodes}, kRules3214A},
    {{.accessories = kPartnerCodes}, kRules3214B},
};
const ClickCase kCases3217[] = {
    {{.accessories = kStandardCodes}, kRules3217A},
    {{.accessories = kPartnerCodes}, kRules3217B},
};

const ClickGroup kGroups[] = {
    {{0x3134, 0x3132}, kCases3134}, {{0x3210, 0x321C, 0x3218}, kCases3210},
    {{0x3223}, kCases3223},         {{0x3214}, kCases3214},
    {{0x3217}, kCases3217},
};

}  // namespace

std::span<const ClickGroup> ClickRules3134() { return kGroups; }
