// The click rules of 0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803,
// 0x6814, 0x6831, 0x6824 and 0x6804.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_6801 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

// --- the 0x68xx accessors of w0 ------------------------------------------------------------

constexpr ClickRule kRules6814[] = {
    kHeadsetLanguage, kVoicePromptW0, {"HelpTextAdaptiveLight", 160, SwitchAt(SETTING(AdaptiveLightW0At6))}};

constexpr ClickRule kRules6804[] = {kHeadsetLanguage, kVoicePromptW0, ChoiceRow("HelpTextMeshVoxSensitivity", 240),
                                    kReachOutW0};

const ClickCase kCases6814[] = {{{}, kRules6814}};
const ClickCase kCases6804[] = {{{}, kRules6804}};
const ClickGroup kGroups[] = {
    {{0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803}, kCases6801},
    {{0x6814}, kCases6814},
    {{0x6831}, kCases6814},
    {{0x6824}, kCases6801},
    {{0x6804}, kCases6804},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_6801
