// The FIRMWARE UPDATE page's labels, captions and hints, the message boxes
// after an update and the texts of the new-firmware prompt.
#include "text/firmware_update_texts.h"

namespace {

// Thirteen translations side by side: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.

constexpr const wchar_t* kFirmwareFilesFilter = L"Firmware Files(*.img)|";

// The buttons are about 100 pixels wide, in a bold 10-point font.
const Translations kBrowseButton = {
    L"Browse...",    L"Parcourir...", L"Auswählen...", L"Sfoglia...", L"参照...",
    L"찾아보기...",  L"Examinar...",  L"Bladeren...",  L"Обзор...",   L"浏览...",
    L"Selaa...",     L"Procházet...", L"Przeglądaj..."};
// The hint's [DOWNLOAD] names this caption in capitals, without the dots.
const Translations kDownloadButton = {
    L"Download...",  L"Télécharger...", L"Laden...",     L"Scarica...",    L"ダウンロード...",
    L"다운로드...",  L"Descargar...",   L"Downloaden...", L"Загрузить...", L"下载...",
    L"Lataa...",     L"Stáhnout...",    L"Pobierz..."};

// Each array holds thirteen entries in the language order listed at the top of the namespace. A
// getter picks one entry by its language argument, so an entry must never be dropped or moved.
// Entry lengths vary widely: the English "Firmware To Update" has 18 characters, while the French
// "Micrologiciel à mettre à jour" has 29 and the Finnish has 28. Whatever shows this text needs
// room for the longest entry, not the English one.
const Translations kFirmwareToUpdate = {
    L"Firmware To Update",        L"Micrologiciel à mettre à jour", L"Zu aktualisierende Firmware",
    L"Firmware da aggiornare",    L"更新するファームウェア",         L"업데이트할 펌웨어",
    L"Firmware a actualizar",     L"Bij te werken firmware",        L"Прошивка для обновления",
    L"要更新的固件",              L"Päivitettävä laiteohjelmisto",  L"Firmware k aktualizaci",
    L"Firmware do aktualizacji"};
// Only the English entry uses capitals on every word. The other European entries capitalise just
// the first word, so a change to the English casing has no counterpart in the other entries.
const Translations kLatestVersion = {
    L"Latest Version",   L"Dernière version", L"Neueste Version",  L"Ultima versione", L"最新バージョン",
    L"최신 버전",        L"Última versión",   L"Nieuwste versie",  L"Последняя версия", L"最新版本",
    L"Uusin versio",     L"Nejnovější verze", L"Najnowsza wersja"};

// Each names the language's UPDATE caption; also the last step of the
// voice-prompt hint, so it stays within that hint's line width.
const Translations kPressUpdateHint = {
    L"Press [UPDATE] to proceed with the firmware update.",
    L"Appuyez sur [METTRE À JOUR] pour mettre à jour le micrologiciel.",
    L"Drücken Sie [AKTUALISIEREN], um die Firmware zu aktualisieren.",
    L"Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",
    L"[アップデート]を押して、ファームウェアのアップデートを行います。",
    L"[업데이트]를 눌러 펌웨어 업데이트를 진행하십시오.",
    L"Pulse [ACTUALIZAR] para continuar con la actualización del firmware.",
    L"Druk op [BIJWERKEN] om de firmware-update uit te voeren.",
    L"Нажмите [ОБНОВИТЬ], чтобы выполнить обновление прошивки.",
    L"按 [更新] 继续进行固件更新。",
    L"Paina [PÄIVITÄ] aloittaaksesi laiteohjelmiston päivityksen.",
    L"Stisknutím [AKTUALIZOVAT] zahájíte aktualizaci firmwaru.",
    L"Naciśnij [AKTUALIZUJ], aby przeprowadzić aktualizację firmware'u."};

// Steps 1 and 2 wrap into a line indented by four blanks, so no line runs
// much past the English ones (about 70 characters, 40 for CJK).
const Translations kVoicePromptHint = {
    L"1. To change the language of the voice prompt, click on the drop down\n"
    L"    menu to select your desired voice prompt language.\n"
    L"2. Press [DOWNLOAD] to download the firmware for your desired voice\n"
    L"    prompt language to your computer.\n"
    L"3. Press [UPDATE] to proceed with the firmware update.",
    L"1. Pour changer la langue du guide vocal, sélectionnez la langue\n"
    L"    souhaitée dans le menu déroulant.\n"
    L"2. Appuyez sur [TÉLÉCHARGER] pour télécharger sur votre ordinateur\n"
    L"    le micrologiciel dans la langue souhaitée pour le guide vocal.\n"
    L"3. Appuyez sur [METTRE À JOUR] pour mettre à jour le micrologiciel.",
    L"1. Um die Sprache der Sprachansage zu ändern, wählen Sie im\n"
    L"    Dropdown-Menü die gewünschte Sprache aus.\n"
    L"2. Drücken Sie [LADEN], um die Firmware mit der gewünschten Sprache\n"
    L"    der Sprachansage auf Ihren Computer herunterzuladen.\n"
    L"3. Drücken Sie [AKTUALISIEREN], um die Firmware zu aktualisieren.",
    L"1. Per cambiare la lingua dei messaggi vocali, selezionare la lingua\n"
    L"    desiderata dal menu a discesa.\n"
    L"2. Premere [SCARICA] per scaricare sul computer il firmware nella\n"
    L"    lingua desiderata per i messaggi vocali.\n"
    L"3. Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",
    L"1. 音声ガイドの言語を変更するには、ドロップダウンメニュー\n"
    L"    から希望する言語を選択します。\n"
    L"2. [ダウンロード]を押して、希望する言語の音声ガイドの\n"
    L"    ファームウェアをコンピューターにダウンロードします。\n"
    L"3. [アップデート]を押して、ファームウェアのアップデートを行います。",
    L"1. 음성 안내 언어를 변경하려면 드롭다운 메뉴를 클릭하여\n"
    L"    원하는 음성 안내 언어를 선택하십시오.\n"
    L"2. [다운로드]를 눌러 원하는 음성 안내 언어의 펌웨어를\n"
    L"    컴퓨터에 다운로드하십시오.\n"
    L"3. [업데이트]를 눌러 펌웨어 업데이트를 진행하십시오.",
    L"1. Para cambiar el idioma de las indicaciones de voz, haga clic en el\n"
    L"    menú desplegable y seleccione el idioma que desee.\n"
    L"2. Pulse [DESCARGAR] para descargar en su ordenador el firmware con\n"
    L"    el idioma de las indicaciones de voz que desee.\n"
    L"3. Pulse [ACTUALIZAR] para continuar con la actualización del firmware.",
    L"1. Om de taal van de gesproken meldingen te wijzigen, klikt u op het\n"
    L"    vervolgkeuzemenu en selecteert u de gewenste taal.\n"
    L"2. Druk op [DOWNLOADEN] om de firmware met de gewenste taal voor de\n"
    L"    gesproken meldingen naar uw computer te downloaden.\n"
    L"3. Druk op [BIJWERKEN] om de firmware-update uit te voeren.",
    L"1. Чтобы изменить язык голосовых подсказок, откройте раскрывающееся\n"
    L"    меню и выберите нужный язык.\n"
    L"2. Нажмите [ЗАГРУЗИТЬ], чтобы загрузить на компьютер прошивку\n"
    L"    с голосовыми подсказками на нужном языке.\n"
    L"3. Нажмите [ОБНОВИТЬ], чтобы выполнить обновление прошивки.",
    L"1. 要更改语音提示的语言，请单击下拉菜单，\n"
    L"    然后选择所需的语音提示语言。\n"
    L"2. 按 [下载] 将所需语音提示语言的固件\n"
    L"    下载到计算机。\n"
    L"3. 按 [更新] 继续进行固件更新。",
    L"1. Voit vaihtaa ääniopastuksen kieltä valitsemalla haluamasi kielen\n"
    L"    avattavasta valikosta.\n"
    L"2. Paina [LATAA] ladataksesi tietokoneellesi laiteohjelmiston\n"
    L"    haluamallasi ääniopastuksen kielellä.\n"
    L"3. Paina [PÄIVITÄ] aloittaaksesi laiteohjelmiston päivityksen.",
    L"1. Chcete-li změnit jazyk hlasových výzev, klikněte na rozbalovací\n"
    L"    nabídku a vyberte požadovaný jazyk hlasových výzev.\n"
    L"2. Stisknutím [STÁHNOUT] stáhnete do počítače firmware\n"
    L"    s požadovaným jazykem hlasových výzev.\n"
    L"3. Stisknutím [AKTUALIZOVAT] zahájíte aktualizaci firmwaru.",
    L"1. Aby zmienić język komunikatów głosowych, kliknij menu rozwijane\n"
    L"    i wybierz żądany język komunikatów głosowych.\n"
    L"2. Naciśnij [POBIERZ], aby pobrać na komputer firmware\n"
    L"    z komunikatami głosowymi w wybranym języku.\n"
    L"3. Naciśnij [AKTUALIZUJ], aby przeprowadzić aktualizację firmware'u."};

// Adjacent wide literals join with nothing between them, so each split keeps its blank at the end
// of the earlier piece. For example, "perform a " followed by "Bluetooth" joins into "perform a
// Bluetooth". The Japanese pieces have no blank at the split because that script puts no space
// between sentences. The Chinese entry is one literal, and the whole text carries no "\n", so any
// wrapping is left to whatever displays it.
const Translations kPairAgain = {
    L"It is strongly recommended to clear the existing pairing information from the phone and to perform a "
    L"Bluetooth pairing again. You need to reconfigure the device setting again according to your original setting.",
    L"Il est vivement recommandé d'effacer les informations d'appairage existantes du téléphone et d'effectuer à "
    L"nouveau un appairage Bluetooth. Vous devez reconfigurer les paramètres de l'appareil selon vos réglages "
    L"d'origine.",
    L"Es wird dringend empfohlen, die vorhandenen Kopplungsinformationen vom Telefon zu löschen und die "
    L"Bluetooth-Kopplung erneut durchzuführen. Sie müssen die Geräteeinstellungen entsprechend Ihren "
    L"ursprünglichen Einstellungen neu vornehmen.",
    L"Si consiglia vivamente di cancellare dal telefono le informazioni di associazione esistenti e di eseguire "
    L"nuovamente l'associazione Bluetooth. È necessario riconfigurare le impostazioni del dispositivo secondo le "
    L"impostazioni originali.",
    L"電話から既存のペアリング情報を削除し、Bluetoothペアリングをやり直すことを強くお勧めします。"
    L"デバイスの設定は、元の設定に合わせて再度行う必要があります。",
    L"휴대폰에서 기존 페어링 정보를 삭제하고 Bluetooth 페어링을 다시 수행할 것을 강력히 권장합니다. "
    L"기기 설정은 원래 설정에 맞게 다시 구성해야 합니다.",
    L"Se recomienda encarecidamente borrar del teléfono la información de emparejamiento existente y volver a "
    L"realizar el emparejamiento Bluetooth. Deberá volver a configurar los ajustes del dispositivo según su "
    L"configuración original.",
    L"Het wordt sterk aanbevolen om de bestaande koppelingsgegevens van de telefoon te wissen en de "
    L"Bluetooth-koppeling opnieuw uit te voeren. U moet de apparaatinstellingen opnieuw configureren volgens uw "
    L"oorspronkelijke instellingen.",
    L"Настоятельно рекомендуется удалить с телефона существующие данные сопряжения и заново выполнить сопряжение "
    L"по Bluetooth. Настройки устройства необходимо будет заново задать в соответствии с исходными.",
    L"强烈建议从手机中清除现有的配对信息，然后重新进行 Bluetooth 配对。您需要按照原来的设置重新配置设备设置。",
    L"On erittäin suositeltavaa poistaa puhelimesta olemassa olevat pariliitostiedot ja muodostaa "
    L"Bluetooth-pariliitos uudelleen. Laitteen asetukset on määritettävä uudelleen alkuperäisten asetustesi "
    L"mukaisesti.",
    L"Důrazně doporučujeme odstranit z telefonu stávající informace o spárování a znovu provést párování "
    L"Bluetooth. Nastavení zařízení musíte znovu nakonfigurovat podle původního nastavení.",
    L"Zdecydowanie zaleca się usunięcie z telefonu istniejących informacji o parowaniu i ponowne przeprowadzenie "
    L"parowania Bluetooth. Należy ponownie skonfigurować ustawienia urządzenia zgodnie z pierwotnymi "
    L"ustawieniami."};

// Four numbered lines, each ending in "\n"; the last names the OK caption.
const Translations kCameraReconnect = {
    L"1. Disconnect the USB cable from the LUMAK.\n"
    L"2. Wait until the LUMAK completes update and powers off.\n"
    L"3. Connect USB cable to the LUMAK and then power on it.\n"
    L"4. Press [OK] button.\n",
    L"1. Débranchez le câble USB du LUMAK.\n"
    L"2. Attendez que le LUMAK termine la mise à jour et s'éteigne.\n"
    L"3. Branchez le câble USB au LUMAK, puis allumez-le.\n"
    L"4. Appuyez sur le bouton [OK].\n",
    L"1. Trennen Sie das USB-Kabel von LUMAK.\n"
    L"2. Warten Sie, bis LUMAK die Aktualisierung abgeschlossen hat und sich ausschaltet.\n"
    L"3. Schließen Sie das USB-Kabel an LUMAK an und schalten Sie das Gerät ein.\n"
    L"4. Drücken Sie die Schaltfläche [OK].\n",
    L"1. Scollegare il cavo USB dal LUMAK.\n"
    L"2. Attendere che il LUMAK completi l'aggiornamento e si spenga.\n"
    L"3. Collegare il cavo USB al LUMAK e accenderlo.\n"
    L"4. Premere il pulsante [OK].\n",
    L"1. LUMAKからUSBケーブルを外します。\n"
    L"2. LUMAKのアップデートが完了し、電源が切れるまで待ちます。\n"
    L"3. USBケーブルをLUMAKに接続し、電源を入れます。\n"
    L"4. [OK]ボタンを押します。\n",
    L"1. LUMAK에서 USB 케이블을 분리하십시오.\n"
    L"2. LUMAK의 업데이트가 완료되고 전원이 꺼질 때까지 기다리십시오.\n"
    L"3. USB 케이블을 LUMAK에 연결한 다음 전원을 켜십시오.\n"
    L"4. [확인] 버튼을 누르십시오.\n",
    L"1. Desconecte el cable USB del LUMAK.\n"
    L"2. Espere a que el LUMAK complete la actualización y se apague.\n"
    L"3. Conecte el cable USB al LUMAK y, a continuación, enciéndalo.\n"
    L"4. Pulse el botón [OK].\n",
    L"1. Koppel de USB-kabel los van de LUMAK.\n"
    L"2. Wacht tot de LUMAK de update heeft voltooid en wordt uitgeschakeld.\n"
    L"3. Sluit de USB-kabel aan op de LUMAK en schakel deze daarna in.\n"
    L"4. Druk op de knop [OK].\n",
    L"1. Отсоедините кабель USB от LUMAK.\n"
    L"2. Дождитесь, пока LUMAK завершит обновление и выключится.\n"
    L"3. Подключите кабель USB к LUMAK, а затем включите устройство.\n"
    L"4. Нажмите кнопку [OK].\n",
    L"1. 从 LUMAK 上拔下 USB 数据线。\n"
    L"2. 等待 LUMAK 完成更新并关机。\n"
    L"3. 将 USB 数据线连接到 LUMAK，然后打开其电源。\n"
    L"4. 按 [OK] 按钮。\n",
    L"1. Irrota USB-kaapeli LUMAK-laitteesta.\n"
    L"2. Odota, kunnes LUMAK on suorittanut päivityksen ja sammuu.\n"
    L"3. Liitä USB-kaapeli LUMAK-laitteeseen ja kytke siihen virta.\n"
    L"4. Paina [OK]-painiketta.\n",
    L"1. Odpojte kabel USB od zařízení LUMAK.\n"
    L"2. Počkejte, až zařízení LUMAK dokončí aktualizaci a vypne se.\n"
    L"3. Připojte kabel USB k zařízení LUMAK a poté jej zapněte.\n"
    L"4. Stiskněte tlačítko [OK].\n",
    L"1. Odłącz kabel USB od urządzenia LUMAK.\n"
    L"2. Poczekaj, aż urządzenie LUMAK zakończy aktualizację i wyłączy się.\n"
    L"3. Podłącz kabel USB do urządzenia LUMAK, a następnie je włącz.\n"
    L"4. Naciśnij przycisk [OK].\n"};

// The caller's sentence comes first, in the %s.
const Translations kPowerCycle = {
    L"%s.\nPower off and power on KJ2T to apply new firmware.",
    L"%s.\nÉteignez puis rallumez le KJ2T pour appliquer le nouveau micrologiciel.",
    L"%s.\nSchalten Sie KJ2T aus und wieder ein, um die neue Firmware zu übernehmen.",
    L"%s.\nSpegnere e riaccendere il KJ2T per applicare il nuovo firmware.",
    L"%s.\n新しいファームウェアを適用するには、KJ2Tの電源を一度切ってから入れ直してください。",
    L"%s.\n새 펌웨어를 적용하려면 KJ2T의 전원을 껐다가 다시 켜십시오.",
    L"%s.\nApague y vuelva a encender el KJ2T para aplicar el nuevo firmware.",
    L"%s.\nSchakel de KJ2T uit en weer in om de nieuwe firmware toe te passen.",
    L"%s.\nВыключите и снова включите KJ2T, чтобы применить новую прошивку.",
    L"%s.\n请关闭 KJ2T 的电源后再重新打开，以应用新固件。",
    L"%s.\nSammuta KJ2T ja käynnistä se uudelleen, jotta uusi laiteohjelmisto otetaan käyttöön.",
    L"%s.\nVypněte a znovu zapněte KJ2T, aby se použil nový firmware.",
    L"%s.\nWyłącz i ponownie włącz KJ2T, aby zastosować nowy firmware."};

// One line feed, after the first sentence.
const Translations kNewFirmware = {
    L"New firmware is now available.\nWould you like to download it from the server and update onto it?",
    L"Un nouveau micrologiciel est disponible.\nVoulez-vous le télécharger depuis le serveur et l'installer ?",
    L"Eine neue Firmware ist verfügbar.\nMöchten Sie sie vom Server herunterladen und installieren?",
    L"È disponibile un nuovo firmware.\nScaricarlo dal server ed eseguire l'aggiornamento?",
    L"新しいファームウェアが利用可能です。\nサーバーからダウンロードしてアップデートしますか？",
    L"새 펌웨어를 사용할 수 있습니다.\n서버에서 다운로드하여 업데이트하시겠습니까?",
    L"Hay un nuevo firmware disponible.\n¿Desea descargarlo del servidor y actualizar a esta versión?",
    L"Er is nieuwe firmware beschikbaar.\nWilt u deze van de server downloaden en installeren?",
    L"Доступна новая прошивка.\nЗагрузить её с сервера и выполнить обновление?",
    L"有新固件可用。\n是否从服务器下载并更新到该固件？",
    L"Uusi laiteohjelmisto on saatavilla.\nHaluatko ladata sen palvelimelta ja päivittää siihen?",
    L"Je k dispozici nový firmware.\nChcete jej stáhnout ze serveru a aktualizovat na něj?",
    L"Dostępny jest nowy firmware.\nCzy chcesz pobrać go z serwera i zaktualizować urządzenie?"};

// The version number follows the closing "v" directly.
const Translations kCurrentVersion = {
    L"Current version: v",  L"Version actuelle : v", L"Aktuelle Version: v", L"Versione attuale: v",
    L"現在のバージョン：v", L"현재 버전: v",         L"Versión actual: v",   L"Huidige versie: v",
    L"Текущая версия: v",   L"当前版本：v",          L"Nykyinen versio: v",  L"Aktuální verze: v",
    L"Bieżąca wersja: v"};
// This is read together with kCurrentVersion. The caller appends the number straight after the
// "v", so "New version: v" plus "1.2" reads "New version: v1.2". The Japanese and Chinese entries
// use a full-width colon with no blank after it. French keeps a blank before the colon, and that
// blank is part of the string.
const Translations kNewVersion = {
    L"New version: v",     L"Nouvelle version : v", L"Neue Version: v", L"Nuova versione: v",
    L"新しいバージョン：v", L"새 버전: v",          L"Nueva versión: v", L"Nieuwe versie: v",
    L"Новая версия: v",    L"新版本：v",            L"Uusi versio: v",  L"Nová verze: v",
    L"Nowa wersja: v"};

}  // namespace

// This getter takes no language, so every interface language gets the same English filter. It
// returns a plain string rather than a Translations, which is also why FirmwareUpdateTexts leaves
// it out.
CString TextFirmwareFilesFilter() { return kFirmwareFilesFilter; }
// This getter and the eleven after it are one-line lookups that hand their array to TextIn with
// the caller's language. They share one pattern: a new text needs a Translations constant above, a
// getter here and an entry in FirmwareUpdateTexts.
CString TextBrowseButton(int language) { return TextIn(kBrowseButton, language); }
// In every language, the [DOWNLOAD] step of the voice-prompt hint names this caption in capitals
// without its dots. For example, German "Laden..." appears there as "[LADEN]". Renaming the
// caption therefore means editing step 2 of kVoicePromptHint as well.
CString TextDownloadButton(int language) { return TextIn(kDownloadButton, language); }
CString TextFirmwareToUpdate(int language) { return TextIn(kFirmwareToUpdate, language); }
CString TextLatestVersion(int language) { return TextIn(kLatestVersion, language); }
// This text is a separate copy of step 3 of kVoicePromptHint, kept word for word in all thirteen
// languages. Changing either one means changing the other the same way, or the two hints will
// disagree on the same page.
CString TextPressUpdateHint(int language) { return TextIn(kPressUpdateHint, language); }
// The returned text holds three numbered steps separated by "\n", and steps 1 and 2 each wrap onto
// a second line that starts with four blanks. The line breaks are fixed in the strings, so the
// text must be shown without re-wrapping. Any edit has to keep each line near the English width of
// about 70 characters, or about 40 for CJK.
CString TextVoicePromptHint(int language) { return TextIn(kVoicePromptHint, language); }
// The returned paragraph contains no line feeds.
CString MessageTextPairAgain(int language) { return TextIn(kPairAgain, language); }
// All four steps, including the last, end in "\n", so anything the caller appends starts on a
// fresh line. Step 4 names the OK caption. The Korean entry names [확인] rather than [OK], matching
// the Korean OK button word that the shared header describes.
CString MessageTextCameraReconnect(int language) { return TextIn(kCameraReconnect, language); }
// The result is a format, not finished text. It begins with "%s.\n", so the caller's sentence must
// not end in a full stop or the message shows two. For example, filling it with "Update completed"
// gives "Update completed.\nPower off and power on KJ2T to apply new firmware." Every entry keeps
// exactly one %s at the start, so the same argument works for every language.
CString MessageTextPowerCycle(int language) { return TextIn(kPowerCycle, language); }
// The returned text contains exactly one line feed, which separates the statement from the
// question.
CString MessageTextNewFirmware(int language) { return TextIn(kNewFirmware, language); }
// The returned text is a prefix that ends in "v", and the caller puts the version number right
// after it.
CString TextCurrentVersion(int language) { return TextIn(kCurrentVersion, language); }
// This getter mirrors TextCurrentVersion: the prefix ends in "v" and the number follows with no
// blank.
CString TextNewVersion(int language) { return TextIn(kNewVersion, language); }

// This function builds a new vector on each call, holding twelve name-and-pointer pairs, one for
// each Translations getter above. The filter string is left out because it has no translations.
// The pointers refer to namespace-scope constants, which have static storage, so they stay valid
// for as long as the program runs even after the vector itself is gone. The checks that run over
// all texts see only what is listed here.
std::vector<NamedTranslations> FirmwareUpdateTexts() {
  // Each name is a hand-written copy of its getter's name, and nothing ties the two together.
  // Renaming a getter leaves the string stale, and a new array left out of this list escapes those
  // checks without any compiler error.
  return {
      {"TextBrowseButton", &kBrowseButton},
      {"TextDownloadButton", &kDownloadButton},
      {"TextFirmwareToUpdate", &kFirmwareToUpdate},
      {"TextLatestVersion", &kLatestVersion},
      {"TextPressUpdateHint", &kPressUpdateHint},
      {"TextVoicePromptHint", &kVoicePromptHint},
      {"MessageTextPairAgain", &kPairAgain},
      {"MessageTextCameraReconnect", &kCameraReconnect},
      {"MessageTextPowerCycle", &kPowerCycle},
      {"MessageTextNewFirmware", &kNewFirmware},
      {"TextCurrentVersion", &kCurrentVersion},
      {"TextNewVersion", &kNewVersion},
  };
}
