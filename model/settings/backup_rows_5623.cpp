// The settings list of the second chain's groups 0x5623 to 0x5410: the
// headsets with their switches in the record's flags and whole words 14 to
// 24, growing with the archived firmware; 0x3032 and 0x3050 drop rows in
// device state 4. Every row reads the place the settings grid shows, so the
// list names the value the user set there.
#include "model/settings/backup_rows.h"
#include "model/settings/shared_backup_rows.h"

namespace backup_rows_5623 {

using namespace shared_backup_rows;

// w14 = 1 to 3 reads Low to High (Level 1 to 10 on 0x5410); other values name no level.
constexpr BackupRow kVoxSensitivityLowToHigh{{"g_textVoxSensitivity"},
                                             Level(SETTING(VoxSensitivityW14), "g_textLowMediumHigh", 1, 3)};

// --- 0x5623, and 0x5910 and 0x5920 below 1.1 ----------------------------------------------

constexpr BackupRow kRows5623Below11[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercom,
                                          kVoicePrompt,   kHighQualityA2dp, kSidetone,    kNoiseReduction};
// Adds the Low-to-High VOX sensitivity after HD intercom to the below-1.1 list.
constexpr BackupRow kRows5623From11[] = {kAudioBoostW18,           kVoxPhone,    kVoxIntercom,     kHdIntercom,
                                         kVoxSensitivityLowToHigh, kVoicePrompt, kHighQualityA2dp, kSidetone,
                                         kNoiseReduction};
// From 2.0 the audio mix, source priority and HD Voice join and High Quality A2DP leaves, giving
// eleven rows.
constexpr BackupRow kRows5623From20[] = {kAudioBoostW18,     kVoxPhone, kVoxIntercom,   kAudioMix,
                                         kSourcePriorityW23, kHdVoice,  kHdIntercom,    kVoxSensitivityLowToHigh,
                                         kVoicePrompt,       kSidetone, kNoiseReduction};
constexpr BackupTable k5623Below11{"below 1.1", kRows5623Below11};
constexpr BackupTable k5623From11{"from 1.1 below 2.0", kRows5623From11};
constexpr BackupTable k5623From20{"from 2.0", kRows5623From20};
// The firmware splits at 1.1 and 2.0. 0x5910's group also reuses the below-1.1 table.
const BackupCase kCases5623[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &k5623Below11},
    {"from 1.1 below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, &k5623From11},
    {"from 2.0", {.firmware = FromFirmware(2, 0)}, &k5623From20},
};

// --- 0x5622 and 0x5624: alike below 2.0 ------------------------------------------------

constexpr BackupRow kRowsSmartBelow11[] = {kAudioBoostW18, kSmartVolumeW16, kVoxPhone,        kVoxIntercom,
                                           kHdIntercom,    kVoicePrompt,    kHighQualityA2dp, kNoiseReduction};
// Neither smart-volume list has a sidetone row; from 1.1 the VOX sensitivity follows HD intercom.
constexpr BackupRow kRowsSmartFrom11[] = {kAudioBoostW18, kSmartVolumeW16,  kVoxPhone,
                                          kVoxIntercom,   kHdIntercom,      kVoxSensitivityLowToHigh,
                                          kVoicePrompt,   kHighQualityA2dp, kNoiseReduction};
// From 2.0 the two products part. 0x5622 gains the audio mix, source priority, HD Voice and the FM
// Station Guide and loses High Quality A2DP, giving twelve rows.
constexpr BackupRow kRows5622From20[] = {
    kAudioBoostW18, kSmartVolumeW16,          kVoxPhone,    kVoxIntercom, kAudioMix,      kSourcePriorityW23, kHdVoice,
    kHdIntercom,    kVoxSensitivityLowToHigh, kVoicePrompt, kFmGuideW21,  kNoiseReduction};
// 0x5624 from 2.0 gains the source priority and HD Voice but neither the audio mix nor the guide.
// It also drops High Quality A2DP, giving ten rows.
constexpr BackupRow kRows5624From20[] = {kAudioBoostW18,     kSmartVolumeW16, kVoxPhone,   kVoxIntercom,
                                         kSourcePriorityW23, kHdVoice,        kHdIntercom, kVoxSensitivityLowToHigh,
                                         kVoicePrompt,       kNoiseReduction};
constexpr BackupTable kSmartBelow11{"below 1.1", kRowsSmartBelow11};
constexpr BackupTable kSmartFrom11{"from 1.1 below 2.0", kRowsSmartFrom11};
constexpr BackupTable k5622From20{"0x5622 from 2.0", kRows5622From20};
constexpr BackupTable k5624From20{"0x5624 from 2.0", kRows5624From20};
// The first two cases point at the same tables as kCases5624's, so below 2.0 both ids show
// identical lists.
const BackupCase kCases5622[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &kSmartBelow11},
    {"from 1.1 below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, &kSmartFrom11},
    {"0x5622 from 2.0", {.firmware = FromFirmware(2, 0)}, &k5622From20},
};
const BackupCase kCases5624[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &kSmartBelow11},
    {"from 1.1 below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, &kSmartFrom11},
    {"0x5624 from 2.0", {.firmware = FromFirmware(2, 0)}, &k5624From20},
};

// --- 0x5524, 0x5536 and 0x5522 ----------------------------------------------------------

constexpr BackupRow kRows5524Below11[] = {kAudioBoostW18, kVoicePrompt, kHighQualityA2dp, kNoiseReduction};
// The below-1.1 list plus the FM Station Guide after the voice prompt. 0x5524 uses it from 1.1 to
// 2.0, and 0x5536 and 0x5522 use it always.
constexpr BackupRow kRowsWithFmGuide[] = {kAudioBoostW18, kVoicePrompt, kFmGuideW21, kHighQualityA2dp, kNoiseReduction};
// From 2.0 the audio mix, source priority and HD Voice join and High Quality A2DP drops, giving
// seven rows.
constexpr BackupRow kRows5524From20[] = {kAudioBoostW18, kAudioMix,   kSourcePriorityW23, kHdVoice,
                                         kVoicePrompt,   kFmGuideW21, kNoiseReduction};
constexpr BackupTable k5524Below11{"below 1.1", kRows5524Below11};
constexpr BackupTable kWithFmGuide{"with the FM Station Guide", kRowsWithFmGuide};
constexpr BackupTable k5524From20{"from 2.0", kRows5524From20};
const BackupCase kCases5524[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &k5524Below11},
    {"from 1.1 below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, &kWithFmGuide},
    {"from 2.0", {.firmware = FromFirmware(2, 0)}, &k5524From20},
};
// kCases5536 serves both 0x5536 and 0x5522.
const BackupCase kCases5536[] = {{"always", {}, &kWithFmGuide}};

// --- 0x3030 to 0x3060: device state 4 drops the FM Station Guide -------------------------

constexpr BackupRow kRowsThree[] = {kVoicePrompt, kFmGuideW21, kNoiseReduction};
// Device state 4 keeps only the voice prompt and noise reduction.
constexpr BackupRow kRowsState4[] = {kVoicePrompt, kNoiseReduction};
constexpr BackupTable kThree{"three rows", kRowsThree};
constexpr BackupTable kTwoState4{"device state 4", kRowsState4};
// first(1) keeps just the voice prompt. first(2) on the next line keeps the voice prompt and the
// guide, dropping noise reduction.
constexpr BackupTable k3050State4From14{"device state 4 from 1.4", std::span(kRowsThree).first(1)};
constexpr BackupTable k3050From14{"from 1.4", std::span(kRowsThree).first(2)};
// 0x3030, 0x3060 and 0x3040 show these three rows whatever the firmware or state.
const BackupCase kCases3030[] = {{"always", {}, &kThree}};
const BackupCase kCases3032[] = {
    {"device state 4", {.states = kState4}, &kTwoState4},
    {"other states", {.states = kOtherStates}, &kThree},
};
// Four cases cross the two sides of 1.4 with the two state sets. For example, firmware 1.4 in
// state 4 shows only the voice prompt, while any other state shows the prompt and the guide.
const BackupCase kCases3050[] = {
    {"device state 4 below 1.4", {.firmware = BelowFirmware(1, 4), .states = kState4}, &kTwoState4},
    {"device state 4 from 1.4", {.firmware = FromFirmware(1, 4), .states = kState4}, &k3050State4From14},
    {"other states below 1.4", {.firmware = BelowFirmware(1, 4), .states = kOtherStates}, &kThree},
    {"other states from 1.4", {.firmware = FromFirmware(1, 4), .states = kOtherStates}, &k3050From14},
};

// --- 0x6210, 0x6400, 0x5910 and 0x5920 ---------------------------------------------------

constexpr BackupRow kRows6210Below20[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom,     kHdIntercom,
                                          kVoicePrompt,   kFmGuideW21, kHighQualityA2dp, kNoiseReduction};
// From 2.0 the audio mix, source priority and HD Voice join and High Quality A2DP drops.
constexpr BackupRow kRows6210From20[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom, kAudioMix,   kSourcePriorityW23,
                                         kHdVoice,       kHdIntercom, kVoicePrompt, kFmGuideW21, kNoiseReduction};
// 0x6400's only list: 0x6210's 2.0 rows plus the Low-to-High VOX sensitivity after HD intercom.
constexpr BackupRow kRows6400[] = {kAudioBoostW18,     kVoxPhone,   kVoxIntercom,   kAudioMix,
                                   kSourcePriorityW23, kHdVoice,    kHdIntercom,    kVoxSensitivityLowToHigh,
                                   kVoicePrompt,       kFmGuideW21, kNoiseReduction};
// 0x5623's below-1.1 list with the FM Station Guide after the voice prompt.
constexpr BackupRow kRows5910From11[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercom,    kVoicePrompt,
                                         kFmGuideW21,    kHighQualityA2dp, kSidetone,    kNoiseReduction};
constexpr BackupTable k6210Below20{"below 2.0", kRows6210Below20};
constexpr BackupTable k6210From20{"from 2.0", kRows6210From20};
constexpr BackupTable k6400{"always", kRows6400};
constexpr BackupTable k5910From11{"from 1.1", kRows5910From11};
// 0x6210 splits only at 2.0.
const BackupCase kCases6210[] = {
    {"below 2.0", {.firmware = BelowFirmware(2, 0)}, &k6210Below20},
    {"from 2.0", {.firmware = FromFirmware(2, 0)}, &k6210From20},
};
const BackupCase kCases6400[] = {{"always", {}, &k6400}};
// 0x5910 and 0x5920 borrow 0x5623's below-1.1 table, then add the guide from 1.1.
const BackupCase kCases5910[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &k5623Below11},
    {"from 1.1", {.firmware = FromFirmware(1, 1)}, &k5910From11},
};

// --- the one-row units -------------------------------------------------------------------

constexpr BackupRow kRowsGuideOnly[] = {kFmGuideW21};
// Single-row tables: 0x5560 and 0x5562 show only the guide, while 0x5564 and 0x4050 show only the
// unit language from w1.
constexpr BackupRow kRowsLanguageOnly[] = {kUnitLanguageW1};
constexpr BackupTable kGuideOnly{"FM Station Guide", kRowsGuideOnly};
constexpr BackupTable kLanguageOnly{"unit language", kRowsLanguageOnly};
const BackupCase kCasesGuideOnly[] = {{"always", {}, &kGuideOnly}};
const BackupCase kCasesLanguageOnly[] = {{"always", {}, &kLanguageOnly}};

// --- 0x5410: a ten-level VOX sensitivity --------------------------------------------------

constexpr BackupRow kRows5410Below11[] = {kAudioBoostW18,     kSmartVolumeW16, kVoxPhone, kBackgroundAudio,
                                          kVoxSensitivityW14, kVoicePrompt,    kSidetone};
// Adds HD Voice ahead of the VOX sensitivity to the below-1.1 list.
constexpr BackupRow kRows5410From11[] = {kAudioBoostW18, kSmartVolumeW16,    kVoxPhone,    kBackgroundAudio,
                                         kHdVoice,       kVoxSensitivityW14, kVoicePrompt, kSidetone};
// From 2.0 the VOX intercom, source priority, HD intercom and noise reduction join. Every 0x5410
// list keeps kVoxSensitivityW14 rather than the Low-to-High row.
constexpr BackupRow kRows5410From20[] = {kAudioBoostW18,     kSmartVolumeW16,    kVoxPhone, kVoxIntercom,
                                         kBackgroundAudio,   kSourcePriorityW23, kHdVoice,  kHdIntercom,
                                         kVoxSensitivityW14, kVoicePrompt,       kSidetone, kNoiseReduction};
constexpr BackupTable k5410Below11{"below 1.1", kRows5410Below11};
constexpr BackupTable k5410From11{"from 1.1 below 2.0", kRows5410From11};
constexpr BackupTable k5410From20{"from 2.0", kRows5410From20};
// Split at 1.1 and 2.0, like 0x5623.
const BackupCase kCases5410[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &k5410Below11},
    {"from 1.1 below 2.0", {.firmware = BetweenFirmware(1, 1, 2, 0)}, &k5410From11},
    {"from 2.0", {.firmware = FromFirmware(2, 0)}, &k5410From20},
};

// 0x5622 and 0x5624 share one group that parts by product from 2.0: two
// groups in a row select the same.
const BackupGroup kGroups[] = {
    {2, {0x5623}, kCases5623},      {2, {0x5622}, kCases5622},         {2, {0x5624}, kCases5624},
    {2, {0x5524}, kCases5524},      {2, {0x5536}, kCases5536},         {2, {0x5522}, kCases5536},
    {2, {0x3030}, kCases3030},      {2, {0x3032}, kCases3032},         {2, {0x3050}, kCases3050},
    {2, {0x3060}, kCases3030},      {2, {0x3040}, kCases3030},         {2, {0x6210}, kCases6210},
    {2, {0x6400}, kCases6400},      {2, {0x5910, 0x5920}, kCases5910}, {2, {0x5560}, kCasesGuideOnly},
    {2, {0x5562}, kCasesGuideOnly}, {2, {0x5564}, kCasesLanguageOnly}, {2, {0x4050}, kCasesLanguageOnly},
    {2, {0x5410}, kCases5410},
};

}  // namespace backup_rows_5623

// Returns a span over the namespace-scope group array, whose entries all lead with chain number 2.
std::span<const BackupGroup> BackupRows5623() { return backup_rows_5623::kGroups; }
