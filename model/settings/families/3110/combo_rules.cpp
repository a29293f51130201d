// The combo rules of 0x3127, 0x3140, 0x3146, 0x3110, 0x3112 and 0x3114.
#include "model/settings/shared_combos.h"

namespace family_3110 {
namespace combo_rules {

using namespace shared_combos;

// kRules3127 follows the grid's 0x3127 table, the 0x3110 rows from 1.1. kSwitchRows<11> covers its
// eleven switch rows, from Audio Boost to the guest mode, that come before the VOX sensitivity.
// Volume Management is the single switch between smart volume and sensitivity.
constexpr auto kRules3127 = ComboRows(kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
// 0x3140 shows the 0x3110 table from 3.0: the unit language, then ten switches, because the guest
// mode is gone.
constexpr auto kRules3140 = ComboRows(kUnitLanguage, kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
// 0x3146 counts nine switches, with no Audio Boost or guest mode before the tuning rows. The three
// switches after sensitivity are the voice command, Audio Boost and the HD speaker, which come
// before the equaliser.
constexpr auto kRules3146 = ComboRows(kUnitLanguage, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity,
                                      kSwitchRows<3>, kEqualizer3Bits);

// Each of these three units has a single case whose condition sets no field.
const ComboCase kCases3127[] = {{{}, kRules3127}};
const ComboCase kCases3140[] = {{{}, kRules3140}};
const ComboCase kCases3146[] = {{{}, kRules3146}};

// --- 0x3110: by the firmware and, from 3.1, device state 4 -----------------------------

constexpr auto k3110Below11 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
// The firmware bounds chain, each range starting where the one before ends. So k3110Below21 serves
// 1.1 up to 2.1, where the mix pair raises the count to eleven switches.
constexpr auto k3110Below21 = ComboRows(kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
// From 2.1 the unit language combo comes first, ahead of the same eleven switches.
constexpr auto k3110Below30 =
    ComboRows(kUnitLanguage, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

// From 3.0 the guest mode is dropped, leaving ten switches.
constexpr auto k3110Below31 =
    ComboRows(kUnitLanguage, kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

// Device state 4 has no FM Station Guide, so it counts eight switches where the other states count
// nine. From 3.1 Audio Boost moves behind the tuning rows, into the three switches before the
// equaliser.
constexpr auto k3110State4 = ComboRows(kUnitLanguage, kSwitchRows<8>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity,
                                       kSwitchRows<3>, kEqualizer3Bits);

constexpr auto k3110OtherState = ComboRows(kUnitLanguage, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>,
                                           kSensitivity, kSwitchRows<3>, kEqualizer3Bits);

// No case splits at 3.4, because the grid's 3.4 tables only append Zedo Reach-Out after the
// equaliser, past the last combo.
const ComboCase kCases3110[] = {
    {{.firmware = BelowFirmware(1, 1)}, k3110Below11},
    {{.firmware = BetweenFirmware(1, 1, 2, 1)}, k3110Below21},
    {{.firmware = BetweenFirmware(2, 1, 3, 0)}, k3110Below30},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, k3110Below31},
    {{.firmware = FromFirmware(3, 1), .states = kDeviceState4}, k3110State4},
    {{.firmware = FromFirmware(3, 1), .states = kOtherDeviceStates}, k3110OtherState},
};

// --- 0x3112: by the firmware; from 3.3 the speakers choose between Audio Boost
// and the equaliser, and a speaker turns Audio Boost off.

constexpr Effect kSpeakersB[] = {WriteIf(kAudioBoostBit, 1, When(kSpeakerCodeW3, Test::NonZero)),
                                 RebuildRows({kAudioBoostBit, SETTING(AudioEqualizerW3At11To13)})};

constexpr auto k3112Below11 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3112Below30 = ComboRows(kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3112Below31 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
// From 3.1, 0x3112 uses the 0x3146 layout: nine switches, then the voice command, Audio Boost and
// the HD speaker before the equaliser.
constexpr auto k3112Below33 =
    ComboRows(kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity, kSwitchRows<3>, kEqualizer3Bits);

// From 3.3 the HD speaker switch gives way to the speakers choice. After sensitivity come two
// switches (voice command and Audio Boost), then the speakers combo, then the equaliser.
// kSpeakersB rebuilds exactly the two rows whose grid enabling reads kSpeakerCodeW3. Because the
// grid's Audio Boost row is OffWhenSet, its write of 1 shows as Off.
constexpr auto k3112From33 =
    ComboRows(kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity, kSwitchRows<2>,
              ComboRule{{"g_textSpeakers"}, kSpeakerCodeW3, kAsIs, kSpeakersB}, kEqualizer3Bits);

// Example: firmware 3.2 falls in BetweenFirmware(3, 1, 3, 3) and gets k3112Below33, which has no
// speakers choice.
const ComboCase kCases3112[] = {
    {{.firmware = BelowFirmware(1, 1)}, k3112Below11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, k3112Below30},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, k3112Below31},
    {{.firmware = BetweenFirmware(3, 1, 3, 3)}, k3112Below33},
    {{.firmware = FromFirmware(3, 3)}, k3112From33},
};

// --- 0x3114 and 0x3116: by the firmware --------------------------------------------------

constexpr auto k3114Below11 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
constexpr auto k3114Below30 = ComboRows(kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
// From 3.0, 0x3114 shows the 0x3112 table from 3.0, with ten switches after the guest mode is
// gone. Its two earlier layouts equal those of 0x3112 over the same ranges.
constexpr auto k3114From30 = ComboRows(kSwitchRows<10>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);
const ComboCase kCases3114[] = {
    {{.firmware = BelowFirmware(1, 1)}, k3114Below11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, k3114Below30},
    {{.firmware = FromFirmware(3, 0)}, k3114From30},
};

// Each unit code here appears in exactly one group.
const ComboGroup kGroups[] = {
    {{0x3127}, kCases3127}, {{0x3140}, kCases3140}, {{0x3146}, kCases3146},
    {{0x3110}, kCases3110}, {{0x3112}, kCases3112}, {{0x3114}, kCases3114},
};

}  // namespace combo_rules

// The span views kGroups, a namespace-scope array with static storage, so the span stays valid for
// the whole program.
std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3110
