// The click rules of 0x3400, 0x3420, 0x3430, 0x3340, 0x3341 and 0x3300.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_3300 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;
namespace bits = bit_clicks;

// 0x3127: bits of w0 and w1; the Audio Tandrel switch (on while the box is
// unchecked) locks HD Intercom.

constexpr ClickRule kRules3400[] = {kEqualizer,  kVoxPhone, kHdVoice, kHdIntercom, kHeadsetLanguageWithVoiceCommand,
                                    kVoicePrompt};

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

const ClickCase kCases3400[] = {{{}, kRules3400}};
const ClickCase kCases3420[] = {{{}, kRules3420}};
const ClickCase kCases3341[] = {{{}, kRules3341}};
constexpr ClickRule kRules3300[] = {kUnitLanguage,   kEqualizer, kVoxPhone,   kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,   kHdIntercom, kVoicePrompt, kSidetone,
                                    kNoiseReduction};

const ClickCase kCases3300[] = {{{}, kRules3300}};
const ClickGroup kGroups[] = {
    {{0x3400}, kCases3400}, {{0x3420, 0x3430}, kCases3420}, {{0x3340}, kCases3420},
    {{0x3341}, kCases3341}, {{0x3300}, kCases3300},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3300
