// The devices' numberings of voice-prompt languages: from the English name
// (as files and the wizard keep it) to the device's index, and from the
// two-letter code of an image file's name to the language number of the
// device's command 0x59. Names and codes are compared whole and
// case-sensitively; anything unknown gives 0 (English).
#pragma once

#include "platform/cstring.h"

// The index of the first eleven languages (English to Finnish); 0 for the rest.
int VoicePromptIndexFromName(const CString& englishName);
// For devices with two language sets: the first set (English to Czech) keeps
// its index, the second (Danish to Greek) counts from 1 again.
int VoicePromptIndexFromNameExtended(const CString& englishName);
// The language id (1 to 10) of an image file's code ("fr", "de", ...).
int LanguageIdFromFileCode(const CString& code);
// The command-0x59 number of a language id 1 to 10; 0 for any other.
int LanguageCommandNumberFromLanguageId(int languageId);
