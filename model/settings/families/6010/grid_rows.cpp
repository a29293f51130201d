// The grid rows of products 0x6010 to 0x6036. 0x6010/0x6012 and
// 0x6014/0x6016 gain the navigation-interrupt switch on top from firmware
// 1.2, 0x6018 from 1.1; 0x6010/0x6012 and 0x6034 end with the two ESS
// choices (brake-light configuration and sensitivity); 0x6028 to 0x6036
// start with an audio mix that locks navigation interrupt and HD Intercom
// while it is on.
#include "model/settings/shared_rows.h"

namespace family_6010 {
namespace grid_rows {

using namespace shared_rows;

constexpr RowSpec kNavigationInterrupt = Switch({"g_textNavigationInterrupt"}, Word(30));

constexpr std::array kNavigation{kNavigationInterrupt};
constexpr std::array kCommon{kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercomAlways, kVoxSensitivityW14,
                             kVoicePrompt,   kHighQualityA2dp, kSidetone,    kNoiseReduction};
// The accessor's sensitivity reads 1 to 3, so one option is always chosen.
constexpr std::array kEss{
    Choice({"g_textEssConfiguration"}, SETTING(EssConfigurationW2At0To1), kAsIs, kEssConfigurations),
    Choice({"g_textEssSensitivity"}, SETTING(EssSensitivityW2At2To3), kMinusOne, kLowMediumHigh)};
// The audio mix (w24) locks the rows that share its audio path.
constexpr std::array kWithAudioMix{Switch({"g_textAudioMixPlain"}, Word(24)),
                                   Switch({"g_textNavigationInterrupt"}, Word(30), Sense::OnWhenSet, kWhileNoAudioMix),
                                   Switch({"g_textAutoOnOff"}, Word(31)),
                                   kAudioBoostW18,
                                   kVoxPhone,
                                   kVoxIntercom,
                                   kHdIntercom,
                                   kVoxSensitivityW14,
                                   kVoicePrompt,
                                   kSidetone,
                                   kNoiseReduction};

constexpr auto kRowsEss = JoinRows(kCommon, kEss);
constexpr auto kRowsEssNavigation = JoinRows(kNavigation, kCommon, kEss);
constexpr auto kRowsNavigation = JoinRows(kNavigation, kCommon);
constexpr auto kRows6034 = JoinRows(kWithAudioMix, kEss);
constexpr RowSpec kRows6020[] = {kNavigationInterrupt, kVoxPhone, kVoxSensitivityW14,
                                 kVoicePrompt,         kSidetone, kNoiseReduction};

constexpr GridTable kTableEssBelow12{"0x6010 below 1.2", kRowsEss};
constexpr GridTable kTableEssFrom12{"0x6010 from 1.2", kRowsEssNavigation};
constexpr GridTable kTablePlain{"0x6014 below 1.2", kCommon};
constexpr GridTable kTableNavigation{"0x6014 from 1.2", kRowsNavigation};
constexpr GridTable kTableAudioMix{"0x6028", kWithAudioMix};
constexpr GridTable kTableAudioMixEss{"0x6034", kRows6034};
constexpr GridTable kTable6020{"0x6020", kRows6020};

const GridGroupRow kGroups[] = {
    {{0x6010, 0x6012}, {.firmware = BelowFirmware(1, 2)}, &kTableEssBelow12},
    {{0x6010, 0x6012}, {.firmware = FromFirmware(1, 2)}, &kTableEssFrom12},
    {{0x6014, 0x6016}, {.firmware = BelowFirmware(1, 2)}, &kTablePlain},
    {{0x6014, 0x6016}, {.firmware = FromFirmware(1, 2)}, &kTableNavigation},
    {{0x6026}, {}, &kTableNavigation},
    {{0x6028, 0x6030, 0x6032, 0x6036}, {}, &kTableAudioMix},
    {{0x6034}, {}, &kTableAudioMixEss},
    {{0x6018}, {.firmware = BelowFirmware(1, 1)}, &kTablePlain},
    {{0x6018}, {.firmware = FromFirmware(1, 1)}, &kTableNavigation},
    {{0x6020, 0x6022, 0x6024}, {}, &kTable6020},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_6010
