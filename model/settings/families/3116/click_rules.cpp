// The click rules of 0x3116, 0x3130, 0x3118, 0x3800, 0x3136 and 0x3142.
#include "model/settings/bit_clicks.h"
#include "model/settings/field_clicks.h"

namespace family_3116 {
namespace click_rules {

using namespace shared_clicks;
using namespace bit_clicks;
namespace bits = bit_clicks;

// 0x3118: HD Intercom without the mix.
constexpr ClickRule kRules3118[] = {kUnitLanguage,     kAudioBoost,          kVoxPhone, kHdIntercomAlone,
                                    kVoicePrompt,      kNoiseReduction,      kFmGuide,  kVoxSensitivity,
                                    kVolumeManagement, kSensitivityWithRadio};

const ClickCase kCases3116[] = {
    // 0x3116: the rows of 0x3110 from 2.1, with the guest mode below 2.0 only.
    {{.firmware = BelowFirmware(2, 0)}, kFamilyRulesWithLanguage},
    {{.firmware = FromFirmware(2, 0)}, kFamilyRulesWithLanguageWithoutGuestMode},
};

// No rows: neither a help button nor a switch press does anything.
const ClickCase kCases3130[] = {{{}, {}, OtherRows::Nothing, OtherRows::Nothing}};
const ClickCase kCases3118[] = {{{}, kRules3118}};

// 0x3136 stores Enable as a set bit, 0x3142 as a clear one.
constexpr ClickRule VolumeManagementW1(Target target) {
  return {"HelpTextBackgroundAudioVolumeManagementWithRadio", 220, target};
}

// The FM radio and smartphone connection boxes are taller on 0x3136.
constexpr ClickRule FmRadio(int height) { return {"HelpTextFmRadio", height, SwitchAt(Word(39))}; }

constexpr ClickRule Smartphone(int height) { return {"HelpTextSmartphoneConnection", height, SwitchAt(Word(40))}; }

// --- 0x3800, 0x3136, 0x3142 -------------------------------------------------------------

constexpr ClickRule kRules3800[] = {kUnitLanguage,
                                    bits::kVoicePrompt,
                                    bits::kSidetone,
                                    bits::kFmGuide,
                                    {"HelpTextMeshVoxSensitivity", 240, kCombo},
                                    {"HelpTextMeshReachOut", 240, SwitchAt(WordBit(3, 10))}};

// Rows 6 and 7 exist from firmware 1.2 only.
constexpr ClickRule kRules3136[] = {kUnitLanguage,
                                    bits::kVoicePrompt,
                                    bits::kSidetone,
                                    bits::kFmGuide,
                                    VolumeManagementW1(SwitchAt(WordBit(1, 6))),
                                    kSensitivityWithRadio,
                                    FmRadio(240),
                                    Smartphone(240)};

// Rows 5 and 6 exist from firmware 1.0 number 5 only.
constexpr ClickRule kRules3142[] = {kUnitLanguage,
                                    bits::kSidetone,
                                    bits::kFmGuide,
                                    VolumeManagementW1(SwitchAt(WordBit(1, 6), Sense::OffWhenSet)),
                                    {"HelpTextMicSensitivity", 240, kCombo},
                                    FmRadio(190),
                                    Smartphone(190)};

const ClickCase kCases3800[] = {CaseWithoutRefresh({}, kRules3800)};
const ClickCase kCases3136[] = {CaseWithoutRefresh({}, kRules3136)};
const ClickCase kCases3142[] = {CaseWithoutRefresh({}, kRules3142)};
const ClickGroup kGroups[] = {
    {{0x3116}, kCases3116}, {{0x3130}, kCases3130}, {{0x3118}, kCases3118},
    {{0x3800}, kCases3800}, {{0x3136}, kCases3136}, {{0x3142}, kCases3142},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_3116
