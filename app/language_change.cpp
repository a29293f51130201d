// The language chooser's result applied to the wizard.
#include "app/dialogs/language_manager.h"
#include "app/updater_dlg.h"

namespace {

// The firmware pages' catalogue timers, armed at once after a language change
// so that the offered voice-prompt languages follow the interface language.
constexpr UINT_PTR kRestorePanelCatalogueTimer = 202;
constexpr UINT kCatalogueRefetchDelayMs = 10;

// The update page fetches the catalogue again when it offers voice-prompt
// languages and the user wants them to follow the interface language;
// otherwise it is only relabelled.
void RerenderFirmwareUpdatePage(CUpdaterDlg& wizard) {
  CDialogFirmwareUpdate& page = wizard.m_updatePage;
  if (page.m_comboVoicePrompt.GetCount() > 0 && wizard.m_applyToFirmwareLanguage) {
    g_offerNewFirmware = 0;
    page.m_job.Reset(3);
    page.m_comboVoicePrompt.ResetContent();
    page.SetTimer(CDialogFirmwareUpdate::kServerCheckTimer, kCatalogueRefetchDelayMs);
  } else {
    page.RefreshControls();
  }
}

void RerenderFirmwareRestorePage(CUpdaterDlg& wizard) {
  CDialogFirmwareRestore& panel = wizard.m_restorePage;
  if (panel.m_languageCombo.GetCount() > 0 && wizard.m_applyToFirmwareLanguage) {
    panel.m_job.Reset(4);
    panel.m_languageCombo.ResetContent();
    panel.SetTimer(kRestorePanelCatalogueTimer, kCatalogueRefetchDelayMs);
  } else {
    panel.RefreshPanel();
  }
}

void RerenderDeviceSettingPage(CUpdaterDlg& wizard) {
  wizard.m_settingPage.ApplyBoldFont();
  wizard.m_settingPage.RefreshControls();
  wizard.m_settingPage.RefreshValues();
}

// How each page shows itself again in a new language.
struct PageRerender {
  int page;
  void (*rerender)(CUpdaterDlg& wizard);
};

constexpr PageRerender kPageRerenders[] = {
    {PAGE_WELCOME, [](CUpdaterDlg& wizard) { wizard.m_welcomePage.Relayout(); }},
    {PAGE_RECOGNITION, [](CUpdaterDlg& wizard) { wizard.m_recognitionPage.ShowConnectInstructions(); }},
    {PAGE_FIRMWARE_UPDATE, RerenderFirmwareUpdatePage},
    {PAGE_FIRMWARE_RESTORE, RerenderFirmwareRestorePage},
    {PAGE_SETTING_BASIC, RerenderDeviceSettingPage},
    {PAGE_SETTING_SECOND, [](CUpdaterDlg& wizard) { wizard.m_fmPage.RefreshControls(); }},
    {PAGE_SETTING_SPEED_DIAL, [](CUpdaterDlg& wizard) { wizard.m_speedDialPage.RefreshControls(); }},
};

}  // namespace

void CUpdaterDlg::OnManagerLanguage() {
  if (m_busy || m_subPageListOpen) return;
  CDialogLanguageManager chooser(nullptr);
  chooser.m_language = m_language;
  if (chooser.DoModal() != IDOK) return;
  ApplyLanguageChoice(chooser);
  UpdateToolTips();
}

void CUpdaterDlg::ApplyLanguageChoice(const CDialogLanguageManager& chooser) {
  if (chooser.m_language == m_language) return;
  m_language = chooser.m_language;
  ApplyBoldFonts();
  RefreshControls();
  RedrawStatus();
  for (const PageRerender& entry : kPageRerenders) {
    if (entry.page == m_currentPage) {
      entry.rerender(*this);
      break;
    }
  }
}
