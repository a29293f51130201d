// The click rules of 0x4023 to 0x3264, in three kinds:
// - 0x4023, 0x6322, 0x3052 and 0x6038 keep their switches in flags and
//   whole words (w18 to w30); the audio mix (w24) locks HD Voice and HD
//   Intercom while it is on. 0x4023 moves the audio mix up from firmware 2.3.
// - the 0x3110-like units (0x3150, 0x321D, 0x5553, 0x5600, 0x6500, 0x3170,
//   0x3264) keep them in single bits of w0 to w4; on 0x321D, 0x3170 and
//   0x3264 the intercom audio mix and HD Intercom / HD Voice turn each other
//   off and rebuild the grid.
// - the 0x68xx headsets write through the record's single-bit accessors of
//   w0, always inverted, and lock nothing.
// 0x4D06, 0x4D16, 0x4D76 and 0x4D86 have no rules here: their page shows
// the legacy controls instead of the grid (with the EDR help's Send Email
// button), so no grid press ever reaches them.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace {

using namespace shared_clicks;
using namespace bit_clicks;
namespace fields = field_clicks;

constexpr ClickRule Combo(const char* help, int height) { return {help, height, kCombo}; }

// --- flags and whole words ---------------------------------------------------------------

// The audio mix locks HD Voice and HD Intercom while it is on.
constexpr ClickRule AudioMix(const char* help, std::span<const Effect> locks) {
  return {help, 280, SwitchAt(Word(24)), locks};
}

constexpr ClickRule kRules4023From23[] = {fields::kVoxPhone,
                                          AudioMix("HelpTextAudioMixMusicOnly", fields::kAudioMixLocks),
                                          fields::kHdVoice,
                                          fields::kHdIntercom,
                                          kHeadsetLanguageWithVoiceCommand,
                                          fields::kVoicePrompt};
// The grid shows no audio-mix row below 2.3; its rule stays for the record.
constexpr ClickRule kRules4023Below23[] = {
    fields::kVoxPhone,    fields::kHdVoice,
    fields::kHdIntercom,  kHeadsetLanguageWithVoiceCommand,
    fields::kVoicePrompt, AudioMix("HelpTextAudioMixMusicOnly", fields::kAudioMixLocks)};
constexpr ClickRule kRules6322[] = {
    fields::kVoxPhone,    fields::kHdVoice,
    fields::kHdIntercom,  kHeadsetLanguageWithVoiceCommand,
    fields::kVoicePrompt, AudioMix("HelpTextAudioMixWithRadio", fields::kAudioMixLocks)};
constexpr ClickRule kRules3052[] = {fields::kVoxPhone, fields::kHdVoice, fields::kHdIntercom,
                                    kHeadsetLanguageWithVoiceCommand, fields::kVoicePrompt};
constexpr ClickRule kRules6038[] = {fields::kBoost,
                                    fields::kHdIntercom,
                                    fields::kSidetone,
                                    fields::kNoiseReduction,
                                    fields::kNavigationInterrupt,
                                    {"HelpTextAutoOff", 180, SwitchAt(WordBit(1, 11))},
                                    {"HelpTextSimpleMode", 180, SwitchAt(WordBit(1, 10))},
                                    fields::kVoxPhone,
                                    kVoxSensitivityShort,
                                    fields::kVoicePrompt,
                                    Combo("HelpTextLanguage", 180)};

// --- single bits of w0 to w4 -------------------------------------------------------------

// HD Voice in w0 bit 13 (0x5553, 0x5600, 0x6510 and 0x6500).
constexpr ClickRule kHdVoiceW0Bit{"HelpTextHdVoice", 160, SwitchAt(WordBit(0, 13))};

constexpr ClickRule kRules3150State4[] = {kUnitLanguage, kVoicePrompt};
constexpr ClickRule kRules3150[] = {kUnitLanguage, kVoicePrompt, kFmGuide};
constexpr ClickRule kRules321D[] = {kHeadsetLanguageWithVoiceCommand,
                                    kEqualizer,
                                    kVoxPhone,
                                    kVoxIntercom,
                                    kIntercomAudioMix,
                                    kHdIntercom,
                                    kHdVoice,
                                    kVoicePrompt,
                                    kSidetone,
                                    kFmGuide,
                                    kVoxSensitivity};
constexpr ClickRule kRules5630[] = {kVoxSensitivityPhone};
constexpr ClickRule kRules5553[] = {kEqualizer, kHdVoiceW0Bit, kVoicePrompt, kFmGuide,
                                    kHeadsetLanguageWithVoiceCommand};
constexpr ClickRule kRules5600[] = {kHeadsetLanguageWithVoiceCommand,
                                    kVoxPhone,
                                    kHdVoiceW0Bit,
                                    kVoicePrompt,
                                    kFmGuide,
                                    kVoxSensitivityPhone,
                                    VolumeManagement(WordBit(1, 10)),
                                    kSensitivityWithRadio,
                                    {"HelpTextMeshReachOut", 240, SwitchAt(WordBit(2, 5))}};
constexpr ClickRule kRules6510[] = {kEqualizer,           kVoxPhone,
                                    kHdVoiceW0Bit,        kVoicePrompt,
                                    kVoxSensitivityPhone, VolumeManagement(WordBit(1, 10)),
                                    kSensitivityWithRadio};
constexpr ClickRule kRules3170[] = {kHeadsetLanguageWithVoiceCommand,
                                    kEqualizer,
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
                                    kSensitivityWithRadio,
                                    kReachOut};

// --- the 0x68xx accessors of w0 ------------------------------------------------------------

constexpr ClickRule kRules6801[] = {kHeadsetLanguage, kVoicePromptW0};
constexpr ClickRule kRules6814[] = {
    kHeadsetLanguage, kVoicePromptW0, {"HelpTextAdaptiveLight", 160, SwitchAt(SETTING(AdaptiveLightW0At6))}};
constexpr ClickRule kRules6804[] = {kHeadsetLanguage, kVoicePromptW0, Combo("HelpTextMeshVoxSensitivity", 240),
                                    kReachOutW0};
constexpr ClickRule kRules683A[] = {kHeadsetLanguage,
                                    kEqualizer,
                                    kVoxPhoneW0,
                                    kVoicePromptW0,
                                    kVoxSensitivityPhone,
                                    kVolumeManagementW0,
                                    kSensitivityWithRadio,
                                    kReachOutW0,
                                    {"HelpTextAutomaticPowerOff", 180, SwitchAt(SETTING(AutoPowerOffW0At9))}};
constexpr ClickRule kRules6829[] = {kHeadsetLanguage,     kEqualizer,          kVoxPhoneW0,           kVoicePromptW0,
                                    kVoxSensitivityPhone, kVolumeManagementW0, kSensitivityWithRadio, kReachOutW0};
constexpr ClickRule kRules6840[] = {kHeadsetLanguage, kVoxPhoneW0, kVoicePromptW0, kVoxSensitivityPhone, kReachOutW0};
constexpr ClickRule kRules6806[] = {
    kHeadsetLanguage,      kEqualizer,
    kVoxPhoneW0,           kVoicePromptW0,
    kVoxSensitivityPhone,  kVolumeManagementW0,
    kSensitivityWithRadio, {"HelpTextFmStationGuide", 190, SwitchAt(SETTING(FmStationGuideW0At3))}};
constexpr ClickRule kRules6821[] = {kHeadsetLanguage,
                                    kVoxPhoneW0,
                                    kVoicePromptW0,
                                    kVoxSensitivityPhone,
                                    kVolumeManagementW0,
                                    kSensitivityWithRadio,
                                    {"HelpTextAudioBoost", 150, SwitchAt(SETTING(AudioBoostW0At7))},
                                    kReachOutW0,
                                    {"HelpTextAutoOnOff", 180, SwitchAt(SETTING(AutoOnOffW0At8))}};
constexpr ClickRule kRules6808[] = {kHeadsetLanguage,
                                    kEqualizer,
                                    kVoxPhoneW0,
                                    kVoicePromptW0,
                                    kVoxSensitivityPhone,
                                    {"HelpTextBackgroundAudioVolumeManagement", 220, SwitchAt(kVeilmixVolumeW0)},
                                    Combo("HelpTextBackgroundAudioSensitivityMusicOnly", 240)};
constexpr ClickRule kRules6812[] = {kHeadsetLanguage,    kVoxPhoneW0,           kVoicePromptW0, kVoxSensitivityPhone,
                                    kVolumeManagementW0, kSensitivityWithRadio, kReachOutW0};

// --- the groups ----------------------------------------------------------------------------

const ClickCase kCases4023[] = {
    {{.firmware = FromFirmware(2, 3)}, kRules4023From23},
    {{.firmware = BelowFirmware(2, 3)}, kRules4023Below23},
};
const ClickCase kCases6322[] = {{{}, kRules6322}};
const ClickCase kCases3052[] = {{{}, kRules3052}};
const ClickCase kCases6038[] = {{{}, kRules6038}};
const ClickCase kCases3150[] = {
    {{.states = kDeviceState4}, kRules3150State4},
    {{.states = kOtherDeviceStates}, kRules3150},
};
const ClickCase kCases321D[] = {{{}, kRules321D}};
const ClickCase kCases6801[] = {{{}, kRules6801}};
const ClickCase kCases6814[] = {{{}, kRules6814}};
const ClickCase kCases6804[] = {{{}, kRules6804}};
const ClickCase kCases683A[] = {{{}, kRules683A}};
const ClickCase kCases6829[] = {{{}, kRules6829}};
const ClickCase kCases6840[] = {{{}, kRules6840}};
const ClickCase kCases6806[] = {{{}, kRules6806}};
const ClickCase kCases6821[] = {{{}, kRules6821}};
const ClickCase kCases6808[] = {{{}, kRules6808}};
const ClickCase kCases6812[] = {{{}, kRules6812}};
// The one row is a choice; a press on any other switch column does nothing.
const ClickCase kCases5630[] = {
    {{}, kRules5630, OtherRows::Nothing, OtherRows::Nothing},
};
const ClickCase kCases5553[] = {{{}, kRules5553}};
const ClickCase kCases5600[] = {{{}, kRules5600}};
const ClickCase kCases6510[] = {{{}, kRules6510}};
const ClickCase kCases3170[] = {{{}, kRules3170}};
const ClickCase kCases3264[] = {{{}, std::span(kMusicPresetHeadsetRules).first(17)}};

const ClickGroup kGroups[] = {
    {{0x4023}, kCases4023},
    {{0x6322}, kCases6322},
    {{0x3052, 0x3072, 0x3082}, kCases3052},
    {{0x6038, 0x6039}, kCases6038},
    {{0x3150}, kCases3150},
    {{0x321D}, kCases321D},
    {{0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803}, kCases6801},
    {{0x6814}, kCases6814},
    {{0x6831}, kCases6814},
    {{0x6824}, kCases6801},
    {{0x6815, 0x6822}, kCases6801},
    {{0x6804}, kCases6804},
    {{0x683A, 0x6846, 0x6847, 0x6848}, kCases683A},
    {{0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6828, 0x6810}, kCases6829},
    {{0x6840}, kCases6840},
    {{0x6839}, kCases6840},
    {{0x6806}, kCases6806},
    {{0x6821, 0x6825}, kCases6821},
    {{0x6808}, kCases6808},
    {{0x6812}, kCases6812},
    {{0x5630, 0x5632}, kCases5630},
    {{0x5553}, kCases5553},
    {{0x5600}, kCases5600},
    {{0x6510, 0x6500}, kCases6510},
    {{0x3170}, kCases3170},
    {{0x3264}, kCases3264},
};

}  // namespace

std::span<const ClickGroup> ClickRules4023() { return kGroups; }
