/*
 * Holds the help texts and notes for device settings in thirteen interface languages, one
 * Translations table of thirteen entries per text, in the order English, French, German, Italian,
 * Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish. Each getter hands
 * its table and the language to TextIn and returns the result. HelpTextEdr alone fills a
 * placeholder itself, with the support address, and HelpTextVideoMode first picks one of two
 * tables from the firmware's major and minor number. Every other %s stays in the returned text for
 * the caller to fill. HelpTexts1 lists every table under its getter's name for code that walks all
 * texts.
 */
#include "text/help_texts_1.h"

#include "model/firmware_range.h"
#include "text/support_contact.h"

namespace help {
namespace {

// --- brake signal and camera -------------------------------------------------

// Own wording in French, German, Italian, Spanish and Dutch; the other
// languages show the English text.
constexpr const wchar_t* kEssSensitivityEnglish =
    L"[ESS Sensitivity]\n"
    L"Low level: the brake light is activated only if you brake hard.\n"
    L"High level: the brake light  is activated even if you brake softly.";
// Slots without their own wording hold the same kEssSensitivityEnglish pointer, so the Japanese,
// Korean, Russian, Chinese, Finnish, Czech and Polish slots show identical English text and change
// together when that constant is edited. A new translation replaces the pointer in its own slot.
// The position of an entry, not its content, decides its language, so all thirteen entries must
// stay in order. No entry, English or translated, holds a placeholder.
const Translations kEssSensitivity = {
    kEssSensitivityEnglish,
    L"[Sensibilité ESS]\n"
    L"Niveau bas : le feu stop ne s'allume qu'en cas de freinage brusque.\n"
    L"Niveau haut : le feu stop s'allume même lors d'un freinage léger.",
    L"[ESS-Empfindlichkeit]\n"
    L"Niedrige Stufe: Das Bremslicht leuchtet nur bei starkem Bremsen auf.\n"
    L"Hohe Stufe: Das Bremslicht leuchtet auch bei sanftem Bremsen auf.",
    L"[Sensibilità ESS]\n"
    L"Livello basso: la luce di stop si attiva solo in caso di frenata brusca.\n"
    L"Livello alto: la luce di stop si attiva anche in caso di frenata leggera.",
    kEssSensitivityEnglish,
    kEssSensitivityEnglish,
    L"[Sensibilidad ESS]\n"
    L"Nivel bajo: la luz de freno solo se activa al frenar con fuerza.\n"
    L"Nivel alto: la luz de freno se activa incluso al frenar suavemente.",
    L"[ESS-gevoeligheid]\n"
    L"Laag niveau: het remlicht gaat alleen branden als u hard remt.\n"
    L"Hoog niveau: het remlicht gaat ook branden als u zachtjes remt.",
    kEssSensitivityEnglish,
    kEssSensitivityEnglish,
    kEssSensitivityEnglish,
    kEssSensitivityEnglish,
    kEssSensitivityEnglish,
};

// Help for firmware without loop recording, naming only video mode and timelapse mode.
// HelpTextVideoMode returns it whenever HasLoopRecording is false, and HelpTexts1 lists it as
// "HelpTextVideoMode (before 2.0)". It has no placeholder. Its description of the two modes is
// restated in kVideoModeWithLoopRecording for every language, so a change to that wording belongs
// in both tables.
const Translations kVideoModeTwoModes = {
    L"[Video Mode]\n"
    L"You can select the video mode to be either video mode or timelapse mode. Video mode records a standard video "
    L"while timelapse mode records series of photos at timed intervals and makes it into a video.",
    L"[Mode vidéo]\n"
    L"Vous pouvez choisir entre le mode vidéo et le mode timelapse. Le mode vidéo enregistre une vidéo standard, "
    L"tandis que le mode timelapse prend une série de photos à intervalles réguliers et en fait une vidéo.",
    L"[Videomodus]\n"
    L"Sie können als Videomodus entweder den Videomodus oder den Zeitraffermodus wählen. Der Videomodus nimmt ein "
    L"normales Video auf, während der Zeitraffermodus in festen Abständen eine Reihe von Fotos aufnimmt und daraus "
    L"ein Video erstellt.",
    L"[Modalità video]\n"
    L"È possibile scegliere tra modalità video e modalità timelapse. La modalità video registra un video standard, "
    L"mentre la modalità timelapse scatta una serie di foto a intervalli regolari e le trasforma in un video.",
    L"[ビデオモード]\n"
    L"ビデオモードは、ビデオモードとタイムラプスモードのいずれかを選択できます。ビデオモードでは通常のビデオを録画し、"
    L"タイムラプスモードでは一定間隔で撮影した一連の写真から動画を作成します。",
    L"[비디오 모드]\n"
    L"비디오 모드를 일반 비디오 모드 또는 타임랩스 모드 중에서 선택할 수 있습니다. 비디오 모드는 일반 동영상을 "
    L"녹화하고, 타임랩스 모드는 일정한 간격으로 연속 사진을 촬영하여 동영상으로 만듭니다.",
    L"[Modo de vídeo]\n"
    L"Puede elegir entre el modo vídeo y el modo timelapse. El modo vídeo graba un vídeo estándar, mientras que el "
    L"modo timelapse toma una serie de fotos a intervalos regulares y las convierte en un vídeo.",
    L"[Videomodus]\n"
    L"U kunt kiezen tussen de videomodus en de timelapsemodus. De videomodus neemt een gewone video op, terwijl de "
    L"timelapsemodus met vaste tussenpozen een reeks foto's maakt en daar een video van maakt.",
    L"[Режим видео]\n"
    L"Вы можете выбрать режим видео или режим таймлапс. В режиме видео записывается обычное видео, а в режиме "
    L"таймлапс через заданные интервалы делается серия снимков, из которых создаётся видеоролик.",
    L"[视频模式]\n"
    L"您可以选择视频模式或延时摄影模式。视频模式录制标准视频，延时摄影模式则按设定的时间间隔拍摄一系列照片并将其合成为视频。",
    L"[Videotila]\n"
    L"Voit valita videotilaksi joko videotilan tai timelapse-tilan. Videotila tallentaa tavallista videota, kun taas "
    L"timelapse-tila ottaa sarjan valokuvia tietyin väliajoin ja kokoaa niistä videon.",
    L"[Režim videa]\n"
    L"Jako režim videa můžete zvolit buď režim videa, nebo režim timelapse. Režim videa nahrává standardní video, "
    L"zatímco režim timelapse pořizuje v nastavených intervalech sérii fotografií a vytvoří z nich video.",
    L"[Tryb wideo]\n"
    L"Możesz wybrać tryb wideo lub tryb poklatkowy. Tryb wideo nagrywa standardowe wideo, a tryb poklatkowy wykonuje "
    L"serię zdjęć w określonych odstępach czasu i tworzy z nich film.",
};

// The three-mode variant shown when HasLoopRecording is true. It adds loop recording, which
// records in timed segments and replaces the oldest files once memory is full. Apart from that
// mode its sentences restate those of kVideoModeTwoModes, and the English entry calls video mode
// "normal" rather than "standard". Both tables use the same title line in each of the thirteen
// languages, so the heading does not change with the firmware.
const Translations kVideoModeWithLoopRecording = {
    L"[Video Mode]\n"
    L"You can select the video mode to be video mode, timelapse mode, or loop recording mode. Video mode records a "
    L"normal video. Timelapse mode records a series of photos at timed intervals and makes them into a video. Loop "
    L"recording mode records videos constantly at timed intervals and replaces the oldest video files when the memory "
    L"is full.",
    L"[Mode vidéo]\n"
    L"Vous pouvez choisir entre le mode vidéo, le mode timelapse et le mode d'enregistrement en boucle. Le mode vidéo "
    L"enregistre une vidéo normale. Le mode timelapse prend une série de photos à intervalles réguliers et en fait une "
    L"vidéo. Le mode d'enregistrement en boucle enregistre des vidéos en continu par segments de durée fixe et "
    L"remplace les fichiers vidéo les plus anciens lorsque la mémoire est pleine.",
    L"[Videomodus]\n"
    L"Sie können als Videomodus den Videomodus, den Zeitraffermodus oder den Loop-Aufnahmemodus wählen. Der "
    L"Videomodus nimmt ein normales Video auf. Der Zeitraffermodus nimmt in festen Abständen eine Reihe von Fotos auf "
    L"und erstellt daraus ein Video. Der Loop-Aufnahmemodus nimmt ständig Videos in festen Intervallen auf und "
    L"ersetzt die ältesten Videodateien, wenn der Speicher voll ist.",
    L"[Modalità video]\n"
    L"È possibile scegliere tra modalità video, modalità timelapse e modalità di registrazione in loop. La modalità "
    L"video registra un video normale. La modalità timelapse scatta una serie di foto a intervalli regolari e le "
    L"trasforma in un video. La modalità di registrazione in loop registra video in continuo a intervalli regolari e "
    L"sostituisce i file video più vecchi quando la memoria è piena.",
    L"[ビデオモード]\n"
    L"ビデオモードは、ビデオモード、タイムラプスモード、ループ録画モードから選択できます。ビデオモードでは通常のビデオを"
    L"録画します。タイムラプスモードでは一定間隔で撮影した一連の写真から動画を作成します。ループ録画モードでは一定の間隔で"
    L"区切って常に録画し、メモリがいっぱいになると古いビデオファイルから上書きします。",
    L"[비디오 모드]\n"
    L"비디오 모드를 일반 비디오 모드, 타임랩스 모드 또는 루프 녹화 모드 중에서 선택할 수 있습니다. 비디오 모드는 일반 "
    L"동영상을 녹화합니다. 타임랩스 모드는 일정한 간격으로 연속 사진을 촬영하여 동영상으로 만듭니다. 루프 녹화 모드는 "
    L"일정한 간격으로 동영상을 계속 녹화하며, 메모리가 가득 차면 오래된 동영상 파일을 덮어씁니다.",
    L"[Modo de vídeo]\n"
    L"Puede elegir entre el modo vídeo, el modo timelapse y el modo de grabación en bucle. El modo vídeo graba un "
    L"vídeo normal. El modo timelapse toma una serie de fotos a intervalos regulares y las convierte en un vídeo. El "
    L"modo de grabación en bucle graba vídeos de forma continua en intervalos fijos y sustituye los archivos de vídeo "
    L"más antiguos cuando la memoria está llena.",
    L"[Videomodus]\n"
    L"U kunt kiezen tussen de videomodus, de timelapsemodus en de lusopnamemodus. De videomodus neemt een normale "
    L"video op. De timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een video van. De "
    L"lusopnamemodus neemt voortdurend video's op in vaste intervallen en vervangt de oudste videobestanden wanneer het "
    L"geheugen vol is.",
    L"[Режим видео]\n"
    L"Вы можете выбрать режим видео, режим таймлапс или режим циклической записи. В режиме видео записывается обычное "
    L"видео. В режиме таймлапс через заданные интервалы делается серия снимков, из которых создаётся видеоролик. В "
    L"режиме циклической записи видео записывается непрерывно фрагментами заданной длины, а при заполнении памяти "
    L"самые старые видеофайлы заменяются новыми.",
    L"[视频模式]\n"
    L"您可以选择视频模式、延时摄影模式或循环录像模式。视频模式录制普通视频。延时摄影模式按设定的时间间隔拍摄一系列照片并将其"
    L"合成为视频。循环录像模式按设定的时间间隔持续录制视频，存储空间已满时会覆盖最早的视频文件。",
    L"[Videotila]\n"
    L"Voit valita videotilaksi videotilan, timelapse-tilan tai jatkuvan tallennuksen tilan. Videotila tallentaa "
    L"tavallista videota. Timelapse-tila ottaa sarjan valokuvia tietyin väliajoin ja kokoaa niistä videon. Jatkuvan "
    L"tallennuksen tila tallentaa videota keskeytyksettä tietyn mittaisina jaksoina ja korvaa vanhimmat "
    L"videotiedostot, kun muisti on täynnä.",
    L"[Režim videa]\n"
    L"Jako režim videa můžete zvolit režim videa, režim timelapse nebo režim smyčkového nahrávání. Režim videa nahrává "
    L"běžné video. Režim timelapse pořizuje v nastavených intervalech sérii fotografií a vytvoří z nich video. Režim "
    L"smyčkového nahrávání nepřetržitě nahrává videa v nastavených intervalech a po zaplnění paměti nahrazuje "
    L"nejstarší videosoubory.",
    L"[Tryb wideo]\n"
    L"Możesz wybrać tryb wideo, tryb poklatkowy lub tryb nagrywania w pętli. Tryb wideo nagrywa zwykłe wideo. Tryb "
    L"poklatkowy wykonuje serię zdjęć w określonych odstępach czasu i tworzy z nich film. Tryb nagrywania w pętli "
    L"nagrywa filmy bez przerwy w określonych odstępach czasu i zastępuje najstarsze pliki wideo, gdy pamięć jest "
    L"pełna.",
};

// --- Bluetooth link and audio quality ----------------------------------------

// Its %s is the support address, filled by the getter.
const Translations kEdr = {
    L"[Enhanced Data Rate]\n"
    L"It is highly recommended to enable this option unless there are any Bluetooth compatibility problems. If there "
    L"are such problems, please contact technical support (%s) to disable the EDR setting.",
    L"[Débit de données amélioré]\n"
    L"Il est vivement recommandé d'activer cette option, sauf en cas de problème de compatibilité Bluetooth. Si vous "
    L"rencontrez un tel problème, veuillez contacter le support technique (%s) pour désactiver le réglage EDR.",
    L"[Erweiterte Datenrate]\n"
    L"Es wird dringend empfohlen, diese Option zu aktivieren, sofern keine Bluetooth-Kompatibilitätsprobleme "
    L"auftreten. Bei solchen Problemen wenden Sie sich bitte an den technischen Support (%s), um die EDR-Einstellung "
    L"zu deaktivieren.",
    L"[Velocità dati avanzata]\n"
    L"Si consiglia vivamente di attivare questa opzione, a meno che non si verifichino problemi di compatibilità "
    L"Bluetooth. In caso di tali problemi, contattare l'assistenza tecnica (%s) per disattivare l'impostazione EDR.",
    L"[EDR（Enhanced Data Rate）]\n"
    L"Bluetoothの互換性に問題がない限り、このオプションを有効にすることを強くお勧めします。互換性の問題がある場合は、"
    L"テクニカルサポート（%s）にお問い合わせのうえ、EDR設定を無効にしてください。",
    L"[EDR(향상된 데이터 전송률)]\n"
    L"블루투스 호환성 문제가 없는 한 이 옵션을 활성화할 것을 적극 권장합니다. 호환성 문제가 있는 경우 기술 "
    L"지원팀(%s)에 문의하여 EDR 설정을 비활성화하십시오.",
    L"[Velocidad de datos mejorada]\n"
    L"Se recomienda encarecidamente activar esta opción, salvo que haya problemas de compatibilidad Bluetooth. Si los "
    L"hay, póngase en contacto con el soporte técnico (%s) para desactivar el ajuste EDR.",
    L"[Verbeterde gegevenssnelheid]\n"
    L"Het wordt sterk aanbevolen deze optie in te schakelen, tenzij er Bluetooth-compatibiliteitsproblemen zijn. Neem "
    L"bij zulke problemen contact op met de technische ondersteuning (%s) om de EDR-instelling uit te schakelen.",
    L"[Повышенная скорость передачи данных]\n"
    L"Настоятельно рекомендуется включить этот параметр, если нет проблем с совместимостью Bluetooth. При "
    L"возникновении таких проблем обратитесь в службу технической поддержки (%s), чтобы отключить параметр EDR.",
    L"[增强数据速率]\n"
    L"除非存在蓝牙兼容性问题，否则强烈建议启用此选项。如遇此类问题，请联系技术支持（%s）以禁用 EDR 设置。",
    L"[Parannettu tiedonsiirtonopeus]\n"
    L"Tämän asetuksen käyttöönottoa suositellaan vahvasti, ellei Bluetooth-yhteensopivuudessa ole ongelmia. Jos "
    L"ongelmia ilmenee, ota yhteyttä tekniseen tukeen (%s) EDR-asetuksen poistamiseksi käytöstä.",
    L"[Zvýšená přenosová rychlost]\n"
    L"Důrazně doporučujeme tuto možnost zapnout, pokud nedochází k problémům s kompatibilitou Bluetooth. Pokud k "
    L"takovým problémům dochází, kontaktujte technickou podporu (%s) a vypněte nastavení EDR.",
    L"[Zwiększona szybkość transmisji]\n"
    L"Zdecydowanie zaleca się włączenie tej opcji, o ile nie występują problemy ze zgodnością Bluetooth. W przypadku "
    L"takich problemów skontaktuj się z pomocą techniczną (%s), aby wyłączyć ustawienie EDR.",
};

// No placeholder, so HelpTextPacketLossConcealment returns the entry unchanged. Each entry says
// the setting is on from the factory and should stay on, and offers turning it off only to compare
// audio when sound is distorted. Every entry keeps the abbreviation PLC. Most keep the English
// expansion in parentheses, while the Japanese, Korean, Russian and Chinese entries translate it.
const Translations kPacketLossConcealment = {
    L"[Packet Loss Concealment]\n"
    L"PLC (Packet Loss Concealment) algorithm is enabled from the factory. It improves the audio quality of intercom "
    L"and handsfree phone calls when data packets are damaged on the Bluetooth link. It should always stay enabled. "
    L"If you hear distorted intercom or phone audio in some situations, you may disable it and compare the audio "
    L"quality.",
    L"[Masquage de perte de paquets]\n"
    L"L'algorithme PLC (Packet Loss Concealment) est activé en usine. Il améliore la qualité audio de l'intercom et "
    L"des appels mains libres lorsque des paquets de données sont endommagés sur la liaison Bluetooth. Il doit "
    L"toujours rester activé. Si vous entendez un son déformé à l'intercom ou au téléphone dans certaines situations, "
    L"vous pouvez le désactiver et comparer la qualité audio.",
    L"[Paketverlustverschleierung]\n"
    L"Der PLC-Algorithmus (Packet Loss Concealment) ist ab Werk aktiviert. Er verbessert die Audioqualität von "
    L"Intercom- und Freisprechgesprächen, wenn Datenpakete auf der Bluetooth-Verbindung beschädigt werden. Er sollte "
    L"immer aktiviert bleiben. Wenn Sie in bestimmten Situationen verzerrten Intercom- oder Telefonton hören, können "
    L"Sie ihn deaktivieren und die Audioqualität vergleichen.",
    L"[Mascheramento della perdita di pacchetti]\n"
    L"L'algoritmo PLC (Packet Loss Concealment) è attivato di fabbrica. Migliora la qualità audio dell'interfono e "
    L"delle chiamate in vivavoce quando i pacchetti di dati vengono danneggiati sul collegamento Bluetooth. Dovrebbe "
    L"restare sempre attivo. Se in alcune situazioni l'audio dell'interfono o del telefono risulta distorto, è "
    L"possibile disattivarlo e confrontare la qualità audio.",
    L"[パケットロス補償]\n"
    L"PLC（パケットロス補償）アルゴリズムは工場出荷時に有効になっています。Bluetooth接続でデータパケットが破損した場合に、"
    L"インターコムおよびハンズフリー通話の音質を改善します。常に有効にしておくことをお勧めします。状況によってインターコムや"
    L"電話の音声がひずんで聞こえる場合は、無効にして音質を比較してください。",
    L"[패킷 손실 은닉]\n"
    L"PLC(패킷 손실 은닉) 알고리즘은 출고 시 활성화되어 있습니다. 블루투스 연결에서 데이터 패킷이 손상될 때 인터콤 및 "
    L"핸즈프리 통화의 음질을 개선합니다. 항상 활성화된 상태로 두는 것이 좋습니다. 특정 상황에서 인터콤 또는 전화 음성이 "
    L"왜곡되어 들리면 이 기능을 비활성화하고 음질을 비교해 보십시오.",
    L"[Ocultación de pérdida de paquetes]\n"
    L"El algoritmo PLC (Packet Loss Concealment) viene activado de fábrica. Mejora la calidad de audio del "
    L"intercomunicador y de las llamadas manos libres cuando los paquetes de datos se dañan en el enlace Bluetooth. "
    L"Debe permanecer siempre activado. Si en algunas situaciones oye distorsionado el audio del intercomunicador o "
    L"del teléfono, puede desactivarlo y comparar la calidad de audio.",
    L"[Maskering van pakketverlies]\n"
    L"Het PLC-algoritme (Packet Loss Concealment) is af fabriek ingeschakeld. Het verbetert de audiokwaliteit van "
    L"intercom- en handsfree telefoongesprekken wanneer datapakketten op de Bluetooth-verbinding beschadigd raken. "
    L"Het moet altijd ingeschakeld blijven. Hoort u in bepaalde situaties vervormd intercom- of telefoongeluid, dan "
    L"kunt u het uitschakelen en de audiokwaliteit vergelijken.",
    L"[Маскировка потери пакетов]\n"
    L"Алгоритм PLC (маскировка потери пакетов) включён на заводе. Он улучшает качество звука интеркома и телефонных "
    L"разговоров по громкой связи, когда пакеты данных повреждаются в канале Bluetooth. Рекомендуется всегда "
    L"оставлять его включённым. Если в некоторых ситуациях звук интеркома или телефона искажается, вы можете "
    L"отключить его и сравнить качество звука.",
    L"[丢包补偿]\n"
    L"PLC（丢包补偿）算法出厂时已启用。当蓝牙链路上的数据包受损时，它可改善对讲和免提通话的音质。建议始终保持启用。"
    L"如果在某些情况下听到对讲或电话声音失真，可以将其禁用并比较音质。",
    L"[Pakettihäviön peitto]\n"
    L"PLC-algoritmi (Packet Loss Concealment) on otettu käyttöön tehtaalla. Se parantaa sisäpuhelin- ja "
    L"handsfree-puheluiden äänenlaatua, kun datapaketteja vioittuu Bluetooth-yhteydellä. Sen tulisi olla aina "
    L"käytössä. Jos kuulet joissakin tilanteissa sisäpuhelimen tai puhelimen äänen vääristyneenä, voit poistaa sen "
    L"käytöstä ja verrata äänenlaatua.",
    L"[Maskování ztráty paketů]\n"
    L"Algoritmus PLC (Packet Loss Concealment) je zapnutý z výroby. Zlepšuje kvalitu zvuku interkomu a hands-free "
    L"hovorů, když se na spojení Bluetooth poškodí datové pakety. Měl by zůstat vždy zapnutý. Pokud v některých "
    L"situacích slyšíte zkreslený zvuk interkomu nebo telefonu, můžete jej vypnout a kvalitu zvuku porovnat.",
    L"[Maskowanie utraty pakietów]\n"
    L"Algorytm PLC (Packet Loss Concealment) jest włączony fabrycznie. Poprawia jakość dźwięku interkomu i rozmów w "
    L"trybie głośnomówiącym, gdy pakiety danych zostaną uszkodzone na łączu Bluetooth. Powinien być zawsze włączony. "
    L"Jeśli w niektórych sytuacjach dźwięk interkomu lub telefonu jest zniekształcony, możesz go wyłączyć i porównać "
    L"jakość dźwięku.",
};

// Title and body with no placeholder. The body says the option is on by default and advises
// turning it off when music audio drops often. Every title keeps the profile name A2DP
// untranslated next to the translated quality words.
const Translations kHighQualityA2dp = {
    L"[High Quality A2DP]\n"
    L"This option is enabled by default. Please disable it in case there are frequent audio disconnections while "
    L"listening to music.",
    L"[A2DP haute qualité]\n"
    L"Cette option est activée par défaut. Désactivez-la si le son est fréquemment interrompu pendant l'écoute de "
    L"musique.",
    L"[Hochwertiges A2DP]\n"
    L"Diese Option ist standardmäßig aktiviert. Deaktivieren Sie sie, wenn die Audioverbindung beim Musikhören häufig "
    L"abbricht.",
    L"[A2DP alta qualità]\n"
    L"Questa opzione è attiva per impostazione predefinita. Disattivarla se durante l'ascolto di musica l'audio si "
    L"interrompe spesso.",
    L"[高音質A2DP]\n"
    L"このオプションはデフォルトで有効になっています。音楽再生中に音声が頻繁に途切れる場合は、無効にしてください。",
    L"[고품질 A2DP]\n"
    L"이 옵션은 기본적으로 활성화되어 있습니다. 음악을 듣는 동안 오디오 연결이 자주 끊기면 비활성화하십시오.",
    L"[A2DP de alta calidad]\n"
    L"Esta opción está activada de forma predeterminada. Desactívela si el audio se corta con frecuencia mientras "
    L"escucha música.",
    L"[A2DP van hoge kwaliteit]\n"
    L"Deze optie is standaard ingeschakeld. Schakel deze uit als het geluid vaak wegvalt tijdens het luisteren naar "
    L"muziek.",
    L"[A2DP высокого качества]\n"
    L"Этот параметр включён по умолчанию. Отключите его, если при прослушивании музыки звук часто прерывается.",
    L"[高品质 A2DP]\n"
    L"此选项默认启用。如果听音乐时音频频繁中断，请将其禁用。",
    L"[Korkealaatuinen A2DP]\n"
    L"Tämä asetus on oletuksena käytössä. Poista se käytöstä, jos ääniyhteys katkeaa usein musiikkia kuunneltaessa.",
    L"[Vysoce kvalitní A2DP]\n"
    L"Tato možnost je ve výchozím nastavení zapnutá. Pokud se při poslechu hudby zvuk často přerušuje, vypněte ji.",
    L"[Wysoka jakość A2DP]\n"
    L"Ta opcja jest domyślnie włączona. Wyłącz ją, jeśli podczas słuchania muzyki dźwięk często się rozłącza.",
};

// --- microphone and voice pick-up --------------------------------------------

const Translations kMicrophoneBoosting = {
    L"[Microphone Boosting]\n"
    L"This option is related with microphone gain setup in handsfree call and enabled by default. If the microphone "
    L"boosting is disabled, you may need to speak more loudly However, the environmental noise may become less along "
    L"with the lowered microphone gain.",
    L"[Amplification du microphone]\n"
    L"Cette option concerne le réglage du gain du microphone pendant les appels mains libres ; elle est activée par "
    L"défaut. Si l'amplification du microphone est désactivée, vous devrez peut-être parler plus fort. En revanche, "
    L"le bruit ambiant peut diminuer avec la baisse du gain du microphone.",
    L"[Mikrofonverstärkung]\n"
    L"Diese Option betrifft die Mikrofonverstärkung bei Freisprechgesprächen und ist standardmäßig aktiviert. Wenn "
    L"die Mikrofonverstärkung deaktiviert ist, müssen Sie eventuell lauter sprechen. Dafür werden mit der geringeren "
    L"Mikrofonverstärkung aber auch die Umgebungsgeräusche leiser.",
    L"[Amplificazione microfono]\n"
    L"Questa opzione riguarda l'impostazione del guadagno del microfono nelle chiamate in vivavoce ed è attiva per "
    L"impostazione predefinita. Se l'amplificazione del microfono è disattivata, potrebbe essere necessario parlare a "
    L"voce più alta. Tuttavia, con il guadagno del microfono ridotto anche il rumore ambientale può diminuire.",
    L"[マイクブースト]\n"
    L"このオプションはハンズフリー通話時のマイクゲイン設定に関するもので、デフォルトで有効になっています。マイクブーストを"
    L"無効にすると、大きな声で話す必要がある場合があります。ただし、マイクゲインが下がる分、周囲の雑音も小さくなることが"
    L"あります。",
    L"[마이크 부스트]\n"
    L"이 옵션은 핸즈프리 통화 시 마이크 게인 설정과 관련되며 기본적으로 활성화되어 있습니다. 마이크 부스트를 "
    L"비활성화하면 더 크게 말해야 할 수 있습니다. 하지만 마이크 게인이 낮아지면서 주변 소음도 줄어들 수 있습니다.",
    L"[Amplificación del micrófono]\n"
    L"Esta opción está relacionada con el ajuste de ganancia del micrófono en las llamadas manos libres y está "
    L"activada de forma predeterminada. Si desactiva la amplificación del micrófono, es posible que tenga que hablar "
    L"más alto. Sin embargo, al reducirse la ganancia del micrófono también puede disminuir el ruido ambiental.",
    L"[Microfoonversterking]\n"
    L"Deze optie heeft betrekking op de microfoonversterking bij handsfree bellen en is standaard ingeschakeld. Als "
    L"de microfoonversterking is uitgeschakeld, moet u mogelijk luider spreken. Door de lagere microfoonversterking "
    L"kan het omgevingsgeluid echter ook afnemen.",
    L"[Усиление микрофона]\n"
    L"Этот параметр относится к настройке усиления микрофона при разговоре по громкой связи и включён по умолчанию. "
    L"Если усиление микрофона отключено, возможно, придётся говорить громче. Однако при пониженном усилении микрофона "
    L"может уменьшиться и уровень окружающего шума.",
    L"[麦克风增强]\n"
    L"此选项与免提通话时的麦克风增益设置相关，默认启用。如果禁用麦克风增强，您可能需要大声说话。不过，随着麦克风增益降低，"
    L"环境噪音也可能随之减小。",
    L"[Mikrofonin vahvistus]\n"
    L"Tämä asetus liittyy mikrofonin vahvistukseen handsfree-puheluissa, ja se on oletuksena käytössä. Jos mikrofonin "
    L"vahvistus on poistettu käytöstä, sinun on ehkä puhuttava kovempaa. Toisaalta pienemmän mikrofonivahvistuksen "
    L"myötä myös ympäristön melu voi vähentyä.",
    L"[Zesílení mikrofonu]\n"
    L"Tato možnost souvisí s nastavením zisku mikrofonu při hands-free hovorech a je ve výchozím nastavení zapnutá. "
    L"Pokud je zesílení mikrofonu vypnuté, možná budete muset mluvit hlasitěji. Se sníženým ziskem mikrofonu se však "
    L"může snížit i okolní hluk.",
    L"[Wzmocnienie mikrofonu]\n"
    L"Ta opcja dotyczy ustawienia wzmocnienia mikrofonu podczas rozmów w trybie głośnomówiącym i jest domyślnie "
    L"włączona. Jeśli wzmocnienie mikrofonu jest wyłączone, może być konieczne mówienie głośniej. Jednak wraz z "
    L"niższym wzmocnieniem mikrofonu może się zmniejszyć również hałas otoczenia.",
};

// No placeholder. Italian keeps the English title "[Sidetone]" above an Italian body, while every
// other title is in its entry's own language. The body covers both intercom and phone
// conversations and names no device, so nothing has to be filled in.
const Translations kSidetone = {
    L"[Sidetone]\n"
    L"If enabled, this function allows the listening of your own voice during an intercom or phone conversation.",
    L"[Retour de voix]\n"
    L"Si elle est activée, cette fonction vous permet d'entendre votre propre voix pendant une conversation par "
    L"intercom ou par téléphone.",
    L"[Mithörton]\n"
    L"Wenn aktiviert, können Sie mit dieser Funktion Ihre eigene Stimme während eines Intercom- oder "
    L"Telefongesprächs hören.",
    L"[Sidetone]\n"
    L"Se attivata, questa funzione consente di ascoltare la propria voce durante una conversazione interfono o "
    L"telefonica.",
    L"[サイドトーン]\n"
    L"有効にすると、インターコムまたは電話での通話中に自分の声を聞くことができます。",
    L"[사이드톤]\n"
    L"활성화하면 인터콤 또는 전화 통화 중에 자신의 목소리를 들을 수 있습니다.",
    L"[Tono lateral]\n"
    L"Si está activada, esta función le permite escuchar su propia voz durante una conversación por intercomunicador "
    L"o por teléfono.",
    L"[Meeluistertoon]\n"
    L"Indien ingeschakeld, kunt u met deze functie uw eigen stem horen tijdens een intercom- of telefoongesprek.",
    L"[Самопрослушивание]\n"
    L"Если функция включена, вы слышите собственный голос во время разговора по интеркому или телефону.",
    L"[侧音]\n"
    L"启用后，您可以在对讲或电话通话期间听到自己的声音。",
    L"[Sivuääni]\n"
    L"Kun toiminto on käytössä, kuulet oman äänesi sisäpuhelin- tai puhelinkeskustelun aikana.",
    L"[Příposlech]\n"
    L"Je-li funkce zapnutá, uslyšíte během hovoru přes interkom nebo telefon vlastní hlas.",
    L"[Odsłuch własnego głosu]\n"
    L"Po włączeniu ta funkcja pozwala słyszeć własny głos podczas rozmowy przez interkom lub telefon.",
};

// The trade-marked name stays the same in every language; Japanese, Korean and
// Russian..Polish name it once more through %s.
const Translations kNoiseReduction = {
    L"[Hushmark Control™]\n"
    L"If enabled, this function reduces the background noise during an intercom conversation.",
    L"[Hushmark Control™]\n"
    L"Si elle est activée, cette fonction réduit le bruit de fond pendant une conversation par intercom.",
    L"[Hushmark Control™]\n"
    L"Wenn aktiviert, verringert diese Funktion die Hintergrundgeräusche während eines Intercom-Gesprächs.",
    L"[Hushmark Control™]\n"
    L"Se attivata, questa funzione riduce il rumore di fondo durante una conversazione interfono.",
    L"[Hushmark Control™]\n"
    L"%sを有効にすると、インターコム通話中の周囲の雑音が低減されます。",
    L"[Hushmark Control™]\n"
    L"%s을(를) 활성화하면 인터콤 통화 중 배경 소음이 줄어듭니다.",
    L"[Hushmark Control™]\n"
    L"Si está activada, esta función reduce el ruido de fondo durante una conversación por intercomunicador.",
    L"[Hushmark Control™]\n"
    L"Indien ingeschakeld, vermindert deze functie het achtergrondgeluid tijdens een intercomgesprek.",
    L"[Hushmark Control™]\n"
    L"Если функция %s включена, она снижает фоновый шум во время разговора по интеркому.",
    L"[Hushmark Control™]\n"
    L"启用%s后，可在对讲通话期间降低背景噪音。",
    L"[Hushmark Control™]\n"
    L"Kun %s on käytössä, se vähentää taustamelua sisäpuhelinkeskustelun aikana.",
    L"[Hushmark Control™]\n"
    L"Je-li funkce %s zapnutá, snižuje hluk v pozadí během hovoru přes interkom.",
    L"[Hushmark Control™]\n"
    L"Po włączeniu funkcja %s redukuje hałas tła podczas rozmowy przez interkom.",
};

// No placeholder. The brand and product names are literal in every entry, so renaming a product
// means editing all thirteen. Each entry ties the feature to a connected recording device of that
// brand and says it helps when the wearer moves far from that device.
const Translations kAutoGainControl = {
    L"[Auto Gain Control]\n"
    L"You can use the auto gain control to keep the volume of recording sounds constant regardless of the loudness. "
    L"It works when the Bluetooth microphone is connected to a Zolta recording device such as the Zolta Bluetooth "
    L"Audio Recorder or the Zolta LUMAK camera. It is useful when you move around far away from the recording device.",
    L"[Contrôle automatique du gain]\n"
    L"Le contrôle automatique du gain permet de maintenir constant le volume des sons enregistrés, quelle que soit "
    L"leur intensité. Il fonctionne lorsque le microphone Bluetooth est connecté à un appareil d'enregistrement "
    L"Zolta, tel que le Zolta Bluetooth Audio Recorder ou la caméra Zolta LUMAK. Il est utile lorsque vous vous "
    L"déplacez loin de l'appareil d'enregistrement.",
    L"[Automatische Verstärkungsregelung]\n"
    L"Mit der automatischen Verstärkungsregelung bleibt die Lautstärke von Aufnahmen unabhängig von der Lautheit "
    L"konstant. Sie funktioniert, wenn das Bluetooth-Mikrofon mit einem Zolta-Aufnahmegerät wie dem Zolta Bluetooth "
    L"Audio Recorder oder der Zolta LUMAK-Kamera verbunden ist. Sie ist hilfreich, wenn Sie sich weit vom "
    L"Aufnahmegerät entfernt bewegen.",
    L"[Controllo automatico del guadagno]\n"
    L"Il controllo automatico del guadagno consente di mantenere costante il volume dei suoni registrati, "
    L"indipendentemente dalla loro intensità. Funziona quando il microfono Bluetooth è collegato a un dispositivo di "
    L"registrazione Zolta, come lo Zolta Bluetooth Audio Recorder o la videocamera Zolta LUMAK. È utile quando ci si "
    L"sposta lontano dal dispositivo di registrazione.",
    L"[オートゲインコントロール]\n"
    L"オートゲインコントロールを使用すると、音の大きさに関係なく録音音量を一定に保つことができます。この機能は、Bluetooth"
    L"マイクがZolta Bluetooth Audio RecorderやZolta LUMAKカメラなどのZolta録音機器に接続されているときに働きます。"
    L"録音機器から離れた場所を動き回る場合に便利です。",
    L"[자동 게인 제어]\n"
    L"자동 게인 제어를 사용하면 소리의 크기와 관계없이 녹음 볼륨을 일정하게 유지할 수 있습니다. 이 기능은 블루투스 "
    L"마이크가 Zolta Bluetooth Audio Recorder 또는 Zolta LUMAK 카메라 같은 Zolta 녹음 장치에 연결되어 있을 때 "
    L"작동합니다. 녹음 장치에서 멀리 떨어져 움직일 때 유용합니다.",
    L"[Control automático de ganancia]\n"
    L"El control automático de ganancia mantiene constante el volumen de los sonidos grabados, independientemente de "
    L"su intensidad. Funciona cuando el micrófono Bluetooth está conectado a un dispositivo de grabación Zolta, como "
    L"el Zolta Bluetooth Audio Recorder o la cámara Zolta LUMAK. Resulta útil cuando se desplaza lejos del "
    L"dispositivo de grabación.",
    L"[Automatische versterkingsregeling]\n"
    L"Met de automatische versterkingsregeling blijft het volume van opgenomen geluid constant, ongeacht hoe luid het "
    L"is. Deze werkt wanneer de Bluetooth-microfoon is verbonden met een Zolta-opnameapparaat, zoals de Zolta "
    L"Bluetooth Audio Recorder of de Zolta LUMAK-camera. Dit is handig wanneer u zich ver van het opnameapparaat "
    L"verplaatst.",
    L"[Автоматическая регулировка усиления]\n"
    L"Автоматическая регулировка усиления позволяет поддерживать постоянную громкость записываемого звука независимо "
    L"от его уровня. Она работает, когда Bluetooth-микрофон подключён к записывающему устройству Zolta, например к "
    L"Zolta Bluetooth Audio Recorder или камере Zolta LUMAK. Это удобно, когда вы перемещаетесь вдали от "
    L"записывающего устройства.",
    L"[自动增益控制]\n"
    L"使用自动增益控制，无论声音大小，录音音量都能保持恒定。当蓝牙麦克风连接到 Zolta 录音设备（如 Zolta Bluetooth "
    L"Audio Recorder 或 Zolta LUMAK 相机）时，此功能生效。当您在远离录音设备的地方走动时，此功能非常有用。",
    L"[Automaattinen vahvistuksen säätö]\n"
    L"Automaattisen vahvistuksen säädön avulla tallennettavan äänen voimakkuus pysyy tasaisena äänen kovuudesta "
    L"riippumatta. Se toimii, kun Bluetooth-mikrofoni on yhdistetty Zolta-tallennuslaitteeseen, kuten Zolta Bluetooth "
    L"Audio Recorderiin tai Zolta LUMAK -kameraan. Siitä on hyötyä, kun liikut kaukana tallennuslaitteesta.",
    L"[Automatické řízení zisku]\n"
    L"Automatické řízení zisku udržuje hlasitost nahrávaného zvuku stálou bez ohledu na jeho sílu. Funguje, když je "
    L"mikrofon Bluetooth připojen k nahrávacímu zařízení Zolta, například k Zolta Bluetooth Audio Recorder nebo ke "
    L"kameře Zolta LUMAK. Hodí se, když se pohybujete daleko od nahrávacího zařízení.",
    L"[Automatyczna regulacja wzmocnienia]\n"
    L"Automatyczna regulacja wzmocnienia pozwala utrzymać stałą głośność nagrywanych dźwięków niezależnie od ich "
    L"natężenia. Działa, gdy mikrofon Bluetooth jest połączony z urządzeniem nagrywającym Zolta, takim jak Zolta "
    L"Bluetooth Audio Recorder lub kamera Zolta LUMAK. Przydaje się, gdy poruszasz się daleko od urządzenia "
    L"nagrywającego.",
};

// Both %s are the model name.
const Translations kRadioTransmitGain = {
    L"[Radio Transmit Gain]\n"
    L"Radio Transmit Gain is to adjust the microphone gain (Low, Medium, High) for radio output amplification which "
    L"is audio out from %s to connected two-way radio. Changing the Radio Transmit Gain does not affect the volume "
    L"level of wired or wireless mobile phone connected to %s.",
    L"[Gain d'émission radio]\n"
    L"Le gain d'émission radio règle le gain du microphone (Bas, Moyen, Élevé) pour l'amplification de la sortie "
    L"radio, c'est-à-dire le son envoyé depuis %s vers la radio bidirectionnelle connectée. La modification du gain "
    L"d'émission radio n'affecte pas le niveau de volume du téléphone mobile, filaire ou sans fil, connecté à %s.",
    L"[Funk-Sendeverstärkung]\n"
    L"Mit der Funk-Sendeverstärkung stellen Sie die Mikrofonverstärkung (Niedrig, Mittel, Hoch) für den Funkausgang "
    L"ein, also für das Audiosignal, das von %s an das angeschlossene Funkgerät gesendet wird. Eine Änderung der "
    L"Funk-Sendeverstärkung wirkt sich nicht auf die Lautstärke eines per Kabel oder drahtlos mit %s verbundenen "
    L"Mobiltelefons aus.",
    L"[Guadagno di trasmissione radio]\n"
    L"Il guadagno di trasmissione radio regola il guadagno del microfono (Basso, Medio, Alto) per l'amplificazione "
    L"dell'uscita radio, cioè l'audio inviato da %s alla radio ricetrasmittente collegata. La modifica del guadagno di "
    L"trasmissione radio non influisce sul livello del volume del telefono cellulare collegato a %s via cavo o in "
    L"wireless.",
    L"[無線送信ゲイン]\n"
    L"無線送信ゲインでは、%sから接続された無線機へ出力される音声を増幅するためのマイクゲイン（低、中、高）を調整します。"
    L"無線送信ゲインを変更しても、%sに有線またはワイヤレスで接続された携帯電話の音量には影響しません。",
    L"[무전기 송신 게인]\n"
    L"무전기 송신 게인은 %s에서 연결된 양방향 무전기로 출력되는 오디오를 증폭하기 위한 마이크 게인(낮음, 중간, 높음)을 "
    L"조정합니다. 무전기 송신 게인을 변경해도 %s에 유선 또는 무선으로 연결된 휴대폰의 볼륨에는 영향을 주지 않습니다.",
    L"[Ganancia de transmisión de radio]\n"
    L"La ganancia de transmisión de radio ajusta la ganancia del micrófono (Bajo, Medio, Alto) para amplificar la "
    L"salida de radio, es decir, el audio que sale de %s hacia la radio bidireccional conectada. Cambiar la ganancia "
    L"de transmisión de radio no afecta al volumen del teléfono móvil conectado a %s con o sin cable.",
    L"[Zendversterking radio]\n"
    L"Met de zendversterking radio stelt u de microfoonversterking (Laag, Gemiddeld, Hoog) in voor de versterking van "
    L"de radio-uitgang, dat wil zeggen het geluid dat van %s naar de aangesloten portofoon gaat. Het wijzigen van de "
    L"zendversterking radio heeft geen invloed op het volume van een mobiele telefoon die bedraad of draadloos met %s "
    L"is verbonden.",
    L"[Усиление передачи на рацию]\n"
    L"Параметр «Усиление передачи на рацию» регулирует усиление микрофона (Низкий, Средний, Высокий) для сигнала, "
    L"который передаётся с %s на подключённую рацию. Изменение этого параметра не влияет на громкость мобильного "
    L"телефона, подключённого к %s по проводу или беспроводным способом.",
    L"[对讲机发射增益]\n"
    L"对讲机发射增益用于调节麦克风增益（低、中、高），以放大从 %s 输出到所连接双向对讲机的音频。更改对讲机发射增益不会"
    L"影响通过有线或无线方式连接到 %s 的手机的音量。",
    L"[Radiolähetyksen vahvistus]\n"
    L"Radiolähetyksen vahvistuksella säädetään mikrofonin vahvistusta (Matala, Keskitaso, Korkea) radiolähtöä varten "
    L"eli ääntä, joka lähtee laitteesta %s liitettyyn radiopuhelimeen. Radiolähetyksen vahvistuksen muuttaminen ei "
    L"vaikuta laitteeseen %s langallisesti tai langattomasti yhdistetyn matkapuhelimen äänenvoimakkuuteen.",
    L"[Zisk vysílání do vysílačky]\n"
    L"Zisk vysílání do vysílačky nastavuje zisk mikrofonu (Nízká, Střední, Vysoká) pro zesílení výstupu do "
    L"vysílačky, tedy zvuku, který jde z %s do připojené obousměrné vysílačky. Změna zisku vysílání nemá vliv na "
    L"hlasitost mobilního telefonu připojeného k %s kabelem nebo bezdrátově.",
    L"[Wzmocnienie nadawania radia]\n"
    L"Wzmocnienie nadawania radia służy do regulacji wzmocnienia mikrofonu (Niski, Średni, Wysoki) dla sygnału "
    L"wyjściowego radia, czyli dźwięku przesyłanego z %s do podłączonego radiotelefonu. Zmiana wzmocnienia nadawania "
    L"radia nie wpływa na głośność telefonu komórkowego połączonego z %s przewodowo lub bezprzewodowo.",
};

// Both %s are the model name.
const Translations kAudioChannelTimeout = {
    L"[Audio Channel Timeout]\n"
    L"Audio Channel Timeout is audio idle time condition to close Bluetooth Audio Channel between %s and Bluetooth "
    L"headset. If no audio comes back from %s for the set number of seconds, the audio channel is closed "
    L"automatically. The default is 5 seconds.",
    L"[Délai d'inactivité du canal audio]\n"
    L"Le délai d'inactivité du canal audio est la durée sans audio au bout de laquelle le canal audio Bluetooth entre "
    L"%s et le casque Bluetooth est fermé. Si aucun son ne revient de %s pendant le nombre de secondes défini, le "
    L"canal audio se ferme automatiquement. La valeur par défaut est de 5 secondes.",
    L"[Zeitlimit für Audiokanal]\n"
    L"Das Zeitlimit für den Audiokanal ist die audiofreie Zeit, nach der der Bluetooth-Audiokanal zwischen %s und dem "
    L"Bluetooth-Headset geschlossen wird. Wenn für die eingestellte Anzahl von Sekunden kein Audio von %s zurückkommt, "
    L"wird der Audiokanal automatisch geschlossen. Der Standardwert beträgt 5 Sekunden.",
    L"[Timeout del canale audio]\n"
    L"Il timeout del canale audio è il tempo di inattività audio dopo il quale viene chiuso il canale audio Bluetooth "
    L"tra %s e l'auricolare Bluetooth. Se da %s non torna alcun audio per il numero di secondi impostato, il canale "
    L"audio viene chiuso automaticamente. Il valore predefinito è 5 secondi.",
    L"[オーディオチャンネルタイムアウト]\n"
    L"オーディオチャンネルタイムアウトは、%sとBluetoothヘッドセット間のBluetoothオーディオチャンネルを閉じるまでの"
    L"無音時間の条件です。設定した秒数の間%sから音声が返ってこない場合、オーディオチャンネルは自動的に閉じられます。"
    L"デフォルトは5秒です。",
    L"[오디오 채널 타임아웃]\n"
    L"오디오 채널 타임아웃은 %s와(과) 블루투스 헤드셋 사이의 블루투스 오디오 채널을 닫는 오디오 유휴 시간 조건입니다. "
    L"설정한 시간(초) 동안 %s에서 오디오가 돌아오지 않으면 오디오 채널이 자동으로 닫힙니다. 기본값은 5초입니다.",
    L"[Tiempo de espera del canal de audio]\n"
    L"El tiempo de espera del canal de audio es el tiempo de inactividad de audio tras el cual se cierra el canal de "
    L"audio Bluetooth entre %s y el auricular Bluetooth. Si no vuelve ningún audio de %s durante el número de segundos "
    L"establecido, el canal de audio se cierra automáticamente. El valor predeterminado es de 5 segundos.",
    L"[Time-out audiokanaal]\n"
    L"De time-out audiokanaal is de tijd zonder audio waarna het Bluetooth-audiokanaal tussen %s en de "
    L"Bluetooth-headset wordt gesloten. Als er gedurende het ingestelde aantal seconden geen audio van %s terugkomt, "
    L"wordt het audiokanaal automatisch gesloten. De standaardwaarde is 5 seconden.",
    L"[Тайм-аут аудиоканала]\n"
    L"Тайм-аут аудиоканала — это время простоя без звука, после которого закрывается аудиоканал Bluetooth между %s и "
    L"Bluetooth-гарнитурой. Если в течение заданного числа секунд от %s не поступает звук, аудиоканал закрывается "
    L"автоматически. Значение по умолчанию — 5 секунд.",
    L"[音频通道超时]\n"
    L"音频通道超时是关闭 %s 与蓝牙耳机之间蓝牙音频通道的音频空闲时间条件。如果在设定的秒数内 %s 没有返回任何音频，"
    L"音频通道将自动关闭。默认值为 5 秒。",
    L"[Äänikanavan aikakatkaisu]\n"
    L"Äänikanavan aikakatkaisu on äänettömän ajan ehto, jonka jälkeen laitteen %s ja Bluetooth-kuulokkeen välinen "
    L"Bluetooth-äänikanava suljetaan. Jos laitteesta %s ei palaa ääntä asetetun sekuntimäärän aikana, äänikanava "
    L"suljetaan automaattisesti. Oletusarvo on 5 sekuntia.",
    L"[Časový limit zvukového kanálu]\n"
    L"Časový limit zvukového kanálu je doba bez zvuku, po které se uzavře zvukový kanál Bluetooth mezi %s a náhlavní "
    L"soupravou Bluetooth. Pokud z %s po nastavený počet sekund nepřichází žádný zvuk, zvukový kanál se automaticky "
    L"uzavře. Výchozí hodnota je 5 sekund.",
    L"[Limit czasu kanału audio]\n"
    L"Limit czasu kanału audio to czas bez dźwięku, po którym kanał audio Bluetooth między %s a zestawem słuchawkowym "
    L"Bluetooth zostaje zamknięty. Jeśli przez ustawioną liczbę sekund z %s nie powraca żaden dźwięk, kanał audio "
    L"zostaje automatycznie zamknięty. Wartość domyślna to 5 sekund.",
};

// Japanese, Korean and Russian..Polish name the setting through %s.
const Translations kAudioBoost = {
    L"[Audio Boost]\n"
    L"If enabled, this function allows the audio exploitation to the maximum levels.",
    L"[Amplification audio]\n"
    L"Si elle est activée, cette fonction permet d'exploiter l'audio jusqu'aux niveaux maximaux.",
    L"[Audio-Boost]\n"
    L"Wenn aktiviert, ermöglicht diese Funktion die Audiowiedergabe bis zur maximalen Lautstärke.",
    L"[Potenziamento audio]\n"
    L"Se attivata, questa funzione consente di sfruttare l'audio fino ai livelli massimi.",
    L"[オーディオブースト]\n"
    L"%sを有効にすると、オーディオを最大レベルまで活用できます。",
    L"[오디오 부스트]\n"
    L"%s을(를) 활성화하면 오디오를 최대 레벨까지 활용할 수 있습니다.",
    L"[Amplificación de audio]\n"
    L"Si está activada, esta función permite aprovechar el audio hasta los niveles máximos.",
    L"[Audioversterking]\n"
    L"Indien ingeschakeld, kunt u met deze functie het geluid tot het maximale niveau benutten.",
    L"[Усиление звука]\n"
    L"Если функция %s включена, звук используется до максимального уровня.",
    L"[音频增强]\n"
    L"启用%s后，可将音频发挥到最大音量。",
    L"[Äänen tehostus]\n"
    L"Kun %s on käytössä, ääntä voidaan hyödyntää enimmäistasolle asti.",
    L"[Zesílení zvuku]\n"
    L"Je-li funkce %s zapnutá, umožňuje využít zvuk až na maximální úroveň.",
    L"[Wzmocnienie dźwięku]\n"
    L"Po włączeniu funkcja %s pozwala wykorzystać dźwięk do maksymalnego poziomu.",
};

// %s is the model name.
const Translations kMotionSensorSensitivity = {
    L"[Motion Sensor Sensitivity]\n"
    L"This setting determines the sensitivity when you double tap on the surface of the %s to enter the voice command "
    L"mode.",
    L"[Sensibilité du capteur de mouvement]\n"
    L"Ce réglage détermine la sensibilité lorsque vous tapotez deux fois sur la surface de %s pour passer en mode de "
    L"commande vocale.",
    L"[Bewegungssensor-Empfindlichkeit]\n"
    L"Diese Einstellung bestimmt die Empfindlichkeit, wenn Sie zweimal auf die Oberfläche von %s tippen, um den "
    L"Sprachbefehlsmodus aufzurufen.",
    L"[Sensibilità del sensore di movimento]\n"
    L"Questa impostazione determina la sensibilità quando si tocca due volte la superficie di %s per attivare la "
    L"modalità di comando vocale.",
    L"[モーションセンサー感度]\n"
    L"%sの表面をダブルタップして音声コマンドモードに入るときの感度を設定します。",
    L"[모션 센서 감도]\n"
    L"%s 표면을 두 번 두드려 음성 명령 모드로 들어갈 때의 감도를 설정합니다.",
    L"[Sensibilidad del sensor de movimiento]\n"
    L"Este ajuste determina la sensibilidad al tocar dos veces la superficie de %s para entrar en el modo de comandos "
    L"de voz.",
    L"[Gevoeligheid bewegingssensor]\n"
    L"Deze instelling bepaalt de gevoeligheid wanneer u twee keer op het oppervlak van de %s tikt om de "
    L"spraakopdrachtmodus te openen.",
    L"[Чувствительность датчика движения]\n"
    L"Этот параметр определяет чувствительность при двойном касании поверхности %s для перехода в режим голосовых "
    L"команд.",
    L"[动作传感器灵敏度]\n"
    L"此设置决定双击 %s 表面进入语音命令模式时的灵敏度。",
    L"[Liiketunnistimen herkkyys]\n"
    L"Tämä asetus määrittää herkkyyden, kun napautat laitteen %s pintaa kahdesti siirtyäksesi äänikomentotilaan.",
    L"[Citlivost pohybového senzoru]\n"
    L"Toto nastavení určuje citlivost při dvojitém klepnutí na povrch zařízení %s pro přechod do režimu hlasových "
    L"příkazů.",
    L"[Czułość czujnika ruchu]\n"
    L"To ustawienie określa czułość przy dwukrotnym stuknięciu w powierzchnię urządzenia %s w celu przejścia do trybu "
    L"poleceń głosowych.",
};

// --- audio mixing during intercom --------------------------------------------

// The first %s is the feature's name (the same in every language), the
// second the FM radio's.
const Translations kAudioMix = {
    L"[Audio Tandrel™]\n"
    L"%s enables you to have an intercom conversation while listening to music, %s, or GPS instructions. The other "
    L"audio sources continue in the background at a reduced volume during an intercom conversation and return to "
    L"normal volume when the conversation ends. If this feature is disabled, any incoming or outgoing intercom "
    L"transmission interrupts audio playback.",
    L"[Audio Tandrel™]\n"
    L"%s vous permet d'avoir une conversation par intercom tout en écoutant de la musique, la %s ou les instructions "
    L"du GPS. Pendant une conversation par intercom, les autres sources audio continuent en arrière-plan à un volume "
    L"réduit, puis reviennent au volume normal à la fin de la conversation. Si cette fonction est désactivée, toute "
    L"transmission intercom entrante ou sortante interrompt la lecture audio.",
    L"[Audio Tandrel™]\n"
    L"%s ermöglicht Ihnen ein Intercom-Gespräch, während Sie Musik, %s oder GPS-Anweisungen hören. Während eines "
    L"Intercom-Gesprächs laufen die anderen Audioquellen mit verringerter Lautstärke im Hintergrund weiter und kehren "
    L"nach dem Gespräch zur normalen Lautstärke zurück. Ist diese Funktion deaktiviert, unterbricht jede eingehende "
    L"oder ausgehende Intercom-Übertragung die Audiowiedergabe.",
    L"[Audio Tandrel™]\n"
    L"%s consente di avere una conversazione interfono mentre si ascolta musica, la %s o le indicazioni del GPS. "
    L"Durante una conversazione interfono le altre sorgenti audio continuano in sottofondo a volume ridotto e tornano "
    L"al volume normale al termine della conversazione. Se questa funzione è disattivata, qualsiasi trasmissione "
    L"interfono in entrata o in uscita interrompe la riproduzione audio.",
    L"[Audio Tandrel™]\n"
    L"%sを使用すると、音楽、%s、またはGPSの案内を聞きながらインターコム通話ができます。インターコム通話中は、ほかの"
    L"オーディオソースは音量を下げてバックグラウンドで再生され、通話が終わると通常の音量に戻ります。この機能を無効に"
    L"すると、インターコムの送受信があるたびにオーディオの再生が中断されます。",
    L"[Audio Tandrel™]\n"
    L"%s을(를) 사용하면 음악, %s 또는 GPS 안내를 들으면서 인터콤 통화를 할 수 있습니다. 인터콤 통화 중에는 다른 "
    L"오디오 소스가 낮은 볼륨으로 백그라운드에서 계속 재생되고, 통화가 끝나면 원래 볼륨으로 돌아옵니다. 이 기능을 "
    L"비활성화하면 인터콤 송수신이 있을 때마다 오디오 재생이 중단됩니다.",
    L"[Audio Tandrel™]\n"
    L"%s le permite mantener una conversación por intercomunicador mientras escucha música, la %s o las "
    L"instrucciones del GPS. Durante una conversación por intercomunicador, las demás fuentes de audio continúan en "
    L"segundo plano a un volumen reducido y vuelven al volumen normal cuando termina la conversación. Si esta función "
    L"está desactivada, cualquier transmisión entrante o saliente del intercomunicador interrumpe la reproducción de "
    L"audio.",
    L"[Audio Tandrel™]\n"
    L"Met %s kunt u een intercomgesprek voeren terwijl u naar muziek, %s of GPS-instructies luistert. Tijdens een "
    L"intercomgesprek spelen de andere audiobronnen op een lager volume op de achtergrond door en keren ze na het "
    L"gesprek terug naar het normale volume. Als deze functie is uitgeschakeld, onderbreekt elke inkomende of "
    L"uitgaande intercomverbinding de audioweergave.",
    L"[Audio Tandrel™]\n"
    L"%s позволяет вести разговор по интеркому, одновременно слушая музыку, %s или подсказки GPS. Во время разговора "
    L"по интеркому другие источники звука продолжают воспроизводиться в фоновом режиме с пониженной громкостью и "
    L"возвращаются к обычной громкости после завершения разговора. Если функция отключена, любая входящая или "
    L"исходящая передача по интеркому прерывает воспроизведение звука.",
    L"[Audio Tandrel™]\n"
    L"%s 让您可以在收听音乐、%s 或 GPS 导航提示的同时进行对讲通话。对讲通话期间，其他音源会以较低的音量在后台继续播放，"
    L"通话结束后恢复正常音量。如果禁用此功能，任何呼入或呼出的对讲传输都会中断音频播放。",
    L"[Audio Tandrel™]\n"
    L"Toiminnolla %s voit käydä sisäpuhelinkeskustelua samalla, kun kuuntelet musiikkia, %s -lähetyksiä tai "
    L"GPS-ohjeita. Sisäpuhelinkeskustelun aikana muut äänilähteet jatkuvat taustalla hiljaisempina ja palaavat "
    L"normaaliin äänenvoimakkuuteen keskustelun päätyttyä. Jos toiminto ei ole käytössä, jokainen saapuva tai lähtevä "
    L"sisäpuhelinlähetys keskeyttää äänentoiston.",
    L"[Audio Tandrel™]\n"
    L"%s vám umožňuje vést hovor přes interkom a zároveň poslouchat hudbu, %s nebo pokyny GPS. Během hovoru přes "
    L"interkom hrají ostatní zdroje zvuku dál na pozadí se sníženou hlasitostí a po skončení hovoru se vrátí na "
    L"normální hlasitost. Je-li tato funkce vypnutá, každý příchozí nebo odchozí přenos interkomu přeruší přehrávání "
    L"zvuku.",
    L"[Audio Tandrel™]\n"
    L"%s umożliwia prowadzenie rozmowy przez interkom podczas słuchania muzyki, %s lub wskazówek GPS. W trakcie "
    L"rozmowy przez interkom pozostałe źródła dźwięku grają dalej w tle ze zmniejszoną głośnością i wracają do "
    L"normalnej głośności po zakończeniu rozmowy. Jeśli ta funkcja jest wyłączona, każda przychodząca lub wychodząca "
    L"transmisja interkomu przerywa odtwarzanie dźwięku.",
};

// %s is the audio mix feature's name.
const Translations kBackgroundAudioSensitivity = {
    L"[Intercom-audio Veilmix Sensitivity]\n"
    L"When the %s setting is enabled, if you talk over the intercom while music is playing, then the music volume "
    L"will be lowered to play in the background. The intercom sensitivity that activates this background music mode "
    L"can be set from level 1 (least sensitive) to level 10 (most sensitive).",
    L"[Sensibilité Veilmix intercom-audio]\n"
    L"Lorsque le réglage %s est activé, si vous parlez à l'intercom pendant la lecture de musique, le volume de la "
    L"musique baisse et celle-ci passe en arrière-plan. La sensibilité de l'intercom qui déclenche ce mode de musique "
    L"en arrière-plan peut être réglée du niveau 1 (le moins sensible) au niveau 10 (le plus sensible).",
    L"[Intercom-Audio-Veilmix-Empfindlichkeit]\n"
    L"Wenn die Einstellung %s aktiviert ist und Sie während der Musikwiedergabe über die Intercom sprechen, wird die "
    L"Musik leiser im Hintergrund abgespielt. Die Intercom-Empfindlichkeit, die diesen Hintergrundmusikmodus auslöst, "
    L"kann von Stufe 1 (am wenigsten empfindlich) bis Stufe 10 (am empfindlichsten) eingestellt werden.",
    L"[Sensibilità Veilmix interfono-audio]\n"
    L"Quando l'impostazione %s è attiva, se si parla tramite interfono mentre è in riproduzione la musica, il volume "
    L"della musica viene abbassato e la musica prosegue in sottofondo. La sensibilità dell'interfono che attiva questa "
    L"modalità di musica in sottofondo può essere impostata dal livello 1 (meno sensibile) al livello 10 (più "
    L"sensibile).",
    L"[インターコムオーディオVeilmix感度]\n"
    L"%s設定が有効な場合、音楽再生中にインターコムで話すと、音楽の音量が下がりバックグラウンドで再生されます。この"
    L"バックグラウンドミュージックモードが作動するインターコムの感度は、レベル1（最も低い感度）からレベル10（最も高い感度）"
    L"まで設定できます。",
    L"[인터콤-오디오 Veilmix 감도]\n"
    L"%s 설정이 활성화된 상태에서 음악 재생 중에 인터콤으로 말하면 음악 볼륨이 낮아져 백그라운드에서 재생됩니다. 이 "
    L"백그라운드 음악 모드를 작동시키는 인터콤 감도는 레벨 1(가장 낮은 감도)부터 레벨 10(가장 높은 감도)까지 설정할 수 "
    L"있습니다.",
    L"[Sensibilidad de Veilmix intercomunicador-audio]\n"
    L"Cuando el ajuste %s está activado, si habla por el intercomunicador mientras se reproduce música, el volumen de "
    L"la música baja y esta pasa a sonar en segundo plano. La sensibilidad del intercomunicador que activa este modo "
    L"de música en segundo plano se puede ajustar desde el nivel 1 (menos sensible) hasta el nivel 10 (más sensible).",
    L"[Gevoeligheid intercom-audio Veilmix]\n"
    L"Als de instelling %s is ingeschakeld en u via de intercom praat terwijl er muziek speelt, wordt het "
    L"muziekvolume verlaagd en speelt de muziek op de achtergrond. De intercomgevoeligheid die deze "
    L"achtergrondmuziekmodus activeert, kan worden ingesteld van niveau 1 (minst gevoelig) tot niveau 10 (meest "
    L"gevoelig).",
    L"[Чувствительность Veilmix интеркома]\n"
    L"Если параметр %s включён и вы говорите по интеркому во время воспроизведения музыки, громкость музыки снижается "
    L"и она звучит в фоновом режиме. Чувствительность интеркома, при которой включается этот режим фоновой музыки, "
    L"можно установить от уровня 1 (наименьшая чувствительность) до уровня 10 (наибольшая чувствительность).",
    L"[对讲音频 Veilmix 灵敏度]\n"
    L"启用 %s 设置后，如果在播放音乐时通过对讲讲话，音乐音量将降低并在后台播放。触发此背景音乐模式的对讲灵敏度可设置为 "
    L"1 级（最低灵敏度）至 10 级（最高灵敏度）。",
    L"[Sisäpuhelinäänen Veilmix-herkkyys]\n"
    L"Kun asetus %s on käytössä ja puhut sisäpuhelimeen musiikin soidessa, musiikin äänenvoimakkuutta lasketaan ja se "
    L"soi taustalla. Tämän taustamusiikkitilan käynnistävä sisäpuhelimen herkkyys voidaan asettaa tasolta 1 (vähiten "
    L"herkkä) tasolle 10 (herkin).",
    L"[Citlivost Veilmix interkom-audio]\n"
    L"Je-li nastavení %s zapnuté a během přehrávání hudby mluvíte přes interkom, hlasitost hudby se sníží a hudba "
    L"hraje na pozadí. Citlivost interkomu, která tento režim hudby na pozadí spouští, lze nastavit od úrovně 1 "
    L"(nejnižší citlivost) do úrovně 10 (nejvyšší citlivost).",
    L"[Czułość Veilmix interkom-audio]\n"
    L"Gdy ustawienie %s jest włączone i mówisz przez interkom podczas odtwarzania muzyki, głośność muzyki zostaje "
    L"zmniejszona i muzyka gra w tle. Czułość interkomu, która uruchamia ten tryb muzyki w tle, można ustawić od "
    L"poziomu 1 (najmniejsza czułość) do poziomu 10 (największa czułość).",
};

// Both %s are the audio mix feature's name; Finnish names it once.
const Translations kNavigationAppSupport = {
    L"[Navigation App Support]\n"
    L"When %s is enabled, this feature allows you to hear audible instructions from the smartphone's GPS app without "
    L"lowering the volume. %s must be enabled to use this feature.",
    L"[Prise en charge des applications de navigation]\n"
    L"Lorsque %s est activé, cette fonction vous permet d'entendre les instructions vocales de l'application GPS du "
    L"smartphone sans baisse de volume. %s doit être activé pour utiliser cette fonction.",
    L"[Unterstützung für Navigations-Apps]\n"
    L"Wenn %s aktiviert ist, können Sie mit dieser Funktion die Sprachanweisungen der GPS-App Ihres Smartphones ohne "
    L"Absenkung der Lautstärke hören. Um diese Funktion zu nutzen, muss %s aktiviert sein.",
    L"[Supporto app di navigazione]\n"
    L"Quando %s è attivo, questa funzione consente di ascoltare le indicazioni vocali dell'app GPS dello smartphone "
    L"senza abbassarne il volume. Per usare questa funzione, %s deve essere attivo.",
    L"[ナビアプリサポート]\n"
    L"%sが有効な場合、この機能によりスマートフォンのGPSアプリの音声案内を音量を下げずに聞くことができます。この機能を"
    L"使用するには、%sを有効にする必要があります。",
    L"[내비게이션 앱 지원]\n"
    L"%s이(가) 활성화되어 있으면 이 기능을 통해 스마트폰 GPS 앱의 음성 안내를 볼륨을 낮추지 않고 들을 수 있습니다. "
    L"이 기능을 사용하려면 %s을(를) 활성화해야 합니다.",
    L"[Compatibilidad con apps de navegación]\n"
    L"Cuando %s está activado, esta función le permite oír las indicaciones de voz de la aplicación GPS del "
    L"smartphone sin bajar el volumen. %s debe estar activado para usar esta función.",
    L"[Ondersteuning navigatie-apps]\n"
    L"Als %s is ingeschakeld, kunt u met deze functie de gesproken instructies van de gps-app van uw smartphone horen "
    L"zonder dat het volume wordt verlaagd. %s moet zijn ingeschakeld om deze functie te gebruiken.",
    L"[Поддержка навигационных приложений]\n"
    L"Когда включена функция %s, вы можете слышать голосовые подсказки GPS-приложения смартфона без снижения "
    L"громкости. Для работы этой функции необходимо включить %s.",
    L"[导航应用支持]\n"
    L"启用 %s 后，此功能可让您在不降低音量的情况下听到智能手机 GPS 应用的语音提示。必须启用 %s 才能使用此功能。",
    L"[Navigointisovellusten tuki]\n"
    L"Tämän toiminnon avulla kuulet älypuhelimen GPS-sovelluksen ääniohjeet ilman äänenvoimakkuuden laskemista. "
    L"Toiminnon käyttäminen edellyttää, että %s on käytössä.",
    L"[Podpora navigačních aplikací]\n"
    L"Je-li zapnutá funkce %s, umožňuje tato funkce slyšet hlasové pokyny aplikace GPS ve smartphonu bez snížení "
    L"hlasitosti. Pro použití této funkce musí být zapnutá funkce %s.",
    L"[Obsługa aplikacji nawigacyjnych]\n"
    L"Gdy funkcja %s jest włączona, ta funkcja pozwala słyszeć komunikaty głosowe aplikacji GPS w smartfonie bez "
    L"obniżania głośności. Aby korzystać z tej funkcji, musi być włączona funkcja %s.",
};

// --- notes of the fixed layout -----------------------------------------------

const Translations kNoteEdrOnboardAudio = {
    L"If you use the onboard Bluetooth audio system of a KTR motorcycle (for example the KTR RS-200 or the KTR "
    L"GT-1300), please disable the EDR option.",
    L"Si vous utilisez le système audio Bluetooth intégré d'une moto KTR (par exemple la KTR RS-200 ou la KTR "
    L"GT-1300), veuillez désactiver l'option EDR.",
    L"Wenn Sie das eingebaute Bluetooth-Audiosystem eines KTR-Motorrads verwenden (zum Beispiel KTR RS-200 oder KTR "
    L"GT-1300), deaktivieren Sie bitte die EDR-Option.",
    L"Se si utilizza il sistema audio Bluetooth di bordo di una moto KTR (ad esempio KTR RS-200 o KTR GT-1300), "
    L"disattivare l'opzione EDR.",
    L"KTRオートバイ（KTR RS-200、KTR GT-1300など）の車載Bluetoothオーディオシステムをご使用の場合は、EDRオプションを"
    L"無効にしてください。",
    L"KTR 오토바이(예: KTR RS-200, KTR GT-1300)의 내장 블루투스 오디오 시스템을 사용하는 경우 EDR 옵션을 "
    L"비활성화하십시오.",
    L"Si utiliza el sistema de audio Bluetooth integrado de una moto KTR (por ejemplo, la KTR RS-200 o la KTR "
    L"GT-1300), desactive la opción EDR.",
    L"Als u het ingebouwde Bluetooth-audiosysteem van een KTR-motorfiets gebruikt (bijvoorbeeld de KTR RS-200 of de "
    L"KTR GT-1300), schakel dan de EDR-optie uit.",
    L"Если вы используете встроенную аудиосистему Bluetooth мотоцикла KTR (например, KTR RS-200 или KTR GT-1300), "
    L"отключите параметр EDR.",
    L"如果您使用 KTR 摩托车（例如 KTR RS-200 或 KTR GT-1300）的车载蓝牙音频系统，请禁用 EDR 选项。",
    L"Jos käytät KTR-moottoripyörän (esimerkiksi KTR RS-200 tai KTR GT-1300) sisäänrakennettua "
    L"Bluetooth-äänijärjestelmää, poista EDR-asetus käytöstä.",
    L"Pokud používáte vestavěný zvukový systém Bluetooth motocyklu KTR (například KTR RS-200 nebo KTR GT-1300), "
    L"vypněte možnost EDR.",
    L"Jeśli korzystasz z wbudowanego systemu audio Bluetooth motocykla KTR (na przykład KTR RS-200 lub KTR GT-1300), "
    L"wyłącz opcję EDR.",
};

// A note rather than a help text: it has no bracketed title line, only one sentence opening with
// the language's word for NOTE, and no placeholder. In HelpTexts1 it and the onboard-audio note
// are the only two entries whose flag is true.
const Translations kNoteAppliedAfterRestart = {
    L"NOTE: Changes will be applied after device restarts.",
    L"REMARQUE : les modifications seront appliquées après le redémarrage de l'appareil.",
    L"HINWEIS: Die Änderungen werden nach einem Neustart des Geräts übernommen.",
    L"NOTA: le modifiche verranno applicate dopo il riavvio del dispositivo.",
    L"注意：変更内容はデバイスの再起動後に適用されます。",
    L"참고: 변경 사항은 장치를 다시 시작한 후 적용됩니다.",
    L"NOTA: los cambios se aplicarán cuando se reinicie el dispositivo.",
    L"OPMERKING: de wijzigingen worden toegepast nadat het apparaat opnieuw is opgestart.",
    L"ПРИМЕЧАНИЕ. Изменения вступят в силу после перезапуска устройства.",
    L"注意：更改将在设备重启后生效。",
    L"HUOMAUTUS: Muutokset otetaan käyttöön, kun laite on käynnistetty uudelleen.",
    L"POZNÁMKA: Změny se projeví po restartu zařízení.",
    L"UWAGA: Zmiany zostaną zastosowane po ponownym uruchomieniu urządzenia.",
};

// --- intercom quality and microphone -----------------------------------------

// Japanese, Korean and Russian..Polish name the setting through %s.
const Translations kHdIntercom = {
    L"[HD Intercom]\n"
    L"If enabled, this function turns the audio quality of the coupled  intercom from standard to HD (High "
    L"Definition)",
    L"[Intercom HD]\n"
    L"Si elle est activée, cette fonction fait passer la qualité audio de l'intercom couplé de standard à HD (haute "
    L"définition).",
    L"[HD-Intercom]\n"
    L"Wenn aktiviert, stellt diese Funktion die Audioqualität der gekoppelten Intercom von Standard auf HD (High "
    L"Definition) um.",
    L"[Interfono HD]\n"
    L"Se attivata, questa funzione porta la qualità audio dell'interfono accoppiato da standard a HD (alta "
    L"definizione).",
    L"[HDインターコム]\n"
    L"%sを有効にすると、ペアリングしたインターコムの音質が標準からHD（高音質）に切り替わります。",
    L"[HD 인터콤]\n"
    L"%s을(를) 활성화하면 연결된 인터콤의 음질이 표준에서 HD(고음질)로 바뀝니다.",
    L"[Intercomunicador HD]\n"
    L"Si está activada, esta función cambia la calidad de audio del intercomunicador emparejado de estándar a HD (alta "
    L"definición).",
    L"[HD-intercom]\n"
    L"Indien ingeschakeld, zet deze functie de audiokwaliteit van de gekoppelde intercom om van standaard naar HD "
    L"(High Definition).",
    L"[HD-интерком]\n"
    L"Если функция %s включена, качество звука подключённого интеркома повышается со стандартного до HD (высокой "
    L"чёткости).",
    L"[高清对讲]\n"
    L"启用%s后，已配对对讲的音质将从标准提升为高清（HD）。",
    L"[HD-sisäpuhelin]\n"
    L"Kun %s on käytössä, pariliitetyn sisäpuhelimen äänenlaatu muuttuu tavallisesta HD-laatuiseksi (High "
    L"Definition).",
    L"[HD interkom]\n"
    L"Je-li funkce %s zapnutá, přepne kvalitu zvuku spárovaného interkomu ze standardní na HD (vysoké rozlišení).",
    L"[Interkom HD]\n"
    L"Po włączeniu funkcja %s zmienia jakość dźwięku sparowanego interkomu ze standardowej na HD (wysoka "
    L"rozdzielczość).",
};

// No placeholder, unlike kHdIntercom, whose Japanese, Korean and Russian to Polish entries name
// the setting through %s, so this table needs no formatting. Its body is a single sentence about
// hands-free call quality, kept apart from the intercom quality that kHdIntercom covers.
const Translations kHdVoice = {
    L"[HD Voice]\n"
    L"HD Voice converts Hands-Free audio quality from normal to HD.",
    L"[Voix HD]\n"
    L"La fonction Voix HD fait passer la qualité audio mains libres de normale à HD.",
    L"[HD Voice]\n"
    L"HD Voice verbessert die Audioqualität beim Freisprechen von normal auf HD.",
    L"[Voce HD]\n"
    L"Voce HD porta la qualità audio del vivavoce da normale a HD.",
    L"[HDボイス]\n"
    L"HDボイスは、ハンズフリー通話の音質を通常からHDに切り替えます。",
    L"[HD 음성]\n"
    L"HD 음성은 핸즈프리 통화 음질을 일반에서 HD로 바꿉니다.",
    L"[Voz HD]\n"
    L"Voz HD cambia la calidad de audio del manos libres de normal a HD.",
    L"[HD-spraak]\n"
    L"HD-spraak zet de audiokwaliteit van handsfree bellen om van normaal naar HD.",
    L"[HD-голос]\n"
    L"Функция HD-голос повышает качество звука громкой связи с обычного до HD.",
    L"[高清语音]\n"
    L"高清语音可将免提通话音质从普通提升为高清。",
    L"[HD-puhe]\n"
    L"HD-puhe muuttaa handsfree-äänenlaadun tavallisesta HD-laatuiseksi.",
    L"[HD hlas]\n"
    L"Funkce HD hlas převádí kvalitu zvuku hands-free z běžné na HD.",
    L"[Głos HD]\n"
    L"Funkcja Głos HD zmienia jakość dźwięku w trybie głośnomówiącym ze zwykłej na HD.",
};

// Both %s are the setting's name.
const Translations kEightWayIntercom = {
    L"[Eight-way Intercom]\n"
    L"If %s is disabled, the default settings are optimized for four-way intercom transmission. When %s is enabled, "
    L"the intercom settings are enhanced.",
    L"[Intercom à huit]\n"
    L"Si %s est désactivé, les réglages par défaut sont optimisés pour une transmission intercom à quatre. Lorsque %s "
    L"est activé, les réglages de l'intercom sont améliorés.",
    L"[Achtfach-Intercom]\n"
    L"Wenn %s deaktiviert ist, sind die Standardeinstellungen für eine Intercom-Übertragung mit vier Teilnehmern "
    L"optimiert. Wenn %s aktiviert ist, werden die Intercom-Einstellungen erweitert.",
    L"[Interfono a otto vie]\n"
    L"Se %s è disattivato, le impostazioni predefinite sono ottimizzate per la trasmissione interfono a quattro vie. "
    L"Quando %s è attivato, le impostazioni dell'interfono vengono potenziate.",
    L"[8人インターコム]\n"
    L"%sが無効の場合、デフォルト設定は4人インターコム通信に最適化されています。%sを有効にすると、インターコムの設定が"
    L"強化されます。",
    L"[8인 인터콤]\n"
    L"%s이(가) 비활성화되어 있으면 기본 설정이 4인 인터콤 전송에 최적화됩니다. %s을(를) 활성화하면 인터콤 설정이 "
    L"향상됩니다.",
    L"[Intercomunicador de ocho vías]\n"
    L"Si %s está desactivado, los ajustes predeterminados están optimizados para la transmisión por intercomunicador "
    L"de cuatro vías. Cuando %s está activado, los ajustes del intercomunicador se mejoran.",
    L"[Achtvoudige intercom]\n"
    L"Als %s is uitgeschakeld, zijn de standaardinstellingen geoptimaliseerd voor intercomverbindingen met vier "
    L"personen. Als %s is ingeschakeld, worden de intercominstellingen uitgebreid.",
    L"[Интерком на восемь участников]\n"
    L"Если функция %s отключена, настройки по умолчанию оптимизированы для связи по интеркому на четыре участника. "
    L"Если функция %s включена, настройки интеркома расширяются.",
    L"[八方对讲]\n"
    L"禁用 %s 时，默认设置针对四方对讲传输进行了优化。启用 %s 后，对讲设置将得到增强。",
    L"[Kahdeksan hengen sisäpuhelin]\n"
    L"Kun %s ei ole käytössä, oletusasetukset on optimoitu neljän hengen sisäpuhelinyhteyttä varten. Kun %s on "
    L"käytössä, sisäpuhelimen asetukset ovat tehostetut.",
    L"[Osmicestný interkom]\n"
    L"Je-li funkce %s vypnutá, výchozí nastavení je optimalizováno pro přenos interkomu pro čtyři účastníky. Je-li "
    L"funkce %s zapnutá, nastavení interkomu je vylepšeno.",
    L"[Interkom ośmiokierunkowy]\n"
    L"Gdy funkcja %s jest wyłączona, ustawienia domyślne są zoptymalizowane pod kątem transmisji interkomu dla "
    L"czterech osób. Gdy funkcja %s jest włączona, ustawienia interkomu są rozszerzone.",
};

// No placeholder. The scale runs opposite to speech loudness: level 1 is for loud speech and
// higher levels are for quiet speech. No entry names a top level, and every entry writes the
// lowest level as the digit 1.
const Translations kMicSensitivity = {
    L"[Microphone sensitivity]\n"
    L"If your speech level is loud, please use level 1. If your speech level is low, please use a higher level.",
    L"[Sensibilité du microphone]\n"
    L"Si vous parlez fort, utilisez le niveau 1. Si vous parlez doucement, utilisez un niveau plus élevé.",
    L"[Mikrofonempfindlichkeit]\n"
    L"Wenn Sie laut sprechen, verwenden Sie bitte Stufe 1. Wenn Sie leise sprechen, verwenden Sie bitte eine höhere "
    L"Stufe.",
    L"[Sensibilità del microfono]\n"
    L"Se si parla a voce alta, utilizzare il livello 1. Se si parla a voce bassa, utilizzare un livello più alto.",
    L"[マイク感度]\n"
    L"話し声が大きい場合は、レベル1を使用してください。話し声が小さい場合は、より高いレベルを使用してください。",
    L"[마이크 감도]\n"
    L"말소리가 큰 경우 레벨 1을 사용하십시오. 말소리가 작은 경우 더 높은 레벨을 사용하십시오.",
    L"[Sensibilidad del micrófono]\n"
    L"Si habla en voz alta, utilice el nivel 1. Si habla en voz baja, utilice un nivel más alto.",
    L"[Microfoongevoeligheid]\n"
    L"Als u luid spreekt, gebruik dan niveau 1. Als u zacht spreekt, gebruik dan een hoger niveau.",
    L"[Чувствительность микрофона]\n"
    L"Если вы говорите громко, используйте уровень 1. Если вы говорите тихо, используйте более высокий уровень.",
    L"[麦克风灵敏度]\n"
    L"如果您说话声音较大，请使用 1 级。如果您说话声音较小，请使用更高的级别。",
    L"[Mikrofonin herkkyys]\n"
    L"Jos puhut kovaäänisesti, käytä tasoa 1. Jos puhut hiljaa, käytä korkeampaa tasoa.",
    L"[Citlivost mikrofonu]\n"
    L"Pokud mluvíte nahlas, použijte úroveň 1. Pokud mluvíte potichu, použijte vyšší úroveň.",
    L"[Czułość mikrofonu]\n"
    L"Jeśli mówisz głośno, użyj poziomu 1. Jeśli mówisz cicho, użyj wyższego poziomu.",
};

// The partner audio brand's microphone setting.
const Translations kPartnerMicrophone = {
    L"[Sonavik Microphone]\n"
    L"Select your microphone correctly to enjoy optimized audio quality.",
    L"[Microphone Sonavik]\n"
    L"Sélectionnez correctement votre microphone pour profiter d'une qualité audio optimale.",
    L"[Sonavik-Mikrofon]\n"
    L"Wählen Sie Ihr Mikrofon richtig aus, um eine optimale Audioqualität zu genießen.",
    L"[Microfono Sonavik]\n"
    L"Selezionare correttamente il microfono per ottenere una qualità audio ottimale.",
    L"[Sonavikマイク]\n"
    L"最適な音質でお楽しみいただくため、お使いのマイクを正しく選択してください。",
    L"[Sonavik 마이크]\n"
    L"최적의 음질을 즐기려면 사용 중인 마이크를 올바르게 선택하십시오.",
    L"[Micrófono Sonavik]\n"
    L"Seleccione correctamente su micrófono para disfrutar de una calidad de audio óptima.",
    L"[Sonavik-microfoon]\n"
    L"Selecteer de juiste microfoon voor een optimale audiokwaliteit.",
    L"[Микрофон Sonavik]\n"
    L"Правильно выберите микрофон, чтобы получить оптимальное качество звука.",
    L"[Sonavik 麦克风]\n"
    L"请正确选择您的麦克风，以获得最佳音质。",
    L"[Sonavik-mikrofoni]\n"
    L"Valitse mikrofonisi oikein, jotta saat parhaan mahdollisen äänenlaadun.",
    L"[Mikrofon Sonavik]\n"
    L"Správně vyberte svůj mikrofon, abyste si užili optimální kvalitu zvuku.",
    L"[Mikrofon Sonavik]\n"
    L"Prawidłowo wybierz mikrofon, aby cieszyć się optymalną jakością dźwięku.",
};

// --- voice-operated answering ------------------------------------------------

const Translations kVoxPhone = {
    L"[VOX Phone]\n"
    L"If enabled, this function allows to answer incoming calls by uttering any word sufficiently loudly.",
    L"[VOX téléphone]\n"
    L"Si elle est activée, cette fonction permet de répondre aux appels entrants en prononçant n'importe quel mot "
    L"suffisamment fort.",
    L"[VOX Telefon]\n"
    L"Wenn aktiviert, können Sie mit dieser Funktion eingehende Anrufe annehmen, indem Sie ein beliebiges Wort laut "
    L"genug sprechen.",
    L"[VOX telefono]\n"
    L"Se attivata, questa funzione consente di rispondere alle chiamate in arrivo pronunciando una parola qualsiasi a "
    L"voce sufficientemente alta.",
    L"[VOX電話]\n"
    L"有効にすると、任意の言葉を十分な大きさの声で発するだけで着信に応答できます。",
    L"[VOX 전화]\n"
    L"활성화하면 아무 단어나 충분히 큰 소리로 말하여 수신 전화를 받을 수 있습니다.",
    L"[VOX teléfono]\n"
    L"Si está activada, esta función permite contestar las llamadas entrantes pronunciando cualquier palabra en voz "
    L"suficientemente alta.",
    L"[VOX telefoon]\n"
    L"Indien ingeschakeld, kunt u met deze functie inkomende oproepen beantwoorden door een willekeurig woord luid "
    L"genoeg uit te spreken.",
    L"[VOX для телефона]\n"
    L"Если функция включена, на входящие вызовы можно отвечать, достаточно громко произнеся любое слово.",
    L"[VOX 电话]\n"
    L"启用后，只需足够大声地说出任意词语即可接听来电。",
    L"[VOX-puhelin]\n"
    L"Kun toiminto on käytössä, voit vastata saapuviin puheluihin sanomalla minkä tahansa sanan riittävän kovaa.",
    L"[VOX telefon]\n"
    L"Je-li funkce zapnutá, můžete přijímat příchozí hovory tak, že dostatečně nahlas vyslovíte libovolné slovo.",
    L"[VOX telefon]\n"
    L"Po włączeniu ta funkcja pozwala odbierać połączenia przychodzące przez wypowiedzenie dowolnego słowa "
    L"wystarczająco głośno.",
};

// Japanese, Korean and Russian..Polish name the setting twice through %s.
const Translations kVoxIntercom = {
    L"[VOX Intercom]\n"
    L"If enabled, and with systems already paired up, this function allows the intercom connection by uttering any "
    L"word sufficiently loudly.",
    L"[VOX intercom]\n"
    L"Si elle est activée, et avec des systèmes déjà appairés, cette fonction permet d'établir la connexion intercom "
    L"en prononçant n'importe quel mot suffisamment fort.",
    L"[VOX Intercom]\n"
    L"Wenn aktiviert und die Systeme bereits gekoppelt sind, ermöglicht diese Funktion die Intercom-Verbindung, indem "
    L"Sie ein beliebiges Wort laut genug sprechen.",
    L"[VOX interfono]\n"
    L"Se attivata, e con i sistemi già accoppiati, questa funzione consente la connessione interfono pronunciando una "
    L"parola qualsiasi a voce sufficientemente alta.",
    L"[VOXインターコム]\n"
    L"%sを有効にすると、すでにペアリング済みのシステム間で、任意の言葉を十分な大きさの声で発するだけでインターコム接続が"
    L"できます。%sを使用するには、事前にシステムのペアリングが必要です。",
    L"[VOX 인터콤]\n"
    L"%s을(를) 활성화하면 이미 페어링된 시스템 사이에서 아무 단어나 충분히 큰 소리로 말하여 인터콤을 연결할 수 "
    L"있습니다. %s을(를) 사용하려면 먼저 시스템을 페어링해야 합니다.",
    L"[VOX intercomunicador]\n"
    L"Si está activada, y con los sistemas ya emparejados, esta función permite la conexión por intercomunicador "
    L"pronunciando cualquier palabra en voz suficientemente alta.",
    L"[VOX intercom]\n"
    L"Indien ingeschakeld, en met systemen die al gekoppeld zijn, maakt deze functie de intercomverbinding mogelijk "
    L"door een willekeurig woord luid genoeg uit te spreken.",
    L"[VOX для интеркома]\n"
    L"Если функция %s включена и системы уже сопряжены, соединение по интеркому устанавливается, когда вы достаточно "
    L"громко произносите любое слово. Для работы функции %s системы должны быть предварительно сопряжены.",
    L"[VOX 对讲]\n"
    L"启用 %s 后，在系统已配对的情况下，只需足够大声地说出任意词语即可建立对讲连接。使用 %s 前，系统必须已完成配对。",
    L"[VOX-sisäpuhelin]\n"
    L"Kun %s on käytössä ja järjestelmät on jo pariliitetty, sisäpuhelinyhteys muodostuu, kun sanot minkä tahansa "
    L"sanan riittävän kovaa. Toiminnon %s käyttäminen edellyttää, että järjestelmät on pariliitetty.",
    L"[VOX interkom]\n"
    L"Je-li funkce %s zapnutá a systémy jsou již spárované, spojení interkomu se naváže, když dostatečně nahlas "
    L"vyslovíte libovolné slovo. Funkce %s vyžaduje, aby byly systémy předem spárované.",
    L"[VOX interkom]\n"
    L"Gdy funkcja %s jest włączona, a systemy są już sparowane, połączenie interkomowe nawiązuje się po wypowiedzeniu "
    L"dowolnego słowa wystarczająco głośno. Funkcja %s wymaga wcześniejszego sparowania systemów.",
};

// Sensitivity help covering both VOX Phone and VOX Intercom. It lists the scale from the top (5
// highest, 1 lowest) and ends with a second line "Default: 3" without a final period.
// kVoxSensitivityPhone is the phone-only counterpart. The default is literal text in every entry
// of both tables, so a new default means thirteen edits in each. No placeholder.
const Translations kVoxSensitivity = {
    L"[VOX Sensitivity]\n"
    L"This feature determines the sensitivity level for VOX Phone and VOX Intercom. Level 5 is the highest "
    L"sensitivity setting and 1 is the lowest.\n"
    L"Default: 3",
    L"[Sensibilité VOX]\n"
    L"Cette fonction détermine le niveau de sensibilité du VOX téléphone et du VOX intercom. Le niveau 5 correspond à "
    L"la sensibilité la plus élevée et le niveau 1 à la plus faible.\n"
    L"Par défaut : 3",
    L"[VOX-Empfindlichkeit]\n"
    L"Diese Funktion legt die Empfindlichkeitsstufe für VOX Telefon und VOX Intercom fest. Stufe 5 ist die höchste "
    L"und Stufe 1 die niedrigste Empfindlichkeit.\n"
    L"Standard: 3",
    L"[Sensibilità VOX]\n"
    L"Questa funzione determina il livello di sensibilità per VOX telefono e VOX interfono. Il livello 5 corrisponde "
    L"alla sensibilità più alta e il livello 1 alla più bassa.\n"
    L"Predefinito: 3",
    L"[VOX感度]\n"
    L"VOX電話とVOXインターコムの感度レベルを設定します。レベル5が最も高い感度で、レベル1が最も低い感度です。\n"
    L"デフォルト：3",
    L"[VOX 감도]\n"
    L"VOX 전화 및 VOX 인터콤의 감도 레벨을 설정합니다. 레벨 5가 가장 높은 감도이고 레벨 1이 가장 낮은 감도입니다.\n"
    L"기본값: 3",
    L"[Sensibilidad VOX]\n"
    L"Esta función determina el nivel de sensibilidad de VOX teléfono y VOX intercomunicador. El nivel 5 es el de "
    L"mayor sensibilidad y el 1, el de menor.\n"
    L"Predeterminado: 3",
    L"[VOX-gevoeligheid]\n"
    L"Deze functie bepaalt het gevoeligheidsniveau voor VOX telefoon en VOX intercom. Niveau 5 is de hoogste "
    L"gevoeligheid en niveau 1 de laagste.\n"
    L"Standaard: 3",
    L"[Чувствительность VOX]\n"
    L"Этот параметр определяет уровень чувствительности VOX для телефона и VOX для интеркома. Уровень 5 — самая "
    L"высокая чувствительность, уровень 1 — самая низкая.\n"
    L"По умолчанию: 3",
    L"[VOX 灵敏度]\n"
    L"此功能用于设置 VOX 电话和 VOX 对讲的灵敏度级别。5 级为最高灵敏度，1 级为最低灵敏度。\n"
    L"默认值：3",
    L"[VOX-herkkyys]\n"
    L"Tämä toiminto määrittää VOX-puhelimen ja VOX-sisäpuhelimen herkkyystason. Taso 5 on herkin asetus ja taso 1 "
    L"vähiten herkkä.\n"
    L"Oletus: 3",
    L"[Citlivost VOX]\n"
    L"Tato funkce určuje úroveň citlivosti pro VOX telefon a VOX interkom. Úroveň 5 je nejvyšší citlivost a úroveň 1 "
    L"nejnižší.\n"
    L"Výchozí: 3",
    L"[Czułość VOX]\n"
    L"Ta funkcja określa poziom czułości dla funkcji VOX telefon i VOX interkom. Poziom 5 to najwyższa czułość, a "
    L"poziom 1 najniższa.\n"
    L"Domyślnie: 3",
};

// Phone-only wording of the VOX sensitivity help. It has the same 1-to-5 scale and default of 3 as
// kVoxSensitivity, but names only VOX Phone, lists the lowest level first and ends the default
// line with a period. The caller picks one of the two through HelpTextVoxSensitivity or
// HelpTextVoxSensitivityPhone. The tables share no strings, so an edit to one does not reach the
// other.
const Translations kVoxSensitivityPhone = {
    L"[VOX Sensitivity]\n"
    L"This feature determines the sensitivity level for VOX Phone. Level 1 has the lowest sensitivity level and Level "
    L"5 has the highest sensitivity level.\n"
    L"Default: 3.",
    L"[Sensibilité VOX]\n"
    L"Cette fonction détermine le niveau de sensibilité du VOX téléphone. Le niveau 1 correspond à la sensibilité la "
    L"plus faible et le niveau 5 à la plus élevée.\n"
    L"Par défaut : 3.",
    L"[VOX-Empfindlichkeit]\n"
    L"Diese Funktion legt die Empfindlichkeitsstufe für VOX Telefon fest. Stufe 1 ist die niedrigste und Stufe 5 die "
    L"höchste Empfindlichkeit.\n"
    L"Standard: 3.",
    L"[Sensibilità VOX]\n"
    L"Questa funzione determina il livello di sensibilità per VOX telefono. Il livello 1 corrisponde alla sensibilità "
    L"più bassa e il livello 5 alla più alta.\n"
    L"Predefinito: 3.",
    L"[VOX感度]\n"
    L"VOX電話の感度レベルを設定します。レベル1が最も低い感度で、レベル5が最も高い感度です。\n"
    L"デフォルト：3。",
    L"[VOX 감도]\n"
    L"VOX 전화의 감도 레벨을 설정합니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.\n"
    L"기본값: 3.",
    L"[Sensibilidad VOX]\n"
    L"Esta función determina el nivel de sensibilidad de VOX teléfono. El nivel 1 es el de menor sensibilidad y el "
    L"nivel 5, el de mayor.\n"
    L"Predeterminado: 3.",
    L"[VOX-gevoeligheid]\n"
    L"Deze functie bepaalt het gevoeligheidsniveau voor VOX telefoon. Niveau 1 is de laagste gevoeligheid en niveau 5 "
    L"de hoogste.\n"
    L"Standaard: 3.",
    L"[Чувствительность VOX]\n"
    L"Этот параметр определяет уровень чувствительности VOX для телефона. Уровень 1 — самая низкая чувствительность, "
    L"уровень 5 — самая высокая.\n"
    L"По умолчанию: 3.",
    L"[VOX 灵敏度]\n"
    L"此功能用于设置 VOX 电话的灵敏度级别。1 级为最低灵敏度，5 级为最高灵敏度。\n"
    L"默认值：3。",
    L"[VOX-herkkyys]\n"
    L"Tämä toiminto määrittää VOX-puhelimen herkkyystason. Taso 1 on vähiten herkkä ja taso 5 herkin.\n"
    L"Oletus: 3.",
    L"[Citlivost VOX]\n"
    L"Tato funkce určuje úroveň citlivosti pro VOX telefon. Úroveň 1 je nejnižší citlivost a úroveň 5 nejvyšší.\n"
    L"Výchozí: 3.",
    L"[Czułość VOX]\n"
    L"Ta funkcja określa poziom czułości dla funkcji VOX telefon. Poziom 1 to najniższa czułość, a poziom 5 "
    L"najwyższa.\n"
    L"Domyślnie: 3.",
};

// The video mode help gained loop recording with firmware 2.0.
constexpr FirmwareRange kLoopRecordingFirmware = FromFirmware(2, 0);
// Reads only the major and minor numbers of the firmware and asks the range built by
// FromFirmware(2, 0) whether it holds them, so any other part of FirmwareVersion has no effect on
// the choice. Going by the labels in HelpTexts1, firmware 1.9 gives false and 2.0 gives true. The
// function is in the anonymous namespace, and HelpTextVideoMode is its only caller here.
bool HasLoopRecording(const FirmwareVersion& firmware) {
  return kLoopRecordingFirmware.Contains(firmware.major, firmware.minor);
}

}  // namespace

// Returns the language's entry. For the seven languages without their own wording this is the
// shared English text. No entry holds a placeholder, so the result is shown as returned.
CString HelpTextEssSensitivity(int language) { return TextIn(kEssSensitivity, language); }

// Chooses the table before the lookup. Both operands of the conditional are const Translations
// lvalues, so it yields a reference to one of them without copying, and TextIn then picks the
// language's entry from it. Example: firmware 2.0 gets the three-mode text and firmware 1.x the
// two-mode text, in the same language either way. Neither table holds a placeholder, so the result
// is ready to display.
CString HelpTextVideoMode(int language, const FirmwareVersion& firmware) {
  return TextIn(HasLoopRecording(firmware) ? kVideoModeWithLoopRecording : kVideoModeTwoModes, language);
}

// The only getter here that formats. The language's kEdr entry is the format string, and
// kSupportEmailAddress fills its single %s inside the parentheses after the words for technical
// support. Every entry holds exactly one %s and no other % sign, so one argument fits each
// language. Because the whole entry goes through the formatter, a literal percent sign added to a
// translation would have to be written as %%.
CString HelpTextEdr(int language) {
  return CString::Formatted(TextIn(kEdr, language).GetString(), kSupportEmailAddress);
}

// Plain lookup. The entry has no placeholder, so the returned text is ready to display.
CString HelpTextPacketLossConcealment(int language) { return TextIn(kPacketLossConcealment, language); }
// Plain lookup with nothing to fill; the A2DP title is the same in every language.
CString HelpTextHighQualityA2dp(int language) { return TextIn(kHighQualityA2dp, language); }
// Returns the entry unchanged, since kMicrophoneBoosting holds no placeholder. The text describes
// the option as on by default and tied to microphone gain in hands-free calls. With lower gain the
// user may have to speak louder, but ambient noise may also drop.
CString HelpTextMicrophoneBoosting(int language) { return TextIn(kMicrophoneBoosting, language); }
// Plain lookup; kSidetone holds no placeholder.
CString HelpTextSidetone(int language) { return TextIn(kSidetone, language); }
// Returns the entry with its %s left in place for the caller. Only the Japanese, Korean and
// Russian to Polish entries hold one, for the feature's name, and the English, French, German,
// Italian, Spanish and Dutch entries hold none. A caller that formats the result therefore passes
// the name whatever the language. A printf-style formatter ignores the argument for an entry
// without %s, so that entry comes out unchanged.
CString HelpTextNoiseReduction(int language) { return TextIn(kNoiseReduction, language); }
// Plain lookup. The brand and product names are literal in each entry, so the result needs no
// formatting.
CString HelpTextAutoGainControl(int language) { return TextIn(kAutoGainControl, language); }
// Returns the entry with both %s still in place, and the caller fills each with the model name,
// passing it twice because printf-style formatting takes one argument per %s. Every one of the
// thirteen entries holds exactly two. The three gain levels are written as words inside each entry
// rather than filled in.
CString HelpTextRadioTransmitGain(int language) { return TextIn(kRadioTransmitGain, language); }
// Returns the entry with two %s, both the model name, present in every language, so the caller
// formats it with the name passed twice. The default of 5 seconds is literal text in each entry
// and does not follow any value read from the device.
CString HelpTextAudioChannelTimeout(int language) { return TextIn(kAudioChannelTimeout, language); }
// Same placeholder pattern as the noise reduction help. Only the Japanese, Korean and Russian to
// Polish entries hold a %s, for the setting's name, so the caller formats with that name in any
// language and the other entries come through unchanged.
CString HelpTextAudioBoost(int language) { return TextIn(kAudioBoost, language); }
// Returns the entry with its single %s, the model name, left for the caller. Each of the thirteen
// entries holds exactly one %s, so one argument fits every language.
CString HelpTextMotionSensorSensitivity(int language) { return TextIn(kMotionSensorSensitivity, language); }
// Returns the entry with two %s left in place: first the feature's name, then the FM radio's.
// Every language keeps that order, so the caller passes the two arguments in the same order. Each
// title writes the feature's name literally, while the body refers to it only through the first
// %s.
CString HelpTextAudioMix(int language) { return TextIn(kAudioMix, language); }
// Returns the entry with one %s, the audio mix feature's name, in every language. The level range
// 1 to 10 is literal text in each entry, with level 1 the least sensitive.
CString HelpTextBackgroundAudioSensitivity(int language) { return TextIn(kBackgroundAudioSensitivity, language); }
// Returns the entry with its %s for the caller. Twelve entries hold two, both the audio mix
// feature's name, and the Finnish entry holds one. Formatting with the name passed twice fits all
// thirteen, since a printf-style formatter ignores an argument that no %s asks for.
CString HelpTextNavigationAppSupport(int language) { return TextIn(kNavigationAppSupport, language); }
// A note like the restart notice: one sentence, no title line and no placeholder, returned as is,
// and HelpTexts1 flags it true. The motorcycle models it names are literal in every entry, so
// adding a model means editing all thirteen.
CString NoteTextEdrOnboardAudio(int language) { return TextIn(kNoteEdrOnboardAudio, language); }
// Plain lookup of the restart note; there is nothing to format.
CString NoteTextAppliedAfterRestart(int language) { return TextIn(kNoteAppliedAfterRestart, language); }
// Returns the entry with its %s for the caller. Only the Japanese, Korean and Russian to Polish
// entries hold one, for the setting's name, so the caller formats with that name whatever the
// language.
CString HelpTextHdIntercom(int language) { return TextIn(kHdIntercom, language); }
// Plain lookup; kHdVoice holds no placeholder.
CString HelpTextHdVoice(int language) { return TextIn(kHdVoice, language); }
// Returns the entry with two %s, both the setting's name, in every language, so the caller passes
// the name twice. The text contrasts the disabled default, tuned for four-way intercom, with the
// enhanced settings when the option is on.
CString HelpTextEightWayIntercom(int language) { return TextIn(kEightWayIntercom, language); }
// Plain lookup; the entry holds no placeholder.
CString HelpTextMicSensitivity(int language) { return TextIn(kMicSensitivity, language); }
// Plain lookup. The partner brand's name is literal in each title, so the result needs no
// formatting.
CString HelpTextPartnerMicrophone(int language) { return TextIn(kPartnerMicrophone, language); }
// Plain lookup; kVoxPhone holds no placeholder. It covers answering calls by voice, while
// connecting the intercom by voice is the separate kVoxIntercom help.
CString HelpTextVoxPhone(int language) { return TextIn(kVoxPhone, language); }
// Returns the entry with its %s for the caller. The English, French, German, Italian, Spanish and
// Dutch entries hold none and have one sentence. The other seven hold two %s, both the setting's
// name, and add a sentence requiring the systems to be paired first. The caller therefore formats
// with the name passed twice.
CString HelpTextVoxIntercom(int language) { return TextIn(kVoxIntercom, language); }
// Plain lookup of the combined phone and intercom sensitivity help.
CString HelpTextVoxSensitivity(int language) { return TextIn(kVoxSensitivity, language); }
// Plain lookup of the phone-only wording; no entry holds a placeholder.
CString HelpTextVoxSensitivityPhone(int language) { return TextIn(kVoxSensitivityPhone, language); }

// Lists each table of this file with the name of its getter and a flag that is true only for the
// two NoteText entries. HelpTextVideoMode appears twice, labelled by firmware, because it draws on
// two tables, and every other getter has one entry, in the order the getters are defined. The
// pointers refer to namespace-scope constants with static storage, so they stay valid for the
// whole run. A table added above is absent from this list until it gets an entry here.
std::vector<HelpTextSource> HelpTexts1() {
  return {
      {"HelpTextEssSensitivity", &kEssSensitivity, false},
      {"HelpTextVideoMode (before 2.0)", &kVideoModeTwoModes, false},
      {"HelpTextVideoMode (from 2.0)", &kVideoModeWithLoopRecording, false},
      {"HelpTextEdr", &kEdr, false},
      {"HelpTextPacketLossConcealment", &kPacketLossConcealment, false},
      {"HelpTextHighQualityA2dp", &kHighQualityA2dp, false},
      {"HelpTextMicrophoneBoosting", &kMicrophoneBoosting, false},
      {"HelpTextSidetone", &kSidetone, false},
      {"HelpTextNoiseReduction", &kNoiseReduction, false},
      {"HelpTextAutoGainControl", &kAutoGainControl, false},
      {"HelpTextRadioTransmitGain", &kRadioTransmitGain, false},
      {"HelpTextAudioChannelTimeout", &kAudioChannelTimeout, false},
      {"HelpTextAudioBoost", &kAudioBoost, false},
      {"HelpTextMotionSensorSensitivity", &kMotionSensorSensitivity, false},
      {"HelpTextAudioMix", &kAudioMix, false},
      {"HelpTextBackgroundAudioSensitivity", &kBackgroundAudioSensitivity, false},
      {"HelpTextNavigationAppSupport", &kNavigationAppSupport, false},
      {"NoteTextEdrOnboardAudio", &kNoteEdrOnboardAudio, true},
      {"NoteTextAppliedAfterRestart", &kNoteAppliedAfterRestart, true},
      {"HelpTextHdIntercom", &kHdIntercom, false},
      {"HelpTextHdVoice", &kHdVoice, false},
      {"HelpTextEightWayIntercom", &kEightWayIntercom, false},
      {"HelpTextMicSensitivity", &kMicSensitivity, false},
      {"HelpTextPartnerMicrophone", &kPartnerMicrophone, false},
      {"HelpTextVoxPhone", &kVoxPhone, false},
      {"HelpTextVoxIntercom", &kVoxIntercom, false},
      {"HelpTextVoxSensitivity", &kVoxSensitivity, false},
      {"HelpTextVoxSensitivityPhone", &kVoxSensitivityPhone, false},
  };
}

}  // namespace help
