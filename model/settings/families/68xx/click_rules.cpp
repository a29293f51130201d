// The click rules of 0x6811, 0x6815, 0x6822, 0x683A, 0x6846, 0x6847, 0x6848,
// 0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6828, 0x6810, 0x6840,
// 0x6839, 0x6806, 0x6821, 0x6825, 0x6808, 0x6812 and 0x6838.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"
#include "model/settings/word2_clicks.h"

namespace family_68xx {
namespace {

using namespace shared_clicks;
namespace bits = bit_clicks;
using namespace bit_clicks;
namespace fields = field_clicks;

constexpr ClickRule kRules6811[] = {kUnitLanguage,        kEqualizer,           bits::kVoxPhoneW0,
                                    bits::kVoicePromptW0, kVoxSensitivityPhone, bits::kVolumeManagementW0,
                                    kSensitivityWithRadio};

const ClickCase kCases6811[] = {{{}, kRules6811}};
constexpr ClickRule kRules683A[] = {kHeadsetLanguage,
                                    kEqualizer,
                                    kVoxPhoneW0,
                                    kVoicePromptW0,
                                    kVoxSensitivityPhone,
                                    kVolumeManagementW0,
                                    kSensitivityWithRadio,
                                    kReachOutW0,
                                    {"HelpTextAutomaticPowerOff", 180, SwitchAt(SETTING(AutoPowerOffW0At9))}};

constexpr ClickRule kRules6829[] = {kHeadsetLanguage,     kEqualizer,          kVoxPhoneW0,           kVoicePromptW0,
                                    kVoxSensitivityPhone, kVolumeManagementW0, kSensitivityWithRadio, kReachOutW0};

constexpr ClickRule kRules6840[] = {kHeadsetLanguage, kVoxPhoneW0, kVoicePromptW0, kVoxSensitivityPhone, kReachOutW0};
constexpr ClickRule kRules6806[] = {
    kHeadsetLanguage,      kEqualizer,
    kVoxPhoneW0,           kVoicePromptW0,
    kVoxSensitivityPhone,  kVolumeManagementW0,
    kSensitivityWithRadio, {"HelpTextFmStationGuide", 190, SwitchAt(SETTING(FmStationGuideW0At3))}};

constexpr ClickRule kRules6821[] = {kHeadsetLanguage,
                                    kVoxPhoneW0,
                                    kVoicePromptW0,
                                    kVoxSensitivityPhone,
                                    kVolumeManagementW0,
                                    kSensitivityWithRadio,
                                    {"HelpTextAudioBoost", 150, SwitchAt(SETTING(AudioBoostW0At7))},
                                    kReachOutW0,
                                    {"HelpTextAutoOnOff", 180, SwitchAt(SETTING(AutoOnOffW0At8))}};

constexpr ClickRule kRules6808[] = {kHeadsetLanguage,
                                    kEqualizer,
                                    kVoxPhoneW0,
                                    kVoicePromptW0,
                                    kVoxSensitivityPhone,
                                    {"HelpTextBackgroundAudioVolumeManagement", 220, SwitchAt(kVeilmixVolumeW0)},
                                    ChoiceRow("HelpTextBackgroundAudioSensitivityMusicOnly", 240)};

constexpr ClickRule kRules6812[] = {kHeadsetLanguage,    kVoxPhoneW0,           kVoicePromptW0, kVoxSensitivityPhone,
                                    kVolumeManagementW0, kSensitivityWithRadio, kReachOutW0};

const ClickCase kCases683A[] = {{{}, kRules683A}};
const ClickCase kCases6829[] = {{{}, kRules6829}};
const ClickCase kCases6840[] = {{{}, kRules6840}};
const ClickCase kCases6806[] = {{{}, kRules6806}};
const ClickCase kCases6821[] = {{{}, kRules6821}};
const ClickCase kCases6808[] = {{{}, kRules6808}};
const ClickCase kCases6812[] = {{{}, kRules6812}};
constexpr ClickRule kRules6838[] = {
    kHeadsetLanguage,      kEqualizer,           bits::kVoxPhoneW0,
    bits::kVoicePromptW0,  kVoxSensitivityPhone, bits::kVolumeManagementW0,
    kSensitivityWithRadio, bits::kReachOutW0,    {"HelpTextAutoOff", 180, SwitchAt(SETTING(AutoPowerOffW0At9))}};

const ClickCase kCases6838[] = {{{}, kRules6838}};
const ClickGroup kGroups[] = {
    {{0x6811}, kCases6811},
    {{0x6815, 0x6822}, kCases6801},
    {{0x683A, 0x6846, 0x6847, 0x6848}, kCases683A},
    {{0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6828, 0x6810}, kCases6829},
    {{0x6840}, kCases6840},
    {{0x6839}, kCases6840},
    {{0x6806}, kCases6806},
    {{0x6821, 0x6825}, kCases6821},
    {{0x6808}, kCases6808},
    {{0x6812}, kCases6812},
    {{0x6838}, kCases6838},
};

}  // namespace

std::span<const ClickGroup> ClickRules() { return kGroups; }

}  // namespace family_68xx
