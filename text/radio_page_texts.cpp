// Every table lists its text in the thirteen interface languages, in the
// order English, French, German, Italian, Japanese, Korean, Spanish, Dutch,
// Russian, Chinese, Finnish, Czech, Polish.
#include "text/radio_page_texts.h"

// Title of the FM radio presets page. Like every table here it holds thirteen texts in the
// language order given at the top, so entry 0 is English and entry 12 is Polish. A text added or
// dropped in the middle shifts every later language onto the wrong text.
const TextTable g_textFmRadioPresets{{
    L"FM Radio Presets",
    L"Présélections radio FM",
    L"UKW-Senderspeicher",
    L"Preselezioni radio FM",
    L"FMラジオ プリセット",
    L"FM 라디오 프리셋",
    L"Presintonías de radio FM",
    L"FM-radiovoorkeuzes",
    L"Предустановки FM-радио",
    L"FM 收音机预设",
    L"FM-radion esiasetukset",
    L"Předvolby rádia FM",
    L"Zapisane stacje radia FM",
}};

// German and Polish keep the English word.
const TextTable g_textRegion{{
    L"Region",
    L"Région",
    L"Region",
    L"Regione",
    L"地域",
    L"지역",
    L"Región",
    L"Regio",
    L"Регион",
    L"地区",
    L"Alue",
    L"Oblast",
    L"Region",
}};

// Only the words in brackets are translated; the abbreviation "RDS AF" stays the same in all
// thirteen texts.
const TextTable g_textRdsAf{{
    L"RDS AF (Alternative Frequencies)",
    L"RDS AF (fréquences alternatives)",
    L"RDS AF (Alternativfrequenzen)",
    L"RDS AF (frequenze alternative)",
    L"RDS AF (代替周波数)",
    L"RDS AF (대체 주파수)",
    L"RDS AF (frecuencias alternativas)",
    L"RDS AF (alternatieve frequenties)",
    L"RDS AF (альтернативные частоты)",
    L"RDS AF (备选频率)",
    L"RDS AF (vaihtoehtoiset taajuudet)",
    L"RDS AF (alternativní frekvence)",
    L"RDS AF (częstotliwości alternatywne)",
}};

// Shown as the whole name of a slot, so it is a bare word with no format specifier. The Japanese
// and Chinese entries are the same text.
const TextTable g_textEmpty{{
    L"Empty",
    L"Vide",
    L"Leer",
    L"Vuoto",
    L"空",
    L"비어 있음",
    L"Vacío",
    L"Leeg",
    L"Пусто",
    L"空",
    L"Tyhjä",
    L"Prázdné",
    L"Pusty",
}};

// Full-sentence note for the presets page. It names the FM Radio feature switch in words, so a
// change to that switch's caption in a language leaves this sentence naming the old wording until
// it is reworded too.
const TextTable g_textFmPresetsInactiveNote{{
    L"The FM Radio settings are only active when the FM Radio feature is enabled.",
    L"Les réglages de la radio FM ne sont actifs que lorsque la fonction Radio FM est activée.",
    L"Die UKW-Radio-Einstellungen sind nur aktiv, wenn die Funktion FM-Radio aktiviert ist.",
    L"Le impostazioni della radio FM sono attive solo quando la funzione Radio FM è abilitata.",
    L"FMラジオの設定は、FMラジオ機能が有効な場合にのみ有効です。",
    L"FM 라디오 설정은 FM 라디오 기능이 활성화된 경우에만 적용됩니다.",
    L"Los ajustes de la radio FM solo están activos cuando la función Radio FM está habilitada.",
    L"De instellingen van de FM-radio zijn alleen actief als de functie FM-radio is ingeschakeld.",
    L"Настройки FM-радио действуют, только когда включена функция FM-радио.",
    L"仅当启用 FM 收音机功能时，FM 收音机设置才会生效。",
    L"FM-radion asetukset ovat käytössä vain, kun FM-radiotoiminto on otettu käyttöön.",
    L"Nastavení rádia FM jsou aktivní, pouze pokud je zapnuta funkce Rádio FM.",
    L"Ustawienia radia FM są aktywne tylko wtedy, gdy włączona jest funkcja Radio FM.",
}};

// Kept apart from g_textRegion, so the longer "Radio Region" caption can be worded separately from
// the bare "Region" in each language. German, Dutch and Finnish, for example, use a single
// compound word here.
const TextTable g_textRadioRegion{{
    L"Radio Region",
    L"Région radio",
    L"Radioregion",
    L"Regione radio",
    L"ラジオ地域",
    L"라디오 지역",
    L"Región de radio",
    L"Radioregio",
    L"Регион радио",
    L"收音机地区",
    L"Radioalue",
    L"Oblast rádia",
    L"Region radia",
}};

// The texts carry no number of their own; the "%s %d" format from the header appends it. Slot 2
// reads "Speed Dial 2" in English, and "Speed Dial 2:" on the restore page.
const TextTable g_textSpeedDial{{
    L"Speed Dial",
    L"Numérotation rapide",
    L"Kurzwahl",
    L"Chiamata rapida",
    L"スピードダイヤル",
    L"단축 다이얼",
    L"Marcación rápida",
    L"Snelkeuze",
    L"Быстрый набор",
    L"快速拨号",
    L"Pikavalinta",
    L"Rychlá volba",
    L"Szybkie wybieranie",
}};

// Counterpart of the FM note for the speed-dial page. It names the Smartphone Connection feature,
// whose grid caption lives in g_textSmartphoneConnection, so both should be reworded together in
// each language.
const TextTable g_textSpeedDialInactiveNote{{
    L"Speed Dial settings are active only when the Smartphone Connection feature is enabled.",
    L"Les réglages de numérotation rapide ne sont actifs que lorsque la fonction Connexion smartphone est activée.",
    L"Die Kurzwahl-Einstellungen sind nur aktiv, wenn die Funktion Smartphone-Verbindung aktiviert ist.",
    L"Le impostazioni di chiamata rapida sono attive solo quando la funzione Connessione smartphone è abilitata.",
    L"スピードダイヤルの設定は、スマートフォン接続機能が有効な場合にのみ有効です。",
    L"단축 다이얼 설정은 스마트폰 연결 기능이 활성화된 경우에만 적용됩니다.",
    L"Los ajustes de marcación rápida solo están activos cuando la función Conexión con smartphone está habilitada.",
    L"De snelkeuze-instellingen zijn alleen actief als de functie Smartphoneverbinding is ingeschakeld.",
    L"Настройки быстрого набора действуют, только когда включена функция подключения смартфона.",
    L"仅当启用智能手机连接功能时，快速拨号设置才会生效。",
    L"Pikavalinta-asetukset ovat käytössä vain, kun Älypuhelinyhteys-toiminto on otettu käyttöön.",
    L"Nastavení rychlé volby jsou aktivní, pouze pokud je zapnuta funkce Připojení smartphonu.",
    L"Ustawienia szybkiego wybierania są aktywne tylko wtedy, gdy włączona jest funkcja Połączenie ze smartfonem.",
}};

// German keeps the English word.
const TextTable g_textBasic{{
    L"Basic",
    L"Base",
    L"Basic",
    L"Base",
    L"基本",
    L"기본",
    L"Básico",
    L"Basis",
    L"Основные",
    L"基本",
    L"Perus",
    L"Základní",
    L"Podstawowe",
}};

// The sub-page name; the grid's feature switch has a table of its own
// (g_textFmRadioSetting), worded differently in German.
const TextTable g_textFmRadio{{
    L"FM Radio",
    L"Radio FM",
    L"UKW-Radio",
    L"Radio FM",
    L"FMラジオ",
    L"FM 라디오",
    L"Radio FM",
    L"FM-radio",
    L"FM-радио",
    L"FM 收音机",
    L"FM-radio",
    L"Rádio FM",
    L"Radio FM",
}};

// Caption of the overflow button. Every text ends in three full stops rather than a single
// ellipsis character.
const TextTable g_textMore{{
    L"More...",
    L"Plus...",
    L"Mehr...",
    L"Altro...",
    L"その他...",
    L"더 보기...",
    L"Más...",
    L"Meer...",
    L"Ещё...",
    L"更多...",
    L"Lisää...",
    L"Další...",
    L"Więcej...",
}};
