// The combo rules of the families whose lowest product id is 0x5000 or
// above (0x6042 has its own file): each pick stores one setting, without
// rows that follow it. A few families start at a firmware threshold and
// store nothing below it.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace {

using shared_combos::kEqualizerW1;
using shared_combos::kHeadsetLanguageW1;
using shared_combos::kSmartVolumeW16;
using shared_combos::kSourcePriority;
using shared_combos::kUnitLanguageW1;
using shared_combos::kVoxW14;
using shared_combos::kVoxW1At9;

constexpr ComboRule kEqualizerW1At4To6{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At4To6), kAsIs};
constexpr ComboRule kHeadsetLanguageW2At0To3{{"g_textHeadsetLanguage"}, kLanguageW2At0To3, kAsIs};
constexpr ComboRule kHeadsetLanguageW2{{"g_textHeadsetLanguage"}, SETTING(DeviceLanguageW2), kAsIs};
constexpr ComboRule VeilmixW1At7(TextRef label) { return {label, SETTING(VeilmixSensitivityW1At7To9), kMinusOne}; }
constexpr ComboRule VeilmixW1At11(TextRef label) { return {label, SETTING(VeilmixSensitivityW1At11To13), kMinusOne}; }
constexpr ComboRule kVoxW1At8{{"g_textVoxSensitivity"}, SETTING(VoxSensitivityW1At8To11), kAsIs};
constexpr ComboRule VeilmixW1At12(TextRef label) { return {label, SETTING(VeilmixSensitivityW1At12To15), kAsIs}; }
constexpr ComboRule kEqualizerW1At4To7{{"g_textAudioEqualizer"}, SETTING(AudioEqualizerW1At4To7), kAsIs};
constexpr ComboRule kEssConfiguration{{"g_textEssConfiguration"}, SETTING(EssConfigurationW2At0To1), kAsIs};
constexpr ComboRule kEssSensitivity{{"g_textEssSensitivity"}, SETTING(EssSensitivityW2At2To3), kMinusOne};
constexpr TextRef kVeilmix{"g_textBackgroundAudioSensitivity"};

// --- families without conditions ------------------------------------------------------

constexpr auto kRules5418 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kVoxW14);
constexpr auto kRules5424 =
    ComboRows(kUnitLanguageW1, kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14, kSmartVolumeW16);
constexpr auto kRules5426 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14, kSmartVolumeW16);
constexpr auto kRules5440 = ComboRows(kHeadsetLanguageW1, kSwitchRows<3>, kSourcePriority, kSwitchRows<3>, kVoxW1At9);
constexpr auto kRules5442 =
    ComboRows(kEqualizerW1, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1);
// 0x5552 keeps its equaliser in bits 5-8 of word 1 and, in device state 4,
// its language in word 1, where the grid reads them and the defaults write.
constexpr auto kRules5552 = ComboRows(kEqualizerW1, kSwitchRows<1>, kHeadsetLanguageW2At0To3);
constexpr auto kRules5552State4 = ComboRows(kEqualizerW1, kSwitchRows<1>, kHeadsetLanguageW1);
constexpr auto kRules5553 = ComboRows(kEqualizerW1At4To6, kSwitchRows<3>, kHeadsetLanguageW2At0To3);
constexpr auto kRules5576 = ComboRows(kSwitchRows<5>, kSourcePriority);
constexpr auto kRules5592 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kHeadsetLanguageW1);
constexpr auto kRules5595 = ComboRows(kEqualizerW1, kSwitchRows<3>, kSourcePriority);
constexpr auto kRules5596 = ComboRows(kEqualizerW1, ComboRule{{"g_textHeadsetLanguage"}, kHindiLanguageChoice, kAsIs},
                                      kSwitchRows<3>, kSourcePriority);
constexpr auto kRules5600 = ComboRows(kHeadsetLanguageW2At0To3, kSwitchRows<4>, VeilmixW1At7({"g_textVoxSensitivity"}),
                                      kSwitchRows<1>, VeilmixW1At11(kVeilmix));
constexpr auto kRules5630 = ComboRows(VeilmixW1At11({"g_textVoxSensitivity"}));
constexpr auto kRules5720 = ComboRows(kSwitchRows<4>, kVoxW14);
constexpr auto kRules6020 = ComboRows(kSwitchRows<2>, kVoxW14);
constexpr auto kRules6026 = ComboRows(kSwitchRows<5>, kVoxW14);
constexpr auto kRules6028 = ComboRows(kSwitchRows<7>, kVoxW14);
constexpr auto kRules6034 = ComboRows(kSwitchRows<7>, kVoxW14, kSwitchRows<3>, kEssConfiguration, kEssSensitivity);
// The language keeps bits 4-7 of word 1; the word's other bits stay.
constexpr auto kRules6038 =
    ComboRows(kSwitchRows<8>, kVoxW14, kSwitchRows<1>, ComboRule{{"g_textLanguage"}, WordBits(1, 4, 4), kAsIs});
constexpr auto kRules6112 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14);
constexpr auto kRules6114 = ComboRows(kSwitchRows<3>, kVoxW14);
constexpr auto kRules6461 = ComboRows(ComboRule{{"g_textBackgroundVolume"}, SETTING(BackgroundVolumeW25), kAsIs});
constexpr auto kRules6500 = ComboRows(kEqualizerW1At4To6, kSwitchRows<3>, VeilmixW1At7({"g_textVoxSensitivity"}),
                                      kSwitchRows<1>, VeilmixW1At11(kVeilmix));
constexpr auto kRules6801 = ComboRows(kHeadsetLanguageW2);
constexpr auto kRules6804 = ComboRows(kHeadsetLanguageW2, kSwitchRows<1>, VeilmixW1At12({"g_textMeshVoxSensitivity"}));
constexpr auto kRules6808 =
    ComboRows(ComboRule{{"g_textHeadsetLanguage"}, kChineseLanguageChoice, kAsIs}, kEqualizerW1At4To7, kSwitchRows<2>,
              kVoxW1At8, kSwitchRows<1>, VeilmixW1At12(kVeilmix));
constexpr auto kRules6812 =
    ComboRows(kHeadsetLanguageW2, kSwitchRows<2>, kVoxW1At8, kSwitchRows<1>, VeilmixW1At12(kVeilmix));
constexpr auto kRules6839 = ComboRows(kHeadsetLanguageW2, kSwitchRows<2>, kVoxW1At8);

// 0x6811's language index passes the record's language-list flag: the list
// of language set 0 lacks entry 6, the others hold it.
constexpr auto kRules6811Set0 =
    ComboRows(ComboRule{{"g_textUnitLanguage"}, kLanguageIndexW2WithoutEntry6, kAsIs}, kEqualizerW1At4To7,
              kSwitchRows<2>, kVoxW1At8, kSwitchRows<1>, VeilmixW1At12(kVeilmix));
constexpr auto kRules6811Other =
    ComboRows(ComboRule{{"g_textUnitLanguage"}, SETTING(DeviceLanguageW2), kAsIs}, kEqualizerW1At4To7, kSwitchRows<2>,
              kVoxW1At8, kSwitchRows<1>, VeilmixW1At12(kVeilmix));

const ComboCase kCases5418[] = {{{}, kRules5418}};
const ComboCase kCases5424[] = {{{}, kRules5424}};
const ComboCase kCases5426[] = {{{}, kRules5426}};
const ComboCase kCases5440[] = {{{}, kRules5440}};
const ComboCase kCases5442[] = {{{}, kRules5442}};
const ComboCase kCases5552[] = {{{.states = kDeviceState4}, kRules5552State4}, {{}, kRules5552}};
const ComboCase kCases5553[] = {{{}, kRules5553}};
const ComboCase kCases5576[] = {{{}, kRules5576}};
const ComboCase kCases5592[] = {{{}, kRules5592}};
const ComboCase kCases5595[] = {{{}, kRules5595}};
const ComboCase kCases5596[] = {{{}, kRules5596}};
const ComboCase kCases5600[] = {{{}, kRules5600}};
const ComboCase kCases5630[] = {{{}, kRules5630}};
const ComboCase kCases5720[] = {{{}, kRules5720}};
const ComboCase kCases6020[] = {{{}, kRules6020}};
const ComboCase kCases6026[] = {{{}, kRules6026}};
const ComboCase kCases6028[] = {{{}, kRules6028}};
const ComboCase kCases6034[] = {{{}, kRules6034}};
const ComboCase kCases6038[] = {{{}, kRules6038}};
const ComboCase kCases6112[] = {{{}, kRules6112}};
const ComboCase kCases6114[] = {{{}, kRules6114}};
const ComboCase kCases6461[] = {{{}, kRules6461}};
const ComboCase kCases6500[] = {{{}, kRules6500}};
const ComboCase kCases6801[] = {{{}, kRules6801}};
const ComboCase kCases6804[] = {{{}, kRules6804}};
const ComboCase kCases6808[] = {{{}, kRules6808}};
const ComboCase kCases6811[] = {{{.languageSets = kLanguageSet0}, kRules6811Set0}, {{}, kRules6811Other}};
const ComboCase kCases6812[] = {{{}, kRules6812}};
const ComboCase kCases6839[] = {{{}, kRules6839}};

// --- families by the firmware ---------------------------------------------------------

constexpr FirmwareRange kBelow11 = BelowFirmware(1, 1);
constexpr FirmwareRange kFrom11 = FromFirmware(1, 1);
constexpr FirmwareRange kBelow12 = BelowFirmware(1, 2);
constexpr FirmwareRange kFrom12 = FromFirmware(1, 2);
constexpr FirmwareRange kBelow20 = BelowFirmware(2, 0);
constexpr FirmwareRange kFrom20 = FromFirmware(2, 0);
constexpr FirmwareRange k11To20 = BetweenFirmware(1, 1, 2, 0);

constexpr auto k5410Below11 = ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<2>, kVoxW14);
constexpr auto k5410Below20 = ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kVoxW14);
constexpr auto k5410From20 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kVoxW14);
const ComboCase kCases5410[] = {{{.firmware = kBelow11}, k5410Below11},
                                {{.firmware = k11To20}, k5410Below20},
                                {{.firmware = kFrom20}, k5410From20}};

constexpr auto k5412Below11 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<1>, kVoxW14);
constexpr auto k5412From11 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kVoxW14);
const ComboCase kCases5412[] = {{{.firmware = kBelow11}, k5412Below11}, {{.firmware = kFrom11}, k5412From11}};

constexpr auto k5416Below11 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<2>, kSourcePriority, kSwitchRows<1>, kVoxW14);
constexpr auto k5416Below12 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<1>, kVoxW14);
const ComboCase kCases5416[] = {{{.firmware = kBelow11}, k5416Below11},
                                {{.firmware = BetweenFirmware(1, 1, 1, 2)}, k5416Below12},
                                {{.firmware = kFrom12}, k5412From11}};

// The camera unit's rows, which the firmware moves down as it adds rows
// before them.
constexpr std::array kCameraRows{ComboRule{{"g_textPhotoMode"}, SETTING(PhotoModeW10At0), kAsIs},
                                 ComboRule{{"g_textVideoMode"}, kVideoMode, kAsIs},
                                 ComboRule{{"g_textVideoResolution"}, SETTING(VideoResolutionW10At2To3), kAsIs},
                                 ComboRule{{"g_textTimelapseInterval"}, SETTING(TimelapseIntervalW10At4), kAsIs}};
constexpr std::array kRecordingRows{
    ComboRule{{"g_textVideoTaggingInterval"}, SETTING(VideoTaggingIntervalW12At0To1), kAsIs},
    ComboRule{{"g_textLoopRecordingInterval"}, SETTING(LoopRecordingIntervalW12At2To3), kAsIs},
    ComboRule{{"g_textVideoMicGain"}, SETTING(VideoMicGainW12At4To5), kAsIs}};
constexpr auto k5510Below20 = ComboRows(kSwitchRows<7>, kCameraRows);
constexpr auto k5510Below22 = ComboRows(kSwitchRows<8>, kCameraRows, kRecordingRows);
constexpr auto k5510Below30 = ComboRows(kSwitchRows<9>, kCameraRows, kRecordingRows);
constexpr auto k5510From30 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<6>, kCameraRows, kRecordingRows);
const ComboCase kCases5510[] = {{{.firmware = kBelow20}, k5510Below20},
                                {{.firmware = BetweenFirmware(2, 0, 2, 2)}, k5510Below22},
                                {{.firmware = BetweenFirmware(2, 2, 3, 0)}, k5510Below30},
                                {{.firmware = FromFirmware(3, 0)}, k5510From30}};

constexpr auto k5520Below11 = ComboRows(kSwitchRows<3>, kVoxW14);
constexpr auto k5520Below20 = ComboRows(kSwitchRows<4>, kVoxW14);
constexpr auto k5520From20 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14);
const ComboCase kCases5520[] = {{{.firmware = kBelow11}, k5520Below11},
                                {{.firmware = k11To20}, k5520Below20},
                                {{.firmware = kFrom20}, k5520From20}};

constexpr auto kPriorityRow2 = ComboRows(kSwitchRows<2>, kSourcePriority);
const ComboCase kCases5524[] = {{{.firmware = kFrom20}, kPriorityRow2}};

constexpr auto k5526Below20 = ComboRows(kSwitchRows<4>, kVoxW14);
constexpr auto k5526From20 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14);
const ComboCase kCases5526[] = {{{.firmware = kBelow20}, k5526Below20}, {{.firmware = kFrom20}, k5526From20}};

constexpr auto kPriorityRow4 = ComboRows(kSwitchRows<4>, kSourcePriority);
const ComboCase kCases5530[] = {{{.firmware = kFrom20}, kPriorityRow4}};

constexpr auto k5570Below14 = ComboRows(kSwitchRows<4>, kSourcePriority);
constexpr auto k5570State4 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<7>, kEqualizerW1);
constexpr auto k5570OtherState = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<8>, kEqualizerW1);
const ComboCase kCases5570[] = {{{.firmware = BelowFirmware(1, 4)}, k5570Below14},
                                {{.firmware = FromFirmware(1, 4), .states = kDeviceState4}, k5570State4},
                                {{.firmware = FromFirmware(1, 4)}, k5570OtherState}};

constexpr auto k5580From26 = ComboRows(kSwitchRows<3>, kSourcePriority, kSwitchRows<8>, kEqualizerW1);
const ComboCase kCases5580[] = {{{.firmware = BetweenFirmware(2, 0, 2, 6)}, kPriorityRow4},
                                {{.firmware = FromFirmware(2, 6)}, k5580From26}};

constexpr auto k5622Below11 = ComboRows(kSwitchRows<1>, kSmartVolumeW16);
constexpr auto k5622Below20 = ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kVoxW14);
constexpr auto k5622From20 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kSourcePriority, kSwitchRows<2>, kVoxW14);
const ComboCase kCases5622[] = {{{.firmware = kBelow11}, k5622Below11},
                                {{.firmware = k11To20}, k5622Below20},
                                {{.firmware = kFrom20}, k5622From20}};

constexpr auto k5623Below20 = ComboRows(kSwitchRows<4>, kVoxW14);
constexpr auto k5623From20 = ComboRows(kSwitchRows<4>, kSourcePriority, kSwitchRows<2>, kVoxW14);
const ComboCase kCases5623[] = {{{.firmware = k11To20}, k5623Below20}, {{.firmware = kFrom20}, k5623From20}};

constexpr auto k5624Below20 = ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<3>, kVoxW14);
constexpr auto k5624From20 =
    ComboRows(kSwitchRows<1>, kSmartVolumeW16, kSwitchRows<2>, kSourcePriority, kSwitchRows<2>, kVoxW14);
const ComboCase kCases5624[] = {{{.firmware = kBelow11}, k5622Below11},
                                {{.firmware = k11To20}, k5624Below20},
                                {{.firmware = kFrom20}, k5624From20}};

constexpr auto k6010Below12 = ComboRows(kSwitchRows<4>, kVoxW14, kSwitchRows<4>, kEssConfiguration, kEssSensitivity);
constexpr auto k6010From12 = ComboRows(kSwitchRows<5>, kVoxW14, kSwitchRows<4>, kEssConfiguration, kEssSensitivity);
const ComboCase kCases6010[] = {{{.firmware = kBelow12}, k6010Below12}, {{.firmware = kFrom12}, k6010From12}};

constexpr auto kVoxRow4 = ComboRows(kSwitchRows<4>, kVoxW14);
constexpr auto kVoxRow5 = ComboRows(kSwitchRows<5>, kVoxW14);
const ComboCase kCases6014[] = {{{.firmware = kBelow12}, kVoxRow4}, {{.firmware = kFrom12}, kVoxRow5}};
const ComboCase kCases6018[] = {{{.firmware = kBelow11}, kVoxRow4}, {{.firmware = kFrom11}, kVoxRow5}};

const ComboGroup kGroups[] = {
    {{0x5418, 0x5420}, kCases5418},
    {{0x5424, 0x5428, 0x5430, 0x5432, 0x5434}, kCases5424},
    {{0x5426}, kCases5426},
    {{0x5440, 0x5443}, kCases5440},
    {{0x5442, 0x5444, 0x5445, 0x5534, 0x5538, 0x5590, 0x5591, 0x5593, 0x5597, 0x6900, 0x6910}, kCases5442},
    {{0x5552}, kCases5552},
    {{0x5553}, kCases5553},
    {{0x5576}, kCases5576},
    {{0x5592, 0x5594}, kCases5592},
    {{0x5595, 0x5598}, kCases5595},
    {{0x5596}, kCases5596},
    {{0x5600}, kCases5600},
    {{0x5630, 0x5632}, kCases5630},
    {{0x5720}, kCases5720},
    {{0x6020, 0x6022, 0x6024}, kCases6020},
    {{0x6026}, kCases6026},
    {{0x6028, 0x6030, 0x6032, 0x6036}, kCases6028},
    {{0x6034}, kCases6034},
    {{0x6038, 0x6039}, kCases6038},
    {{0x6112, 0x6400}, kCases6112},
    {{0x6114}, kCases6114},
    {{0x6461, 0x6481, 0x6491}, kCases6461},
    {{0x6500, 0x6510}, kCases6500},
    {{0x6801, 0x6802, 0x6803, 0x6805, 0x6807, 0x6814, 0x6815, 0x6816, 0x6817, 0x6822, 0x6824, 0x6831}, kCases6801},
    {{0x6804}, kCases6804},
    {{0x6808}, kCases6808},
    {{0x6811}, kCases6811},
    {{0x6812, 0x6821, 0x6825}, kCases6812},
    {{0x6839, 0x6840}, kCases6839},
    {{0x5410}, kCases5410},
    {{0x5412, 0x5414}, kCases5412},
    {{0x5416}, kCases5416},
    {{0x5510}, kCases5510},
    {{0x5520}, kCases5520},
    {{0x5524, 0x5550}, kCases5524},
    {{0x5526}, kCases5526},
    {{0x5530, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x6210}, kCases5530},
    {{0x5570}, kCases5570},
    {{0x5580}, kCases5580},
    {{0x5622}, kCases5622},
    {{0x5623}, kCases5623},
    {{0x5624}, kCases5624},
    {{0x6010, 0x6012}, kCases6010},
    {{0x6014, 0x6016}, kCases6014},
    {{0x6018}, kCases6018},
};

}  // namespace

std::span<const ComboGroup> ComboRules5000() { return kGroups; }
