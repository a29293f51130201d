/*
 * Per-language texts for audio choices: three levels, radio regions, speaker accessories and two
 * lists of equalizer presets, each table row holding one string per UI language. Fixed arrays
 * group the speaker and equalizer tables into choice lists whose position is the choice index.
 * JoinedChoices turns a list into one newline-separated text for a language, and
 * EqualizerChoiceText gives the text of one choice, using the first entry when the index is out of
 * range. Both read only row 0 of each table in a list.
 */
#include "text/audio_choice_texts.h"

// Each text is given in UiLanguage order: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.

const TextTable g_textLowMediumHigh{
    {L"Low", L"Faible", L"Niedrig", L"Basso", L"低", L"낮음", L"Bajo", L"Laag", L"Низкий", L"低", L"Matala",
     L"Nízká", L"Niski"},
    {L"Medium", L"Moyen", L"Mittel", L"Medio", L"中", L"중간", L"Medio", L"Gemiddeld", L"Средний", L"中",
     L"Keskitaso", L"Střední", L"Średni"},
    {L"High", L"Élevé", L"Hoch", L"Alto", L"高", L"높음", L"Alto", L"Hoog", L"Высокий", L"高", L"Korkea",
     L"Vysoká", L"Wysoki"},
};

// The region table holds six rows in one table, while every speaker and equalizer table holds a
// single row.
const TextTable g_textRadioRegions{
    {L"Worldwide", L"Monde entier", L"Weltweit", L"Tutto il mondo", L"全世界", L"전 세계", L"Todo el mundo",
     L"Wereldwijd", L"Весь мир", L"全球", L"Maailmanlaajuinen", L"Celosvětově", L"Cały świat"},
    {L"Americas", L"Amériques", L"Amerika", L"Americhe", L"南北アメリカ", L"아메리카", L"América", L"Amerika",
     L"Америка", L"美洲", L"Amerikka", L"Amerika", L"Ameryka"},
    {L"Asia", L"Asie", L"Asien", L"Asia", L"アジア", L"아시아", L"Asia", L"Azië", L"Азия", L"亚洲", L"Aasia",
     L"Asie", L"Azja"},
    {L"Australia", L"Australie", L"Australien", L"Australia", L"オーストラリア", L"호주", L"Australia",
     L"Australië", L"Австралия", L"澳大利亚", L"Australia", L"Austrálie", L"Australia"},
    {L"Europe", L"Europe", L"Europa", L"Europa", L"ヨーロッパ", L"유럽", L"Europa", L"Europa", L"Европа", L"欧洲",
     L"Eurooppa", L"Evropa", L"Europa"},
    {L"Japan", L"Japon", L"Japan", L"Giappone", L"日本", L"일본", L"Japón", L"Japan", L"Япония", L"日本", L"Japani",
     L"Japonsko", L"Japonia"},
};

// Speaker accessories. The partner audio brand is Sonavik, whose models are
// Arc, Pulse and Vista; the motorcycle maker's speakers keep one short name.

const TextTable g_textBasicSpeakers{
    {L"Basic Speakers", L"Haut-parleurs de base", L"Standardlautsprecher", L"Altoparlanti base", L"標準スピーカー",
     L"기본 스피커", L"Altavoces básicos", L"Standaardluidsprekers", L"Базовые динамики", L"基础扬声器",
     L"Peruskaiuttimet", L"Základní reproduktory", L"Podstawowe głośniki"},
};

// Every speaker table has one row, so each one is a single entry of a speaker choice list.
const TextTable g_textZoltaHdSpeakers{
    {L"Zolta HD Speakers", L"Haut-parleurs Zolta HD", L"Zolta HD-Lautsprecher", L"Altoparlanti Zolta HD",
     L"Zolta HDスピーカー", L"Zolta HD 스피커", L"Altavoces Zolta HD", L"Zolta HD-luidsprekers",
     L"Динамики Zolta HD", L"Zolta HD 扬声器", L"Zolta HD -kaiuttimet", L"Reproduktory Zolta HD",
     L"Głośniki Zolta HD"},
};

const TextTable g_textPartnerSpeakers{
    {L"Sonavik Speakers", L"Haut-parleurs Sonavik", L"Sonavik-Lautsprecher", L"Altoparlanti Sonavik",
     L"Sonavikスピーカー", L"Sonavik 스피커", L"Altavoces Sonavik", L"Sonavik-luidsprekers", L"Динамики Sonavik",
     L"Sonavik 扬声器", L"Sonavik-kaiuttimet", L"Reproduktory Sonavik", L"Głośniki Sonavik"},
};

// Three model tables share one pattern: the partner's name, a dash, then the localized speaker
// text with the model's name.
const TextTable g_textPartnerSpeakersA{
    {L"Sonavik - Arc Speakers", L"Sonavik - Haut-parleurs Arc", L"Sonavik - Arc-Lautsprecher",
     L"Sonavik - Altoparlanti Arc", L"Sonavik - Arcスピーカー", L"Sonavik - Arc 스피커", L"Sonavik - Altavoces Arc",
     L"Sonavik - Arc-luidsprekers", L"Sonavik - Динамики Arc", L"Sonavik - Arc 扬声器", L"Sonavik - Arc-kaiuttimet",
     L"Sonavik - Reproduktory Arc", L"Sonavik - Głośniki Arc"},
};

const TextTable g_textPartnerSpeakersB{
    {L"Sonavik - Pulse Speakers", L"Sonavik - Haut-parleurs Pulse", L"Sonavik - Pulse-Lautsprecher",
     L"Sonavik - Altoparlanti Pulse", L"Sonavik - Pulseスピーカー", L"Sonavik - Pulse 스피커",
     L"Sonavik - Altavoces Pulse", L"Sonavik - Pulse-luidsprekers", L"Sonavik - Динамики Pulse",
     L"Sonavik - Pulse 扬声器", L"Sonavik - Pulse-kaiuttimet", L"Sonavik - Reproduktory Pulse",
     L"Sonavik - Głośniki Pulse"},
};

const TextTable g_textPartnerSpeakersC{
    {L"Sonavik - Vista Speakers", L"Sonavik - Haut-parleurs Vista", L"Sonavik - Vista-Lautsprecher",
     L"Sonavik - Altoparlanti Vista", L"Sonavik - Vistaスピーカー", L"Sonavik - Vista 스피커",
     L"Sonavik - Altavoces Vista", L"Sonavik - Vista-luidsprekers", L"Sonavik - Динамики Vista",
     L"Sonavik - Vista 扬声器", L"Sonavik - Vista-kaiuttimet", L"Sonavik - Reproduktory Vista",
     L"Sonavik - Głośniki Vista"},
};

// The same text is given for all thirteen languages, so this entry reads alike in every language
// while still going through the same table lookups.
const TextTable g_textMotorcycleAudioSpeakers{
    {L"KTR RS-200 Audio", L"KTR RS-200 Audio", L"KTR RS-200 Audio", L"KTR RS-200 Audio", L"KTR RS-200 Audio",
     L"KTR RS-200 Audio", L"KTR RS-200 Audio", L"KTR RS-200 Audio", L"KTR RS-200 Audio", L"KTR RS-200 Audio",
     L"KTR RS-200 Audio", L"KTR RS-200 Audio", L"KTR RS-200 Audio"},
};

// Equalizer presets, standard list.

const TextTable g_textOff{
    {L"Off", L"Désactivé", L"Aus", L"Disattivato", L"オフ", L"끄기", L"Desactivado", L"Uit", L"Выкл.", L"关闭",
     L"Pois", L"Vypnuto", L"Wyłączony"},
};

// Several languages keep the English word, so a table can repeat the same string across columns.
const TextTable g_textEqBalance{
    {L"Balance", L"Balance", L"Balance", L"Bilanciato", L"バランス", L"밸런스", L"Balance", L"Gebalanceerd",
     L"Баланс", L"平衡", L"Tasapaino", L"Vyvážený", L"Zrównoważony"},
};

const TextTable g_textEqBassBoost{
    {L"Bass Boost", L"Renforcement des basses", L"Bass Boost", L"Potenziamento bassi", L"低音強調", L"저음 강화",
     L"Refuerzo de graves", L"Basversterking", L"Усиление басов", L"低音增强", L"Bassokorostus", L"Zesílení basů",
     L"Wzmocnienie basów"},
};

const TextTable g_textEqMidBoost{
    {L"Mid Boost", L"Renforcement des médiums", L"Mid Boost", L"Potenziamento medi", L"中音強調", L"중음 강화",
     L"Refuerzo de medios", L"Middenversterking", L"Усиление средних частот", L"中音增强", L"Keskiäänikorostus",
     L"Zesílení středů", L"Wzmocnienie tonów średnich"},
};

const TextTable g_textEqTrebleBoost{
    {L"Treble Boost", L"Accentuation des aigus", L"Treble Boost", L"Potenziamento alti", L"高音強調", L"고음 강화",
     L"Refuerzo de agudos", L"Hogetonenversterking", L"Усиление высоких частот", L"高音增强",
     L"Diskanttikorostus", L"Zesílení výšek", L"Wzmocnienie tonów wysokich"},
};

// Equalizer presets, music list.

const TextTable g_textEqMusicBalance{
    {L"Music Balance", L"Musique équilibrée", L"Musik ausgewogen", L"Musica bilanciata", L"ミュージックバランス",
     L"음악 밸런스", L"Música equilibrada", L"Muziek gebalanceerd", L"Музыка: баланс", L"音乐平衡",
     L"Musiikki tasapainoinen", L"Hudba vyvážená", L"Muzyka zrównoważona"},
};

const TextTable g_textEqMusicEnhanced{
    {L"Music Enhanced", L"Musique améliorée", L"Musik verbessert", L"Musica migliorata", L"ミュージック強化",
     L"음악 향상", L"Música mejorada", L"Muziek verbeterd", L"Музыка: улучшенное звучание", L"音乐增强",
     L"Musiikki parannettu", L"Hudba vylepšená", L"Muzyka wzmocniona"},
};

const TextTable g_textEqVoice{
    {L"Voice", L"Voix", L"Stimme", L"Voce", L"音声", L"음성", L"Voz", L"Spraak", L"Голос", L"人声", L"Puhe",
     L"Hlas", L"Głos"},
};

// Differs from g_textEqBassBoost in some languages, German and Finnish among them, which is why
// the music list has tables of its own rather than reusing the standard ones.
const TextTable g_textEqBassBoostB{
    {L"Bass Boost", L"Renforcement des basses", L"Bassverstärkung", L"Potenziamento bassi", L"低音強調",
     L"저음 강화", L"Refuerzo de graves", L"Bass Boost", L"Усиление басов", L"低音增强", L"Bassonvahvistus",
     L"Zesílení basů", L"Wzmocnienie basów"},
};

// Likewise differs from g_textEqTrebleBoost, for example in French and German.
const TextTable g_textEqTrebleBoostB{
    {L"Treble Boost", L"Renforcement des aigus", L"Höhenverstärkung", L"Potenziamento alti", L"高音強調",
     L"고음 강화", L"Refuerzo de agudos", L"Treble Boost", L"Усиление высоких частот", L"高音增强",
     L"Diskantinvahvistus", L"Zesílení výšek", L"Wzmocnienie tonów wysokich"},
};

// Speaker lists have two or three entries; because JoinedChoices walks list.size(), the number of
// choices follows each array's length.
const std::array<const TextTable*, 2> kSpeakersBasicMotorcycle{&g_textBasicSpeakers, &g_textMotorcycleAudioSpeakers};
const std::array<const TextTable*, 3> kSpeakersBasicMotorcycleZolta{
    &g_textBasicSpeakers, &g_textMotorcycleAudioSpeakers, &g_textZoltaHdSpeakers};
const std::array<const TextTable*, 2> kSpeakersZoltaPartner{&g_textZoltaHdSpeakers, &g_textPartnerSpeakers};
// Holds only the three model tables, not the plain partner table.
const std::array<const TextTable*, 3> kSpeakersPartnerModels{&g_textPartnerSpeakersA, &g_textPartnerSpeakersB,
                                                             &g_textPartnerSpeakersC};

// Both equalizer lists have kEqualizerChoiceCount entries, but an index means a different preset
// in each: choice 0 is Off in the standard list and Music Balance in the music list.
const std::array<const TextTable*, kEqualizerChoiceCount> kEqualizerStandardList{
    &g_textOff, &g_textEqBalance, &g_textEqBassBoost, &g_textEqMidBoost, &g_textEqTrebleBoost};
const std::array<const TextTable*, kEqualizerChoiceCount> kEqualizerMusicList{
    &g_textEqMusicBalance, &g_textEqMusicEnhanced, &g_textEqVoice, &g_textEqBassBoostB, &g_textEqTrebleBoostB};

// Example: kSpeakersBasicMotorcycle in English gives "Basic Speakers", a newline, then the
// motorcycle entry's text; an empty list gives an empty string.
CString JoinedChoices(TextChoiceList list, int language) {
  CString joined;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The newline goes before every entry except the first, so the result has no trailing newline.
    if (i) joined += L'\n';
    joined += list[i]->At(language, 0);
  }
  return joined;
}

// An empty list gives an empty string; an index below 0 or at or above the list's size falls back
// to entry 0, so choice 7 of the standard list gives "Off" in English.
CString EqualizerChoiceText(TextChoiceList list, int choice, int language) {
  if (list.empty()) return CString();
  const bool inList = choice >= 0 && static_cast<std::size_t>(choice) < list.size();
  return list[inList ? static_cast<std::size_t>(choice) : 0]->At(language, 0);
}
