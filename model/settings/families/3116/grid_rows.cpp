// The grid rows of 0x3116, 0x3130, 0x3118, 0x3800, 0x3136 and 0x3142, each
// a group of its own. The switches read single bits of w0, w1 and w3 of the
// working copy (the FM radio and smartphone connection whole words w39 and
// w40), the choices the accessors of the 0x3110 family. 0x3116 drops the
// guest mode from firmware 2.0; 0x3136 from 1.2 and 0x3142 from 1.0
// number 5 end in the FM radio and smartphone-connection switches; 0x3130
// shows no rows.
#include "model/settings/rows_3110_family.h"

namespace family_3116 {
namespace grid_rows {

using namespace rows_3110_family;

// 0x3142 reads w1 bit 6 the other way round: Enable while it is clear.
constexpr RowSpec kVolumeManagementWhileClear =
    Switch({"g_textBackgroundAudioVolumeManagement"}, WordBit(1, 6), Sense::OffWhenSet);
// The mesh VOX and microphone sensitivities share the background-audio
// sensitivity's place (w1 bits 7-9), shown as code - 1.
constexpr RowSpec kMeshVoxSensitivity =
    Choice({"g_textMeshVoxSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne, shared_rows::kLevels5);
constexpr RowSpec kMicSensitivity =
    Choice({"g_textMicSensitivity"}, SETTING(VeilmixSensitivityW1At7To9), kMinusOne, shared_rows::kLevels5);
// 0x3800 keeps Zedo Reach-Out in w3 bit 10.
constexpr RowSpec kReachOutW3Bit10 = Switch({"g_textMeshReachOut"}, WordBit(3, 10));

// Runs of rows the tables share, in the order the tables show them.
constexpr std::array kLanguage{kUnitLanguage};
constexpr std::array kHead3116{kAudioBoost,  kVoxPhone,        kVoxIntercom, kIntercomMix,    kHdIntercomBesideMix,
                               kVoicePrompt, kHighQualityA2dp, kSidetone,    kNoiseReduction, kFmGuide};
constexpr std::array kGuest{kGuestMode};
constexpr std::array kTuning3116{kVoxSensitivity, kSmartVolume, kVolumeManagement, kVeilmixSensitivity, kVoiceCommand};
constexpr std::array kPromptSidetoneGuide{kVoicePrompt, kSidetone, kFmGuide};
constexpr std::array kBackground{kVolumeManagement, kVeilmixSensitivity};
constexpr std::array kRadioAndPhone{Switch({"g_textFmRadioSetting"}, Word(39)),
                                    Switch({"g_textSmartphoneConnection"}, Word(40))};

constexpr auto kRows3116Below20 = JoinRows(kLanguage, kHead3116, kGuest, kTuning3116);
constexpr auto kRows3116From20 = JoinRows(kLanguage, kHead3116, kTuning3116);
constexpr auto kRows3118 =
    JoinRows(kLanguage, std::array{kAudioBoost, kVoxPhone, kHdIntercom, kVoicePrompt, kNoiseReduction, kFmGuide,
                                   kVoxSensitivity, kVolumeManagement, kVeilmixSensitivity});
constexpr auto kRows3800 = JoinRows(kLanguage, kPromptSidetoneGuide, std::array{kMeshVoxSensitivity, kReachOutW3Bit10});
constexpr auto kRows3136 = JoinRows(kLanguage, kPromptSidetoneGuide, kBackground);
constexpr auto kRows3136From12 = JoinRows(kRows3136, kRadioAndPhone);
constexpr auto kRows3142 =
    JoinRows(kLanguage, std::array{kSidetone, kFmGuide, kVolumeManagementWhileClear, kMicSensitivity});
constexpr auto kRows3142From105 = JoinRows(kRows3142, kRadioAndPhone);

constexpr GridTable kTable3116Below20{"0x3116 below 2.0", kRows3116Below20};
constexpr GridTable kTable3116From20{"0x3116 from 2.0", kRows3116From20};
constexpr GridTable kTable3130{"0x3130", {}};
constexpr GridTable kTable3118{"0x3118", kRows3118};
constexpr GridTable kTable3800{"0x3800", kRows3800};
constexpr GridTable kTable3136Below12{"0x3136 below 1.2", kRows3136};
constexpr GridTable kTable3136From12{"0x3136 from 1.2", kRows3136From12};
constexpr GridTable kTable3142Below105{"0x3142 below 1.0 number 5", kRows3142};
constexpr GridTable kTable3142From105{"0x3142 from 1.0 number 5", kRows3142From105};

const GridGroupRow kGroups[] = {
    {{0x3116}, {.firmware = FromFirmware(2, 0)}, &kTable3116From20},
    {{0x3116}, {}, &kTable3116Below20},
    {{0x3130}, {}, &kTable3130},
    {{0x3118}, {}, &kTable3118},
    {{0x3800}, {}, &kTable3800},
    {{0x3136}, {.firmware = FromFirmware(1, 2)}, &kTable3136From12},
    {{0x3136}, {}, &kTable3136Below12},
    {{0x3142}, {.fullFirmware = FromNumberedFirmware(1, 0, 5)}, &kTable3142From105},
    {{0x3142}, {}, &kTable3142Below105},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_3116
