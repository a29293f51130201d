// The click rules of 0x5510, a headset with a camera, in four firmware tiers
// (below 2.0, 2.0, 2.2, from 3.0). The headset switches are whole fields of
// the record, the camera switches bits of word 10, all inverted but Audio
// Boost, the voice prompt and noise reduction. The Speaker Sound Recording
// switch and its four source rows keep each other consistent: recording on
// with no source turns three sources on, the last source turned off turns
// recording off. A help press on a row without help (the source rows, a row
// past the last) refreshes the page.
#include "model/settings/field_clicks.h"

namespace click_rules_5510 {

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
  return {row, "HelpTextDateCaption", 170, Inverted(SETTING(DateCaptionW10At5))};
}
constexpr ClickRule CameraSleep(int row) {
  return {row, "HelpTextAutoCameraSleep", 200, Inverted(SETTING(AutoCameraSleepW10At7))};
}

constexpr Pos kRecording = SETTING(SoundRecordingW10At6);
// Non-zero while none of the four sources (w10 bits 8 to 11) is on.
constexpr Pos kNoSource = Accessor("HasNoRecordingSource", &CDeviceSettings::HasNoRecordingSource, nullptr);
constexpr Pos kSources[] = {SETTING(RecordMusicW10At8), SETTING(RecordFmRadioW10At9), SETTING(RecordIntercomW10At10),
                            SETTING(RecordPhoneW10At11)};

// The Speaker Sound Recording switch in row R, its sources in rows R + 1 to
// R + 4 (music, FM radio, intercom, phone); the sources can be changed only
// while recording is on.
template <int R>
struct RecordingRows {
  static constexpr std::array<int, 4> kSourceRows{R + 1, R + 2, R + 3, R + 4};
  // Recording turned on with no source: the first three sources on, the
  // phone left as it is.
  static constexpr Effect kThreeSourcesOn[] = {Write(kSources[0], 1), Write(kSources[1], 1), Write(kSources[2], 1),
                                               SetBox(R + 1, false),  SetBox(R + 2, false),  SetBox(R + 3, false)};
  static constexpr Effect kSourcesFollow[] = {DisableRows(kSourceRows, When(kRecording, kOff)),
                                              If(When(kRecording, kOn), When(kNoSource, kOn), kThreeSourcesOn)};
  // The last source turned off turns recording off. The recording box is set
  // to show Disable (checked) rather than toggled, so it shows the record
  // whatever it showed before.
  static constexpr Effect kRecordingOff[] = {Write(kRecording, 0), SetBox(R, true), kRepaint,
                                             DisableRows(kSourceRows, When(kRecording, kOff))};
  static constexpr Effect kLastSourceOff[] = {If(When(kNoSource, kOn), {}, kRecordingOff)};

  static constexpr ClickRule Recording() {
    return {R, "HelpTextSpeakerSoundRecording", 190, Inverted(kRecording), kSourcesFollow};
  }
  static constexpr ClickRule Source(int n) { return {R + 1 + n, "", 0, Inverted(kSources[n]), kLastSourceOff}; }
};

using Recording12 = RecordingRows<12>;
using Recording16 = RecordingRows<16>;
using Recording17 = RecordingRows<17>;
using Recording19 = RecordingRows<19>;

constexpr ClickRule kRulesBelow20[] = {Boost(0),
                                       VoxPhone(1),
                                       VoxIntercom(2),
                                       VoicePrompt(3),
                                       HighQualityA2dp(4),
                                       Sidetone(5),
                                       NoiseReduction(6),
                                       PhotoMode(7),
                                       VideoMode(8, 190),
                                       VideoResolution(9),
                                       Timelapse(10),
                                       DateCaption(11),
                                       Recording12::Recording(),
                                       Recording12::Source(0),
                                       Recording12::Source(1),
                                       Recording12::Source(2),
                                       Recording12::Source(3),
                                       CameraSleep(17)};
constexpr ClickRule kRulesFrom20[] = {Boost(0),
                                      VoxPhone(1),
                                      VoxIntercom(2),
                                      HdIntercom(3),
                                      VoicePrompt(4),
                                      HighQualityA2dp(5),
                                      Sidetone(6),
                                      NoiseReduction(7),
                                      PhotoMode(8),
                                      VideoMode(9, 250),
                                      VideoResolution(10),
                                      Timelapse(11),
                                      Tagging(12),
                                      LoopInterval(13),
                                      MicGain(14),
                                      DateCaption(15),
                                      Recording16::Recording(),
                                      Recording16::Source(0),
                                      Recording16::Source(1),
                                      Recording16::Source(2),
                                      Recording16::Source(3),
                                      CameraSleep(21)};
constexpr ClickRule kRulesFrom22[] = {Boost(0),
                                      VoxPhone(1),
                                      VoxIntercom(2),
                                      HdIntercom(3),
                                      VoicePrompt(4),
                                      FmGuide(5),
                                      HighQualityA2dp(6),
                                      Sidetone(7),
                                      NoiseReduction(8),
                                      PhotoMode(9),
                                      VideoMode(10, 250),
                                      VideoResolution(11),
                                      Timelapse(12),
                                      Tagging(13),
                                      LoopInterval(14),
                                      MicGain(15),
                                      DateCaption(16),
                                      Recording17::Recording(),
                                      Recording17::Source(0),
                                      Recording17::Source(1),
                                      Recording17::Source(2),
                                      Recording17::Source(3),
                                      CameraSleep(22)};
constexpr ClickRule kRulesFrom30[] = {Boost(0),
                                      VoxPhone(1),
                                      VoxIntercom(2),
                                      AudioMix(3, kAudioMixLocks<4, 5, 6>),
                                      SourcePriority(4),
                                      HdVoice(5),
                                      HdIntercom(6),
                                      VoicePrompt(7),
                                      FmGuide(8),
                                      Sidetone(9),
                                      NoiseReduction(10),
                                      PhotoMode(11),
                                      VideoMode(12, 250),
                                      VideoResolution(13),
                                      Timelapse(14),
                                      Tagging(15),
                                      LoopInterval(16),
                                      MicGain(17),
                                      DateCaption(18),
                                      Recording19::Recording(),
                                      Recording19::Source(0),
                                      Recording19::Source(1),
                                      Recording19::Source(2),
                                      Recording19::Source(3),
                                      CameraSleep(24)};

const ClickCase kCases[] = {
    {"below 2.0", {.firmware = BelowFirmware(2, 0)}, kRulesBelow20, OtherRows::Refresh, OtherRows::RefreshOnly},
    {"2.0 to below 2.2",
     {.firmware = BetweenFirmware(2, 0, 2, 2)},
     kRulesFrom20,
     OtherRows::Refresh,
     OtherRows::RefreshOnly},
    {"2.2 to below 3.0",
     {.firmware = BetweenFirmware(2, 2, 3, 0)},
     kRulesFrom22,
     OtherRows::Refresh,
     OtherRows::RefreshOnly},
    {"3.0 or later", {.firmware = FromFirmware(3, 0)}, kRulesFrom30, OtherRows::Refresh, OtherRows::RefreshOnly},
};

const ClickGroup kGroups[] = {{{0x5510}, kCases}};

}  // namespace click_rules_5510

std::span<const ClickGroup> ClickRules5510() { return click_rules_5510::kGroups; }
