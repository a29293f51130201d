// The click rules of 0x5510.
#include "model/settings/field_clicks.h"

namespace family_5510 {
namespace click_rules {

using namespace shared_clicks;
using namespace field_clicks;

// The camera rows.
constexpr ClickRule kPhotoMode{"HelpTextPhotoMode", 170, kCombo};

// Below 2.0 the Video Mode help has the shorter, two-mode wording.
constexpr ClickRule VideoMode(int height) { return {"HelpTextVideoMode", height, kCombo}; }

constexpr ClickRule kVideoResolution{"HelpTextVideoResolution", 160, kCombo};
constexpr ClickRule kTimelapse{"HelpTextTimelapseInterval", 160, kCombo};
constexpr ClickRule kTagging{"HelpTextVideoTaggingInterval", 160, kCombo};
constexpr ClickRule kLoopInterval{"HelpTextLoopRecordingInterval", 160, kCombo};
constexpr ClickRule kMicGain{"HelpTextVideoMicGain", 160, kCombo};
constexpr ClickRule kDateCaption{"HelpTextDateCaption", 170, SwitchAt(SETTING(DateCaptionW10At5))};
constexpr ClickRule kCameraSleep{"HelpTextAutoCameraSleep", 200, SwitchAt(SETTING(AutoCameraSleepW10At7))};

// Non-zero while none of the four sources (w10 bits 8 to 11) is on.
constexpr Pos kNoSource = Accessor("HasNoRecordingSource", &CDeviceSettings::HasNoRecordingSource, nullptr,
                                   SettingField::RecordingSourcesW10At8To11);

constexpr Pos kSources[] = {SETTING(RecordMusicW10At8), SETTING(RecordFmRadioW10At9), SETTING(RecordIntercomW10At10),
                            SETTING(RecordPhoneW10At11)};

// The Speaker Sound Recording switch and its sources (music, FM radio,
// intercom, phone) in the rows after it; the sources can be changed only
// while recording is on.
constexpr Effect::Rows kSourceRows{kSources[0], kSources[1], kSources[2], kSources[3]};

// Recording turned on with no source: the first three sources on, the
// phone left as it is.
constexpr Effect kThreeSourcesOn[] = {Write(kSources[0], 1),      Write(kSources[1], 1),
                                      Write(kSources[2], 1),      SetBox(kSources[0], false),
                                      SetBox(kSources[1], false), SetBox(kSources[2], false)};

constexpr Effect kSourcesFollow[] = {
    Relock(kSourceRows), If(When(kSoundRecording, Test::NonZero), When(kNoSource, Test::NonZero), kThreeSourcesOn)};

// The last source turned off turns recording off. The recording box is set
// to show Disable (checked) rather than toggled, so it shows the record
// whatever it showed before.
constexpr Effect kRecordingOff[] = {Write(kSoundRecording, 0), SetBox(kSoundRecording, true), kRepaint,
                                    Relock(kSourceRows)};

constexpr Effect kLastSourceOff[] = {If(When(kNoSource, Test::NonZero), {}, kRecordingOff)};
constexpr ClickRule kRecording{"HelpTextSpeakerSoundRecording", 190, SwitchAt(kSoundRecording), kSourcesFollow};
constexpr ClickRule Source(int n) { return {"", 0, SwitchAt(kSources[n]), kLastSourceOff}; }

// The tables, joined from runs in the order of the grid's rows: HD Intercom
// from 2.0, the FM Station Guide from 2.2, the audio mix and its rows in
// place of High Quality A2DP from 3.0; the camera's interval and gain rows
// from 2.0.
constexpr std::array kCameraFrom20{kPhotoMode, VideoMode(250), kVideoResolution, kTimelapse,
                                   kTagging,   kLoopInterval,  kMicGain};
constexpr std::array kCaptionToSleep{kDateCaption, kRecording, Source(0),   Source(1),
                                     Source(2),    Source(3),  kCameraSleep};

constexpr auto kRulesBelow20 =
    JoinRows(kBoostAndVox, kVoicePromptRule, kA2dpRule, kSidetoneAndNoiseReduction,
             std::array{kPhotoMode, VideoMode(190), kVideoResolution, kTimelapse}, kCaptionToSleep);
constexpr auto kRulesFrom20 = JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kA2dpRule,
                                       kSidetoneAndNoiseReduction, kCameraFrom20, kCaptionToSleep);
constexpr auto kRulesFrom22 = JoinRows(kBoostAndVox, kHdIntercomRule, kVoicePromptRule, kFmGuideRule, kA2dpRule,
                                       kSidetoneAndNoiseReduction, kCameraFrom20, kCaptionToSleep);
constexpr auto kRulesFrom30 = JoinRows(kBoostAndVox, kMixToHdVoice, kHdIntercomRule, kVoicePromptRule, kFmGuideRule,
                                       kSidetoneAndNoiseReduction, kCameraFrom20, kCaptionToSleep);

const ClickCase kCases[] = {
    {{.firmware = BelowFirmware(2, 0)}, kRulesBelow20, OtherRows::Refresh, OtherRows::RefreshOnly},
    {{.firmware = BetweenFirmware(2, 0, 2, 2)}, kRulesFrom20, OtherRows::Refresh, OtherRows::RefreshOnly},
    {{.firmware = BetweenFirmware(2, 2, 3, 0)}, kRulesFrom22, OtherRows::Refresh, OtherRows::RefreshOnly},
    {{.firmware = FromFirmware(3, 0)}, kRulesFrom30, OtherRows::Refresh, OtherRows::RefreshOnly},
};

const ClickGroup kGroups[] = {
    {{0x5510}, kCases},
};

}  // namespace click_rules

std::span<const ClickGroup> ClickRules() { return click_rules::kGroups; }

}  // namespace family_5510
