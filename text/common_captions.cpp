/*
 * Builds the wizard window's button captions, menu items and save question from the shared words
 * and page titles of the common words, plus four translated tables kept here. Navigation captions
 * wrap a shared word or a page title in a fixed format string that adds the arrow and the padding,
 * so every language gets the same spacing. The other captions return the text for the language as
 * it is. CommonCaptionTexts lists only the tables kept in this file.
 */
#include "text/common_captions.h"

#include "text/text_scheme.h"

namespace {

// The navigation captions' spacing is the same in every language: the
// buttons draw no arrow of their own.
constexpr const wchar_t* kNextFormat = L"%s        >  ";          // word, 8 blanks, ">", 2 blanks
// The back caption is not a mirror of the next caption: it puts 7 blanks between the arrow and the
// word, where next puts 8 after the word. For English it gives "  <       BACK".
constexpr const wchar_t* kBackFormat = L"  <       %s";           // 2 blanks, "<", 7 blanks, word
// Used both for the NEW DEVICE word and for the FIRMWARE RESTORE title, so the two captions share
// their spacing.
constexpr const wchar_t* kForwardToPageFormat = L"%s  >  ";       // word, 2 blanks, ">", 2 blanks
// Used only for the caption that leads back to the firmware update page.
constexpr const wchar_t* kBackToPageFormat = L"  <  %s";          // 2 blanks, "<", 2 blanks, word

// Page numbers as TextPageTitle counts them, from 1: page 3 is FIRMWARE UPDATE, page 4 is FIRMWARE
// RESTORE, and page 5 is the first of the pages titled DEVICE SETTING.
constexpr int kFirmwareUpdatePage = 3;
constexpr int kFirmwareRestorePage = 4;
constexpr int kDeviceSettingPage = 5;

// Thirteen translations side by side: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
const Translations kSave = {L"SAVE",  L"ENREGISTRER", L"SPEICHERN", L"SALVA",   L"保存",   L"저장",  L"GUARDAR",
                            L"OPSLAAN", L"СОХРАНИТЬ", L"保存",      L"TALLENNA", L"ULOŽIT", L"ZAPISZ"};
const Translations kAbout = {L"About...",     L"À propos...", L"Info...",      L"Informazioni...", L"バージョン情報...",
                             L"정보...",      L"Acerca de...", L"Info...",     L"О программе...",  L"关于...",
                             L"Tietoja...",   L"O programu...", L"O programie..."};
const Translations kDiagnosticLog = {L"Diagnostic Log",         L"Journal de diagnostic", L"Diagnoseprotokoll",
                                     L"Registro diagnostico",   L"診断ログ",              L"진단 로그",
                                     L"Registro de diagnóstico", L"Diagnoselogboek",      L"Журнал диагностики",
                                     L"诊断日志",               L"Diagnostiikkaloki",     L"Diagnostický protokol",
                                     L"Dziennik diagnostyczny"};
const Translations kClose = {L"Close",  L"Fermer", L"Schließen", L"Chiudi", L"閉じる", L"닫기",    L"Cerrar",
                             L"Sluiten", L"Закрыть", L"关闭",    L"Sulje",  L"Zavřít", L"Zamknij"};
// Filled with the DEVICE SETTING page's title; one placeholder in every
// language.
const Translations kSaveSettingChanges = {
    L"Would you like to save %s changes?",
    L"Voulez-vous enregistrer les modifications de %s ?",
    L"Möchten Sie die Änderungen unter %s speichern?",
    L"Salvare le modifiche in %s?",
    L"%sの変更を保存しますか？",
    L"%s 변경 사항을 저장하시겠습니까?",
    L"¿Desea guardar los cambios de %s?",
    L"Wilt u de wijzigingen in %s opslaan?",
    L"Сохранить изменения в разделе %s?",
    L"是否保存%s的更改？",
    L"Haluatko tallentaa kohdan %s muutokset?",
    L"Chcete uložit změny v části %s?",
    L"Czy zapisać zmiany w sekcji %s?",
};

}  // namespace

CString TextNextButton(int language) { return CString::Formatted(kNextFormat, TextNext(language)); }
CString TextBackButton(int language) { return CString::Formatted(kBackFormat, TextBack(language)); }
CString TextNewDeviceButton(int language) { return CString::Formatted(kForwardToPageFormat, TextNewDevice(language)); }
// Leads back to page 3, so the arrow comes before the title. In English this gives "  <  FIRMWARE
// UPDATE".
CString TextToFirmwareUpdateButton(int language) {
  return CString::Formatted(kBackToPageFormat, TextPageTitle(kFirmwareUpdatePage, language));
}
// Leads on to page 4, so the arrow comes after the title, as in "FIRMWARE RESTORE  >  ".
CString TextToFirmwareRestoreButton(int language) {
  return CString::Formatted(kForwardToPageFormat, TextPageTitle(kFirmwareRestorePage, language));
}

// Returns the shared word with no arrow and no padding, unlike the navigation captions above.
CString TextUpdateButton(int language) { return TextUpdate(language); }
CString TextRestoreButton(int language) { return TextRestore(language); }
CString TextSaveButton(int language) { return TextIn(kSave, language); }

CString TextAbout(int language) { return TextIn(kAbout, language); }
CString TextDiagnosticLog(int language) { return TextIn(kDiagnosticLog, language); }
CString TextClose(int language) { return TextIn(kClose, language); }

// The question has one %s in every language, and Formatted fills it with page 5's title in the
// same language. In English this gives "Would you like to save DEVICE SETTING changes?".
CString MessageTextSaveSettingChanges(int language) {
  return CString::Formatted(TextIn(kSaveSettingChanges, language), TextPageTitle(kDeviceSettingPage, language));
}

// Lists the five tables of this file under the getters that read them. Captions built from shared
// words are left out, since their tables are listed by CommonWordTexts.
std::vector<NamedTranslations> CommonCaptionTexts() {
  return {
      {"TextSaveButton", &kSave},
      {"TextAbout", &kAbout},
      {"TextDiagnosticLog", &kDiagnosticLog},
      {"TextClose", &kClose},
      {"MessageTextSaveSettingChanges", &kSaveSettingChanges},
  };
}
