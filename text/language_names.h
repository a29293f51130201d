// Names of the languages the program can name: the interface languages and
// the further languages of voice prompts and firmware images (LanguageId 0 to
// 21; 0 to 12 are the UiLanguage values). The English names are how languages
// are stored in files and compared in lists from the firmware server.
#pragma once

#include "platform/cstring.h"

constexpr int kLanguageIdCount = 22;

// The name of language languageId in interface language uiLanguage.
CString TextLanguageName(int languageId, int uiLanguage);
CString TextLanguageNameEnglish(int languageId);
// The LanguageId whose English name equals name, ignoring case; when none
// does, 0 with defaultToEnglish set, else -1.
int FindLanguageByEnglishName(const CString& name, BOOL defaultToEnglish);
// The language named in englishName, named in uiLanguage; englishName itself
// when it names no language.
CString TranslateLanguageName(const CString& englishName, int uiLanguage);
// The two-letter code of an interface language's instruction page file
// ("en" for webpage_en.html); English outside 1..12.
const wchar_t* LanguagePageCode(int uiLanguage);
