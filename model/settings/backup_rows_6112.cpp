// The settings list of the first chain's groups 0x6112 to 0x5510: headsets
// that draw on one set of audio rows and differ in which of them they show,
// by the archived firmware and the device state; 0x5510 adds its camera rows.
#include <array>
#include <span>

#include "model/settings/backup_rows.h"
#include "model/settings/shared_backup_rows.h"

namespace backup_rows_6112 {

using namespace shared_backup_rows;

// The grid's camera option lists, so that both show a setting by the same names.
constexpr auto kShotCodes = Codes(shared_rows::kShots);
// The option lists below are built once here, and the rows draw on them by position.
constexpr auto kVideoModeCodes = Codes(shared_rows::kVideoModes);
constexpr auto kResolutionCodes = Codes(shared_rows::kResolutions);
constexpr auto kTimelapseCodes = Codes(shared_rows::kTimelapseIntervals);
// The tagging and loop rows both read through these minute codes, and each names the first two of
// them.
constexpr auto kMinuteCodes = Codes(shared_rows::kMinutes);
constexpr auto kLowMediumHighCodes = Codes(shared_rows::kLowMediumHigh);

// A choice whose first `named` codes show their own text and every other
// code the text after them.
template <std::size_t N>
constexpr BackupValue FirstThenOther(Pos pos, const std::array<BackupChoice, N>& codes, std::size_t named) {
  // The fallback is the text of the entry at index `named`, not the text of a code of that value,
  // so `named` must be less than N. For example, with named = 2 and the resolution codes, codes 0
  // and 1 show their own text, and codes 2, 3 and any other show the text of entry 2.
  return ChoiceOf(pos, std::span(codes).first(named), codes[named].text);
}

// --- the camera rows of 0x5510 ----------------------------------------------------------

constexpr BackupRow kPhotoMode{{"g_textPhotoMode"}, FirstThenOther(SETTING(PhotoModeW10At0), kShotCodes, 1)};
// The video mode lives in w10 bit 1 below firmware 2.0 and in w12 bits 6
// and 7 from 2.0 on (the record's accessor chooses by its firmware). Each
// branch reads its own word, so that the archive's presence of that word
// decides; code 3 reads as 0, as the accessor reads it.
constexpr BackupRow kVideoModeOfTwo{{"g_textVideoMode"}, FirstThenOther(WordBit(10, 1), kVideoModeCodes, 1)};
// Every video mode code is named here, so only a code missing from the list falls back to the
// first entry's text.
constexpr BackupRow kVideoModeOfThree{{"g_textVideoMode"},
                                      ChoiceOf(WordBits(12, 6, 2), kVideoModeCodes, kVideoModeCodes[0].text)};
// Two resolution codes keep their own names, and every other code reads as the third entry.
constexpr BackupRow kResolution{{"g_textVideoResolution"},
                                FirstThenOther(SETTING(VideoResolutionW10At2To3), kResolutionCodes, 2)};
// Only the first timelapse code is named, so every other code shows the second entry's text.
constexpr BackupRow kTimelapse{{"g_textTimelapseInterval"},
                               FirstThenOther(SETTING(TimelapseIntervalW10At4), kTimelapseCodes, 1)};
constexpr BackupRow kTagging{{"g_textVideoTaggingInterval"},
                             FirstThenOther(SETTING(VideoTaggingIntervalW12At0To1), kMinuteCodes, 2)};
constexpr BackupRow kLoop{{"g_textLoopRecordingInterval"},
                          FirstThenOther(SETTING(LoopRecordingIntervalW12At2To3), kMinuteCodes, 2)};
// The gain names low and medium by code, so any other code shows the third entry's text.
constexpr BackupRow kMicGain{{"g_textVideoMicGain"},
                             FirstThenOther(SETTING(VideoMicGainW12At4To5), kLowMediumHighCodes, 2)};
// The on/off rows take no option list and read one setting each.
constexpr BackupRow kDateCaption{{"g_textDateCaption"}, OnOff(SETTING(DateCaptionW10At5))};
constexpr BackupRow kSoundRecording{{"g_textSpeakerSoundRecording"}, OnOff(SETTING(SoundRecordingW10At6))};
constexpr BackupRow kRecordMusic{{"g_textSubRowMusic"}, OnOff(SETTING(RecordMusicW10At8))};
constexpr BackupRow kRecordFmRadio{{"g_textSubRowFmRadio"}, OnOff(SETTING(RecordFmRadioW10At9))};
constexpr BackupRow kRecordIntercom{{"g_textSubRowIntercom"}, OnOff(SETTING(RecordIntercomW10At10))};
constexpr BackupRow kRecordPhone{{"g_textSubRowPhone"}, OnOff(SETTING(RecordPhoneW10At11))};
constexpr BackupRow kCameraSleep{{"g_textAutoCameraSleep"}, OnOff(SETTING(AutoCameraSleepW10At7))};

// --- 0x6112, and 0x5526 from firmware 2.0 -------------------------------------------------

constexpr BackupRow kRows6112[] = {kAudioBoostW18,     kVoxPhone,   kVoxIntercom, kAudioMix,
                                   kSourcePriorityW23, kHdVoice,    kHdIntercom,  kVoxSensitivityW14,
                                   kVoicePrompt,       kFmGuideW21, kSidetone,    kNoiseReduction};
// This table also serves 0x5526 from firmware 2.0 (see kCases5526), so a change to it reaches both
// groups.
constexpr BackupTable k6112{"0x6112", kRows6112};
// The case has an empty condition, so it places no limit by firmware or state.
const BackupCase kCases6112[] = {{"always", {}, &k6112}};

// --- 0x6114 ---------------------------------------------------------------------------------

constexpr BackupRow kRows6114[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom, kVoxSensitivityW14,
                                   kVoicePrompt,   kFmGuideW21, kSidetone,    kNoiseReduction};
constexpr BackupTable k6114{"0x6114", kRows6114};
const BackupCase kCases6114[] = {{"always", {}, &k6114}};

// --- 0x5534 and 0x5538: device state 4 leaves out the FM Station Guide ------------------------

constexpr BackupRow kRows5534[] = {kEqualizerW1,       kVoxPhone,   kVoxIntercom, kAudioMix,
                                   kSourcePriorityW23, kHdVoice,    kHdIntercom,  kHeadsetLanguageW1,
                                   kVoicePrompt,       kFmGuideW21, kSidetone,    kNoiseReduction};
// This list is kRows5534 with kFmGuideW21 removed and the other rows in the same order; keep the
// two lists in step.
constexpr BackupRow kRows5534State4[] = {kEqualizerW1,       kVoxPhone, kVoxIntercom,   kAudioMix,
                                         kSourcePriorityW23, kHdVoice,  kHdIntercom,    kHeadsetLanguageW1,
                                         kVoicePrompt,       kSidetone, kNoiseReduction};
constexpr BackupTable k5534{"other states", kRows5534};
constexpr BackupTable k5534State4{"state 4", kRows5534State4};
// The two cases split records by device state: kState4 picks the shorter table and kOtherStates
// picks the full one.
const BackupCase kCases5534[] = {{"state 4", {.states = kState4}, &k5534State4},
                                 {"other states", {.states = kOtherStates}, &k5534}};

// --- the unit-language groups -----------------------------------------------------------------

// 0x6310: the rows of 0x3080 without the sidetone.
constexpr BackupRow kRows3080[] = {kUnitLanguageW1, kVoicePrompt, kSidetone};
constexpr BackupTable k3080{"0x3080", kRows3080};
// This span points into kRows3080 and takes its first two entries, the unit language and the voice
// prompt. Reordering kRows3080 changes what 0x6310 and 0x6340 show.
constexpr BackupTable k6310{"0x6310", std::span(kRows3080).first(2)};
const BackupCase kCases3080[] = {{"always", {}, &k3080}};
// kGroups hands this case to both 0x6310 and 0x6340.
const BackupCase kCases6310[] = {{"always", {}, &k6310}};

// 0x3070: device state 4 shows the rows of 0x3080.
constexpr BackupRow kRows3070[] = {kUnitLanguageW1, kVoicePrompt, kFmGuideW21, kSidetone};
constexpr BackupTable k3070{"other states", kRows3070};
// State 4 reuses 0x3080's table, which lacks kFmGuideW21. A change to k3080 therefore also changes
// 0x3070 in state 4.
const BackupCase kCases3070[] = {{"state 4", {.states = kState4}, &k3080},
                                 {"other states", {.states = kOtherStates}, &k3070}};

// kGroups hands kCases6320 to 0x6320, 0x6335 and 0x6330, so all three show these six rows.
constexpr BackupRow kRows6320[] = {kUnitLanguageW1, kVoxPhone, kHdVoice, kHdIntercom, kVoicePrompt, kNoiseReduction};
constexpr BackupTable k6320{"0x6320", kRows6320};
const BackupCase kCases6320[] = {{"always", {}, &k6320}};

// --- 0x5526 and 0x5720 ------------------------------------------------------------------------

constexpr BackupRow kRows5720[] = {kAudioBoostW18, kVoxPhone,   kVoxIntercom,     kHdIntercom, kVoxSensitivityW14,
                                   kVoicePrompt,   kFmGuideW21, kHighQualityA2dp, kSidetone,   kNoiseReduction};
constexpr BackupTable k5720{"0x5720", kRows5720};
// 0x5526 keeps no tables of its own. Below 2.0 it shows 0x5720's table, and from 2.0 on 0x6112's,
// and each table keeps that other group's label.
const BackupCase kCases5526[] = {{"below 2.0", {.firmware = BelowFirmware(2, 0)}, &k5720},
                                 {"from 2.0", {.firmware = FromFirmware(2, 0)}, &k6112}};
const BackupCase kCases5720[] = {{"always", {}, &k5720}};

// --- the 0x5610 group: by the archived firmware -----------------------------------------------

constexpr BackupRow kRows5610Below11[] = {kAudioBoostW18,   kVoxPhone, kVoxIntercom,   kVoicePrompt,
                                          kHighQualityA2dp, kSidetone, kNoiseReduction};
// Compared with the list below 1.1, this one adds kHdIntercom ahead of the voice prompt.
constexpr BackupRow kRows5610From11[] = {kAudioBoostW18, kVoxPhone,        kVoxIntercom, kHdIntercom,
                                         kVoicePrompt,   kHighQualityA2dp, kSidetone,    kNoiseReduction};
// Compared with 1.1, this list drops kHighQualityA2dp and adds the audio mix, source priority, HD
// voice and FM guide rows.
constexpr BackupRow kRows5610From20[] = {kAudioBoostW18,     kVoxPhone, kVoxIntercom,   kAudioMix,
                                         kSourcePriorityW23, kHdVoice,  kHdIntercom,    kVoicePrompt,
                                         kFmGuideW21,        kSidetone, kNoiseReduction};
constexpr BackupTable k5610Below11{"below 1.1", kRows5610Below11};
constexpr BackupTable k5610From11{"from 1.1", kRows5610From11};
constexpr BackupTable k5610From20{"from 2.0", kRows5610From20};
// The bounds 1.1 and 2.0 each appear in two neighbouring cases. Moving a boundary means editing
// both cases that share it, or a firmware range would match two tables or none.
const BackupCase kCases5610[] = {
    {"below 1.1", {.firmware = BelowFirmware(1, 1)}, &k5610Below11},
    {"from 1.1", {.firmware = BetweenFirmware(1, 1, 2, 0)}, &k5610From11},
    {"from 2.0", {.firmware = FromFirmware(2, 0)}, &k5610From20},
};

// --- 0x5510: the audio rows, then the camera rows ---------------------------------------------

constexpr BackupRow kRows5510Below20[] = {
    kAudioBoostW18,  kVoxPhone,    kVoxIntercom,    kVoicePrompt,    kHighQualityA2dp, kSidetone,
    kNoiseReduction, kPhotoMode,   kVideoModeOfTwo, kResolution,     kTimelapse,       kDateCaption,
    kSoundRecording, kRecordMusic, kRecordFmRadio,  kRecordIntercom, kRecordPhone,     kCameraSleep};
// This list holds the audio rows of kRows5610From11 and then the camera rows. It swaps in the
// three-code video mode and adds tagging, loop and mic gain, for 22 rows against 18 below 2.0.
constexpr BackupRow kRows5510From20[] = {
    kAudioBoostW18, kVoxPhone,       kVoxIntercom, kHdIntercom,       kVoicePrompt,    kHighQualityA2dp,
    kSidetone,      kNoiseReduction, kPhotoMode,   kVideoModeOfThree, kResolution,     kTimelapse,
    kTagging,       kLoop,           kMicGain,     kDateCaption,      kSoundRecording, kRecordMusic,
    kRecordFmRadio, kRecordIntercom, kRecordPhone, kCameraSleep};
// This is the 2.0 list with kFmGuideW21 inserted after the voice prompt, 23 rows.
constexpr BackupRow kRows5510From22[] = {
    kAudioBoostW18,   kVoxPhone,      kVoxIntercom,    kHdIntercom,  kVoicePrompt,      kFmGuideW21,
    kHighQualityA2dp, kSidetone,      kNoiseReduction, kPhotoMode,   kVideoModeOfThree, kResolution,
    kTimelapse,       kTagging,       kLoop,           kMicGain,     kDateCaption,      kSoundRecording,
    kRecordMusic,     kRecordFmRadio, kRecordIntercom, kRecordPhone, kCameraSleep};
// The audio part here matches kRows5610From20: kHighQualityA2dp is gone, and the audio mix, source
// priority and HD voice rows are added. That gives 25 rows.
constexpr BackupRow kRows5510From30[] = {
    kAudioBoostW18, kVoxPhone,       kVoxIntercom, kAudioMix,       kSourcePriorityW23, kHdVoice,          kHdIntercom,
    kVoicePrompt,   kFmGuideW21,     kSidetone,    kNoiseReduction, kPhotoMode,         kVideoModeOfThree, kResolution,
    kTimelapse,     kTagging,        kLoop,        kMicGain,        kDateCaption,       kSoundRecording,   kRecordMusic,
    kRecordFmRadio, kRecordIntercom, kRecordPhone, kCameraSleep};
constexpr BackupTable k5510Below20{"below 2.0", kRows5510Below20};
constexpr BackupTable k5510From20{"from 2.0", kRows5510From20};
constexpr BackupTable k5510From22{"from 2.2", kRows5510From22};
constexpr BackupTable k5510From30{"from 3.0", kRows5510From30};
// Four firmware cases share the bounds 2.0, 2.2 and 3.0 pairwise, in the same way as kCases5610.
const BackupCase kCases5510[] = {
    {"below 2.0", {.firmware = BelowFirmware(2, 0)}, &k5510Below20},
    {"from 2.0", {.firmware = BetweenFirmware(2, 0, 2, 2)}, &k5510From20},
    {"from 2.2", {.firmware = BetweenFirmware(2, 2, 3, 0)}, &k5510From22},
    {"from 3.0", {.firmware = FromFirmware(3, 0)}, &k5510From30},
};

// Each entry gives the chain number 1, the product ids that share its cases, and the case list.
// Several ids may point at one case list, as 0x6320, 0x6335 and 0x6330 do.
const BackupGroup kGroups[] = {
    {1, {0x6112}, kCases6112},         {1, {0x6114}, kCases6114},
    {1, {0x5534, 0x5538}, kCases5534}, {1, {0x6310, 0x6340}, kCases6310},
    {1, {0x3080}, kCases3080},         {1, {0x3070}, kCases3070},
    {1, {0x6320}, kCases6320},         {1, {0x6335}, kCases6320},
    {1, {0x6330}, kCases6320},         {1, {0x5526}, kCases5526},
    {1, {0x5720}, kCases5720},         {1, {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kCases5610},
    {1, {0x5510}, kCases5510},
};

}  // namespace backup_rows_6112

// The span refers to the namespace-scope array kGroups, so it stays valid for the whole run of the
// program.
std::span<const BackupGroup> BackupRows6112() { return backup_rows_6112::kGroups; }
