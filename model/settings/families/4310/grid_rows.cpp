// The grid rows of products 0x4310 to 0x4610 and 0x2030: one table of
// thirteen rows; 0x4610 adds the White LED switch, 0x4410 and 0x4430 lack
// VOX Phone. Neither the variant, the device states nor the firmware choose.
#include "model/settings/shared_rows.h"

namespace family_4310 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kVolumeManagement =
    Switch({"g_textBackgroundAudioVolumeManagement"}, SETTING(Word2Bit9), Sense::OnWhenSet, kWhileAudioMixW2);
constexpr RowSpec kVoiceCommand = Switch({"g_textVoiceCommand"}, SETTING(VoiceCommandW2At0));
constexpr RowSpec kWhiteLed = Switch({"g_textWhiteLedAlwaysOn"}, SETTING(Word4Bit15));

// 0x4610 adds the white LED; 0x4410 has no VOX Phone.
constexpr std::array kMixToSmartVolume{kAudioMixW2, kSensitivityW0, kVolumeManagement, kAudioBoostW2, kSmartVolumeW2};
constexpr std::array kHdIntercomToCommand{kHdIntercomW2, kEightWayW2,       kVoicePromptW2, kFmGuideW2,
                                          kSidetoneW2,   kNoiseReductionW2, kVoiceCommand};
constexpr auto kRowsBasic = JoinRows(kMixToSmartVolume, std::array{kVoxPhoneW2}, kHdIntercomToCommand);
constexpr auto kRows4610 = JoinRows(kRowsBasic, std::array{kWhiteLed});
constexpr auto kRows4410 = JoinRows(kMixToSmartVolume, kHdIntercomToCommand);
constexpr GridTable kTableBasic{"0x4310", kRowsBasic};
constexpr GridTable kTable4610{"0x4610", kRows4610};
constexpr GridTable kTable4410{"0x4410", kRows4410};

// In the order of the chain.
const GridGroupRow kGroups[] = {
    {{0x4310, 0x4350, 0x4330}, {}, &kTableBasic},
    {{0x4510}, {}, &kTableBasic},
    {{0x4530}, {}, &kTableBasic},
    {{0x4610}, {}, &kTable4610},
    {{0x2030}, {}, &kTableBasic},
    {{0x4410, 0x4430}, {}, &kTable4410},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_4310
