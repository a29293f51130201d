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

namespace click_rules_3127 {

using namespace shared_clicks;
using namespace field_clicks;
namespace bits = bit_clicks;

// 0x3127: bits of w0 and w1; the Audio Tandrel switch (on while the box is
// unchecked) locks HD Intercom.

constexpr ClickRule kRules3400[] = {
    Equalizer(0), VoxPhone(1), HdVoice(2), HdIntercom(3), HeadsetLanguageWithVoiceCommand(4), VoicePrompt(5)};

constexpr ClickRule kRules6811[] = {UnitLanguage(0),        Equalizer(1),           bits::VoxPhoneW0(2),
                                    bits::VoicePromptW0(3), VoxSensitivityPhone(4), bits::VolumeManagementW0(5),
                                    SensitivityWithRadio(6)};

// The HD speaker accessory (on while w1 bit 13 is set) unlocks the equaliser.
constexpr Effect kHdSpeakerUnlocksRow1[] = {DisableRows({1, -1, -1, -1}, When(WordBit(1, 13), kOff))};
constexpr ClickRule kRules3420[] = {
    {0, "HelpTextHdSpeakerAccessory", 180, Inverted(WordBit(1, 13)), kHdSpeakerUnlocksRow1},
    Equalizer(1),
    VoxPhone(2),
    VoxIntercom(3),
    AudioMix(4, kAudioMixLocks<5, 6, 7>),
    SourcePriority(5),
    HdVoice(6),
    HdIntercom(7),
    UnitLanguage(8),
    VoicePrompt(9),
    bits::AdvancedFeatures(10)};

constexpr ClickRule kRules3341[] = {Equalizer(0),      VoxPhone(1),
                                    VoxIntercom(2),    AudioMix(3, kAudioMixLocks<4, 5, 6>),
                                    SourcePriority(4), HdVoice(5),
                                    HdIntercom(6),     HeadsetLanguageWithVoiceCommand(7),
                                    VoicePrompt(8),    bits::AdvancedFeatures(9)};

constexpr ClickRule kRules321B[] = {Equalizer(0),
                                    VoxPhone(1),
                                    VoxIntercom(2),
                                    SourcePriority(3),
                                    HdVoice(4),
                                    HdIntercom(5),
                                    HeadsetLanguageWithVoiceCommand(6),
                                    VoicePrompt(7),
                                    FmGuide(8),
                                    Sidetone(9)};

// Without the FM Station Guide (row 9) in device state 4.
constexpr ClickRule kRules5590[] = {
    Equalizer(0),      VoxPhone(1), VoxIntercom(2), AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),  HdIntercom(6),  HeadsetLanguageWithVoiceCommand(7),
    VoicePrompt(8),    FmGuide(9)};

constexpr ClickRule kRules3085[] = {HeadsetLanguageWithVoiceCommand(0), VoicePrompt(1)};

// 0x5552 keeps HD Voice, the voice prompt and the FM Station Guide in bits
// 13, 3 and 12 of w0, where its record is read, saved and set by DEFAULT.
constexpr ClickRule kRules5552[] = {Equalizer(0), bits::HdVoiceW0Bit(1), HeadsetLanguageWithVoiceCommand(2),
                                    bits::VoicePrompt(3), bits::FmGuide(4)};

constexpr ClickRule kRules5441[] = {VoxPhone(0),
                                    VoxIntercom(1),
                                    AudioMix(2, kAudioMixLocks<3, 4, 5>),
                                    SourcePriority(3),
                                    HdVoice(4),
                                    HdIntercom(5),
                                    HeadsetLanguageWithVoiceCommand(6),
                                    VoicePrompt(7),
                                    FmGuide(8),
                                    Sidetone(9),
                                    VoxSensitivity(10)};

constexpr ClickRule kRules3380[] = {
    VoxPhone(0), VoxIntercom(1),   AudioMix(2, kAudioMixLocks<3, 4, 5>), SourcePriority(3),
    HdVoice(4),  HdIntercom(5),    HeadsetLanguageWithVoiceCommand(6),   VoicePrompt(7),
    Sidetone(8), VoxSensitivity(9)};

constexpr ClickRule kRules3701[] = {VoxPhone(0),       VoxIntercom(1), AudioMix(2, kAudioMixLocks<3, 4, 5>),
                                    SourcePriority(3), HdVoice(4),     HdIntercom(5),
                                    VoicePrompt(6),    Sidetone(7),    VoxSensitivity(8)};

constexpr ClickRule kRules3410[] = {VoxPhone(0),
                                    VoxIntercom(1),
                                    AudioMix(2, kAudioMixLocks<3, 4, 5>),
                                    SourcePriority(3),
                                    HdVoice(4),
                                    HdIntercom(5),
                                    HeadsetLanguageWithVoiceCommand(6),
                                    VoicePrompt(7),
                                    FmGuide(8),
                                    Sidetone(9),
                                    VoxSensitivity(10),
                                    Equalizer(11)};

constexpr ClickRule kRules5443[] = {HeadsetLanguageWithVoiceCommand(0),
                                    VoxPhone(1),
                                    VoxIntercom(2),
                                    AudioMix(3, kAudioMixLocks<4, 5, 6>),
                                    SourcePriority(4),
                                    HdVoice(5),
                                    HdIntercom(6),
                                    Sidetone(7),
                                    VoxSensitivity(8),
                                    VoicePrompt(9)};

constexpr ClickRule kRules5595[] = {
    Equalizer(0),      VoxPhone(1), VoxIntercom(2), AudioMix(3, kAudioMixLocks<4, 5, 6>),
    SourcePriority(4), HdVoice(5),  HdIntercom(6),  VoicePrompt(7)};

constexpr ClickRule kRules5596[] = {Equalizer(0),
                                    HeadsetLanguageWithVoiceCommand(1),
                                    VoxPhone(2),
                                    VoxIntercom(3),
                                    AudioMix(4, kAudioMixLocks<5, 6, 7>),
                                    SourcePriority(5),
                                    HdVoice(6),
                                    HdIntercom(7),
                                    VoicePrompt(8)};

// The audio mix locks nothing here: no row depends on it.
constexpr ClickRule kRules6461[] = {{0, "HelpTextBackgroundVolume", 280, kCombo}, AudioMix(1)};

// Without the FM Station Guide (row 8) in device state 4.
constexpr ClickRule kRules5592[] = {
    VoxPhone(0), VoxIntercom(1), AudioMix(2, kAudioMixLocks<3, 4, 5>), SourcePriority(3),
    HdVoice(4),  HdIntercom(5),  HeadsetLanguageWithVoiceCommand(6),   VoicePrompt(7),
    FmGuide(8)};

constexpr Cond kState4{.states = ValueSet::OneOf({4})};

const ClickCase kCases3127[] = {{"0x3127", {}, bits::kFamilyRulesFrom11}};
const ClickCase kCases3400[] = {{"0x3400", {}, kRules3400}};
const ClickCase kCases6811[] = {{"0x6811", {}, kRules6811}};
const ClickCase kCases3420[] = {{"0x3420, 0x3430, 0x3340", {}, kRules3420}};
const ClickCase kCases3341[] = {{"0x3341", {}, kRules3341}};
const ClickCase kCases321B[] = {{"0x321B", {}, kRules321B}};
const ClickCase kCases5590[] = {
    {"device state 4", kState4, std::span(kRules5590).first(9)},
    {"any other device state", {}, kRules5590},
};
const ClickCase kCases3085[] = {{"0x3085", {}, kRules3085}};
const ClickCase kCases5552[] = {{"0x5552", {}, kRules5552}};
const ClickCase kCases5441[] = {{"0x5441, 0x5451, 0x3370", {}, kRules5441}};
const ClickCase kCases3380[] = {{"0x3380, 0x3350, 0x3360", {}, kRules3380}};
const ClickCase kCases3701[] = {{"0x3701", {}, kRules3701}};
const ClickCase kCases3410[] = {{"0x3410", {}, kRules3410}};
const ClickCase kCases5443[] = {{"0x5443, 0x5440", {}, kRules5443}};
const ClickCase kCases5595[] = {{"0x5595, 0x5598", {}, kRules5595}};
const ClickCase kCases5596[] = {{"0x5596", {}, kRules5596}};
const ClickCase kCases6461[] = {{"0x6481, 0x6491, 0x6461", {}, kRules6461, OtherRows::Nothing, OtherRows::Nothing}};
const ClickCase kCases5592[] = {
    {"device state 4", kState4, std::span(kRules5592).first(8)},
    {"any other device state", {}, kRules5592},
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

}  // namespace click_rules_3127

std::span<const ClickGroup> ClickRules3127() { return click_rules_3127::kGroups; }
