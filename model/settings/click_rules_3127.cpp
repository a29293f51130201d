// The click rules of 0x3127 and of the headsets from 0x3340 to 0x6910 that
// keep their switches in the record's flags and whole words (w20 to w24).
// 0x3127 keeps its switches in bits of w0 and w1, inverted but for Audio
// Boost, the voice prompt and noise reduction; its Audio Tandrel switch
// locks HD Intercom. 0x6811 uses the w0 bit accessors. The audio mix (w24)
// locks the three rows after it while it is on; the HD speaker accessory
// (w1 bit 13) unlocks the equaliser. 0x5590 and its kin, 0x5591 and its kin
// and 0x5592, 0x5594 drop the FM Station Guide in device state 4. 0x6042,
// tested between 0x321B and 0x5590, has its own file.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace {

using namespace shared_clicks;
using namespace field_clicks;
namespace bits = bit_clicks;

// 0x3127: bits of w0 and w1; the Audio Tandrel switch (on while the box is
// unchecked) locks HD Intercom.

constexpr ClickRule kRules3400[] = {kEqualizer,  kVoxPhone, kHdVoice, kHdIntercom, kHeadsetLanguageWithVoiceCommand,
                                    kVoicePrompt};

constexpr ClickRule kRules6811[] = {kUnitLanguage,        kEqualizer,           bits::kVoxPhoneW0,
                                    bits::kVoicePromptW0, kVoxSensitivityPhone, bits::kVolumeManagementW0,
                                    kSensitivityWithRadio};

// The HD speaker accessory (on while w1 bit 13 is set) unlocks the equaliser.
constexpr Effect kHdSpeakerUnlocksEqualizer[] = {Relock({SETTING(AudioEqualizerW1At5To8)})};
constexpr ClickRule kRules3420[] = {
    {"HelpTextHdSpeakerAccessory", 180, SwitchAt(kHdSpeakerW1Bit13), kHdSpeakerUnlocksEqualizer},
    kEqualizer,
    kVoxPhone,
    kVoxIntercom,
    AudioMix(kAudioMixLocks),
    kSourcePriority,
    kHdVoice,
    kHdIntercom,
    kUnitLanguage,
    kVoicePrompt,
    bits::kAdvancedFeatures};

constexpr ClickRule kRules3341[] = {kEqualizer,      kVoxPhone,
                                    kVoxIntercom,    AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,
                                    kHdIntercom,     kHeadsetLanguageWithVoiceCommand,
                                    kVoicePrompt,    bits::kAdvancedFeatures};

constexpr ClickRule kRules321B[] = {
    kEqualizer,   kVoxPhone, kVoxIntercom, kSourcePriority, kHdVoice, kHdIntercom, kHeadsetLanguageWithVoiceCommand,
    kVoicePrompt, kFmGuide,  kSidetone};

// Without the FM Station Guide (row 9) in device state 4.
constexpr ClickRule kRules5590[] = {kEqualizer,      kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,  kHdIntercom,  kHeadsetLanguageWithVoiceCommand,
                                    kVoicePrompt,    kFmGuide};

constexpr ClickRule kRules3085[] = {kHeadsetLanguageWithVoiceCommand, kVoicePrompt};

// The grid reads HD Voice, the voice prompt and the FM Station Guide of
// 0x5552 where the other headsets here keep them (w22, the voice-prompt
// flag, w21), so a press writes them there.
constexpr ClickRule kRules5552[] = {kEqualizer, kHdVoice, kHeadsetLanguageWithVoiceCommand, kVoicePrompt, kFmGuide};

constexpr ClickRule kRules5441[] = {kVoxPhone,
                                    kVoxIntercom,
                                    AudioMix(kAudioMixLocks),
                                    kSourcePriority,
                                    kHdVoice,
                                    kHdIntercom,
                                    kHeadsetLanguageWithVoiceCommand,
                                    kVoicePrompt,
                                    kFmGuide,
                                    kSidetone,
                                    kVoxSensitivity};

constexpr ClickRule kRules3380[] = {kVoxPhone, kVoxIntercom,   AudioMix(kAudioMixLocks),         kSourcePriority,
                                    kHdVoice,  kHdIntercom,    kHeadsetLanguageWithVoiceCommand, kVoicePrompt,
                                    kSidetone, kVoxSensitivity};

constexpr ClickRule kRules3701[] = {kVoxPhone,       kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,     kHdIntercom,
                                    kVoicePrompt,    kSidetone,    kVoxSensitivity};

constexpr ClickRule kRules3410[] = {kVoxPhone,
                                    kVoxIntercom,
                                    AudioMix(kAudioMixLocks),
                                    kSourcePriority,
                                    kHdVoice,
                                    kHdIntercom,
                                    kHeadsetLanguageWithVoiceCommand,
                                    kVoicePrompt,
                                    kFmGuide,
                                    kSidetone,
                                    kVoxSensitivity,
                                    kEqualizer};

constexpr ClickRule kRules5443[] = {kHeadsetLanguageWithVoiceCommand,
                                    kVoxPhone,
                                    kVoxIntercom,
                                    AudioMix(kAudioMixLocks),
                                    kSourcePriority,
                                    kHdVoice,
                                    kHdIntercom,
                                    kSidetone,
                                    kVoxSensitivity,
                                    kVoicePrompt};

constexpr ClickRule kRules5595[] = {kEqualizer,      kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,  kHdIntercom,  kVoicePrompt};

constexpr ClickRule kRules5596[] = {kEqualizer,
                                    kHeadsetLanguageWithVoiceCommand,
                                    kVoxPhone,
                                    kVoxIntercom,
                                    AudioMix(kAudioMixLocks),
                                    kSourcePriority,
                                    kHdVoice,
                                    kHdIntercom,
                                    kVoicePrompt};

// The audio mix locks nothing here: no row depends on it.
constexpr ClickRule kRules6461[] = {{"HelpTextBackgroundVolume", 280, kCombo}, AudioMix()};

// Without the FM Station Guide (row 8) in device state 4.
constexpr ClickRule kRules5592[] = {kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),         kSourcePriority,
                                    kHdVoice,  kHdIntercom,  kHeadsetLanguageWithVoiceCommand, kVoicePrompt,
                                    kFmGuide};

const ClickCase kCases3127[] = {{{}, bits::kFamilyRulesFrom11}};
const ClickCase kCases3400[] = {{{}, kRules3400}};
const ClickCase kCases6811[] = {{{}, kRules6811}};
const ClickCase kCases3420[] = {{{}, kRules3420}};
const ClickCase kCases3341[] = {{{}, kRules3341}};
const ClickCase kCases321B[] = {{{}, kRules321B}};
const ClickCase kCases5590[] = {
    {{.states = kDeviceState4}, std::span(kRules5590).first(9)},
    {{}, kRules5590},
};
const ClickCase kCases3085[] = {{{}, kRules3085}};
const ClickCase kCases5552[] = {{{}, kRules5552}};
const ClickCase kCases5441[] = {{{}, kRules5441}};
const ClickCase kCases3380[] = {{{}, kRules3380}};
const ClickCase kCases3701[] = {{{}, kRules3701}};
const ClickCase kCases3410[] = {{{}, kRules3410}};
const ClickCase kCases5443[] = {{{}, kRules5443}};
const ClickCase kCases5595[] = {{{}, kRules5595}};
const ClickCase kCases5596[] = {{{}, kRules5596}};
const ClickCase kCases6461[] = {{{}, kRules6461, OtherRows::Nothing, OtherRows::Nothing}};
const ClickCase kCases5592[] = {
    {{.states = kDeviceState4}, std::span(kRules5592).first(8)},
    {{}, kRules5592},
};

const ClickGroup kGroups[] = {
    {{0x3127}, kCases3127},
    {{0x3400}, kCases3400},
    {{0x6811}, kCases6811},
    {{0x3420, 0x3430}, kCases3420},
    {{0x3340}, kCases3420},
    {{0x3341}, kCases3341},
    {{0x321B}, kCases321B},
    {{0x5590}, kCases5590},
    {{0x3085}, kCases3085},
    {{0x5552}, kCases5552},
    {{0x5441, 0x5451}, kCases5441},
    {{0x3380}, kCases3380},
    {{0x3701}, kCases3701},
    {{0x3410}, kCases3410},
    {{0x3370}, kCases5441},
    {{0x3350, 0x3360}, kCases3380},
    {{0x5443, 0x5440}, kCases5443},
    {{0x6900, 0x6910, 0x5442, 0x5444, 0x5445}, kCases5590},
    {{0x5595, 0x5598}, kCases5595},
    {{0x5596}, kCases5596},
    {{0x6481, 0x6491, 0x6461}, kCases6461},
    {{0x5591, 0x5597, 0x5593}, kCases5590},
    {{0x5592, 0x5594}, kCases5592},
};

}  // namespace

std::span<const ClickGroup> ClickRules3127() { return kGroups; }
