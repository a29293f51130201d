// The settings list of the first chain's groups 0x3110, 0x3146, 0x3140 and
// 0x3112: single bits and small bit fields of w0, w1 and w3. Audio Boost,
// the voice prompt and noise reduction are on while their bit is clear.
// 0x3110 gains the Audio Tandrel switch at 1.1 and the unit language at
// 2.1, drops the guest mode at 3.0 and from 3.1 moves Audio Boost behind
// the voice command beside the HD speaker and the equaliser (device state 4
// drops the FM Station Guide). 0x3112 follows it without the language.
#include <array>

#include "model/settings/backup_rows.h"
#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_rows.h"

namespace {

// The entries of a shared option list as the choices of the codes from
// firstCode on.
template <std::size_t N>
constexpr std::array<BackupChoice, N> CodedFrom(int firstCode, const TextRef (&texts)[N]) {
  std::array<BackupChoice, N> choices{};
  for (std::size_t i = 0; i < N; ++i) choices[i] = {firstCode + static_cast<int>(i), texts[i]};
  return choices;
}

constexpr auto kEqualizer = CodedFrom(0, shared_rows::kEqualizerPresets);
// The accessor reads codes above 3 as 3, shown as High.
constexpr BackupChoice kSmartVolume[] = {
    {0, {"TextDisabled"}}, {1, shared_rows::kLowMediumHigh[0]}, {2, shared_rows::kLowMediumHigh[1]}};

constexpr BackupRow kAudioBoost{{"g_textAudioBoost"}, OnOff(WordBit(0, 10), Test::Zero)};
constexpr BackupRow kVoxPhone{{"g_textVoxPhone"}, OnOff(WordBit(0, 0))};
constexpr BackupRow kVoxIntercom{{"g_textVoxIntercom"}, OnOff(WordBit(0, 1))};
constexpr BackupRow kTandrel{{"g_textIntercomAudioMix"}, OnOff(WordBit(1, 11))};
constexpr BackupRow kHdIntercom{{"g_textHdIntercom"}, OnOff(WordBit(0, 11))};
constexpr BackupRow kVoicePrompt{{"g_textVoicePrompt"}, OnOff(WordBit(0, 3), Test::Zero)};
constexpr BackupRow kHighQualityA2dp{{"g_textHighQualityA2dp"}, OnOff(WordBit(0, 5))};
constexpr BackupRow kSidetone{{"g_textSidetone"}, OnOff(WordBit(0, 8))};
constexpr BackupRow kNoiseReduction{{"g_textNoiseReduction"}, OnOff(WordBit(0, 9), Test::Zero)};
constexpr BackupRow kFmGuide{{"g_textFmStationGuide"}, OnOff(WordBit(0, 12))};
constexpr BackupRow kGuestMode{{"g_textGuestMode"}, OnOff(WordBit(0, 15))};
// Level 0 names no level: it shows "-".
constexpr BackupRow kVoxSensitivity{{"g_textVoxSensitivity"},
                                    Level(SETTING(VoxSensitivityW1At0To2), "g_textLevels", 1, 5)};
constexpr BackupRow kSmartVolumeRow{
    {"g_textSmartVolumeControl"}, ChoiceOf(SETTING(SmartVolumeW1At3To5), kSmartVolume, shared_rows::kLowMediumHigh[2])};
constexpr BackupRow kVolumeManagement{{"g_textBackgroundAudioVolumeManagement"}, OnOff(WordBit(1, 6))};
constexpr BackupRow kVeilmixSensitivity{{"g_textBackgroundAudioSensitivity"},
                                        Number(SETTING(VeilmixSensitivityW1At7To9), kAsIs)};
constexpr BackupRow kVoiceCommand{{"g_textVoiceCommand"}, OnOff(WordBit(1, 10))};
constexpr BackupRow kUnitLanguage{{"g_textUnitLanguage"}, Language(SETTING(DeviceLanguageW3At0To3))};
constexpr BackupRow kHdSpeaker{{"g_textHdSpeakerAccessory"}, OnOff(WordBit(3, 10))};
constexpr BackupRow kEqualizerRow{{"g_textAudioEqualizer"},
                                  ChoiceOf(SETTING(AudioEqualizerW3At11To13), kEqualizer, {"g_textOff"})};

constexpr BackupRow kRowsBelow11[] = {kAudioBoost,       kVoxPhone,           kVoxIntercom,    kHdIntercom,
                                      kVoicePrompt,      kHighQualityA2dp,    kSidetone,       kNoiseReduction,
                                      kFmGuide,          kGuestMode,          kVoxSensitivity, kSmartVolumeRow,
                                      kVolumeManagement, kVeilmixSensitivity, kVoiceCommand};
// From 2.1 on 0x3110 the unit language comes first; 0x3112 never shows it.
constexpr BackupRow kRowsFrom21[] = {
    kUnitLanguage,   kAudioBoost,      kVoxPhone,         kVoxIntercom,        kTandrel,     kHdIntercom,
    kVoicePrompt,    kHighQualityA2dp, kSidetone,         kNoiseReduction,     kFmGuide,     kGuestMode,
    kVoxSensitivity, kSmartVolumeRow,  kVolumeManagement, kVeilmixSensitivity, kVoiceCommand};
constexpr BackupRow kRowsFrom30[] = {
    kUnitLanguage,   kAudioBoost,       kVoxPhone,           kVoxIntercom,    kTandrel, kHdIntercom,
    kVoicePrompt,    kHighQualityA2dp,  kSidetone,           kNoiseReduction, kFmGuide, kVoxSensitivity,
    kSmartVolumeRow, kVolumeManagement, kVeilmixSensitivity, kVoiceCommand};
constexpr BackupRow kRowsFrom31[] = {
    kUnitLanguage,     kVoxPhone,           kVoxIntercom,    kTandrel,    kHdIntercom,     kVoicePrompt,
    kHighQualityA2dp,  kSidetone,           kNoiseReduction, kFmGuide,    kVoxSensitivity, kSmartVolumeRow,
    kVolumeManagement, kVeilmixSensitivity, kVoiceCommand,   kAudioBoost, kHdSpeaker,      kEqualizerRow};
constexpr BackupRow kRowsFrom31State4[] = {
    kUnitLanguage,       kVoxPhone,     kVoxIntercom,    kTandrel,        kHdIntercom,     kVoicePrompt,
    kHighQualityA2dp,    kSidetone,     kNoiseReduction, kVoxSensitivity, kSmartVolumeRow, kVolumeManagement,
    kVeilmixSensitivity, kVoiceCommand, kAudioBoost,     kHdSpeaker,      kEqualizerRow};

constexpr BackupTable kBelow11{"below 1.1", kRowsBelow11};
constexpr BackupTable kFrom11{"1.1", std::span(kRowsFrom21).subspan(1)};
constexpr BackupTable kFrom21{"2.1", kRowsFrom21};
constexpr BackupTable kFrom30{"3.0", kRowsFrom30};
constexpr BackupTable kFrom31{"3.1", kRowsFrom31};
constexpr BackupTable kFrom31State4{"3.1, device state 4", kRowsFrom31State4};
constexpr BackupTable k3112From30{"0x3112 3.0", std::span(kRowsFrom30).subspan(1)};
constexpr BackupTable k3112From31{"0x3112 3.1", std::span(kRowsFrom31).subspan(1)};
// From 3.3 the equaliser names the music presets while the speakers code
// (w3 bits 14 and 15) is 1, as the grid offers them.
constexpr BackupRow kEqualizerBySpeakers{
    {"g_textAudioEqualizer"},
    WithAlternative(ChoiceOf(SETTING(AudioEqualizerW3At11To13), kEqualizer, {"g_textOff"}),
                    rows_3110_family::kMusicWithSpeakersW3)};
constexpr BackupRow kRows3112From33[] = {
    kVoxPhone,           kVoxIntercom,    kTandrel,    kHdIntercom,     kVoicePrompt,        kHighQualityA2dp,
    kSidetone,           kNoiseReduction, kFmGuide,    kVoxSensitivity, kSmartVolumeRow,     kVolumeManagement,
    kVeilmixSensitivity, kVoiceCommand,   kAudioBoost, kHdSpeaker,      kEqualizerBySpeakers};
constexpr BackupTable k3112From33{"0x3112 3.3", kRows3112From33};
static_assert(std::size(kRows3112From33) == std::size(kRowsFrom31) - 1);

constexpr ValueSet kState4 = ValueSet::OneOf({4});
constexpr ValueSet kOtherStates = ValueSet::NoneOf({4});

const BackupCase kCases3110[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &kBelow11},
    {"1.1", {.firmware = BetweenFirmware(1, 1, 2, 1)}, &kFrom11},
    {"2.1", {.firmware = BetweenFirmware(2, 1, 3, 0)}, &kFrom21},
    {"3.0", {.firmware = BetweenFirmware(3, 0, 3, 1)}, &kFrom30},
    {"3.1, device state 4", {.firmware = FromFirmware(3, 1), .states = kState4}, &kFrom31State4},
    {"3.1", {.firmware = FromFirmware(3, 1), .states = kOtherStates}, &kFrom31},
};
const BackupCase kCases3146[] = {{"always", {}, &kFrom31}};
const BackupCase kCases3140[] = {{"always", {}, &kFrom30}};
const BackupCase kCases3112[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &kBelow11},
    {"1.1", {.firmware = BetweenFirmware(1, 1, 3, 0)}, &kFrom11},
    {"3.0", {.firmware = BetweenFirmware(3, 0, 3, 1)}, &k3112From30},
    {"3.1", {.firmware = BetweenFirmware(3, 1, 3, 3)}, &k3112From31},
    {"3.3", {.firmware = FromFirmware(3, 3)}, &k3112From33},
};

const BackupGroup kGroups[] = {
    {1, {0x3110}, kCases3110},
    {1, {0x3146}, kCases3146},
    {1, {0x3140}, kCases3140},
    {1, {0x3112}, kCases3112},
};

}  // namespace

std::span<const BackupGroup> BackupRows3110() { return kGroups; }
