// Help texts of the device settings, second group: VOX sensitivity variants,
// audio mixing and background audio, volume, equaliser and speakers, voice
// prompts and languages. The DEVICE SETTING page's members of the same names
// call these with the wizard's interface language.
//
// A help text is "[setting name]", a line feed, then the explanation, in the
// given language (English outside 1..12). No text of this group holds a
// placeholder or any other '%', so a caller's formatting leaves it unchanged.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "text/help_texts_1.h"
#include "text/text_scheme.h"

namespace help {

// VOX sensitivity. The short form stays English in Czech and Polish; the
// Japanese, Korean, Russian, Chinese and Finnish texts add a line giving the
// default level 2.
CString HelpTextVoxSensitivityShort(int language);
CString HelpTextVoxSensitivityHighMediumLow(int language);
CString HelpTextMeshVoxSensitivity(int language);

// Audio mixing during intercom. The plain text and the navigation interrupt
// have their own wording in French, German, Italian, Spanish and Dutch only;
// the other languages show the English text.
CString HelpTextAudioMixPlain(int language);
CString HelpTextAudioMixWithRadio(int language);
CString HelpTextAudioMixMusicOnly(int language);
CString HelpTextIntercomAudioMix(int language);
CString HelpTextBackgroundAudioSensitivityWithRadio(int language);
CString HelpTextBackgroundAudioSensitivityMusicOnly(int language);
CString HelpTextBackgroundVolume(int language);
// The audio mix text with radio under the Audio Veilmix™ name.
CString HelpTextBackgroundAudioWithRadio(int language);
CString HelpTextBackgroundAudio(int language);
CString HelpTextBackgroundAudioVolumeManagementWithRadio(int language);
CString HelpTextBackgroundAudioVolumeManagement(int language);
CString HelpTextAudioSourcePriority(int language);
CString HelpTextNavigationInterrupt(int language);

// Volume, equaliser and speakers. The boost volume text is the first
// sentence of the boost text with equaliser; the short music presets text is
// the music presets text without its frequencies.
CString HelpTextAudioBoostVolume(int language);
CString HelpTextAudioBoostWithEqualizer(int language);
CString HelpTextSmartVolumeControl(int language);
CString HelpTextEqualizer(int language);
CString HelpTextEqualizerMusicPresets(int language);
CString HelpTextEqualizerMusicPresetsShort(int language);
CString HelpTextHdSpeakerAccessory(int language);
CString HelpTextSpeakers(int language);

// Voice prompts and languages: the three language texts share one
// explanation under three names.
CString HelpTextVoicePrompt(int language);
CString HelpTextLanguage(int language);
CString HelpTextUnitLanguage(int language);
CString HelpTextHeadsetLanguage(int language);

// Every text of this group as written, for the checks that run over all texts
// and languages.
std::vector<HelpTextSource> HelpTexts2();

}  // namespace help
