// The combo rules of 0x3210, 0x3218, 0x321C, 0x3132 and 0x3134.
#include "model/settings/shared_combos.h"

namespace family_3132 {
namespace combo_rules {

using namespace shared_combos;

const ComboCase kCases3210[] = {
    {{.firmware = BelowFirmware(1, 1)}, NineSwitches::kWithout},
    {{.firmware = FromFirmware(1, 1), .accessories = kStandardCodes}, ElevenSwitches::kWithout},
    {{.firmware = FromFirmware(1, 1), .accessories = kPartnerCodes}, ElevenSwitches::kWithEnablingBoost},
};

// --- 0x3132, 0x3134: by the firmware and the accessory code; with a speaker
// accessory (codes 8-15) the speakers row leads the equaliser and
// Audio Boost.

constexpr Effect kSpeakersA[] = {RebuildRows({SETTING(AudioEqualizerW3At11To14), kAudioBoostBit})};
constexpr auto k3132Below11 =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<9>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

constexpr auto k3132NoSpeakers =
    ComboRows(kHeadsetLanguageW3, kEqualizer4Bits, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

constexpr auto k3132Speakers =
    ComboRows(kHeadsetLanguageW3, kSwitchRows<1>, ComboRule{{"g_textSpeakers"}, kSpeakerCodeW4, kAsIs, kSpeakersA},
              kEqualizer4Bits, kSwitchRows<11>, kVox, kSmartVolume, kSwitchRows<1>, kSensitivity);

const ComboCase kCases3132[] = {
    {{.firmware = BelowFirmware(1, 1)}, k3132Below11},
    {{.firmware = FromFirmware(1, 1), .accessories = kStandardCodes}, k3132NoSpeakers},
    {{.firmware = FromFirmware(1, 1), .accessories = kPartnerCodes}, k3132Speakers},
};

const ComboGroup kGroups[] = {
    {{0x3210, 0x3218, 0x321C}, kCases3210},
    {{0x3132, 0x3134}, kCases3132},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3132
