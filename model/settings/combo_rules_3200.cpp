// The combo rules of the families whose lowest product id lies from 0x3200
// to 0x4FFF, 0x4210 apart: the 0x32xx headsets, whose speaker accessory
// (codes 8-15) adds a Speakers row that rebuilds the equaliser after it,
// the 0x33xx and 0x34xx units, and the 0x35xx units' channel rows.
#include "model/settings/shared_combos.h"

namespace combo_rules_3200 {

using shared_combos::Equalizer4Bits;
using shared_combos::EqualizerW1;
using shared_combos::HeadsetLanguageW1;
using shared_combos::kHeadsetLanguage;
using shared_combos::kUnitLanguage;
using shared_combos::Sensitivity;
using shared_combos::SmartVolume;
using shared_combos::SourcePriority;
using shared_combos::UnitLanguageW1;
using shared_combos::Vox;
using shared_combos::VoxW1At9;

// A speaker choice rebuilds the equaliser row after it; a few products
// enable Audio Boost (row 4) first.
constexpr Effect kEqualizerRow3[] = {RebuildRows({3, -1, -1, -1})};
// Used only by 0x3223. Its Speakers row is row 1, so the equaliser it rebuilds is row 2 rather
// than 3. As in every list here, the unused slots of the four are -1.
constexpr Effect kEqualizerRow2[] = {RebuildRows({2, -1, -1, -1})};
// This is the only list here that names two rows: Audio Boost's row 4 ahead of the equaliser's row
// 3. It reaches only the 0x3210 group, through AccessoryLayout::kWithEnablingBoost.
constexpr Effect kBoostAndEqualizer[] = {RebuildRows({4, 3, -1, -1})};
// Every Speakers row reads the accessory code from the same setting by kIndex. Callers choose the
// row (2 for the accessory layouts and 0x3221, 1 for 0x3223) and which rows the pick rebuilds.
constexpr ComboRule Speakers(int row, std::span<const Effect> effects) {
  return {row, "Speakers", SETTING(SpeakerAccessoryW4At0To3), kIndex, effects};
}
// The Word0 channel row is row 0 wherever it is used. It stands alone for 0x3500, 0x3540 and
// 0x3570 below 1.4.3, and sits ahead of Volume in the 0x3560 and 0x3570 lists.
constexpr ComboRule Channel(int row) { return {row, "Channel", SETTING(Word0), kIndexPlusOne}; }

// --- families without conditions ------------------------------------------------------

constexpr ComboRule kRules3215[] = {kHeadsetLanguage, Equalizer4Bits(3), Vox(12), SmartVolume(13), Sensitivity(15)};
constexpr ComboRule kRules321B[] = {EqualizerW1(0), SourcePriority(3), HeadsetLanguageW1(6)};
constexpr ComboRule kRules321D[] = {kHeadsetLanguage, Equalizer4Bits(1), Vox(10)};
// Holds the same six rows as AccessoryLayout<13>::kWith, but 0x3221 gets them with no accessory
// condition, so its Speakers row is always present.
constexpr ComboRule kRules3221[] = {
    kHeadsetLanguage, Speakers(2, kEqualizerRow3), Equalizer4Bits(3), Vox(15), SmartVolume(16), Sensitivity(18)};
// Each row after Speakers is one number below 0x3221's (equaliser 2, Vox 13). It keeps the spacing
// seen across these lists: Smart Volume at Vox plus one, Sensitivity at Vox plus three.
constexpr ComboRule kRules3223[] = {
    kHeadsetLanguage, Speakers(1, kEqualizerRow2), Equalizer4Bits(2), Vox(13), SmartVolume(14), Sensitivity(16)};
constexpr ComboRule kRules3232[] = {kHeadsetLanguage, Equalizer4Bits(1), Vox(13), SmartVolume(14), Sensitivity(16)};
constexpr ComboRule kRules3260[] = {kHeadsetLanguage, Equalizer4Bits(1), Vox(10), SmartVolume(11), Sensitivity(13)};
constexpr ComboRule kRules3300[] = {UnitLanguageW1(0), EqualizerW1(1), SourcePriority(5)};
constexpr ComboRule kRules3310[] = {kUnitLanguage, Equalizer4Bits(2), Vox(12), SmartVolume(13), Sensitivity(15)};
constexpr ComboRule kRules3320[] = {kUnitLanguage, Equalizer4Bits(1), Vox(11), SmartVolume(12), Sensitivity(14)};
constexpr ComboRule kRules3340[] = {EqualizerW1(1), SourcePriority(5), UnitLanguageW1(8)};
constexpr ComboRule kRules3341[] = {EqualizerW1(0), SourcePriority(4), UnitLanguageW1(7)};
// 0x3350 and 0x3370 differ only in the Vox row, 9 against 10. 0x3410 is 0x3370's list with an
// equaliser added at row 11.
constexpr ComboRule kRules3350[] = {SourcePriority(3), HeadsetLanguageW1(6), VoxW1At9(9)};
constexpr ComboRule kRules3370[] = {SourcePriority(3), HeadsetLanguageW1(6), VoxW1At9(10)};
constexpr ComboRule kRules3400[] = {EqualizerW1(0), HeadsetLanguageW1(4)};
constexpr ComboRule kRules3410[] = {SourcePriority(3), HeadsetLanguageW1(6), VoxW1At9(10), EqualizerW1(11)};
constexpr ComboRule kRules3500[] = {Channel(0)};
constexpr ComboRule kRules3701[] = {SourcePriority(3), VoxW1At9(8)};
// Row 4 and its setting match 0x3142's Microphone sensitivity row in the below-0x3200 rules; only
// the label differs.
constexpr ComboRule kRules3800[] = {
    kUnitLanguage, {4, "Zedo Intercom Vox Sensitivity", SETTING(VeilmixSensitivityW1At7To9), kIndexPlusOne}};

// Each case here is labelled always and carries an empty condition, so the family's single rule
// list applies whatever its firmware, states or accessory code.
const ComboCase kCases3215[] = {{"always", {}, kRules3215}};
const ComboCase kCases321B[] = {{"always", {}, kRules321B}};
const ComboCase kCases321D[] = {{"always", {}, kRules321D}};
const ComboCase kCases3221[] = {{"always", {}, kRules3221}};
const ComboCase kCases3223[] = {{"always", {}, kRules3223}};
const ComboCase kCases3232[] = {{"always", {}, kRules3232}};
const ComboCase kCases3260[] = {{"always", {}, kRules3260}};
const ComboCase kCases3300[] = {{"always", {}, kRules3300}};
const ComboCase kCases3310[] = {{"always", {}, kRules3310}};
const ComboCase kCases3320[] = {{"always", {}, kRules3320}};
const ComboCase kCases3340[] = {{"always", {}, kRules3340}};
const ComboCase kCases3341[] = {{"always", {}, kRules3341}};
const ComboCase kCases3350[] = {{"always", {}, kRules3350}};
const ComboCase kCases3370[] = {{"always", {}, kRules3370}};
const ComboCase kCases3400[] = {{"always", {}, kRules3400}};
const ComboCase kCases3410[] = {{"always", {}, kRules3410}};
const ComboCase kCases3500[] = {{"always", {}, kRules3500}};
const ComboCase kCases3701[] = {{"always", {}, kRules3701}};
const ComboCase kCases3800[] = {{"always", {}, kRules3800}};

// --- the speaker-accessory families: without a speaker accessory (codes 0-7)
// the Speakers row is missing and the rows after it move up by two.

constexpr ValueSet kNoSpeakers = ValueSet::Range(0, 7);
// The two ranges meet at 7 and 8 without overlap, so each pair of accessory cases below splits
// codes 0-15 between them.
constexpr ValueSet kSpeakers = ValueSet::Range(8, 15);

// kVoxWithout is the Vox row when no speaker accessory is present, and the other rows derive from
// it. For example, AccessoryLayout<13> gives Vox 13, Smart Volume 14, Sensitivity 16 without
// speakers, and 15, 16, 18 with them.
template <int kVoxWithout>
struct AccessoryLayout {
  static constexpr ComboRule kWithout[] = {kHeadsetLanguage, Equalizer4Bits(1), Vox(kVoxWithout),
                                           SmartVolume(kVoxWithout + 1), Sensitivity(kVoxWithout + 3)};
  // Differs from kWith only in its effect: picking speakers rebuilds row 4 as well as row 3.
  static constexpr ComboRule kWithEnablingBoost[] = {
      kHeadsetLanguage,     Speakers(2, kBoostAndEqualizer), Equalizer4Bits(3),
      Vox(kVoxWithout + 2), SmartVolume(kVoxWithout + 3),    Sensitivity(kVoxWithout + 5)};
  static constexpr ComboRule kWith[] = {
      kHeadsetLanguage,     Speakers(2, kEqualizerRow3),  Equalizer4Bits(3),
      Vox(kVoxWithout + 2), SmartVolume(kVoxWithout + 3), Sensitivity(kVoxWithout + 5)};
};

using Layout11 = AccessoryLayout<11>;
using Layout13 = AccessoryLayout<13>;
using Layout10 = AccessoryLayout<10>;

// Below 1.1 the accessory code is not consulted and Vox is row 11. From 1.1 Vox moves to 13
// without speakers or 15 with them, and this is the only family that takes the boost-enabling
// layout; it serves 0x3210, 0x3218 and 0x321C.
const ComboCase kCases3210[] = {
    {"fw < 1.1", {.firmware = BelowFirmware(1, 1)}, Layout11::kWithout},
    {"fw >= 1.1, accessory 0-7", {.firmware = FromFirmware(1, 1), .accessories = kNoSpeakers}, Layout13::kWithout},
    {"fw >= 1.1, accessory 8-15",
     {.firmware = FromFirmware(1, 1), .accessories = kSpeakers},
     Layout13::kWithEnablingBoost},
};
// OneOf({4}) and NoneOf({4}) split every state value, so together with the accessory ranges the
// four cases form a grid. State 4 uses Vox row 10 (12 with speakers); any other state uses row 11
// (13 with speakers).
const ComboCase kCases3211[] = {
    {"probe A = 4, accessory 0-7", {.states = ValueSet::OneOf({4}), .accessories = kNoSpeakers}, Layout10::kWithout},
    {"probe A = 4, accessory 8-15", {.states = ValueSet::OneOf({4}), .accessories = kSpeakers}, Layout10::kWith},
    {"probe A not 4, accessory 0-7", {.states = ValueSet::NoneOf({4}), .accessories = kNoSpeakers}, Layout11::kWithout},
    {"probe A not 4, accessory 8-15", {.states = ValueSet::NoneOf({4}), .accessories = kSpeakers}, Layout11::kWith},
};
// There is no firmware condition, so only the accessory code chooses, putting Vox at 13 or 15.
const ComboCase kCases3212[] = {
    {"accessory 0-7", {.accessories = kNoSpeakers}, Layout13::kWithout},
    {"accessory 8-15", {.accessories = kSpeakers}, Layout13::kWith},
};
// Like kCases3212, but every row after the equaliser is two numbers lower: Vox at 11 without
// speakers or 13 with them, for 0x3214 and 0x3217.
const ComboCase kCases3214[] = {
    {"accessory 0-7", {.accessories = kNoSpeakers}, Layout11::kWithout},
    {"accessory 8-15", {.accessories = kSpeakers}, Layout11::kWith},
};

// --- 0x3560 and 0x3570: by the numbered version 1.4.3 -----------------------------------

constexpr ComboRule kVolume{1, "Volume", SETTING(VolumeW1), kIndexPlusEight};
constexpr ComboRule kMicrophone{2, "Microphone sensitivity", SETTING(MicSensitivityW2), kIndexPlusEight};
constexpr ComboRule kChannelVolume[] = {Channel(0), kVolume};
constexpr ComboRule kChannelVolumeMicrophone[] = {Channel(0), kVolume, kMicrophone};
// Tests the three-part numbered version in fullFirmware rather than the two-number firmware field
// the other families use.
constexpr Cond kFrom143{.fullFirmware = FromNumberedFirmware(1, 4, 3)};

// The second case carries no condition of its own. It reads as below 1.4.3 only if cases are tried
// in order, so it must stay after the kFrom143 case.
const ComboCase kCases3560[] = {{"fw3 >= 1.4.3", kFrom143, kChannelVolumeMicrophone},
                                {"fw3 < 1.4.3", {}, kChannelVolume}};
// Below 1.4.3, 0x3570 drops to the Channel row alone (kRules3500), without the Volume row that
// 0x3560 keeps there. The same ordering applies.
const ComboCase kCases3570[] = {{"fw3 >= 1.4.3", kFrom143, kChannelVolumeMicrophone}, {"fw3 < 1.4.3", {}, kRules3500}};

// --- 0x4023: the language row moves down from 2.3 ---------------------------------------

constexpr ComboRule k4023Below23[] = {HeadsetLanguageW1(3)};
constexpr ComboRule k4023From23[] = {HeadsetLanguageW1(4)};
// The two ranges meet at 2.3, where the language row moves from 3 to 4.
const ComboCase kCases4023[] = {{"fw < 2.3", {.firmware = BelowFirmware(2, 3)}, k4023Below23},
                                {"fw >= 2.3", {.firmware = FromFirmware(2, 3)}, k4023From23}};

// Unconditional families come first, then those chosen by cases. Ids outside 0x32xx-0x35xx, such
// as 0x5441 and 0x5451, share 0x3370's case table.
const ComboGroup kGroups[] = {
    {{0x3215}, kCases3215},
    {{0x321B}, kCases321B},
    {{0x321D}, kCases321D},
    {{0x3221}, kCases3221},
    {{0x3223}, kCases3223},
    {{0x3232, 0x3233, 0x3264}, kCases3232},
    {{0x3260}, kCases3260},
    {{0x3300}, kCases3300},
    {{0x3310, 0x3330}, kCases3310},
    {{0x3320}, kCases3320},
    {{0x3340, 0x3420, 0x3430}, kCases3340},
    {{0x3341}, kCases3341},
    {{0x3350, 0x3360, 0x3380}, kCases3350},
    {{0x3370, 0x5441, 0x5451}, kCases3370},
    {{0x3400}, kCases3400},
    {{0x3410}, kCases3410},
    {{0x3500, 0x3540}, kCases3500},
    {{0x3701}, kCases3701},
    {{0x3800}, kCases3800},
    {{0x3210, 0x3218, 0x321C}, kCases3210},
    {{0x3211}, kCases3211},
    {{0x3212, 0x3216, 0x3219, 0x321A}, kCases3212},
    {{0x3214, 0x3217}, kCases3214},
    {{0x3560}, kCases3560},
    {{0x3570}, kCases3570},
    {{0x4023}, kCases4023},
};

}  // namespace combo_rules_3200

// Returns a span over the namespace's static table, so it stays valid for the program's life.
std::span<const ComboGroup> ComboRules3200() { return combo_rules_3200::kGroups; }
