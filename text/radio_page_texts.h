// Captions and notes of the FM radio presets and speed-dial pages, and the
// names of the settings sub-pages. One text per interface language (n = 1),
// read as table[language].
#pragma once

#include "text/text_scheme.h"

// FM radio presets page.
extern const TextTable g_textFmRadioPresets;
extern const TextTable g_textRegion;
extern const TextTable g_textRdsAf;
extern const TextTable g_textEmpty;  // also an empty archived preset or speed-dial number
extern const TextTable g_textFmPresetsInactiveNote;
extern const TextTable g_textRadioRegion;

// Speed-dial page; g_textSpeedDial is formatted "%s %d" (and "%s %d:" on the
// restore page) with the numbers 1 to 3.
extern const TextTable g_textSpeedDial;
extern const TextTable g_textSpeedDialInactiveNote;

// Sub-page names (basic, speed dial above, FM radio) and the overflow button.
extern const TextTable g_textBasic;
extern const TextTable g_textFmRadio;
extern const TextTable g_textMore;
