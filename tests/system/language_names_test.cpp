// Interface languages, language names and the table scheme.
#include <gtest/gtest.h>

#include "text/language_names.h"
#include "text/text_scheme.h"

namespace {

TEST(TextScheme, LanguagesOutsideOneToTwelveShowEnglish) {
  // The thirteen entries follow the language indices: English 0, French 1, German 2, Italian 3,
  // Japanese 4, Korean 5, Spanish 6, Dutch 7, Russian 8, Chinese 9, Finnish 10, Czech 11, Polish
  // 12.
  const Translations word = {L"Yes", L"Oui", L"Ja", L"Sì", L"はい", L"예", L"Sí", L"Ja", L"Да", L"是", L"Kyllä", L"Ano", L"Tak"};
  // Any index outside 0 to 12, negative or too large, gives the English entry.
  for (int language : {0, 13, -1, 1000}) EXPECT_EQ(CString(L"Yes"), TextIn(word, language)) << language;
  EXPECT_EQ(CString(L"Tak"), TextIn(word, kLanguagePolish));
}

TEST(TextScheme, TablesAreLanguageMajorAndBounded) {
  const TextTable table = {
      {L"Low", L"Bas", L"Niedrig", L"Basso", L"低", L"낮음", L"Bajo", L"Laag", L"Низкий", L"低", L"Matala", L"Nízká", L"Niski"},
      {L"Medium", L"Moyen", L"Mittel", L"Medio", L"中", L"중간", L"Medio", L"Gemiddeld", L"Средний", L"中", L"Keskitaso",
       L"Střední", L"Średni"},
      {L"High", L"Élevé", L"Hoch", L"Alto", L"高", L"높음", L"Alto", L"Hoog", L"Высокий", L"高", L"Korkea", L"Vysoká", L"Wysoki"},
  };
  // Three words in thirteen languages make 39 strings.
  EXPECT_EQ(39, table.Size());
  // Storage is language-major, so the index is language × 3 + word. Polish (12) and "High" (2)
  // give 38, the last string.
  EXPECT_EQ(CString(L"Wysoki"), table[12 * 3 + 2]);  // the 39th and last string
  EXPECT_EQ(CString(L"Moyen"), table[1 * 3 + 1]);
  // Flat indices outside 0 to 38 give an empty string rather than failing.
  EXPECT_TRUE(table[39].IsEmpty());
  EXPECT_TRUE(table[-1].IsEmpty());
  // A word index past the table's three words is empty, but an unknown language at a valid word
  // falls back to English.
  EXPECT_TRUE(table.At(2, 3).IsEmpty());
  EXPECT_EQ(CString(L"High"), table.At(13, 2));
  // Joined gives one language's words in word order, separated by newlines.
  EXPECT_EQ(CString(L"Niedrig\nMittel\nHoch"), table.Joined(kLanguageGerman));
}

TEST(LanguageNames, NamesFallBackAsTheSchemeSays) {
  struct Case {
    int id;
    int ui;
    const wchar_t* name;
  };
  // Cases show three fallbacks. An invalid id (22, -5) names English. A name with no translation
  // in the interface language (Slovene in French) stays in English. An interface language out of
  // range (13) gives English names.
  const Case cases[] = {
      {0, 0, L"English"},    {22, 0, L"English"},  {0, 2, L"Englisch"},      {-5, 2, L"Englisch"},
      {18, 0, L"Portuguese"}, {21, 0, L"Slovene"}, {21, 1, L"Slovene"},      {18, 2, L"Portugiesisch (Europa)"},
      {1, 1, L"Français"},   {10, 10, L"Suomen kieli"}, {4, 4, L"日本語"},  {9, 9, L"中文"},
      {8, 8, L"Русский"},    {11, 11, L"Čeština"}, {5, 13, L"Korean"},
  };
  for (const Case& c : cases) EXPECT_EQ(CString(c.name), TextLanguageName(c.id, c.ui)) << c.id << "/" << c.ui;
}

TEST(LanguageNames, EnglishNamesAreFoundIgnoringCaseOnly) {
  EXPECT_EQ(2, FindLanguageByEnglishName(L"GERMAN", FALSE));
  EXPECT_EQ(2, FindLanguageByEnglishName(L"german", FALSE));
  EXPECT_EQ(0, FindLanguageByEnglishName(L"English", FALSE));
  EXPECT_EQ(21, FindLanguageByEnglishName(L"slovene", FALSE));
  // The leading space is not trimmed, so " German" is a miss. The flag chooses what a miss
  // returns: 0 when TRUE, -1 when FALSE.
  EXPECT_EQ(0, FindLanguageByEnglishName(L" German", TRUE));
  EXPECT_EQ(-1, FindLanguageByEnglishName(L" German", FALSE));
  EXPECT_EQ(-1, FindLanguageByEnglishName(L"Klingon", FALSE));
  EXPECT_EQ(CString(L"Finnisch"), TranslateLanguageName(L"Finnish", kLanguageGerman));
  // An unknown name is returned as given.
  EXPECT_EQ(CString(L"Klingon"), TranslateLanguageName(L"Klingon", kLanguageGerman));
}

TEST(LanguageNames, EveryNameExistsInEveryInterfaceLanguage) {
  for (int id = 0; id < kLanguageIdCount; ++id) {
    for (int ui = 0; ui < kUiLanguageCount; ++ui) EXPECT_FALSE(TextLanguageName(id, ui).IsEmpty()) << id << "/" << ui;
  }
  EXPECT_STREQ(L"en", LanguagePageCode(0));
  EXPECT_STREQ(L"cz", LanguagePageCode(kLanguageCzech));
  // An out-of-range language gets the English page code.
  EXPECT_STREQ(L"en", LanguagePageCode(99));
}

}  // namespace
