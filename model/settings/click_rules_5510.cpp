// The click rules of 0x5510, a headset with a camera, in four firmware tiers
// (below 2.0, 2.0, 2.2, from 3.0). The headset switches are whole fields of
// the record, the camera switches bits of word 10, all inverted but Audio
// Boost, the voice prompt and noise reduction. The Speaker Sound Recording
// switch and its four source rows keep each other consistent: recording on
// with no source turns three sources on, the last source turned off turns
// recording off. A help press on a row without help (the source rows, a row
// past the last) refreshes the page.
#include "model/settings/field_clicks.h"

namespace {

using namespace shared_clicks;
using namespace field_clicks;

// The camera rows.
constexpr ClickRule PhotoMode(int row) { return {row, "HelpTextPhotoMode", 170, kCombo}; }
// Below 2.0 the Video Mode help has the shorter, two-mode wording.
constexpr ClickRule VideoMode(int row, int height) { return {row, "HelpTextVideoMode", height, kCombo}; }
constexpr ClickRule VideoResolution(int row) { return {row, "HelpTextVideoResolution", 160, kCombo}; }
constexpr ClickRule Timelapse(int row) { return {row, "HelpTextTimelapseInterval", 160, kCombo}; }
constexpr ClickRule Tagging(int row) { return {row, "HelpTextVideoTaggingInterval", 160, kCombo}; }
constexpr ClickRule LoopInterval(int row) { return {row, "HelpTextLoopRecordingInterval", 160, kCombo}; }
constexpr ClickRule MicGain(int row) { return {row, "HelpTextVideoMicGain", 160, kCombo}; }
constexpr ClickRule DateCaption(int row) {
  return {row, "HelpTextDateCaption", 170, SwitchAt(SETTING(DateCaptionW10At5))};
}
constexpr ClickRule CameraSleep(int row) {
  return {row, "HelpTextAutoCameraSleep", 200, SwitchAt(SETTING(AutoCameraSleepW10At7))};
}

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

constexpr ClickRule Recording(int row) {
  return {row, "HelpTextSpeakerSoundRecording", 190, SwitchAt(kSoundRecording), kSourcesFollow};
}
constexpr ClickRule Source(int row, int n) { return {row, "", 0, SwitchAt(kSources[n]), kLastSourceOff}; }

constexpr ClickRule kRulesBelow20[] = {
    Boost(0),          VoxPhone(1),   VoxIntercom(2),    VoicePrompt(3),     HighQualityA2dp(4), Sidetone(5),
    NoiseReduction(6), PhotoMode(7),  VideoMode(8, 190), VideoResolution(9), Timelapse(10),      DateCaption(11),
    Recording(12),     Source(13, 0), Source(14, 1),     Source(15, 2),      Source(16, 3),      CameraSleep(17)};
constexpr ClickRule kRulesFrom20[] = {
    Boost(0),      VoxPhone(1),       VoxIntercom(2), HdIntercom(3),     VoicePrompt(4),      HighQualityA2dp(5),
    Sidetone(6),   NoiseReduction(7), PhotoMode(8),   VideoMode(9, 250), VideoResolution(10), Timelapse(11),
    Tagging(12),   LoopInterval(13),  MicGain(14),    DateCaption(15),   Recording(16),       Source(17, 0),
    Source(18, 1), Source(19, 2),     Source(20, 3),  CameraSleep(21)};
constexpr ClickRule kRulesFrom22[] = {
    Boost(0),           VoxPhone(1),   VoxIntercom(2),    HdIntercom(3), VoicePrompt(4),     FmGuide(5),
    HighQualityA2dp(6), Sidetone(7),   NoiseReduction(8), PhotoMode(9),  VideoMode(10, 250), VideoResolution(11),
    Timelapse(12),      Tagging(13),   LoopInterval(14),  MicGain(15),   DateCaption(16),    Recording(17),
    Source(18, 0),      Source(19, 1), Source(20, 2),     Source(21, 3), CameraSleep(22)};
constexpr ClickRule kRulesFrom30[] = {
    Boost(0),           VoxPhone(1),         VoxIntercom(2),     AudioMix(3, kAudioMixLocks),
    SourcePriority(4),  HdVoice(5),          HdIntercom(6),      VoicePrompt(7),
    FmGuide(8),         Sidetone(9),         NoiseReduction(10), PhotoMode(11),
    VideoMode(12, 250), VideoResolution(13), Timelapse(14),      Tagging(15),
    LoopInterval(16),   MicGain(17),         DateCaption(18),    Recording(19),
    Source(20, 0),      Source(21, 1),       Source(22, 2),      Source(23, 3),
    CameraSleep(24)};

const ClickCase kCases[] = {
    {{.firmware = BelowFirmware(2, 0)}, kRulesBelow20, OtherRows::Refresh, OtherRows::RefreshOnly},
    {{.firmware = BetweenFirmware(2, 0, 2, 2)}, kRulesFrom20, OtherRows::Refresh, OtherRows::RefreshOnly},
    {{.firmware = BetweenFirmware(2, 2, 3, 0)}, kRulesFrom22, OtherRows::Refresh, OtherRows::RefreshOnly},
    {{.firmware = FromFirmware(3, 0)}, kRulesFrom30, OtherRows::Refresh, OtherRows::RefreshOnly},
};

const ClickGroup kGroups[] = {{{0x5510}, kCases}};

}  // namespace

std::span<const ClickGroup> ClickRules5510() { return kGroups; }
