// Setting labels and single choices. Each line holds one text in
// English, French, German, Italian, Japanese, Korean, Spanish, Dutch,
// Russian, Chinese, Finnish, Czech and Polish.
#include "text/label_texts.h"

namespace {
// Trade-marked and branded names every language shows unchanged.
constexpr Translations SameInAllLanguages(const wchar_t* text) {
  // Same as the helper in label_lists.cpp. Each copy sits in an anonymous namespace, which gives
  // it internal linkage, so the two same-named definitions do not clash when the files are linked
  // together.
  return {text, text, text, text, text, text, text, text, text, text, text, text, text};
}
}  // namespace

// Label of a four-choice row: disabled, then Low, Medium and High.
const TextTable g_textSmartVolumeControl{
    {L"Smart Volume Control", L"Contrôle intelligent du volume", L"Intelligente Lautstärkeregelung",
     L"Controllo intelligente del volume", L"スマート音量調整", L"스마트 볼륨 컨트롤", L"Control inteligente de volumen",
     L"Slimme volumeregeling", L"Интеллектуальная регулировка громкости", L"智能音量控制",
     L"Älykäs äänenvoimakkuuden säätö", L"Chytré ovládání hlasitosti", L"Inteligentna regulacja głośności"},
};

// "FM" stays in Latin letters in every column, including the Japanese, Korean, Russian and Chinese
// ones.
const TextTable g_textFmStationGuide{
    {L"FM Station Guide", L"Guide des stations FM", L"FM-Senderansage", L"Guida stazioni FM", L"FM局ガイド",
     L"FM 방송국 안내", L"Guía de emisoras FM", L"FM-zendergids", L"Гид по FM-станциям", L"FM电台指南",
     L"FM-asemaopas", L"Průvodce stanicemi FM", L"Przewodnik po stacjach FM"},
};

// German, Italian, Korean, Russian and Chinese keep the English name.
const TextTable g_textHdVoice{
    {L"HD Voice", L"Voix HD", L"HD Voice", L"HD Voice", L"HDボイス", L"HD Voice", L"Voz HD", L"HD-spraak",
     L"HD Voice", L"HD Voice", L"HD-ääni", L"HD hlas", L"Głos HD"},
};

// Like each label here, it is a table of one row, which is why LabelTextTables registers it with a
// count of 1.
const TextTable g_textAudioSourcePriority{
    {L"Audio Source Priority", L"Priorité de la source audio", L"Priorität der Audioquelle",
     L"Priorità sorgente audio", L"オーディオソースの優先順位", L"오디오 소스 우선순위", L"Prioridad de fuente de audio",
     L"Prioriteit audiobron", L"Приоритет источника звука", L"音频源优先级", L"Äänilähteen etusija",
     L"Priorita zdroje zvuku", L"Priorytet źródła dźwięku"},
};

// Dutch keeps the English word, and Czech and Polish share one spelling.
const TextTable g_textIntercom{
    {L"Intercom", L"Interphone", L"Gegensprechanlage", L"Interfono", L"インターコム", L"인터콤", L"Intercomunicador",
     L"Intercom", L"Интерком", L"对讲", L"Sisäpuhelin", L"Interkom", L"Interkom"},
};

// Plain one-row label; its thirteen columns follow the order given at the top of the file, like
// every table here.
const TextTable g_textMusic{
    {L"Music", L"Musique", L"Musik", L"Musica", L"音楽", L"음악", L"Música", L"Muziek", L"Музыка", L"音乐",
     L"Musiikki", L"Hudba", L"Muzyka"},
};

// Uses the helper, so every column holds the same trade-marked literal, and a change to the name
// needs one edit.
const TextTable g_textBackgroundAudio{
    SameInAllLanguages(L"Audio Veilmix™"),
};

// Every language keeps the trade-marked "Audio Tandrel™".
const TextTable g_textIntercomAudioMix{
    {L"Bluetooth Intercom Audio Tandrel™", L"Audio Tandrel™ de l'interphone Bluetooth",
     L"Audio Tandrel™ der Bluetooth-Gegensprechanlage", L"Audio Tandrel™ interfono Bluetooth",
     L"Bluetoothインターコム Audio Tandrel™", L"블루투스 인터콤 Audio Tandrel™",
     L"Audio Tandrel™ del intercomunicador Bluetooth", L"Bluetooth-intercom Audio Tandrel™",
     L"Audio Tandrel™ для Bluetooth-интеркома", L"蓝牙对讲 Audio Tandrel™", L"Bluetooth-sisäpuhelimen Audio Tandrel™",
     L"Audio Tandrel™ pro Bluetooth interkom", L"Audio Tandrel™ interkomu Bluetooth"},
};

// Each column embeds the same brand name in Latin letters, without the trademark sign that the
// helper-built table above carries.
const TextTable g_textBackgroundAudioVolumeManagement{
    {L"Audio Veilmix Volume Management", L"Gestion du volume Audio Veilmix",
     L"Lautstärkeverwaltung für Audio Veilmix", L"Gestione volume Audio Veilmix", L"Audio Veilmix音量管理",
     L"Audio Veilmix 볼륨 관리", L"Gestión de volumen de Audio Veilmix", L"Volumebeheer Audio Veilmix",
     L"Управление громкостью Audio Veilmix", L"Audio Veilmix音量管理", L"Audio Veilmix -äänenvoimakkuuden hallinta",
     L"Správa hlasitosti Audio Veilmix", L"Zarządzanie głośnością Audio Veilmix"},
};

// Every column shows the same text through the helper. The AUTO OFF table below instead spells out
// all thirteen columns, because its Dutch column differs and the helper cannot express that.
const TextTable g_textAutoOnOff{
    SameInAllLanguages(L"Auto On-Off"),
};

// Only Dutch has its own text; the other rows show the device's own marking.
const TextTable g_textAutoOff{
    {L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF",
     L"AUTOMATISCH UIT", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF"},
};

// Only Japanese has its own text.
const TextTable g_textAutomaticPowerOff{
    {L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off", L"自動電源オフ",
     L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off",
     L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off"},
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish show English.
const TextTable g_textSimpleMode{
    {L"Simple Mode", L"Mode simple", L"Einfacher Modus", L"Modalità semplice", L"Simple Mode", L"Simple Mode",
     L"Modo simple", L"Eenvoudige modus", L"Simple Mode", L"Simple Mode", L"Simple Mode", L"Simple Mode",
     L"Simple Mode"},
};

// Every column opens with the same network name in Latin letters, followed by a translated phrase.
// Only Finnish joins the two with a hyphen instead of a space.
const TextTable g_textMeshReachOut{
    {L"Zedo Reach-Out", L"Zedo Prise de contact", L"Zedo Kontaktanfrage", L"Zedo Richiesta di contatto",
     L"Zedo リーチアウト", L"Zedo 리치아웃", L"Zedo Solicitud de contacto", L"Zedo Contactverzoek",
     L"Zedo Запрос связи", L"Zedo 主动联络", L"Zedo-yhteydenotto", L"Zedo Oslovení", L"Zedo Nawiązanie kontaktu"},
};

// German and Dutch share one spelling, so those two columns hold equal text.
const TextTable g_textGuestMode{
    {L"Guest Mode", L"Mode invité", L"Gastmodus", L"Modalità ospite", L"ゲストモード", L"게스트 모드", L"Modo invitado",
     L"Gastmodus", L"Гостевой режим", L"访客模式", L"Vierastila", L"Režim hosta", L"Tryb gościa"},
};

// Every one of the thirteen columns holds its own translated wording.
const TextTable g_textVoiceCommand{
    {L"Voice Command", L"Commande vocale", L"Sprachbefehl", L"Comando vocale", L"音声コマンド", L"음성 명령",
     L"Comando de voz", L"Spraakopdracht", L"Голосовые команды", L"语音命令", L"Äänikomento", L"Hlasové ovládání",
     L"Polecenia głosowe"},
};

// Finnish shows English.
const TextTable g_textVoiceAssistant{
    {L"Voice Assistant", L"Assistant vocal", L"Sprachassistent", L"Assistente vocale", L"音声アシスタント",
     L"음성 비서", L"Asistente de voz", L"Spraakassistent", L"Голосовой помощник", L"语音助手", L"Voice Assistant",
     L"Hlasový asistent", L"Asystent głosowy"},
};

// A partner edition's branded name for letting navigation directions
// interrupt intercom and FM radio audio.
const TextTable g_textNavigationInterrupt{
    SameInAllLanguages(L"NavCue Interrupt™"),
};

// A separate table from g_textVolume below, and LabelTextTables lists the two as separate entries.
const TextTable g_textBackgroundVolume{
    {L"Background Volume", L"Volume d'arrière-plan", L"Hintergrundlautstärke", L"Volume di sottofondo",
     L"バックグラウンド音量", L"배경 볼륨", L"Volumen de fondo", L"Achtergrondvolume", L"Фоновая громкость", L"背景音量",
     L"Taustaäänenvoimakkuus", L"Hlasitost pozadí", L"Głośność tła"},
};

// The French, Italian and Dutch columns hold the same word as the English one, and Japanese and
// Chinese share one spelling.
const TextTable g_textVolume{
    {L"Volume", L"Volume", L"Lautstärke", L"Volume", L"音量", L"볼륨", L"Volumen", L"Volume", L"Громкость", L"音量",
     L"Äänenvoimakkuus", L"Hlasitost", L"Głośność"},
};

// The digit belongs only to the identifier: the text carries no number, and LabelTextTables
// registers the table under this exact spelling.
const TextTable g_textMicSensitivity2{
    {L"Microphone sensitivity", L"Sensibilité du microphone", L"Mikrofonempfindlichkeit",
     L"Sensibilità del microfono", L"マイク感度", L"마이크 감도", L"Sensibilidad del micrófono",
     L"Microfoongevoeligheid", L"Чувствительность микрофона", L"麦克风灵敏度", L"Mikrofonin herkkyys",
     L"Citlivost mikrofonu", L"Czułość mikrofonu"},
};

// One of three language labels here: headset, unit and the bare word below each have their own
// table and their own entry in LabelTextTables.
const TextTable g_textHeadsetLanguage{
    {L"Headset Language", L"Langue du casque", L"Headset-Sprache", L"Lingua dell'auricolare", L"ヘッドセットの言語",
     L"헤드셋 언어", L"Idioma del auricular", L"Taal van de headset", L"Язык гарнитуры", L"耳机语言",
     L"Kuulokkeen kieli", L"Jazyk headsetu", L"Język zestawu słuchawkowego"},
};

const TextTable g_textUnitLanguage{
    {L"Unit Language", L"Langue de l'unité", L"Gerätesprache", L"Lingua dell'unità", L"本体の言語", L"유닛 언어",
     L"Idioma de la unidad", L"Taal van het apparaat", L"Язык устройства", L"设备语言", L"Laitteen kieli",
     L"Jazyk jednotky", L"Język urządzenia"},
};

// The bare word, without naming what the language belongs to.
const TextTable g_textLanguage{
    {L"Language", L"Langue", L"Sprache", L"Lingua", L"言語", L"언어", L"Idioma", L"Taal", L"Язык", L"语言", L"Kieli",
     L"Jazyk", L"Język"},
};

const TextTable g_textChannelSetting{
    {L"Channel Setting", L"Réglage du canal", L"Kanaleinstellung", L"Impostazione canale", L"チャンネル設定",
     L"채널 설정", L"Ajuste de canal", L"Kanaalinstelling", L"Настройка канала", L"频道设置", L"Kanava-asetus",
     L"Nastavení kanálu", L"Ustawienie kanału"},
};

// The shorter word next to the setting label above; French and Spanish share one spelling.
const TextTable g_textChannel{
    {L"Channel", L"Canal", L"Kanal", L"Canale", L"チャンネル", L"채널", L"Canal", L"Kanaal", L"Канал", L"频道",
     L"Kanava", L"Kanál", L"Kanał"},
};

// The ESS label, its four choices and the ESS sensitivity label: Japanese,
// Korean, Russian, Chinese, Finnish, Czech and Polish show the English words
// printed on the light unit instead of a translation.
const TextTable g_textEssConfiguration{
    {L"ESS Configuration", L"Configuration ESS", L"ESS-Konfiguration", L"Configurazione ESS", L"ESS STATUS",
     L"ESS STATUS", L"Configuración ESS", L"ESS-configuratie", L"ESS STATUS", L"ESS STATUS", L"ESS STATUS",
     L"ESS STATUS", L"ESS STATUS"},
};

// First of the four choices. The seven columns that show printed words read "ESS ON" here, while
// the six translated columns name a light.
const TextTable g_textEssLight{
    {L"ESS LIGHT", L"FEU ESS", L"ESS-LICHT", L"LUCE ESS", L"ESS ON", L"ESS ON", L"LUZ ESS", L"ESS-LICHT", L"ESS ON",
     L"ESS ON", L"ESS ON", L"ESS ON", L"ESS ON"},
};

// Here those seven columns name a position light where the translated ones name a headlight, and
// they add "ON" after ESS.
const TextTable g_textHeadlightAndEss{
    {L"Headlight + ESS", L"Phare + ESS", L"Scheinwerfer + ESS", L"Faro + ESS", L"Position Light + ESS ON",
     L"Position Light + ESS ON", L"Faro + ESS", L"Koplamp + ESS", L"Position Light + ESS ON",
     L"Position Light + ESS ON", L"Position Light + ESS ON", L"Position Light + ESS ON", L"Position Light + ESS ON"},
};

// Likewise, the seven columns name a fog light where the translated ones name a flashing light.
const TextTable g_textFlashingLightAndEss{
    {L"Flashing light + ESS", L"Feu clignotant + ESS", L"Blinklicht + ESS", L"Luce lampeggiante + ESS",
     L"Fog Light + ESS ON", L"Fog Light + ESS ON", L"Luz intermitente + ESS", L"Knipperlicht + ESS",
     L"Fog Light + ESS ON", L"Fog Light + ESS ON", L"Fog Light + ESS ON", L"Fog Light + ESS ON",
     L"Fog Light + ESS ON"},
};

// The translated columns read as a sentence ending in a full stop, while the seven others show
// "ESS OFF" without one.
const TextTable g_textDisabledFunction{
    {L"Disabled function.", L"Fonction désactivée.", L"Funktion deaktiviert.", L"Funzione disattivata.", L"ESS OFF",
     L"ESS OFF", L"Función desactivada.", L"Functie uitgeschakeld.", L"ESS OFF", L"ESS OFF", L"ESS OFF", L"ESS OFF",
     L"ESS OFF"},
};

// Unlike the choices above, the seven columns show the English label itself in mixed case rather
// than an upper-case marking.
const TextTable g_textEssSensitivity{
    {L"ESS Sensitivity", L"Sensibilité ESS", L"ESS-Empfindlichkeit", L"Sensibilità ESS", L"ESS Sensitivity",
     L"ESS Sensitivity", L"Sensibilidad ESS", L"ESS-gevoeligheid", L"ESS Sensitivity", L"ESS Sensitivity",
     L"ESS Sensitivity", L"ESS Sensitivity", L"ESS Sensitivity"},
};

// Gives every label, list and header table, each with its identifier spelled as a string and the
// number of rows it is expected to hold. One-row labels carry 1, and the three lists carry their
// count constants; as written, those lists hold ten, nine and twenty-four rows. The four header
// tables from label_header_words.cpp are listed here too, so a new table in any of these files
// appears in the result only once it is added here.
std::vector<NamedTextTable> LabelTextTables() {
  // Built anew on each call. Only the tables' addresses are taken, never their contents, so the
  // call does not depend on which file's tables are initialized first. Because the tables live at
  // namespace scope, the pointers stay valid after the vector is returned.
  return {
      {"g_textSmartVolumeControl", &g_textSmartVolumeControl, 1},
      {"g_textFmStationGuide", &g_textFmStationGuide, 1},
      {"g_textHdVoice", &g_textHdVoice, 1},
      {"g_textAudioSourcePriority", &g_textAudioSourcePriority, 1},
      {"g_textIntercom", &g_textIntercom, 1},
      {"g_textMusic", &g_textMusic, 1},
      {"g_textBackgroundAudio", &g_textBackgroundAudio, 1},
      {"g_textIntercomAudioMix", &g_textIntercomAudioMix, 1},
      {"g_textBackgroundAudioVolumeManagement", &g_textBackgroundAudioVolumeManagement, 1},
      {"g_textAutoOnOff", &g_textAutoOnOff, 1},
      {"g_textAutoOff", &g_textAutoOff, 1},
      {"g_textAutomaticPowerOff", &g_textAutomaticPowerOff, 1},
      {"g_textSimpleMode", &g_textSimpleMode, 1},
      {"g_textMeshReachOut", &g_textMeshReachOut, 1},
      {"g_textGuestMode", &g_textGuestMode, 1},
      {"g_textVoiceCommand", &g_textVoiceCommand, 1},
      {"g_textVoiceAssistant", &g_textVoiceAssistant, 1},
      {"g_textNavigationInterrupt", &g_textNavigationInterrupt, 1},
      {"g_textBackgroundVolume", &g_textBackgroundVolume, 1},
      {"g_textVolume", &g_textVolume, 1},
      {"g_textMicSensitivity2", &g_textMicSensitivity2, 1},
      {"g_textHeadsetLanguage", &g_textHeadsetLanguage, 1},
      {"g_textUnitLanguage", &g_textUnitLanguage, 1},
      {"g_textLanguage", &g_textLanguage, 1},
      {"g_textChannelSetting", &g_textChannelSetting, 1},
      {"g_textChannel", &g_textChannel, 1},
      {"g_textEssConfiguration", &g_textEssConfiguration, 1},
      {"g_textEssLight", &g_textEssLight, 1},
      {"g_textHeadlightAndEss", &g_textHeadlightAndEss, 1},
      {"g_textFlashingLightAndEss", &g_textFlashingLightAndEss, 1},
      {"g_textDisabledFunction", &g_textDisabledFunction, 1},
      {"g_textEssSensitivity", &g_textEssSensitivity, 1},
      {"g_textLevels", &g_textLevels, kLevelCount},
      {"g_textChannels1To9", &g_textChannels1To9, kChannelCount},
      {"g_textVoicePromptLanguages", &g_textVoicePromptLanguages, kVoicePromptLanguageCount},
      {"g_textTitleNoDevice", &g_textTitleNoDevice, 1},
      {"g_textTitleRecognized", &g_textTitleRecognized, 1},
      {"g_textTitleFirmware", &g_textTitleFirmware, 1},
      {"g_textTitleManagement", &g_textTitleManagement, 1},
  };
}
