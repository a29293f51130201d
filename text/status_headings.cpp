// The page headings of the status line: ready, in progress, succeeded, failed.
#include <array>

#include "text/common_words.h"
#include "text/status_texts.h"

namespace {

// Thirteen translations side by side: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.

// Ready. The last template is formatted twice: first with the backup warning,
// which turns "%%s" into the "%s" that the page title fills next.
const Translations kReadyPressNext = {
    L"Press %s to proceed.",         L"Appuyez sur %s pour continuer.", L"Drücken Sie %s, um fortzufahren.",
    L"Premere %s per procedere.",    L"%sを押して続行してください。",   L"계속하려면 %s을(를) 누르십시오.",
    L"Pulse %s para continuar.",     L"Druk op %s om door te gaan.",    L"Нажмите %s, чтобы продолжить.",
    L"按 %s 继续。",                 L"Jatka painamalla %s.",           L"Pokračujte stisknutím %s.",
    L"Naciśnij %s, aby kontynuować."};
// The plain ready template for pages 2 to 7: its one %s takes the page title, so page 5 in English
// becomes "Ready for " followed by TextPageTitle(5, language).
const Translations kReadyFor = {L"Ready for %s",    L"Prêt pour %s",  L"Bereit für %s",  L"Pronto per %s",
                                L"%sの準備ができました", L"%s 준비 완료", L"Listo para %s", L"Klaar voor %s",
                                L"Готово: %s",      L"%s 已就绪",     L"Valmis: %s",     L"Připraveno: %s",
                                L"Gotowe: %s"};
// Every language here holds exactly one %%s and one %s. The first pass puts the backup warning
// where %s stands, so that warning must carry no percent sign of its own, or the second pass would
// read it as a format. In English the first pass gives "Ready for %s. " plus the warning, and the
// second pass puts the page title in place of %s.
const Translations kReadyForWithoutBackup = {
    L"Ready for %%s. %s",      L"Prêt pour %%s. %s",        L"Bereit für %%s. %s", L"Pronto per %%s. %s",
    L"%%sの準備ができました。%s", L"%%s 준비 완료. %s",      L"Listo para %%s. %s", L"Klaar voor %%s. %s",
    L"Готово: %%s. %s",        L"%%s 已就绪。%s",           L"Valmis: %%s. %s",    L"Připraveno: %%s. %s",
    L"Gotowe: %%s. %s"};

// In progress.
const Translations kOnSelecting = {
    L"On selecting device.",   L"Sélection de l'appareil en cours.", L"Gerät wird ausgewählt.",
    L"Selezione del dispositivo in corso.", L"デバイスを選択しています。", L"장치를 선택하는 중입니다.",
    L"Seleccionando dispositivo.", L"Apparaat wordt geselecteerd.", L"Выбор устройства.",
    L"正在选择设备。",         L"Valitaan laitetta.",              L"Probíhá výběr zařízení.",
    L"Trwa wybieranie urządzenia."};
// Page 2's in-progress heading, a finished text with no placeholder.
const Translations kOnRecognizing = {
    L"On recognizing device.",  L"Reconnaissance de l'appareil en cours.", L"Gerät wird erkannt.",
    L"Riconoscimento del dispositivo in corso.", L"デバイスを認識しています。", L"장치를 인식하는 중입니다.",
    L"Reconociendo dispositivo.", L"Apparaat wordt herkend.", L"Распознавание устройства.",
    L"正在识别设备。",          L"Tunnistetaan laitetta.",   L"Probíhá rozpoznávání zařízení.",
    L"Trwa rozpoznawanie urządzenia."};
// Page 3's in-progress heading; like the other in-progress texts it ends with a full stop in every
// language.
const Translations kOnUpdating = {
    L"On updating firmware.",  L"Mise à jour du micrologiciel en cours.", L"Firmware wird aktualisiert.",
    L"Aggiornamento del firmware in corso.", L"ファームウェアを更新しています。", L"펌웨어를 업데이트하는 중입니다.",
    L"Actualizando firmware.", L"Firmware wordt bijgewerkt.", L"Обновление прошивки.",
    L"正在更新固件。",         L"Päivitetään laiteohjelmistoa.", L"Probíhá aktualizace firmwaru.",
    L"Trwa aktualizacja firmware'u."};
// Page 4's in-progress heading.
const Translations kOnRestoring = {
    L"On restoring firmware.", L"Restauration du micrologiciel en cours.", L"Firmware wird wiederhergestellt.",
    L"Ripristino del firmware in corso.", L"ファームウェアを復元しています。", L"펌웨어를 복원하는 중입니다.",
    L"Restaurando firmware.",  L"Firmware wordt hersteld.", L"Восстановление прошивки.",
    L"正在恢复固件。",         L"Palautetaan laiteohjelmistoa.", L"Probíhá obnova firmwaru.",
    L"Trwa przywracanie firmware'u."};
// Shared by pages 5, 6 and 7 in kInProgress, so one edit here changes all three headings.
const Translations kOnSaving = {
    L"On saving device setting.", L"Enregistrement des réglages de l'appareil en cours.",
    L"Geräteeinstellungen werden gespeichert.", L"Salvataggio delle impostazioni del dispositivo in corso.",
    L"デバイス設定を保存しています。", L"장치 설정을 저장하는 중입니다.",
    L"Guardando la configuración del dispositivo.", L"Apparaatinstellingen worden opgeslagen.",
    L"Сохранение настроек устройства.", L"正在保存设备设置。", L"Tallennetaan laitteen asetuksia.",
    L"Probíhá ukládání nastavení zařízení.", L"Trwa zapisywanie ustawień urządzenia."};

// Succeeded. Pages 1 and 2 are templates: the device name and the next ready
// text, and the next ready text.
const Translations kSelected = {L"%s selected. %s",  L"%s sélectionné. %s",    L"%s ausgewählt. %s",
                                L"%s selezionato. %s", L"%sが選択されました。%s", L"%s이(가) 선택되었습니다. %s",
                                L"%s seleccionado. %s", L"%s geselecteerd. %s", L"Выбрано: %s. %s",
                                L"已选择 %s。%s",     L"%s valittu. %s",       L"Vybráno: %s. %s",
                                L"Wybrano: %s. %s"};
// Page 2's success text keeps its single %s for the caller, because StatusTextSucceeded hands it
// back unformatted.
const Translations kRecognized = {
    L"Device recognized successfully. %s", L"Appareil reconnu avec succès. %s", L"Gerät erfolgreich erkannt. %s",
    L"Dispositivo riconosciuto correttamente. %s", L"デバイスが正常に認識されました。%s",
    L"장치가 성공적으로 인식되었습니다. %s", L"Dispositivo reconocido correctamente. %s",
    L"Apparaat is herkend. %s", L"Устройство успешно распознано. %s", L"设备识别成功。%s",
    L"Laite tunnistettu. %s", L"Zařízení bylo úspěšně rozpoznáno. %s", L"Urządzenie zostało rozpoznane. %s"};
// Pages 3 and 4 succeed with complete texts that hold no placeholder; in English they have no
// closing full stop.
const Translations kUpdated = {
    L"Firmware updated successfully", L"Micrologiciel mis à jour avec succès", L"Firmware erfolgreich aktualisiert",
    L"Firmware aggiornato correttamente", L"ファームウェアの更新が完了しました", L"펌웨어가 성공적으로 업데이트되었습니다",
    L"Firmware actualizado correctamente", L"Firmware is bijgewerkt", L"Прошивка успешно обновлена",
    L"固件更新成功", L"Laiteohjelmisto päivitetty", L"Firmware byl úspěšně aktualizován",
    L"Firmware został zaktualizowany"};
const Translations kRestored = {
    L"Firmware restored successfully", L"Micrologiciel restauré avec succès",
    L"Firmware erfolgreich wiederhergestellt", L"Firmware ripristinato correttamente",
    L"ファームウェアの復元が完了しました", L"펌웨어가 성공적으로 복원되었습니다", L"Firmware restaurado correctamente",
    L"Firmware is hersteld", L"Прошивка успешно восстановлена", L"固件恢复成功", L"Laiteohjelmisto palautettu",
    L"Firmware byl úspěšně obnoven", L"Firmware został przywrócony"};
// Serves pages 5, 6 and 7 in kSucceeded.
const Translations kSaved = {
    L"Device setting saved successfully", L"Réglages de l'appareil enregistrés avec succès",
    L"Geräteeinstellungen erfolgreich gespeichert", L"Impostazioni del dispositivo salvate correttamente",
    L"デバイス設定の保存が完了しました", L"장치 설정이 성공적으로 저장되었습니다",
    L"Configuración del dispositivo guardada correctamente", L"Apparaatinstellingen zijn opgeslagen",
    L"Настройки устройства успешно сохранены", L"设备设置保存成功", L"Laitteen asetukset tallennettu",
    L"Nastavení zařízení bylo úspěšně uloženo", L"Ustawienia urządzenia zostały zapisane"};

// Failed.
const Translations kRecognizeFailed = {
    L"Failed to recognize device", L"Échec de la reconnaissance de l'appareil", L"Gerät konnte nicht erkannt werden",
    L"Impossibile riconoscere il dispositivo", L"デバイスの認識に失敗しました", L"장치 인식 실패",
    L"No se pudo reconocer el dispositivo", L"Apparaat herkennen mislukt", L"Не удалось распознать устройство",
    L"识别设备失败", L"Laitteen tunnistus epäonnistui", L"Rozpoznání zařízení se nezdařilo",
    L"Nie udało się rozpoznać urządzenia"};
// Page 3's failure heading, a finished text.
const Translations kUpdateFailed = {
    L"Failed to update firmware", L"Échec de la mise à jour du micrologiciel",
    L"Firmware konnte nicht aktualisiert werden", L"Impossibile aggiornare il firmware",
    L"ファームウェアの更新に失敗しました", L"펌웨어 업데이트 실패", L"No se pudo actualizar el firmware",
    L"Firmware bijwerken mislukt", L"Не удалось обновить прошивку", L"更新固件失败",
    L"Laiteohjelmiston päivitys epäonnistui", L"Aktualizace firmwaru se nezdařila",
    L"Nie udało się zaktualizować firmware'u"};
// Page 4's failure heading, a finished text.
const Translations kRestoreFailed = {
    L"Failed to restore firmware", L"Échec de la restauration du micrologiciel",
    L"Firmware konnte nicht wiederhergestellt werden", L"Impossibile ripristinare il firmware",
    L"ファームウェアの復元に失敗しました", L"펌웨어 복원 실패", L"No se pudo restaurar el firmware",
    L"Firmware herstellen mislukt", L"Не удалось восстановить прошивку", L"恢复固件失败",
    L"Laiteohjelmiston palautus epäonnistui", L"Obnova firmwaru se nezdařila",
    L"Nie udało się przywrócić firmware'u"};
// Like kOnSaving and kSaved, this one table serves pages 5 to 7.
const Translations kSaveFailed = {
    L"Failed to save device setting", L"Échec de l'enregistrement des réglages de l'appareil",
    L"Geräteeinstellungen konnten nicht gespeichert werden", L"Impossibile salvare le impostazioni del dispositivo",
    L"デバイス設定の保存に失敗しました", L"장치 설정 저장 실패", L"No se pudo guardar la configuración del dispositivo",
    L"Apparaatinstellingen opslaan mislukt", L"Не удалось сохранить настройки устройства", L"保存设备设置失败",
    L"Laitteen asetusten tallennus epäonnistui", L"Uložení nastavení zařízení se nezdařilo",
    L"Nie udało się zapisać ustawień urządzenia"};

// One heading's text for each page 1..7; null where a page has none.
using PageTexts = std::array<const Translations*, 7>;

// Index 0 is page 1. The three kOnSaving entries give pages 5 to 7 one shared heading.
constexpr PageTexts kInProgress = {&kOnSelecting, &kOnRecognizing, &kOnUpdating, &kOnRestoring,
                                   &kOnSaving,    &kOnSaving,      &kOnSaving};
// Pages 1 and 2 point at templates that still hold %s, while pages 3 to 7 point at finished texts.
constexpr PageTexts kSucceeded = {&kSelected, &kRecognized, &kUpdated, &kRestored, &kSaved, &kSaved, &kSaved};
// Page 1 has no failure heading, so its null entry makes StatusTextFailed(1, ...) return an empty
// CString.
constexpr PageTexts kFailed = {nullptr,      &kRecognizeFailed, &kUpdateFailed, &kRestoreFailed,
                               &kSaveFailed, &kSaveFailed,      &kSaveFailed};

// Maps a 1-based page to its entry, so page 3 reads texts[2]. A page below 1 or above 7 returns
// null before any index is taken, so the array is never read out of range.
const Translations* PageText(const PageTexts& texts, int page) {
  if (page < 1 || page > static_cast<int>(texts.size())) return nullptr;
  return texts[static_cast<std::size_t>(page - 1)];
}

// Turns a page's entry into text. A null entry, whether from an out-of-range page or from a page
// with no heading, becomes an empty CString and never reaches TextIn.
CString PageHeading(const PageTexts& texts, int page, int language) {
  const Translations* text = PageText(texts, page);
  return text ? TextIn(*text, language) : CString();
}

}  // namespace

// Builds the ready heading for pages 1 to 7 and fills every placeholder itself, unlike the other
// three heading functions. usbStatus matters only on pages 3 and 4.
CString StatusTextReady(int page, int usbStatus, int language) {
  // A page outside 1..7 returns an empty CString before any formatting.
  if (page < 1 || page > 7) return CString();
  CString result;
  if (page == 1) {
    // The caption from TextNext fills the template's one %s.
    result.Format(TextIn(kReadyPressNext, language), TextNext(language));
    return result;  // nothing left to fill: page 1 names no title
  }
  // Pages 2 to 7 start from the plain template.
  CString format = TextIn(kReadyFor, language);
  // On pages 3 and 4, when IsFirmwareManagementUsbStatus accepts usbStatus, Format overwrites
  // format with the without-backup text. Its %%s leaves a %s for the next step.
  if ((page == 3 || page == 4) && IsFirmwareManagementUsbStatus(usbStatus)) {
    format.Format(TextIn(kReadyForWithoutBackup, language), StatusTextCannotMakeBackupFirmware(language));
  }
  // Either template now has exactly one %s, which takes the page title. Page 4 in that USB state
  // ends as the ready words, then the title, then the backup warning.
  result.Format(format, TextPageTitle(page, language));
  return result;
}

// usbStatus is unused here; the text depends only on page and language.
CString StatusTextInProgress(int page, int /*usbStatus*/, int language) {
  return PageHeading(kInProgress, page, language);
}

// Pages 1 and 2 come back with their %s still in place, so callers must format them before
// display.
CString StatusTextSucceeded(int page, int /*usbStatus*/, int language) {
  return PageHeading(kSucceeded, page, language);
}

// Page 1, or any page outside 1..7, yields an empty CString.
CString StatusTextFailed(int page, int /*usbStatus*/, int language) { return PageHeading(kFailed, page, language); }

// Pairs a label with each of the seventeen tables in this file, each table once. Shared tables get
// one entry labelled with their page range. There is no failed entry for page 1 because no such
// table exists.
std::vector<NamedTranslations> StatusHeadingTexts() {
  return {
      {"StatusTextReady/page 1", &kReadyPressNext},
      {"StatusTextReady", &kReadyFor},
      {"StatusTextReady/without backup", &kReadyForWithoutBackup},
      {"StatusTextInProgress/page 1", &kOnSelecting},
      {"StatusTextInProgress/page 2", &kOnRecognizing},
      {"StatusTextInProgress/page 3", &kOnUpdating},
      {"StatusTextInProgress/page 4", &kOnRestoring},
      {"StatusTextInProgress/pages 5-7", &kOnSaving},
      {"StatusTextSucceeded/page 1", &kSelected},
      {"StatusTextSucceeded/page 2", &kRecognized},
      {"StatusTextSucceeded/page 3", &kUpdated},
      {"StatusTextSucceeded/page 4", &kRestored},
      {"StatusTextSucceeded/pages 5-7", &kSaved},
      {"StatusTextFailed/page 2", &kRecognizeFailed},
      {"StatusTextFailed/page 3", &kUpdateFailed},
      {"StatusTextFailed/page 4", &kRestoreFailed},
      {"StatusTextFailed/pages 5-7", &kSaveFailed},
  };
}
