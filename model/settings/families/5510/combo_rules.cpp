// The combo rules of 0x5510.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace family_5510 {
namespace combo_rules {

using namespace shared_combos;

// The camera unit's rows, which the firmware moves down as it adds rows
// before them.
constexpr std::array kCameraRows{ComboRule{{"g_textPhotoMode"}, SETTING(PhotoModeW10At0), kAsIs},
                                 ComboRule{{"g_textVideoMode"}, kVideoMode, kAsIs},
                                 ComboRule{{"g_textVideoResolution"}, SETTING(VideoResolutionW10At2To3), kAsIs},
                                 ComboRule{{"g_textTimelapseInterval"}, SETTING(TimelapseIntervalW10At4), kAsIs}};

// Three more camera rows, each read as is, which join the combo list from firmware 2.0, the tier
// in which the grid also gains the camera's interval and gain rows.
constexpr std::array kRecordingRows{
    ComboRule{{"g_textVideoTaggingInterval"}, SETTING(VideoTaggingIntervalW12At0To1), kAsIs},
    ComboRule{{"g_textLoopRecordingInterval"}, SETTING(LoopRecordingIntervalW12At2To3), kAsIs},
    ComboRule{{"g_textVideoMicGain"}, SETTING(VideoMicGainW12At4To5), kAsIs}};

// Each tier's combo rows start with a run of switch rows and differ in its length: 7 below 2.0, 8
// below 2.2 and 9 below 3.0, with only the camera rows before 2.0 and the recording rows added
// from 2.0.
constexpr auto k5510Below20 = ComboRows(kSwitchRows<7>, kCameraRows);
// Same runs as k5510Below30 except for one fewer switch row.
constexpr auto k5510Below22 = ComboRows(kSwitchRows<8>, kCameraRows, kRecordingRows);
constexpr auto k5510Below30 = ComboRows(kSwitchRows<9>, kCameraRows, kRecordingRows);
// From 3.0 the switch rows split into a run of 4 and a run of 6 around kSourcePriority, instead of
// one run.
constexpr auto k5510From30 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<6>, kCameraRows, kRecordingRows);
// The four firmware ranges meet at 2.0, 2.2 and 3.0, the same bounds the grid tables use.
const ComboCase kCases5510[] = {{{.firmware = BelowFirmware(2, 0)}, k5510Below20},
                                {{.firmware = BetweenFirmware(2, 0, 2, 2)}, k5510Below22},
                                {{.firmware = BetweenFirmware(2, 2, 3, 0)}, k5510Below30},
                                {{.firmware = FromFirmware(3, 0)}, k5510From30}};

const ComboGroup kGroups[] = {
    {{0x5510}, kCases5510},
};

}  // namespace combo_rules

// kGroups has static storage, so the returned span stays valid for the life of the program.
std::span<const ComboGroup> ComboRules() { return combo_rules::kGroups; }

}  // namespace family_5510
