// The settings list's first chain, from the older products (which show their
// archived settings in the page's fixed texts and add no rows) to 0x4210,
// the 0x43xx to 0x46xx family, the 0x5424 family, 0x3300 and 0x5520.
#include "model/settings/backup_rows.h"
#include "model/settings/shared_backup_rows.h"

namespace backup_rows_first_chain_start {

using namespace shared_backup_rows;

// Stored 1 shows the Disable text and stored 2 entry 0 of the low/medium/high list; kMotionW3
// passes entry 2 of that list beside these codes.
constexpr BackupChoice kMotion[] = {{1, {"TextDisable"}}, {2, {"g_textLowMediumHigh", 0}}};

// --- the rows, as the tables name them ------------------------------------------------

constexpr BackupRow kAudioMixW2{{"g_textAudioMix"}, OnOff(SETTING(AudioTandrelW2At11))};
constexpr BackupRow kSensitivity{{"g_textBackgroundAudioSensitivity"}, Number(SETTING(Word0), Transform{-1, 11})};
// Reads the same bit as kVolumeManagement under another label: the 0x4210 tables use this one and
// the 0x4310, 0x4410 and 0x4610 tables the other, so no table shows the bit twice.
constexpr BackupRow kNavigation{{"g_textNavigationAppSupport"}, OnOff(SETTING(Word2Bit9))};
constexpr BackupRow kVolumeManagement{{"g_textBackgroundAudioVolumeManagement"}, OnOff(SETTING(Word2Bit9))};
constexpr BackupRow kAudioBoostW2{{"g_textAudioBoost"}, OnOff(SETTING(AudioBoostW2At7))};
constexpr BackupRow kSmartVolumeW2{
    {"g_textSmartVolumeControl"},
    ChoiceOf(SETTING(SmartVolumeW2At1To4), kSmartVolumeCodes, shared_rows::kLowMediumHigh[2])};
constexpr BackupRow kMotionW3{{"g_textMotionSensorSensitivity"},
                              ChoiceOf(SETTING(MotionSensorSensitivityW3), kMotion, {"g_textLowMediumHigh", 2})};
constexpr BackupRow kVoxPhoneW2{{"g_textVoxPhone"}, OnOff(SETTING(VoxPhoneW2At15))};
constexpr BackupRow kHdIntercomW2{{"g_textHdIntercom"}, OnOff(SETTING(HdIntercomW2At13))};
constexpr BackupRow kEightWay{{"g_textEightWayIntercom"}, OnOff(SETTING(EightWayIntercomW2At6))};
constexpr BackupRow kVoicePromptW2{{"g_textVoicePrompt"}, OnOff(SETTING(VoicePromptW2At10))};
constexpr BackupRow kFmGuideW2{{"g_textFmStationGuide"}, OnOff(SETTING(FmStationGuideW2At5))};
constexpr BackupRow kSidetoneW2{{"g_textSidetone"}, OnOff(SETTING(SidetoneW2At12))};
constexpr BackupRow kNoiseReductionW2{{"g_textNoiseReduction"}, OnOff(SETTING(HushmarkControlW2At8))};
constexpr BackupRow kVoiceCommand{{"g_textVoiceCommand"}, OnOff(SETTING(VoiceCommandW2At0))};
// Only kRows4610 lists this row, as its last entry, which lets k4310 take that list's first 13
// rows to drop just the white LED.
constexpr BackupRow kWhiteLed{{"g_textWhiteLedAlwaysOn"}, OnOff(SETTING(Word4Bit15))};

// w14 as a plain word.
constexpr BackupRow kVoxSensitivityWord14{{"g_textVoxSensitivity"}, Level(Word(14), "g_textLevels", 1, 10)};

// --- 0x4210: by the archived firmware -------------------------------------------------

constexpr BackupRow kRows4210A[] = {kVoxPhoneW2, kSidetoneW2, kAudioMixW2, kSensitivity};
// B is A with the motion sensor row after sidetone and navigation support at the end.
constexpr BackupRow kRows4210B[] = {kVoxPhoneW2, kSidetoneW2, kMotionW3, kAudioMixW2, kSensitivity, kNavigation};
// C starts with audio mix and sensitivity and adds Audio Boost, HD Intercom, eight-way intercom,
// voice prompt and noise reduction: 11 rows.
constexpr BackupRow kRows4210C[] = {kAudioMixW2,    kSensitivity, kNavigation,      kAudioBoostW2,
                                    kMotionW3,      kVoxPhoneW2,  kHdIntercomW2,    kEightWay,
                                    kVoicePromptW2, kSidetoneW2,  kNoiseReductionW2};
// D is C plus smart volume after Audio Boost and the FM station guide before sidetone.
constexpr BackupRow kRows4210D[] = {kAudioMixW2, kSensitivity, kNavigation,      kAudioBoostW2, kSmartVolumeW2,
                                    kMotionW3,   kVoxPhoneW2,  kHdIntercomW2,    kEightWay,     kVoicePromptW2,
                                    kFmGuideW2,  kSidetoneW2,  kNoiseReductionW2};
constexpr BackupTable k4210A{"A", kRows4210A};
constexpr BackupTable k4210B{"B", kRows4210B};
constexpr BackupTable k4210C{"C", kRows4210C};
constexpr BackupTable k4210D{"D", kRows4210D};
// Picked by archived firmware: A below 1.1, B from 1.1 to 1.2, C from 1.2 to 1.5, D from 1.5 on; a
// backup from firmware 1.3 lies only within C's range.
const BackupCase kCases4210[] = {
    {"A", {.firmware = BelowFirmware(1, 1)}, &k4210A},
    {"B", {.firmware = BetweenFirmware(1, 1, 1, 2)}, &k4210B},
    {"C", {.firmware = BetweenFirmware(1, 2, 1, 5)}, &k4210C},
    {"D", {.firmware = FromFirmware(1, 5)}, &k4210D},
};

// --- the 0x43xx to 0x46xx family and 0x2030 ---------------------------------------------

constexpr BackupRow kRows4610[] = {kAudioMixW2, kSensitivity,      kVolumeManagement, kAudioBoostW2,  kSmartVolumeW2,
                                   kVoxPhoneW2, kHdIntercomW2,     kEightWay,         kVoicePromptW2, kFmGuideW2,
                                   kSidetoneW2, kNoiseReductionW2, kVoiceCommand,     kWhiteLed};
// 0x4610's rows without VOX Phone and the white LED, in the same order: 12 rows.
constexpr BackupRow kRows4410[] = {kAudioMixW2,    kSensitivity,  kVolumeManagement, kAudioBoostW2,
                                   kSmartVolumeW2, kHdIntercomW2, kEightWay,         kVoicePromptW2,
                                   kFmGuideW2,     kSidetoneW2,   kNoiseReductionW2, kVoiceCommand};
// 0x4310: the rows of 0x4610 without the white LED.
constexpr BackupTable k4310{"0x4310", std::span(kRows4610).first(13)};
// Because k4310 uses first(13) of kRows4610, inserting a row there or moving kWhiteLed off the end
// also changes every product using kCases4310.
constexpr BackupTable k4610{"0x4610", kRows4610};
constexpr BackupTable k4410{"0x4410", kRows4410};
// One case with an empty condition; the groups of 0x4310, 0x4350, 0x4330, 0x4510, 0x4530 and
// 0x2030 all use it.
const BackupCase kCases4310[] = {{"always", {}, &k4310}};
const BackupCase kCases4610[] = {{"always", {}, &k4610}};
const BackupCase kCases4410[] = {{"always", {}, &k4410}};

// --- the 0x5424 family and 0x5426: by the device state -----------------------------------

constexpr BackupRow kRows5424State4[] = {
    kUnitLanguageW1, kAudioBoostW18,        kVoxPhone,       kVoxIntercom, kAudioMix, kSourcePriorityW23, kHdVoice,
    kHdIntercom,     kVoxSensitivityWord14, kSmartVolumeW16, kVoicePrompt, kSidetone, kNoiseReduction};
// The state-4 list plus the FM station guide between voice prompt and sidetone: 14 rows against
// 13.
constexpr BackupRow kRows5424[] = {
    kUnitLanguageW1,    kAudioBoostW18, kVoxPhone,   kVoxIntercom,          kAudioMix,
    kSourcePriorityW23, kHdVoice,       kHdIntercom, kVoxSensitivityWord14, kSmartVolumeW16,
    kVoicePrompt,       kFmGuideW21,    kSidetone,   kNoiseReduction};
constexpr BackupTable k5424E{"E", kRows5424State4};
constexpr BackupTable k5424F{"F", kRows5424};
// 0x5426: the same without the unit language.
constexpr BackupTable k5426E{"E", std::span(kRows5424State4).subspan(1)};
// subspan(1) drops only the first entry of each 0x5424 array, so kUnitLanguageW1 must stay first
// in both for 0x5426 to lose just the unit language.
constexpr BackupTable k5426F{"F", std::span(kRows5424).subspan(1)};
// kState4 selects E and kOtherStates F, for all five products of the 0x5424 group.
const BackupCase kCases5424[] = {{"E", {.states = kState4}, &k5424E}, {"F", {.states = kOtherStates}, &k5424F}};
const BackupCase kCases5426[] = {{"E", {.states = kState4}, &k5426E}, {"F", {.states = kOtherStates}, &k5426F}};

// --- 0x3300 ------------------------------------------------------------------------------

constexpr BackupRow kRows3300[] = {kUnitLanguageW1, kEqualizerW1,       kVoxPhone,      kVoxIntercom,
                                   kAudioMix,       kSourcePriorityW23, kHdVoice,       kHdIntercom,
                                   kVoicePrompt,    kSidetone,          kNoiseReduction};
// The 0x5424 state-4 rows with kEqualizerW1 in Audio Boost's place and no VOX sensitivity or smart
// volume row: 11 rows.
constexpr BackupTable k3300{"0x3300", kRows3300};
const BackupCase kCases3300[] = {{"always", {}, &k3300}};

// --- 0x5520: by the archived firmware -------------------------------------------------

constexpr BackupRow kRows5520G[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kVoxSensitivityWord14,
                                    kVoicePrompt,   kHighQualityA2dp, kSidetone,    kNoiseReduction};
// G plus HD Intercom after VOX Intercom.
constexpr BackupRow kRows5520H[] = {kAudioBoostW18,        kVoxPhone,    kVoxIntercom,     kHdIntercom,
                                    kVoxSensitivityWord14, kVoicePrompt, kHighQualityA2dp, kSidetone,
                                    kNoiseReduction};
// H plus the FM station guide after voice prompt.
constexpr BackupRow kRows5520I[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom,     kHdIntercom, kVoxSensitivityWord14,
                                    kVoicePrompt,   kFmGuideW21, kHighQualityA2dp, kSidetone,   kNoiseReduction};
constexpr BackupRow kRows5520J[] = {kAudioBoostW18,     kVoxPhone,   kVoxIntercom, kAudioMix,
                                    kSourcePriorityW23, kHdVoice,    kHdIntercom,  kVoxSensitivityWord14,
                                    kVoicePrompt,       kFmGuideW21, kSidetone,    kNoiseReduction};
constexpr BackupTable k5520G{"G", kRows5520G};
constexpr BackupTable k5520H{"H", kRows5520H};
constexpr BackupTable k5520I{"I", kRows5520I};
constexpr BackupTable k5520J{"J", kRows5520J};
const BackupCase kCases5520[] = {
    {"G", {.firmware = BelowFirmware(1, 1)}, &k5520G},
    {"H", {.firmware = BetweenFirmware(1, 1, 1, 3)}, &k5520H},
    {"I", {.firmware = BetweenFirmware(1, 3, 2, 0)}, &k5520I},
    {"J", {.firmware = FromFirmware(2, 0)}, &k5520J},
};

// The first twenty groups give no case list, so their products get no rows here; each of the last
// eleven names one case array, and kCases4310 serves four of them.
const BackupGroup kGroups[] = {
    // The older products: their archived settings show in the page's fixed texts.
    {1, {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D21, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5030, 0x5080, 0x5040, 0x5050}},
    {1, {0x6000}},
    {1, {0x4D75}},
    {1, {0x5011}},
    {1, {0x5020, 0x5070}},
    {1, {0x4040}},
    {1, {0x2020}},
    {1, {0x6110, 0x6111, 0x6120, 0x6121}},
    {1, {0x4110, 0x4111, 0x4112, 0x4113}},
    {1, {0x4120}},
    {1, {0x6420}},
    {1, {0x6470}},
    {1, {0x6460, 0x6480, 0x6490}},
    {1, {0x6440}},
    {1, {0x6450}},
    {1, {0x6430}},
    {1, {0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65}},
    {1, {0x4D85}},
    {1, {0x4020, 0x4021, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010}},
    {1, {0x5210}},
    // The products whose archived settings the list shows.
    {1, {0x4210}, kCases4210},
    {1, {0x4310, 0x4350, 0x4330}, kCases4310},
    {1, {0x4510}, kCases4310},
    {1, {0x4530}, kCases4310},
    {1, {0x4610}, kCases4610},
    {1, {0x2030}, kCases4310},
    {1, {0x4410, 0x4430}, kCases4410},
    {1, {0x5424, 0x5434, 0x5430, 0x5432, 0x5428}, kCases5424},
    {1, {0x5426}, kCases5426},
    {1, {0x3300}, kCases3300},
    {1, {0x5520}, kCases5520},
};

}  // namespace backup_rows_first_chain_start

// kGroups has static storage duration, so the returned span stays valid for the program's whole
// run.
std::span<const BackupGroup> BackupRowsFirstChainStart() { return backup_rows_first_chain_start::kGroups; }
