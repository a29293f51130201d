// The archived settings list's rows of 0x3110, 0x3146, 0x3140, 0x3112, 0x3114
// and 0x3127.
#include "model/settings/backup_rows.h"

#include "model/settings/rows_3110_family.h"
#include "model/settings/shared_backup_rows.h"

namespace family_3110 {
namespace backup_rows {

using namespace shared_backup_rows;

constexpr BackupRow kHdSpeaker{{"g_textHdSpeakerAccessory"}, OnOff(WordBit(3, 10))};
constexpr BackupRow kEqualizerRow{{"g_textAudioEqualizer"},
                                  ChoiceOf(SETTING(AudioEqualizerW3At11To13), kEqualizerCodes, {"g_textOff"})};

// From 3.1, joined from runs in the order of their rows; 0x3112 shows
// these without the unit language, device state 4 without the FM Station
// Guide.
constexpr std::array kVoxToNoiseReduction{kVoxPhoneBitRow,   kVoxIntercomBitRow,   kIntercomAudioMixBitRow,
                                          kHdIntercomBitRow, kVoicePromptBitRow,   kHighQualityA2dpBitRow,
                                          kSidetoneBitRow,   kNoiseReductionBitRow};
constexpr std::array kGuide{kFmGuideBitRow};
constexpr std::array kBoostAndHdSpeaker{kAudioBoostBitRow, kHdSpeaker};
constexpr std::array kUnitLanguage{kUnitLanguageW3};
constexpr auto kRows3112From31 =
    JoinRows(kVoxToNoiseReduction, kGuide, kUnitTuning, kBoostAndHdSpeaker, std::array{kEqualizerRow});
constexpr auto kRowsFrom31 = JoinRows(kUnitLanguage, kRows3112From31);
constexpr auto kRowsFrom31State4 =
    JoinRows(kUnitLanguage, kVoxToNoiseReduction, kUnitTuning, kBoostAndHdSpeaker, std::array{kEqualizerRow});

constexpr BackupTable kBelow11{"below 1.1", kUnitRows3110Below11};
constexpr BackupTable kFrom11{"1.1", kUnitRows3110From11};
constexpr BackupTable kFrom21{"2.1", kUnitRows3110From21};
constexpr BackupTable kFrom30{"3.0", kUnitRows3110From30};
constexpr BackupTable kFrom31{"3.1", kRowsFrom31};
constexpr BackupTable kFrom31State4{"3.1, device state 4", kRowsFrom31State4};
constexpr BackupTable k3112From30{"0x3112 3.0", kUnitRows3112From30};
constexpr BackupTable k3112From31{"0x3112 3.1", kRows3112From31};

// From 3.3 the equaliser names the music presets while the speakers code
// (w3 bits 14 and 15) is 1, as the grid offers them.
constexpr BackupRow kEqualizerBySpeakers{kEqualizerRow.label,
                                         WithAlternative(kEqualizerRow.value, rows_3110_family::kMusicWithSpeakersW3)};

constexpr auto kRows3112From33 =
    JoinRows(kVoxToNoiseReduction, kGuide, kUnitTuning, kBoostAndHdSpeaker, std::array{kEqualizerBySpeakers});

constexpr BackupTable k3112From33{"0x3112 3.3", kRows3112From33};

const BackupCase kCases3110[] = {
    {{.firmware = BelowFirmware(1, 1)}, &kBelow11},
    {{.firmware = BetweenFirmware(1, 1, 2, 1)}, &kFrom11},
    {{.firmware = BetweenFirmware(2, 1, 3, 0)}, &kFrom21},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, &kFrom30},
    {{.firmware = FromFirmware(3, 1), .states = kDeviceState4}, &kFrom31State4},
    {{.firmware = FromFirmware(3, 1), .states = kOtherDeviceStates}, &kFrom31},
};

const BackupCase kCases3146[] = {{{}, &kFrom31}};
const BackupCase kCases3140[] = {{{}, &kFrom30}};
const BackupCase kCases3112[] = {
    {{.firmware = BelowFirmware(1, 1)}, &kBelow11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, &kFrom11},
    {{.firmware = BetweenFirmware(3, 0, 3, 1)}, &k3112From30},
    {{.firmware = BetweenFirmware(3, 1, 3, 3)}, &k3112From31},
    {{.firmware = FromFirmware(3, 3)}, &k3112From33},
};

// 0x3114 by the archived firmware, without the unit language: the Audio Tandrel switch from
// 1.1, no guest mode from 3.0.
constexpr BackupTable kTable3114Below11{"0x3114 below 1.1", kUnitRows3110Below11};
constexpr BackupTable kTable3114From11{"0x3114 from 1.1, 0x3127", kUnitRows3110From11};
constexpr BackupTable kTable3114From30{"0x3114 from 3.0", kUnitRows3112From30};
const BackupCase kCases3114[] = {
    {{.firmware = BelowFirmware(1, 1)}, &kTable3114Below11},
    {{.firmware = BetweenFirmware(1, 1, 3, 0)}, &kTable3114From11},
    {{.firmware = FromFirmware(3, 0)}, &kTable3114From30},
};

const BackupCase kCases3127[] = {{{}, &kTable3114From11}};
const BackupGroup kGroups[] = {
    {1, {0x3110}, kCases3110}, {1, {0x3146}, kCases3146}, {1, {0x3140}, kCases3140},
    {1, {0x3112}, kCases3112}, {1, {0x3114}, kCases3114}, {1, {0x3127}, kCases3127},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_3110
