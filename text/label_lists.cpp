// Choice lists of levels, channels and voice-prompt languages. Each line
// holds one choice in English, French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech and Polish.
#include "text/label_texts.h"

namespace {
// Builds one row whose thirteen columns all hold the same literal, for entries such as the channel
// numbers and a language name that no column translates. Being constexpr, it can run inside the
// const table initializers below.
constexpr Translations SameInAllLanguages(const wchar_t* text) {
  // The thirteen arguments line up one to one with the thirteen language columns named at the top
  // of the file, so the argument count has to follow any change to that column list.
  return {text, text, text, text, text, text, text, text, text, text, text, text, text};
}
}  // namespace

// The number is always written in digits; Korean and Chinese put it first.
const TextTable g_textLevels{
    {L"Level 1", L"Niveau 1", L"Stufe 1", L"Livello 1", L"レベル1", L"1단계", L"Nivel 1", L"Niveau 1", L"Уровень 1",
     L"1级", L"Taso 1", L"Úroveň 1", L"Poziom 1"},
    {L"Level 2", L"Niveau 2", L"Stufe 2", L"Livello 2", L"レベル2", L"2단계", L"Nivel 2", L"Niveau 2", L"Уровень 2",
     L"2级", L"Taso 2", L"Úroveň 2", L"Poziom 2"},
    {L"Level 3", L"Niveau 3", L"Stufe 3", L"Livello 3", L"レベル3", L"3단계", L"Nivel 3", L"Niveau 3", L"Уровень 3",
     L"3级", L"Taso 3", L"Úroveň 3", L"Poziom 3"},
    {L"Level 4", L"Niveau 4", L"Stufe 4", L"Livello 4", L"レベル4", L"4단계", L"Nivel 4", L"Niveau 4", L"Уровень 4",
     L"4级", L"Taso 4", L"Úroveň 4", L"Poziom 4"},
    {L"Level 5", L"Niveau 5", L"Stufe 5", L"Livello 5", L"レベル5", L"5단계", L"Nivel 5", L"Niveau 5", L"Уровень 5",
     L"5级", L"Taso 5", L"Úroveň 5", L"Poziom 5"},
    {L"Level 6", L"Niveau 6", L"Stufe 6", L"Livello 6", L"レベル6", L"6단계", L"Nivel 6", L"Niveau 6", L"Уровень 6",
     L"6级", L"Taso 6", L"Úroveň 6", L"Poziom 6"},
    {L"Level 7", L"Niveau 7", L"Stufe 7", L"Livello 7", L"レベル7", L"7단계", L"Nivel 7", L"Niveau 7", L"Уровень 7",
     L"7级", L"Taso 7", L"Úroveň 7", L"Poziom 7"},
    {L"Level 8", L"Niveau 8", L"Stufe 8", L"Livello 8", L"レベル8", L"8단계", L"Nivel 8", L"Niveau 8", L"Уровень 8",
     L"8级", L"Taso 8", L"Úroveň 8", L"Poziom 8"},
    {L"Level 9", L"Niveau 9", L"Stufe 9", L"Livello 9", L"レベル9", L"9단계", L"Nivel 9", L"Niveau 9", L"Уровень 9",
     L"9级", L"Taso 9", L"Úroveň 9", L"Poziom 9"},
    {L"Level 10", L"Niveau 10", L"Stufe 10", L"Livello 10", L"レベル10", L"10단계", L"Nivel 10", L"Niveau 10",
     L"Уровень 10", L"10级", L"Taso 10", L"Úroveň 10", L"Poziom 10"},
};

// Only the word in brackets of the common channel is translated.
const TextTable g_textChannels1To9{
    {L"CH 1 (Common)", L"CH 1 (Commun)", L"CH 1 (Gemeinsam)", L"CH 1 (Comune)", L"CH 1 (共通)", L"CH 1 (공용)",
     L"CH 1 (Común)", L"CH 1 (Algemeen)", L"CH 1 (Общий)", L"CH 1 (公共)", L"CH 1 (Yhteinen)", L"CH 1 (Společný)",
     L"CH 1 (Wspólny)"},
    SameInAllLanguages(L"CH 2"),
    SameInAllLanguages(L"CH 3"),
    SameInAllLanguages(L"CH 4"),
    SameInAllLanguages(L"CH 5"),
    SameInAllLanguages(L"CH 6"),
    SameInAllLanguages(L"CH 7"),
    SameInAllLanguages(L"CH 8"),
    SameInAllLanguages(L"CH 9"),
};

// Entries 0 to 12 stand at the devices' language codes 0 to 12.
const TextTable g_textVoicePromptLanguages{
    {L"English", L"Anglais", L"Englisch", L"Inglese", L"英語", L"영어", L"Inglés", L"Engels", L"Английский", L"英语",
     L"Englanti", L"Angličtina", L"Angielski"},
    {L"French", L"Français", L"Französisch", L"Francese", L"フランス語", L"프랑스어", L"Francés", L"Frans",
     L"Французский", L"法语", L"Ranska", L"Francouzština", L"Francuski"},
    {L"Spanish", L"Espagnol", L"Spanisch", L"Spagnolo", L"スペイン語", L"스페인어", L"Español", L"Spaans", L"Испанский",
     L"西班牙语", L"Espanja", L"Španělština", L"Hiszpański"},
    {L"Italian", L"Italien", L"Italienisch", L"Italiano", L"イタリア語", L"이탈리아어", L"Italiano", L"Italiaans",
     L"Итальянский", L"意大利语", L"Italia", L"Italština", L"Włoski"},
    {L"German", L"Allemand", L"Deutsch", L"Tedesco", L"ドイツ語", L"독일어", L"Alemán", L"Duits", L"Немецкий", L"德语",
     L"Saksa", L"Němčina", L"Niemiecki"},
    {L"Dutch", L"Néerlandais", L"Niederländisch", L"Olandese", L"オランダ語", L"네덜란드어", L"Neerlandés",
     L"Nederlands", L"Нидерландский", L"荷兰语", L"Hollanti", L"Nizozemština", L"Niderlandzki"},
    {L"Russian", L"Russe", L"Russisch", L"Russo", L"ロシア語", L"러시아어", L"Ruso", L"Russisch", L"Русский", L"俄语",
     L"Venäjä", L"Ruština", L"Rosyjski"},
    {L"Chinese", L"Chinois", L"Chinesisch", L"Cinese", L"中国語", L"중국어", L"Chino", L"Chinees", L"Китайский",
     L"中文", L"Kiina", L"Čínština", L"Chiński"},
    {L"Korean", L"Coréen", L"Koreanisch", L"Coreano", L"韓国語", L"한국어", L"Coreano", L"Koreaans", L"Корейский",
     L"韩语", L"Korea", L"Korejština", L"Koreański"},
    {L"Japanese", L"Japonais", L"Japanisch", L"Giapponese", L"日本語", L"일본어", L"Japonés", L"Japans", L"Японский",
     L"日语", L"Japani", L"Japonština", L"Japoński"},
    {L"Finnish", L"Finnois", L"Finnisch", L"Finlandese", L"フィンランド語", L"핀란드어", L"Finés", L"Fins", L"Финский",
     L"芬兰语", L"Suomi", L"Finština", L"Fiński"},
    {L"Czech", L"Tchèque", L"Tschechisch", L"Ceco", L"チェコ語", L"체코어", L"Checo", L"Tsjechisch", L"Чешский",
     L"捷克语", L"Tšekki", L"Čeština", L"Czeski"},
    {L"Brazilian Portuguese", L"Portugais brésilien", L"Portugiesisch (Brasilien)", L"Portoghese brasiliano",
     L"ブラジルポルトガル語", L"브라질 포르투갈어", L"Portugués de Brasil", L"Braziliaans-Portugees",
     L"Бразильский португальский", L"巴西葡萄牙语", L"Brasilianportugali", L"Brazilská portugalština",
     L"Portugalski brazylijski"},
    {L"Danish", L"Danois", L"Dänisch", L"Danese", L"デンマーク語", L"덴마크어", L"Danés", L"Deens", L"Датский",
     L"丹麦语", L"Tanska", L"Dánština", L"Duński"},
    {L"Norwegian", L"Norvégien", L"Norwegisch", L"Norvegese", L"ノルウェー語", L"노르웨이어", L"Noruego", L"Noors",
     L"Норвежский", L"挪威语", L"Norja", L"Norština", L"Norweski"},
    {L"Swedish", L"Suédois", L"Schwedisch", L"Svedese", L"スウェーデン語", L"스웨덴어", L"Sueco", L"Zweeds",
     L"Шведский", L"瑞典语", L"Ruotsi", L"Švédština", L"Szwedzki"},
    {L"Polish", L"Polonais", L"Polnisch", L"Polacco", L"ポーランド語", L"폴란드어", L"Polaco", L"Pools", L"Польский",
     L"波兰语", L"Puola", L"Polština", L"Polski"},
    {L"Turkish", L"Turc", L"Türkisch", L"Turco", L"トルコ語", L"터키어", L"Turco", L"Turks", L"Турецкий", L"土耳其语",
     L"Turkki", L"Turečtina", L"Turecki"},
    {L"Hungarian", L"Hongrois", L"Ungarisch", L"Ungherese", L"ハンガリー語", L"헝가리어", L"Húngaro", L"Hongaars",
     L"Венгерский", L"匈牙利语", L"Unkari", L"Maďarština", L"Węgierski"},
    {L"European Portuguese", L"Portugais européen", L"Portugiesisch (Europa)", L"Portoghese europeo",
     L"ヨーロッパポルトガル語", L"유럽 포르투갈어", L"Portugués europeo", L"Europees-Portugees",
     L"Европейский португальский", L"欧洲葡萄牙语", L"Euroopan portugali", L"Evropská portugalština",
     L"Portugalski europejski"},
    {L"Hebrew", L"Hébreu", L"Hebräisch", L"Ebraico", L"ヘブライ語", L"히브리어", L"Hebreo", L"Hebreeuws", L"Иврит",
     L"希伯来语", L"Heprea", L"Hebrejština", L"Hebrajski"},
    {L"Greek", L"Grec", L"Griechisch", L"Greco", L"ギリシャ語", L"그리스어", L"Griego", L"Grieks", L"Греческий",
     L"希腊语", L"Kreikka", L"Řečtina", L"Grecki"},
    SameInAllLanguages(L"Slovene"),
    {L"Hindi", L"Hindi", L"Hindi", L"Hindi", L"ヒンディー語", L"힌디어", L"Hindi", L"Hindi", L"Хинди", L"印地语",
     L"Hindi", L"Hindština", L"Hindi"},
};

// The parameter order here is code then language, while At receives language first and code
// second. For example, code 4 reads the row that starts with "German", which the table comment
// places at device language code 4.
CString TextVoicePromptLanguage(int code, int language) {
  // TextTable::At gives an empty text for a choice outside the table.
  return g_textVoicePromptLanguages.At(language, code);
}

// Joins the names for the given codes into one string, one name per line, in the order of entries.
// Each line goes through TextVoicePromptLanguage, so it follows that lookup's rules. Example:
// entries {0, 4}, with the English column selected, give "English\nGerman".
CString TextVoicePromptLanguageChoices(std::span<const int> entries, int language) {
  // The result starts empty, which is also what an empty span returns, since the loop then never
  // runs.
  CString choices;
  // The flag puts a line feed before every entry but the first. So n entries give n - 1
  // separators, and the text has neither a leading nor a trailing line feed.
  bool first = true;
  // Entries are taken as given: a code listed twice appears twice, and nothing here sorts them or
  // checks their range.
  for (int entry : entries) {
    // The separator is written before the lookup, so an entry whose name comes back empty still
    // leaves its own blank line between its neighbours.
    if (!first) choices += L'\n';
    // Every name is looked up with the same language argument, so the whole list comes out in one
    // display language.
    choices += TextVoicePromptLanguage(entry, language);
    // Cleared after the first append, so from the second entry on the separator is always written.
    first = false;
  }
  // Returned by value; when entries holds a single code, the text is one line with no line feed at
  // all.
  return choices;
}
