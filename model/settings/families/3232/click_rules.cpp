// The click rules of 0x3232, 0x3233, 0x3162, 0x3900, 0x3260, 0x3156, 0x3240,
// 0x3213, 0x3148 and 0x3154.
#include "model/settings/bit_clicks.h"

namespace family_3232 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

constexpr auto kRules3162 = JoinRows(std::array{kHeadsetLanguage, kEqualizer}, kVoxToHdVoice, kPromptToSensitivity);
// No intercom audio mix row, yet HD Intercom and HD Voice clear its bit as
// in the other groups.
constexpr auto kRules3260 = JoinRows(
    std::array{kHeadsetLanguage, kEqualizer, kVoxPhone, kVoxIntercom, kHdIntercom, kHdVoice}, kPromptToSensitivity);
constexpr auto kRules3156 =
    JoinRows(kHeadsetLanguageFirst, std::array{ClickRule{"HelpTextEqualizerMusicPresetsShort", 270, kCombo}},
             kVoxToHdVoice, kPromptToSensitivity);
constexpr auto kRules3148 = JoinRows(std::array{kUnitLanguage, kEqualizer, kAudioBoost}, kVoxToHdVoice, kAssistant,
                                     kPromptToSensitivity, kReachOutLast);

const ClickCase kCases3232[] = {{{}, kMusicPresetHeadsetRules}};
const ClickCase kCases3162[] = {{{}, kRules3162}};
const ClickCase kCases3260[] = {{{}, kRules3260}};
const ClickCase kCases3156[] = {{{}, kRules3156}};
const ClickCase kCases3148[] = {{{}, kRules3148}};
const ClickGroup kGroups[] = {
    {{0x3232, 0x3233}, kCases3232},         {{0x3162, 0x3900}, kCases3162}, {{0x3260}, kCases3260},
    {{0x3156, 0x3240, 0x3213}, kCases3156}, {{0x3148, 0x3154}, kCases3148},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3232
