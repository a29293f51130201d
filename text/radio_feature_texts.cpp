// Every table lists its text in the thirteen interface languages, in the
// order English, French, German, Italian, Japanese, Korean, Spanish, Dutch,
// Russian, Chinese, Finnish, Czech, Polish.
#include "text/radio_feature_texts.h"

// Setting label with one text per interface language, read as table[language]; like every table in
// this file it appears in RadioFeatureTextTables with n = 1.
const TextTable g_textMotionSensorSensitivity{{
    L"Motion Sensor Sensitivity",
    L"Sensibilité du capteur de mouvement",
    L"Bewegungssensor-Empfindlichkeit",
    L"Sensibilità del sensore di movimento",
    L"モーションセンサー感度",
    L"모션 센서 감도",
    L"Sensibilidad del sensor de movimiento",
    L"Gevoeligheid bewegingssensor",
    L"Чувствительность датчика движения",
    L"运动传感器灵敏度",
    L"Liiketunnistimen herkkyys",
    L"Citlivost pohybového senzoru",
    L"Czułość czujnika ruchu",
}};

// A trade-marked name: the same text, sign included, in every language.
const TextTable g_textAudioMix{{
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
    L"Audio Tandrel™",
}};

// Only French has its own wording.
const TextTable g_textAudioMixPlain{{
    L"Audio Tandrel",
    L"Tandrel audio",
    L"Audio Tandrel",
    L"Audio Tandrel",
    L"Audio Tandrel",
    L"Audio Tandrel",
    L"Audio Tandrel",
    L"Audio Tandrel",
    L"Audio Tandrel",
    L"Audio Tandrel",
    L"Audio Tandrel",
    L"Audio Tandrel",
    L"Audio Tandrel",
}};

// The name Veilmix stays untranslated in every entry; only the words around it and their order
// change with the language.
const TextTable g_textBackgroundAudioSensitivity{{
    L"Intercom-audio Veilmix Sensitivity",
    L"Sensibilité Veilmix interphone-audio",
    L"Intercom-Audio-Veilmix-Empfindlichkeit",
    L"Sensibilità Veilmix interfono-audio",
    L"インターコムオーディオVeilmix感度",
    L"인터콤-오디오 Veilmix 감도",
    L"Sensibilidad Veilmix del intercomunicador",
    L"Gevoeligheid Veilmix intercom-audio",
    L"Чувствительность Veilmix аудио интеркома",
    L"对讲-音频 Veilmix 灵敏度",
    L"Intercom-äänen Veilmix-herkkyys",
    L"Citlivost Veilmix interkom-audio",
    L"Czułość Veilmix interkom-audio",
}};

// Zedo stays as written in every entry while the surrounding words are translated; German and
// Dutch join it to the noun with a hyphen.
const TextTable g_textMeshVoxSensitivity{{
    L"Zedo Intercom Vox Sensitivity",
    L"Sensibilité VOX de l'interphone Zedo",
    L"Zedo-Intercom VOX-Empfindlichkeit",
    L"Sensibilità VOX interfono Zedo",
    L"Zedoインターコム VOX感度",
    L"Zedo 인터콤 VOX 감도",
    L"Sensibilidad VOX del intercomunicador Zedo",
    L"VOX-gevoeligheid Zedo-intercom",
    L"Чувствительность VOX интеркома Zedo",
    L"Zedo 对讲 VOX 灵敏度",
    L"Zedo-intercomin VOX-herkkyys",
    L"Citlivost VOX interkomu Zedo",
    L"Czułość VOX interkomu Zedo",
}};

// Separate from g_textMicSensitivity2, which label_texts.h declares among the setting labels;
// editing this table leaves that one unchanged.
const TextTable g_textMicSensitivity{{
    L"Microphone sensitivity",
    L"Sensibilité du microphone",
    L"Mikrofonempfindlichkeit",
    L"Sensibilità del microfono",
    L"マイク感度",
    L"마이크 감도",
    L"Sensibilidad del micrófono",
    L"Microfoongevoeligheid",
    L"Чувствительность микрофона",
    L"麦克风灵敏度",
    L"Mikrofonin herkkyys",
    L"Citlivost mikrofonu",
    L"Czułość mikrofonu",
}};

// Every entry keeps VOX in capitals; Japanese joins it to the next word without a space.
const TextTable g_textVoxSensitivity{{
    L"VOX Sensitivity",
    L"Sensibilité VOX",
    L"VOX-Empfindlichkeit",
    L"Sensibilità VOX",
    L"VOX感度",
    L"VOX 감도",
    L"Sensibilidad VOX",
    L"VOX-gevoeligheid",
    L"Чувствительность VOX",
    L"VOX 灵敏度",
    L"VOX-herkkyys",
    L"Citlivost VOX",
    L"Czułość VOX",
}};

// The grid's FM Radio feature switch; German names the feature differently
// from the FM radio sub-page (g_textFmRadio).
const TextTable g_textFmRadioSetting{{
    L"FM Radio",
    L"Radio FM",
    L"FM-Radio",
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

// Label text only; no choice tables sit beside it in this file.
const TextTable g_textSmartphoneConnection{{
    L"Smartphone Connection",
    L"Connexion smartphone",
    L"Smartphone-Verbindung",
    L"Connessione smartphone",
    L"スマートフォン接続",
    L"스마트폰 연결",
    L"Conexión con smartphone",
    L"Smartphoneverbinding",
    L"Подключение смартфона",
    L"智能手机连接",
    L"Älypuhelinyhteys",
    L"Připojení smartphonu",
    L"Połączenie ze smartfonem",
}};

const TextTable g_textAdvancedFeatures{{
    L"Advanced features",
    L"Fonctions avancées",
    L"Erweiterte Funktionen",
    L"Funzioni avanzate",
    L"高度な機能",
    L"고급 기능",
    L"Funciones avanzadas",
    L"Geavanceerde functies",
    L"Расширенные функции",
    L"高级功能",
    L"Lisäominaisuudet",
    L"Pokročilé funkce",
    L"Funkcje zaawansowane",
}};

// Entry lengths vary widely, the French and Russian texts being much longer than the English one.
const TextTable g_textNavigationAppSupport{{
    L"Navigation App Support",
    L"Prise en charge des applis de navigation",
    L"Unterstützung für Navigations-Apps",
    L"Supporto app di navigazione",
    L"ナビゲーションアプリサポート",
    L"내비게이션 앱 지원",
    L"Compatibilidad con apps de navegación",
    L"Ondersteuning navigatie-apps",
    L"Поддержка навигационных приложений",
    L"导航应用支持",
    L"Navigointisovellusten tuki",
    L"Podpora navigačních aplikací",
    L"Obsługa aplikacji nawigacyjnych",
}};

// Keeps HD in Latin capitals in every entry but Chinese, which writes the whole term in its own
// script.
const TextTable g_textHdIntercom{{
    L"HD Intercom",
    L"Interphone HD",
    L"HD-Intercom",
    L"Interfono HD",
    L"HDインターコム",
    L"HD 인터콤",
    L"Intercomunicador HD",
    L"HD-intercom",
    L"HD-интерком",
    L"高清对讲",
    L"HD-intercom",
    L"HD interkom",
    L"Interkom HD",
}};

// Japanese and Korean write the count as the digit 8; the other entries spell the number out.
const TextTable g_textEightWayIntercom{{
    L"Eight-way Intercom",
    L"Interphone à huit voies",
    L"Acht-Wege-Intercom",
    L"Interfono a otto vie",
    L"8ウェイ インターコム",
    L"8자 인터콤",
    L"Intercomunicador de ocho vías",
    L"Achtweg-intercom",
    L"Восьмисторонний интерком",
    L"八方对讲",
    L"Kahdeksan hengen intercom",
    L"Osmicestný interkom",
    L"Interkom ośmiostronny",
}};

// Builds a fresh list on each call of the 13 tables defined in this file, the 26 camera tables of
// radio_camera_texts.cpp and the page and sub-page tables under the first heading, each given with
// its variable name spelled as a string. Every entry's count is 1, since each table holds one text
// per language; LabelTextTables pairs its tables with the choice count their readers expect in the
// same way. A table left out of this list is absent from whatever walks it, so a new table here or
// in the camera file needs its own line.
std::vector<NamedTextTable> RadioFeatureTextTables() {
  // Each brace builds one NamedTextTable from name, table address and count, in that order; the
  // addresses point at tables with static storage, so they stay valid after this function returns.
  return {
      // Pages and sub-pages.
      {"g_textFmRadioPresets", &g_textFmRadioPresets, 1},
      {"g_textRegion", &g_textRegion, 1},
      {"g_textRdsAf", &g_textRdsAf, 1},
      {"g_textEmpty", &g_textEmpty, 1},
      {"g_textFmPresetsInactiveNote", &g_textFmPresetsInactiveNote, 1},
      {"g_textRadioRegion", &g_textRadioRegion, 1},
      {"g_textSpeedDial", &g_textSpeedDial, 1},
      {"g_textSpeedDialInactiveNote", &g_textSpeedDialInactiveNote, 1},
      {"g_textBasic", &g_textBasic, 1},
      {"g_textFmRadio", &g_textFmRadio, 1},
      {"g_textMore", &g_textMore, 1},
      // Audio and intercom settings.
      {"g_textMotionSensorSensitivity", &g_textMotionSensorSensitivity, 1},
      {"g_textAudioMix", &g_textAudioMix, 1},
      {"g_textAudioMixPlain", &g_textAudioMixPlain, 1},
      {"g_textBackgroundAudioSensitivity", &g_textBackgroundAudioSensitivity, 1},
      {"g_textMeshVoxSensitivity", &g_textMeshVoxSensitivity, 1},
      {"g_textMicSensitivity", &g_textMicSensitivity, 1},
      {"g_textVoxSensitivity", &g_textVoxSensitivity, 1},
      {"g_textFmRadioSetting", &g_textFmRadioSetting, 1},
      {"g_textSmartphoneConnection", &g_textSmartphoneConnection, 1},
      {"g_textAdvancedFeatures", &g_textAdvancedFeatures, 1},
      {"g_textNavigationAppSupport", &g_textNavigationAppSupport, 1},
      {"g_textHdIntercom", &g_textHdIntercom, 1},
      {"g_textEightWayIntercom", &g_textEightWayIntercom, 1},
      // Camera settings and their choices.
      {"g_textPhotoMode", &g_textPhotoMode, 1},
      {"g_textSingleShot", &g_textSingleShot, 1},
      {"g_textBurstShot", &g_textBurstShot, 1},
      {"g_textVideoMode", &g_textVideoMode, 1},
      {"g_textTimelapseMode", &g_textTimelapseMode, 1},
      {"g_textLoopRecordingMode", &g_textLoopRecordingMode, 1},
      {"g_textVideoResolution", &g_textVideoResolution, 1},
      {"g_text1080p30", &g_text1080p30, 1},
      {"g_text720p60", &g_text720p60, 1},
      {"g_text720p30", &g_text720p30, 1},
      {"g_textTimelapseInterval", &g_textTimelapseInterval, 1},
      {"g_text1Sec", &g_text1Sec, 1},
      {"g_text10Secs", &g_text10Secs, 1},
      {"g_textVideoTaggingInterval", &g_textVideoTaggingInterval, 1},
      {"g_textLoopRecordingInterval", &g_textLoopRecordingInterval, 1},
      {"g_text1Min", &g_text1Min, 1},
      {"g_text3Mins", &g_text3Mins, 1},
      {"g_text5Mins", &g_text5Mins, 1},
      {"g_textVideoMicGain", &g_textVideoMicGain, 1},
      {"g_textDateCaption", &g_textDateCaption, 1},
      {"g_textSpeakerSoundRecording", &g_textSpeakerSoundRecording, 1},
      {"g_textSubRowMusic", &g_textSubRowMusic, 1},
      {"g_textSubRowFmRadio", &g_textSubRowFmRadio, 1},
      {"g_textSubRowIntercom", &g_textSubRowIntercom, 1},
      {"g_textSubRowPhone", &g_textSubRowPhone, 1},
      {"g_textAutoCameraSleep", &g_textAutoCameraSleep, 1},
  };
}
