// The click rules of 0x3211.
#include "model/settings/bit_clicks.h"

namespace family_3211 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

constexpr ClickRule kAudioBoostVolume{"HelpTextAudioBoostVolume", 150, SwitchAt(kAudioBoostBit, Sense::OffWhenSet)};

// --- 0x3211 ---------------------------------------------------------------------------

// The standard or the partner accessories' rows; any device state but 4
// adds the FM Station Guide; Zedo Reach-Out and Audio Boost end them all.
constexpr std::array kStandardHead{kHeadsetLanguage, kEqualizerBySpeakers};
constexpr std::array kPartnerHead{kHeadsetLanguage, kPartnerMicrophone, kSpeakers, kPartnerEqualizerBySpeakers};
constexpr std::array kTail{kReachOut, kAudioBoostVolume};
constexpr auto kRules3211StandardState4 = JoinRows(kStandardHead, kVoxToHdVoice, kSoundSwitches, kTuning, kTail);
constexpr auto kRules3211PartnerState4 = JoinRows(kPartnerHead, kVoxToHdVoice, kSoundSwitches, kTuning, kTail);
constexpr auto kRules3211Standard =
    JoinRows(kStandardHead, kVoxToHdVoice, kSoundSwitches, kFmGuideRule, kTuning, kTail);
constexpr auto kRules3211Partner = JoinRows(kPartnerHead, kVoxToHdVoice, kSoundSwitches, kFmGuideRule, kTuning, kTail);

const ClickCase kCases3211[] = {
    {{.states = kDeviceState4, .accessories = kStandardCodes}, kRules3211StandardState4},
    {{.states = kDeviceState4, .accessories = kPartnerCodes}, kRules3211PartnerState4},
    {{.states = kOtherDeviceStates, .accessories = kStandardCodes}, kRules3211Standard},
    {{.states = kOtherDeviceStates, .accessories = kPartnerCodes}, kRules3211Partner},
};

const ClickGroup kGroups[] = {
    {{0x3211}, kCases3211},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3211
