// The click rules of 0x5426, 0x5428, 0x5424, 0x5434, 0x5430 and 0x5432.
#include "model/settings/field_clicks.h"

namespace family_5424 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// The tables, joined from runs in the order of the grid's rows: 0x5424 puts
// the unit language first; outside device state 4 the FM Station Guide
// stands after the voice prompt.
constexpr std::array kBoostToPrompt{kBoost,          kVoxPhone,   kVoxIntercom, AudioMix(kAudioMixLocks),
                                    kSourcePriority, kHdVoice,    kHdIntercom,  kVoxSensitivity,
                                    kSmartVolume,    kVoicePrompt};
constexpr std::array kUnitLanguageRule{kUnitLanguage};

constexpr auto kRules5426State4 = JoinRows(kBoostToPrompt, kSidetoneAndNoiseReduction);
constexpr auto kRules5426 = JoinRows(kBoostToPrompt, kFmGuideRule, kSidetoneAndNoiseReduction);

const ClickCase kCases5426[] = {{{.states = kDeviceState4}, kRules5426State4}, {{}, kRules5426}};
constexpr auto kRules5424P = JoinRows(kUnitLanguageRule, kRules5426State4);
constexpr auto kRules5424Q = JoinRows(kUnitLanguageRule, kRules5426);

const ClickCase kCases5424[] = {
    {{.states = kDeviceState4}, kRules5424P},
    {{}, kRules5424Q},
};

const ClickGroup kGroups[] = {
    {{0x5426}, kCases5426},
    {{0x5428, 0x5424, 0x5434, 0x5430, 0x5432}, kCases5424},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5424
