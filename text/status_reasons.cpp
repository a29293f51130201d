// Reasons, progress parts and instructions that callers join to a page heading.
#include "model/product_catalogue.h"
#include "text/common_words.h"
#include "text/status_texts.h"

namespace {

// Thirteen translations side by side: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.

const Translations kCannotOpenUsb = {
    L"Cannot open USB", L"Impossible d'ouvrir l'USB", L"USB kann nicht geöffnet werden", L"Impossibile aprire USB",
    L"USBを開けません", L"USB를 열 수 없습니다", L"No se puede abrir el USB", L"Kan USB niet openen",
    L"Не удалось открыть USB", L"无法打开 USB", L"USB:tä ei voi avata", L"Nelze otevřít USB",
    L"Nie można otworzyć USB"};
// Has no placeholder and no closing stop; StatusTextFirmwareManagementMode returns it as it
// stands.
const Translations kFirmwareManagementMode = {
    L"Firmware management mode", L"Mode de gestion du micrologiciel", L"Firmware-Verwaltungsmodus",
    L"Modalità di gestione del firmware", L"ファームウェア管理モード", L"펌웨어 관리 모드",
    L"Modo de gestión de firmware", L"Firmwarebeheermodus", L"Режим управления прошивкой", L"固件管理模式",
    L"Laiteohjelmiston hallintatila", L"Režim správy firmwaru", L"Tryb zarządzania firmware'em"};
// It is a full sentence ending in a full stop in every language, unlike most texts here, so a
// caller joining it should not add one.
const Translations kCheckSdCard = {
    L"Check your SD Card.", L"Vérifiez votre carte SD.", L"Überprüfen Sie Ihre SD-Karte.",
    L"Controllare la scheda SD.", L"SDカードを確認してください。", L"SD 카드를 확인하십시오.",
    L"Compruebe la tarjeta SD.", L"Controleer uw SD-kaart.", L"Проверьте SD-карту.", L"请检查 SD 卡。",
    L"Tarkista SD-kortti.", L"Zkontrolujte SD kartu.", L"Sprawdź kartę SD."};
// No placeholder; returned as it stands.
const Translations kNotRecognizedDevice = {
    L"Not the recognized device", L"Ce n'est pas l'appareil reconnu", L"Nicht das erkannte Gerät",
    L"Non è il dispositivo riconosciuto", L"認識されたデバイスではありません", L"인식된 장치가 아닙니다",
    L"No es el dispositivo reconocido", L"Niet het herkende apparaat", L"Это не распознанное устройство",
    L"不是已识别的设备", L"Ei tunnistettu laite", L"Nejedná se o rozpoznané zařízení",
    L"To nie jest rozpoznane urządzenie"};
const Translations kCannotGetStatus = {
    L"Cannot get status", L"Impossible d'obtenir l'état", L"Status kann nicht abgerufen werden",
    L"Impossibile ottenere lo stato", L"ステータスを取得できません", L"상태를 가져올 수 없습니다",
    L"No se puede obtener el estado", L"Kan status niet ophalen", L"Не удалось получить состояние",
    L"无法获取状态", L"Tilaa ei voi hakea", L"Nelze zjistit stav", L"Nie można pobrać stanu"};
// No placeholder and no closing stop.
const Translations kFirmwareCorrupted = {
    L"Firmware corrupted", L"Micrologiciel corrompu", L"Firmware beschädigt", L"Firmware danneggiato",
    L"ファームウェアが破損しています", L"펌웨어가 손상되었습니다", L"Firmware dañado", L"Firmware beschadigd",
    L"Прошивка повреждена", L"固件已损坏", L"Laiteohjelmisto on vioittunut", L"Firmware je poškozen",
    L"Firmware jest uszkodzony"};
// Its one %s takes the model name. Only StatusTextFirmwareNotForModel fills it, through Filled.
const Translations kFirmwareNotForModel = {
    L"Firmware not for %s", L"Micrologiciel non prévu pour %s", L"Firmware nicht für %s",
    L"Firmware non destinato a %s", L"%s用のファームウェアではありません", L"%s용 펌웨어가 아닙니다",
    L"Firmware no destinado a %s", L"Firmware niet voor %s", L"Прошивка не для %s", L"固件不适用于 %s",
    L"Laiteohjelmisto ei ole mallille %s", L"Firmware není určen pro %s", L"Firmware nie jest przeznaczony dla %s"};
const Translations kCannotGetDevice = {
    L"Cannot get device", L"Impossible d'accéder à l'appareil", L"Gerät kann nicht abgerufen werden",
    L"Impossibile accedere al dispositivo", L"デバイスを取得できません", L"장치를 가져올 수 없습니다",
    L"No se puede acceder al dispositivo", L"Kan apparaat niet ophalen", L"Не удалось получить доступ к устройству",
    L"无法获取设备", L"Laitetta ei saada käyttöön", L"Nelze získat zařízení",
    L"Nie można uzyskać dostępu do urządzenia"};
// No placeholder; returned as it stands.
const Translations kCannotConnectToServer = {
    L"Cannot connect to the server", L"Impossible de se connecter au serveur", L"Keine Verbindung zum Server möglich",
    L"Impossibile connettersi al server", L"サーバーに接続できません", L"서버에 연결할 수 없습니다",
    L"No se puede conectar con el servidor", L"Kan geen verbinding maken met de server",
    L"Не удалось подключиться к серверу", L"无法连接到服务器", L"Palvelimeen ei saada yhteyttä",
    L"Nelze se připojit k serveru", L"Nie można połączyć się z serwerem"};
// A finished text with no placeholder.
const Translations kFailedToDownloadLatestFirmware = {
    L"Failed to download latest firmware", L"Échec du téléchargement du dernier micrologiciel",
    L"Neueste Firmware konnte nicht heruntergeladen werden", L"Impossibile scaricare il firmware più recente",
    L"最新のファームウェアのダウンロードに失敗しました", L"최신 펌웨어 다운로드 실패",
    L"No se pudo descargar el firmware más reciente", L"Downloaden van nieuwste firmware mislukt",
    L"Не удалось загрузить последнюю прошивку", L"下载最新固件失败",
    L"Uusimman laiteohjelmiston lataus epäonnistui", L"Stažení nejnovějšího firmwaru se nezdařilo",
    L"Nie udało się pobrać najnowszego firmware'u"};
const Translations kCannotOpenFile = {
    L"Cannot open file", L"Impossible d'ouvrir le fichier", L"Datei kann nicht geöffnet werden",
    L"Impossibile aprire il file", L"ファイルを開けません", L"파일을 열 수 없습니다", L"No se puede abrir el archivo",
    L"Kan bestand niet openen", L"Не удалось открыть файл", L"无法打开文件", L"Tiedostoa ei voi avata",
    L"Nelze otevřít soubor", L"Nie można otworzyć pliku"};
const Translations kUsbNotMatch = {
    L"USB not match", L"USB non correspondant", L"USB stimmt nicht überein", L"USB non corrispondente",
    L"USBが一致しません", L"USB가 일치하지 않습니다", L"El USB no coincide", L"USB komt niet overeen",
    L"USB не совпадает", L"USB 不匹配", L"USB ei täsmää", L"USB neodpovídá", L"USB nie pasuje"};
// No placeholder and no closing stop.
const Translations kCannotUpdateFirmware = {
    L"Cannot update firmware", L"Impossible de mettre à jour le micrologiciel",
    L"Firmware kann nicht aktualisiert werden", L"Impossibile aggiornare il firmware",
    L"ファームウェアを更新できません", L"펌웨어를 업데이트할 수 없습니다", L"No se puede actualizar el firmware",
    L"Kan firmware niet bijwerken", L"Невозможно обновить прошивку", L"无法更新固件",
    L"Laiteohjelmistoa ei voi päivittää", L"Firmware nelze aktualizovat", L"Nie można zaktualizować firmware'u"};
// A short imperative with no placeholder and no closing stop.
const Translations kTryAgain = {L"Try again",     L"Réessayez",        L"Versuchen Sie es erneut",
                                L"Riprovare",     L"もう一度お試しください", L"다시 시도하십시오",
                                L"Inténtelo de nuevo", L"Probeer het opnieuw", L"Повторите попытку",
                                L"请重试",        L"Yritä uudelleen",  L"Zkuste to znovu",
                                L"Spróbuj ponownie"};
// A finished text with no placeholder.
const Translations kCameraFirmwareUpdateFailed = {
    L"Camera firmware update failed", L"Échec de la mise à jour du micrologiciel de la caméra",
    L"Aktualisierung der Kamera-Firmware fehlgeschlagen", L"Aggiornamento del firmware della videocamera non riuscito",
    L"カメラのファームウェア更新に失敗しました", L"카메라 펌웨어 업데이트 실패",
    L"Error al actualizar el firmware de la cámara", L"Bijwerken van camerafirmware mislukt",
    L"Не удалось обновить прошивку камеры", L"相机固件更新失败", L"Kameran laiteohjelmiston päivitys epäonnistui",
    L"Aktualizace firmwaru kamery se nezdařila", L"Aktualizacja firmware'u kamery nie powiodła się"};
// The Korean text does not name the model.
const Translations kFirmwareVersionUnsupported = {
    L"Firmware version is not supported by the NQ5V VAV. Update to the latest version of NQ5V VAV firmware.",
    L"Cette version du micrologiciel n'est pas prise en charge par le NQ5V VAV. Mettez à jour le micrologiciel du "
    L"NQ5V VAV vers la dernière version.",
    L"Diese Firmware-Version wird vom NQ5V VAV nicht unterstützt. Aktualisieren Sie die Firmware des NQ5V VAV auf "
    L"die neueste Version.",
    L"La versione del firmware non è supportata dal NQ5V VAV. Aggiornare il firmware del NQ5V VAV all'ultima "
    L"versione.",
    L"このファームウェアバージョンはNQ5V VAVでサポートされていません。NQ5V VAVのファームウェアを最新バージョンに更新して"
    L"ください。",
    L"지원되지 않는 펌웨어 버전입니다. 최신 버전의 펌웨어로 업데이트하십시오.",
    L"El NQ5V VAV no admite esta versión de firmware. Actualice el firmware del NQ5V VAV a la última versión.",
    L"Deze firmwareversie wordt niet ondersteund door de NQ5V VAV. Werk de firmware van de NQ5V VAV bij naar de "
    L"nieuwste versie.",
    L"Эта версия прошивки не поддерживается NQ5V VAV. Обновите прошивку NQ5V VAV до последней версии.",
    L"NQ5V VAV 不支持此固件版本。请将 NQ5V VAV 固件更新到最新版本。",
    L"NQ5V VAV ei tue tätä laiteohjelmistoversiota. Päivitä NQ5V VAV:n laiteohjelmisto uusimpaan versioon.",
    L"Tato verze firmwaru není podporována zařízením NQ5V VAV. Aktualizujte firmware NQ5V VAV na nejnovější verzi.",
    L"Ta wersja firmware'u nie jest obsługiwana przez NQ5V VAV. Zaktualizuj firmware NQ5V VAV do najnowszej "
    L"wersji."};
// Besides its own getter, it fills the %s of the without-backup ready template in StatusTextReady,
// where the result is formatted a second time. A percent sign in any translation here would then
// be read as a format.
const Translations kCannotMakeBackupFirmware = {
    L"Cannot make backup firmware", L"Impossible de créer la sauvegarde du micrologiciel",
    L"Firmware-Sicherung kann nicht erstellt werden", L"Impossibile creare il backup del firmware",
    L"バックアップファームウェアを作成できません", L"백업 펌웨어를 만들 수 없습니다",
    L"No se puede crear la copia de seguridad del firmware", L"Kan geen back-upfirmware maken",
    L"Невозможно создать резервную прошивку", L"无法创建备份固件", L"Varmuuskopiolaiteohjelmistoa ei voi luoda",
    L"Nelze vytvořit záložní firmware", L"Nie można utworzyć kopii zapasowej firmware'u"};
const Translations kNoBackupFirmware = {
    L"NO backup firmware", L"AUCUN micrologiciel de sauvegarde", L"KEINE Sicherungs-Firmware",
    L"NESSUN firmware di backup", L"バックアップファームウェアがありません", L"백업 펌웨어 없음",
    L"NO hay firmware de copia de seguridad", L"GEEN back-upfirmware", L"НЕТ резервной прошивки", L"无备份固件",
    L"EI varmuuskopiolaiteohjelmistoa", L"ŽÁDNÝ záložní firmware", L"BRAK kopii zapasowej firmware'u"};
// No placeholder; returned as it stands.
const Translations kNoBackupFirmwareOnServer = {
    L"No backup firmware on the server", L"Aucun micrologiciel de sauvegarde sur le serveur",
    L"Keine Sicherungs-Firmware auf dem Server", L"Nessun firmware di backup sul server",
    L"サーバーにバックアップファームウェアがありません", L"서버에 백업 펌웨어가 없습니다",
    L"No hay firmware de copia de seguridad en el servidor", L"Geen back-upfirmware op de server",
    L"На сервере нет резервной прошивки", L"服务器上没有备份固件",
    L"Palvelimella ei ole varmuuskopiolaiteohjelmistoa", L"Na serveru není žádný záložní firmware",
    L"Brak kopii zapasowej firmware'u na serwerze"};
const Translations kCheckingFirmware = {
    L"Checking firmware", L"Vérification du micrologiciel", L"Firmware wird geprüft", L"Verifica del firmware",
    L"ファームウェアを確認しています", L"펌웨어 확인 중", L"Comprobando el firmware", L"Firmware controleren",
    L"Проверка прошивки", L"正在检查固件", L"Tarkistetaan laiteohjelmistoa", L"Kontrola firmwaru",
    L"Sprawdzanie firmware'u"};
// No placeholder; returned as it stands.
const Translations kCheckingBackupFirmware = {
    L"Checking backup firmware", L"Vérification du micrologiciel de sauvegarde", L"Sicherungs-Firmware wird geprüft",
    L"Verifica del firmware di backup", L"バックアップファームウェアを確認しています", L"백업 펌웨어 확인 중",
    L"Comprobando el firmware de copia de seguridad", L"Back-upfirmware controleren", L"Проверка резервной прошивки",
    L"正在检查备份固件", L"Tarkistetaan varmuuskopiolaiteohjelmistoa", L"Kontrola záložního firmwaru",
    L"Sprawdzanie kopii zapasowej firmware'u"};
// In English this is a fragment with no capital letter and no stop, so it reads only after other
// text.
const Translations kWithoutBackupFirmware = {
    L"without backup firmware", L"sans micrologiciel de sauvegarde", L"ohne Sicherungs-Firmware",
    L"senza firmware di backup", L"バックアップファームウェアなし", L"백업 펌웨어 없이",
    L"sin firmware de copia de seguridad", L"zonder back-upfirmware", L"без резервной прошивки", L"不含备份固件",
    L"ilman varmuuskopiolaiteohjelmistoa", L"bez záložního firmwaru", L"bez kopii zapasowej firmware'u"};
// Like the two tables below it, a lower-case fragment in English with no placeholder.
const Translations kAboutToMakeBackupFirmware = {
    L"about to make backup firmware", L"création de la sauvegarde du micrologiciel",
    L"Firmware-Sicherung wird erstellt", L"creazione del backup del firmware",
    L"バックアップファームウェアを作成します", L"백업 펌웨어를 만드는 중",
    L"creando la copia de seguridad del firmware", L"back-upfirmware wordt gemaakt",
    L"создание резервной прошивки", L"即将创建备份固件", L"luodaan varmuuskopiolaiteohjelmistoa",
    L"vytváření záložního firmwaru", L"tworzenie kopii zapasowej firmware'u"};
const Translations kAboutToDownloadLatestFirmware = {
    L"about to download latest firmware", L"téléchargement du dernier micrologiciel",
    L"neueste Firmware wird heruntergeladen", L"download del firmware più recente",
    L"最新のファームウェアをダウンロードします", L"최신 펌웨어를 다운로드하는 중",
    L"descargando el firmware más reciente", L"nieuwste firmware wordt gedownload", L"загрузка последней прошивки",
    L"即将下载最新固件", L"ladataan uusinta laiteohjelmistoa", L"stahování nejnovějšího firmwaru",
    L"pobieranie najnowszego firmware'u"};
const Translations kAboutToDownloadBackupFirmware = {
    L"about to download backup firmware", L"téléchargement du micrologiciel de sauvegarde",
    L"Sicherungs-Firmware wird heruntergeladen", L"download del firmware di backup",
    L"バックアップファームウェアをダウンロードします", L"백업 펌웨어를 다운로드하는 중",
    L"descargando el firmware de copia de seguridad", L"back-upfirmware wordt gedownload",
    L"загрузка резервной прошивки", L"即将下载备份固件", L"ladataan varmuuskopiolaiteohjelmistoa",
    L"stahování záložního firmwaru", L"pobieranie kopii zapasowej firmware'u"};

// Instructions: the button template and the sentence around the restore one.
const Translations kPressButton = {L"Press the [%s] button", L"Appuyez sur le bouton [%s]",
                                   L"Klicken Sie auf die Schaltfläche [%s]", L"Premere il pulsante [%s]",
                                   L"[%s]ボタンを押してください", L"[%s] 버튼을 누르십시오", L"Pulse el botón [%s]",
                                   L"Klik op de knop [%s]", L"Нажмите кнопку [%s]", L"请按 [%s] 按钮",
                                   L"Paina [%s]-painiketta", L"Stiskněte tlačítko [%s]", L"Naciśnij przycisk [%s]"};
// Its %s takes the whole press-restore sentence. Where that sentence sits differs by language:
// first in English, last in Japanese, Korean and Chinese.
const Translations kAfterSelectingLanguage = {
    L"%s after selecting voice prompt language", L"%s après avoir sélectionné la langue des messages vocaux",
    L"%s, nachdem Sie die Sprache der Sprachansagen ausgewählt haben",
    L"%s dopo aver selezionato la lingua dei messaggi vocali", L"音声ガイダンスの言語を選択した後、%s",
    L"음성 안내 언어를 선택한 후 %s", L"%s después de seleccionar el idioma de las indicaciones de voz",
    L"%s na het selecteren van de taal van de gesproken meldingen", L"%s после выбора языка голосовых подсказок",
    L"选择语音提示语言后，%s", L"%s, kun olet valinnut äänikehotteiden kielen",
    L"%s po výběru jazyka hlasových pokynů", L"%s po wybraniu języka komunikatów głosowych"};

// Formats a one-placeholder template with word passed as an argument, so a percent sign inside
// word is copied literally rather than read as a format.
CString Filled(const Translations& format, int language, const CString& word) {
  CString text;
  text.Format(TextIn(format, language), word);
  return text;
}

}  // namespace

// Each plain getter from here on returns its table's text for language through TextIn, with
// nothing filled.
CString StatusTextCannotOpenUsb(int language) { return TextIn(kCannotOpenUsb, language); }
CString StatusTextFirmwareManagementMode(int language) { return TextIn(kFirmwareManagementMode, language); }
CString StatusTextCheckSdCard(int language) { return TextIn(kCheckSdCard, language); }
CString StatusTextNotRecognizedDevice(int language) { return TextIn(kNotRecognizedDevice, language); }
CString StatusTextCannotGetStatus(int language) { return TextIn(kCannotGetStatus, language); }
CString StatusTextFirmwareCorrupted(int language) { return TextIn(kFirmwareCorrupted, language); }

// Gets the model name for productId from GetModelName, passing FALSE as its third argument, and
// splices that name into the not-for template.
CString StatusTextFirmwareNotForModel(int productId, int language) {
  CString name;
  GetModelName(name, productId, FALSE);
  return Filled(kFirmwareNotForModel, language, name);
}

CString StatusTextCannotGetDevice(int language) { return TextIn(kCannotGetDevice, language); }
CString StatusTextCannotConnectToServer(int language) { return TextIn(kCannotConnectToServer, language); }
CString StatusTextFailedToDownloadLatestFirmware(int language) {
  return TextIn(kFailedToDownloadLatestFirmware, language);
}
CString StatusTextCannotOpenFile(int language) { return TextIn(kCannotOpenFile, language); }
CString StatusTextUsbNotMatch(int language) { return TextIn(kUsbNotMatch, language); }
CString StatusTextCannotUpdateFirmware(int language) { return TextIn(kCannotUpdateFirmware, language); }
CString StatusTextTryAgain(int language) { return TextIn(kTryAgain, language); }
CString StatusTextCameraFirmwareUpdateFailed(int language) { return TextIn(kCameraFirmwareUpdateFailed, language); }
CString StatusTextFirmwareVersionUnsupported(int language) { return TextIn(kFirmwareVersionUnsupported, language); }
// Used on its own here and also inside StatusTextReady's without-backup heading.
CString StatusTextCannotMakeBackupFirmware(int language) { return TextIn(kCannotMakeBackupFirmware, language); }
CString StatusTextNoBackupFirmware(int language) { return TextIn(kNoBackupFirmware, language); }
CString StatusTextNoBackupFirmwareOnServer(int language) { return TextIn(kNoBackupFirmwareOnServer, language); }
CString StatusTextCheckingFirmware(int language) { return TextIn(kCheckingFirmware, language); }
CString StatusTextCheckingBackupFirmware(int language) { return TextIn(kCheckingBackupFirmware, language); }
// Returns the lower-case fragment as it stands; the caller supplies whatever comes before it.
CString StatusTextWithoutBackupFirmware(int language) { return TextIn(kWithoutBackupFirmware, language); }
CString StatusTextAboutToMakeBackupFirmware(int language) { return TextIn(kAboutToMakeBackupFirmware, language); }
CString StatusTextAboutToDownloadLatestFirmware(int language) {
  return TextIn(kAboutToDownloadLatestFirmware, language);
}
CString StatusTextAboutToDownloadBackupFirmware(int language) {
  return TextIn(kAboutToDownloadBackupFirmware, language);
}

// Returns the button template with its [%s] still open, for callers that supply their own caption.
CString StatusTextPressButton(int language) { return TextIn(kPressButton, language); }
// Fills the brackets of the button template with TextUpdate's caption.
CString StatusTextPressUpdateButton(int language) { return Filled(kPressButton, language, TextUpdate(language)); }
// The same template as the update button, filled with TextRestore's caption instead.
CString StatusTextPressRestoreButton(int language) { return Filled(kPressButton, language, TextRestore(language)); }
// Formats twice. The restore button sentence is built first, then that whole sentence becomes the
// argument of the after-language template, so its brackets and caption come through unchanged.
CString StatusTextPressRestoreAfterLanguage(int language) {
  return Filled(kAfterSelectingLanguage, language, StatusTextPressRestoreButton(language));
}

// Labels all twenty-seven tables in this file, each once. kPressButton appears only under
// StatusTextPressButton, although three functions use it.
std::vector<NamedTranslations> StatusReasonTexts() {
  return {
      {"StatusTextCannotOpenUsb", &kCannotOpenUsb},
      {"StatusTextFirmwareManagementMode", &kFirmwareManagementMode},
      {"StatusTextCheckSdCard", &kCheckSdCard},
      {"StatusTextNotRecognizedDevice", &kNotRecognizedDevice},
      {"StatusTextCannotGetStatus", &kCannotGetStatus},
      {"StatusTextFirmwareCorrupted", &kFirmwareCorrupted},
      {"StatusTextFirmwareNotForModel", &kFirmwareNotForModel},
      {"StatusTextCannotGetDevice", &kCannotGetDevice},
      {"StatusTextCannotConnectToServer", &kCannotConnectToServer},
      {"StatusTextFailedToDownloadLatestFirmware", &kFailedToDownloadLatestFirmware},
      {"StatusTextCannotOpenFile", &kCannotOpenFile},
      {"StatusTextUsbNotMatch", &kUsbNotMatch},
      {"StatusTextCannotUpdateFirmware", &kCannotUpdateFirmware},
      {"StatusTextTryAgain", &kTryAgain},
      {"StatusTextCameraFirmwareUpdateFailed", &kCameraFirmwareUpdateFailed},
      {"StatusTextFirmwareVersionUnsupported", &kFirmwareVersionUnsupported},
      {"StatusTextCannotMakeBackupFirmware", &kCannotMakeBackupFirmware},
      {"StatusTextNoBackupFirmware", &kNoBackupFirmware},
      {"StatusTextNoBackupFirmwareOnServer", &kNoBackupFirmwareOnServer},
      {"StatusTextCheckingFirmware", &kCheckingFirmware},
      {"StatusTextCheckingBackupFirmware", &kCheckingBackupFirmware},
      {"StatusTextWithoutBackupFirmware", &kWithoutBackupFirmware},
      {"StatusTextAboutToMakeBackupFirmware", &kAboutToMakeBackupFirmware},
      {"StatusTextAboutToDownloadLatestFirmware", &kAboutToDownloadLatestFirmware},
      {"StatusTextAboutToDownloadBackupFirmware", &kAboutToDownloadBackupFirmware},
      {"StatusTextPressButton", &kPressButton},
      {"StatusTextPressRestoreAfterLanguage", &kAfterSelectingLanguage},
  };
}
