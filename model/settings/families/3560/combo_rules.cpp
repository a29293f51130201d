// The combo rules of 0x3500, 0x3540, 0x3560 and 0x3570.
#include "model/settings/shared_combos.h"

namespace family_3560 {
namespace combo_rules {

using namespace shared_combos;

// On its own this one rule is the whole list for 0x3500 and 0x3540, and for 0x3570 below 1.4.3.
constexpr ComboRule kChannel{{"g_textChannel"}, SETTING(Word0), kMinusOne};
constexpr auto kRules3500 = ComboRows(kChannel);
const ComboCase kCases3500[] = {{{}, kRules3500}};

// --- 0x3560 and 0x3570: by the numbered version 1.4.3 -----------------------------------

constexpr ComboRule kVolume{{"g_textVolume"}, SETTING(VolumeW1), kMinusEight};
constexpr ComboRule kMicrophone{{"g_textMicSensitivity2"}, SETTING(MicSensitivityW2), kMinusEight};
constexpr auto kChannelVolume = ComboRows(kChannel, kVolume);
constexpr auto kChannelVolumeMicrophone = ComboRows(kChannel, kVolume, kMicrophone);
// Tested against the full numbered firmware, whereas the backup rows of these units test the short
// firmware.
constexpr Cond kFrom143{.fullFirmware = FromNumberedFirmware(1, 4, 3)};
// The 1.4.3 case is listed first and the case with no condition last, as the fallback for earlier
// firmware.
const ComboCase kCases3560[] = {{kFrom143, kChannelVolumeMicrophone}, {{}, kChannelVolume}};
// Below 1.4.3, 0x3570 shows only the channel, hence kRules3500 rather than kChannelVolume.
const ComboCase kCases3570[] = {{kFrom143, kChannelVolumeMicrophone}, {{}, kRules3500}};
const ComboGroup kGroups[] = {
    {{0x3500, 0x3540}, kCases3500},
    {{0x3560}, kCases3560},
    {{0x3570}, kCases3570},
};

}  // namespace combo_rules

std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_3560
