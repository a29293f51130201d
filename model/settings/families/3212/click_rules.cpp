// The click rules of 0x3215, 0x3212, 0x321A, 0x3216, 0x3219 and 0x3221.
#include "model/settings/bit_clicks.h"

namespace family_3212 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;

// --- 0x3215 ---------------------------------------------------------------------------

// The mix locks HD Intercom while it is on, and with no HD Voice row it
// turns HD Intercom off alone.
constexpr Effect kHdIntercomOff[] = {Write(kHdIntercomBit, 0), kRebuild};
constexpr Effect kMixLocksAndTurnsHdIntercomOff[] = {Relock({kHdIntercomBit}),
                                                     If(When(kIntercomMixBit, Test::NonZero), {}, kHdIntercomOff)};

// The HD speaker accessory and the four-bit equaliser.
constexpr auto kHdSpeakerEffects3215 = HdSpeakerEffects(SETTING(AudioEqualizerW3At11To14));

// The HD speaker accessory (row 2) stores speaker code 8 for Enable, 10 for
// Disable.
constexpr ClickRule kRules3215[] = {
    kHeadsetLanguage,
    kAudioBoost,
    {"HelpTextHdSpeakerAccessory", 180, Constants(kSpeakerCodeW4, 0, 2), kHdSpeakerEffects3215},
    kEqualizerBySpeakers,
    kVoxPhone,
    kVoxIntercom,
    IntercomAudioMix(kMixLocksAndTurnsHdIntercomOff),
    kHdIntercom,
    kVoicePrompt,
    kSidetone,
    kNoiseReduction,
    kFmGuide,
    kVoxSensitivity,
    kSmartVolume,
    kVolumeManagement,
    kSensitivityWithRadio};

// --- 0x3212, 0x321A, 0x3216, 0x3219 and 0x3221 -------------------------------------------

// The standard and the partner layouts; 0x3221 the partner one without
// Reach-Out.
constexpr auto kRules3212Standard = StandardLayout(kAudioBoost);
constexpr auto kRules3212Partner = PartnerLayout(kAudioBoost);
constexpr auto kRules3221 = JoinRows(kHeadsetLanguageFirst, kPartnerAccessories, std::array{kAudioBoost}, kVoxToHdVoice,
                                     kAssistant, kPromptToSensitivity);

const ClickCase kCases3215[] = {{{}, kRules3215}};
const ClickCase kCases3212[] = {
    {{.accessories = kStandardCodes}, kRules3212Standard},
    {{.accessories = kPartnerCodes}, kRules3212Partner},
};

const ClickCase kCases3221[] = {{{}, kRules3221}};
const ClickGroup kGroups[] = {
    {{0x3215}, kCases3215},
    {{0x3212, 0x321A, 0x3216, 0x3219}, kCases3212},
    {{0x3221}, kCases3221},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3212
