/*
 * Holds the help texts of a third group of device settings: voice prompts and controls, radio,
 * phone and mesh intercom, power and lights, and camera. Each setting has a const table of
 * thirteen wide-string texts, one per interface language, in the order English, French, German,
 * Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish. Each text
 * is a bracketed setting name, a line feed, then the explanation. A one-line accessor per setting
 * passes its table and the caller's language number to TextIn, which returns that language's text
 * as a CString. HelpTexts3 lists every table under its accessor's name. The tables sit in an
 * anonymous namespace and never change at run time, so no call order matters; only the
 * speaker-recording and camera-sleep texts carry %s placeholders.
 */
#include "text/help_texts_3.h"

namespace help {
namespace {

// --- voice prompts and controls ----------------------------------------------

const Translations kHeadsetLanguageWithVoiceCommand = {
    L"[Headset Language]\nSelect your voice prompt and voice command language.",
    L"[Langue du casque]\nSélectionnez la langue des messages vocaux et des commandes vocales.",
    L"[Headset-Sprache]\nWählen Sie die Sprache der Sprachansagen und Sprachbefehle.",
    L"[Lingua dell'auricolare]\nSelezionare la lingua dei messaggi vocali e dei comandi vocali.",
    L"[ヘッドセットの言語]\n音声ガイダンスと音声コマンドの言語を選択してください。",
    L"[헤드셋 언어]\n음성 안내 및 음성 명령 언어를 선택하십시오.",
    L"[Idioma del auricular]\nSeleccione el idioma de los avisos de voz y de los comandos de voz.",
    L"[Taal van de headset]\nSelecteer de taal van de gesproken meldingen en spraakopdrachten.",
    L"[Язык гарнитуры]\nВыберите язык голосовых подсказок и голосовых команд.",
    L"[耳机语言]\n请选择语音提示和语音命令的语言。",
    L"[Kuulokkeen kieli]\nValitse ääniopasteiden ja äänikomentojen kieli.",
    L"[Jazyk headsetu]\nVyberte jazyk hlasových pokynů a hlasových příkazů.",
    L"[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych i poleceń głosowych.",
};

// Each of the thirteen entries is written in its own language and none reuses the English literal.
// Each explanation makes two points: certain operations can be done by voice, and voice
// recognition allows fully hands-free control. A change to the English meaning has to be carried
// by hand into all twelve other entries.
const Translations kVoiceCommand = {
    L"[Voice Command]\n"
    L"The voice command of the headset allows you to operate certain operations by simply using your voice. You can "
    L"control the headset completely handsfree using the voice recognition.",
    L"[Commande vocale]\n"
    L"La commande vocale du casque vous permet d'effectuer certaines opérations simplement à la voix. Grâce à la "
    L"reconnaissance vocale, vous pouvez contrôler le casque entièrement en mains libres.",
    L"[Sprachbefehl]\n"
    L"Mit dem Sprachbefehl des Headsets können Sie bestimmte Funktionen einfach mit Ihrer Stimme ausführen. Dank der "
    L"Spracherkennung lässt sich das Headset vollständig freihändig bedienen.",
    L"[Comando vocale]\n"
    L"Il comando vocale dell'auricolare consente di eseguire alcune operazioni semplicemente con la voce. Grazie al "
    L"riconoscimento vocale è possibile controllare l'auricolare completamente a mani libere.",
    L"[音声コマンド]\n"
    L"ヘッドセットの音声コマンドを使うと、声だけで特定の操作を行うことができます。音声認識により、ヘッドセットを完全に"
    L"ハンズフリーで操作できます。",
    L"[음성 명령]\n"
    L"헤드셋의 음성 명령을 사용하면 목소리만으로 특정 기능을 조작할 수 있습니다. 음성 인식을 통해 헤드셋을 완전히 "
    L"핸즈프리로 제어할 수 있습니다.",
    L"[Comando de voz]\n"
    L"El comando de voz del auricular le permite realizar determinadas operaciones simplemente con la voz. Gracias al "
    L"reconocimiento de voz, puede controlar el auricular totalmente en manos libres.",
    L"[Spraakopdracht]\n"
    L"Met de spraakopdrachten van de headset kunt u bepaalde handelingen eenvoudig met uw stem uitvoeren. Dankzij de "
    L"spraakherkenning bedient u de headset volledig handsfree.",
    L"[Голосовые команды]\n"
    L"Голосовые команды гарнитуры позволяют выполнять некоторые действия просто голосом. Благодаря распознаванию речи "
    L"гарнитурой можно управлять, не используя рук.",
    L"[语音命令]\n"
    L"耳机的语音命令功能让您只需用声音即可执行某些操作。借助语音识别，您可以完全免提地控制耳机。",
    L"[Äänikomento]\n"
    L"Kuulokkeen äänikomennoilla voit suorittaa tiettyjä toimintoja pelkällä äänelläsi. Puheentunnistuksen ansiosta "
    L"voit ohjata kuuloketta täysin handsfree-tilassa.",
    L"[Hlasové ovládání]\n"
    L"Hlasové ovládání headsetu umožňuje provádět některé operace pouze hlasem. Díky rozpoznávání řeči můžete headset "
    L"ovládat zcela bez použití rukou.",
    L"[Polecenia głosowe]\n"
    L"Polecenia głosowe zestawu słuchawkowego pozwalają wykonywać niektóre czynności wyłącznie za pomocą głosu. Dzięki "
    L"rozpoznawaniu mowy możesz sterować zestawem całkowicie bez użycia rąk.",
};

// The example wake phrases are wrapped in each language's own quotation marks: curly quotes,
// guillemets, German low-high quotes and Japanese corner brackets. These are ordinary characters
// inside the wide literal and need no escaping; only a straight double quote would end the literal
// early. The Finnish entry keeps the English setting name, both in its brackets and in its text,
// while every other non-English entry translates the name.
const Translations kVoiceAssistant = {
    L"[Voice Assistant]\n"
    L"If Voice Assistant is enabled, you can wake up Siri or Google Assistant using a voice command, such as “Hey "
    L"Siri” or “Hey Google”. If you do not want to wake up Siri or Google Assistant with your voice, disable this "
    L"feature.",
    L"[Assistant vocal]\n"
    L"Si l'assistant vocal est activé, vous pouvez réveiller Siri ou l'Assistant Google par une commande vocale, comme "
    L"« Dis Siri » ou « Hey Google ». Si vous ne souhaitez pas réveiller Siri ou l'Assistant Google avec votre voix, "
    L"désactivez cette fonction.",
    L"[Sprachassistent]\n"
    L"Wenn der Sprachassistent aktiviert ist, können Sie Siri oder Google Assistant mit einem Sprachbefehl wie „Hey "
    L"Siri“ oder „Hey Google“ aktivieren. Wenn Sie Siri oder Google Assistant nicht per Stimme aktivieren möchten, "
    L"deaktivieren Sie diese Funktion.",
    L"[Assistente vocale]\n"
    L"Se l'assistente vocale è attivato, è possibile attivare Siri o l'Assistente Google con un comando vocale, come "
    L"“Ehi Siri” o “Hey Google”. Se non si desidera attivare Siri o l'Assistente Google con la voce, disattivare "
    L"questa funzione.",
    L"[音声アシスタント]\n"
    L"音声アシスタントを有効にすると、「Hey Siri」や「OK Google」などの音声コマンドでSiriやGoogleアシスタントを起動"
    L"できます。声でSiriやGoogleアシスタントを起動したくない場合は、この機能を無効にしてください。",
    L"[음성 비서]\n"
    L"음성 비서를 활성화하면 “Hey Siri” 또는 “Hey Google” 같은 음성 명령으로 Siri 또는 Google 어시스턴트를 호출할 수 "
    L"있습니다. 음성으로 Siri 또는 Google 어시스턴트를 호출하지 않으려면 이 기능을 비활성화하십시오.",
    L"[Asistente de voz]\n"
    L"Si el asistente de voz está activado, puede activar Siri o el Asistente de Google con un comando de voz, como "
    L"«Oye Siri» u «Hey Google». Si no desea activar Siri o el Asistente de Google con la voz, desactive esta función.",
    L"[Spraakassistent]\n"
    L"Als de spraakassistent is ingeschakeld, kunt u Siri of de Google Assistent activeren met een spraakopdracht, "
    L"zoals ‘Hé Siri’ of ‘Hey Google’. Als u Siri of de Google Assistent niet met uw stem wilt activeren, schakelt u "
    L"deze functie uit.",
    L"[Голосовой помощник]\n"
    L"Если голосовой помощник включён, Siri или Google Ассистента можно вызвать голосовой командой, например «Привет, "
    L"Siri» или «Окей, Google». Если вы не хотите вызывать Siri или Google Ассистента голосом, отключите эту функцию.",
    L"[语音助手]\n"
    L"启用语音助手后，您可以通过“嘿 Siri”或“Hey Google”等语音命令唤醒 Siri 或 Google 助理。如果您不想用语音唤醒 Siri "
    L"或 Google 助理，请停用此功能。",
    L"[Voice Assistant]\n"
    L"Kun Voice Assistant on käytössä, voit herättää Sirin tai Google Assistantin äänikomennolla, kuten ”Hei Siri” tai "
    L"”Hey Google”. Jos et halua herättää Siriä tai Google Assistantia äänelläsi, poista tämä toiminto käytöstä.",
    L"[Hlasový asistent]\n"
    L"Je-li hlasový asistent zapnutý, můžete Siri nebo Asistenta Google probudit hlasovým příkazem, například „Hey "
    L"Siri“ nebo „Hey Google“. Pokud nechcete Siri ani Asistenta Google probouzet hlasem, tuto funkci vypněte.",
    L"[Asystent głosowy]\n"
    L"Gdy asystent głosowy jest włączony, możesz wywołać Siri lub Asystenta Google poleceniem głosowym, takim jak "
    L"„Hej Siri” lub „Hey Google”. Jeśli nie chcesz wywoływać Siri ani Asystenta Google głosem, wyłącz tę funkcję.",
};

// Every entry names the same two example button functions: a conference call and the FM scan. In
// the Russian entry the explanation opens with "this parameter" instead of repeating the setting
// name, so a check that looks for the bracketed name a second time in the body would not find it
// there.
const Translations kAdvancedFeatures = {
    L"[Advanced features]\n"
    L"Advanced features activates the advanced features of headset buttons such as conference call, fm scan.",
    L"[Fonctions avancées]\n"
    L"Les fonctions avancées activent les fonctions avancées des boutons du casque, comme l'appel de conférence ou la "
    L"recherche FM.",
    L"[Erweiterte Funktionen]\n"
    L"Erweiterte Funktionen aktiviert die erweiterten Funktionen der Headset-Tasten, etwa Konferenzgespräche oder den "
    L"FM-Sendersuchlauf.",
    L"[Funzioni avanzate]\n"
    L"Funzioni avanzate attiva le funzioni avanzate dei pulsanti dell'auricolare, come la chiamata in conferenza e la "
    L"ricerca FM.",
    L"[高度な機能]\n"
    L"高度な機能を有効にすると、電話会議やFMスキャンなど、ヘッドセットのボタンの高度な機能が使えるようになります。",
    L"[고급 기능]\n"
    L"고급 기능을 사용하면 회의 통화, FM 검색 등 헤드셋 버튼의 고급 기능이 활성화됩니다.",
    L"[Funciones avanzadas]\n"
    L"Funciones avanzadas activa las funciones avanzadas de los botones del auricular, como la llamada de conferencia "
    L"o la búsqueda de FM.",
    L"[Geavanceerde functies]\n"
    L"Geavanceerde functies activeert de geavanceerde functies van de headsetknoppen, zoals vergadergesprekken en "
    L"FM-zoeken.",
    L"[Расширенные функции]\n"
    L"Этот параметр включает расширенные функции кнопок гарнитуры, например конференц-связь и поиск FM-станций.",
    L"[高级功能]\n"
    L"高级功能可启用耳机按键的高级功能，例如电话会议、FM 搜台。",
    L"[Lisäominaisuudet]\n"
    L"Lisäominaisuudet ottaa käyttöön kuulokkeen painikkeiden lisätoiminnot, kuten neuvottelupuhelun ja FM-haun.",
    L"[Pokročilé funkce]\n"
    L"Pokročilé funkce zapínají rozšířené funkce tlačítek headsetu, například konferenční hovor nebo vyhledávání FM.",
    L"[Funkcje zaawansowane]\n"
    L"Funkcje zaawansowane włączają dodatkowe funkcje przycisków zestawu słuchawkowego, takie jak połączenie "
    L"konferencyjne czy wyszukiwanie stacji FM.",
};

// Own wording in French, German, Italian and Spanish; Dutch names the mode in
// Dutch over the English explanation; the other languages show English.
#define VARLO_SIMPLE_MODE_EXPLANATION \
  L"If enabled, this function allows you to use the system in simple mode (please see the instruction manual)."
// The adjacent wide string literals join at compile time, so this pointer names one static literal
// made of the English name, the line feed and the macro's explanation. The table below stores this
// same pointer in eight of its thirteen slots. Rewording the macro or the name therefore changes
// all eight of those languages at once, and it also changes the Dutch explanation, which expands
// the same macro.
constexpr const wchar_t* kSimpleModeEnglish = L"[Simple Mode]\n" VARLO_SIMPLE_MODE_EXPLANATION;
// With the index order English, French, German, Italian, Japanese, Korean, Spanish, Dutch,
// Russian, Chinese, Finnish, Czech, Polish, the shared English pointer sits at indices 0, 4, 5 and
// 8 to 12. To give one of those languages its own text, replace that one pointer with a translated
// literal. The Dutch slot, index 7, is built from a Dutch name plus the macro, so the macro has to
// stay defined until this table is complete; it is undefined straight after.
const Translations kSimpleMode = {
    kSimpleModeEnglish,
    L"[Mode simple]\n"
    L"Si cette fonction est activée, vous pouvez utiliser le système en mode simple (voir le mode d'emploi).",
    L"[Einfacher Modus]\n"
    L"Wenn diese Funktion aktiviert ist, können Sie das System im einfachen Modus verwenden (siehe "
    L"Bedienungsanleitung).",
    L"[Modalità semplice]\n"
    L"Se attivata, questa funzione consente di utilizzare il sistema in modalità semplice (consultare il manuale di "
    L"istruzioni).",
    kSimpleModeEnglish,
    kSimpleModeEnglish,
    L"[Modo simple]\n"
    L"Si está activada, esta función le permite utilizar el sistema en modo simple (consulte el manual de "
    L"instrucciones).",
    L"[Eenvoudige modus]\n" VARLO_SIMPLE_MODE_EXPLANATION,
    kSimpleModeEnglish,
    kSimpleModeEnglish,
    kSimpleModeEnglish,
    kSimpleModeEnglish,
    kSimpleModeEnglish,
};
#undef VARLO_SIMPLE_MODE_EXPLANATION

// --- FM radio, phone and Zedo ------------------------------------------------

const Translations kFmRadio = {
    L"[FM Radio]\nWhen the FM Radio is disabled, you cannot use the FM Radio.",
    L"[Radio FM]\nLorsque la radio FM est désactivée, vous ne pouvez pas l'utiliser.",
    L"[FM-Radio]\nWenn das FM-Radio deaktiviert ist, können Sie es nicht verwenden.",
    L"[Radio FM]\nQuando la radio FM è disattivata, non è possibile utilizzarla.",
    L"[FMラジオ]\nFMラジオを無効にすると、FMラジオは使用できません。",
    L"[FM 라디오]\nFM 라디오를 비활성화하면 FM 라디오를 사용할 수 없습니다.",
    L"[Radio FM]\nSi la radio FM está desactivada, no podrá utilizarla.",
    L"[FM-radio]\nAls de FM-radio is uitgeschakeld, kunt u de FM-radio niet gebruiken.",
    L"[FM-радио]\nЕсли FM-радио отключено, пользоваться им нельзя.",
    L"[FM 收音机]\n停用 FM 收音机后，将无法使用 FM 收音机。",
    L"[FM-radio]\nKun FM-radio on poistettu käytöstä, et voi käyttää FM-radiota.",
    L"[Rádio FM]\nJe-li rádio FM vypnuté, nelze je používat.",
    L"[Radio FM]\nGdy radio FM jest wyłączone, nie można z niego korzystać.",
};

// Two states are described: when enabled, station frequencies are spoken by voice prompts; when
// disabled, they are spoken only while scanning. Every translation keeps that scanning exception.
// Several languages state the disabled case positively ("only during the search") rather than as a
// negative with an exception, but the meaning is the same in every entry.
const Translations kFmStationGuide = {
    L"[FM Station Guide]\n"
    L"When FM Station Guide is enabled, FM station frequencies are given by voice prompts. When disabled, FM station "
    L"frequencies are not given except during scanning.",
    L"[Guide des stations FM]\n"
    L"Lorsque le guide des stations FM est activé, les fréquences des stations FM sont annoncées par des messages "
    L"vocaux. Lorsqu'il est désactivé, elles ne sont annoncées que pendant la recherche.",
    L"[FM-Senderansage]\n"
    L"Wenn die FM-Senderansage aktiviert ist, werden die Frequenzen der FM-Sender per Sprachansage genannt. Ist sie "
    L"deaktiviert, werden die Frequenzen nur während des Sendersuchlaufs genannt.",
    L"[Guida stazioni FM]\n"
    L"Quando la guida stazioni FM è attivata, le frequenze delle stazioni FM vengono annunciate dai messaggi vocali. "
    L"Quando è disattivata, le frequenze vengono annunciate solo durante la ricerca.",
    L"[FM局ガイド]\n"
    L"FM局ガイドを有効にすると、FM局の周波数が音声ガイダンスで案内されます。無効にすると、スキャン中を除いてFM局の周波数"
    L"は案内されません。",
    L"[FM 방송국 안내]\n"
    L"FM 방송국 안내를 활성화하면 FM 방송국 주파수를 음성 안내로 알려 줍니다. 비활성화하면 검색 중을 제외하고는 FM "
    L"방송국 주파수를 알려 주지 않습니다.",
    L"[Guía de emisoras FM]\n"
    L"Si la guía de emisoras FM está activada, las frecuencias de las emisoras FM se anuncian mediante avisos de voz. "
    L"Si está desactivada, las frecuencias solo se anuncian durante la búsqueda.",
    L"[FM-zendergids]\n"
    L"Als de FM-zendergids is ingeschakeld, worden de frequenties van FM-zenders via gesproken meldingen genoemd. Als "
    L"hij is uitgeschakeld, worden de frequenties alleen tijdens het zoeken genoemd.",
    L"[Гид по FM-станциям]\n"
    L"Если гид по FM-станциям включён, частоты FM-станций озвучиваются голосовыми подсказками. Если он отключён, "
    L"частоты озвучиваются только во время поиска.",
    L"[FM电台指南]\n"
    L"启用 FM 电台指南后，会通过语音提示播报 FM 电台频率。停用后，除搜台期间外不会播报 FM 电台频率。",
    L"[FM-asemaopas]\n"
    L"Kun FM-asemaopas on käytössä, FM-asemien taajuudet kerrotaan ääniopasteilla. Kun se ei ole käytössä, taajuudet "
    L"kerrotaan vain haun aikana.",
    L"[Průvodce stanicemi FM]\n"
    L"Je-li průvodce stanicemi FM zapnutý, frekvence stanic FM se oznamují hlasovými pokyny. Je-li vypnutý, frekvence "
    L"se oznamují pouze během vyhledávání.",
    L"[Przewodnik po stacjach FM]\n"
    L"Gdy przewodnik po stacjach FM jest włączony, częstotliwości stacji FM są podawane w komunikatach głosowych. Gdy "
    L"jest wyłączony, częstotliwości są podawane tylko podczas wyszukiwania.",
};

// Each language has one sentence, and it covers only the disabled state: with the setting off, no
// connection to the smartphone can be made. No entry says what happens when the setting is on, so
// describing the enabled state would mean extending all thirteen literals.
const Translations kSmartphoneConnection = {
    L"[Smartphone Connection]\nWhen Smartphone Connection is disabled, you cannot connect to the smartphone.",
    L"[Connexion smartphone]\nLorsque la connexion smartphone est désactivée, vous ne pouvez pas vous connecter au "
    L"smartphone.",
    L"[Smartphone-Verbindung]\nWenn die Smartphone-Verbindung deaktiviert ist, können Sie keine Verbindung mit dem "
    L"Smartphone herstellen.",
    L"[Connessione smartphone]\nQuando la connessione smartphone è disattivata, non è possibile collegarsi allo "
    L"smartphone.",
    L"[スマートフォン接続]\nスマートフォン接続を無効にすると、スマートフォンに接続できません。",
    L"[스마트폰 연결]\n스마트폰 연결을 비활성화하면 스마트폰에 연결할 수 없습니다.",
    L"[Conexión con smartphone]\nSi la conexión con smartphone está desactivada, no podrá conectarse al smartphone.",
    L"[Smartphoneverbinding]\nAls de smartphoneverbinding is uitgeschakeld, kunt u geen verbinding maken met de "
    L"smartphone.",
    L"[Подключение смартфона]\nЕсли подключение смартфона отключено, подключиться к смартфону невозможно.",
    L"[智能手机连接]\n停用智能手机连接后，将无法连接到智能手机。",
    L"[Älypuhelinyhteys]\nKun älypuhelinyhteys on poistettu käytöstä, et voi muodostaa yhteyttä älypuhelimeen.",
    L"[Připojení smartphonu]\nJe-li připojení smartphonu vypnuté, nelze se k smartphonu připojit.",
    L"[Połączenie ze smartfonem]\nGdy połączenie ze smartfonem jest wyłączone, nie można połączyć się ze smartfonem.",
};

// The explanation gives one cause and one remedy. The cause is interference because other groups
// use the same mesh system; the remedy is to change the channel. The system's name is left
// untranslated in every entry, so a rename can be done with one search across this table.
const Translations kChannelSetting = {
    L"[Channel Setting]\n"
    L"If the Zedo intercom communication experiences interference because other groups are also using Zedo, change "
    L"the channel.",
    L"[Réglage du canal]\n"
    L"Si la communication par interphone Zedo subit des interférences parce que d'autres groupes utilisent aussi "
    L"Zedo, changez de canal.",
    L"[Kanaleinstellung]\n"
    L"Wenn die Zedo-Intercom-Kommunikation gestört wird, weil auch andere Gruppen Zedo verwenden, wechseln Sie den "
    L"Kanal.",
    L"[Impostazione canale]\n"
    L"Se la comunicazione interfono Zedo subisce interferenze perché anche altri gruppi utilizzano Zedo, cambiare "
    L"canale.",
    L"[チャンネル設定]\n"
    L"他のグループもZedoを使用しているためにZedoインターコムの通信に干渉が発生する場合は、チャンネルを変更してください。",
    L"[채널 설정]\n"
    L"다른 그룹도 Zedo를 사용하고 있어 Zedo 인터콤 통신에 간섭이 발생하면 채널을 변경하십시오.",
    L"[Ajuste de canal]\n"
    L"Si la comunicación por intercomunicador Zedo sufre interferencias porque otros grupos también usan Zedo, cambie "
    L"de canal.",
    L"[Kanaalinstelling]\n"
    L"Als de Zedo-intercomcommunicatie storing ondervindt doordat andere groepen ook Zedo gebruiken, wijzigt u het "
    L"kanaal.",
    L"[Настройка канала]\n"
    L"Если связь по интеркому Zedo испытывает помехи из-за того, что Zedo используют и другие группы, смените канал.",
    L"[频道设置]\n"
    L"如果其他群组也在使用 Zedo，导致 Zedo 对讲通信受到干扰，请更换频道。",
    L"[Kanava-asetus]\n"
    L"Jos Zedo-sisäpuhelinyhteydessä on häiriöitä, koska myös muut ryhmät käyttävät Zedoa, vaihda kanavaa.",
    L"[Nastavení kanálu]\n"
    L"Pokud komunikaci přes interkom Zedo ruší jiné skupiny, které také používají Zedo, změňte kanál.",
    L"[Ustawienie kanału]\n"
    L"Jeśli komunikacja przez interkom Zedo jest zakłócana, ponieważ z Zedo korzystają też inne grupy, zmień kanał.",
};

// Both states are described: when enabled, request messages can be sent and received; when
// disabled, neither is possible. Each bracketed name pairs the untranslated system name with a
// feature term in that language. Finnish is the exception: it joins the two with a hyphen into one
// compound word.
const Translations kMeshReachOut = {
    L"[Zedo Reach-Out]\n"
    L"When the Zedo Reach-Out is enabled, Zedo Reach-Out request messages can be sent or received. If the Zedo "
    L"Reach-Out is disabled, Zedo Reach-Out request messages cannot be sent or received.",
    L"[Zedo Prise de contact]\n"
    L"Lorsque Zedo Prise de contact est activé, les demandes de prise de contact Zedo peuvent être envoyées et reçues. "
    L"Lorsqu'il est désactivé, elles ne peuvent être ni envoyées ni reçues.",
    L"[Zedo Kontaktanfrage]\n"
    L"Wenn Zedo Kontaktanfrage aktiviert ist, können Zedo-Kontaktanfragen gesendet und empfangen werden. Ist die "
    L"Funktion deaktiviert, können Zedo-Kontaktanfragen weder gesendet noch empfangen werden.",
    L"[Zedo Richiesta di contatto]\n"
    L"Quando Zedo Richiesta di contatto è attivato, è possibile inviare e ricevere richieste di contatto Zedo. Quando "
    L"è disattivato, le richieste di contatto Zedo non possono essere né inviate né ricevute.",
    L"[Zedo リーチアウト]\n"
    L"Zedo リーチアウトを有効にすると、Zedo リーチアウトのリクエストメッセージを送受信できます。無効にすると、Zedo "
    L"リーチアウトのリクエストメッセージは送受信できません。",
    L"[Zedo 리치아웃]\n"
    L"Zedo 리치아웃을 활성화하면 Zedo 리치아웃 요청 메시지를 보내거나 받을 수 있습니다. 비활성화하면 Zedo 리치아웃 "
    L"요청 메시지를 보내거나 받을 수 없습니다.",
    L"[Zedo Solicitud de contacto]\n"
    L"Si Zedo Solicitud de contacto está activado, se pueden enviar y recibir solicitudes de contacto Zedo. Si está "
    L"desactivado, no se pueden enviar ni recibir.",
    L"[Zedo Contactverzoek]\n"
    L"Als Zedo Contactverzoek is ingeschakeld, kunnen Zedo-contactverzoeken worden verzonden en ontvangen. Als de "
    L"functie is uitgeschakeld, kunnen ze niet worden verzonden of ontvangen.",
    L"[Zedo Запрос связи]\n"
    L"Если функция Zedo Запрос связи включена, запросы связи Zedo можно отправлять и получать. Если она отключена, "
    L"запросы связи Zedo нельзя ни отправить, ни получить.",
    L"[Zedo 主动联络]\n"
    L"启用 Zedo 主动联络后，可以发送或接收 Zedo 主动联络请求消息。停用后，将无法发送或接收 Zedo 主动联络请求消息。",
    L"[Zedo-yhteydenotto]\n"
    L"Kun Zedo-yhteydenotto on käytössä, Zedo-yhteydenottopyyntöjä voi lähettää ja vastaanottaa. Kun se ei ole "
    L"käytössä, Zedo-yhteydenottopyyntöjä ei voi lähettää eikä vastaanottaa.",
    L"[Zedo Oslovení]\n"
    L"Je-li funkce Zedo Oslovení zapnutá, lze odesílat a přijímat žádosti o oslovení Zedo. Je-li vypnutá, žádosti o "
    L"oslovení Zedo nelze odesílat ani přijímat.",
    L"[Zedo Nawiązanie kontaktu]\n"
    L"Gdy funkcja Zedo Nawiązanie kontaktu jest włączona, można wysyłać i odbierać prośby o kontakt Zedo. Gdy jest "
    L"wyłączona, nie można ich wysyłać ani odbierać.",
};

// Four sentences carry four rules. First, what the mode allows: listening to a closed
// conversation. Second, an order: the creator must turn the mode on before creating the network.
// Third, the guest's preconditions: the guest is in public mode and the stored network connection
// data has been removed. Fourth, the guest must be within range. Every translation keeps all four
// rules in the same order, so changing any rule means editing each entry.
const Translations kGuestMode = {
    L"[Guest Mode]\n"
    L"Guest Mode allows a guest to listen to a closed Zedo conversation. The creator of the Zedo must turn on Guest "
    L"Mode before creating the Zedo. Guest Mode can be turned on when the guest is in Public Mode and the Zedo "
    L"network connection information has been removed. The guest must be within range of the Zedo.",
    L"[Mode invité]\n"
    L"Le mode invité permet à un invité d'écouter une conversation Zedo privée. Le créateur du Zedo doit activer le "
    L"mode invité avant de créer le Zedo. Le mode invité peut être activé lorsque l'invité est en mode public et que "
    L"les informations de connexion au réseau Zedo ont été supprimées. L'invité doit se trouver à portée du Zedo.",
    L"[Gastmodus]\n"
    L"Im Gastmodus kann ein Gast ein geschlossenes Zedo-Gespräch mithören. Der Ersteller des Zedo muss den Gastmodus "
    L"einschalten, bevor er das Zedo erstellt. Der Gastmodus kann eingeschaltet werden, wenn sich der Gast im "
    L"öffentlichen Modus befindet und die Verbindungsdaten des Zedo-Netzwerks gelöscht wurden. Der Gast muss sich in "
    L"Reichweite des Zedo befinden.",
    L"[Modalità ospite]\n"
    L"La modalità ospite consente a un ospite di ascoltare una conversazione Zedo privata. Il creatore dello Zedo deve "
    L"attivare la modalità ospite prima di creare lo Zedo. La modalità ospite può essere attivata quando l'ospite è in "
    L"modalità pubblica e le informazioni di connessione alla rete Zedo sono state eliminate. L'ospite deve trovarsi "
    L"nel raggio d'azione dello Zedo.",
    L"[ゲストモード]\n"
    L"ゲストモードでは、ゲストが非公開のZedoの会話を聞くことができます。Zedoの作成者は、Zedoを作成する前にゲストモードを"
    L"オンにする必要があります。ゲストモードは、ゲストがパブリックモードで、Zedoネットワークの接続情報が削除されている"
    L"ときにオンにできます。ゲストはZedoの通信範囲内にいる必要があります。",
    L"[게스트 모드]\n"
    L"게스트 모드를 사용하면 게스트가 비공개 Zedo 대화를 들을 수 있습니다. Zedo 생성자는 Zedo를 만들기 전에 게스트 "
    L"모드를 켜야 합니다. 게스트 모드는 게스트가 공개 모드이고 Zedo 네트워크 연결 정보가 삭제된 상태에서 켤 수 "
    L"있습니다. 게스트는 Zedo의 통신 범위 안에 있어야 합니다.",
    L"[Modo invitado]\n"
    L"El modo invitado permite a un invitado escuchar una conversación Zedo privada. El creador del Zedo debe activar "
    L"el modo invitado antes de crear el Zedo. El modo invitado se puede activar cuando el invitado está en modo "
    L"público y se ha eliminado la información de conexión a la red Zedo. El invitado debe estar dentro del alcance "
    L"del Zedo.",
    L"[Gastmodus]\n"
    L"Met de gastmodus kan een gast meeluisteren met een besloten Zedo-gesprek. De maker van de Zedo moet de "
    L"gastmodus inschakelen voordat hij de Zedo aanmaakt. De gastmodus kan worden ingeschakeld wanneer de gast in de "
    L"openbare modus staat en de verbindingsgegevens van het Zedo-netwerk zijn verwijderd. De gast moet zich binnen "
    L"het bereik van de Zedo bevinden.",
    L"[Гостевой режим]\n"
    L"Гостевой режим позволяет гостю слушать закрытый разговор в Zedo. Создатель Zedo должен включить гостевой режим "
    L"до создания Zedo. Гостевой режим можно включить, когда гость находится в публичном режиме, а данные "
    L"подключения к сети Zedo удалены. Гость должен находиться в зоне действия Zedo.",
    L"[访客模式]\n"
    L"访客模式允许访客收听不公开的 Zedo 对话。Zedo 的创建者必须在创建 Zedo 之前开启访客模式。当访客处于公开模式且已删除 "
    L"Zedo 网络连接信息时，即可开启访客模式。访客必须位于 Zedo 的通信范围内。",
    L"[Vierastila]\n"
    L"Vierastilassa vieras voi kuunnella suljettua Zedo-keskustelua. Zedon luojan on otettava vierastila käyttöön "
    L"ennen Zedon luomista. Vierastilan voi ottaa käyttöön, kun vieras on julkisessa tilassa ja Zedo-verkon "
    L"yhteystiedot on poistettu. Vieraan on oltava Zedon kantaman sisällä.",
    L"[Režim hosta]\n"
    L"Režim hosta umožňuje hostovi poslouchat uzavřenou konverzaci Zedo. Tvůrce Zedo musí režim hosta zapnout před "
    L"vytvořením Zedo. Režim hosta lze zapnout, když je host ve veřejném režimu a informace o připojení k síti Zedo "
    L"byly odstraněny. Host musí být v dosahu Zedo.",
    L"[Tryb gościa]\n"
    L"Tryb gościa pozwala gościowi słuchać zamkniętej rozmowy Zedo. Twórca Zedo musi włączyć tryb gościa przed "
    L"utworzeniem Zedo. Tryb gościa można włączyć, gdy gość jest w trybie publicznym, a informacje o połączeniu z "
    L"siecią Zedo zostały usunięte. Gość musi znajdować się w zasięgu Zedo.",
};

// --- power, lights and brake signal ------------------------------------------

// Own wording in French, German, Italian, Spanish and Dutch; Japanese, Korean,
// Russian, Chinese and Finnish show a second English wording that knows only
// the 60-second case; Czech and Polish show the English text.
constexpr const wchar_t* kAutoOnOffEnglish =
    L"[Auto On-Off]\n"
    L"If the helmet is not in use for more than 60 seconds (or 120 seconds, according to the model), the system enters "
    L"deep sleep mode.";
// This wording puts sleep down to the helmet not moving, where the general English text speaks of
// the helmet not being in use. It is a separate literal from the general English text, so the five
// languages that point here read this sentence instead of the one shown at indices 0, 11 and 12.
constexpr const wchar_t* kAutoOnOffEnglishMotion =
    L"[Auto On-Off]\n"
    L"If the helmet does not move for more than 60 seconds, the system enters deep sleep mode.";
// Every entry, translated or not, keeps the English bracketed name Auto On-Off, so the name reads
// the same in all thirteen languages. The five translated entries follow the general wording,
// naming 60 and 120 seconds with the remark about the model. Changing either timeout therefore
// means editing the general English literal, the motion literal where 60 seconds is concerned, and
// the French, German, Italian, Spanish and Dutch literals.
const Translations kAutoOnOff = {
    kAutoOnOffEnglish,
    L"[Auto On-Off]\n"
    L"Si le casque n'est pas utilisé pendant plus de 60 secondes (ou 120 secondes, selon le modèle), le système passe "
    L"en mode veille profonde.",
    L"[Auto On-Off]\n"
    L"Wird der Helm länger als 60 Sekunden (je nach Modell 120 Sekunden) nicht benutzt, wechselt das System in den "
    L"Tiefschlafmodus.",
    L"[Auto On-Off]\n"
    L"Se il casco non viene utilizzato per più di 60 secondi (o 120 secondi, a seconda del modello), il sistema entra "
    L"in modalità di sospensione profonda.",
    kAutoOnOffEnglishMotion,
    kAutoOnOffEnglishMotion,
    L"[Auto On-Off]\n"
    L"Si el casco no se utiliza durante más de 60 segundos (o 120 segundos, según el modelo), el sistema pasa al modo "
    L"de suspensión profunda.",
    L"[Auto On-Off]\n"
    L"Als de helm langer dan 60 seconden (of 120 seconden, afhankelijk van het model) niet wordt gebruikt, gaat het "
    L"systeem in de diepe slaapstand.",
    kAutoOnOffEnglishMotion,
    kAutoOnOffEnglishMotion,
    kAutoOnOffEnglishMotion,
    kAutoOnOffEnglish,
    kAutoOnOffEnglish,
};

// Own wording in French, German, Italian and Spanish; Dutch names the setting
// in Dutch over the English explanation; the other languages show English.
#define VARLO_AUTO_OFF_EXPLANATION                                                                                \
  L"If enabled, this feature will shut the system down automatically after 5 minutes with no active Bluetooth "   \
  L"connection.  To turn the system on again, simply press the appropriate button."
// This literal is joined at compile time from the bracketed name and the macro. The explanation
// gives a 5-minute limit, counted from when no Bluetooth connection is active, and says a button
// press turns the system on again. The Dutch entry expands the same macro, so it carries exactly
// these explanation characters, spacing included.
constexpr const wchar_t* kAutoOffEnglish = L"[AUTO OFF]\n" VARLO_AUTO_OFF_EXPLANATION;
// French, German, Italian and Spanish write their own explanation but keep the English name AUTO
// OFF in brackets; only Dutch translates the name. The limit is written as the digit 5 in every
// explanation. Changing the timeout therefore means editing the macro, which covers English and
// Dutch, plus the four translated literals.
const Translations kAutoOff = {
    kAutoOffEnglish,
    L"[AUTO OFF]\n"
    L"Si cette fonction est activée, le système s'éteint automatiquement après 5 minutes sans connexion Bluetooth "
    L"active. Pour rallumer le système, appuyez simplement sur le bouton correspondant.",
    L"[AUTO OFF]\n"
    L"Wenn diese Funktion aktiviert ist, schaltet sich das System nach 5 Minuten ohne aktive Bluetooth-Verbindung "
    L"automatisch aus. Um das System wieder einzuschalten, drücken Sie einfach die entsprechende Taste.",
    L"[AUTO OFF]\n"
    L"Se attivata, questa funzione spegne automaticamente il sistema dopo 5 minuti senza una connessione Bluetooth "
    L"attiva. Per riaccendere il sistema, è sufficiente premere il pulsante apposito.",
    kAutoOffEnglish,
    kAutoOffEnglish,
    L"[AUTO OFF]\n"
    L"Si está activada, esta función apaga el sistema automáticamente tras 5 minutos sin ninguna conexión Bluetooth "
    L"activa. Para volver a encender el sistema, basta con pulsar el botón correspondiente.",
    L"[AUTOMATISCH UIT]\n" VARLO_AUTO_OFF_EXPLANATION,
    kAutoOffEnglish,
    kAutoOffEnglish,
    kAutoOffEnglish,
    kAutoOffEnglish,
    kAutoOffEnglish,
};
#undef VARLO_AUTO_OFF_EXPLANATION

// Own wording in Japanese and Chinese only.
constexpr const wchar_t* kAutomaticPowerOffEnglish =
    L"[Automatic Power Off]\n"
    L"When Automatic Power Off is enabled, the headset will automatically power off after 30 minutes if the mesh "
    L"intercom is off, no Bluetooth device is connected, and no button input is detected.";
// Power-off needs three conditions to hold together for 30 minutes: mesh intercom off, no
// Bluetooth device connected, and no button input. The Chinese entry translates the explanation
// but keeps the English setting name, both in its brackets and in its text. The other eleven slots
// share one English pointer, so the 30-minute figure is written in three literals.
const Translations kAutomaticPowerOff = {
    kAutomaticPowerOffEnglish,
    kAutomaticPowerOffEnglish,
    kAutomaticPowerOffEnglish,
    kAutomaticPowerOffEnglish,
    L"[自動電源オフ]\n"
    L"自動電源オフを有効にすると、メッシュインターコムがオフで、Bluetoothデバイスが接続されておらず、ボタン操作もない"
    L"状態が30分続いたときに、ヘッドセットの電源が自動的に切れます。",
    kAutomaticPowerOffEnglish,
    kAutomaticPowerOffEnglish,
    kAutomaticPowerOffEnglish,
    kAutomaticPowerOffEnglish,
    L"[Automatic Power Off]\n"
    L"启用 Automatic Power Off 后，如果网状对讲处于关闭状态、未连接任何蓝牙设备且未检测到任何按键操作，耳机将在 30 "
    L"分钟后自动关机。",
    kAutomaticPowerOffEnglish,
    kAutomaticPowerOffEnglish,
    kAutomaticPowerOffEnglish,
};

// Detected deceleration lights the LED taillight at maximum brightness for 2 seconds. That
// duration is the digit 2 in every language, so a search for it finds all thirteen entries. Each
// entry ends with the same second sentence: the light works in all modes.
const Translations kAdaptiveLight = {
    L"[Adaptive Light]\n"
    L"When deceleration is detected, the LED taillight will automatically illuminate at maximum brightness for 2 "
    L"seconds to alert any drivers behind you. The Adaptive Light works in all modes.",
    L"[Éclairage adaptatif]\n"
    L"Lorsqu'une décélération est détectée, le feu arrière à LED s'allume automatiquement à pleine luminosité pendant "
    L"2 secondes pour avertir les conducteurs qui vous suivent. L'éclairage adaptatif fonctionne dans tous les modes.",
    L"[Adaptives Licht]\n"
    L"Wird eine Verzögerung erkannt, leuchtet das LED-Rücklicht automatisch 2 Sekunden lang mit maximaler Helligkeit, "
    L"um nachfolgende Fahrer zu warnen. Das adaptive Licht funktioniert in allen Modi.",
    L"[Luce adattiva]\n"
    L"Quando viene rilevata una decelerazione, la luce posteriore a LED si accende automaticamente alla massima "
    L"luminosità per 2 secondi per avvisare i conducenti dietro di voi. La luce adattiva funziona in tutte le "
    L"modalità.",
    L"[アダプティブライト]\n"
    L"減速を検知すると、後続車のドライバーに注意を促すため、LEDテールライトが自動的に最大輝度で2秒間点灯します。"
    L"アダプティブライトはすべてのモードで機能します。",
    L"[적응형 조명]\n"
    L"감속이 감지되면 뒤따르는 운전자에게 알리기 위해 LED 후미등이 자동으로 최대 밝기로 2초 동안 켜집니다. 적응형 "
    L"조명은 모든 모드에서 작동합니다.",
    L"[Luz adaptativa]\n"
    L"Cuando se detecta una desaceleración, la luz trasera LED se enciende automáticamente con el máximo brillo "
    L"durante 2 segundos para avisar a los conductores que le siguen. La luz adaptativa funciona en todos los modos.",
    L"[Adaptief licht]\n"
    L"Wanneer vertraging wordt gedetecteerd, brandt het led-achterlicht automatisch 2 seconden op maximale helderheid "
    L"om bestuurders achter u te waarschuwen. Het adaptieve licht werkt in alle modi.",
    L"[Адаптивная подсветка]\n"
    L"При обнаружении замедления светодиодный задний фонарь автоматически загорается на максимальной яркости на 2 "
    L"секунды, чтобы предупредить водителей позади вас. Адаптивная подсветка работает во всех режимах.",
    L"[自适应灯光]\n"
    L"检测到减速时，LED 尾灯会自动以最大亮度亮起 2 秒，以提醒后方的驾驶员。自适应灯光在所有模式下均可工作。",
    L"[Mukautuva valo]\n"
    L"Kun hidastuminen havaitaan, LED-takavalo syttyy automaattisesti täydelle kirkkaudelle 2 sekunnin ajaksi "
    L"varoittamaan takanasi ajavia. Mukautuva valo toimii kaikissa tiloissa.",
    L"[Adaptivní světlo]\n"
    L"Při zjištění zpomalení se zadní LED světlo automaticky rozsvítí na 2 sekundy s maximálním jasem, aby upozornilo "
    L"řidiče za vámi. Adaptivní světlo funguje ve všech režimech.",
    L"[Światło adaptacyjne]\n"
    L"Po wykryciu hamowania tylne światło LED automatycznie zaświeci się z maksymalną jasnością na 2 sekundy, aby "
    L"ostrzec kierowców jadących za tobą. Światło adaptacyjne działa we wszystkich trybach.",
};

// Each language states two facts: when enabled, the status LED stays solid white, and enabling it
// on the headset shortens battery time. Only English, Japanese, Korean and Chinese repeat the
// setting name in the explanation; the other nine say "this option", "this function" or "this
// setting" instead.
const Translations kWhiteLedAlwaysOn = {
    L"[White LED Always On]\n"
    L"When White LED Always On is enabled, the status LED will remain solid white. Enabling White LED Always On on the "
    L"headset will reduces battery usage time.",
    L"[LED blanche toujours allumée]\n"
    L"Lorsque cette option est activée, la LED d'état reste allumée en blanc fixe. L'activer sur le casque réduit "
    L"l'autonomie de la batterie.",
    L"[Weiße LED immer an]\n"
    L"Wenn diese Option aktiviert ist, leuchtet die Status-LED dauerhaft weiß. Das Aktivieren am Headset verkürzt die "
    L"Akkulaufzeit.",
    L"[LED bianco sempre acceso]\n"
    L"Quando questa opzione è attivata, il LED di stato rimane acceso in bianco fisso. Attivarla sull'auricolare "
    L"riduce la durata della batteria.",
    L"[白色LED常時点灯]\n"
    L"白色LED常時点灯を有効にすると、ステータスLEDが白色で点灯し続けます。ヘッドセットでこの機能を有効にすると、"
    L"バッテリーの使用時間が短くなります。",
    L"[흰색 LED 항상 켜짐]\n"
    L"흰색 LED 항상 켜짐을 활성화하면 상태 LED가 흰색으로 계속 켜져 있습니다. 헤드셋에서 이 기능을 활성화하면 "
    L"배터리 사용 시간이 줄어듭니다.",
    L"[LED blanco siempre encendido]\n"
    L"Si esta opción está activada, el LED de estado permanece encendido en blanco fijo. Activarla en el auricular "
    L"reduce la autonomía de la batería.",
    L"[Witte led altijd aan]\n"
    L"Als deze optie is ingeschakeld, blijft de statusled continu wit branden. Inschakelen op de headset verkort de "
    L"gebruiksduur van de batterij.",
    L"[Белый светодиод всегда включён]\n"
    L"Если эта функция включена, индикатор состояния постоянно горит белым. Включение этой функции на гарнитуре "
    L"сокращает время работы от аккумулятора.",
    L"[白色 LED 常亮]\n"
    L"启用白色 LED 常亮后，状态 LED 将保持白色常亮。在耳机上启用此功能会缩短电池使用时间。",
    L"[Valkoinen LED aina päällä]\n"
    L"Kun tämä asetus on käytössä, tilan LED palaa jatkuvasti valkoisena. Asetuksen käyttöönotto kuulokkeessa "
    L"lyhentää akun käyttöaikaa.",
    L"[Bílá LED vždy zapnutá]\n"
    L"Je-li tato funkce zapnutá, stavová LED trvale svítí bíle. Zapnutí této funkce na headsetu zkracuje výdrž "
    L"baterie.",
    L"[Biała dioda LED zawsze włączona]\n"
    L"Gdy ta funkcja jest włączona, dioda stanu świeci stale na biało. Włączenie jej w zestawie słuchawkowym skraca "
    L"czas pracy baterii.",
};

// Own wording in French, German, Italian, Spanish and Dutch; the other
// languages show the English text.
constexpr const wchar_t* kEssConfigurationEnglish =
    L"[ESS Configuration]\nFrom the drop down menu select the desired operating mode.";
// The explanation points at the drop-down of operating modes but names none of them, so the text
// does not depend on which modes exist. Eight slots share the English pointer, at indices 0, 4, 5
// and 8 to 12; Dutch, at index 7, has a full translation here, unlike its name-only translation in
// the simple-mode table.
const Translations kEssConfiguration = {
    kEssConfigurationEnglish,
    L"[Configuration ESS]\nDans le menu déroulant, sélectionnez le mode de fonctionnement souhaité.",
    L"[ESS-Konfiguration]\nWählen Sie im Dropdown-Menü die gewünschte Betriebsart.",
    L"[Configurazione ESS]\nSelezionare dal menu a discesa la modalità di funzionamento desiderata.",
    kEssConfigurationEnglish,
    kEssConfigurationEnglish,
    L"[Configuración ESS]\nSeleccione en el menú desplegable el modo de funcionamiento deseado.",
    L"[ESS-configuratie]\nSelecteer in het vervolgkeuzemenu de gewenste werkingsmodus.",
    kEssConfigurationEnglish,
    kEssConfigurationEnglish,
    kEssConfigurationEnglish,
    kEssConfigurationEnglish,
    kEssConfigurationEnglish,
};

// --- camera -------------------------------------------------------------------

const Translations kPhotoMode = {
    L"[Photo Mode]\n"
    L"You can select the photo mode to be either single shot or burst shot. Single shot takes a single photo while "
    L"burst shot takes 10 photos in one second.",
    L"[Mode photo]\n"
    L"Vous pouvez choisir entre la prise de vue unique et la prise de vue en rafale. La prise de vue unique prend une "
    L"seule photo, tandis que la rafale prend 10 photos en une seconde.",
    L"[Fotomodus]\n"
    L"Sie können als Fotomodus entweder Einzelaufnahme oder Serienaufnahme wählen. Die Einzelaufnahme nimmt ein Foto "
    L"auf, die Serienaufnahme 10 Fotos in einer Sekunde.",
    L"[Modalità foto]\n"
    L"È possibile scegliere tra scatto singolo e scatto a raffica. Lo scatto singolo scatta una sola foto, mentre lo "
    L"scatto a raffica scatta 10 foto in un secondo.",
    L"[写真モード]\n"
    L"写真モードは、シングルショットまたはバーストショットを選択できます。シングルショットでは写真を1枚撮影し、"
    L"バーストショットでは1秒間に10枚撮影します。",
    L"[사진 모드]\n"
    L"사진 모드를 단일 촬영 또는 연속 촬영 중에서 선택할 수 있습니다. 단일 촬영은 사진을 한 장 찍고, 연속 촬영은 1초에 "
    L"10장을 찍습니다.",
    L"[Modo de foto]\n"
    L"Puede elegir entre disparo único y disparo en ráfaga. El disparo único toma una sola foto, mientras que el "
    L"disparo en ráfaga toma 10 fotos en un segundo.",
    L"[Fotomodus]\n"
    L"U kunt kiezen tussen een enkele opname en een serieopname. Een enkele opname maakt één foto, een serieopname "
    L"maakt 10 foto's in één seconde.",
    L"[Режим фото]\n"
    L"Вы можете выбрать одиночную или серийную съёмку. При одиночной съёмке делается один снимок, а при серийной — 10 "
    L"снимков за одну секунду.",
    L"[拍照模式]\n"
    L"您可以选择单张拍摄或连拍。单张拍摄每次拍摄一张照片，连拍则在一秒内拍摄 10 张照片。",
    L"[Valokuvatila]\n"
    L"Voit valita valokuvatilaksi yksittäiskuvan tai sarjakuvauksen. Yksittäiskuva ottaa yhden valokuvan, kun taas "
    L"sarjakuvaus ottaa 10 valokuvaa sekunnissa.",
    L"[Režim fotografií]\n"
    L"Jako režim fotografií můžete zvolit jednotlivý snímek nebo sériové snímání. Jednotlivý snímek pořídí jednu "
    L"fotografii, sériové snímání pořídí 10 fotografií za sekundu.",
    L"[Tryb zdjęć]\n"
    L"Możesz wybrać zdjęcie pojedyncze lub serię zdjęć. Zdjęcie pojedyncze to jedna fotografia, a seria to 10 zdjęć w "
    L"ciągu jednej sekundy.",
};

// The three choices, 1080p/30fps, 720p/60fps and 720p/30fps, appear in this order and in the same
// notation in all thirteen entries. Adding or dropping a choice means editing every literal, and a
// search for one of these tokens finds all of them.
const Translations kVideoResolution = {
    L"[Video Resolution]\nYou can select the video resolution to be 1080p/30fps, 720p/60fps, or 720p/30fps.",
    L"[Résolution vidéo]\nVous pouvez choisir une résolution vidéo de 1080p/30fps, 720p/60fps ou 720p/30fps.",
    L"[Videoauflösung]\nSie können als Videoauflösung 1080p/30fps, 720p/60fps oder 720p/30fps wählen.",
    L"[Risoluzione video]\nÈ possibile impostare la risoluzione video su 1080p/30fps, 720p/60fps o 720p/30fps.",
    L"[ビデオ解像度]\nビデオ解像度は、1080p/30fps、720p/60fps、720p/30fpsから選択できます。",
    L"[비디오 해상도]\n비디오 해상도를 1080p/30fps, 720p/60fps 또는 720p/30fps 중에서 선택할 수 있습니다.",
    L"[Resolución de vídeo]\nPuede elegir una resolución de vídeo de 1080p/30fps, 720p/60fps o 720p/30fps.",
    L"[Videoresolutie]\nU kunt de videoresolutie instellen op 1080p/30fps, 720p/60fps of 720p/30fps.",
    L"[Разрешение видео]\nВы можете выбрать разрешение видео 1080p/30fps, 720p/60fps или 720p/30fps.",
    L"[视频分辨率]\n您可以将视频分辨率设为 1080p/30fps、720p/60fps 或 720p/30fps。",
    L"[Videon tarkkuus]\nVoit valita videon tarkkuudeksi 1080p/30fps, 720p/60fps tai 720p/30fps.",
    L"[Rozlišení videa]\nJako rozlišení videa můžete zvolit 1080p/30fps, 720p/60fps nebo 720p/30fps.",
    L"[Rozdzielczość wideo]\nMożesz wybrać rozdzielczość wideo 1080p/30fps, 720p/60fps lub 720p/30fps.",
};

// There are two choices, 1 second and 10 seconds, written with digits in every language. Several
// languages inflect the unit to fit their sentence, so the digits are what stay the same across
// entries, not the unit words.
const Translations kTimelapseInterval = {
    L"[Timelapse Interval]\nYou can select the timelapse interval to be either 1 second or 10 seconds.",
    L"[Intervalle time-lapse]\nVous pouvez choisir un intervalle time-lapse de 1 seconde ou de 10 secondes.",
    L"[Zeitrafferintervall]\nSie können als Zeitrafferintervall entweder 1 Sekunde oder 10 Sekunden wählen.",
    L"[Intervallo timelapse]\nÈ possibile impostare l'intervallo timelapse su 1 secondo o 10 secondi.",
    L"[タイムラプス間隔]\nタイムラプス間隔は、1秒または10秒から選択できます。",
    L"[타임랩스 간격]\n타임랩스 간격을 1초 또는 10초 중에서 선택할 수 있습니다.",
    L"[Intervalo de timelapse]\nPuede elegir un intervalo de timelapse de 1 segundo o de 10 segundos.",
    L"[Timelapse-interval]\nU kunt het timelapse-interval instellen op 1 seconde of 10 seconden.",
    L"[Интервал таймлапса]\nВы можете выбрать интервал таймлапса 1 секунда или 10 секунд.",
    L"[延时摄影间隔]\n您可以将延时摄影间隔设为 1 秒或 10 秒。",
    L"[Aikavälikuvauksen väli]\nVoit valita aikavälikuvauksen väliksi joko 1 sekunnin tai 10 sekuntia.",
    L"[Interval časosběru]\nJako interval časosběru můžete zvolit 1 sekundu nebo 10 sekund.",
    L"[Interwał poklatkowy]\nMożesz ustawić interwał poklatkowy na 1 sekundę lub 10 sekund.",
};

// There are three choices: 1, 3 and 5 minutes. English writes the plural as "mins", German
// abbreviates as "Min.", and most others use "min". Japanese, Korean and Chinese write the unit as
// a word after the digit, so a search for "3 min" misses those three entries.
const Translations kVideoTaggingInterval = {
    L"[Video Tagging Interval]\nYou can select the video tagging interval to be 1 min, 3 mins, or 5 mins.",
    L"[Intervalle de marquage vidéo]\nVous pouvez choisir un intervalle de marquage vidéo de 1 min, 3 min ou 5 min.",
    L"[Video-Markierungsintervall]\nSie können als Video-Markierungsintervall 1 Min., 3 Min. oder 5 Min. wählen.",
    L"[Intervallo contrassegno video]\nÈ possibile impostare l'intervallo di contrassegno video su 1 min, 3 min o 5 "
    L"min.",
    L"[ビデオタグ付け間隔]\nビデオタグ付け間隔は、1分、3分、5分から選択できます。",
    L"[비디오 태그 간격]\n비디오 태그 간격을 1분, 3분 또는 5분 중에서 선택할 수 있습니다.",
    L"[Intervalo de etiquetado de vídeo]\nPuede elegir un intervalo de etiquetado de vídeo de 1 min, 3 min o 5 min.",
    L"[Interval videomarkering]\nU kunt het interval voor videomarkering instellen op 1 min, 3 min of 5 min.",
    L"[Интервал меток видео]\nВы можете выбрать интервал меток видео 1 мин, 3 мин или 5 мин.",
    L"[视频标记间隔]\n您可以将视频标记间隔设为 1 分钟、3 分钟或 5 分钟。",
    L"[Videon merkintäväli]\nVoit valita videon merkintäväliksi 1 min, 3 min tai 5 min.",
    L"[Interval označování videa]\nJako interval označování videa můžete zvolit 1 min, 3 min nebo 5 min.",
    L"[Interwał oznaczania wideo]\nMożesz ustawić interwał oznaczania wideo na 1 min, 3 min lub 5 min.",
};

// The three choices, 1, 3 and 5 minutes, are the same as in the tagging-interval table and use the
// same notation in each language. This is still a separate table, so changing one interval's
// choices leaves the other's text as it is.
const Translations kLoopRecordingInterval = {
    L"[Loop Recording Interval]\nYou can select the loop recording interval to be 1 min, 3 mins, or 5 mins.",
    L"[Intervalle d'enregistrement en boucle]\nVous pouvez choisir un intervalle d'enregistrement en boucle de 1 min, "
    L"3 min ou 5 min.",
    L"[Endlosaufnahme-Intervall]\nSie können als Endlosaufnahme-Intervall 1 Min., 3 Min. oder 5 Min. wählen.",
    L"[Intervallo registrazione in loop]\nÈ possibile impostare l'intervallo di registrazione in loop su 1 min, 3 min "
    L"o 5 min.",
    L"[ループ録画間隔]\nループ録画間隔は、1分、3分、5分から選択できます。",
    L"[루프 녹화 간격]\n루프 녹화 간격을 1분, 3분 또는 5분 중에서 선택할 수 있습니다.",
    L"[Intervalo de grabación en bucle]\nPuede elegir un intervalo de grabación en bucle de 1 min, 3 min o 5 min.",
    L"[Interval lusopname]\nU kunt het interval voor lusopname instellen op 1 min, 3 min of 5 min.",
    L"[Интервал циклической записи]\nВы можете выбрать интервал циклической записи 1 мин, 3 мин или 5 мин.",
    L"[循环录制间隔]\n您可以将循环录制间隔设为 1 分钟、3 分钟或 5 分钟。",
    L"[Silmukkatallennuksen väli]\nVoit valita silmukkatallennuksen väliksi 1 min, 3 min tai 5 min.",
    L"[Interval smyčkového nahrávání]\nJako interval smyčkového nahrávání můžete zvolit 1 min, 3 min nebo 5 min.",
    L"[Interwał nagrywania w pętli]\nMożesz ustawić interwał nagrywania w pętli na 1 min, 3 min lub 5 min.",
};

// Three levels are listed, from low to high, in every entry. The levels are words, not numbers, so
// each language has its own forms and no token is shared across entries to search for.
const Translations kVideoMicGain = {
    L"[Video Microphone Gain]\nYou can select the microphone gain on your video to be low, medium, or high.",
    L"[Gain du microphone vidéo]\nVous pouvez régler le gain du microphone de vos vidéos sur faible, moyen ou élevé.",
    L"[Video-Mikrofonverstärkung]\nSie können die Mikrofonverstärkung Ihrer Videos auf niedrig, mittel oder hoch "
    L"einstellen.",
    L"[Guadagno microfono video]\nÈ possibile impostare il guadagno del microfono nei video su basso, medio o alto.",
    L"[ビデオマイクゲイン]\nビデオのマイクゲインは、低、中、高から選択できます。",
    L"[비디오 마이크 게인]\n비디오의 마이크 게인을 낮음, 중간 또는 높음 중에서 선택할 수 있습니다.",
    L"[Ganancia del micrófono de vídeo]\nPuede ajustar la ganancia del micrófono de sus vídeos en baja, media o alta.",
    L"[Versterking videomicrofoon]\nU kunt de microfoonversterking van uw video's instellen op laag, gemiddeld of "
    L"hoog.",
    L"[Усиление микрофона при видеосъёмке]\nВы можете выбрать усиление микрофона при видеосъёмке: низкое, среднее или "
    L"высокое.",
    L"[视频麦克风增益]\n您可以将视频的麦克风增益设为低、中或高。",
    L"[Videomikrofonin vahvistus]\nVoit valita videon mikrofonin vahvistukseksi matalan, keskitason tai korkean.",
    L"[Zesílení mikrofonu videa]\nZesílení mikrofonu při nahrávání videa můžete nastavit na nízké, střední nebo "
    L"vysoké.",
    L"[Wzmocnienie mikrofonu wideo]\nMożesz ustawić wzmocnienie mikrofonu w nagraniach wideo na niskie, średnie lub "
    L"wysokie.",
};

// Each language makes two points: the date caption can be recorded or hidden during video
// recording, and the date is synced with the phone once the camera is switched on. The camera's
// model name stays untranslated in every entry.
const Translations kDateCaption = {
    L"[Date Caption]\n"
    L"You can record or hide date caption during video recording. Turn on the QX4 Camera and the date will be synced "
    L"with your phone automatically.",
    L"[Incrustation de la date]\n"
    L"Vous pouvez enregistrer ou masquer la date pendant l'enregistrement vidéo. Allumez la QX4 Camera et la date se "
    L"synchronise automatiquement avec votre téléphone.",
    L"[Datumseinblendung]\n"
    L"Sie können das Datum bei der Videoaufnahme einblenden oder ausblenden. Schalten Sie die QX4 Camera ein, dann "
    L"wird das Datum automatisch mit Ihrem Telefon synchronisiert.",
    L"[Sovrimpressione data]\n"
    L"È possibile registrare o nascondere la data durante la registrazione video. Accendere la QX4 Camera e la data "
    L"verrà sincronizzata automaticamente con il telefono.",
    L"[日付表示]\n"
    L"ビデオ録画中に日付を記録するか非表示にするかを選択できます。QX4 Cameraの電源を入れると、日付がスマートフォンと"
    L"自動的に同期されます。",
    L"[날짜 표시]\n"
    L"동영상 녹화 중에 날짜를 기록하거나 숨길 수 있습니다. QX4 Camera를 켜면 날짜가 휴대전화와 자동으로 동기화됩니다.",
    L"[Sobreimpresión de fecha]\n"
    L"Puede grabar u ocultar la fecha durante la grabación de vídeo. Encienda la QX4 Camera y la fecha se "
    L"sincronizará automáticamente con su teléfono.",
    L"[Datumweergave]\n"
    L"U kunt de datum tijdens het opnemen van video laten opnemen of verbergen. Zet de QX4 Camera aan; de datum wordt "
    L"dan automatisch met uw telefoon gesynchroniseerd.",
    L"[Отображение даты]\n"
    L"Во время видеозаписи дату можно записывать или скрывать. Включите QX4 Camera, и дата автоматически "
    L"синхронизируется с вашим телефоном.",
    L"[日期水印]\n"
    L"录制视频时，您可以选择记录或隐藏日期水印。打开 QX4 Camera 后，日期会自动与您的手机同步。",
    L"[Päivämäärämerkintä]\n"
    L"Voit tallentaa päivämäärän videoon tai piilottaa sen videokuvauksen aikana. Kytke QX4 Camera päälle, niin "
    L"päivämäärä synkronoituu puhelimesi kanssa automaattisesti.",
    L"[Zobrazení data]\n"
    L"Během nahrávání videa můžete datum zaznamenávat nebo skrýt. Zapněte QX4 Camera a datum se automaticky "
    L"synchronizuje s vaším telefonem.",
    L"[Nadruk daty]\n"
    L"Podczas nagrywania wideo możesz zapisywać lub ukryć datę. Włącz QX4 Camera, a data zostanie automatycznie "
    L"zsynchronizowana z telefonem.",
};

// Two %s: g_textSpeakerSoundRecording, twice.
const Translations kSpeakerSoundRecording = {
    L"[Speaker Sound Recording]\n"
    L"You can choose to turn on %s and record everything you hear through your speakers as well as your voice during "
    L"video recording. Turn off %s if you want to record your voice only.",
    L"[Enregistrement du son des haut-parleurs]\n"
    L"Vous pouvez activer %s pour enregistrer, pendant l'enregistrement vidéo, tout ce que vous entendez dans vos "
    L"haut-parleurs ainsi que votre voix. Désactivez %s si vous ne voulez enregistrer que votre voix.",
    L"[Lautsprecherton-Aufnahme]\n"
    L"Sie können %s einschalten, um bei der Videoaufnahme alles aufzunehmen, was Sie über Ihre Lautsprecher hören, "
    L"sowie Ihre Stimme. Schalten Sie %s aus, wenn Sie nur Ihre Stimme aufnehmen möchten.",
    L"[Registrazione audio altoparlanti]\n"
    L"È possibile attivare %s per registrare durante le riprese video tutto ciò che si sente dagli altoparlanti oltre "
    L"alla propria voce. Disattivare %s se si desidera registrare solo la propria voce.",
    L"[スピーカー音声録音]\n"
    L"%sをオンにすると、ビデオ録画中に自分の声に加えてスピーカーから聞こえるすべての音を録音できます。自分の声だけを"
    L"録音したい場合は、%sをオフにしてください。",
    L"[스피커 소리 녹음]\n"
    L"%s을(를) 켜면 동영상 녹화 중에 목소리와 함께 스피커로 들리는 모든 소리를 녹음할 수 있습니다. 목소리만 녹음하려면 "
    L"%s을(를) 끄십시오.",
    L"[Grabación del sonido de los altavoces]\n"
    L"Puede activar %s para grabar, durante la grabación de vídeo, todo lo que oye por los altavoces además de su voz. "
    L"Desactive %s si solo desea grabar su voz.",
    L"[Opname van luidsprekergeluid]\n"
    L"U kunt %s inschakelen om tijdens het opnemen van video alles wat u via uw luidsprekers hoort en uw eigen stem "
    L"op te nemen. Schakel %s uit als u alleen uw stem wilt opnemen.",
    L"[Запись звука динамиков]\n"
    L"Включите «%s», чтобы во время видеозаписи записывать всё, что вы слышите в динамиках, а также ваш голос. "
    L"Отключите «%s», если хотите записывать только свой голос.",
    L"[扬声器声音录制]\n"
    L"您可以开启%s，在录制视频时同时录下您的声音和扬声器中听到的所有声音。如果只想录制您的声音，请关闭%s。",
    L"[Kaiutinäänen tallennus]\n"
    L"Voit ottaa asetuksen %s käyttöön ja tallentaa videokuvauksen aikana kaiken, mitä kuulet kaiuttimista, sekä oman "
    L"äänesi. Poista %s käytöstä, jos haluat tallentaa vain oman äänesi.",
    L"[Nahrávání zvuku z reproduktorů]\n"
    L"Můžete zapnout funkci %s a během nahrávání videa zaznamenávat vše, co slyšíte z reproduktorů, i svůj hlas. "
    L"Pokud chcete nahrávat pouze svůj hlas, funkci %s vypněte.",
    L"[Nagrywanie dźwięku z głośników]\n"
    L"Możesz włączyć funkcję %s i podczas nagrywania wideo rejestrować wszystko, co słyszysz w głośnikach, a także "
    L"swój głos. Wyłącz funkcję %s, jeśli chcesz nagrywać tylko swój głos.",
};

// Two %s: g_textAutoCameraSleep, twice.
const Translations kAutoCameraSleep = {
    L"[Auto Camera Sleep]\n"
    L"You can choose to turn on %s and set the camera to automatically power off after five minutes of inactivity. "
    L"Turn off %s if you do not want your camera to turn off automatically.",
    L"[Veille automatique de la caméra]\n"
    L"Vous pouvez activer %s pour que la caméra s'éteigne automatiquement après cinq minutes d'inactivité. "
    L"Désactivez %s si vous ne voulez pas que la caméra s'éteigne automatiquement.",
    L"[Automatischer Kamera-Ruhemodus]\n"
    L"Sie können %s einschalten, damit sich die Kamera nach fünf Minuten Inaktivität automatisch ausschaltet. "
    L"Schalten Sie %s aus, wenn sich Ihre Kamera nicht automatisch ausschalten soll.",
    L"[Standby automatico videocamera]\n"
    L"È possibile attivare %s perché la videocamera si spenga automaticamente dopo cinque minuti di inattività. "
    L"Disattivare %s se non si desidera che la videocamera si spenga automaticamente.",
    L"[カメラ自動スリープ]\n"
    L"%sをオンにすると、5分間操作がないときにカメラの電源が自動的に切れるように設定できます。カメラの電源が自動的に"
    L"切れないようにするには、%sをオフにしてください。",
    L"[카메라 자동 절전]\n"
    L"%s을(를) 켜면 5분 동안 사용하지 않을 때 카메라가 자동으로 꺼지도록 설정할 수 있습니다. 카메라가 자동으로 꺼지지 "
    L"않게 하려면 %s을(를) 끄십시오.",
    L"[Suspensión automática de la cámara]\n"
    L"Puede activar %s para que la cámara se apague automáticamente tras cinco minutos de inactividad. Desactive %s "
    L"si no desea que la cámara se apague automáticamente.",
    L"[Automatische camerasluimerstand]\n"
    L"U kunt %s inschakelen zodat de camera na vijf minuten inactiviteit automatisch uitschakelt. Schakel %s uit als "
    L"u niet wilt dat uw camera automatisch uitschakelt.",
    L"[Автоматический спящий режим камеры]\n"
    L"Включите «%s», чтобы камера автоматически выключалась после пяти минут бездействия. Отключите «%s», если не "
    L"хотите, чтобы камера выключалась автоматически.",
    L"[相机自动休眠]\n"
    L"您可以开启%s，让相机在闲置五分钟后自动关机。如果不希望相机自动关机，请关闭%s。",
    L"[Kameran automaattinen lepotila]\n"
    L"Voit ottaa asetuksen %s käyttöön, jolloin kamera sammuu automaattisesti viiden minuutin käyttämättömyyden "
    L"jälkeen. Poista %s käytöstä, jos et halua kameran sammuvan automaattisesti.",
    L"[Automatický režim spánku kamery]\n"
    L"Můžete zapnout funkci %s, aby se kamera po pěti minutách nečinnosti automaticky vypnula. Pokud nechcete, aby se "
    L"kamera vypínala automaticky, funkci %s vypněte.",
    L"[Automatyczne usypianie kamery]\n"
    L"Możesz włączyć funkcję %s, aby kamera wyłączała się automatycznie po pięciu minutach bezczynności. Wyłącz "
    L"funkcję %s, jeśli nie chcesz, aby kamera wyłączała się automatycznie.",
};

// Recording starts automatically when the unit named in the text is powered on. That model name is
// identical in all thirteen entries, so one search covers it. Japanese, Korean and Chinese repeat
// the setting name in the explanation; the other nine translations say "this setting" instead.
const Translations kAutoStartRecording = {
    L"[Auto-start Recording]\n"
    L"When the Auto-Start Recording setting is enabled, the camera will automatically start recording video when the "
    L"TMV-QZ3R is powered on.",
    L"[Démarrage auto de l'enregistrement]\n"
    L"Lorsque ce réglage est activé, la caméra commence automatiquement à enregistrer une vidéo à la mise sous "
    L"tension du TMV-QZ3R.",
    L"[Automatischer Aufnahmestart]\n"
    L"Wenn diese Einstellung aktiviert ist, beginnt die Kamera automatisch mit der Videoaufnahme, sobald der TMV-QZ3R "
    L"eingeschaltet wird.",
    L"[Avvio automatico registrazione]\n"
    L"Quando questa impostazione è attivata, la videocamera inizia automaticamente a registrare quando il TMV-QZ3R "
    L"viene acceso.",
    L"[録画の自動開始]\n"
    L"録画の自動開始を有効にすると、TMV-QZ3Rの電源を入れたときにカメラが自動的にビデオ録画を開始します。",
    L"[자동 녹화 시작]\n"
    L"자동 녹화 시작을 활성화하면 TMV-QZ3R의 전원을 켤 때 카메라가 자동으로 동영상 녹화를 시작합니다.",
    L"[Inicio automático de grabación]\n"
    L"Si este ajuste está activado, la cámara empieza a grabar vídeo automáticamente al encender el TMV-QZ3R.",
    L"[Opname automatisch starten]\n"
    L"Als deze instelling is ingeschakeld, begint de camera automatisch video op te nemen zodra de TMV-QZ3R wordt "
    L"ingeschakeld.",
    L"[Автозапуск записи]\n"
    L"Если эта настройка включена, камера автоматически начинает видеозапись при включении TMV-QZ3R.",
    L"[自动开始录制]\n"
    L"启用自动开始录制后，TMV-QZ3R 开机时相机将自动开始录制视频。",
    L"[Tallennuksen automaattinen aloitus]\n"
    L"Kun tämä asetus on käytössä, kamera aloittaa videotallennuksen automaattisesti, kun TMV-QZ3R kytketään päälle.",
    L"[Automatické spuštění nahrávání]\n"
    L"Je-li toto nastavení zapnuté, kamera po zapnutí TMV-QZ3R automaticky začne nahrávat video.",
    L"[Automatyczne rozpoczęcie nagrywania]\n"
    L"Gdy to ustawienie jest włączone, kamera automatycznie zaczyna nagrywać wideo po włączeniu TMV-QZ3R.",
};

}  // namespace

// Returns the variant of the headset-language text that names voice commands as well as voice
// prompts. Its table holds a translated one-sentence explanation in each of its thirteen slots,
// with no English fallback.
CString HelpTextHeadsetLanguageWithVoiceCommand(int language) {
  return TextIn(kHeadsetLanguageWithVoiceCommand, language);
}
// Like every accessor in this file, this one keeps no state and can be called for any language in
// any order. The language number goes unchanged to TextIn, so how out-of-range numbers are handled
// is decided there.
CString HelpTextVoiceCommand(int language) { return TextIn(kVoiceCommand, language); }
// The returned text contains quotation marks that differ by language and lie outside plain ASCII,
// for example guillemets for French and Spanish and corner brackets for Japanese.
CString HelpTextVoiceAssistant(int language) { return TextIn(kVoiceAssistant, language); }
// Returns the text naming a conference call and the FM scan as example button functions; every
// slot is translated.
CString HelpTextAdvancedFeatures(int language) { return TextIn(kAdvancedFeatures, language); }
// Worked cases: language 7 returns "[Eenvoudige modus]", a line feed, then the English
// explanation. Language 4 returns the same pointer as language 0, so Japanese readers see the
// English text exactly.
CString HelpTextSimpleMode(int language) { return TextIn(kSimpleMode, language); }
// The radio table says only that a disabled radio cannot be used. French, Italian, Spanish and
// Polish all use the bracketed name "Radio FM", so the name alone does not tell those four entries
// apart.
CString HelpTextFmRadio(int language) { return TextIn(kFmRadio, language); }
// Returns the two-state text. As in every table of this file, the bracketed name comes before the
// first line feed, so a caller can split the name from the explanation there.
CString HelpTextFmStationGuide(int language) { return TextIn(kFmStationGuide, language); }
// Returns the one-sentence text about the disabled state, translated in every slot.
CString HelpTextSmartphoneConnection(int language) { return TextIn(kSmartphoneConnection, language); }
// Returns the channel text; the untranslated system name in it is the same in all languages.
CString HelpTextChannelSetting(int language) { return TextIn(kChannelSetting, language); }
// The returned text describes both the enabled and the disabled state in every language.
CString HelpTextMeshReachOut(int language) { return TextIn(kMeshReachOut, language); }
// Returns the four-sentence text. Its sentence about the creator turning the mode on comes before
// the sentences about the guest, which matches the order in which the setup has to happen.
CString HelpTextGuestMode(int language) { return TextIn(kGuestMode, language); }
// Worked cases: language 4 returns the motion wording (60 seconds only); language 11 returns the
// general English wording with 60 or 120 seconds; language 1 returns the French translation of the
// general wording, under the English name.
CString HelpTextAutoOnOff(int language) { return TextIn(kAutoOnOff, language); }
// Worked cases: language 7 returns "[AUTOMATISCH UIT]", a line feed, then the English explanation
// with its 5-minute limit. Language 5 returns the full English text, and language 2 returns the
// German explanation under the English name AUTO OFF.
CString HelpTextAutoOff(int language) { return TextIn(kAutoOff, language); }
// Worked cases: language 4 returns a fully Japanese text; language 9 returns a Chinese explanation
// under the English name; language 8 returns the English text.
CString HelpTextAutomaticPowerOff(int language) { return TextIn(kAutomaticPowerOff, language); }
// Returns the deceleration-light text, translated in every slot.
CString HelpTextAdaptiveLight(int language) { return TextIn(kAdaptiveLight, language); }
// Returns the solid-white status LED text, translated in every slot.
CString HelpTextWhiteLedAlwaysOn(int language) { return TextIn(kWhiteLedAlwaysOn, language); }
// Worked cases: language 7 returns the Dutch text; languages 8 to 12 return the shared English
// one.
CString HelpTextEssConfiguration(int language) { return TextIn(kEssConfiguration, language); }
// The photo table describes burst shot as 10 photos in one second, with the digit 10 in every
// entry, so changing the burst count means editing all thirteen literals.
CString HelpTextPhotoMode(int language) { return TextIn(kPhotoMode, language); }
// Returns the text listing the three resolution and frame-rate choices.
CString HelpTextVideoResolution(int language) { return TextIn(kVideoResolution, language); }
// Returns the text listing the two timelapse intervals.
CString HelpTextTimelapseInterval(int language) { return TextIn(kTimelapseInterval, language); }
// Returns the text listing the three tagging intervals.
CString HelpTextVideoTaggingInterval(int language) { return TextIn(kVideoTaggingInterval, language); }
// Returns the text listing the three loop-recording intervals, kept apart from the tagging text.
CString HelpTextLoopRecordingInterval(int language) { return TextIn(kLoopRecordingInterval, language); }
// Returns the text listing the three microphone gain levels.
CString HelpTextVideoMicGain(int language) { return TextIn(kVideoMicGain, language); }
// Returns the date caption text, with the camera's model name untranslated.
CString HelpTextDateCaption(int language) { return TextIn(kDateCaption, language); }
// Returns the text with both placeholders still unexpanded, so the result is a format string, not
// finished display text. Every language keeps both placeholders. Russian wraps them in guillemets,
// so the inserted name appears quoted only there. A literal percent sign added to any entry here
// would be read as a conversion by printf-style formatting.
CString HelpTextSpeakerSoundRecording(int language) { return TextIn(kSpeakerSoundRecording, language); }
// Also returns an unexpanded format string with two placeholders. The five-minute delay is a word
// in most languages but the digit 5 in Japanese and Korean, so a search for the number finds only
// those two entries.
CString HelpTextAutoCameraSleep(int language) { return TextIn(kAutoCameraSleep, language); }
// Returns the auto-start text, with the model name the same in all languages.
CString HelpTextAutoStartRecording(int language) { return TextIn(kAutoStartRecording, language); }

// Builds a new vector on each call, with one entry for each of this file's 27 tables, in the order
// they are defined. Each entry pairs the accessor's name, as a plain string, with the table's
// address. The tables are namespace-scope constants with static storage, so those addresses stay
// valid after the vector is returned.
std::vector<HelpTextSource> HelpTexts3() {
  // The name strings are written out by hand and are not derived from the functions. Renaming an
  // accessor or adding a table therefore needs a matching edit here, and a table left out of this
  // list is skipped by anything that iterates over it.
  return {
      {"HelpTextHeadsetLanguageWithVoiceCommand", &kHeadsetLanguageWithVoiceCommand, false},
      {"HelpTextVoiceCommand", &kVoiceCommand, false},
      {"HelpTextVoiceAssistant", &kVoiceAssistant, false},
      {"HelpTextAdvancedFeatures", &kAdvancedFeatures, false},
      {"HelpTextSimpleMode", &kSimpleMode, false},
      {"HelpTextFmRadio", &kFmRadio, false},
      {"HelpTextFmStationGuide", &kFmStationGuide, false},
      {"HelpTextSmartphoneConnection", &kSmartphoneConnection, false},
      {"HelpTextChannelSetting", &kChannelSetting, false},
      {"HelpTextMeshReachOut", &kMeshReachOut, false},
      {"HelpTextGuestMode", &kGuestMode, false},
      {"HelpTextAutoOnOff", &kAutoOnOff, false},
      {"HelpTextAutoOff", &kAutoOff, false},
      {"HelpTextAutomaticPowerOff", &kAutomaticPowerOff, false},
      {"HelpTextAdaptiveLight", &kAdaptiveLight, false},
      {"HelpTextWhiteLedAlwaysOn", &kWhiteLedAlwaysOn, false},
      {"HelpTextEssConfiguration", &kEssConfiguration, false},
      {"HelpTextPhotoMode", &kPhotoMode, false},
      {"HelpTextVideoResolution", &kVideoResolution, false},
      {"HelpTextTimelapseInterval", &kTimelapseInterval, false},
      {"HelpTextVideoTaggingInterval", &kVideoTaggingInterval, false},
      {"HelpTextLoopRecordingInterval", &kLoopRecordingInterval, false},
      {"HelpTextVideoMicGain", &kVideoMicGain, false},
      {"HelpTextDateCaption", &kDateCaption, false},
      {"HelpTextSpeakerSoundRecording", &kSpeakerSoundRecording, false},
      {"HelpTextAutoCameraSleep", &kAutoCameraSleep, false},
      {"HelpTextAutoStartRecording", &kAutoStartRecording, false},
  };
}

}  // namespace help
