// The combo rules of the families whose lowest product id is 0x5000 or
// above (0x6042 has its own file): each pick stores one setting, without
// rows that follow it. A few families start at a firmware threshold and
// store nothing below it.
#include "model/settings/shared_combos.h"
#include "model/settings/shared_rows.h"

namespace combo_rules_5000 {

using shared_combos::EqualizerW1;
using shared_combos::HeadsetLanguageW1;
using shared_combos::SmartVolumeW16;
using shared_combos::SourcePriority;
using shared_combos::UnitLanguageW1;
using shared_combos::VoxW14;
using shared_combos::VoxW1At9;

// Used at row 0 by 0x5553, 0x6500 and 0x6510.
constexpr ComboRule EqualizerW1At4To6(int row) {
  return {row, "Audio Equalizer", SETTING(AudioEqualizerW1At4To6), kIndex};
}
// Used by 0x5552 outside device state 4, by 0x5553 and by 0x5600.
constexpr ComboRule HeadsetLanguageW2At0To3(int row) {
  return {row, "Headset Language", SETTING(DeviceLanguageW2At0To3), kIndex};
}
// The language setting of the 0x68xx families, always at row 0 there.
constexpr ComboRule HeadsetLanguageW2(int row) { return {row, "Headset Language", SETTING(DeviceLanguageW2), kIndex}; }
// Takes its label from the caller. 0x5600 and 0x6500 show this setting as VOX Sensitivity, two
// rows above the At11 setting, which they show as kVeilmix.
constexpr ComboRule VeilmixW1At7(int row, const char* label) {
  return {row, label, SETTING(VeilmixSensitivityW1At7To9), kIndexPlusOne};
}
// 0x5630 and 0x5632 show this same setting as VOX Sensitivity at row 0.
constexpr ComboRule VeilmixW1At11(int row, const char* label) {
  return {row, label, SETTING(VeilmixSensitivityW1At11To13), kIndexPlusOne};
}
// Stores by kIndex, whereas the Veilmix helpers at bits 7 and 11 above use kIndexPlusOne.
constexpr ComboRule VoxW1At8(int row) { return {row, "VOX Sensitivity", SETTING(VoxSensitivityW1At8To11), kIndex}; }
// Also labelled by the caller: Zedo Intercom Vox Sensitivity for 0x6804, and kVeilmix for 0x6808,
// 0x6811 and the 0x6812 group.
constexpr ComboRule VeilmixW1At12(int row, const char* label) {
  return {row, label, SETTING(VeilmixSensitivityW1At12To15), kIndex};
}
constexpr ComboRule EqualizerW1At4To7(int row) {
  return {row, "Audio Equalizer", SETTING(AudioEqualizerW1At4To7), kIndex};
}
// The ESS pair sits on adjacent rows after Vox: 11 and 12 for 0x6034, and 9 and 10 or 10 and 11
// for 0x6010 depending on firmware.
constexpr ComboRule EssConfiguration(int row) {
  return {row, "ESS Configuration", SETTING(EssConfigurationW2At0To1), kIndex};
}
constexpr ComboRule EssSensitivity(int row) {
  return {row, "ESS Sensitivity", SETTING(EssSensitivityW2At2To3), kIndexPlusOne};
}
// The default label for the Veilmix rows, kept as one pointer so every list shows the same text.
constexpr const char* kVeilmix = "Intercom-audio Veilmix Sensitivity";

// --- families without conditions ------------------------------------------------------

constexpr ComboRule kRules5418[] = {SmartVolumeW16(1), SourcePriority(5), VoxW14(8)};
// 0x5418's rows, with a unit language added at row 0 and Smart Volume moved from row 1 to row 9.
constexpr ComboRule kRules5424[] = {UnitLanguageW1(0), SourcePriority(5), VoxW14(8), SmartVolumeW16(9)};
constexpr ComboRule kRules5426[] = {SourcePriority(4), VoxW14(7), SmartVolumeW16(8)};
constexpr ComboRule kRules5440[] = {HeadsetLanguageW1(0), SourcePriority(4), VoxW1At9(8)};
constexpr ComboRule kRules5442[] = {EqualizerW1(0), SourcePriority(4), HeadsetLanguageW1(7)};
// 0x5552 keeps its equaliser in bits 5-8 of word 1 and, in device state 4,
// its language in word 1, where the grid reads them and the defaults write.
constexpr ComboRule kRules5552[] = {EqualizerW1(0), HeadsetLanguageW2At0To3(2)};
constexpr ComboRule kRules5552State4[] = {EqualizerW1(0), HeadsetLanguageW1(2)};
constexpr ComboRule kRules5553[] = {EqualizerW1At4To6(0), HeadsetLanguageW2At0To3(4)};
constexpr ComboRule kRules5576[] = {SourcePriority(5)};
constexpr ComboRule kRules5592[] = {SourcePriority(3), HeadsetLanguageW1(6)};
constexpr ComboRule kRules5595[] = {EqualizerW1(0), SourcePriority(4)};
// The language row stores through shared_rows::kLanguageHindi rather than a SETTING, between the
// equaliser at 0 and the priority at 5.
constexpr ComboRule kRules5596[] = {
    EqualizerW1(0), {1, "Headset Language", shared_rows::kLanguageHindi, kIndex}, SourcePriority(5)};
constexpr ComboRule kRules5600[] = {HeadsetLanguageW2At0To3(0), VeilmixW1At7(5, "VOX Sensitivity"),
                                    VeilmixW1At11(7, kVeilmix)};
constexpr ComboRule kRules5630[] = {VeilmixW1At11(0, "VOX Sensitivity")};
constexpr ComboRule kRules5720[] = {VoxW14(4)};
constexpr ComboRule kRules6020[] = {VoxW14(2)};
constexpr ComboRule kRules6026[] = {VoxW14(5)};
constexpr ComboRule kRules6028[] = {VoxW14(7)};
constexpr ComboRule kRules6034[] = {VoxW14(7), EssConfiguration(11), EssSensitivity(12)};
// The language keeps bits 4-7 of word 1; the word's other bits stay.
constexpr ComboRule kRules6038[] = {VoxW14(8), {10, "Language", WordBits(1, 4, 4), kIndex}};
constexpr ComboRule kRules6112[] = {SourcePriority(4), VoxW14(7)};
constexpr ComboRule kRules6114[] = {VoxW14(3)};
// Background Volume at row 0 is the only row for 0x6461, 0x6481 and 0x6491.
constexpr ComboRule kRules6461[] = {{0, "Background Volume", SETTING(BackgroundVolumeW25), kIndex}};
constexpr ComboRule kRules6500[] = {EqualizerW1At4To6(0), VeilmixW1At7(4, "VOX Sensitivity"),
                                    VeilmixW1At11(6, kVeilmix)};
constexpr ComboRule kRules6801[] = {HeadsetLanguageW2(0)};
constexpr ComboRule kRules6804[] = {HeadsetLanguageW2(0), VeilmixW1At12(2, "Zedo Intercom Vox Sensitivity")};
// Matches the 0x6811 lists, except that the language row stores through
// shared_rows::kLanguageChinese.
constexpr ComboRule kRules6808[] = {{0, "Headset Language", shared_rows::kLanguageChinese, kIndex},
                                    EqualizerW1At4To7(1),
                                    VoxW1At8(4),
                                    VeilmixW1At12(6, kVeilmix)};
// Keeps 0x6808's Vox and Veilmix settings, but at rows 3 and 5 instead of 4 and 6, and without its
// equaliser.
constexpr ComboRule kRules6812[] = {HeadsetLanguageW2(0), VoxW1At8(3), VeilmixW1At12(5, kVeilmix)};
constexpr ComboRule kRules6839[] = {HeadsetLanguageW2(0), VoxW1At8(3)};

// 0x6811's language index passes the record's language-list flag: the list
// of language set 0 lacks entry 6, the others hold it.
constexpr ComboRule kRules6811Set0[] = {{0, "Unit Language", SETTING(DeviceLanguageIndexW2WithoutEntry6), kIndex},
                                        EqualizerW1At4To7(1),
                                        VoxW1At8(4),
                                        VeilmixW1At12(6, kVeilmix)};
// Same rows as kRules6811Set0; only the language setting differs.
constexpr ComboRule kRules6811Other[] = {{0, "Unit Language", SETTING(DeviceLanguageW2), kIndex},
                                         EqualizerW1At4To7(1),
                                         VoxW1At8(4),
                                         VeilmixW1At12(6, kVeilmix)};

// Every always case has an empty condition, so these families' rules apply whatever the firmware,
// states or language set.
const ComboCase kCases5418[] = {{"always", {}, kRules5418}};
const ComboCase kCases5424[] = {{"always", {}, kRules5424}};
const ComboCase kCases5426[] = {{"always", {}, kRules5426}};
const ComboCase kCases5440[] = {{"always", {}, kRules5440}};
const ComboCase kCases5442[] = {{"always", {}, kRules5442}};
// The always case after this one has no condition of its own, so it stands for the other states
// only if cases are tried in order. Keep the state-4 case first.
const ComboCase kCases5552[] = {{"device state 4", {.states = ValueSet::OneOf({4})}, kRules5552State4},
                                {"always", {}, kRules5552}};
const ComboCase kCases5553[] = {{"always", {}, kRules5553}};
const ComboCase kCases5576[] = {{"always", {}, kRules5576}};
const ComboCase kCases5592[] = {{"always", {}, kRules5592}};
const ComboCase kCases5595[] = {{"always", {}, kRules5595}};
const ComboCase kCases5596[] = {{"always", {}, kRules5596}};
const ComboCase kCases5600[] = {{"always", {}, kRules5600}};
const ComboCase kCases5630[] = {{"always", {}, kRules5630}};
const ComboCase kCases5720[] = {{"always", {}, kRules5720}};
const ComboCase kCases6020[] = {{"always", {}, kRules6020}};
const ComboCase kCases6026[] = {{"always", {}, kRules6026}};
const ComboCase kCases6028[] = {{"always", {}, kRules6028}};
const ComboCase kCases6034[] = {{"always", {}, kRules6034}};
const ComboCase kCases6038[] = {{"always", {}, kRules6038}};
const ComboCase kCases6112[] = {{"always", {}, kRules6112}};
const ComboCase kCases6114[] = {{"always", {}, kRules6114}};
const ComboCase kCases6461[] = {{"always", {}, kRules6461}};
const ComboCase kCases6500[] = {{"always", {}, kRules6500}};
const ComboCase kCases6801[] = {{"always", {}, kRules6801}};
const ComboCase kCases6804[] = {{"always", {}, kRules6804}};
const ComboCase kCases6808[] = {{"always", {}, kRules6808}};
// The second case likewise has an empty condition, so it covers the other language sets only after
// the set-0 case.
const ComboCase kCases6811[] = {{"language set 0", {.languageSets = ValueSet::OneOf({0})}, kRules6811Set0},
                                {"another language set", {}, kRules6811Other}};
const ComboCase kCases6812[] = {{"always", {}, kRules6812}};
const ComboCase kCases6839[] = {{"always", {}, kRules6839}};

// --- families by the firmware ---------------------------------------------------------

constexpr FirmwareRange kBelow11 = BelowFirmware(1, 1);
constexpr FirmwareRange kFrom11 = FromFirmware(1, 1);
constexpr FirmwareRange kBelow12 = BelowFirmware(1, 2);
constexpr FirmwareRange kFrom12 = FromFirmware(1, 2);
constexpr FirmwareRange kBelow20 = BelowFirmware(2, 0);
constexpr FirmwareRange kFrom20 = FromFirmware(2, 0);
constexpr FirmwareRange k11To20 = BetweenFirmware(1, 1, 2, 0);

// Smart Volume stays at row 1 while Vox moves from 4 to 5 at 1.1 and to 8 at 2.0, when Source
// Priority appears at row 5.
constexpr ComboRule k5410Below11[] = {SmartVolumeW16(1), VoxW14(4)};
constexpr ComboRule k5410Below20[] = {SmartVolumeW16(1), VoxW14(5)};
constexpr ComboRule k5410From20[] = {SmartVolumeW16(1), VoxW14(8), SourcePriority(5)};
const ComboCase kCases5410[] = {{"fw < 1.1", {.firmware = kBelow11}, k5410Below11},
                                {"1.1 <= fw < 2.0", {.firmware = k11To20}, k5410Below20},
                                {"fw >= 2.0", {.firmware = kFrom20}, k5410From20}};

constexpr ComboRule k5412Below11[] = {SmartVolumeW16(1), SourcePriority(5), VoxW14(7)};
// From 1.1 only the Vox row moves, from 7 to 8.
constexpr ComboRule k5412From11[] = {SmartVolumeW16(1), SourcePriority(5), VoxW14(8)};
const ComboCase kCases5412[] = {{"fw < 1.1", {.firmware = kBelow11}, k5412Below11},
                                {"fw >= 1.1", {.firmware = kFrom11}, k5412From11}};

constexpr ComboRule k5416Below11[] = {SmartVolumeW16(1), SourcePriority(4), VoxW14(6)};
constexpr ComboRule k5416Below12[] = {SmartVolumeW16(1), SourcePriority(5), VoxW14(7)};
// From 1.2, 0x5416 takes 0x5412's from-1.1 list. The priority moves from 4 to 5 at 1.1, and Vox
// goes from 6 to 7 at 1.1, then to 8 at 1.2.
const ComboCase kCases5416[] = {{"fw < 1.1", {.firmware = kBelow11}, k5416Below11},
                                {"1.1 <= fw < 1.2", {.firmware = BetweenFirmware(1, 1, 1, 2)}, k5416Below12},
                                {"fw >= 1.2", {.firmware = kFrom12}, k5412From11}};

// The camera unit's rows move down as the firmware adds rows before them.
template <int kFirst>
constexpr std::array<ComboRule, 4> CameraRows() {
  // Numbers the four camera rows consecutively from kFirst; for example, CameraRows<7>() gives
  // rows 7 to 10.
  return {{{kFirst, "Photo Mode", SETTING(PhotoModeW10At0), kIndex},
           {kFirst + 1, "Video Mode", SETTING(VideoMode), kIndex},
           {kFirst + 2, "Video Resolution", SETTING(VideoResolutionW10At2To3), kIndex},
           {kFirst + 3, "Timelapse Interval", SETTING(TimelapseIntervalW10At4), kIndex}}};
}
// Numbers three consecutive recording rows from kFirst; RecordingRows<12>() gives rows 12 to 14.
template <int kFirst>
constexpr std::array<ComboRule, 3> RecordingRows() {
  return {{{kFirst, "Video Tagging Interval", SETTING(VideoTaggingIntervalW12At0To1), kIndex},
           {kFirst + 1, "Loop Recording Interval", SETTING(LoopRecordingIntervalW12At2To3), kIndex},
           {kFirst + 2, "Video Microphone Gain", SETTING(VideoMicGainW12At4To5), kIndex}}};
}
// Concatenates any number of ComboRule arrays into one array whose size is the sum of theirs. all
// starts value-initialised; the comma fold then copies each part at offset at and advances at by
// that part's size, left to right, so the parts keep their order.
template <std::size_t... N>
constexpr auto Joined(const std::array<ComboRule, N>&... parts) {
  std::array<ComboRule, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return all;
}
// Below 2.0 there are only camera rows 7-10. From 2.0 they move to 8-11, followed by recording
// rows 12-14; from 2.2 camera is 9-12 and recording 13-15. From 3.0 Source Priority takes row 4,
// and the blocks start at 11 and 15.
constexpr auto k5510Below20 = CameraRows<7>();
constexpr auto k5510Below22 = Joined(CameraRows<8>(), RecordingRows<12>());
constexpr auto k5510Below30 = Joined(CameraRows<9>(), RecordingRows<13>());
// std::array{SourcePriority(4)} deduces a one-element array, so the single rule can pass through
// Joined like the generated blocks.
constexpr auto k5510From30 = Joined(std::array{SourcePriority(4)}, CameraRows<11>(), RecordingRows<15>());
const ComboCase kCases5510[] = {{"fw < 2.0", {.firmware = kBelow20}, k5510Below20},
                                {"2.0 <= fw < 2.2", {.firmware = BetweenFirmware(2, 0, 2, 2)}, k5510Below22},
                                {"2.2 <= fw < 3.0", {.firmware = BetweenFirmware(2, 2, 3, 0)}, k5510Below30},
                                {"fw >= 3.0", {.firmware = FromFirmware(3, 0)}, k5510From30}};

constexpr ComboRule k5520Below11[] = {VoxW14(3)};
constexpr ComboRule k5520Below20[] = {VoxW14(4)};
// At 2.0 Vox jumps from 4 to 7, and Source Priority joins at row 4.
constexpr ComboRule k5520From20[] = {VoxW14(7), SourcePriority(4)};
const ComboCase kCases5520[] = {{"fw < 1.1", {.firmware = kBelow11}, k5520Below11},
                                {"1.1 <= fw < 2.0", {.firmware = k11To20}, k5520Below20},
                                {"fw >= 2.0", {.firmware = kFrom20}, k5520From20}};

constexpr ComboRule kPriorityRow2[] = {SourcePriority(2)};
// For 0x5524 and 0x5550 the only case starts at 2.0, with Source Priority alone at row 2.
const ComboCase kCases5524[] = {{"fw >= 2.0", {.firmware = kFrom20}, kPriorityRow2}};

constexpr ComboRule k5526Below20[] = {VoxW14(4)};
constexpr ComboRule k5526From20[] = {VoxW14(7), SourcePriority(4)};
const ComboCase kCases5526[] = {{"fw < 2.0", {.firmware = kBelow20}, k5526Below20},
                                {"fw >= 2.0", {.firmware = kFrom20}, k5526From20}};

constexpr ComboRule kPriorityRow4[] = {SourcePriority(4)};
// The same from-2.0-only shape, with the priority at row 4, for 0x5530 and six other ids.
const ComboCase kCases5530[] = {{"fw >= 2.0", {.firmware = kFrom20}, kPriorityRow4}};

constexpr ComboRule k5570Below14[] = {SourcePriority(4)};
constexpr ComboRule k5570State4[] = {SourcePriority(3), EqualizerW1(11)};
constexpr ComboRule k5570OtherState[] = {SourcePriority(3), EqualizerW1(12)};
// The third case sets no states, so it covers every state but 4 only if it follows the state-4
// case and cases are tried in order. From 1.4 the priority moves to row 3, and the equaliser is
// row 11 in state 4 and row 12 otherwise.
const ComboCase kCases5570[] = {
    {"fw < 1.4", {.firmware = BelowFirmware(1, 4)}, k5570Below14},
    {"fw >= 1.4, probe A = 4", {.firmware = FromFirmware(1, 4), .states = ValueSet::OneOf({4})}, k5570State4},
    {"fw >= 1.4, probe A not 4", {.firmware = FromFirmware(1, 4)}, k5570OtherState}};

constexpr ComboRule k5580From26[] = {SourcePriority(3), EqualizerW1(12)};
// The first range begins at 2.0 rather than at the lowest firmware, and reuses kPriorityRow4 from
// 0x5530.
const ComboCase kCases5580[] = {{"2.0 <= fw < 2.6", {.firmware = BetweenFirmware(2, 0, 2, 6)}, kPriorityRow4},
                                {"fw >= 2.6", {.firmware = FromFirmware(2, 6)}, k5580From26}};

constexpr ComboRule k5622Below11[] = {SmartVolumeW16(1)};
constexpr ComboRule k5622Below20[] = {SmartVolumeW16(1), VoxW14(5)};
constexpr ComboRule k5622From20[] = {SmartVolumeW16(1), VoxW14(8), SourcePriority(5)};
// Below 1.1, Smart Volume at row 1 is the only row. Vox follows at 5, then from 2.0 at 8, with the
// priority at 5.
const ComboCase kCases5622[] = {{"fw < 1.1", {.firmware = kBelow11}, k5622Below11},
                                {"1.1 <= fw < 2.0", {.firmware = k11To20}, k5622Below20},
                                {"fw >= 2.0", {.firmware = kFrom20}, k5622From20}};

constexpr ComboRule k5623Below20[] = {VoxW14(4)};
constexpr ComboRule k5623From20[] = {VoxW14(7), SourcePriority(4)};
// Starts at 1.1; its two lists hold the same rows as 0x5526's.
const ComboCase kCases5623[] = {{"1.1 <= fw < 2.0", {.firmware = k11To20}, k5623Below20},
                                {"fw >= 2.0", {.firmware = kFrom20}, k5623From20}};

constexpr ComboRule k5624Below20[] = {SmartVolumeW16(1), VoxW14(5)};
constexpr ComboRule k5624From20[] = {SmartVolumeW16(1), SourcePriority(4), VoxW14(7)};
// Below 1.1 it reuses 0x5622's Smart-Volume-only list.
const ComboCase kCases5624[] = {{"fw < 1.1", {.firmware = kBelow11}, k5622Below11},
                                {"1.1 <= fw < 2.0", {.firmware = k11To20}, k5624Below20},
                                {"fw >= 2.0", {.firmware = kFrom20}, k5624From20}};

constexpr ComboRule k6010Below12[] = {VoxW14(4), EssConfiguration(9), EssSensitivity(10)};
constexpr ComboRule k6010From12[] = {VoxW14(5), EssConfiguration(10), EssSensitivity(11)};
// At 1.2 the Vox row and both ESS rows each gain one: 4, 9 and 10 become 5, 10 and 11.
const ComboCase kCases6010[] = {{"fw < 1.2", {.firmware = kBelow12}, k6010Below12},
                                {"fw >= 1.2", {.firmware = kFrom12}, k6010From12}};

constexpr ComboRule kVoxRow4[] = {VoxW14(4)};
constexpr ComboRule kVoxRow5[] = {VoxW14(5)};
// 0x6014 and 0x6018 share the same two lists but switch at different versions: 1.2 for 0x6014 and
// 0x6016, and 1.1 for 0x6018.
const ComboCase kCases6014[] = {{"fw < 1.2", {.firmware = kBelow12}, kVoxRow4},
                                {"fw >= 1.2", {.firmware = kFrom12}, kVoxRow5}};
const ComboCase kCases6018[] = {{"fw < 1.1", {.firmware = kBelow11}, kVoxRow4},
                                {"fw >= 1.1", {.firmware = kFrom11}, kVoxRow5}};

// Unconditional families come first, then the firmware-chosen ones. Ids such as 0x6900 and 0x6910
// sit in the 0x5442 group, and 0x6210 in 0x5530's.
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

}  // namespace combo_rules_5000

// Returns a span over static storage, so it stays valid for the program's life.
std::span<const ComboGroup> ComboRules5000() { return combo_rules_5000::kGroups; }
