// The click rules of 0x5595, 0x5598, 0x5596, 0x5591, 0x5597, 0x5593, 0x5592
// and 0x5594.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_5591 {
namespace {

using namespace shared_clicks;
using namespace field_clicks;
namespace bits = bit_clicks;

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

// Without the FM Station Guide (row 8) in device state 4.
constexpr ClickRule kRules5592[] = {kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),         kSourcePriority,
                                    kHdVoice,  kHdIntercom,  kHeadsetLanguageWithVoiceCommand, kVoicePrompt,
                                    kFmGuide};

const ClickCase kCases5595[] = {{{}, kRules5595}};
const ClickCase kCases5596[] = {{{}, kRules5596}};
const ClickCase kCases5592[] = {
    {{.states = kDeviceState4}, std::span(kRules5592).first(8)},
    {{}, kRules5592},
};

const ClickGroup kGroups[] = {
    {{0x5595, 0x5598}, kCases5595},
    {{0x5596}, kCases5596},
    {{0x5591, 0x5597, 0x5593}, kCases5590},
    {{0x5592, 0x5594}, kCases5592},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_5591
