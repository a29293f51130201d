// Help texts of the device settings, first group: the texts of the fixed
// layout's help buttons and notes, and of the link-quality, microphone and VOX
// rows of the settings grid. The DEVICE SETTING page's members of the same
// names call these with the wizard's interface language.
//
// A help text is "[setting name]", a line feed, then the explanation, in the
// given language (English outside 1..12). Texts that name the setting or the
// product keep their "%s" open for the caller to fill; how many a text has may
// differ between languages, and the caller always passes the same values, so
// no text holds any other '%' and surplus values are ignored.
#pragma once

#include <vector>

#include "model/firmware_version.h"
#include "platform/cstring.h"
#include "text/text_scheme.h"

namespace help {

// Brake signal and camera.
CString HelpTextEssSensitivity(int language);
// Two modes (video, timelapse) before firmware 2.0, three (with loop
// recording) from 2.0 on.
CString HelpTextVideoMode(int language, const FirmwareVersion& firmware);

// Bluetooth link and audio quality. The EDR help comes with the support
// address already in place.
CString HelpTextEdr(int language);
CString HelpTextPacketLossConcealment(int language);
CString HelpTextHighQualityA2dp(int language);
CString HelpTextMicrophoneBoosting(int language);
CString HelpTextSidetone(int language);
// One %s (g_textNoiseReduction) in Japanese, Korean and Russian..Polish.
CString HelpTextNoiseReduction(int language);
CString HelpTextAutoGainControl(int language);
// Two %s: the model name, twice.
CString HelpTextRadioTransmitGain(int language);
// Two %s: the model name, twice.
CString HelpTextAudioChannelTimeout(int language);
// One %s (g_textAudioBoost) in Japanese, Korean and Russian..Polish.
CString HelpTextAudioBoost(int language);
// One %s: the model name.
CString HelpTextMotionSensorSensitivity(int language);
// Two %s: g_textAudioMix, g_textFmRadio.
CString HelpTextAudioMix(int language);
// One %s: g_textAudioMix.
CString HelpTextBackgroundAudioSensitivity(int language);
// Two %s (g_textAudioMix twice); one in Finnish.
CString HelpTextNavigationAppSupport(int language);

// Notes of the fixed layout: plain sentences, no name in brackets.
CString NoteTextEdrOnboardAudio(int language);
CString NoteTextAppliedAfterRestart(int language);

// One %s (g_textHdIntercom) in Japanese, Korean and Russian..Polish.
CString HelpTextHdIntercom(int language);
CString HelpTextHdVoice(int language);
// Two %s: g_textEightWayIntercom, twice.
CString HelpTextEightWayIntercom(int language);
CString HelpTextMicSensitivity(int language);
CString HelpTextPartnerMicrophone(int language);

// Voice-operated answering.
CString HelpTextVoxPhone(int language);
// Two %s (g_textVoxIntercom twice) in Japanese, Korean and Russian..Polish.
CString HelpTextVoxIntercom(int language);
CString HelpTextVoxSensitivity(int language);
CString HelpTextVoxSensitivityPhone(int language);

// Every text of this group as written, placeholders open (the EDR template
// included), for the checks that run over all texts and languages. The video
// mode help gives its two wordings as two entries.
struct HelpTextSource {
  const char* name;
  const Translations* text;
  bool isNote;  // a plain sentence without a name in brackets
};
std::vector<HelpTextSource> HelpTexts1();

}  // namespace help
