// Names of the audio, intercom, light, recording and speaker settings, as the
// settings grid, the backup settings list, the restore panel and the fixed
// layout of the device-setting page show them; one text per language each.
#pragma once

#include <vector>

#include "text/audio_choice_texts.h"
#include "text/text_scheme.h"

extern const TextTable g_textDate;
extern const TextTable g_textVoxIntercom;
extern const TextTable g_textVoxPhone;
// French, Dutch and Russian are stored shortened, ending in "...".
extern const TextTable g_textEdrLong;
extern const TextTable g_textVoicePrompt;
extern const TextTable g_textAdaptiveLight;
// German, Italian and Finnish show the English text; French is shortened.
extern const TextTable g_textPacketLossConcealment;
extern const TextTable g_textHighQualityA2dp;
extern const TextTable g_textMicrophoneBoosting;
extern const TextTable g_textSidetone;
// "Hushmark Control™" in every language.
extern const TextTable g_textNoiseReduction;
extern const TextTable g_textWhiteLedAlwaysOn;
extern const TextTable g_textAutoGainControl;
extern const TextTable g_textRadioTransmitGain;
extern const TextTable g_textAudioChannelTimeout;
extern const TextTable g_textAudioBoost;
extern const TextTable g_textHdSpeakerAccessory;
extern const TextTable g_textPartnerMicrophone;
extern const TextTable g_textSpeakers;
extern const TextTable g_textAutoStartRecording;
extern const TextTable g_textAudioEqualizer;

// Every table of the audio group (setting names and choice words) with the
// number of choices its readers expect.
std::vector<NamedTextTable> AudioSettingTextTables();
