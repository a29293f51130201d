// The settings list of the first chain's groups 0x3110, 0x3146, 0x3140 and
// 0x3112: single bits and small bit fields of w0, w1 and w3. Audio Boost,
// the voice prompt and noise reduction are on while their bit is clear.
// 0x3110 gains the Audio Tandrel switch at 1.1 and the unit language at
// 2.1, drops the guest mode at 3.0 and from 3.1 moves Audio Boost behind
// the voice command beside the HD speaker and the equaliser (device state 4
// drops the FM Station Guide). 0x3112 follows it without the language.
#include "model/settings/backup_rows.h"
#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace backup_rows_3110 {

using namespace shared_backup_rows;

constexpr BackupRow kHdSpeaker{{"g_textHdSpeakerAccessory"}, OnOff(WordBit(3, 10))};
constexpr BackupRow kEqualizerRow{{"g_textAudioEqualizer"},
                                  ChoiceOf(SETTING(AudioEqualizerW3At11To13), kEqualizerCodes, {"g_textOff"})};

// From 3.1; 0x3112 shows these without the unit language.
constexpr BackupRow kRowsFrom31[] = {
    kUnitLanguageW3,   kVoxPhoneBit,        kVoxIntercomBit,      kIntercomAudioMixBit,  kHdIntercomBit,
    kVoicePromptBit,   kHighQualityA2dpBit, kSidetoneBit,         kNoiseReductionBit,    kFmGuideBit,
    kVoxSensitivityW1, kSmartVolumeW1,      kVolumeManagementBit, kVeilmixSensitivityW1, kVoiceCommandBit,
    kAudioBoostBit,    kHdSpeaker,          kEqualizerRow};
constexpr BackupRow kRowsFrom31State4[] = {
    kUnitLanguageW3, kVoxPhoneBit,         kVoxIntercomBit,       kIntercomAudioMixBit, kHdIntercomBit,
    kVoicePromptBit, kHighQualityA2dpBit,  kSidetoneBit,          kNoiseReductionBit,   kVoxSensitivityW1,
    kSmartVolumeW1,  kVolumeManagementBit, kVeilmixSensitivityW1, kVoiceCommandBit,     kAudioBoostBit,
    kHdSpeaker,      kEqualizerRow};

constexpr BackupTable kBelow11{"below 1.1", kUnitRows3110Below11};
constexpr BackupTable kFrom11{"1.1", std::span(kUnitRows3110From21).subspan(1)};
constexpr BackupTable kFrom21{"2.1", kUnitRows3110From21};
constexpr BackupTable kFrom30{"3.0", kUnitRows3110From30};
constexpr BackupTable kFrom31{"3.1", kRowsFrom31};
constexpr BackupTable kFrom31State4{"3.1, device state 4", kRowsFrom31State4};
constexpr BackupTable k3112From30{"0x3112 3.0", std::span(kUnitRows3110From30).subspan(1)};
constexpr BackupTable k3112From31{"0x3112 3.1", std::span(kRowsFrom31).subspan(1)};
// From 3.3 the equaliser names the music presets while the speakers code
// (w3 bits 14 and 15) is 1, as the grid offers them.
constexpr BackupRow kEqualizerBySpeakers{kEqualizerRow.label,
                                         WithAlternative(kEqualizerRow.value, rows_3110_family::kMusicWithSpeakersW3)};
constexpr BackupRow kRows3112From33[] = {
    kVoxPhoneBit,        kVoxIntercomBit,      kIntercomAudioMixBit,  kHdIntercomBit,   kVoicePromptBit,
    kHighQualityA2dpBit, kSidetoneBit,         kNoiseReductionBit,    kFmGuideBit,      kVoxSensitivityW1,
    kSmartVolumeW1,      kVolumeManagementBit, kVeilmixSensitivityW1, kVoiceCommandBit, kAudioBoostBit,
    kHdSpeaker,          kEqualizerBySpeakers};
constexpr BackupTable k3112From33{"0x3112 3.3", kRows3112From33};
static_assert(std::size(kRows3112From33) == std::size(kRowsFrom31) - 1);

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

}  // namespace backup_rows_3110

std::span<const BackupGroup> BackupRows3110() { return backup_rows_3110::kGroups; }
