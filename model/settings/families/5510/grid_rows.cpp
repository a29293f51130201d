// The grid rows of product 0x5510, a headset with a camera: the headset
// block, then the camera block, in four firmware tiers (below 2.0, 2.0,
// 2.2, from 3.0). The four sound-recording sources have no help button and
// follow the Speaker Sound Recording switch.
#include "model/settings/shared_rows.h"

namespace family_5510 {
namespace grid_rows {

using namespace shared_rows;

constexpr Enabling kWhileRecording = OnlyWhile(kSoundRecording, Test::NonZero);

constexpr RowSpec kPhotoMode = Choice({"g_textPhotoMode"}, SETTING(PhotoModeW10At0), kAsIs, kShots);
constexpr RowSpec kVideoMode3 = Choice({"g_textVideoMode"}, kVideoMode, kAsIs, kVideoModes);
constexpr RowSpec kVideoMode2 = Choice({"g_textVideoMode"}, kVideoMode, kAsIs, std::span(kVideoModes).first(2));
constexpr RowSpec kResolution =
    Choice({"g_textVideoResolution"}, SETTING(VideoResolutionW10At2To3), kAsIs, kResolutions);
constexpr RowSpec kTimelapse =
    Choice({"g_textTimelapseInterval"}, SETTING(TimelapseIntervalW10At4), kAsIs, kTimelapseIntervals);
constexpr RowSpec kTagging =
    Choice({"g_textVideoTaggingInterval"}, SETTING(VideoTaggingIntervalW12At0To1), kAsIs, kMinutes);
constexpr RowSpec kLoop =
    Choice({"g_textLoopRecordingInterval"}, SETTING(LoopRecordingIntervalW12At2To3), kAsIs, kMinutes);
constexpr RowSpec kMicGain = Choice({"g_textVideoMicGain"}, SETTING(VideoMicGainW12At4To5), kAsIs, kLowMediumHigh);
constexpr RowSpec kDateCaption = Switch({"g_textDateCaption"}, SETTING(DateCaptionW10At5));
constexpr RowSpec kSoundRecordingRow = Switch({"g_textSpeakerSoundRecording"}, kSoundRecording);
constexpr RowSpec kMusic =
    WithoutHelp(Switch({"g_textSubRowMusic"}, SETTING(RecordMusicW10At8), Sense::OnWhenSet, kWhileRecording));
constexpr RowSpec kFmRadio =
    WithoutHelp(Switch({"g_textSubRowFmRadio"}, SETTING(RecordFmRadioW10At9), Sense::OnWhenSet, kWhileRecording));
constexpr RowSpec kIntercom =
    WithoutHelp(Switch({"g_textSubRowIntercom"}, SETTING(RecordIntercomW10At10), Sense::OnWhenSet, kWhileRecording));
constexpr RowSpec kPhone =
    WithoutHelp(Switch({"g_textSubRowPhone"}, SETTING(RecordPhoneW10At11), Sense::OnWhenSet, kWhileRecording));
constexpr RowSpec kCameraSleep = Switch({"g_textAutoCameraSleep"}, SETTING(AutoCameraSleepW10At7));

// The tables, joined from runs in the order of their rows: HD Intercom from
// 2.0, the FM Station Guide from 2.2, the audio mix and its rows in place of
// High Quality A2DP from 3.0; the camera's interval and gain rows from 2.0.
constexpr std::array kCameraFrom20{kPhotoMode, kVideoMode3, kResolution, kTimelapse, kTagging, kLoop, kMicGain};
constexpr std::array kCaptionToSleep{kDateCaption, kSoundRecordingRow, kMusic, kFmRadio, kIntercom,
                                     kPhone,       kCameraSleep};

constexpr auto kRowsFrom30 =
    JoinRows(kBoostAndVoxRun, kMixRun, kVoicePromptRun, kFmGuideRun, kSoundRun, kCameraFrom20, kCaptionToSleep);
constexpr auto kRowsFrom22 = JoinRows(kBoostAndVoxRun, kHdIntercomAlwaysRun, kVoicePromptRun, kFmGuideRun, kA2dpRun,
                                      kSoundRun, kCameraFrom20, kCaptionToSleep);
constexpr auto kRowsFrom20 = JoinRows(kBoostAndVoxRun, kHdIntercomAlwaysRun, kVoicePromptRun, kA2dpRun, kSoundRun,
                                      kCameraFrom20, kCaptionToSleep);
constexpr auto kRowsBelow20 = JoinRows(kBoostAndVoxRun, kVoicePromptRun, kA2dpRun, kSoundRun,
                                       std::array{kPhotoMode, kVideoMode2, kResolution, kTimelapse}, kCaptionToSleep);

constexpr GridTable kTableFrom30{"0x5510 from 3.0", kRowsFrom30};
constexpr GridTable kTableFrom22{"0x5510 from 2.2", kRowsFrom22};
constexpr GridTable kTableFrom20{"0x5510 from 2.0", kRowsFrom20};
constexpr GridTable kTableBelow20{"0x5510 below 2.0", kRowsBelow20};

const GridGroupRow kGroups[] = {
    {{0x5510}, {.firmware = BelowFirmware(2, 0)}, &kTableBelow20},
    {{0x5510}, {.firmware = BetweenFirmware(2, 0, 2, 2)}, &kTableFrom20},
    {{0x5510}, {.firmware = BetweenFirmware(2, 2, 3, 0)}, &kTableFrom22},
    {{0x5510}, {.firmware = FromFirmware(3, 0)}, &kTableFrom30},
};

}  // namespace grid_rows

std::span<const GridGroupRow> GridRows() { return grid_rows::kGroups; }

}  // namespace family_5510
