// Setting labels of the settings grid and the backup settings list, the
// choice lists of levels, channels and voice-prompt languages, and the words
// the wizard's device header shows when it has no device name to show.
// Every table is a TextTable read as table[language × n + choice].
#pragma once

#include <span>
#include <vector>

#include "platform/cstring.h"
#include "text/text_scheme.h"

// Setting labels and single choices, n = 1 (label_texts.cpp).
extern const TextTable g_textSmartVolumeControl;
extern const TextTable g_textFmStationGuide;
extern const TextTable g_textHdVoice;
extern const TextTable g_textAudioSourcePriority;
extern const TextTable g_textIntercom;  // Audio Source Priority choice 0
extern const TextTable g_textMusic;     // Audio Source Priority choice 1
extern const TextTable g_textBackgroundAudio;
extern const TextTable g_textIntercomAudioMix;
extern const TextTable g_textBackgroundAudioVolumeManagement;
extern const TextTable g_textAutoOnOff;
extern const TextTable g_textAutoOff;
extern const TextTable g_textAutomaticPowerOff;
extern const TextTable g_textSimpleMode;
extern const TextTable g_textMeshReachOut;
extern const TextTable g_textGuestMode;
extern const TextTable g_textVoiceCommand;
extern const TextTable g_textVoiceAssistant;
extern const TextTable g_textNavigationInterrupt;
extern const TextTable g_textBackgroundVolume;
extern const TextTable g_textVolume;
extern const TextTable g_textMicSensitivity2;
extern const TextTable g_textHeadsetLanguage;
extern const TextTable g_textUnitLanguage;
extern const TextTable g_textLanguage;
extern const TextTable g_textChannelSetting;
// The word of the grid's channel choices too: "%s %d" with 1 to 9.
extern const TextTable g_textChannel;
extern const TextTable g_textEssConfiguration;
extern const TextTable g_textEssLight;             // ESS Configuration choice 0
extern const TextTable g_textHeadlightAndEss;      // choice 1
extern const TextTable g_textFlashingLightAndEss;  // choice 2
extern const TextTable g_textDisabledFunction;     // choice 3
extern const TextTable g_textEssSensitivity;

// Choice lists (label_lists.cpp).
constexpr int kLevelCount = 10;
constexpr int kChannelCount = 9;
constexpr int kVoicePromptLanguageCount = 24;
// "Level 1" … "Level 10": entry i is level i + 1.
extern const TextTable g_textLevels;
// "CH 1 (Common)", "CH 2" … "CH 9": entry i is channel i + 1.
extern const TextTable g_textChannels1To9;
// Names of the devices' voice-prompt languages; entries 0 to 12 follow the
// devices' language codes 0 to 12 (not UiLanguage order).
extern const TextTable g_textVoicePromptLanguages;

// The name of voice-prompt language entry `code` in interface language
// `language` (English outside 1..12); an empty text for a code with no entry
// (below 0 or above 23), so a code read from a device never reads past the
// table. Readers that show another entry for unknown codes map them first.
CString TextVoicePromptLanguage(int code, int language);

// The given entries' names joined by line feeds, in the given order, as the
// settings grid takes the choices of a language row.
CString TextVoicePromptLanguageChoices(std::span<const int> entries, int language);

// Device header words, n = 1 (label_header_words.cpp). Each pair is one
// phrase over the name line and the version line; every language breaks its
// own phrase, so the first table of a pair always holds the first line.
extern const TextTable g_textTitleNoDevice;    // no device recognised, name line
extern const TextTable g_textTitleRecognized;  // no device recognised, version line
extern const TextTable g_textTitleFirmware;    // device in update mode, name line
extern const TextTable g_textTitleManagement;  // device in update mode, version line

// Every table above with the number of choices its readers expect.
std::vector<NamedTextTable> LabelTextTables();
