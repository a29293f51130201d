// The archived settings list's rows of 0x5510.
#include "model/settings/backup_rows.h"

#include <array>
#include <span>

#include "model/settings/shared_backup_rows.h"

namespace family_5510 {
namespace backup_rows {

using namespace shared_backup_rows;

// The grid's camera option lists, so that both show a setting by the same names.
constexpr auto kShotCodes = Codes(shared_rows::kShots);
constexpr auto kVideoModeCodes = Codes(shared_rows::kVideoModes);
constexpr auto kResolutionCodes = Codes(shared_rows::kResolutions);
constexpr auto kTimelapseCodes = Codes(shared_rows::kTimelapseIntervals);
constexpr auto kMinuteCodes = Codes(shared_rows::kMinutes);
constexpr auto kLowMediumHighCodes = Codes(shared_rows::kLowMediumHigh);

// A choice whose first `named` codes show their own text and every other
// code the text after them.
template <std::size_t N>
constexpr BackupValue FirstThenOther(Pos pos, const std::array<BackupChoice, N>& codes, std::size_t named) {
  return ChoiceOf(pos, std::span(codes).first(named), codes[named].text);
}

// --- the camera rows of 0x5510 ----------------------------------------------------------

constexpr BackupRow kPhotoMode{{"g_textPhotoMode"}, FirstThenOther(SETTING(PhotoModeW10At0), kShotCodes, 1)};

// The video mode lives in w10 bit 1 below firmware 2.0 and in w12 bits 6
// and 7 from 2.0 on (the record's accessor chooses by its firmware). Each
// branch reads its own word, so that the archive's presence of that word
// decides; code 3 reads as 0, as the accessor reads it.
constexpr BackupRow kVideoModeOfTwo{{"g_textVideoMode"}, FirstThenOther(WordBit(10, 1), kVideoModeCodes, 1)};
constexpr BackupRow kVideoModeOfThree{{"g_textVideoMode"},
                                      ChoiceOf(WordBits(12, 6, 2), kVideoModeCodes, kVideoModeCodes[0].text)};

constexpr BackupRow kResolution{{"g_textVideoResolution"},
                                FirstThenOther(SETTING(VideoResolutionW10At2To3), kResolutionCodes, 2)};

constexpr BackupRow kTimelapse{{"g_textTimelapseInterval"},
                               FirstThenOther(SETTING(TimelapseIntervalW10At4), kTimelapseCodes, 1)};

constexpr BackupRow kTagging{{"g_textVideoTaggingInterval"},
                             FirstThenOther(SETTING(VideoTaggingIntervalW12At0To1), kMinuteCodes, 2)};

constexpr BackupRow kLoop{{"g_textLoopRecordingInterval"},
                          FirstThenOther(SETTING(LoopRecordingIntervalW12At2To3), kMinuteCodes, 2)};

constexpr BackupRow kMicGain{{"g_textVideoMicGain"},
                             FirstThenOther(SETTING(VideoMicGainW12At4To5), kLowMediumHighCodes, 2)};

constexpr BackupRow kDateCaption{{"g_textDateCaption"}, OnOff(SETTING(DateCaptionW10At5))};
constexpr BackupRow kSoundRecording{{"g_textSpeakerSoundRecording"}, OnOff(SETTING(SoundRecordingW10At6))};
constexpr BackupRow kRecordMusic{{"g_textSubRowMusic"}, OnOff(SETTING(RecordMusicW10At8))};
constexpr BackupRow kRecordFmRadio{{"g_textSubRowFmRadio"}, OnOff(SETTING(RecordFmRadioW10At9))};
constexpr BackupRow kRecordIntercom{{"g_textSubRowIntercom"}, OnOff(SETTING(RecordIntercomW10At10))};
constexpr BackupRow kRecordPhone{{"g_textSubRowPhone"}, OnOff(SETTING(RecordPhoneW10At11))};
constexpr BackupRow kCameraSleep{{"g_textAutoCameraSleep"}, OnOff(SETTING(AutoCameraSleepW10At7))};

// --- 0x5510: the audio rows, then the camera rows ---------------------------------------------

// The tables, joined from runs in the order of their rows: HD Intercom from
// 2.0, the FM Station Guide from 2.2, the audio mix and its rows in place of
// High Quality A2DP from 3.0; the camera's interval and gain rows from 2.0.
constexpr std::array kCameraFrom20{kPhotoMode, kVideoModeOfThree, kResolution, kTimelapse, kTagging, kLoop, kMicGain};
constexpr std::array kCaptionToSleep{kDateCaption,    kSoundRecording, kRecordMusic, kRecordFmRadio,
                                     kRecordIntercom, kRecordPhone,    kCameraSleep};

constexpr auto kRows5510Below20 =
    JoinRows(kBoostAndVoxRun, kVoicePromptRun, kA2dpRun, kSoundRun,
             std::array{kPhotoMode, kVideoModeOfTwo, kResolution, kTimelapse}, kCaptionToSleep);
constexpr auto kRows5510From20 =
    JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kA2dpRun, kSoundRun, kCameraFrom20, kCaptionToSleep);
constexpr auto kRows5510From22 = JoinRows(kBoostAndVoxRun, kHdIntercomRun, kVoicePromptRun, kFmGuideRun, kA2dpRun,
                                          kSoundRun, kCameraFrom20, kCaptionToSleep);
constexpr auto kRows5510From30 =
    JoinRows(kBoostAndVoxRun, kMixRun, kVoicePromptRun, kFmGuideRun, kSoundRun, kCameraFrom20, kCaptionToSleep);

constexpr BackupTable k5510Below20{"below 2.0", kRows5510Below20};
constexpr BackupTable k5510From20{"from 2.0", kRows5510From20};
constexpr BackupTable k5510From22{"from 2.2", kRows5510From22};
constexpr BackupTable k5510From30{"from 3.0", kRows5510From30};
const BackupCase kCases5510[] = {
    {{.firmware = BelowFirmware(2, 0)}, &k5510Below20},
    {{.firmware = BetweenFirmware(2, 0, 2, 2)}, &k5510From20},
    {{.firmware = BetweenFirmware(2, 2, 3, 0)}, &k5510From22},
    {{.firmware = FromFirmware(3, 0)}, &k5510From30},
};

const BackupGroup kGroups[] = {
    {1, {0x5510}, kCases5510},
};

}  // namespace backup_rows

std::span<const BackupGroup> BackupRows() { return backup_rows::kGroups; }

}  // namespace family_5510
