/*
 * Maps language ids to their names in each interface language through one table of 22 rows by 13
 * columns, and maps English names back to ids. TextLanguageName is the only reader of that table:
 * TextLanguageNameEnglish fixes the column to English, FindLanguageByEnglishName scans ids through
 * it, and TranslateLanguageName chains the scan and the lookup, so an English name read from a
 * file or a server list becomes the name in the user's language. LanguagePageCode reads a separate
 * 13-entry table of page-file codes. Neither table changes at run time, so the functions share no
 * mutable state.
 */
#include "text/language_names.h"

#include "text/text_scheme.h"

namespace {

// Row: the language named; columns: the interface language naming it.
const Translations kLanguageNames[kLanguageIdCount] = {
    {L"English", L"Anglais", L"Englisch", L"Inglese", L"英語", L"영어", L"Inglés", L"Engels", L"Английский", L"英语",
     L"Englanti", L"Angličtina", L"Angielski"},
    {L"French", L"Français", L"Französisch", L"Francese", L"フランス語", L"프랑스어", L"Francés", L"Frans",
     L"Французский", L"法语", L"Ranska", L"Francouzština", L"Francuski"},
    {L"German", L"Allemand", L"Deutsch", L"Tedesco", L"ドイツ語", L"독일어", L"Alemán", L"Duits", L"Немецкий", L"德语",
     L"Saksa", L"Němčina", L"Niemiecki"},
    {L"Italian", L"Italien", L"Italienisch", L"Italiano", L"イタリア語", L"이탈리아어", L"Italiano", L"Italiaans",
     L"Итальянский", L"意大利语", L"Italia", L"Italština", L"Włoski"},
    {L"Japanese", L"Japonais", L"Japanisch", L"Giapponese", L"日本語", L"일본어", L"Japonés", L"Japans", L"Японский",
     L"日语", L"Japani", L"Japonština", L"Japoński"},
    {L"Korean", L"Coréen", L"Koreanisch", L"Coreano", L"韓国語", L"한국어", L"Coreano", L"Koreaans", L"Корейский",
     L"韩语", L"Korea", L"Korejština", L"Koreański"},
    {L"Spanish", L"Espagnol", L"Spanisch", L"Spagnolo", L"スペイン語", L"스페인어", L"Español", L"Spaans", L"Испанский",
     L"西班牙语", L"Espanja", L"Španělština", L"Hiszpański"},
    {L"Dutch", L"Néerlandais", L"Niederländisch", L"Olandese", L"オランダ語", L"네덜란드어", L"Neerlandés", L"Nederlands",
     L"Нидерландский", L"荷兰语", L"Hollanti", L"Nizozemština", L"Niderlandzki"},
    {L"Russian", L"Russe", L"Russisch", L"Russo", L"ロシア語", L"러시아어", L"Ruso", L"Russisch", L"Русский", L"俄语",
     L"Venäjä", L"Ruština", L"Rosyjski"},
    {L"Chinese", L"Chinois", L"Chinesisch", L"Cinese", L"中国語", L"중국어", L"Chino", L"Chinees", L"Китайский", L"中文",
     L"Kiina", L"Čínština", L"Chiński"},
    {L"Finnish", L"Finnois", L"Finnisch", L"Finlandese", L"フィンランド語", L"핀란드어", L"Finlandés", L"Fins", L"Финский",
     L"芬兰语", L"Suomen kieli", L"Finština", L"Fiński"},
    {L"Czech", L"Tchèque", L"Tschechisch", L"Ceco", L"チェコ語", L"체코어", L"Checo", L"Tsjechisch", L"Чешский",
     L"捷克语", L"Tšekki", L"Čeština", L"Czeski"},
    {L"Polish", L"Polonais", L"Polnisch", L"Polacco", L"ポーランド語", L"폴란드어", L"Polaco", L"Pools", L"Польский",
     L"波兰语", L"Puola", L"Polština", L"Polski"},
    {L"Danish", L"Danois", L"Dänisch", L"Danese", L"デンマーク語", L"덴마크어", L"Danés", L"Deens", L"Датский",
     L"丹麦语", L"Tanska", L"Dánština", L"Duński"},
    {L"Norwegian", L"Norvégien", L"Norwegisch", L"Norvegese", L"ノルウェー語", L"노르웨이어", L"Noruego", L"Noors",
     L"Норвежский", L"挪威语", L"Norja", L"Norština", L"Norweski"},
    {L"Swedish", L"Suédois", L"Schwedisch", L"Svedese", L"スウェーデン語", L"스웨덴어", L"Sueco", L"Zweeds", L"Шведский",
     L"瑞典语", L"Ruotsi", L"Švédština", L"Szwedzki"},
    {L"Turkish", L"Turc", L"Türkisch", L"Turco", L"トルコ語", L"터키어", L"Turco", L"Turks", L"Турецкий", L"土耳其语",
     L"Turkki", L"Turečtina", L"Turecki"},
    {L"Hungarian", L"Hongrois", L"Ungarisch", L"Ungherese", L"ハンガリー語", L"헝가리어", L"Húngaro", L"Hongaars",
     L"Венгерский", L"匈牙利语", L"Unkari", L"Maďarština", L"Węgierski"},
    // Every interface language but English names it as European Portuguese.
    {L"Portuguese", L"Portugais européen", L"Portugiesisch (Europa)", L"Portoghese europeo", L"ポルトガル語（ヨーロッパ）",
     L"유럽 포르투갈어", L"Portugués europeo", L"Europees Portugees", L"Европейский португальский", L"欧洲葡萄牙语",
     L"Euroopan portugali", L"Evropská portugalština", L"Portugalski europejski"},
    {L"Hebrew", L"Hébreu", L"Hebräisch", L"Ebraico", L"ヘブライ語", L"히브리어", L"Hebreo", L"Hebreeuws", L"Иврит",
     L"希伯来语", L"Heprea", L"Hebrejština", L"Hebrajski"},
    {L"Greek", L"Grec", L"Griechisch", L"Greco", L"ギリシャ語", L"그리스어", L"Griego", L"Grieks", L"Греческий",
     L"希腊语", L"Kreikka", L"Řečtina", L"Grecki"},
    // Named only in English, in every interface language.
    {L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene",
     L"Slovene", L"Slovene", L"Slovene", L"Slovene"},
};

// One code per interface language in UiLanguage order, so entry 1 gives "fr" and entry 4 gives
// "jp"; these are the suffixes of the instruction page files, and a new interface language needs
// an entry at its matching index.
constexpr const wchar_t* kPageCodes[kUiLanguageCount] = {L"en", L"fr", L"de", L"it", L"jp", L"kr", L"es",
                                                         L"du", L"ru", L"cn", L"fi", L"cz", L"pl"};

// Id 0 is left out because it is the fallback itself, so only 1 to 21 count as named; negative ids
// and ids of 22 or more fail and read row 0.
bool IsNamedId(int languageId) { return languageId >= 1 && languageId < kLanguageIdCount; }

}  // namespace

CString TextLanguageName(int languageId, int uiLanguage) {
  // An id that names no language falls back to the interface language's word
  // for English.
  return TextIn(kLanguageNames[IsNamedId(languageId) ? languageId : 0], uiLanguage);
}

CString TextLanguageNameEnglish(int languageId) { return TextLanguageName(languageId, kLanguageEnglish); }

int FindLanguageByEnglishName(const CString& name, BOOL defaultToEnglish) {
  // Compares against every row's English name in id order and returns the first match, so "german"
  // and "GERMAN" both give 2; row 0 is tested too, which is why "English" gives 0 even with
  // defaultToEnglish false.
  for (int id = 0; id < kLanguageIdCount; ++id) {
    if (name.CompareNoCase(TextLanguageNameEnglish(id)) == 0) return id;
  }
  // With defaultToEnglish false the caller gets -1 and must handle it; TranslateLanguageName
  // relies on this to tell an unknown name apart from English.
  return defaultToEnglish ? 0 : -1;
}

// Worked example: "german" with uiLanguage 1 finds id 2, and TextLanguageName(2, 1) returns
// "Allemand"; "Latin" matches no row and comes back unchanged in its own case, whereas a matched
// name comes back in the table's spelling.
CString TranslateLanguageName(const CString& englishName, int uiLanguage) {
  const int id = FindLanguageByEnglishName(englishName, FALSE);
  return id == -1 ? englishName : TextLanguageName(id, uiLanguage);
}

const wchar_t* LanguagePageCode(int uiLanguage) {
  // An interface language outside 1 to kUiLanguageCount - 1, negative values included, reads the
  // English entry, so the returned pointer points into the static table and stays valid while the
  // program runs.
  return kPageCodes[uiLanguage >= 1 && uiLanguage < kUiLanguageCount ? uiLanguage : kLanguageEnglish];
}
