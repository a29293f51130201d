// The FM radio presets page's own messages: a typed preset outside the band
// (with the band's two ends, "%0.1f" MHz each) or off its channel grid, and
// the help on RDS AF.
#pragma once

#include <vector>

#include "text/common_words.h"

CString TextFmPresetRange(int language);
CString TextFmPresetInvalid(int language);
CString HelpTextRdsAf(int language);

std::vector<NamedTranslations> FmPresetTexts();
