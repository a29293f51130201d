// The click rules of the headset 0x6042 (and later the rest of its family).
#include "model/settings/field_clicks.h"

namespace click_rules_6042 {

using namespace shared_clicks;
using namespace field_clicks;

constexpr ClickRule kRules6042[] = {
    Equalizer(0),
    VoxPhone(1),
    VoxIntercom(2),
    SourcePriority(3),
    HdVoice(4),
    HdIntercom(5),
    HeadsetLanguageWithVoiceCommand(6),
    VoicePrompt(7),
    Sidetone(8),
    {9, "HelpTextAutoOff", 180, Inverted(WordBit(1, 12))},
    VoxSensitivity(10),
};

const ClickCase kCases6042[] = {{"0x6042", {}, kRules6042}};

const ClickGroup kGroups[] = {{{0x6042}, kCases6042}};

}  // namespace click_rules_6042

std::span<const ClickGroup> ClickRules6042() { return click_rules_6042::kGroups; }
