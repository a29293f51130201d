// Message-box texts of the firmware and settings jobs: the device-not-connected
// notice, the hold-button requests by product and the backup-failure message.
#include "model/hold_button_rules.h"
#include "text/common_words.h"
#include "text/status_texts.h"
#include "text/support_contact.h"

namespace {

// Thirteen translations side by side: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.

// Two lines, each ended by a line break.
const Translations kDeviceNotConnected = {
    L"Recognized device is not connected or is not the same as the connected device.\nSelect appropriate device.\n",
    L"L'appareil reconnu n'est pas connecté ou n'est pas le même que l'appareil connecté.\nSélectionnez l'appareil "
    L"approprié.\n",
    L"Das erkannte Gerät ist nicht angeschlossen oder stimmt nicht mit dem angeschlossenen Gerät überein.\nWählen "
    L"Sie das passende Gerät aus.\n",
    L"Il dispositivo riconosciuto non è collegato o non corrisponde al dispositivo collegato.\nSelezionare il "
    L"dispositivo appropriato.\n",
    L"認識されたデバイスが接続されていないか、接続されているデバイスと異なります。\n適切なデバイスを選択してください。\n",
    L"인식된 장치가 연결되어 있지 않거나 연결된 장치와 다릅니다.\n올바른 장치를 선택하십시오.\n",
    L"El dispositivo reconocido no está conectado o no es el mismo que el dispositivo conectado.\nSeleccione el "
    L"dispositivo adecuado.\n",
    L"Het herkende apparaat is niet aangesloten of is niet hetzelfde als het aangesloten apparaat.\nSelecteer het "
    L"juiste apparaat.\n",
    L"Распознанное устройство не подключено или не совпадает с подключенным устройством.\nВыберите подходящее "
    L"устройство.\n",
    L"已识别的设备未连接，或与已连接的设备不一致。\n请选择正确的设备。\n",
    L"Tunnistettu laite ei ole liitettynä tai se ei ole sama kuin liitetty laite.\nValitse oikea laite.\n",
    L"Rozpoznané zařízení není připojeno nebo není shodné s připojeným zařízením.\nVyberte správné zařízení.\n",
    L"Rozpoznane urządzenie nie jest podłączone lub nie jest tym samym urządzeniem, które jest podłączone.\nWybierz "
    L"właściwe urządzenie.\n"};

// The one %s takes the control name that ControlNameIn finds for the product's hold button.
const Translations kHoldButton = {
    L"Press and hold the %s until this message disappears.",
    L"Appuyez longuement sur %s jusqu'à ce que ce message disparaisse.",
    L"Halten Sie %s gedrückt, bis diese Meldung verschwindet.",
    L"Tenere premuto %s finché questo messaggio non scompare.",
    L"このメッセージが消えるまで%sを長押ししてください。",
    L"이 메시지가 사라질 때까지 %s을(를) 길게 누르십시오.",
    L"Mantenga pulsado %s hasta que desaparezca este mensaje.",
    L"Houd %s ingedrukt totdat dit bericht verdwijnt.",
    L"Нажмите и удерживайте %s, пока это сообщение не исчезнет.",
    L"请按住%s，直到此消息消失。",
    L"Pidä %s painettuna, kunnes tämä viesti katoaa.",
    L"Stiskněte a podržte %s, dokud tato zpráva nezmizí.",
    L"Naciśnij i przytrzymaj %s, aż ten komunikat zniknie."};
// Whatever the word order of a language, the first %s takes the first control from
// HoldTwoButtonsControls and the second %s takes the second. Swapping the arguments would swap the
// named buttons.
const Translations kHoldTwoButtons = {
    L"Press and hold the %s and %s until this message disappears.",
    L"Appuyez longuement sur %s et %s jusqu'à ce que ce message disparaisse.",
    L"Halten Sie %s und %s gedrückt, bis diese Meldung verschwindet.",
    L"Tenere premuti %s e %s finché questo messaggio non scompare.",
    L"このメッセージが消えるまで%sと%sを長押ししてください。",
    L"이 메시지가 사라질 때까지 %s과(와) %s을(를) 길게 누르십시오.",
    L"Mantenga pulsados %s y %s hasta que desaparezca este mensaje.",
    L"Houd %s en %s ingedrukt totdat dit bericht verdwijnt.",
    L"Нажмите и удерживайте %s и %s, пока это сообщение не исчезнет.",
    L"请同时按住%s和%s，直到此消息消失。",
    L"Pidä %s ja %s painettuina, kunnes tämä viesti katoaa.",
    L"Stiskněte a podržte %s a %s, dokud tato zpráva nezmizí.",
    L"Naciśnij i przytrzymaj %s oraz %s, aż ten komunikat zniknie."};

// Placeholders in this order in every language: the FIRMWARE RESTORE title
// twice, the word firmware, the FIRMWARE UPDATE title, the OK caption. The
// support page takes the place of kWebPage after formatting.
constexpr const wchar_t* kWebPage = L"{web}";
// Holds five %s, which MessageTextBackupFileFailed fills in the order the comment above gives.
// {web} contains no percent sign, so Format copies it through unchanged for the later Replace.
const Translations kBackupFileFailed = {
    L"Creating a backup file for %s has failed. For %s, download the previous %s file from {web}, and update the "
    L"file manually using the Device Manager's %s. To continue, click the [%s] button below.",
    L"La création d'un fichier de sauvegarde pour %s a échoué. Pour %s, téléchargez le fichier de %s précédent depuis "
    L"{web}, puis mettez à jour le fichier manuellement avec la fonction %s du Device Manager. Pour continuer, "
    L"cliquez sur le bouton [%s] ci-dessous.",
    L"Das Erstellen einer Sicherungsdatei für %s ist fehlgeschlagen. Laden Sie für %s die vorherige %s-Datei von "
    L"{web} herunter und aktualisieren Sie die Datei manuell mit %s im Device Manager. Klicken Sie zum Fortfahren "
    L"unten auf die Schaltfläche [%s].",
    L"La creazione di un file di backup per %s non è riuscita. Per %s, scaricare il file %s precedente da {web} e "
    L"aggiornare il file manualmente con la funzione %s del Device Manager. Per continuare, fare clic sul pulsante "
    L"[%s] qui sotto.",
    L"%sのバックアップファイルの作成に失敗しました。%sを行うには、{web} から以前の%sファイルをダウンロードし、"
    L"Device Managerの%sで手動でファイルを更新してください。続行するには、下の[%s]ボタンをクリックしてください。",
    L"%s용 백업 파일을 만들지 못했습니다. %s을(를) 위해 {web}에서 이전 %s 파일을 다운로드한 후 Device Manager의 "
    L"%s에서 파일을 수동으로 업데이트하십시오. 계속하려면 아래의 [%s] 버튼을 클릭하십시오.",
    L"No se pudo crear un archivo de copia de seguridad para %s. Para %s, descargue el archivo de %s anterior desde "
    L"{web} y actualice el archivo manualmente con la función %s del Device Manager. Para continuar, haga clic en el "
    L"botón [%s] de abajo.",
    L"Het maken van een back-upbestand voor %s is mislukt. Download voor %s het vorige %s-bestand van {web} en werk "
    L"het bestand handmatig bij met %s van de Device Manager. Klik op de knop [%s] hieronder om door te gaan.",
    L"Не удалось создать файл резервной копии для %s. Для %s загрузите предыдущий файл %s с сайта {web} и обновите "
    L"файл вручную с помощью функции %s программы Device Manager. Чтобы продолжить, нажмите кнопку [%s] ниже.",
    L"为%s创建备份文件失败。如需%s，请从 {web} 下载之前的%s文件，然后使用 Device Manager 的%s手动更新该文件。"
    L"要继续，请单击下方的 [%s] 按钮。",
    L"Varmuuskopiotiedoston luominen kohteelle %s epäonnistui. Lataa kohdetta %s varten edellinen %s tiedosto "
    L"osoitteesta {web} ja päivitä tiedosto manuaalisesti Device Managerin toiminnolla %s. Jatka napsauttamalla "
    L"alla olevaa [%s]-painiketta.",
    L"Vytvoření záložního souboru pro %s se nezdařilo. Pro %s stáhněte předchozí soubor %s z adresy {web} a "
    L"aktualizujte soubor ručně pomocí funkce %s v aplikaci Device Manager. Pokračujte kliknutím na tlačítko [%s] "
    L"níže.",
    L"Nie udało się utworzyć pliku kopii zapasowej dla %s. Aby wykonać %s, pobierz poprzedni plik %s ze strony "
    L"{web} i zaktualizuj plik ręcznie za pomocą funkcji %s programu Device Manager. Aby kontynuować, kliknij "
    L"przycisk [%s] poniżej."};

// The support site's pages in their own language; every other language is
// sent to the main support page.
struct LanguagePage {
  // Language index, compared with the caller's language.
  int language;
  // Suffix appended to kSupportWebAddress for that language.
  const wchar_t* path;
};
// Languages with their own support page. Any other language gets the bare address.
constexpr LanguagePage kLanguagePages[] = {
    {kLanguageFrench, L"/fr"},
    {kLanguageGerman, L"/de"},
    {kLanguageSpanish, L"/es"},
};

// The name of each control the hold-button messages ask for.
using ControlName = CString (*)(int language);
// One row of the control lookup: a control and the function that returns its caption in a
// language.
struct ControlNameRow {
  DeviceControl control;
  ControlName name;
};
// Nine controls are listed; a control that is not listed gets an empty name.
constexpr ControlNameRow kControlNames[] = {
    {DeviceControl::JogDial, TextJogDial},         {DeviceControl::PhoneButton, TextPhoneButton},
    {DeviceControl::CenterButton, TextCenterButton}, {DeviceControl::PlusButton, TextPlusButton},
    {DeviceControl::MinusButton, TextMinusButton}, {DeviceControl::LButton, TextLButton},
    {DeviceControl::RButton, TextRButton},         {DeviceControl::PttButton, TextPttButton},
    {DeviceControl::PairingButton, TextPairingButton},
};

// A linear search that returns the first matching row's name. An unmatched control returns an
// empty CString, and the hold messages then show nothing where the button name would go.
CString ControlNameIn(DeviceControl control, int language) {
  for (const ControlNameRow& row : kControlNames) {
    if (row.control == control) return row.name(language);
  }
  return CString();
}

}  // namespace

// Starts from kSupportWebAddress and appends a language path, so German adds /de. A language not
// in kLanguagePages gets the address alone.
CString SupportWebPage(int language) {
  CString page = kSupportWebAddress;
  for (const LanguagePage& entry : kLanguagePages) {
    // The loop does not stop at a match, so it appends once for every matching row; a language
    // listed twice would get two suffixes.
    if (entry.language == language) page += entry.path;
  }
  return page;
}

// Returns the two-line notice as it stands; its trailing line break comes from the table.
CString MessageTextDeviceNotConnected(int language) { return TextIn(kDeviceNotConnected, language); }

// HoldButtonControl picks the control for productId, and that control's translated name fills the
// template.
CString MessageTextHoldButton(int productId, int language) {
  CString text;
  text.Format(TextIn(kHoldButton, language), ControlNameIn(HoldButtonControl(productId), language));
  return text;
}

CString MessageTextHoldTwoButtons(int productId, int language) {
  // HoldTwoButtonsControls returns two controls, unpacked in order into first and second.
  const auto [first, second] = HoldTwoButtonsControls(productId);
  CString text;
  // An unknown control in either slot comes through as an empty name.
  text.Format(TextIn(kHoldTwoButtons, language), ControlNameIn(first, language), ControlNameIn(second, language));
  return text;
}

// Fills the backup failure message with the restore page title twice, the firmware word, the
// update page title and the OK caption, then puts the support page in place of {web}.
CString MessageTextBackupFileFailed(int language) {
  // Page 4's title is fetched once and passed for both of the first two %s.
  const CString restore = TextPageTitle(4, language);
  CString text;
  text.Format(TextIn(kBackupFileFailed, language), restore, restore, TextFirmware(language), TextPageTitle(3, language),
              TextOk(language));
  // The address goes in last, so no character of it is read as a format.
  text.Replace(kWebPage, SupportWebPage(language));
  return text;
}

// Labels the four message tables, each once.
std::vector<NamedTranslations> StatusMessageTexts() {
  return {
      {"MessageTextDeviceNotConnected", &kDeviceNotConnected},
      {"MessageTextHoldButton", &kHoldButton},
      {"MessageTextHoldTwoButtons", &kHoldTwoButtons},
      {"MessageTextBackupFileFailed", &kBackupFileFailed},
  };
}
