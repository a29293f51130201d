// The click rules of 0x5590, 0x5552, 0x5441, 0x5451, 0x5443, 0x5440, 0x6900,
// 0x6910, 0x5442, 0x5444, 0x5445, 0x5534 and 0x5538.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_5534 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;
namespace bits = bit_clicks;

// 0x5552 keeps HD Voice, the voice prompt and the FM Station Guide in bits
// 13, 3 and 12 of w0, where its record is read, saved and set by DEFAULT.
constexpr ClickRule kRules5552[] = {kEqualizer, bits::kHdVoiceW0Bit, kHeadsetLanguageWithVoiceCommand,
                                    bits::kVoicePrompt, bits::kFmGuide};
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

const ClickCase kCases5552[] = {{{}, kRules5552}};
const ClickCase kCases5443[] = {{{}, kRules5443}};
// 0x5534 and 0x5538 show the FM Station Guide outside device state 4.
constexpr std::array kEqualizerToPrompt{kEqualizer,      kVoxPhone, kVoxIntercom, AudioMix(kAudioMixLocks),
                                        kSourcePriority, kHdVoice,  kHdIntercom,  kHeadsetLanguageWithVoiceCommand,
                                        kVoicePrompt};
constexpr auto kRules5534State4 = JoinRows(kEqualizerToPrompt, kSidetoneAndNoiseReduction);
constexpr auto kRules5534 = JoinRows(kEqualizerToPrompt, std::array{kFmGuide}, kSidetoneAndNoiseReduction);

const ClickCase kCases5534[] = {{{.states = kDeviceState4}, kRules5534State4}, {{}, kRules5534}};
const ClickGroup kGroups[] = {
    {{0x5590}, kCases5590},
    {{0x5552}, kCases5552},
    {{0x5441, 0x5451}, kCases5441},
    {{0x5443, 0x5440}, kCases5443},
    {{0x6900, 0x6910, 0x5442, 0x5444, 0x5445}, kCases5590},
    {{0x5534, 0x5538}, kCases5534},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5534
