// The texts of the program's own update check on the WELCOME page: the
// question that offers a newer version, the two status-line texts of the
// installer download and the Save As filter. Every getter takes the
// interface language last and shows English for any value outside 1..12.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "text/common_words.h"

// The question of the update prompt, filled in: the offered version is
// v<major>.<minor> followed by ".<build>" when build is above 0; the running
// version is v1.0. The template's placeholders, the same and in the same
// order in every language: product name, product name, major, minor, build
// suffix, YES caption, NO caption, product name, then 1, 0 and an empty suffix.
CString MessageTextNewVersion(int major, int minor, int build, int language);

// "Downloading the update file."
CString StatusTextDownloadingUpdate(int language);
// "Successfully downloaded the update file."
CString StatusTextUpdateDownloaded(int language);

// The Save As filter of the installer, "Manager Update Files(*.exe)|": the
// same text in every language.
CString TextUpdateFileFilter();

// The translated texts behind the getters, for the checks over all texts.
std::vector<NamedTranslations> UpdateCheckTexts();
