// The combo rules of the families whose lowest product id is below 0x3200:
// most without conditions, five chosen by the firmware and, for some, the
// device state or the speaker accessory code.
#include "model/settings/shared_combos.h"

namespace combo_rules_below_3200 {

using shared_combos::Equalizer3Bits;
using shared_combos::Equalizer4Bits;
using shared_combos::kHeadsetLanguage;
using shared_combos::kUnitLanguage;
using shared_combos::Sensitivity;
using shared_combos::SmartVolume;
using shared_combos::Vox;

// --- families without conditions ------------------------------------------------------

constexpr ComboRule kRules0068[] = {
    {0, "Headset Language", SETTING(DeviceLanguageW2), kIndex},
    {1, "Audio Equalizer", SETTING(AudioEqualizerW1At4To7), kIndex},
    {4, "VOX Sensitivity", SETTING(VoxSensitivityW1At8To11), kIndex},
    {6, "Intercom-audio Veilmix Sensitivity", SETTING(VeilmixSensitivityW1At12To15), kIndex},
};
// 0x2030 and the 0x43xx-0x46xx ids share these two rows. The Veilmix row stores into Word0 by
// kTenMinusIndex, as the 0x4210 Sensitivity helper does.
constexpr ComboRule kRules2030[] = {
    {1, "Intercom-audio Veilmix Sensitivity", SETTING(Word0), kTenMinusIndex},
    {4, "Smart Volume Control", SETTING(SmartVolumeW2At1To4), kIndex},
};
// The three language lists share one setting and mapping and differ only in row or label: Headset
// Language at 3 for 0x3052, Unit Language at 0 for 0x3070, and Headset Language at 0 for 0x3085.
constexpr ComboRule kRules3052[] = {{3, "Headset Language", SETTING(DeviceLanguageW1At0To3), kIndex}};
constexpr ComboRule kRules3070[] = {{0, "Unit Language", SETTING(DeviceLanguageW1At0To3), kIndex}};
constexpr ComboRule kRules3085[] = {{0, "Headset Language", SETTING(DeviceLanguageW1At0To3), kIndex}};
constexpr ComboRule kRules3118[] = {kUnitLanguage, Vox(7), Sensitivity(9)};
// Unit language only, for 0x3124, 0x3126, 0x3144 and 0x3152.
constexpr ComboRule kRules3124[] = {kUnitLanguage};
constexpr ComboRule kRules3127[] = {Vox(11), SmartVolume(12), Sensitivity(14)};
constexpr ComboRule kRules3128[] = {{0, "Channel Setting", SETTING(ChannelSettingW3At6To9), kIndexPlusOne}};
constexpr ComboRule kRules3136[] = {kUnitLanguage, Sensitivity(5)};
constexpr ComboRule kRules3140[] = {kUnitLanguage, Vox(11), SmartVolume(12), Sensitivity(14)};
// Row 4 uses the same setting and mapping as 0x3800's row 4 in the 0x3200 rules, under another
// label.
constexpr ComboRule kRules3142[] = {kUnitLanguage,
                                    {4, "Microphone sensitivity", SETTING(VeilmixSensitivityW1At7To9), kIndexPlusOne}};
// The only unconditional list in this file with Equalizer3Bits, placed at 17, four rows after
// Sensitivity.
constexpr ComboRule kRules3146[] = {kUnitLanguage, Vox(10), SmartVolume(11), Sensitivity(13), Equalizer3Bits(17)};
constexpr ComboRule kRules3148[] = {kUnitLanguage, Equalizer4Bits(1), Vox(13), SmartVolume(14), Sensitivity(16)};
// Unlike kRules3070, this reads the language from the At4To7 setting.
constexpr ComboRule kRules3150[] = {{0, "Unit Language", SETTING(DeviceLanguageW1At4To7), kIndex}};
// Also serves 0x3213, 0x3240 and 0x3900, although their ids lie above 0x3200; k3132Below11 holds
// the same five rows.
constexpr ComboRule kRules3156[] = {kHeadsetLanguage, Equalizer4Bits(1), Vox(11), SmartVolume(12), Sensitivity(14)};

// Each always case has an empty condition, so the family's single list applies whatever its
// firmware or states.
const ComboCase kCases0068[] = {{"always", {}, kRules0068}};
const ComboCase kCases2030[] = {{"always", {}, kRules2030}};
const ComboCase kCases3052[] = {{"always", {}, kRules3052}};
const ComboCase kCases3070[] = {{"always", {}, kRules3070}};
const ComboCase kCases3085[] = {{"always", {}, kRules3085}};
const ComboCase kCases3118[] = {{"always", {}, kRules3118}};
const ComboCase kCases3124[] = {{"always", {}, kRules3124}};
const ComboCase kCases3127[] = {{"always", {}, kRules3127}};
const ComboCase kCases3128[] = {{"always", {}, kRules3128}};
const ComboCase kCases3136[] = {{"always", {}, kRules3136}};
const ComboCase kCases3140[] = {{"always", {}, kRules3140}};
const ComboCase kCases3142[] = {{"always", {}, kRules3142}};
const ComboCase kCases3146[] = {{"always", {}, kRules3146}};
const ComboCase kCases3148[] = {{"always", {}, kRules3148}};
const ComboCase kCases3150[] = {{"always", {}, kRules3150}};
const ComboCase kCases3156[] = {{"always", {}, kRules3156}};

// --- 0x3110: by the firmware and, from 3.1, device state 4 -----------------------------

constexpr ComboRule k3110Below11[] = {Vox(10), SmartVolume(11), Sensitivity(13)};
constexpr ComboRule k3110Below21[] = {Vox(11), SmartVolume(12), Sensitivity(14)};
// From 2.1 the unit language row appears at 0, and Vox moves from 11 to 12.
constexpr ComboRule k3110Below30[] = {kUnitLanguage, Vox(12), SmartVolume(13), Sensitivity(15)};
constexpr ComboRule k3110Below31[] = {kUnitLanguage, Vox(11), SmartVolume(12), Sensitivity(14)};
// From 3.1 the equaliser is added at 16 or 17, one number lower in state 4 like the other rows.
constexpr ComboRule k3110State4[] = {kUnitLanguage, Vox(9), SmartVolume(10), Sensitivity(12), Equalizer3Bits(16)};
constexpr ComboRule k3110OtherState[] = {kUnitLanguage, Vox(10), SmartVolume(11), Sensitivity(13), Equalizer3Bits(17)};

// OneOf({4}) and NoneOf({4}) split the states, so from 3.1 exactly one of the last two cases
// matches.
const ComboCase kCases3110[] = {
    {"fw < 1.1", {.firmware = BelowFirmware(1, 1)}, k3110Below11},
    {"1.1 <= fw < 2.1", {.firmware = BetweenFirmware(1, 1, 2, 1)}, k3110Below21},
    {"2.1 <= fw < 3.0", {.firmware = BetweenFirmware(2, 1, 3, 0)}, k3110Below30},
    {"3.0 <= fw < 3.1", {.firmware = BetweenFirmware(3, 0, 3, 1)}, k3110Below31},
    {"fw >= 3.1, probe A = 4", {.firmware = FromFirmware(3, 1), .states = ValueSet::OneOf({4})}, k3110State4},
    {"fw >= 3.1, probe A not 4", {.firmware = FromFirmware(3, 1), .states = ValueSet::NoneOf({4})}, k3110OtherState},
};

// --- 0x3112: by the firmware; from 3.3 the speakers choose between Audio Boost
// (row 14) and the equaliser (row 16), and a speaker turns Audio Boost off.

constexpr Effect kSpeakersB[] = {WriteIf(WordBit(0, 10), 1, When(SETTING(SpeakerAccessoryW3At14To15), Test::NonZero)),
                                 RebuildRows({14, 16, -1, -1})};

constexpr ComboRule k3112Below11[] = {Vox(10), SmartVolume(11), Sensitivity(13)};
constexpr ComboRule k3112Below30[] = {Vox(11), SmartVolume(12), Sensitivity(14)};
// Between 3.0 and 3.1 the rows return to the below-1.1 layout, as 0x3114 does from 3.0.
constexpr ComboRule k3112Below31[] = {Vox(10), SmartVolume(11), Sensitivity(13)};
constexpr ComboRule k3112Below33[] = {Vox(9), SmartVolume(10), Sensitivity(12), Equalizer3Bits(16)};
// From 3.3 the Speakers row sits at 15, between Sensitivity and the equaliser. Its effects list
// the write to WordBit(0, 10), guarded by When(..., Test::NonZero) on the accessory setting,
// before the rebuild of rows 14 and 16.
constexpr ComboRule k3112From33[] = {Vox(9),
                                     SmartVolume(10),
                                     Sensitivity(12),
                                     {15, "Speakers", SETTING(SpeakerAccessoryW3At14To15), kIndex, kSpeakersB},
                                     Equalizer3Bits(16)};

// The five ranges meet at 1.1, 3.0, 3.1 and 3.3, so each firmware picks one case.
const ComboCase kCases3112[] = {
    {"fw < 1.1", {.firmware = BelowFirmware(1, 1)}, k3112Below11},
    {"1.1 <= fw < 3.0", {.firmware = BetweenFirmware(1, 1, 3, 0)}, k3112Below30},
    {"3.0 <= fw < 3.1", {.firmware = BetweenFirmware(3, 0, 3, 1)}, k3112Below31},
    {"3.1 <= fw < 3.3", {.firmware = BetweenFirmware(3, 1, 3, 3)}, k3112Below33},
    {"fw >= 3.3", {.firmware = FromFirmware(3, 3)}, k3112From33},
};

// --- 0x3114 and 0x3116: by the firmware --------------------------------------------------

constexpr ComboRule k3114Below11[] = {Vox(10), SmartVolume(11), Sensitivity(13)};
constexpr ComboRule k3114Below30[] = {Vox(11), SmartVolume(12), Sensitivity(14)};
constexpr ComboRule k3114From30[] = {Vox(10), SmartVolume(11), Sensitivity(13)};

const ComboCase kCases3114[] = {
    {"fw < 1.1", {.firmware = BelowFirmware(1, 1)}, k3114Below11},
    {"1.1 <= fw < 3.0", {.firmware = BetweenFirmware(1, 1, 3, 0)}, k3114Below30},
    {"fw >= 3.0", {.firmware = FromFirmware(3, 0)}, k3114From30},
};

constexpr ComboRule k3116Below20[] = {kUnitLanguage, Vox(12), SmartVolume(13), Sensitivity(15)};
// At 2.0 each row after the language drops by one, so Vox goes from 12 to 11.
constexpr ComboRule k3116From20[] = {kUnitLanguage, Vox(11), SmartVolume(12), Sensitivity(14)};

const ComboCase kCases3116[] = {
    {"fw < 2.0", {.firmware = BelowFirmware(2, 0)}, k3116Below20},
    {"fw >= 2.0", {.firmware = FromFirmware(2, 0)}, k3116From20},
};

// --- 0x3132, 0x3134: by the firmware and the accessory code; with a speaker
// accessory (codes 8-15) the speakers row leads the equaliser (row 3) and
// Audio Boost (row 4).

constexpr Effect kSpeakersA[] = {RebuildRows({3, 4, -1, -1})};

// Identical to kRules3156; this is the layout used before the accessory code is consulted.
constexpr ComboRule k3132Below11[] = {kHeadsetLanguage, Equalizer4Bits(1), Vox(11), SmartVolume(12), Sensitivity(14)};
// Same rows as AccessoryLayout<13>::kWithout in the 0x3200 rules.
constexpr ComboRule k3132NoSpeakers[] = {kHeadsetLanguage, Equalizer4Bits(1), Vox(13), SmartVolume(14),
                                         Sensitivity(16)};
// The equaliser is listed before the Speakers row, but the row numbers still run Speakers 2,
// equaliser 3, Vox 15, Smart Volume 16, Sensitivity 18. The speaker pick rebuilds rows 3 and 4.
constexpr ComboRule k3132Speakers[] = {
    kHeadsetLanguage, Equalizer4Bits(3), {2, "Speakers", SETTING(SpeakerAccessoryW4At0To3), kIndex, kSpeakersA},
    Vox(15),          SmartVolume(16),   Sensitivity(18)};

// Below 1.1 the accessory code is not consulted. From 1.1, codes 0-7 and 8-15 split as in the
// 0x3200 speaker families, for 0x3132 and 0x3134.
const ComboCase kCases3132[] = {
    {"fw < 1.1", {.firmware = BelowFirmware(1, 1)}, k3132Below11},
    {"fw >= 1.1, accessory 0-7",
     {.firmware = FromFirmware(1, 1), .accessories = ValueSet::Range(0, 7)},
     k3132NoSpeakers},
    {"fw >= 1.1, accessory 8-15",
     {.firmware = FromFirmware(1, 1), .accessories = ValueSet::Range(8, 15)},
     k3132Speakers},
};

// Ids from distant ranges share these tables, such as the 0x68xx units in 0x0068's group and the
// 0x43xx-0x46xx ids in 0x2030's.
const ComboGroup kGroups[] = {
    {{0x0068, 0x6806, 0x6810, 0x6828, 0x6829, 0x6830, 0x6838, 0x683A, 0x6846, 0x6847, 0x6848}, kCases0068},
    {{0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}, kCases2030},
    {{0x3052, 0x3072, 0x3082, 0x6322}, kCases3052},
    {{0x3070, 0x3080, 0x4050, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340}, kCases3070},
    {{0x3085}, kCases3085},
    {{0x3118}, kCases3118},
    {{0x3124, 0x3126, 0x3144, 0x3152}, kCases3124},
    {{0x3127}, kCases3127},
    {{0x3128}, kCases3128},
    {{0x3136}, kCases3136},
    {{0x3140}, kCases3140},
    {{0x3142}, kCases3142},
    {{0x3146}, kCases3146},
    {{0x3148, 0x3154}, kCases3148},
    {{0x3150}, kCases3150},
    {{0x3156, 0x3162, 0x3170, 0x3213, 0x3240, 0x3900}, kCases3156},
    {{0x3110}, kCases3110},
    {{0x3112}, kCases3112},
    {{0x3114}, kCases3114},
    {{0x3116}, kCases3116},
    {{0x3132, 0x3134}, kCases3132},
};

}  // namespace combo_rules_below_3200

// Returns a span over the static table, so it stays valid for the program's life.
std::span<const ComboGroup> ComboRulesBelow3200() { return combo_rules_below_3200::kGroups; }
