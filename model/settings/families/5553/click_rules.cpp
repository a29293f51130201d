// The click rules of 0x5630, 0x5632, 0x5553, 0x5600, 0x6510 and 0x6500.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_5553 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

// --- single bits of w0 to w4 -------------------------------------------------------------

constexpr ClickRule kRules5630[] = {kVoxSensitivityPhone};
constexpr ClickRule kRules5553[] = {kEqualizer, kHdVoiceW0Bit, kVoicePrompt, kFmGuide,
                                    kHeadsetLanguageWithVoiceCommand};

constexpr ClickRule kRules5600[] = {kHeadsetLanguageWithVoiceCommand,
                                    kVoxPhone,
                                    kHdVoiceW0Bit,
                                    kVoicePrompt,
                                    kFmGuide,
                                    kVoxSensitivityPhone,
                                    VolumeManagement(WordBit(1, 10)),
                                    kSensitivityWithRadio,
                                    {"HelpTextMeshReachOut", 240, SwitchAt(WordBit(2, 5))}};

constexpr ClickRule kRules6510[] = {kEqualizer,           kVoxPhone,
                                    kHdVoiceW0Bit,        kVoicePrompt,
                                    kVoxSensitivityPhone, VolumeManagement(WordBit(1, 10)),
                                    kSensitivityWithRadio};

// The one row is a choice; a press on any other switch column does nothing.
const ClickCase kCases5630[] = {
    {{}, kRules5630, OtherRows::Nothing, OtherRows::Nothing},
};

const ClickCase kCases5553[] = {{{}, kRules5553}};
const ClickCase kCases5600[] = {{{}, kRules5600}};
const ClickCase kCases6510[] = {{{}, kRules6510}};
const ClickGroup kGroups[] = {
    {{0x5630, 0x5632}, kCases5630},
    {{0x5553}, kCases5553},
    {{0x5600}, kCases5600},
    {{0x6510, 0x6500}, kCases6510},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5553
