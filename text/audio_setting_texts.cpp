/*
 * Holds the translated names of the audio, intercom, light, recording and speaker settings as
 * constant TextTable globals. Each table here is a single choice made of one text per language, in
 * the language order given below. AudioSettingTextTables publishes these names together with the
 * choice-word tables declared in the choice header: the level words, radio regions, speaker
 * accessories and equalizer presets. Each entry gives a table's name, its address and the number
 * of choices it carries. The tables have static storage and never change, so the addresses in that
 * list stay valid for the whole run.
 */
#include "text/audio_setting_texts.h"

// Each text is given in UiLanguage order: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.

const TextTable g_textDate{
    {L"Date", L"Date", L"Datum", L"Data", L"日付", L"날짜", L"Fecha", L"Datum", L"Дата", L"日期", L"Päivämäärä",
     L"Datum", L"Data"},
};

// The abbreviation VOX stays untranslated in every language; only the word for intercom and the
// word order change, with VOX last in French, Italian, Spanish, Russian and Polish.
const TextTable g_textVoxIntercom{
    {L"VOX Intercom", L"Intercom VOX", L"VOX-Intercom", L"Interfono VOX", L"VOXインターコム", L"VOX 인터콤",
     L"Intercomunicador VOX", L"VOX-intercom", L"Интерком VOX", L"VOX 对讲", L"VOX-sisäpuhelin", L"VOX interkom",
     L"Interkom VOX"},
};

// Built like the intercom name above: VOX is kept as is, and Japanese joins it to its word with no
// blank between them.
const TextTable g_textVoxPhone{
    {L"VOX Phone", L"Téléphone VOX", L"VOX-Telefon", L"Telefono VOX", L"VOX電話", L"VOX 전화", L"Teléfono VOX",
     L"VOX-telefoon", L"Телефон VOX", L"VOX 电话", L"VOX-puhelin", L"VOX telefon", L"Telefon VOX"},
};

// Every language keeps the abbreviation EDR in front and translates only the bracketed expansion,
// so the setting reads the same at its start in all languages.
const TextTable g_textEdrLong{
    {L"EDR (Enhanced Data Rate)", L"EDR (Débit de données amélioré)", L"EDR (Erhöhte Datenrate)",
     L"EDR (Velocità dati migliorata)", L"EDR (エンハンスト・データ・レート)", L"EDR (향상된 데이터 전송률)",
     L"EDR (Velocidad de datos mejorada)", L"EDR (Verbeterde gegevenssnelheid)", L"EDR (Повышенная скорость передачи данных)",
     L"EDR (增强数据速率)", L"EDR (Parannettu tiedonsiirtonopeus)", L"EDR (Zvýšená přenosová rychlost)",
     L"EDR (Zwiększona szybkość transmisji)"},
};

// Not every language uses a plural here: Japanese, Korean and Chinese give one general term.
const TextTable g_textVoicePrompt{
    {L"Voice Prompt", L"Messages vocaux", L"Sprachansagen", L"Messaggi vocali", L"音声ガイダンス", L"음성 안내",
     L"Indicaciones de voz", L"Gesproken meldingen", L"Голосовые подсказки", L"语音提示", L"Ääniopasteet",
     L"Hlasové výzvy", L"Komunikaty głosowe"},
};

// A setting of the helmet light, kept in this group next to the audio settings because the same
// settings grid shows it.
const TextTable g_textAdaptiveLight{
    {L"Adaptive Light", L"Éclairage adaptatif", L"Adaptives Licht", L"Luce adattiva", L"アダプティブライト",
     L"적응형 조명", L"Luz adaptativa", L"Adaptief licht", L"Адаптивная подсветка", L"自适应灯光", L"Mukautuva valo",
     L"Adaptivní světlo", L"Światło adaptacyjne"},
};

// The German, Italian and Finnish entries repeat the English expansion word for word, so those
// languages show English inside the brackets.
const TextTable g_textPacketLossConcealment{
    {L"PLC (Packet Loss Concealment)", L"PLC (Masquage des pertes de paquets)", L"PLC (Packet Loss Concealment)",
     L"PLC (Packet Loss Concealment)", L"PLC (パケットロス補償)", L"PLC (패킷 손실 은닉)",
     L"PLC (Ocultación de pérdida de paquetes)", L"PLC (Maskering van pakketverlies)",
     L"PLC (Маскировка потери пакетов)", L"PLC (丢包隐藏)", L"PLC (Packet Loss Concealment)",
     L"PLC (Maskování ztráty paketů)", L"PLC (Maskowanie utraty pakietów)"},
};

// The Polish entry repeats the English text unchanged, while every other language moves the words
// around the kept abbreviation A2DP.
const TextTable g_textHighQualityA2dp{
    {L"High Quality A2DP", L"A2DP haute qualité", L"A2DP in hoher Qualität", L"A2DP alta qualità", L"高音質A2DP",
     L"고품질 A2DP", L"A2DP de alta calidad", L"A2DP van hoge kwaliteit", L"A2DP высокого качества", L"高品质 A2DP",
     L"Korkealaatuinen A2DP", L"Vysoce kvalitní A2DP", L"High Quality A2DP"},
};

// Distinct from the Audio Boost name further down; the two tables must stay separate even where a
// language uses the same word for both kinds of boost.
const TextTable g_textMicrophoneBoosting{
    {L"Microphone Boosting", L"Amplification du micro", L"Mikrofonverstärkung", L"Amplificazione microfono",
     L"マイクブースト", L"마이크 증폭", L"Amplificación del micrófono", L"Microfoonversterking",
     L"Усиление микрофона", L"麦克风增强", L"Mikrofonin vahvistus", L"Zesílení mikrofonu",
     L"Wzmocnienie mikrofonu"},
};

// The Italian entry keeps the English word, and the Polish entry is a full phrase, which makes it
// the longest of this row.
const TextTable g_textSidetone{
    {L"Sidetone", L"Retour de voix", L"Mithörton", L"Sidetone", L"サイドトーン", L"사이드톤", L"Tono lateral",
     L"Meeluistertoon", L"Самопрослушивание", L"侧音", L"Sivuääni", L"Příposlech", L"Odsłuch własnego głosu"},
};

// All thirteen slots hold the same brand text with its trademark sign, so a change to the name has
// to be made in every slot; the table has no single shared form.
const TextTable g_textNoiseReduction{
    {L"Hushmark Control™", L"Hushmark Control™", L"Hushmark Control™", L"Hushmark Control™", L"Hushmark Control™",
     L"Hushmark Control™", L"Hushmark Control™", L"Hushmark Control™", L"Hushmark Control™", L"Hushmark Control™",
     L"Hushmark Control™", L"Hushmark Control™", L"Hushmark Control™"},
};

// A light setting like Adaptive Light; the word order changes by language, with the color first in
// the European languages.
const TextTable g_textWhiteLedAlwaysOn{
    {L"White LED Always On", L"LED blanche toujours allumée", L"Weiße LED immer an", L"LED bianco sempre acceso",
     L"白色LED常時点灯", L"흰색 LED 항상 켜짐", L"LED blanco siempre encendido", L"Witte led altijd aan",
     L"Белый светодиод всегда включён", L"白色 LED 常亮", L"Valkoinen LED aina päällä", L"Bílá LED vždy zapnutá",
     L"Biała dioda LED zawsze włączona"},
};

// The Asian entries keep the English term as a loanword, while the others translate it in full.
const TextTable g_textAutoGainControl{
    {L"Auto Gain Control", L"Contrôle automatique du gain", L"Automatische Verstärkungsregelung",
     L"Controllo automatico del guadagno", L"オートゲインコントロール", L"자동 게인 제어",
     L"Control automático de ganancia", L"Automatische versterkingsregeling", L"Автоматическая регулировка усиления",
     L"自动增益控制", L"Automaattinen vahvistuksen säätö", L"Automatické řízení zisku",
     L"Automatyczna regulacja wzmocnienia"},
};

// Names the gain of the radio transmitter, separate from the microphone and audio boosts above.
const TextTable g_textRadioTransmitGain{
    {L"Radio Transmit Gain", L"Gain d'émission radio", L"Funk-Sendeverstärkung", L"Guadagno di trasmissione radio",
     L"無線送信ゲイン", L"무선 송신 게인", L"Ganancia de transmisión de radio", L"Zendversterking radio",
     L"Усиление радиопередачи", L"无线电发射增益", L"Radiolähetyksen vahvistus", L"Zisk rádiového vysílání",
     L"Wzmocnienie nadawania radiowego"},
};

// A time limit, not an on/off switch; the word for seconds that goes with its value comes from the
// shared words, not from this table.
const TextTable g_textAudioChannelTimeout{
    {L"Audio Channel Timeout", L"Délai d'expiration du canal audio", L"Zeitlimit des Audiokanals",
     L"Timeout canale audio", L"オーディオチャンネルタイムアウト", L"오디오 채널 시간 초과",
     L"Tiempo de espera del canal de audio", L"Time-out audiokanaal", L"Тайм-аут звукового канала",
     L"音频通道超时", L"Äänikanavan aikakatkaisu", L"Časový limit zvukového kanálu", L"Limit czasu kanału audio"},
};

// Kept apart from Microphone Boosting, since the two name different settings even where the
// translations look alike.
const TextTable g_textAudioBoost{
    {L"Audio Boost", L"Amplification audio", L"Audio-Boost", L"Potenziamento audio", L"オーディオブースト",
     L"오디오 부스트", L"Refuerzo de audio", L"Audioversterking", L"Усиление звука", L"音频增强",
     L"Äänen vahvistus", L"Zesílení zvuku", L"Wzmocnienie dźwięku"},
};

// Names the accessory setting itself; the accessory names that fill its combo box are the
// single-choice speaker tables listed near the end of AudioSettingTextTables.
const TextTable g_textHdSpeakerAccessory{
    {L"HD Speaker Accessory", L"Accessoire haut-parleurs HD", L"HD-Lautsprecherzubehör",
     L"Accessorio altoparlanti HD", L"HDスピーカーアクセサリー", L"HD 스피커 액세서리", L"Accesorio de altavoces HD",
     L"HD-luidsprekeraccessoire", L"Аксессуар HD-динамиков", L"HD 扬声器配件", L"HD-kaiutinlisävaruste",
     L"Příslušenství HD reproduktorů", L"Akcesorium głośników HD"},
};

// The partner audio brand's microphone (the brand of the partner speakers).
const TextTable g_textPartnerMicrophone{
    {L"Sonavik Mic", L"Micro Sonavik", L"Sonavik-Mikrofon", L"Microfono Sonavik", L"Sonavikマイク",
     L"Sonavik 마이크", L"Micrófono Sonavik", L"Sonavik-microfoon", L"Микрофон Sonavik", L"Sonavik 麦克风",
     L"Sonavik-mikrofoni", L"Mikrofon Sonavik", L"Mikrofon Sonavik"},
};

// A plain plural noun in every language, shorter than the HD accessory name above.
const TextTable g_textSpeakers{
    {L"Speakers", L"Haut-parleurs", L"Lautsprecher", L"Altoparlanti", L"スピーカー", L"스피커", L"Altavoces",
     L"Luidsprekers", L"Динамики", L"扬声器", L"Kaiuttimet", L"Reproduktory", L"Głośniki"},
};

// A recording setting, grouped here with the audio settings as the header lists them.
const TextTable g_textAutoStartRecording{
    {L"Auto-start Recording", L"Démarrage auto de l'enregistrement", L"Automatischer Aufnahmestart",
     L"Avvio automatico registrazione", L"録画の自動開始", L"자동 녹화 시작", L"Inicio automático de grabación",
     L"Opname automatisch starten", L"Автозапуск записи", L"自动开始录制", L"Tallennuksen automaattinen aloitus",
     L"Automatické spuštění nahrávání", L"Automatyczne rozpoczęcie nagrywania"},
};

// The last name of this group; the equalizer presets are separate choice tables, each listed by
// its own entry below.
const TextTable g_textAudioEqualizer{
    {L"Audio Equalizer", L"Égaliseur audio", L"Audio-Equalizer", L"Equalizzatore audio", L"オーディオイコライザー",
     L"오디오 이퀄라이저", L"Ecualizador de audio", L"Audio-equalizer", L"Аудиоэквалайзер", L"音频均衡器",
     L"Äänen taajuuskorjain", L"Zvukový ekvalizér", L"Korektor dźwięku"},
};

// Builds a new vector on each call with forty entries: the two multi-choice tables first, then the
// twenty-one names defined in this file, then the seven speaker accessories and the ten equalizer
// presets from the choice header. The quoted name is a plain string copy of the variable's name,
// so renaming a table needs the string edited by hand.
std::vector<NamedTextTable> AudioSettingTextTables() {
  // The count is the number of choices the table carries: 3 for the level words, 6 for the radio
  // regions and 1 for every other table. Each entry holds the table's address, never a copy of its
  // texts.
  return {
      {"g_textLowMediumHigh", &g_textLowMediumHigh, 3},
      {"g_textRadioRegions", &g_textRadioRegions, 6},
      {"g_textDate", &g_textDate, 1},
      {"g_textVoxIntercom", &g_textVoxIntercom, 1},
      {"g_textVoxPhone", &g_textVoxPhone, 1},
      {"g_textEdrLong", &g_textEdrLong, 1},
      {"g_textVoicePrompt", &g_textVoicePrompt, 1},
      {"g_textAdaptiveLight", &g_textAdaptiveLight, 1},
      {"g_textPacketLossConcealment", &g_textPacketLossConcealment, 1},
      {"g_textHighQualityA2dp", &g_textHighQualityA2dp, 1},
      {"g_textMicrophoneBoosting", &g_textMicrophoneBoosting, 1},
      {"g_textSidetone", &g_textSidetone, 1},
      {"g_textNoiseReduction", &g_textNoiseReduction, 1},
      {"g_textWhiteLedAlwaysOn", &g_textWhiteLedAlwaysOn, 1},
      {"g_textAutoGainControl", &g_textAutoGainControl, 1},
      {"g_textRadioTransmitGain", &g_textRadioTransmitGain, 1},
      {"g_textAudioChannelTimeout", &g_textAudioChannelTimeout, 1},
      {"g_textAudioBoost", &g_textAudioBoost, 1},
      {"g_textHdSpeakerAccessory", &g_textHdSpeakerAccessory, 1},
      {"g_textPartnerMicrophone", &g_textPartnerMicrophone, 1},
      {"g_textSpeakers", &g_textSpeakers, 1},
      {"g_textAutoStartRecording", &g_textAutoStartRecording, 1},
      {"g_textAudioEqualizer", &g_textAudioEqualizer, 1},
      {"g_textBasicSpeakers", &g_textBasicSpeakers, 1},
      {"g_textZoltaHdSpeakers", &g_textZoltaHdSpeakers, 1},
      {"g_textPartnerSpeakers", &g_textPartnerSpeakers, 1},
      {"g_textPartnerSpeakersA", &g_textPartnerSpeakersA, 1},
      {"g_textPartnerSpeakersB", &g_textPartnerSpeakersB, 1},
      {"g_textPartnerSpeakersC", &g_textPartnerSpeakersC, 1},
      {"g_textMotorcycleAudioSpeakers", &g_textMotorcycleAudioSpeakers, 1},
      {"g_textOff", &g_textOff, 1},
      {"g_textEqBalance", &g_textEqBalance, 1},
      {"g_textEqBassBoost", &g_textEqBassBoost, 1},
      {"g_textEqMidBoost", &g_textEqMidBoost, 1},
      {"g_textEqTrebleBoost", &g_textEqTrebleBoost, 1},
      {"g_textEqMusicBalance", &g_textEqMusicBalance, 1},
      {"g_textEqMusicEnhanced", &g_textEqMusicEnhanced, 1},
      {"g_textEqVoice", &g_textEqVoice, 1},
      {"g_textEqBassBoostB", &g_textEqBassBoostB, 1},
      {"g_textEqTrebleBoostB", &g_textEqTrebleBoostB, 1},
  };
}
