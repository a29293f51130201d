// Every table lists its text in the thirteen interface languages, in the
// order English, French, German, Italian, Japanese, Korean, Spanish, Dutch,
// Russian, Chinese, Finnish, Czech, Polish.
#include "text/radio_camera_texts.h"

// Label of the Photo Mode row; g_textSingleShot is choice 0 and g_textBurstShot is choice 1, and
// those positions are the setting's stored values, so the readers must not swap them.
const TextTable g_textPhotoMode{{
    L"Photo Mode",
    L"Mode photo",
    L"Fotomodus",
    L"Modalità foto",
    L"写真モード",
    L"사진 모드",
    L"Modo de foto",
    L"Fotomodus",
    L"Режим фото",
    L"拍照模式",
    L"Valokuvatila",
    L"Režim fotografií",
    L"Tryb zdjęć",
}};

// Choice 0 of Photo Mode. Like every table here it holds one text per language, read as
// table[language], so the last entry is the Polish text.
const TextTable g_textSingleShot{{
    L"Single Shot",
    L"Photo unique",
    L"Einzelaufnahme",
    L"Scatto singolo",
    L"シングルショット",
    L"단일 촬영",
    L"Disparo único",
    L"Enkele opname",
    L"Одиночный снимок",
    L"单张拍摄",
    L"Yksittäiskuva",
    L"Jeden snímek",
    L"Pojedyncze zdjęcie",
}};

const TextTable g_textBurstShot{{
    L"Burst Shot",
    L"Rafale",
    L"Serienaufnahme",
    L"Scatto a raffica",
    L"連写",
    L"연속 촬영",
    L"Ráfaga",
    L"Serieopname",
    L"Серийная съёмка",
    L"连拍",
    L"Sarjakuvaus",
    L"Sériové snímání",
    L"Seria zdjęć",
}};

// Serves twice, as the Video Mode row's label and as its choice 0, so editing this text changes
// both places at once.
const TextTable g_textVideoMode{{
    L"Video Mode",
    L"Mode vidéo",
    L"Videomodus",
    L"Modalità video",
    L"ビデオモード",
    L"비디오 모드",
    L"Modo de vídeo",
    L"Videomodus",
    L"Режим видео",
    L"视频模式",
    L"Videotila",
    L"Režim videa",
    L"Tryb wideo",
}};

// Choice 1 of Video Mode.
const TextTable g_textTimelapseMode{{
    L"Timelapse Mode",
    L"Mode time-lapse",
    L"Zeitraffermodus",
    L"Modalità timelapse",
    L"タイムラプスモード",
    L"타임랩스 모드",
    L"Modo timelapse",
    L"Timelapsemodus",
    L"Режим таймлапс",
    L"延时摄影模式",
    L"Aikavälikuvaustila",
    L"Režim časosběru",
    L"Tryb poklatkowy",
}};

// Choice 2 of Video Mode, offered only on some products; the others show only choices 0 and 1.
const TextTable g_textLoopRecordingMode{{
    L"Loop Recording Mode",
    L"Mode enregistrement en boucle",
    L"Endlosaufnahmemodus",
    L"Modalità registrazione in loop",
    L"ループ録画モード",
    L"루프 녹화 모드",
    L"Modo de grabación en bucle",
    L"Lusopnamemodus",
    L"Режим циклической записи",
    L"循环录制模式",
    L"Silmukkatallennustila",
    L"Režim smyčkového nahrávání",
    L"Tryb nagrywania w pętli",
}};

// Label of the Video Resolution row, whose choices 0 to 2 are g_text1080p30, g_text720p60 and
// g_text720p30.
const TextTable g_textVideoResolution{{
    L"Video Resolution",
    L"Résolution vidéo",
    L"Videoauflösung",
    L"Risoluzione video",
    L"ビデオ解像度",
    L"비디오 해상도",
    L"Resolución de vídeo",
    L"Videoresolutie",
    L"Разрешение видео",
    L"视频分辨率",
    L"Videon tarkkuus",
    L"Rozlišení videa",
    L"Rozdzielczość wideo",
}};

// The resolutions keep the English form except in French, Russian and Czech.
const TextTable g_text1080p30{{
    L"1080p/30fps",
    L"1080p/30 i/s",
    L"1080p/30fps",
    L"1080p/30fps",
    L"1080p/30fps",
    L"1080p/30fps",
    L"1080p/30fps",
    L"1080p/30fps",
    L"1080p/30 кадр/с",
    L"1080p/30fps",
    L"1080p/30fps",
    L"1080p/30 sn/s",
    L"1080p/30fps",
}};

// Choice 1 of Video Resolution; each entry keeps the resolution and rate numbers of the English
// text, so only the unit differs between languages.
const TextTable g_text720p60{{
    L"720p/60fps",
    L"720p/60 i/s",
    L"720p/60fps",
    L"720p/60fps",
    L"720p/60fps",
    L"720p/60fps",
    L"720p/60fps",
    L"720p/60fps",
    L"720p/60 кадр/с",
    L"720p/60fps",
    L"720p/60fps",
    L"720p/60 sn/s",
    L"720p/60fps",
}};

// Choice 2: the same resolution as choice 1 at half its frame rate, 30 instead of 60.
const TextTable g_text720p30{{
    L"720p/30fps",
    L"720p/30 i/s",
    L"720p/30fps",
    L"720p/30fps",
    L"720p/30fps",
    L"720p/30fps",
    L"720p/30fps",
    L"720p/30fps",
    L"720p/30 кадр/с",
    L"720p/30fps",
    L"720p/30fps",
    L"720p/30 sn/s",
    L"720p/30fps",
}};

// Label of the Timelapse Interval row; choice 0 is g_text1Sec and choice 1 is g_text10Secs.
const TextTable g_textTimelapseInterval{{
    L"Timelapse Interval",
    L"Intervalle time-lapse",
    L"Zeitrafferintervall",
    L"Intervallo timelapse",
    L"タイムラプス間隔",
    L"타임랩스 간격",
    L"Intervalo de timelapse",
    L"Timelapse-interval",
    L"Интервал таймлапса",
    L"延时摄影间隔",
    L"Aikavälikuvauksen väli",
    L"Interval časosběru",
    L"Interwał poklatkowy",
}};

// Dutch keeps the English form.
const TextTable g_text1Sec{{
    L"1 sec",
    L"1 s",
    L"1 Sek.",
    L"1 s",
    L"1秒",
    L"1초",
    L"1 s",
    L"1 sec",
    L"1 с",
    L"1 秒",
    L"1 s",
    L"1 s",
    L"1 s",
}};

// Choice 1 of Timelapse Interval; German abbreviates with "Sek." and Dutch writes "10 sec" without
// the plural s of the English "10 secs".
const TextTable g_text10Secs{{
    L"10 secs",
    L"10 s",
    L"10 Sek.",
    L"10 s",
    L"10秒",
    L"10초",
    L"10 s",
    L"10 sec",
    L"10 с",
    L"10 秒",
    L"10 s",
    L"10 s",
    L"10 s",
}};

// Shares its three choices with Loop Recording Interval: index 0 is 1 min, 1 is 3 mins, 2 is 5
// mins.
const TextTable g_textVideoTaggingInterval{{
    L"Video Tagging Interval",
    L"Intervalle de marquage vidéo",
    L"Video-Markierungsintervall",
    L"Intervallo contrassegno video",
    L"ビデオタグ付け間隔",
    L"비디오 태그 간격",
    L"Intervalo de etiquetado de vídeo",
    L"Interval videomarkering",
    L"Интервал меток видео",
    L"视频标记间隔",
    L"Videon merkintäväli",
    L"Interval označování videa",
    L"Interwał oznaczania wideo",
}};

// Second label over the same three minute choices, so a change to g_text1Min, g_text3Mins or
// g_text5Mins shows in both rows.
const TextTable g_textLoopRecordingInterval{{
    L"Loop Recording Interval",
    L"Intervalle d'enregistrement en boucle",
    L"Endlosaufnahme-Intervall",
    L"Intervallo registrazione in loop",
    L"ループ録画間隔",
    L"루프 녹화 간격",
    L"Intervalo de grabación en bucle",
    L"Interval lusopname",
    L"Интервал циклической записи",
    L"循环录制间隔",
    L"Silmukkatallennuksen väli",
    L"Interval smyčkového nahrávání",
    L"Interwał nagrywania w pętli",
}};

// French, Italian, Spanish, Dutch, Finnish and Polish keep the English form.
const TextTable g_text1Min{{
    L"1 min",
    L"1 min",
    L"1 Min.",
    L"1 min",
    L"1分",
    L"1분",
    L"1 min",
    L"1 min",
    L"1 мин",
    L"1 分钟",
    L"1 min",
    L"1 minuta",
    L"1 min",
}};

// Choice 1 of both interval rows. Czech inflects the noun with the count (minuta, minuty, minut
// across the three tables), so a new count cannot copy a neighbour's Czech text.
const TextTable g_text3Mins{{
    L"3 mins",
    L"3 min",
    L"3 Min.",
    L"3 min",
    L"3分",
    L"3분",
    L"3 min",
    L"3 min",
    L"3 мин",
    L"3 分钟",
    L"3 min",
    L"3 minuty",
    L"3 min",
}};

// Choice 2 of both interval rows; German keeps the abbreviated "Min." used for 1 and 3 minutes.
const TextTable g_text5Mins{{
    L"5 mins",
    L"5 min",
    L"5 Min.",
    L"5 min",
    L"5分",
    L"5분",
    L"5 min",
    L"5 min",
    L"5 мин",
    L"5 分钟",
    L"5 min",
    L"5 minut",
    L"5 min",
}};

// Label only; its three choices are the Low, Medium and High level words, which live outside this
// file.
const TextTable g_textVideoMicGain{{
    L"Video Microphone Gain",
    L"Gain du microphone vidéo",
    L"Video-Mikrofonverstärkung",
    L"Guadagno microfono video",
    L"ビデオマイクゲイン",
    L"비디오 마이크 게인",
    L"Ganancia del micrófono de vídeo",
    L"Versterking videomicrofoon",
    L"Усиление микрофона при видеосъёмке",
    L"视频麦克风增益",
    L"Videomikrofonin vahvistus",
    L"Zesílení mikrofonu videa",
    L"Wzmocnienie mikrofonu wideo",
}};

// Label of a row whose header lists no choice texts beside it.
const TextTable g_textDateCaption{{
    L"Date Caption",
    L"Incrustation de la date",
    L"Datumseinblendung",
    L"Sovrimpressione data",
    L"日付表示",
    L"날짜 표시",
    L"Sobreimpresión de fecha",
    L"Datumweergave",
    L"Отображение даты",
    L"日期水印",
    L"Päivämäärämerkintä",
    L"Zobrazení data",
    L"Nadruk daty",
}};

// Parent row label; the four tables that follow are its sub-rows, in the order Music, FM Radio,
// Intercom, Phone given in the header.
const TextTable g_textSpeakerSoundRecording{{
    L"Speaker Sound Recording",
    L"Enregistrement du son des haut-parleurs",
    L"Lautsprecherton-Aufnahme",
    L"Registrazione audio altoparlanti",
    L"スピーカー音声録音",
    L"스피커 소리 녹음",
    L"Grabación del sonido de los altavoces",
    L"Opname van luidsprekergeluid",
    L"Запись звука динамиков",
    L"扬声器声音录制",
    L"Kaiutinäänen tallennus",
    L"Nahrávání zvuku z reproduktorů",
    L"Nagrywanie dźwięku z głośników",
}};

// The "▶ " marker, arrow and space, is part of every translated text, so a new or edited
// translation must carry it like the other entries.
const TextTable g_textSubRowMusic{{
    L"▶ Music",
    L"▶ Musique",
    L"▶ Musik",
    L"▶ Musica",
    L"▶ 音楽",
    L"▶ 음악",
    L"▶ Música",
    L"▶ Muziek",
    L"▶ Музыка",
    L"▶ 音乐",
    L"▶ Musiikki",
    L"▶ Hudba",
    L"▶ Muzyka",
}};

// German names the source "UKW-Radio" here while the grid's feature switch g_textFmRadioSetting
// uses "FM-Radio", which is why the two are separate tables.
const TextTable g_textSubRowFmRadio{{
    L"▶ FM Radio",
    L"▶ Radio FM",
    L"▶ UKW-Radio",
    L"▶ Radio FM",
    L"▶ FMラジオ",
    L"▶ FM 라디오",
    L"▶ Radio FM",
    L"▶ FM-radio",
    L"▶ FM-радио",
    L"▶ FM 收音机",
    L"▶ FM-radio",
    L"▶ Rádio FM",
    L"▶ Radio FM",
}};

// French, Italian and Dutch keep the English word.
const TextTable g_textSubRowIntercom{{
    L"▶ Intercom",
    L"▶ Intercom",
    L"▶ Intercom-Gespräche",
    L"▶ Intercom",
    L"▶ インターコム",
    L"▶ 인터콤",
    L"▶ Intercomunicador",
    L"▶ Intercom",
    L"▶ Интерком",
    L"▶ 对讲",
    L"▶ Intercom-puhelut",
    L"▶ Interkom",
    L"▶ Interkom",
}};

// Last of the four sub-rows; German, Czech and Polish share the text "▶ Telefon".
const TextTable g_textSubRowPhone{{
    L"▶ Phone",
    L"▶ Téléphone",
    L"▶ Telefon",
    L"▶ Telefono",
    L"▶ 電話",
    L"▶ 전화",
    L"▶ Teléfono",
    L"▶ Telefoon",
    L"▶ Телефон",
    L"▶ 电话",
    L"▶ Puhelin",
    L"▶ Telefon",
    L"▶ Telefon",
}};

// Label only; the header lists no choice texts for this row.
const TextTable g_textAutoCameraSleep{{
    L"Auto Camera Sleep",
    L"Veille automatique de la caméra",
    L"Automatischer Kamera-Ruhemodus",
    L"Standby automatico videocamera",
    L"カメラ自動スリープ",
    L"카메라 자동 절전",
    L"Suspensión automática de la cámara",
    L"Automatische camerasluimerstand",
    L"Автоматический спящий режим камеры",
    L"相机自动休眠",
    L"Kameran automaattinen lepotila",
    L"Automatický režim spánku kamery",
    L"Automatyczne usypianie kamery",
}};
