/*
 * Holds the second group of device-setting help texts as tables of 13 language entries and hands
 * them out one setting at a time. Each table is a Translations constant in an unnamed namespace,
 * so outside code can reach it only in two ways: through its one-line HelpText accessor, which
 * passes the table and the caller's language to TextIn, or through HelpTexts2, which lists every
 * table under its accessor's name for checks that run over all texts and languages. Several
 * settings come in variants that sit side by side here: five-level or three-level VOX, with or
 * without FM radio, with or without equaliser. No text in this file holds a '%', so none leaves
 * anything open for a caller to fill.
 */
#include "text/help_texts_2.h"

namespace help {
namespace {

// --- VOX sensitivity -----------------------------------------------------------

// Czech and Polish show the English text; Japanese, Korean, Russian, Chinese
// and Finnish add a line with the default level.
constexpr const wchar_t* kVoxSensitivityShortEnglish =
    L"[VOX Sensitivity]\n"
    L"Setting of the sensitivity level for phone VOX and intercom VOX, from 5 (highest level of sensitivity) to 1 "
    L"(lowest level).";
// The entries run in this language order: English, French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish. Every table in this file keeps that
// order, so an entry moved out of place shows one language's text under another language. The
// Czech and Polish entries are the same pointer as the English one, so any rewording of
// kVoxSensitivityShortEnglish changes those two languages as well. The body gives the range
// downward, 5 being the most sensitive and 1 the least. The extra line in the five languages puts
// the default at 2.
const Translations kVoxSensitivityShort = {
    kVoxSensitivityShortEnglish,
    L"[Sensibilité VOX]\n"
    L"Réglage du niveau de sensibilité du VOX téléphone et du VOX intercom, de 5 (sensibilité la plus élevée) à 1 "
    L"(la plus faible).",
    L"[VOX-Empfindlichkeit]\n"
    L"Einstellung der Empfindlichkeitsstufe für VOX Telefon und VOX Intercom, von 5 (höchste Empfindlichkeit) bis 1 "
    L"(niedrigste Stufe).",
    L"[Sensibilità VOX]\n"
    L"Impostazione del livello di sensibilità per VOX telefono e VOX interfono, da 5 (sensibilità massima) a 1 "
    L"(livello minimo).",
    L"[VOX感度]\n"
    L"VOX電話とVOXインターコムの感度レベルを、5（最も高い感度）から1（最も低い感度）までの範囲で設定します。\n"
    L"デフォルト：2",
    L"[VOX 감도]\n"
    L"VOX 전화 및 VOX 인터콤의 감도 레벨을 5(가장 높은 감도)부터 1(가장 낮은 감도)까지 설정합니다.\n"
    L"기본값: 2",
    L"[Sensibilidad VOX]\n"
    L"Ajuste del nivel de sensibilidad de VOX teléfono y VOX intercomunicador, de 5 (máxima sensibilidad) a 1 "
    L"(nivel mínimo).",
    L"[VOX-gevoeligheid]\n"
    L"Instelling van het gevoeligheidsniveau voor VOX telefoon en VOX intercom, van 5 (hoogste gevoeligheid) tot 1 "
    L"(laagste niveau).",
    L"[Чувствительность VOX]\n"
    L"Настройка уровня чувствительности VOX для телефона и VOX для интеркома: от 5 (самая высокая чувствительность) "
    L"до 1 (самая низкая).\n"
    L"По умолчанию: 2",
    L"[VOX 灵敏度]\n"
    L"设置 VOX 电话和 VOX 对讲的灵敏度级别，范围从 5（最高灵敏度）到 1（最低灵敏度）。\n"
    L"默认值：2",
    L"[VOX-herkkyys]\n"
    L"VOX-puhelimen ja VOX-sisäpuhelimen herkkyystason asetus tasolta 5 (herkin) tasolle 1 (vähiten herkkä).\n"
    L"Oletus: 2",
    kVoxSensitivityShortEnglish,
    kVoxSensitivityShortEnglish,
};

// This is the three-level variant of the VOX sensitivity help, while kVoxSensitivityShort is the
// five-level one. Unlike that table, all 13 entries here have their own wording and none reuses
// the English string. Each entry holds two line feeds: one after the bracketed name and one before
// a final line that names Medium as the default. A change to that default wording must therefore
// be made in all 13 strings.
const Translations kVoxSensitivityHighMediumLow = {
    L"[VOX Sensitivity]\n"
    L"This feature determines the sensitivity level for VOX Phone and VOX Intercom. The sensitivity level can be set "
    L"to High, Medium or Low.\n"
    L"Default setting: Medium",
    L"[Sensibilité VOX]\n"
    L"Cette fonction détermine le niveau de sensibilité du VOX téléphone et du VOX intercom. Le niveau de "
    L"sensibilité peut être réglé sur Élevé, Moyen ou Faible.\n"
    L"Réglage par défaut : Moyen",
    L"[VOX-Empfindlichkeit]\n"
    L"Diese Funktion legt die Empfindlichkeitsstufe für VOX Telefon und VOX Intercom fest. Die Empfindlichkeit kann "
    L"auf Hoch, Mittel oder Niedrig eingestellt werden.\n"
    L"Standardeinstellung: Mittel",
    L"[Sensibilità VOX]\n"
    L"Questa funzione determina il livello di sensibilità per VOX telefono e VOX interfono. Il livello di "
    L"sensibilità può essere impostato su Alto, Medio o Basso.\n"
    L"Impostazione predefinita: Medio",
    L"[VOX感度]\n"
    L"VOX電話とVOXインターコムの感度レベルを設定します。感度レベルは「高」、「中」、「低」から選択できます。\n"
    L"デフォルト設定：中",
    L"[VOX 감도]\n"
    L"VOX 전화 및 VOX 인터콤의 감도 레벨을 설정합니다. 감도 레벨은 높음, 중간, 낮음 중에서 설정할 수 있습니다.\n"
    L"기본 설정: 중간",
    L"[Sensibilidad VOX]\n"
    L"Esta función determina el nivel de sensibilidad de VOX teléfono y VOX intercomunicador. El nivel de "
    L"sensibilidad se puede ajustar en Alto, Medio o Bajo.\n"
    L"Ajuste predeterminado: Medio",
    L"[VOX-gevoeligheid]\n"
    L"Deze functie bepaalt het gevoeligheidsniveau voor VOX telefoon en VOX intercom. Het gevoeligheidsniveau kan "
    L"worden ingesteld op Hoog, Gemiddeld of Laag.\n"
    L"Standaardinstelling: Gemiddeld",
    L"[Чувствительность VOX]\n"
    L"Этот параметр определяет уровень чувствительности VOX для телефона и VOX для интеркома. Можно выбрать "
    L"высокий, средний или низкий уровень чувствительности.\n"
    L"Настройка по умолчанию: средний",
    L"[VOX 灵敏度]\n"
    L"此功能用于设置 VOX 电话和 VOX 对讲的灵敏度级别。灵敏度级别可设置为高、中或低。\n"
    L"默认设置：中",
    L"[VOX-herkkyys]\n"
    L"Tämä toiminto määrittää VOX-puhelimen ja VOX-sisäpuhelimen herkkyystason. Herkkyystasoksi voidaan asettaa "
    L"korkea, keskitaso tai matala.\n"
    L"Oletusasetus: keskitaso",
    L"[Citlivost VOX]\n"
    L"Tato funkce určuje úroveň citlivosti pro VOX telefon a VOX interkom. Úroveň citlivosti lze nastavit na "
    L"vysokou, střední nebo nízkou.\n"
    L"Výchozí nastavení: střední",
    L"[Czułość VOX]\n"
    L"Ta funkcja określa poziom czułości dla funkcji VOX telefon i VOX interkom. Poziom czułości można ustawić na "
    L"wysoki, średni lub niski.\n"
    L"Ustawienie domyślne: średni",
};

// The name in brackets carries the default level.
const Translations kMeshVoxSensitivity = {
    L"[Zedo Intercom Vox Sensitivity (Default: 3)]\n"
    L"The adjustable Zedo Intercom Vox Sensitivity activates voice transmission between 5 levels of voice "
    L"sensitivity. The lower the sensitivity, the louder you need to speak.",
    L"[Sensibilité VOX de l'interphone Zedo (par défaut : 3)]\n"
    L"La sensibilité VOX réglable de l'interphone Zedo déclenche la transmission de la voix selon 5 niveaux de "
    L"sensibilité. Plus la sensibilité est faible, plus vous devez parler fort.",
    L"[Zedo-Intercom VOX-Empfindlichkeit (Standard: 3)]\n"
    L"Die einstellbare VOX-Empfindlichkeit der Zedo-Intercom aktiviert die Sprachübertragung in 5 "
    L"Empfindlichkeitsstufen. Je niedriger die Empfindlichkeit, desto lauter müssen Sie sprechen.",
    L"[Sensibilità VOX interfono Zedo (predefinito: 3)]\n"
    L"La sensibilità VOX regolabile dell'interfono Zedo attiva la trasmissione della voce con 5 livelli di "
    L"sensibilità. Più bassa è la sensibilità, più forte occorre parlare.",
    L"[Zedoインターコム VOX感度（デフォルト：3）]\n"
    L"Zedoインターコム VOX感度は5段階で調整でき、声を検知して音声の送信を開始します。感度が低いほど、大きな声で話す"
    L"必要があります。",
    L"[Zedo 인터콤 VOX 감도(기본값: 3)]\n"
    L"조절 가능한 Zedo 인터콤 VOX 감도는 5단계의 음성 감도에 따라 음성 전송을 시작합니다. 감도가 낮을수록 더 크게 "
    L"말해야 합니다.",
    L"[Sensibilidad VOX del intercomunicador Zedo (predeterminado: 3)]\n"
    L"La sensibilidad VOX ajustable del intercomunicador Zedo activa la transmisión de voz con 5 niveles de "
    L"sensibilidad. Cuanto menor sea la sensibilidad, más alto tendrá que hablar.",
    L"[VOX-gevoeligheid Zedo-intercom (standaard: 3)]\n"
    L"De instelbare VOX-gevoeligheid van de Zedo-intercom activeert de spraakoverdracht met 5 "
    L"gevoeligheidsniveaus. Hoe lager de gevoeligheid, hoe luider u moet praten.",
    L"[Чувствительность VOX интеркома Zedo (по умолчанию: 3)]\n"
    L"Регулируемая чувствительность VOX интеркома Zedo включает передачу голоса; доступно 5 уровней "
    L"чувствительности. Чем ниже чувствительность, тем громче нужно говорить.",
    L"[Zedo 对讲 VOX 灵敏度（默认值：3）]\n"
    L"可调节的 Zedo 对讲 VOX 灵敏度分为 5 个级别，检测到语音时即开始传输。灵敏度越低，您需要说话的声音就越大。",
    L"[Zedo-intercomin VOX-herkkyys (oletus: 3)]\n"
    L"Zedo-intercomin säädettävä VOX-herkkyys käynnistää äänen lähetyksen, ja herkkyystasoja on 5. Mitä matalampi "
    L"herkkyys, sitä kovempaa sinun on puhuttava.",
    L"[Citlivost VOX interkomu Zedo (výchozí: 3)]\n"
    L"Nastavitelná citlivost VOX interkomu Zedo spouští přenos hlasu v 5 úrovních citlivosti. Čím nižší je "
    L"citlivost, tím hlasitěji musíte mluvit.",
    L"[Czułość VOX interkomu Zedo (domyślnie: 3)]\n"
    L"Regulowana czułość VOX interkomu Zedo uruchamia transmisję głosu w 5 poziomach czułości. Im niższa czułość, "
    L"tym głośniej trzeba mówić.",
};

// --- audio mixing during intercom ----------------------------------------------

// Own wording in French, German, Italian, Spanish and Dutch; the other
// languages show the English text.
constexpr const wchar_t* kAudioMixPlainEnglish =
    L"[Audio Tandrel]\n"
    L"The Audio Tandrel function allows you to simultaneously listen to audio coming from different sources.";
// Tracing the positions: entries 0, 4 and 5, and 8 through 12, are the shared English pointer, so
// 8 of the 13 languages show the English text. Editing kAudioMixPlainEnglish changes all eight of
// them at once. The German, Italian, Spanish and Dutch entries translate only the body and keep
// the English bracketed name unchanged. The French entry reorders the name.
const Translations kAudioMixPlain = {
    kAudioMixPlainEnglish,
    L"[Tandrel audio]\n"
    L"La fonction Tandrel audio vous permet d'écouter simultanément l'audio provenant de différentes sources.",
    L"[Audio Tandrel]\n"
    L"Mit der Funktion Audio Tandrel können Sie gleichzeitig Audio aus verschiedenen Quellen hören.",
    L"[Audio Tandrel]\n"
    L"La funzione Audio Tandrel consente di ascoltare contemporaneamente l'audio proveniente da sorgenti diverse.",
    kAudioMixPlainEnglish,
    kAudioMixPlainEnglish,
    L"[Audio Tandrel]\n"
    L"La función Audio Tandrel le permite escuchar simultáneamente audio procedente de distintas fuentes.",
    L"[Audio Tandrel]\n"
    L"Met de functie Audio Tandrel kunt u tegelijkertijd naar audio uit verschillende bronnen luisteren.",
    kAudioMixPlainEnglish,
    kAudioMixPlainEnglish,
    kAudioMixPlainEnglish,
    kAudioMixPlainEnglish,
    kAudioMixPlainEnglish,
};

// This is the full audio-mix text for a device with FM radio. It covers intercom together with
// music, FM radio and GPS directions, and it states what each source interrupts when the feature
// is off. kBackgroundAudioWithRadio holds the same sentences under another name as separate string
// literals. A change to the wording here must be copied there by hand for the two texts to stay
// alike in every language.
const Translations kAudioMixWithRadio = {
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ enables you to have an intercom conversation and listen to music, the FM radio and GPS "
    L"directions without interruption. GPS directions also come through over music or the FM radio without "
    L"interrupting them. If Audio Tandrel™ is disabled, GPS directions interrupt the intercom, music and the FM "
    L"radio, and talking over the intercom interrupts music and the FM radio.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ vous permet d'avoir une conversation par intercom et d'écouter de la musique, la radio FM et "
    L"les indications du GPS sans interruption. Les indications du GPS se font également entendre par-dessus la "
    L"musique ou la radio FM sans les interrompre. Si Audio Tandrel™ est désactivé, les indications du GPS "
    L"interrompent l'intercom, la musique et la radio FM, et parler à l'intercom interrompt la musique et la radio FM.",
    L"[Audio Tandrel™]\n"
    L"Mit Audio Tandrel™ können Sie ohne Unterbrechung ein Intercom-Gespräch führen und dabei Musik, das FM-Radio "
    L"und GPS-Anweisungen hören. GPS-Anweisungen sind auch über Musik oder FM-Radio hinweg zu hören, ohne diese zu "
    L"unterbrechen. Ist Audio Tandrel™ deaktiviert, unterbrechen GPS-Anweisungen die Intercom, die Musik und das "
    L"FM-Radio, und Sprechen über die Intercom unterbricht Musik und FM-Radio.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ consente di avere una conversazione interfono e di ascoltare musica, la radio FM e le "
    L"indicazioni del GPS senza interruzioni. Le indicazioni del GPS si sentono anche sopra la musica o la radio FM "
    L"senza interromperle. Se Audio Tandrel™ è disattivato, le indicazioni del GPS interrompono l'interfono, la "
    L"musica e la radio FM, e parlare tramite interfono interrompe la musica e la radio FM.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™を使用すると、音楽、FMラジオ、GPSの案内を途切れることなく聞きながらインターコム通話ができます。"
    L"GPSの案内も、音楽やFMラジオを中断せずに重ねて聞こえます。Audio Tandrel™を無効にすると、GPSの案内によって"
    L"インターコム、音楽、FMラジオが中断され、インターコムで話すと音楽とFMラジオが中断されます。",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™을(를) 사용하면 음악, FM 라디오, GPS 안내를 중단 없이 들으면서 인터콤 통화를 할 수 있습니다. "
    L"GPS 안내도 음악이나 FM 라디오를 중단하지 않고 함께 들립니다. Audio Tandrel™을(를) 비활성화하면 GPS 안내가 "
    L"인터콤, 음악, FM 라디오를 중단시키고, 인터콤으로 말하면 음악과 FM 라디오가 중단됩니다.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ le permite mantener una conversación por intercomunicador y escuchar música, la radio FM y las "
    L"indicaciones del GPS sin interrupciones. Las indicaciones del GPS también se oyen por encima de la música o "
    L"de la radio FM sin interrumpirlas. Si Audio Tandrel™ está desactivado, las indicaciones del GPS interrumpen el "
    L"intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.",
    L"[Audio Tandrel™]\n"
    L"Met Audio Tandrel™ kunt u zonder onderbreking een intercomgesprek voeren en naar muziek, de FM-radio en "
    L"GPS-aanwijzingen luisteren. GPS-aanwijzingen zijn ook over muziek of de FM-radio heen te horen zonder deze te "
    L"onderbreken. Als Audio Tandrel™ is uitgeschakeld, onderbreken GPS-aanwijzingen de intercom, muziek en de "
    L"FM-radio, en onderbreekt praten via de intercom muziek en de FM-radio.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ позволяет вести разговор по интеркому и без перерывов слушать музыку, FM-радио и подсказки "
    L"GPS. Подсказки GPS также звучат поверх музыки или FM-радио, не прерывая их. Если функция Audio Tandrel™ "
    L"отключена, подсказки GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает "
    L"музыку и FM-радио.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ 让您可以在进行对讲通话的同时不间断地收听音乐、FM 收音机和 GPS 导航提示。GPS 导航提示也会叠加在"
    L"音乐或 FM 收音机上播放，而不会中断它们。如果禁用 Audio Tandrel™，GPS 导航提示会中断对讲、音乐和 FM 收音机，"
    L"而通过对讲讲话会中断音乐和 FM 收音机。",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ -toiminnolla voit käydä sisäpuhelinkeskustelua ja kuunnella musiikkia, FM-radiota ja "
    L"GPS-ohjeita keskeytyksettä. GPS-ohjeet kuuluvat myös musiikin tai FM-radion päältä keskeyttämättä niitä. Jos "
    L"Audio Tandrel™ ei ole käytössä, GPS-ohjeet keskeyttävät sisäpuhelimen, musiikin ja FM-radion, ja "
    L"sisäpuhelimeen puhuminen keskeyttää musiikin ja FM-radion.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ vám umožňuje vést hovor přes interkom a bez přerušení poslouchat hudbu, rádio FM a pokyny GPS. "
    L"Pokyny GPS zazní i přes hudbu nebo rádio FM, aniž by je přerušily. Je-li Audio Tandrel™ vypnutý, pokyny GPS "
    L"přeruší interkom, hudbu i rádio FM a mluvení přes interkom přeruší hudbu i rádio FM.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ umożliwia prowadzenie rozmowy przez interkom oraz słuchanie muzyki, radia FM i wskazówek GPS "
    L"bez przerw. Wskazówki GPS są również słyszalne na tle muzyki lub radia FM bez ich przerywania. Gdy Audio "
    L"Tandrel™ jest wyłączony, wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom "
    L"przerywa muzykę i radio FM.",
};

// This is the music-only variant: a single sentence cut down from the first sentence of
// kAudioMixWithRadio, with FM radio, GPS and the "disabled" case dropped. Every language has its
// own wording, and all 13 keep the same trademark-marked bracketed name as the radio variant.
const Translations kAudioMixMusicOnly = {
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ enables you to have an intercom conversation and listen to music without interruption.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ vous permet d'avoir une conversation par intercom et d'écouter de la musique sans interruption.",
    L"[Audio Tandrel™]\n"
    L"Mit Audio Tandrel™ können Sie ohne Unterbrechung ein Intercom-Gespräch führen und dabei Musik hören.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ consente di avere una conversazione interfono e di ascoltare musica senza interruzioni.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™を使用すると、音楽を途切れることなく聞きながらインターコム通話ができます。",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™을(를) 사용하면 음악을 중단 없이 들으면서 인터콤 통화를 할 수 있습니다.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ le permite mantener una conversación por intercomunicador y escuchar música sin "
    L"interrupciones.",
    L"[Audio Tandrel™]\n"
    L"Met Audio Tandrel™ kunt u zonder onderbreking een intercomgesprek voeren en naar muziek luisteren.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ позволяет вести разговор по интеркому и без перерывов слушать музыку.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ 让您可以在进行对讲通话的同时不间断地收听音乐。",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ -toiminnolla voit käydä sisäpuhelinkeskustelua ja kuunnella musiikkia keskeytyksettä.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ vám umožňuje vést hovor přes interkom a bez přerušení poslouchat hudbu.",
    L"[Audio Tandrel™]\n"
    L"Audio Tandrel™ umożliwia prowadzenie rozmowy przez interkom i słuchanie muzyki bez przerw.",
};

// This text describes a different behaviour from the two tables above. During an intercom
// conversation the overlaid music, FM radio or GPS app audio keeps playing in the background at
// reduced volume, and it returns to normal volume when the conversation ends. The bracketed name
// adds the Bluetooth intercom, so this text's name differs from that of kAudioMixWithRadio in each
// language.
const Translations kIntercomAudioMix = {
    L"[Bluetooth Intercom Audio Tandrel™]\n"
    L"Audio Tandrel™ allows you to have an intercom conversation while simultaneously listening to music, FM radio, "
    L"or GPS smartphone app instructions. The overlaid audio is played in the background with reduced volume "
    L"whenever there is an intercom conversation and will return to normal volume once the conversation is "
    L"finished.",
    L"[Audio Tandrel™ de l'interphone Bluetooth]\n"
    L"Audio Tandrel™ vous permet d'avoir une conversation par intercom tout en écoutant de la musique, la radio FM ou "
    L"les instructions d'une application GPS pour smartphone. Pendant une conversation par intercom, l'audio "
    L"superposé est lu en arrière-plan à volume réduit, puis revient au volume normal une fois la conversation "
    L"terminée.",
    L"[Audio Tandrel™ der Bluetooth-Gegensprechanlage]\n"
    L"Mit Audio Tandrel™ können Sie ein Intercom-Gespräch führen und gleichzeitig Musik, FM-Radio oder die "
    L"Anweisungen einer GPS-App auf dem Smartphone hören. Während eines Intercom-Gesprächs wird das überlagerte "
    L"Audio mit verringerter Lautstärke im Hintergrund wiedergegeben und kehrt nach Ende des Gesprächs zur normalen "
    L"Lautstärke zurück.",
    L"[Audio Tandrel™ interfono Bluetooth]\n"
    L"Audio Tandrel™ consente di avere una conversazione interfono ascoltando contemporaneamente musica, radio FM o "
    L"le indicazioni di un'app GPS per smartphone. Durante una conversazione interfono l'audio sovrapposto viene "
    L"riprodotto in sottofondo a volume ridotto e torna al volume normale al termine della conversazione.",
    L"[Bluetoothインターコム Audio Tandrel™]\n"
    L"Audio Tandrel™を使用すると、音楽、FMラジオ、またはスマートフォンのGPSアプリの案内を同時に聞きながらインターコム"
    L"通話ができます。インターコム通話中は、重ねて再生されている音声が音量を下げてバックグラウンドで再生され、通話が"
    L"終わると通常の音量に戻ります。",
    L"[블루투스 인터콤 Audio Tandrel™]\n"
    L"Audio Tandrel™을(를) 사용하면 음악, FM 라디오 또는 스마트폰 GPS 앱 안내를 동시에 들으면서 인터콤 통화를 할 수 "
    L"있습니다. 인터콤 통화 중에는 함께 재생되는 오디오가 낮은 볼륨으로 백그라운드에서 재생되고, 통화가 끝나면 원래 "
    L"볼륨으로 돌아옵니다.",
    L"[Audio Tandrel™ del intercomunicador Bluetooth]\n"
    L"Audio Tandrel™ le permite mantener una conversación por intercomunicador mientras escucha a la vez música, la "
    L"radio FM o las instrucciones de una aplicación GPS del smartphone. Durante una conversación por "
    L"intercomunicador, el audio superpuesto se reproduce en segundo plano a un volumen reducido y vuelve al volumen "
    L"normal cuando termina la conversación.",
    L"[Bluetooth-intercom Audio Tandrel™]\n"
    L"Met Audio Tandrel™ kunt u een intercomgesprek voeren terwijl u tegelijkertijd naar muziek, de FM-radio of de "
    L"instructies van een gps-app op uw smartphone luistert. Tijdens een intercomgesprek wordt de overlappende audio "
    L"met een lager volume op de achtergrond afgespeeld en keert deze na afloop van het gesprek terug naar het "
    L"normale volume.",
    L"[Audio Tandrel™ для Bluetooth-интеркома]\n"
    L"Audio Tandrel™ позволяет вести разговор по интеркому, одновременно слушая музыку, FM-радио или подсказки "
    L"GPS-приложения смартфона. Во время разговора по интеркому наложенный звук воспроизводится в фоновом режиме с "
    L"пониженной громкостью и возвращается к обычной громкости после завершения разговора.",
    L"[蓝牙对讲 Audio Tandrel™]\n"
    L"Audio Tandrel™ 让您可以在进行对讲通话的同时收听音乐、FM 收音机或智能手机 GPS 应用的导航提示。对讲通话期间，"
    L"叠加的音频会以较低的音量在后台播放，通话结束后恢复正常音量。",
    L"[Bluetooth-sisäpuhelimen Audio Tandrel™]\n"
    L"Audio Tandrel™ -toiminnolla voit käydä sisäpuhelinkeskustelua ja kuunnella samanaikaisesti musiikkia, "
    L"FM-radiota tai älypuhelimen GPS-sovelluksen ohjeita. Sisäpuhelinkeskustelun aikana päällekkäinen ääni soi "
    L"taustalla hiljaisempana ja palaa normaaliin äänenvoimakkuuteen, kun keskustelu päättyy.",
    L"[Audio Tandrel™ pro Bluetooth interkom]\n"
    L"Audio Tandrel™ vám umožňuje vést hovor přes interkom a současně poslouchat hudbu, rádio FM nebo pokyny "
    L"aplikace GPS ve smartphonu. Během hovoru přes interkom se překrývající zvuk přehrává na pozadí se sníženou "
    L"hlasitostí a po skončení hovoru se vrátí na normální hlasitost.",
    L"[Audio Tandrel™ interkomu Bluetooth]\n"
    L"Audio Tandrel™ umożliwia prowadzenie rozmowy przez interkom przy jednoczesnym słuchaniu muzyki, radia FM lub "
    L"wskazówek aplikacji GPS w smartfonie. W trakcie rozmowy przez interkom nakładany dźwięk jest odtwarzany w tle "
    L"ze zmniejszoną głośnością i wraca do normalnej głośności po zakończeniu rozmowy.",
};

// This text covers the intercom sensitivity that pushes the overlaid audio into the background,
// for a device listing music, FM radio and GPS. The level range runs upward, from 1 (least
// sensitive) to 5 (most sensitive). Its sentences match kBackgroundAudioSensitivityMusicOnly
// except for the list of sources.
const Translations kBackgroundAudioSensitivityWithRadio = {
    L"[Intercom-audio Veilmix Sensitivity]\n"
    L"The music, FM radio and GPS volume will be lowered to play in the background if you talk over the intercom "
    L"while the overlaid audio is playing. The intercom sensitivity that activates this background audio mode can "
    L"be set from level 1 (least sensitive) to level 5 (most sensitive).",
    L"[Sensibilité Veilmix intercom-audio]\n"
    L"Si vous parlez à l'intercom pendant la lecture de l'audio superposé, le volume de la musique, de la radio FM "
    L"et du GPS baisse et ceux-ci passent en arrière-plan. La sensibilité de l'intercom qui déclenche ce mode audio "
    L"en arrière-plan peut être réglée du niveau 1 (le moins sensible) au niveau 5 (le plus sensible).",
    L"[Intercom-Audio-Veilmix-Empfindlichkeit]\n"
    L"Wenn Sie während der Wiedergabe des überlagerten Audios über die Intercom sprechen, werden Musik, FM-Radio und "
    L"GPS leiser im Hintergrund wiedergegeben. Die Intercom-Empfindlichkeit, die diesen Hintergrundaudiomodus "
    L"auslöst, kann von Stufe 1 (am wenigsten empfindlich) bis Stufe 5 (am empfindlichsten) eingestellt werden.",
    L"[Sensibilità Veilmix interfono-audio]\n"
    L"Se si parla tramite interfono mentre è in riproduzione l'audio sovrapposto, il volume di musica, radio FM e "
    L"GPS viene abbassato e prosegue in sottofondo. La sensibilità dell'interfono che attiva questa modalità audio "
    L"in sottofondo può essere impostata dal livello 1 (meno sensibile) al livello 5 (più sensibile).",
    L"[インターコムオーディオVeilmix感度]\n"
    L"重ねて再生されている音声の再生中にインターコムで話すと、音楽、FMラジオ、GPSの音量が下がりバックグラウンドで"
    L"再生されます。このバックグラウンドオーディオモードが作動するインターコムの感度は、レベル1（最も低い感度）から"
    L"レベル5（最も高い感度）まで設定できます。",
    L"[인터콤-오디오 Veilmix 감도]\n"
    L"함께 재생되는 오디오가 재생되는 동안 인터콤으로 말하면 음악, FM 라디오, GPS의 볼륨이 낮아져 백그라운드에서 "
    L"재생됩니다. 이 백그라운드 오디오 모드를 작동시키는 인터콤 감도는 레벨 1(가장 낮은 감도)부터 레벨 5(가장 높은 "
    L"감도)까지 설정할 수 있습니다.",
    L"[Sensibilidad de Veilmix intercomunicador-audio]\n"
    L"Si habla por el intercomunicador mientras se reproduce el audio superpuesto, el volumen de la música, la radio "
    L"FM y el GPS baja y pasan a sonar en segundo plano. La sensibilidad del intercomunicador que activa este modo de "
    L"audio en segundo plano se puede ajustar desde el nivel 1 (menos sensible) hasta el nivel 5 (más sensible).",
    L"[Gevoeligheid intercom-audio Veilmix]\n"
    L"Als u via de intercom praat terwijl de overlappende audio speelt, wordt het volume van muziek, FM-radio en GPS "
    L"verlaagd en spelen deze op de achtergrond. De intercomgevoeligheid die deze achtergrondaudiomodus activeert, "
    L"kan worden ingesteld van niveau 1 (minst gevoelig) tot niveau 5 (meest gevoelig).",
    L"[Чувствительность Veilmix интеркома]\n"
    L"Если вы говорите по интеркому во время воспроизведения наложенного звука, громкость музыки, FM-радио и GPS "
    L"снижается и они звучат в фоновом режиме. Чувствительность интеркома, при которой включается этот режим "
    L"фонового звука, можно установить от уровня 1 (наименьшая чувствительность) до уровня 5 (наибольшая "
    L"чувствительность).",
    L"[对讲音频 Veilmix 灵敏度]\n"
    L"在播放叠加音频时如果通过对讲讲话，音乐、FM 收音机和 GPS 的音量将降低并在后台播放。触发此背景音频模式的对讲灵敏度"
    L"可设置为 1 级（最低灵敏度）至 5 级（最高灵敏度）。",
    L"[Sisäpuhelinäänen Veilmix-herkkyys]\n"
    L"Jos puhut sisäpuhelimeen päällekkäisen äänen soidessa, musiikin, FM-radion ja GPS:n äänenvoimakkuutta "
    L"lasketaan ja ne soivat taustalla. Tämän taustaäänitilan käynnistävä sisäpuhelimen herkkyys voidaan asettaa "
    L"tasolta 1 (vähiten herkkä) tasolle 5 (herkin).",
    L"[Citlivost Veilmix interkom-audio]\n"
    L"Pokud během přehrávání překrývajícího zvuku mluvíte přes interkom, hlasitost hudby, rádia FM a GPS se sníží a "
    L"hrají na pozadí. Citlivost interkomu, která tento režim zvuku na pozadí spouští, lze nastavit od úrovně 1 "
    L"(nejnižší citlivost) do úrovně 5 (nejvyšší citlivost).",
    L"[Czułość Veilmix interkom-audio]\n"
    L"Jeśli mówisz przez interkom podczas odtwarzania nakładanego dźwięku, głośność muzyki, radia FM i GPS zostaje "
    L"zmniejszona i grają one w tle. Czułość interkomu, która uruchamia ten tryb dźwięku w tle, można ustawić od "
    L"poziomu 1 (najmniejsza czułość) do poziomu 5 (największa czułość).",
};

// This is the music-only twin of the previous table. In each language its bracketed name is
// identical to that of kBackgroundAudioSensitivityWithRadio, so the two can only be told apart by
// their accessor names in HelpTexts2, never by the text's first line. Its second sentence calls
// the mode a background music mode rather than a background audio mode.
const Translations kBackgroundAudioSensitivityMusicOnly = {
    L"[Intercom-audio Veilmix Sensitivity]\n"
    L"The music volume will be lowered to play in the background if you talk over the intercom while the overlaid "
    L"audio is playing. The intercom sensitivity that activates this background music mode can be set from level 1 "
    L"(least sensitive) to level 5 (most sensitive).",
    L"[Sensibilité Veilmix intercom-audio]\n"
    L"Si vous parlez à l'intercom pendant la lecture de l'audio superposé, le volume de la musique baisse et celle-ci "
    L"passe en arrière-plan. La sensibilité de l'intercom qui déclenche ce mode de musique en arrière-plan peut être "
    L"réglée du niveau 1 (le moins sensible) au niveau 5 (le plus sensible).",
    L"[Intercom-Audio-Veilmix-Empfindlichkeit]\n"
    L"Wenn Sie während der Wiedergabe des überlagerten Audios über die Intercom sprechen, wird die Musik leiser im "
    L"Hintergrund wiedergegeben. Die Intercom-Empfindlichkeit, die diesen Hintergrundmusikmodus auslöst, kann von "
    L"Stufe 1 (am wenigsten empfindlich) bis Stufe 5 (am empfindlichsten) eingestellt werden.",
    L"[Sensibilità Veilmix interfono-audio]\n"
    L"Se si parla tramite interfono mentre è in riproduzione l'audio sovrapposto, il volume della musica viene "
    L"abbassato e la musica prosegue in sottofondo. La sensibilità dell'interfono che attiva questa modalità di "
    L"musica in sottofondo può essere impostata dal livello 1 (meno sensibile) al livello 5 (più sensibile).",
    L"[インターコムオーディオVeilmix感度]\n"
    L"重ねて再生されている音声の再生中にインターコムで話すと、音楽の音量が下がりバックグラウンドで再生されます。この"
    L"バックグラウンドミュージックモードが作動するインターコムの感度は、レベル1（最も低い感度）からレベル5（最も高い"
    L"感度）まで設定できます。",
    L"[인터콤-오디오 Veilmix 감도]\n"
    L"함께 재생되는 오디오가 재생되는 동안 인터콤으로 말하면 음악 볼륨이 낮아져 백그라운드에서 재생됩니다. 이 "
    L"백그라운드 음악 모드를 작동시키는 인터콤 감도는 레벨 1(가장 낮은 감도)부터 레벨 5(가장 높은 감도)까지 설정할 수 "
    L"있습니다.",
    L"[Sensibilidad de Veilmix intercomunicador-audio]\n"
    L"Si habla por el intercomunicador mientras se reproduce el audio superpuesto, el volumen de la música baja y "
    L"esta pasa a sonar en segundo plano. La sensibilidad del intercomunicador que activa este modo de música en "
    L"segundo plano se puede ajustar desde el nivel 1 (menos sensible) hasta el nivel 5 (más sensible).",
    L"[Gevoeligheid intercom-audio Veilmix]\n"
    L"Als u via de intercom praat terwijl de overlappende audio speelt, wordt het muziekvolume verlaagd en speelt de "
    L"muziek op de achtergrond. De intercomgevoeligheid die deze achtergrondmuziekmodus activeert, kan worden "
    L"ingesteld van niveau 1 (minst gevoelig) tot niveau 5 (meest gevoelig).",
    L"[Чувствительность Veilmix интеркома]\n"
    L"Если вы говорите по интеркому во время воспроизведения наложенного звука, громкость музыки снижается и она "
    L"звучит в фоновом режиме. Чувствительность интеркома, при которой включается этот режим фоновой музыки, можно "
    L"установить от уровня 1 (наименьшая чувствительность) до уровня 5 (наибольшая чувствительность).",
    L"[对讲音频 Veilmix 灵敏度]\n"
    L"在播放叠加音频时如果通过对讲讲话，音乐音量将降低并在后台播放。触发此背景音乐模式的对讲灵敏度可设置为 1 级"
    L"（最低灵敏度）至 5 级（最高灵敏度）。",
    L"[Sisäpuhelinäänen Veilmix-herkkyys]\n"
    L"Jos puhut sisäpuhelimeen päällekkäisen äänen soidessa, musiikin äänenvoimakkuutta lasketaan ja se soi "
    L"taustalla. Tämän taustamusiikkitilan käynnistävä sisäpuhelimen herkkyys voidaan asettaa tasolta 1 (vähiten "
    L"herkkä) tasolle 5 (herkin).",
    L"[Citlivost Veilmix interkom-audio]\n"
    L"Pokud během přehrávání překrývajícího zvuku mluvíte přes interkom, hlasitost hudby se sníží a hudba hraje na "
    L"pozadí. Citlivost interkomu, která tento režim hudby na pozadí spouští, lze nastavit od úrovně 1 (nejnižší "
    L"citlivost) do úrovně 5 (nejvyšší citlivost).",
    L"[Czułość Veilmix interkom-audio]\n"
    L"Jeśli mówisz przez interkom podczas odtwarzania nakładanego dźwięku, głośność muzyki zostaje zmniejszona i "
    L"muzyka gra w tle. Czułość interkomu, która uruchamia ten tryb muzyki w tle, można ustawić od poziomu 1 "
    L"(najmniejsza czułość) do poziomu 5 (największa czułość).",
};

// This is a single rule: the background volume can be set only while the background-mix feature is
// on. The body names that feature with the trademark sign in every language. Each entry is one
// line feed long: the bracketed name, then one sentence.
const Translations kBackgroundVolume = {
    L"[Background Volume]\n"
    L"The Background Volume can be adjustable only when the Audio Veilmix™ turns on.",
    L"[Volume d'arrière-plan]\n"
    L"Le volume d'arrière-plan ne peut être réglé que lorsque Audio Veilmix™ est activé.",
    L"[Hintergrundlautstärke]\n"
    L"Die Hintergrundlautstärke kann nur eingestellt werden, wenn Audio Veilmix™ eingeschaltet ist.",
    L"[Volume di sottofondo]\n"
    L"Il volume di sottofondo può essere regolato solo quando Audio Veilmix™ è attivo.",
    L"[バックグラウンド音量]\n"
    L"バックグラウンド音量は、Audio Veilmix™がオンのときのみ調整できます。",
    L"[배경 볼륨]\n"
    L"배경 볼륨은 Audio Veilmix™이(가) 켜져 있을 때만 조절할 수 있습니다.",
    L"[Volumen de fondo]\n"
    L"El volumen de fondo solo se puede ajustar cuando Audio Veilmix™ está activado.",
    L"[Achtergrondvolume]\n"
    L"Het achtergrondvolume kan alleen worden aangepast als Audio Veilmix™ is ingeschakeld.",
    L"[Фоновая громкость]\n"
    L"Фоновую громкость можно настроить, только когда включена функция Audio Veilmix™.",
    L"[背景音量]\n"
    L"仅当 Audio Veilmix™ 开启时才能调节背景音量。",
    L"[Taustaäänenvoimakkuus]\n"
    L"Taustaäänenvoimakkuutta voi säätää vain, kun Audio Veilmix™ on päällä.",
    L"[Hlasitost pozadí]\n"
    L"Hlasitost pozadí lze nastavit pouze tehdy, když je zapnutý Audio Veilmix™.",
    L"[Głośność tła]\n"
    L"Głośność tła można regulować tylko wtedy, gdy funkcja Audio Veilmix™ jest włączona.",
};

// The audio mix text with radio under the Audio Veilmix™ name.
const Translations kBackgroundAudioWithRadio = {
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ enables you to have an intercom conversation and listen to music, the FM radio and GPS "
    L"directions without interruption. GPS directions also come through over music or the FM radio without "
    L"interrupting them. If Audio Veilmix™ is disabled, GPS directions interrupt the intercom, music and the FM "
    L"radio, and talking over the intercom interrupts music and the FM radio.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ vous permet d'avoir une conversation par intercom et d'écouter de la musique, la radio FM et "
    L"les indications du GPS sans interruption. Les indications du GPS se font également entendre par-dessus la "
    L"musique ou la radio FM sans les interrompre. Si Audio Veilmix™ est désactivé, les indications du GPS "
    L"interrompent l'intercom, la musique et la radio FM, et parler à l'intercom interrompt la musique et la radio FM.",
    L"[Audio Veilmix™]\n"
    L"Mit Audio Veilmix™ können Sie ohne Unterbrechung ein Intercom-Gespräch führen und dabei Musik, das FM-Radio "
    L"und GPS-Anweisungen hören. GPS-Anweisungen sind auch über Musik oder FM-Radio hinweg zu hören, ohne diese zu "
    L"unterbrechen. Ist Audio Veilmix™ deaktiviert, unterbrechen GPS-Anweisungen die Intercom, die Musik und das "
    L"FM-Radio, und Sprechen über die Intercom unterbricht Musik und FM-Radio.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ consente di avere una conversazione interfono e di ascoltare musica, la radio FM e le "
    L"indicazioni del GPS senza interruzioni. Le indicazioni del GPS si sentono anche sopra la musica o la radio FM "
    L"senza interromperle. Se Audio Veilmix™ è disattivato, le indicazioni del GPS interrompono l'interfono, la "
    L"musica e la radio FM, e parlare tramite interfono interrompe la musica e la radio FM.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™を使用すると、音楽、FMラジオ、GPSの案内を途切れることなく聞きながらインターコム通話ができます。"
    L"GPSの案内も、音楽やFMラジオを中断せずに重ねて聞こえます。Audio Veilmix™を無効にすると、GPSの案内によって"
    L"インターコム、音楽、FMラジオが中断され、インターコムで話すと音楽とFMラジオが中断されます。",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™을(를) 사용하면 음악, FM 라디오, GPS 안내를 중단 없이 들으면서 인터콤 통화를 할 수 있습니다. "
    L"GPS 안내도 음악이나 FM 라디오를 중단하지 않고 함께 들립니다. Audio Veilmix™을(를) 비활성화하면 GPS 안내가 "
    L"인터콤, 음악, FM 라디오를 중단시키고, 인터콤으로 말하면 음악과 FM 라디오가 중단됩니다.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ le permite mantener una conversación por intercomunicador y escuchar música, la radio FM y las "
    L"indicaciones del GPS sin interrupciones. Las indicaciones del GPS también se oyen por encima de la música o "
    L"de la radio FM sin interrumpirlas. Si Audio Veilmix™ está desactivado, las indicaciones del GPS interrumpen el "
    L"intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.",
    L"[Audio Veilmix™]\n"
    L"Met Audio Veilmix™ kunt u zonder onderbreking een intercomgesprek voeren en naar muziek, de FM-radio en "
    L"GPS-aanwijzingen luisteren. GPS-aanwijzingen zijn ook over muziek of de FM-radio heen te horen zonder deze te "
    L"onderbreken. Als Audio Veilmix™ is uitgeschakeld, onderbreken GPS-aanwijzingen de intercom, muziek en de "
    L"FM-radio, en onderbreekt praten via de intercom muziek en de FM-radio.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ позволяет вести разговор по интеркому и без перерывов слушать музыку, FM-радио и подсказки "
    L"GPS. Подсказки GPS также звучат поверх музыки или FM-радио, не прерывая их. Если функция Audio Veilmix™ "
    L"отключена, подсказки GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает "
    L"музыку и FM-радио.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ 让您可以在进行对讲通话的同时不间断地收听音乐、FM 收音机和 GPS 导航提示。GPS 导航提示也会叠加在"
    L"音乐或 FM 收音机上播放，而不会中断它们。如果禁用 Audio Veilmix™，GPS 导航提示会中断对讲、音乐和 FM 收音机，"
    L"而通过对讲讲话会中断音乐和 FM 收音机。",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ -toiminnolla voit käydä sisäpuhelinkeskustelua ja kuunnella musiikkia, FM-radiota ja "
    L"GPS-ohjeita keskeytyksettä. GPS-ohjeet kuuluvat myös musiikin tai FM-radion päältä keskeyttämättä niitä. Jos "
    L"Audio Veilmix™ ei ole käytössä, GPS-ohjeet keskeyttävät sisäpuhelimen, musiikin ja FM-radion, ja "
    L"sisäpuhelimeen puhuminen keskeyttää musiikin ja FM-radion.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ vám umožňuje vést hovor přes interkom a bez přerušení poslouchat hudbu, rádio FM a pokyny GPS. "
    L"Pokyny GPS zazní i přes hudbu nebo rádio FM, aniž by je přerušily. Je-li Audio Veilmix™ vypnutý, pokyny GPS "
    L"přeruší interkom, hudbu i rádio FM a mluvení přes interkom přeruší hudbu i rádio FM.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ umożliwia prowadzenie rozmowy przez interkom oraz słuchanie muzyki, radia FM i wskazówek GPS "
    L"bez przerw. Wskazówki GPS są również słyszalne na tle muzyki lub radia FM bez ich przerywania. Gdy Audio "
    L"Veilmix™ jest wyłączony, wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom "
    L"przerywa muzykę i radio FM.",
};

// This is the background-mix text without intercom or FM radio. It covers only music and GPS
// directions, and it says that GPS directions interrupt the music when the feature is off. Its
// bracketed name is identical to that of kBackgroundAudioWithRadio, so it too is told apart only
// by its accessor.
const Translations kBackgroundAudio = {
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ enables you to listen to music and GPS directions without interruption. GPS directions come "
    L"through over music without interrupting it. If Audio Veilmix™ is disabled, GPS directions interrupt the "
    L"music.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ vous permet d'écouter de la musique et les indications du GPS sans interruption. Les "
    L"indications du GPS se font entendre par-dessus la musique sans l'interrompre. Si Audio Veilmix™ est "
    L"désactivé, les indications du GPS interrompent la musique.",
    L"[Audio Veilmix™]\n"
    L"Mit Audio Veilmix™ können Sie Musik und GPS-Anweisungen ohne Unterbrechung hören. GPS-Anweisungen sind über "
    L"der Musik zu hören, ohne sie zu unterbrechen. Ist Audio Veilmix™ deaktiviert, unterbrechen GPS-Anweisungen "
    L"die Musik.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ consente di ascoltare musica e indicazioni del GPS senza interruzioni. Le indicazioni del GPS "
    L"si sentono sopra la musica senza interromperla. Se Audio Veilmix™ è disattivato, le indicazioni del GPS "
    L"interrompono la musica.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™を使用すると、音楽とGPSの案内を途切れることなく聞くことができます。GPSの案内は音楽を中断せずに"
    L"重ねて聞こえます。Audio Veilmix™を無効にすると、GPSの案内によって音楽が中断されます。",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™을(를) 사용하면 음악과 GPS 안내를 중단 없이 들을 수 있습니다. GPS 안내는 음악을 중단하지 않고 "
    L"함께 들립니다. Audio Veilmix™을(를) 비활성화하면 GPS 안내가 음악을 중단시킵니다.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ le permite escuchar música e indicaciones del GPS sin interrupciones. Las indicaciones del GPS "
    L"se oyen por encima de la música sin interrumpirla. Si Audio Veilmix™ está desactivado, las indicaciones del "
    L"GPS interrumpen la música.",
    L"[Audio Veilmix™]\n"
    L"Met Audio Veilmix™ kunt u zonder onderbreking naar muziek en GPS-aanwijzingen luisteren. GPS-aanwijzingen "
    L"zijn over de muziek heen te horen zonder deze te onderbreken. Als Audio Veilmix™ is uitgeschakeld, "
    L"onderbreken GPS-aanwijzingen de muziek.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ позволяет без перерывов слушать музыку и подсказки GPS. Подсказки GPS звучат поверх музыки, не "
    L"прерывая её. Если функция Audio Veilmix™ отключена, подсказки GPS прерывают музыку.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ 让您可以不间断地收听音乐和 GPS 导航提示。GPS 导航提示会叠加在音乐上播放，而不会中断音乐。如果"
    L"禁用 Audio Veilmix™，GPS 导航提示会中断音乐。",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ -toiminnolla voit kuunnella musiikkia ja GPS-ohjeita keskeytyksettä. GPS-ohjeet kuuluvat "
    L"musiikin päältä keskeyttämättä sitä. Jos Audio Veilmix™ ei ole käytössä, GPS-ohjeet keskeyttävät musiikin.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ vám umožňuje bez přerušení poslouchat hudbu a pokyny GPS. Pokyny GPS zazní přes hudbu, aniž by "
    L"ji přerušily. Je-li Audio Veilmix™ vypnutý, pokyny GPS přeruší hudbu.",
    L"[Audio Veilmix™]\n"
    L"Audio Veilmix™ umożliwia słuchanie muzyki i wskazówek GPS bez przerw. Wskazówki GPS są słyszalne na tle "
    L"muzyki bez jej przerywania. Gdy Audio Veilmix™ jest wyłączony, wskazówki GPS przerywają muzykę.",
};

// The first sentence gives the behaviour while the option is off: music, FM radio and GPS overlaid
// audio are lowered during an intercom conversation. The second gives the behaviour while it is
// on: the overlaid audio is not lowered. That reading of on and off is the same in all 13 entries.
// kBackgroundAudioVolumeManagement repeats this structure for music alone.
const Translations kBackgroundAudioVolumeManagementWithRadio = {
    L"[Audio Veilmix Volume Management]\n"
    L"The music, FM radio and GPS overlaid audio reduce in volume whenever there is an ongoing intercom "
    L"conversation. If Audio Veilmix Volume Management is enabled, the volume level of the overlaid audio will not "
    L"be reduced during an intercom conversation.",
    L"[Gestion du volume Audio Veilmix]\n"
    L"Le volume de l'audio superposé (musique, radio FM et GPS) baisse pendant toute conversation par intercom. Si "
    L"la gestion du volume Audio Veilmix est activée, le volume de l'audio superposé n'est pas réduit pendant une "
    L"conversation par intercom.",
    L"[Lautstärkeverwaltung für Audio Veilmix]\n"
    L"Die Lautstärke des überlagerten Audios von Musik, FM-Radio und GPS wird während eines laufenden "
    L"Intercom-Gesprächs verringert. Ist die Lautstärkeverwaltung für Audio Veilmix aktiviert, wird die Lautstärke "
    L"des überlagerten Audios während eines Intercom-Gesprächs nicht verringert.",
    L"[Gestione volume Audio Veilmix]\n"
    L"Il volume dell'audio sovrapposto di musica, radio FM e GPS si riduce durante ogni conversazione interfono in "
    L"corso. Se la gestione volume Audio Veilmix è attiva, il volume dell'audio sovrapposto non viene ridotto "
    L"durante una conversazione interfono.",
    L"[Audio Veilmix音量管理]\n"
    L"音楽、FMラジオ、GPSの重ねて再生されている音声は、インターコム通話中は音量が下がります。Audio Veilmix音量管理を"
    L"有効にすると、インターコム通話中も重ねて再生されている音声の音量は下がりません。",
    L"[Audio Veilmix 볼륨 관리]\n"
    L"음악, FM 라디오, GPS의 함께 재생되는 오디오는 인터콤 통화 중에 볼륨이 낮아집니다. Audio Veilmix 볼륨 관리를 "
    L"활성화하면 인터콤 통화 중에도 함께 재생되는 오디오의 볼륨이 낮아지지 않습니다.",
    L"[Gestión de volumen de Audio Veilmix]\n"
    L"El volumen del audio superpuesto de la música, la radio FM y el GPS se reduce siempre que hay una "
    L"conversación por intercomunicador en curso. Si la gestión de volumen de Audio Veilmix está activada, el "
    L"volumen del audio superpuesto no se reduce durante una conversación por intercomunicador.",
    L"[Volumebeheer Audio Veilmix]\n"
    L"Het volume van de overlappende audio van muziek, FM-radio en GPS wordt verlaagd zolang er een intercomgesprek "
    L"gaande is. Als Volumebeheer Audio Veilmix is ingeschakeld, wordt het volume van de overlappende audio tijdens "
    L"een intercomgesprek niet verlaagd.",
    L"[Управление громкостью Audio Veilmix]\n"
    L"Во время разговора по интеркому громкость наложенного звука музыки, FM-радио и GPS снижается. Если функция "
    L"«Управление громкостью Audio Veilmix» включена, громкость наложенного звука во время разговора по интеркому "
    L"не снижается.",
    L"[Audio Veilmix音量管理]\n"
    L"进行对讲通话时，音乐、FM 收音机和 GPS 的叠加音频音量会降低。如果启用 Audio Veilmix音量管理，对讲通话期间叠加"
    L"音频的音量将不会降低。",
    L"[Audio Veilmix -äänenvoimakkuuden hallinta]\n"
    L"Musiikin, FM-radion ja GPS:n päällekkäisen äänen äänenvoimakkuus laskee aina, kun sisäpuhelinkeskustelu on "
    L"käynnissä. Jos Audio Veilmix -äänenvoimakkuuden hallinta on käytössä, päällekkäisen äänen äänenvoimakkuutta ei "
    L"lasketa sisäpuhelinkeskustelun aikana.",
    L"[Správa hlasitosti Audio Veilmix]\n"
    L"Během probíhajícího hovoru přes interkom se hlasitost překrývajícího zvuku hudby, rádia FM a GPS snižuje. "
    L"Je-li zapnutá správa hlasitosti Audio Veilmix, hlasitost překrývajícího zvuku se během hovoru přes interkom "
    L"nesnižuje.",
    L"[Zarządzanie głośnością Audio Veilmix]\n"
    L"Podczas trwającej rozmowy przez interkom głośność nakładanego dźwięku muzyki, radia FM i GPS jest "
    L"zmniejszana. Gdy zarządzanie głośnością Audio Veilmix jest włączone, głośność nakładanego dźwięku nie jest "
    L"zmniejszana podczas rozmowy przez interkom.",
};

// This is the music-only variant of the volume-management text. Its first sentence names only
// music as the overlaid audio, and its second sentence matches the radio variant's. Its bracketed
// name in each language is the same as the radio variant's, so only the accessor name separates
// them in HelpTexts2.
const Translations kBackgroundAudioVolumeManagement = {
    L"[Audio Veilmix Volume Management]\n"
    L"The music overlaid audio reduce in volume whenever there is an ongoing intercom conversation. If Audio "
    L"Veilmix™ Volume Management is enabled, the volume level of the overlaid audio will not be reduced during an "
    L"intercom conversation.",
    L"[Gestion du volume Audio Veilmix]\n"
    L"Le volume de la musique superposée baisse pendant toute conversation par intercom. Si la gestion du volume "
    L"Audio Veilmix™ est activée, le volume de l'audio superposé n'est pas réduit pendant une conversation par "
    L"intercom.",
    L"[Lautstärkeverwaltung für Audio Veilmix]\n"
    L"Die Lautstärke der überlagerten Musik wird während eines laufenden Intercom-Gesprächs verringert. Ist die "
    L"Lautstärkeverwaltung für Audio Veilmix™ aktiviert, wird die Lautstärke des überlagerten Audios während eines "
    L"Intercom-Gesprächs nicht verringert.",
    L"[Gestione volume Audio Veilmix]\n"
    L"Il volume della musica sovrapposta si riduce durante ogni conversazione interfono in corso. Se la gestione "
    L"volume Audio Veilmix™ è attiva, il volume dell'audio sovrapposto non viene ridotto durante una conversazione "
    L"interfono.",
    L"[Audio Veilmix音量管理]\n"
    L"重ねて再生されている音楽は、インターコム通話中は音量が下がります。Audio Veilmix™音量管理を有効にすると、"
    L"インターコム通話中も重ねて再生されている音声の音量は下がりません。",
    L"[Audio Veilmix 볼륨 관리]\n"
    L"함께 재생되는 음악은 인터콤 통화 중에 볼륨이 낮아집니다. Audio Veilmix™ 볼륨 관리를 활성화하면 인터콤 통화 "
    L"중에도 함께 재생되는 오디오의 볼륨이 낮아지지 않습니다.",
    L"[Gestión de volumen de Audio Veilmix]\n"
    L"El volumen de la música superpuesta se reduce siempre que hay una conversación por intercomunicador en curso. "
    L"Si la gestión de volumen de Audio Veilmix™ está activada, el volumen del audio superpuesto no se reduce "
    L"durante una conversación por intercomunicador.",
    L"[Volumebeheer Audio Veilmix]\n"
    L"Het volume van de overlappende muziek wordt verlaagd zolang er een intercomgesprek gaande is. Als "
    L"Volumebeheer Audio Veilmix™ is ingeschakeld, wordt het volume van de overlappende audio tijdens een "
    L"intercomgesprek niet verlaagd.",
    L"[Управление громкостью Audio Veilmix]\n"
    L"Во время разговора по интеркому громкость наложенной музыки снижается. Если функция «Управление громкостью "
    L"Audio Veilmix™» включена, громкость наложенного звука во время разговора по интеркому не снижается.",
    L"[Audio Veilmix音量管理]\n"
    L"进行对讲通话时，叠加的音乐音量会降低。如果启用 Audio Veilmix™ 音量管理，对讲通话期间叠加音频的音量将不会降低。",
    L"[Audio Veilmix -äänenvoimakkuuden hallinta]\n"
    L"Päällekkäisen musiikin äänenvoimakkuus laskee aina, kun sisäpuhelinkeskustelu on käynnissä. Jos Audio "
    L"Veilmix™ -äänenvoimakkuuden hallinta on käytössä, päällekkäisen äänen äänenvoimakkuutta ei lasketa "
    L"sisäpuhelinkeskustelun aikana.",
    L"[Správa hlasitosti Audio Veilmix]\n"
    L"Během probíhajícího hovoru přes interkom se hlasitost překrývající hudby snižuje. Je-li zapnutá správa "
    L"hlasitosti Audio Veilmix™, hlasitost překrývajícího zvuku se během hovoru přes interkom nesnižuje.",
    L"[Zarządzanie głośnością Audio Veilmix]\n"
    L"Podczas trwającej rozmowy przez interkom głośność nakładanej muzyki jest zmniejszana. Gdy zarządzanie "
    L"głośnością Audio Veilmix™ jest włączone, głośność nakładanego dźwięku nie jest zmniejszana podczas rozmowy "
    L"przez interkom.",
};

// This text describes a two-way choice. With intercom first, music is muted during a conversation.
// With music first, no intercom conversation can start while music plays. No entry names a
// default, so none needs updating if one changes.
const Translations kAudioSourcePriority = {
    L"[Audio Source Priority]\n"
    L"Audio Source Priority enables you to select either intercom or music as a priority. If intercom has priority, "
    L"music is muted during an intercom conversation. If music has priority, no intercom conversation is possible "
    L"while music is playing.",
    L"[Priorité de la source audio]\n"
    L"La priorité de la source audio vous permet de donner la priorité soit à l'intercom, soit à la musique. Si "
    L"l'intercom est prioritaire, la musique est coupée pendant une conversation par intercom. Si la musique est "
    L"prioritaire, aucune conversation par intercom n'est possible pendant la lecture de musique.",
    L"[Priorität der Audioquelle]\n"
    L"Mit der Priorität der Audioquelle können Sie entweder der Intercom oder der Musik Vorrang geben. Hat die "
    L"Intercom Vorrang, wird die Musik während eines Intercom-Gesprächs stummgeschaltet. Hat die Musik Vorrang, ist "
    L"während der Musikwiedergabe kein Intercom-Gespräch möglich.",
    L"[Priorità sorgente audio]\n"
    L"La priorità sorgente audio consente di dare la priorità all'interfono oppure alla musica. Se la priorità è "
    L"dell'interfono, la musica viene silenziata durante una conversazione interfono. Se la priorità è della musica, "
    L"non è possibile alcuna conversazione interfono mentre la musica è in riproduzione.",
    L"[オーディオソースの優先順位]\n"
    L"オーディオソースの優先順位では、インターコムと音楽のどちらを優先するかを選択できます。インターコムを優先すると、"
    L"インターコム通話中は音楽がミュートされます。音楽を優先すると、音楽の再生中はインターコム通話ができません。",
    L"[오디오 소스 우선순위]\n"
    L"오디오 소스 우선순위를 사용하면 인터콤과 음악 중 하나를 우선으로 선택할 수 있습니다. 인터콤을 우선으로 하면 "
    L"인터콤 통화 중에 음악이 음소거됩니다. 음악을 우선으로 하면 음악이 재생되는 동안에는 인터콤 통화를 할 수 "
    L"없습니다.",
    L"[Prioridad de fuente de audio]\n"
    L"La prioridad de fuente de audio le permite dar prioridad al intercomunicador o a la música. Si el "
    L"intercomunicador tiene prioridad, la música se silencia durante una conversación por intercomunicador. Si la "
    L"música tiene prioridad, no es posible mantener una conversación por intercomunicador mientras suena la música.",
    L"[Prioriteit audiobron]\n"
    L"Met Prioriteit audiobron kunt u voorrang geven aan de intercom of aan muziek. Heeft de intercom voorrang, dan "
    L"wordt de muziek tijdens een intercomgesprek gedempt. Heeft muziek voorrang, dan is er geen intercomgesprek "
    L"mogelijk terwijl er muziek speelt.",
    L"[Приоритет источника звука]\n"
    L"Приоритет источника звука позволяет выбрать, что важнее: интерком или музыка. Если приоритет у интеркома, во "
    L"время разговора по интеркому музыка отключается. Если приоритет у музыки, разговор по интеркому во время "
    L"воспроизведения музыки невозможен.",
    L"[音频源优先级]\n"
    L"音频源优先级可让您选择对讲或音乐优先。如果对讲优先，对讲通话期间音乐将静音。如果音乐优先，播放音乐时将无法进行"
    L"对讲通话。",
    L"[Äänilähteen etusija]\n"
    L"Äänilähteen etusijalla voit valita, onko sisäpuhelin vai musiikki etusijalla. Jos sisäpuhelin on etusijalla, "
    L"musiikki mykistetään sisäpuhelinkeskustelun ajaksi. Jos musiikki on etusijalla, sisäpuhelinkeskustelu ei ole "
    L"mahdollinen musiikin soidessa.",
    L"[Priorita zdroje zvuku]\n"
    L"Priorita zdroje zvuku vám umožňuje zvolit jako prioritu buď interkom, nebo hudbu. Má-li přednost interkom, "
    L"hudba se během hovoru přes interkom ztlumí. Má-li přednost hudba, není během přehrávání hudby hovor přes "
    L"interkom možný.",
    L"[Priorytet źródła dźwięku]\n"
    L"Priorytet źródła dźwięku pozwala wybrać, czy pierwszeństwo ma interkom, czy muzyka. Gdy pierwszeństwo ma "
    L"interkom, muzyka jest wyciszana podczas rozmowy przez interkom. Gdy pierwszeństwo ma muzyka, rozmowa przez "
    L"interkom nie jest możliwa podczas odtwarzania muzyki.",
};

// A partner edition's feature. Own wording in French, German, Italian,
// Spanish and Dutch; the other languages show the English text.
constexpr const wchar_t* kNavigationInterruptEnglish =
    L"[NavCue Interrupt™]\n"
    L"When NavCue Interrupt™ is enabled, the intercom or FM radio audio is interrupted so that you can hear the "
    L"directions of your smartphone navigator, and it resumes automatically when the directions are finished.";
// This table follows the same pattern as kAudioMixPlain: positions 0, 4, 5 and 8 through 12 hold
// the English pointer, which is 8 of the 13 languages. The bracketed name stays in English in all
// five translated entries.
const Translations kNavigationInterrupt = {
    kNavigationInterruptEnglish,
    L"[NavCue Interrupt™]\n"
    L"Lorsque NavCue Interrupt™ est activé, l'audio de l'intercom ou de la radio FM est interrompu pour que vous "
    L"puissiez entendre les indications du navigateur de votre smartphone, puis reprend automatiquement une fois "
    L"les indications terminées.",
    L"[NavCue Interrupt™]\n"
    L"Ist NavCue Interrupt™ aktiviert, wird das Audio der Intercom oder des FM-Radios unterbrochen, damit Sie die "
    L"Anweisungen des Navigationssystems Ihres Smartphones hören können, und danach automatisch fortgesetzt.",
    L"[NavCue Interrupt™]\n"
    L"Quando NavCue Interrupt™ è attivo, l'audio dell'interfono o della radio FM viene interrotto per consentire di "
    L"ascoltare le indicazioni del navigatore dello smartphone e riprende automaticamente al termine delle "
    L"indicazioni.",
    kNavigationInterruptEnglish,
    kNavigationInterruptEnglish,
    L"[NavCue Interrupt™]\n"
    L"Cuando NavCue Interrupt™ está activado, el audio del intercomunicador o de la radio FM se interrumpe para que "
    L"pueda oír las indicaciones del navegador de su smartphone y se reanuda automáticamente cuando terminan las "
    L"indicaciones.",
    L"[NavCue Interrupt™]\n"
    L"Als NavCue Interrupt™ is ingeschakeld, wordt de audio van de intercom of FM-radio onderbroken zodat u de "
    L"aanwijzingen van de navigatie op uw smartphone kunt horen, en wordt deze automatisch hervat zodra de "
    L"aanwijzingen zijn afgelopen.",
    kNavigationInterruptEnglish,
    kNavigationInterruptEnglish,
    kNavigationInterruptEnglish,
    kNavigationInterruptEnglish,
    kNavigationInterruptEnglish,
};

// --- volume, equaliser and speakers --------------------------------------------

// The first sentence of the boost text with equaliser, on its own.
const Translations kAudioBoostVolume = {
    L"[Audio Boost]\n"
    L"Audio Boost increases the overall maximum volume.",
    L"[Amplification audio]\n"
    L"L'amplification audio augmente le volume maximal global.",
    L"[Audio-Boost]\n"
    L"Audio-Boost erhöht die maximale Gesamtlautstärke.",
    L"[Potenziamento audio]\n"
    L"Il potenziamento audio aumenta il volume massimo complessivo.",
    L"[オーディオブースト]\n"
    L"オーディオブーストは、全体の最大音量を上げます。",
    L"[오디오 부스트]\n"
    L"오디오 부스트는 전체 최대 볼륨을 높입니다.",
    L"[Amplificación de audio]\n"
    L"La amplificación de audio aumenta el volumen máximo general.",
    L"[Audioversterking]\n"
    L"Audioversterking verhoogt het totale maximale volume.",
    L"[Усиление звука]\n"
    L"Усиление звука повышает общую максимальную громкость.",
    L"[音频增强]\n"
    L"音频增强可提高整体最大音量。",
    L"[Äänen tehostus]\n"
    L"Äänen tehostus nostaa suurinta kokonaisäänenvoimakkuutta.",
    L"[Zesílení zvuku]\n"
    L"Zesílení zvuku zvyšuje celkovou maximální hlasitost.",
    L"[Wzmocnienie dźwięku]\n"
    L"Wzmocnienie dźwięku zwiększa ogólną maksymalną głośność.",
};

// In every language, the first sentence of this text is exactly the body of kAudioBoostVolume. The
// two tables are separate literals, so rewording that sentence in one must be copied to the other
// for the short text to stay the first sentence of this one. The remaining sentences explain the
// trade-off: with the boost on, the equaliser has no effect at the maximum volume.
const Translations kAudioBoostWithEqualizer = {
    L"[Audio Boost]\n"
    L"Audio Boost increases the overall maximum volume. When Audio Boost is enabled, the equalizer has no effect at "
    L"the maximum volume and works only at lower volume levels. When Audio Boost is disabled, the equalizer works "
    L"over the whole volume range.",
    L"[Amplification audio]\n"
    L"L'amplification audio augmente le volume maximal global. Lorsque l'amplification audio est activée, "
    L"l'égaliseur n'a aucun effet au volume maximal et ne fonctionne qu'aux niveaux de volume inférieurs. Lorsque "
    L"l'amplification audio est désactivée, l'égaliseur fonctionne sur toute la plage de volume.",
    L"[Audio-Boost]\n"
    L"Audio-Boost erhöht die maximale Gesamtlautstärke. Ist Audio-Boost aktiviert, hat der Equalizer bei maximaler "
    L"Lautstärke keine Wirkung und arbeitet nur bei niedrigeren Lautstärken. Ist Audio-Boost deaktiviert, arbeitet "
    L"der Equalizer über den gesamten Lautstärkebereich.",
    L"[Potenziamento audio]\n"
    L"Il potenziamento audio aumenta il volume massimo complessivo. Quando il potenziamento audio è attivo, "
    L"l'equalizzatore non ha effetto al volume massimo e funziona solo ai livelli di volume inferiori. Quando il "
    L"potenziamento audio è disattivato, l'equalizzatore funziona su tutta la gamma del volume.",
    L"[オーディオブースト]\n"
    L"オーディオブーストは、全体の最大音量を上げます。オーディオブーストを有効にすると、最大音量ではイコライザーは"
    L"効かず、それより低い音量でのみ機能します。オーディオブーストを無効にすると、イコライザーは音量の全範囲で機能"
    L"します。",
    L"[오디오 부스트]\n"
    L"오디오 부스트는 전체 최대 볼륨을 높입니다. 오디오 부스트를 활성화하면 최대 볼륨에서는 이퀄라이저가 적용되지 "
    L"않고 그보다 낮은 볼륨에서만 작동합니다. 오디오 부스트를 비활성화하면 이퀄라이저가 전체 볼륨 범위에서 "
    L"작동합니다.",
    L"[Amplificación de audio]\n"
    L"La amplificación de audio aumenta el volumen máximo general. Si la amplificación de audio está activada, el "
    L"ecualizador no tiene efecto al volumen máximo y solo funciona en niveles de volumen inferiores. Si la "
    L"amplificación de audio está desactivada, el ecualizador funciona en todo el rango de volumen.",
    L"[Audioversterking]\n"
    L"Audioversterking verhoogt het totale maximale volume. Als audioversterking is ingeschakeld, heeft de equalizer "
    L"geen effect op het maximale volume en werkt hij alleen bij lagere volumes. Als audioversterking is "
    L"uitgeschakeld, werkt de equalizer over het hele volumebereik.",
    L"[Усиление звука]\n"
    L"Усиление звука повышает общую максимальную громкость. Когда усиление звука включено, эквалайзер не действует "
    L"на максимальной громкости и работает только на более низких уровнях. Когда усиление звука выключено, "
    L"эквалайзер работает во всём диапазоне громкости.",
    L"[音频增强]\n"
    L"音频增强可提高整体最大音量。启用音频增强后，均衡器在最大音量时不起作用，仅在较低音量下工作。禁用音频增强时，"
    L"均衡器在整个音量范围内工作。",
    L"[Äänen tehostus]\n"
    L"Äänen tehostus nostaa suurinta kokonaisäänenvoimakkuutta. Kun äänen tehostus on käytössä, taajuuskorjain ei "
    L"vaikuta suurimmalla äänenvoimakkuudella vaan toimii vain sitä pienemmillä tasoilla. Kun äänen tehostus ei ole "
    L"käytössä, taajuuskorjain toimii koko äänenvoimakkuusalueella.",
    L"[Zesílení zvuku]\n"
    L"Zesílení zvuku zvyšuje celkovou maximální hlasitost. Je-li zesílení zvuku zapnuté, ekvalizér při maximální "
    L"hlasitosti nepůsobí a funguje jen při nižších úrovních hlasitosti. Je-li zesílení zvuku vypnuté, ekvalizér "
    L"funguje v celém rozsahu hlasitosti.",
    L"[Wzmocnienie dźwięku]\n"
    L"Wzmocnienie dźwięku zwiększa ogólną maksymalną głośność. Gdy wzmocnienie dźwięku jest włączone, korektor nie "
    L"działa przy maksymalnej głośności, a jedynie przy niższych poziomach głośności. Gdy wzmocnienie dźwięku jest "
    L"wyłączone, korektor działa w całym zakresie głośności.",
};

// This is a single sentence: while the option is on, music and FM radio volumes follow the level
// of the surrounding noise. Intercom and phone audio are not mentioned in any language.
const Translations kSmartVolumeControl = {
    L"[Smart Volume Control]\n"
    L"When Smart Volume Control is enabled, music and FM radio volumes are controlled automatically based on the "
    L"level of the environmental noise.",
    L"[Contrôle intelligent du volume]\n"
    L"Lorsque le contrôle intelligent du volume est activé, le volume de la musique et de la radio FM est réglé "
    L"automatiquement en fonction du niveau du bruit ambiant.",
    L"[Intelligente Lautstärkeregelung]\n"
    L"Ist die intelligente Lautstärkeregelung aktiviert, wird die Lautstärke von Musik und FM-Radio automatisch an "
    L"den Pegel der Umgebungsgeräusche angepasst.",
    L"[Controllo intelligente del volume]\n"
    L"Quando il controllo intelligente del volume è attivo, il volume di musica e radio FM viene regolato "
    L"automaticamente in base al livello del rumore ambientale.",
    L"[スマート音量調整]\n"
    L"スマート音量調整を有効にすると、周囲の騒音レベルに応じて音楽とFMラジオの音量が自動的に調整されます。",
    L"[스마트 볼륨 컨트롤]\n"
    L"스마트 볼륨 컨트롤을 활성화하면 주변 소음 수준에 따라 음악과 FM 라디오의 볼륨이 자동으로 조절됩니다.",
    L"[Control inteligente de volumen]\n"
    L"Si el control inteligente de volumen está activado, el volumen de la música y de la radio FM se ajusta "
    L"automáticamente según el nivel del ruido ambiental.",
    L"[Slimme volumeregeling]\n"
    L"Als Slimme volumeregeling is ingeschakeld, wordt het volume van muziek en FM-radio automatisch aangepast aan "
    L"het niveau van het omgevingsgeluid.",
    L"[Интеллектуальная регулировка громкости]\n"
    L"Когда интеллектуальная регулировка громкости включена, громкость музыки и FM-радио автоматически меняется в "
    L"зависимости от уровня окружающего шума.",
    L"[智能音量控制]\n"
    L"启用智能音量控制后，音乐和 FM 收音机的音量会根据环境噪音的大小自动调节。",
    L"[Älykäs äänenvoimakkuuden säätö]\n"
    L"Kun älykäs äänenvoimakkuuden säätö on käytössä, musiikin ja FM-radion äänenvoimakkuutta säädetään "
    L"automaattisesti ympäristön melutason mukaan.",
    L"[Chytré ovládání hlasitosti]\n"
    L"Je-li chytré ovládání hlasitosti zapnuté, hlasitost hudby a rádia FM se automaticky řídí podle úrovně okolního "
    L"hluku.",
    L"[Inteligentna regulacja głośności]\n"
    L"Gdy inteligentna regulacja głośności jest włączona, głośność muzyki i radia FM jest regulowana automatycznie "
    L"w zależności od poziomu hałasu otoczenia.",
};

// One sentence per preset of the equaliser list, named as the list names them.
const Translations kEqualizer = {
    L"[Audio Equalizer]\n"
    L"Increase / decrease the decibel level of different frequency ranges of audio. Off: the sound is not changed. "
    L"Balance: all frequency ranges are set to the same level (0 dB). Bass Boost: raises 20 Hz - 250 Hz. Mid Boost: "
    L"raises 250 Hz - 4 kHz. Treble Boost: raises 4 kHz - 20 kHz.",
    L"[Égaliseur audio]\n"
    L"Augmentez ou diminuez le niveau en décibels des différentes plages de fréquences audio. Désactivé : le son "
    L"n'est pas modifié. Balance : toutes les plages de fréquences sont au même niveau (0 dB). Renforcement des "
    L"basses : renforce 20 Hz - 250 Hz. Renforcement des médiums : renforce 250 Hz - 4 kHz. Accentuation des aigus : "
    L"renforce 4 kHz - 20 kHz.",
    L"[Audio-Equalizer]\n"
    L"Erhöhen oder verringern Sie den Dezibelpegel verschiedener Frequenzbereiche des Audios. Aus: Der Klang wird "
    L"nicht verändert. Balance: Alle Frequenzbereiche haben denselben Pegel (0 dB). Bass Boost: hebt 20 Hz - 250 Hz "
    L"an. Mid Boost: hebt 250 Hz - 4 kHz an. Treble Boost: hebt 4 kHz - 20 kHz an.",
    L"[Equalizzatore audio]\n"
    L"Aumenta o diminuisce il livello in decibel delle diverse gamme di frequenza dell'audio. Disattivato: il suono "
    L"non viene modificato. Bilanciato: tutte le gamme di frequenza hanno lo stesso livello (0 dB). Potenziamento "
    L"bassi: esalta 20 Hz - 250 Hz. Potenziamento medi: esalta 250 Hz - 4 kHz. Potenziamento alti: esalta "
    L"4 kHz - 20 kHz.",
    L"[オーディオイコライザー]\n"
    L"オーディオの各周波数帯域のデシベルレベルを上げ下げします。オフ：音質を変更しません。バランス：すべての周波数帯域を"
    L"同じレベル（0 dB）にします。低音強調：20 Hz - 250 Hzを強調します。中音強調：250 Hz - 4 kHzを強調します。"
    L"高音強調：4 kHz - 20 kHzを強調します。",
    L"[오디오 이퀄라이저]\n"
    L"오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 끄기: 소리를 변경하지 않습니다. 밸런스: 모든 "
    L"주파수 대역을 같은 레벨(0 dB)로 설정합니다. 저음 강화: 20 Hz - 250 Hz를 강화합니다. 중음 강화: "
    L"250 Hz - 4 kHz를 강화합니다. 고음 강화: 4 kHz - 20 kHz를 강화합니다.",
    L"[Ecualizador de audio]\n"
    L"Aumente o reduzca el nivel en decibelios de los distintos rangos de frecuencia del audio. Desactivado: el "
    L"sonido no se modifica. Balance: todos los rangos de frecuencia tienen el mismo nivel (0 dB). Refuerzo de "
    L"graves: realza 20 Hz - 250 Hz. Refuerzo de medios: realza 250 Hz - 4 kHz. Refuerzo de agudos: realza "
    L"4 kHz - 20 kHz.",
    L"[Audio-equalizer]\n"
    L"Verhoog of verlaag het decibelniveau van verschillende frequentiebereiken van de audio. Uit: het geluid wordt "
    L"niet veranderd. Gebalanceerd: alle frequentiebereiken staan op hetzelfde niveau (0 dB). Basversterking: "
    L"versterkt 20 Hz - 250 Hz. Middenversterking: versterkt 250 Hz - 4 kHz. Hogetonenversterking: versterkt "
    L"4 kHz - 20 kHz.",
    L"[Аудиоэквалайзер]\n"
    L"Повышение или понижение уровня в децибелах для разных диапазонов частот звука. Выкл.: звук не изменяется. "
    L"Баланс: все диапазоны частот имеют одинаковый уровень (0 dB). Усиление басов: усиливает 20 Hz - 250 Hz. "
    L"Усиление средних частот: усиливает 250 Hz - 4 kHz. Усиление высоких частот: усиливает 4 kHz - 20 kHz.",
    L"[音频均衡器]\n"
    L"提高或降低音频不同频段的分贝电平。关闭：不改变声音。平衡：所有频段设为相同电平（0 dB）。低音增强：增强 "
    L"20 Hz - 250 Hz。中音增强：增强 250 Hz - 4 kHz。高音增强：增强 4 kHz - 20 kHz。",
    L"[Äänen taajuuskorjain]\n"
    L"Nosta tai laske äänen eri taajuusalueiden desibelitasoa. Pois: ääntä ei muuteta. Tasapaino: kaikki "
    L"taajuusalueet ovat samalla tasolla (0 dB). Bassokorostus: korostaa aluetta 20 Hz - 250 Hz. Keskiäänikorostus: "
    L"korostaa aluetta 250 Hz - 4 kHz. Diskanttikorostus: korostaa aluetta 4 kHz - 20 kHz.",
    L"[Zvukový ekvalizér]\n"
    L"Zvyšte nebo snižte úroveň v decibelech pro různá frekvenční pásma zvuku. Vypnuto: zvuk se nemění. Vyvážený: "
    L"všechna frekvenční pásma mají stejnou úroveň (0 dB). Zesílení basů: zesiluje 20 Hz - 250 Hz. Zesílení středů: "
    L"zesiluje 250 Hz - 4 kHz. Zesílení výšek: zesiluje 4 kHz - 20 kHz.",
    L"[Korektor dźwięku]\n"
    L"Zwiększ lub zmniejsz poziom w decybelach różnych zakresów częstotliwości dźwięku. Wyłączony: dźwięk nie jest "
    L"zmieniany. Zrównoważony: wszystkie zakresy częstotliwości mają ten sam poziom (0 dB). Wzmocnienie basów: "
    L"wzmacnia 20 Hz - 250 Hz. Wzmocnienie tonów średnich: wzmacnia 250 Hz - 4 kHz. Wzmocnienie tonów wysokich: "
    L"wzmacnia 4 kHz - 20 kHz.",
};

// One sentence per preset of the music list.
const Translations kEqualizerMusicPresets = {
    L"[Audio Equalizer]\n"
    L"Increase / decrease the decibel level of different frequency ranges of audio. Music Balance: the most natural "
    L"balance between lows, mids and highs. Music Enhanced: the midrange is lowered slightly. Voice: the midrange "
    L"of the human voice is raised and environmental noise is reduced, for clearer voice communication. Bass Boost: "
    L"raises 130 Hz and below. Treble Boost: raises 6 kHz and above.",
    L"[Égaliseur audio]\n"
    L"Augmentez ou diminuez le niveau en décibels des différentes plages de fréquences audio. Musique équilibrée : "
    L"l'équilibre le plus naturel entre graves, médiums et aigus. Musique améliorée : les médiums sont légèrement "
    L"atténués. Voix : les médiums de la voix humaine sont renforcés et le bruit ambiant est réduit, pour des "
    L"communications vocales plus claires. Renforcement des basses : renforce 130 Hz et moins. Renforcement des "
    L"aigus : renforce 6 kHz et plus.",
    L"[Audio-Equalizer]\n"
    L"Erhöhen oder verringern Sie den Dezibelpegel verschiedener Frequenzbereiche des Audios. Musik ausgewogen: die "
    L"natürlichste Balance zwischen Tiefen, Mitten und Höhen. Musik verbessert: Die Mitten werden leicht abgesenkt. "
    L"Stimme: Die Mitten der menschlichen Stimme werden angehoben und Umgebungsgeräusche verringert, für eine "
    L"klarere Sprachkommunikation. Bassverstärkung: hebt 130 Hz und darunter an. Höhenverstärkung: hebt 6 kHz und "
    L"darüber an.",
    L"[Equalizzatore audio]\n"
    L"Aumenta o diminuisce il livello in decibel delle diverse gamme di frequenza dell'audio. Musica bilanciata: "
    L"l'equilibrio più naturale tra bassi, medi e alti. Musica migliorata: i medi vengono leggermente attenuati. "
    L"Voce: i medi della voce umana vengono esaltati e il rumore ambientale viene ridotto, per comunicazioni vocali "
    L"più chiare. Potenziamento bassi: esalta le frequenze da 130 Hz in giù. Potenziamento alti: esalta le "
    L"frequenze da 6 kHz in su.",
    L"[オーディオイコライザー]\n"
    L"オーディオの各周波数帯域のデシベルレベルを上げ下げします。ミュージックバランス：低音、中音、高音の最も自然な"
    L"バランスです。ミュージック強化：中音域をわずかに下げます。音声：人の声の中音域を強調し、周囲の騒音を抑えて、"
    L"よりクリアな音声通話を実現します。低音強調：130 Hz以下を強調します。高音強調：6 kHz以上を強調します。",
    L"[오디오 이퀄라이저]\n"
    L"오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 음악 밸런스: 저음, 중음, 고음 사이의 가장 자연스러운 "
    L"균형입니다. 음악 향상: 중음역을 약간 낮춥니다. 음성: 사람 목소리의 중음역을 높이고 주변 소음을 줄여 더 선명한 "
    L"음성 통화를 제공합니다. 저음 강화: 130 Hz 이하를 강화합니다. 고음 강화: 6 kHz 이상을 강화합니다.",
    L"[Ecualizador de audio]\n"
    L"Aumente o reduzca el nivel en decibelios de los distintos rangos de frecuencia del audio. Música equilibrada: "
    L"el equilibrio más natural entre graves, medios y agudos. Música mejorada: los medios se reducen ligeramente. "
    L"Voz: se realzan los medios de la voz humana y se reduce el ruido ambiental, para una comunicación de voz más "
    L"clara. Refuerzo de graves: realza 130 Hz e inferiores. Refuerzo de agudos: realza 6 kHz y superiores.",
    L"[Audio-equalizer]\n"
    L"Verhoog of verlaag het decibelniveau van verschillende frequentiebereiken van de audio. Muziek gebalanceerd: "
    L"de meest natuurlijke balans tussen lage, middelste en hoge tonen. Muziek verbeterd: het middengebied wordt "
    L"iets verlaagd. Spraak: het middengebied van de menselijke stem wordt versterkt en omgevingsgeluid wordt "
    L"verminderd, voor duidelijkere spraakcommunicatie. Bass Boost: versterkt 130 Hz en lager. Treble Boost: "
    L"versterkt 6 kHz en hoger.",
    L"[Аудиоэквалайзер]\n"
    L"Повышение или понижение уровня в децибелах для разных диапазонов частот звука. Музыка: баланс — самый "
    L"естественный баланс низких, средних и высоких частот. Музыка: улучшенное звучание — средние частоты немного "
    L"приглушены. Голос — средние частоты человеческого голоса усилены, а окружающий шум снижен для более чёткой "
    L"речевой связи. Усиление басов — усиливает частоты 130 Hz и ниже. Усиление высоких частот — усиливает частоты "
    L"6 kHz и выше.",
    L"[音频均衡器]\n"
    L"提高或降低音频不同频段的分贝电平。音乐平衡：低音、中音和高音之间最自然的平衡。音乐增强：略微降低中音。人声："
    L"增强人声的中音频段并降低环境噪音，使语音通话更清晰。低音增强：增强 130 Hz 及以下频段。高音增强：增强 6 kHz "
    L"及以上频段。",
    L"[Äänen taajuuskorjain]\n"
    L"Nosta tai laske äänen eri taajuusalueiden desibelitasoa. Musiikki tasapainoinen: luonnollisin tasapaino "
    L"bassojen, keskiäänten ja diskanttien välillä. Musiikki parannettu: keskiääniä lasketaan hieman. Puhe: ihmisäänen "
    L"keskiääniä korostetaan ja ympäristön melua vähennetään, jolloin puheyhteys on selkeämpi. Bassonvahvistus: "
    L"korostaa taajuuksia 130 Hz ja alle. Diskantinvahvistus: korostaa taajuuksia 6 kHz ja yli.",
    L"[Zvukový ekvalizér]\n"
    L"Zvyšte nebo snižte úroveň v decibelech pro různá frekvenční pásma zvuku. Hudba vyvážená: nejpřirozenější "
    L"vyvážení hloubek, středů a výšek. Hudba vylepšená: středy jsou mírně utlumené. Hlas: středy lidského hlasu "
    L"jsou zesílené a okolní hluk je potlačený pro srozumitelnější hlasovou komunikaci. Zesílení basů: zesiluje "
    L"130 Hz a níže. Zesílení výšek: zesiluje 6 kHz a výše.",
    L"[Korektor dźwięku]\n"
    L"Zwiększ lub zmniejsz poziom w decybelach różnych zakresów częstotliwości dźwięku. Muzyka zrównoważona: "
    L"najbardziej naturalna równowaga między basami, środkiem i wysokimi tonami. Muzyka wzmocniona: środek pasma "
    L"jest lekko obniżony. Głos: środek pasma ludzkiego głosu jest wzmocniony, a hałas otoczenia zmniejszony, co "
    L"zapewnia wyraźniejszą komunikację głosową. Wzmocnienie basów: wzmacnia 130 Hz i niżej. Wzmocnienie tonów "
    L"wysokich: wzmacnia 6 kHz i wyżej.",
};

// The music presets text without its frequencies.
const Translations kEqualizerMusicPresetsShort = {
    L"[Audio Equalizer]\n"
    L"Increase / decrease the decibel level of different frequency ranges of audio. Music Balance: the most natural "
    L"balance between lows, mids and highs. Music Enhanced: the midrange is lowered slightly. Voice: the midrange "
    L"of the human voice is raised and environmental noise is reduced, for clearer voice communication. Bass Boost: "
    L"raises the bass. Treble Boost: raises the treble.",
    L"[Égaliseur audio]\n"
    L"Augmentez ou diminuez le niveau en décibels des différentes plages de fréquences audio. Musique équilibrée : "
    L"l'équilibre le plus naturel entre graves, médiums et aigus. Musique améliorée : les médiums sont légèrement "
    L"atténués. Voix : les médiums de la voix humaine sont renforcés et le bruit ambiant est réduit, pour des "
    L"communications vocales plus claires. Renforcement des basses : renforce les graves. Renforcement des aigus : "
    L"renforce les aigus.",
    L"[Audio-Equalizer]\n"
    L"Erhöhen oder verringern Sie den Dezibelpegel verschiedener Frequenzbereiche des Audios. Musik ausgewogen: die "
    L"natürlichste Balance zwischen Tiefen, Mitten und Höhen. Musik verbessert: Die Mitten werden leicht abgesenkt. "
    L"Stimme: Die Mitten der menschlichen Stimme werden angehoben und Umgebungsgeräusche verringert, für eine "
    L"klarere Sprachkommunikation. Bassverstärkung: hebt die Tiefen an. Höhenverstärkung: hebt die Höhen an.",
    L"[Equalizzatore audio]\n"
    L"Aumenta o diminuisce il livello in decibel delle diverse gamme di frequenza dell'audio. Musica bilanciata: "
    L"l'equilibrio più naturale tra bassi, medi e alti. Musica migliorata: i medi vengono leggermente attenuati. "
    L"Voce: i medi della voce umana vengono esaltati e il rumore ambientale viene ridotto, per comunicazioni vocali "
    L"più chiare. Potenziamento bassi: esalta i bassi. Potenziamento alti: esalta gli alti.",
    L"[オーディオイコライザー]\n"
    L"オーディオの各周波数帯域のデシベルレベルを上げ下げします。ミュージックバランス：低音、中音、高音の最も自然な"
    L"バランスです。ミュージック強化：中音域をわずかに下げます。音声：人の声の中音域を強調し、周囲の騒音を抑えて、"
    L"よりクリアな音声通話を実現します。低音強調：低音域を強調します。高音強調：高音域を強調します。",
    L"[오디오 이퀄라이저]\n"
    L"오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 음악 밸런스: 저음, 중음, 고음 사이의 가장 자연스러운 "
    L"균형입니다. 음악 향상: 중음역을 약간 낮춥니다. 음성: 사람 목소리의 중음역을 높이고 주변 소음을 줄여 더 선명한 "
    L"음성 통화를 제공합니다. 저음 강화: 저음역을 강화합니다. 고음 강화: 고음역을 강화합니다.",
    L"[Ecualizador de audio]\n"
    L"Aumente o reduzca el nivel en decibelios de los distintos rangos de frecuencia del audio. Música equilibrada: "
    L"el equilibrio más natural entre graves, medios y agudos. Música mejorada: los medios se reducen ligeramente. "
    L"Voz: se realzan los medios de la voz humana y se reduce el ruido ambiental, para una comunicación de voz más "
    L"clara. Refuerzo de graves: realza los graves. Refuerzo de agudos: realza los agudos.",
    L"[Audio-equalizer]\n"
    L"Verhoog of verlaag het decibelniveau van verschillende frequentiebereiken van de audio. Muziek gebalanceerd: "
    L"de meest natuurlijke balans tussen lage, middelste en hoge tonen. Muziek verbeterd: het middengebied wordt "
    L"iets verlaagd. Spraak: het middengebied van de menselijke stem wordt versterkt en omgevingsgeluid wordt "
    L"verminderd, voor duidelijkere spraakcommunicatie. Bass Boost: versterkt de lage tonen. Treble Boost: "
    L"versterkt de hoge tonen.",
    L"[Аудиоэквалайзер]\n"
    L"Повышение или понижение уровня в децибелах для разных диапазонов частот звука. Музыка: баланс — самый "
    L"естественный баланс низких, средних и высоких частот. Музыка: улучшенное звучание — средние частоты немного "
    L"приглушены. Голос — средние частоты человеческого голоса усилены, а окружающий шум снижен для более чёткой "
    L"речевой связи. Усиление басов — усиливает низкие частоты. Усиление высоких частот — усиливает высокие частоты.",
    L"[音频均衡器]\n"
    L"提高或降低音频不同频段的分贝电平。音乐平衡：低音、中音和高音之间最自然的平衡。音乐增强：略微降低中音。人声："
    L"增强人声的中音频段并降低环境噪音，使语音通话更清晰。低音增强：增强低音频段。高音增强：增强高音频段。",
    L"[Äänen taajuuskorjain]\n"
    L"Nosta tai laske äänen eri taajuusalueiden desibelitasoa. Musiikki tasapainoinen: luonnollisin tasapaino "
    L"bassojen, keskiäänten ja diskanttien välillä. Musiikki parannettu: keskiääniä lasketaan hieman. Puhe: ihmisäänen "
    L"keskiääniä korostetaan ja ympäristön melua vähennetään, jolloin puheyhteys on selkeämpi. Bassonvahvistus: "
    L"korostaa bassoja. Diskantinvahvistus: korostaa diskantteja.",
    L"[Zvukový ekvalizér]\n"
    L"Zvyšte nebo snižte úroveň v decibelech pro různá frekvenční pásma zvuku. Hudba vyvážená: nejpřirozenější "
    L"vyvážení hloubek, středů a výšek. Hudba vylepšená: středy jsou mírně utlumené. Hlas: středy lidského hlasu "
    L"jsou zesílené a okolní hluk je potlačený pro srozumitelnější hlasovou komunikaci. Zesílení basů: zesiluje "
    L"hloubky. Zesílení výšek: zesiluje výšky.",
    L"[Korektor dźwięku]\n"
    L"Zwiększ lub zmniejsz poziom w decybelach różnych zakresów częstotliwości dźwięku. Muzyka zrównoważona: "
    L"najbardziej naturalna równowaga między basami, środkiem i wysokimi tonami. Muzyka wzmocniona: środek pasma "
    L"jest lekko obniżony. Głos: środek pasma ludzkiego głosu jest wzmocniony, a hałas otoczenia zmniejszony, co "
    L"zapewnia wyraźniejszą komunikację głosową. Wzmocnienie basów: wzmacnia basy. Wzmocnienie tonów wysokich: "
    L"wzmacnia wysokie tony.",
};

// The body quotes the setting's name in each language's own quotation marks: curly double quotes,
// guillemets, low-high German marks, Japanese corner brackets, Finnish right-pointing marks and
// others. These are wide characters inside the literal rather than escapes, so the file must be
// read in the encoding it was written in for the quotes to survive.
const Translations kHdSpeakerAccessory = {
    L"[HD Speaker Accessory]\n"
    L"If the “HD Speaker Accessory” setting is activated, you can hear optimal sound from the connected HD "
    L"speakers.",
    L"[Accessoire haut-parleurs HD]\n"
    L"Si le réglage « Accessoire haut-parleurs HD » est activé, vous bénéficiez d'un son optimal avec les "
    L"haut-parleurs HD connectés.",
    L"[HD-Lautsprecherzubehör]\n"
    L"Ist die Einstellung „HD-Lautsprecherzubehör“ aktiviert, hören Sie über die angeschlossenen HD-Lautsprecher "
    L"einen optimalen Klang.",
    L"[Accessorio altoparlanti HD]\n"
    L"Se l'impostazione “Accessorio altoparlanti HD” è attiva, è possibile ascoltare un suono ottimale dagli "
    L"altoparlanti HD collegati.",
    L"[HDスピーカーアクセサリー]\n"
    L"「HDスピーカーアクセサリー」設定を有効にすると、接続したHDスピーカーから最適なサウンドを聞くことができます。",
    L"[HD 스피커 액세서리]\n"
    L"“HD 스피커 액세서리” 설정을 활성화하면 연결된 HD 스피커에서 최적의 사운드를 들을 수 있습니다.",
    L"[Accesorio de altavoces HD]\n"
    L"Si el ajuste «Accesorio de altavoces HD» está activado, podrá oír un sonido óptimo a través de los altavoces "
    L"HD conectados.",
    L"[HD-luidsprekeraccessoire]\n"
    L"Als de instelling ‘HD-luidsprekeraccessoire’ is ingeschakeld, hoort u optimaal geluid uit de aangesloten "
    L"HD-luidsprekers.",
    L"[Аксессуар HD-динамиков]\n"
    L"Если параметр «Аксессуар HD-динамиков» включён, подключённые HD-динамики обеспечивают оптимальное звучание.",
    L"[HD 扬声器配件]\n"
    L"如果启用“HD 扬声器配件”设置，您可以从连接的 HD 扬声器中听到最佳音效。",
    L"[HD-kaiutinlisävaruste]\n"
    L"Kun asetus ”HD-kaiutinlisävaruste” on käytössä, kuulet liitetyistä HD-kaiuttimista optimaalisen äänen.",
    L"[Příslušenství HD reproduktorů]\n"
    L"Je-li zapnuté nastavení „Příslušenství HD reproduktorů“, uslyšíte z připojených HD reproduktorů optimální "
    L"zvuk.",
    L"[Akcesorium głośników HD]\n"
    L"Gdy ustawienie „Akcesorium głośników HD” jest włączone, z podłączonych głośników HD słychać optymalny dźwięk.",
};

// This is one sentence asking the user to pick the speaker type. No entry lists the choices, so
// adding or renaming a speaker option needs no change here.
const Translations kSpeakers = {
    L"[Speakers]\n"
    L"Select your speakers correctly to enjoy optimized audio quality.",
    L"[Haut-parleurs]\n"
    L"Sélectionnez correctement vos haut-parleurs pour profiter d'une qualité audio optimisée.",
    L"[Lautsprecher]\n"
    L"Wählen Sie Ihre Lautsprecher richtig aus, um eine optimierte Audioqualität zu genießen.",
    L"[Altoparlanti]\n"
    L"Selezionare correttamente gli altoparlanti per ottenere una qualità audio ottimizzata.",
    L"[スピーカー]\n"
    L"最適な音質でお楽しみいただくために、お使いのスピーカーを正しく選択してください。",
    L"[스피커]\n"
    L"최적화된 음질을 즐기려면 사용 중인 스피커를 올바르게 선택하십시오.",
    L"[Altavoces]\n"
    L"Seleccione correctamente sus altavoces para disfrutar de una calidad de audio optimizada.",
    L"[Luidsprekers]\n"
    L"Selecteer uw luidsprekers correct om te genieten van een geoptimaliseerde geluidskwaliteit.",
    L"[Динамики]\n"
    L"Правильно выберите свои динамики, чтобы получить оптимальное качество звука.",
    L"[扬声器]\n"
    L"请正确选择您的扬声器，以享受优化的音质。",
    L"[Kaiuttimet]\n"
    L"Valitse kaiuttimesi oikein, niin saat optimoidun äänenlaadun.",
    L"[Reproduktory]\n"
    L"Správně vyberte své reproduktory, abyste si užili optimalizovanou kvalitu zvuku.",
    L"[Głośniki]\n"
    L"Prawidłowo wybierz głośniki, aby cieszyć się zoptymalizowaną jakością dźwięku.",
};

// --- voice prompts and languages -----------------------------------------------

const Translations kVoicePrompt = {
    L"[Voice Prompt]\n"
    L"If disabled, the audio messages of the system are reduced to essential and necessary messages.",
    L"[Messages vocaux]\n"
    L"S'ils sont désactivés, les messages audio du système sont limités aux messages essentiels et nécessaires.",
    L"[Sprachansagen]\n"
    L"Wenn deaktiviert, werden die Audiomeldungen des Systems auf die wesentlichen und notwendigen Meldungen "
    L"beschränkt.",
    L"[Messaggi vocali]\n"
    L"Se disattivati, i messaggi audio del sistema vengono ridotti a quelli essenziali e necessari.",
    L"[音声ガイダンス]\n"
    L"無効にすると、システムの音声メッセージは必要不可欠なものだけになります。",
    L"[음성 안내]\n"
    L"비활성화하면 시스템의 음성 메시지가 꼭 필요한 필수 메시지로만 줄어듭니다.",
    L"[Indicaciones de voz]\n"
    L"Si se desactivan, los mensajes de audio del sistema se reducen a los mensajes esenciales y necesarios.",
    L"[Gesproken meldingen]\n"
    L"Indien uitgeschakeld, worden de audioberichten van het systeem beperkt tot de essentiële en noodzakelijke "
    L"berichten.",
    L"[Голосовые подсказки]\n"
    L"Если подсказки отключены, звуковые сообщения системы сокращаются до самых важных и необходимых.",
    L"[语音提示]\n"
    L"禁用后，系统的语音消息将仅保留必要的基本消息。",
    L"[Ääniopasteet]\n"
    L"Kun toiminto ei ole käytössä, järjestelmän ääniviestit rajoitetaan olennaisiin ja välttämättömiin viesteihin.",
    L"[Hlasové výzvy]\n"
    L"Jsou-li vypnuté, zvukové zprávy systému se omezí na zásadní a nezbytné zprávy.",
    L"[Komunikaty głosowe]\n"
    L"Po wyłączeniu komunikaty dźwiękowe systemu zostają ograniczone do niezbędnych i koniecznych komunikatów.",
};

// The three language texts: one explanation under three names.
const Translations kLanguage = {
    L"[Language]\n"
    L"Select your voice prompt language.",
    L"[Langue]\n"
    L"Sélectionnez la langue des messages vocaux.",
    L"[Sprache]\n"
    L"Wählen Sie die Sprache der Sprachansagen.",
    L"[Lingua]\n"
    L"Selezionare la lingua dei messaggi vocali.",
    L"[言語]\n"
    L"音声ガイダンスの言語を選択してください。",
    L"[언어]\n"
    L"음성 안내 언어를 선택하십시오.",
    L"[Idioma]\n"
    L"Seleccione el idioma de las indicaciones de voz.",
    L"[Taal]\n"
    L"Selecteer de taal van de gesproken meldingen.",
    L"[Язык]\n"
    L"Выберите язык голосовых подсказок.",
    L"[语言]\n"
    L"请选择语音提示语言。",
    L"[Kieli]\n"
    L"Valitse ääniopasteiden kieli.",
    L"[Jazyk]\n"
    L"Vyberte jazyk hlasových výzev.",
    L"[Język]\n"
    L"Wybierz język komunikatów głosowych.",
};

// Each entry here has the same body, sentence for sentence, as the entry for that language in
// kLanguage and kHeadsetLanguage. Only the bracketed name differs. The three tables are separate
// literals, so a change to the shared sentence must be made in all three.
const Translations kUnitLanguage = {
    L"[Unit Language]\n"
    L"Select your voice prompt language.",
    L"[Langue de l'unité]\n"
    L"Sélectionnez la langue des messages vocaux.",
    L"[Gerätesprache]\n"
    L"Wählen Sie die Sprache der Sprachansagen.",
    L"[Lingua dell'unità]\n"
    L"Selezionare la lingua dei messaggi vocali.",
    L"[本体の言語]\n"
    L"音声ガイダンスの言語を選択してください。",
    L"[유닛 언어]\n"
    L"음성 안내 언어를 선택하십시오.",
    L"[Idioma de la unidad]\n"
    L"Seleccione el idioma de las indicaciones de voz.",
    L"[Taal van het apparaat]\n"
    L"Selecteer de taal van de gesproken meldingen.",
    L"[Язык устройства]\n"
    L"Выберите язык голосовых подсказок.",
    L"[设备语言]\n"
    L"请选择语音提示语言。",
    L"[Laitteen kieli]\n"
    L"Valitse ääniopasteiden kieli.",
    L"[Jazyk jednotky]\n"
    L"Vyberte jazyk hlasových výzev.",
    L"[Język urządzenia]\n"
    L"Wybierz język komunikatów głosowych.",
};

// This is the third of the language texts. Its bodies match those of kLanguage and kUnitLanguage,
// and its bracketed name refers to the headset.
const Translations kHeadsetLanguage = {
    L"[Headset Language]\n"
    L"Select your voice prompt language.",
    L"[Langue du casque]\n"
    L"Sélectionnez la langue des messages vocaux.",
    L"[Headset-Sprache]\n"
    L"Wählen Sie die Sprache der Sprachansagen.",
    L"[Lingua dell'auricolare]\n"
    L"Selezionare la lingua dei messaggi vocali.",
    L"[ヘッドセットの言語]\n"
    L"音声ガイダンスの言語を選択してください。",
    L"[헤드셋 언어]\n"
    L"음성 안내 언어를 선택하십시오.",
    L"[Idioma del auricular]\n"
    L"Seleccione el idioma de las indicaciones de voz.",
    L"[Taal van de headset]\n"
    L"Selecteer de taal van de gesproken meldingen.",
    L"[Язык гарнитуры]\n"
    L"Выберите язык голосовых подсказок.",
    L"[耳机语言]\n"
    L"请选择语音提示语言。",
    L"[Kuulokkeen kieli]\n"
    L"Valitse ääniopasteiden kieli.",
    L"[Jazyk headsetu]\n"
    L"Vyberte jazyk hlasových výzev.",
    L"[Język zestawu słuchawkowego]\n"
    L"Wybierz język komunikatów głosowych.",
};

}  // namespace

// Each accessor in this file is this one-line pattern: it hands its table and the caller's
// language to TextIn and returns TextIn's result. There is no formatting step, because no text
// here holds a '%'. What a language outside the table's range yields is decided by TextIn, not
// here. This accessor returns the five-level VOX sensitivity text, whose default line only some
// languages carry.
CString HelpTextVoxSensitivityShort(int language) { return TextIn(kVoxSensitivityShort, language); }
// This returns the three-level variant (High, Medium, Low), which states a default of Medium in
// every language.
CString HelpTextVoxSensitivityHighMediumLow(int language) { return TextIn(kVoxSensitivityHighMediumLow, language); }
// This returns the mesh intercom VOX text, which puts its default of 3 in the bracketed name
// rather than in the body.
CString HelpTextMeshVoxSensitivity(int language) { return TextIn(kMeshVoxSensitivity, language); }
// This returns the one-sentence audio-mix text, which is shown in English in eight of the thirteen
// languages.
CString HelpTextAudioMixPlain(int language) { return TextIn(kAudioMixPlain, language); }
// This returns the full audio-mix text naming music, FM radio and GPS directions, whose sentences
// kBackgroundAudioWithRadio repeats under another name.
CString HelpTextAudioMixWithRadio(int language) { return TextIn(kAudioMixWithRadio, language); }
// This returns the music-only audio-mix sentence.
CString HelpTextAudioMixMusicOnly(int language) { return TextIn(kAudioMixMusicOnly, language); }
// This returns the text about overlaid audio lowered in the background during an intercom
// conversation.
CString HelpTextIntercomAudioMix(int language) { return TextIn(kIntercomAudioMix, language); }
// This returns the background-sensitivity text that lists music, FM radio and GPS, with the range
// from 1 (least sensitive) to 5 (most sensitive).
CString HelpTextBackgroundAudioSensitivityWithRadio(int language) {
  return TextIn(kBackgroundAudioSensitivityWithRadio, language);
}
// This returns the music-only twin, whose bracketed name is the same as the radio variant's in
// every language.
CString HelpTextBackgroundAudioSensitivityMusicOnly(int language) {
  return TextIn(kBackgroundAudioSensitivityMusicOnly, language);
}
// This returns the rule that the background volume can be set only while the background mix is on.
CString HelpTextBackgroundVolume(int language) { return TextIn(kBackgroundVolume, language); }
// This returns the radio variant of the background-mix text, which has the same sentences as
// kAudioMixWithRadio under the trademarked background-mix name.
CString HelpTextBackgroundAudioWithRadio(int language) { return TextIn(kBackgroundAudioWithRadio, language); }
// This returns the background-mix text limited to music and GPS directions.
CString HelpTextBackgroundAudio(int language) { return TextIn(kBackgroundAudio, language); }
// This returns the volume-management text listing music, FM radio and GPS as the overlaid audio.
CString HelpTextBackgroundAudioVolumeManagementWithRadio(int language) {
  return TextIn(kBackgroundAudioVolumeManagementWithRadio, language);
}
// This returns the music-only volume-management text, which has the same bracketed name as the
// radio variant.
CString HelpTextBackgroundAudioVolumeManagement(int language) {
  return TextIn(kBackgroundAudioVolumeManagement, language);
}
// This returns the text for the choice between intercom and music priority.
CString HelpTextAudioSourcePriority(int language) { return TextIn(kAudioSourcePriority, language); }
// This returns the navigation-interrupt text, which is English in eight of the thirteen languages.
CString HelpTextNavigationInterrupt(int language) { return TextIn(kNavigationInterrupt, language); }
// This returns the one-sentence boost text, which is the first sentence of the equaliser variant.
CString HelpTextAudioBoostVolume(int language) { return TextIn(kAudioBoostVolume, language); }
// This returns the boost text that adds the equaliser trade-off at maximum volume.
CString HelpTextAudioBoostWithEqualizer(int language) { return TextIn(kAudioBoostWithEqualizer, language); }
// This returns the text on volume that follows the surrounding noise.
CString HelpTextSmartVolumeControl(int language) { return TextIn(kSmartVolumeControl, language); }
// This returns the five-preset equaliser text, with the bands 20 Hz to 250 Hz, 250 Hz to 4 kHz and
// 4 kHz to 20 kHz, which meet at 250 Hz and at 4 kHz.
CString HelpTextEqualizer(int language) { return TextIn(kEqualizer, language); }
// This returns the music-list equaliser text, with bass at 130 Hz and below and treble at 6 kHz
// and above.
CString HelpTextEqualizerMusicPresets(int language) { return TextIn(kEqualizerMusicPresets, language); }
// This returns the same music-list text with its two frequency limits replaced by the words bass
// and treble.
CString HelpTextEqualizerMusicPresetsShort(int language) { return TextIn(kEqualizerMusicPresetsShort, language); }
// This returns the HD speaker accessory text, which quotes the setting's name in each language's
// own quotation marks.
CString HelpTextHdSpeakerAccessory(int language) { return TextIn(kHdSpeakerAccessory, language); }
// This returns the one-sentence speaker selection text.
CString HelpTextSpeakers(int language) { return TextIn(kSpeakers, language); }
// This returns the text on cutting the system's audio messages down to the essential ones.
CString HelpTextVoicePrompt(int language) { return TextIn(kVoicePrompt, language); }
// This returns the first of three language texts that share one body and differ only in their
// bracketed names.
CString HelpTextLanguage(int language) { return TextIn(kLanguage, language); }
// This returns the unit variant of the shared language text.
CString HelpTextUnitLanguage(int language) { return TextIn(kUnitLanguage, language); }
// This returns the headset variant of the shared language text.
CString HelpTextHeadsetLanguage(int language) { return TextIn(kHeadsetLanguage, language); }

// This builds a new vector on each call, with one entry per table in this file, 28 in all, in the
// order the tables are declared. Each name is the exact spelling of the accessor that returns the
// table, and each pointer refers to a namespace-scope constant that lives as long as the program,
// so the entries never dangle. isNote is false in every entry, because every text here opens with
// a bracketed name and a line feed. A table added to the file is left out of the all-text checks
// unless it also gets an entry here.
std::vector<HelpTextSource> HelpTexts2() {
  // The braced list initialises each HelpTextSource in its field order (name, then text, then
  // isNote). The outer braces build the returned vector from that list. A duplicated or misspelt
  // name goes through unnoticed, because nothing here compares the names with the accessors.
  return {
      {"HelpTextVoxSensitivityShort", &kVoxSensitivityShort, false},
      {"HelpTextVoxSensitivityHighMediumLow", &kVoxSensitivityHighMediumLow, false},
      {"HelpTextMeshVoxSensitivity", &kMeshVoxSensitivity, false},
      {"HelpTextAudioMixPlain", &kAudioMixPlain, false},
      {"HelpTextAudioMixWithRadio", &kAudioMixWithRadio, false},
      {"HelpTextAudioMixMusicOnly", &kAudioMixMusicOnly, false},
      {"HelpTextIntercomAudioMix", &kIntercomAudioMix, false},
      {"HelpTextBackgroundAudioSensitivityWithRadio", &kBackgroundAudioSensitivityWithRadio, false},
      {"HelpTextBackgroundAudioSensitivityMusicOnly", &kBackgroundAudioSensitivityMusicOnly, false},
      {"HelpTextBackgroundVolume", &kBackgroundVolume, false},
      {"HelpTextBackgroundAudioWithRadio", &kBackgroundAudioWithRadio, false},
      {"HelpTextBackgroundAudio", &kBackgroundAudio, false},
      {"HelpTextBackgroundAudioVolumeManagementWithRadio", &kBackgroundAudioVolumeManagementWithRadio, false},
      {"HelpTextBackgroundAudioVolumeManagement", &kBackgroundAudioVolumeManagement, false},
      {"HelpTextAudioSourcePriority", &kAudioSourcePriority, false},
      {"HelpTextNavigationInterrupt", &kNavigationInterrupt, false},
      {"HelpTextAudioBoostVolume", &kAudioBoostVolume, false},
      {"HelpTextAudioBoostWithEqualizer", &kAudioBoostWithEqualizer, false},
      {"HelpTextSmartVolumeControl", &kSmartVolumeControl, false},
      {"HelpTextEqualizer", &kEqualizer, false},
      {"HelpTextEqualizerMusicPresets", &kEqualizerMusicPresets, false},
      {"HelpTextEqualizerMusicPresetsShort", &kEqualizerMusicPresetsShort, false},
      {"HelpTextHdSpeakerAccessory", &kHdSpeakerAccessory, false},
      {"HelpTextSpeakers", &kSpeakers, false},
      {"HelpTextVoicePrompt", &kVoicePrompt, false},
      {"HelpTextLanguage", &kLanguage, false},
      {"HelpTextUnitLanguage", &kUnitLanguage, false},
      {"HelpTextHeadsetLanguage", &kHeadsetLanguage, false},
  };
}

}  // namespace help
