// Help texts of the device settings, third group: voice control and
// interface modes, FM radio, phone and Zedo, power, lights and brake signal,
// and the camera rows. The DEVICE SETTING page's members of the same names
// call these with the wizard's interface language.
//
// Same form as the first group (help_texts_1.h): "[setting name]", a line
// feed, the explanation, in the given language (English outside 1..12).
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "text/help_texts_1.h"
#include "text/text_scheme.h"

namespace help {

// Voice prompts and controls.
CString HelpTextHeadsetLanguageWithVoiceCommand(int language);
CString HelpTextVoiceCommand(int language);
CString HelpTextVoiceAssistant(int language);
CString HelpTextAdvancedFeatures(int language);
// Own wording in French, German, Italian, Spanish and Dutch (Dutch: a Dutch
// name over the English explanation); English otherwise.
CString HelpTextSimpleMode(int language);

// FM radio, phone and Zedo.
CString HelpTextFmRadio(int language);
CString HelpTextFmStationGuide(int language);
CString HelpTextSmartphoneConnection(int language);
CString HelpTextChannelSetting(int language);
CString HelpTextMeshReachOut(int language);
CString HelpTextGuestMode(int language);

// Power, lights and brake signal.
// Own wording in French, German, Italian, Spanish and Dutch; a second English
// wording (60 seconds only) in Japanese, Korean, Russian, Chinese and Finnish;
// the English text in Czech and Polish.
CString HelpTextAutoOnOff(int language);
// As the simple mode help.
CString HelpTextAutoOff(int language);
// Own wording in Japanese and Chinese; English otherwise.
CString HelpTextAutomaticPowerOff(int language);
CString HelpTextAdaptiveLight(int language);
CString HelpTextWhiteLedAlwaysOn(int language);
// Own wording in French, German, Italian, Spanish and Dutch; English otherwise.
CString HelpTextEssConfiguration(int language);

// Camera.
CString HelpTextPhotoMode(int language);
CString HelpTextVideoResolution(int language);
CString HelpTextTimelapseInterval(int language);
CString HelpTextVideoTaggingInterval(int language);
CString HelpTextLoopRecordingInterval(int language);
CString HelpTextVideoMicGain(int language);
CString HelpTextDateCaption(int language);
// Two %s in every language: g_textSpeakerSoundRecording, twice.
CString HelpTextSpeakerSoundRecording(int language);
// Two %s in every language: g_textAutoCameraSleep, twice.
CString HelpTextAutoCameraSleep(int language);
CString HelpTextAutoStartRecording(int language);

// Every text of this group as written, placeholders open, for the checks that
// run over all texts and languages.
std::vector<HelpTextSource> HelpTexts3();

}  // namespace help
