// The click rules of 0x3320, 0x3310 and 0x3330.
#include "model/settings/bit_clicks.h"

namespace family_3320 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

// The HD speaker accessory unlocks the equaliser (the row after it).
constexpr Effect kHdSpeakerUnlocksEqualizer[] = {Relock({SETTING(AudioEqualizerW3At11To14)})};
constexpr ClickRule kHdSpeakerW1{"HelpTextHdSpeakerAccessory", 180, SwitchAt(kHdSpeakerW1Bit13),
                                 kHdSpeakerUnlocksEqualizer};

constexpr std::array kUnitLanguageRule{kUnitLanguage};
constexpr std::array kEqualizerToEnd{
    kEqualizer,      kVoxPhone,    kVoxIntercom,      kIntercomAudioMix,     kHdIntercom,
    kHdVoice,        kVoicePrompt, kSidetone,         kNoiseReduction,       kFmGuide,
    kVoxSensitivity, kSmartVolume, kVolumeManagement, kSensitivityWithRadio, kAdvancedFeatures};
constexpr auto kRules3320 = JoinRows(kUnitLanguageRule, kEqualizerToEnd);
// 0x3310 and 0x3330: the HD speaker accessory ahead of the equaliser.
constexpr auto kRules3310 = JoinRows(kUnitLanguageRule, std::array{kHdSpeakerW1}, kEqualizerToEnd);

const ClickCase kCases3320[] = {{{}, kRules3320}};
const ClickCase kCases3310[] = {{{}, kRules3310}};
const ClickCase kCases3330[] = {{{}, kRules3310}};
const ClickGroup kGroups[] = {
    {{0x3320}, kCases3320},
    {{0x3310}, kCases3310},
    {{0x3330}, kCases3330},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3320
