// The interface languages and the way every text of the program is chosen
// among them: a text is written once with its thirteen translations side by
// side, and global tables hold n choices per language, language-major.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "platform/cstring.h"

// Interface languages, in the order of every text and table.
enum UiLanguage : int {
  kLanguageEnglish = 0,
  kLanguageFrench = 1,
  kLanguageGerman = 2,
  kLanguageItalian = 3,
  kLanguageJapanese = 4,
  kLanguageKorean = 5,
  kLanguageSpanish = 6,
  kLanguageDutch = 7,
  kLanguageRussian = 8,
  kLanguageChinese = 9,
  kLanguageFinnish = 10,
  kLanguageCzech = 11,
  kLanguagePolish = 12,
};
constexpr int kUiLanguageCount = 13;

// One text in the thirteen interface languages, in UiLanguage order:
// English, French, German, Italian, Japanese, Korean, Spanish, Dutch,
// Russian, Chinese, Finnish, Czech, Polish.
using Translations = std::array<const wchar_t*, kUiLanguageCount>;

// The text in language; English for every value outside 1..12.
CString TextIn(const Translations& text, int language);

// A global text table: 13 × n strings, language-major, read as
// table[language × n + choice]. Built from its choices, each given with its
// thirteen translations; never written afterwards.
class TextTable {
 public:
  TextTable(std::initializer_list<Translations> choices);

  // The element at language × n + choice; an empty text for an index outside
  // the table, so no reader can read past it.
  const CString& operator[](int index) const;
  // The choice in a language (English outside 1..12); empty when the choice
  // is outside 0..n-1.
  const CString& At(int language, int choice) const;
  int ChoiceCount() const { return m_choices; }
  int Size() const { return static_cast<int>(m_strings.size()); }
  // The language's choices joined with line feeds, as the settings grid's
  // combo cells take them.
  CString Joined(int language) const;

 private:
  int m_choices;
  std::vector<CString> m_strings;
};

// A global table with its name and the number of choices its readers expect,
// for the checks that run over every table.
struct NamedTextTable {
  const char* name;
  const TextTable* table;
  int choices;
};
