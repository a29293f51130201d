// The update prompt and the download statuses of the own update check.
#include "text/update_check_texts.h"

namespace {

// Thirteen translations side by side: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.

const Translations kNewVersion = {
    L"Newer version of %s is available.\nDo you want to update %s to v%d.%d%s?\n\n"
    L"The [%s] button closes this program, starts downloading the update and guides you through the "
    L"installation.\nThe [%s] button starts %s v%d.%d%s without updating.",
    L"Une version plus récente de %s est disponible.\nVoulez-vous mettre à jour %s vers la v%d.%d%s ?\n\n"
    L"Le bouton [%s] ferme ce programme, lance le téléchargement de la mise à jour et vous guide dans "
    L"l'installation.\nLe bouton [%s] démarre %s v%d.%d%s sans mise à jour.",
    L"Eine neuere Version von %s ist verfügbar.\nMöchten Sie %s auf v%d.%d%s aktualisieren?\n\n"
    L"Die Schaltfläche [%s] schließt dieses Programm, startet den Download des Updates und führt Sie durch "
    L"die Installation.\nDie Schaltfläche [%s] startet %s v%d.%d%s ohne Aktualisierung.",
    L"È disponibile una versione più recente di %s.\nAggiornare %s alla v%d.%d%s?\n\n"
    L"Il pulsante [%s] chiude questo programma, avvia il download dell'aggiornamento e guida l'utente "
    L"nell'installazione.\nIl pulsante [%s] avvia %s v%d.%d%s senza aggiornare.",
    L"%sの新しいバージョンがあります。\n%sをv%d.%d%sに更新しますか？\n\n"
    L"[%s]ボタンを押すと、このプログラムを終了し、更新ファイルのダウンロードを開始してインストールをご案内します。\n"
    L"[%s]ボタンを押すと、更新せずに%s v%d.%d%sを起動します。",
    L"%s의 새 버전을 사용할 수 있습니다.\n%s을(를) v%d.%d%s(으)로 업데이트하시겠습니까?\n\n"
    L"[%s] 버튼을 누르면 이 프로그램을 종료하고 업데이트 다운로드를 시작한 후 설치를 안내합니다.\n"
    L"[%s] 버튼을 누르면 업데이트하지 않고 %s v%d.%d%s을(를) 시작합니다.",
    L"Hay disponible una versión más reciente de %s.\n¿Desea actualizar %s a la v%d.%d%s?\n\n"
    L"El botón [%s] cierra este programa, inicia la descarga de la actualización y le guía durante la "
    L"instalación.\nEl botón [%s] inicia %s v%d.%d%s sin actualizar.",
    L"Er is een nieuwere versie van %s beschikbaar.\nWilt u %s bijwerken naar v%d.%d%s?\n\n"
    L"De knop [%s] sluit dit programma, start het downloaden van de update en begeleidt u bij de "
    L"installatie.\nDe knop [%s] start %s v%d.%d%s zonder bij te werken.",
    L"Доступна новая версия %s.\nОбновить %s до v%d.%d%s?\n\n"
    L"Кнопка [%s] закрывает эту программу, запускает загрузку обновления и помогает выполнить установку.\n"
    L"Кнопка [%s] запускает %s v%d.%d%s без обновления.",
    L"%s 有新版本可用。\n是否将 %s 更新到 v%d.%d%s？\n\n"
    L"[%s] 按钮将关闭本程序，开始下载更新并引导您完成安装。\n"
    L"[%s] 按钮将启动 %s v%d.%d%s，不进行更新。",
    L"Ohjelmasta %s on saatavilla uudempi versio.\nHaluatko päivittää ohjelman %s versioon v%d.%d%s?\n\n"
    L"[%s]-painike sulkee tämän ohjelman, aloittaa päivityksen latauksen ja opastaa asennuksessa.\n"
    L"[%s]-painike käynnistää ohjelman %s v%d.%d%s päivittämättä.",
    L"Je k dispozici novější verze %s.\nChcete aktualizovat %s na v%d.%d%s?\n\n"
    L"Tlačítko [%s] ukončí tento program, zahájí stahování aktualizace a provede vás instalací.\n"
    L"Tlačítko [%s] spustí %s v%d.%d%s bez aktualizace.",
    L"Dostępna jest nowsza wersja %s.\nCzy chcesz zaktualizować %s do v%d.%d%s?\n\n"
    L"Przycisk [%s] zamyka ten program, rozpoczyna pobieranie aktualizacji i przeprowadza przez instalację.\n"
    L"Przycisk [%s] uruchamia %s v%d.%d%s bez aktualizacji."};

// Status-line text while the installer downloads; like every Translations here it needs all
// thirteen entries in UiLanguage order, because TextIn picks one by its row.
const Translations kDownloadingUpdate = {
    L"Downloading the update file.", L"Téléchargement du fichier de mise à jour.",
    L"Die Updatedatei wird heruntergeladen.", L"Download del file di aggiornamento in corso.",
    L"更新ファイルをダウンロードしています。", L"업데이트 파일을 다운로드하는 중입니다.",
    L"Descargando el archivo de actualización.", L"Het updatebestand wordt gedownload.",
    L"Загрузка файла обновления.", L"正在下载更新文件。", L"Ladataan päivitystiedostoa.",
    L"Stahování souboru aktualizace.", L"Pobieranie pliku aktualizacji."};

// Status-line text once the download has finished.
const Translations kUpdateDownloaded = {
    L"Successfully downloaded the update file.", L"Le fichier de mise à jour a été téléchargé avec succès.",
    L"Die Updatedatei wurde erfolgreich heruntergeladen.", L"File di aggiornamento scaricato correttamente.",
    L"更新ファイルのダウンロードが完了しました。", L"업데이트 파일을 다운로드했습니다.",
    L"El archivo de actualización se ha descargado correctamente.", L"Het updatebestand is gedownload.",
    L"Файл обновления успешно загружен.", L"已成功下载更新文件。", L"Päivitystiedosto ladattiin onnistuneesti.",
    L"Soubor aktualizace byl úspěšně stažen.", L"Plik aktualizacji został pobrany."};

// The filter is the same in every language, so it is a plain string rather than a Translations,
// and UpdateCheckTexts leaves it out of the per-language checks.
constexpr const wchar_t* kUpdateFileFilter = L"Manager Update Files(*.exe)|";

// The running version, as the prompt names it.
constexpr int kRunningMajor = 1;
// The running version the prompt names in its NO sentence; it is fixed here, not taken from the
// caller.
constexpr int kRunningMinor = 0;

}  // namespace

// Fills the chosen language's template once; a language outside 1..12 gets the English template,
// and the product name and the YES and NO captions are requested with the same language value.
CString MessageTextNewVersion(int major, int minor, int build, int language) {
  const CString product = TextProductName(language);
  // The build part is optional: build 3 gives ".3", so major 2 and minor 1 read v2.1.3; build 0 or
  // below gives an empty suffix and v2.1.
  const CString buildSuffix = build > 0 ? CString::Formatted(L".%d", build) : CString();
  // Eleven arguments for eleven placeholders, in the one order every template shares: a language
  // that reordered them would get numbers where it expects strings. The running version's suffix
  // is always empty.
  return CString::Formatted(TextIn(kNewVersion, language), product, product, major, minor, buildSuffix,
                            TextYes(language), TextNo(language), product, kRunningMajor, kRunningMinor, L"");
}

// Each getter hands the language straight to TextIn, so 0, 13 or -1 all yield the English text.
CString StatusTextDownloadingUpdate(int language) { return TextIn(kDownloadingUpdate, language); }
CString StatusTextUpdateDownloaded(int language) { return TextIn(kUpdateDownloaded, language); }
// The filter needs no language argument, unlike every other getter here.
CString TextUpdateFileFilter() { return kUpdateFileFilter; }

// Each entry pairs a getter's name with its Translations, so a check that finds a bad translation
// can report the function that returns it; the entries point at this file's namespace-scope
// constants, which live for the whole run.
std::vector<NamedTranslations> UpdateCheckTexts() {
  return {
      {"MessageTextNewVersion", &kNewVersion},
      {"StatusTextDownloadingUpdate", &kDownloadingUpdate},
      {"StatusTextUpdateDownloaded", &kUpdateDownloaded},
  };
}
