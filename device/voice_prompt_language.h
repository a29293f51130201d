// The voice-prompt language a HID device keeps in configuration block 4: the
// low 5 bits of the low byte of word 3 (reply byte 12 of the block read,
// request byte 11 of the block write). The block is read, the language set
// and the block written back byte for byte.
#pragma once

#include "platform/types.h"

// Blocks of 2 words are rewritten in the 4-word form (word count 4, bit 5 of
// the language byte set); blocks of 4 words or more keep their form; 0, 1 and
// 3 words are refused. TRUE when the block write succeeded.
BOOL WriteVoicePromptLanguage(HANDLE* h, int languageCode);
// For devices whose block 4 has at least 5 words; anything shorter is refused.
BOOL WriteVoicePromptLanguageV5(HANDLE* h, int languageCode);
