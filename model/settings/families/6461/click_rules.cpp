// The click rules of 0x6481, 0x6491, 0x6461, 0x6310, 0x6340, 0x3080, 0x3070,
// 0x6320, 0x6335 and 0x6330.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_6461 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// The audio mix locks nothing here: no row depends on it.
constexpr ClickRule kRules6461[] = {{"HelpTextBackgroundVolume", 280, kCombo}, AudioMix()};
const ClickCase kCases6461[] = {{{}, kRules6461, OtherRows::Nothing, OtherRows::Nothing}};
constexpr ClickRule kRules6310[] = {kUnitLanguage, kVoicePrompt};
constexpr ClickRule kRules3080[] = {kUnitLanguage, kVoicePrompt, kSidetone};
constexpr ClickRule kRules3070[] = {kUnitLanguage, kVoicePrompt, kFmGuide, kSidetone};

// 0x6320, 0x6335 and 0x6330: three groups with these rules.
constexpr ClickRule kRules6320[] = {kUnitLanguage, kVoxPhone, kHdVoice, kHdIntercom, kVoicePrompt, kNoiseReduction};
const ClickCase kCases6310[] = {{{}, kRules6310}};
const ClickCase kCases3080[] = {{{}, kRules3080}};

// 0x3070 in device state 4, without its FM Station Guide, has 0x3080's rows.
const ClickCase kCases3070[] = {{{.states = kDeviceState4}, kRules3080}, {{}, kRules3070}};
const ClickCase kCases6320[] = {{{}, kRules6320}};
const ClickGroup kGroups[] = {
    {{0x6481, 0x6491, 0x6461}, kCases6461},
    {{0x6310, 0x6340}, kCases6310},
    {{0x3080}, kCases3080},
    {{0x3070}, kCases3070},
    {{0x6320}, kCases6320},
    {{0x6335}, kCases6320},
    {{0x6330}, kCases6320},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_6461
