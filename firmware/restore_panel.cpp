/*
 * Runs the firmware-restore wizard page. ResetPanel clears the page's and the wizard's state,
 * marks the wizard busy and starts a 500 ms timer whose tick calls CheckCatalogue. RefreshPanel
 * shows the language combo only after the archive was checked, with two or more choices and the
 * restore ready. The combo is filled from the job's choice languages, named in the wizard's
 * language. ReadSettingsArchive marks the archive checked and reads it into m_archivedSettings.
 * Download results reach the page as a message handled through its own message map.
 */
#include "firmware/restore_panel.h"

#include "app/updater_dlg.h"
#include "firmware/settings_archive.h"
#include "firmware/settings_archive_reader.h"
#include "model/archive_rules.h"
#include "platform/ui/message_map.h"
#include "res/resource_ids.h"
#include "text/language_names.h"

namespace {

constexpr UINT kCatalogueDelayMs = 500;

}  // namespace

CDialogFirmwareRestore::CDialogFirmwareRestore(CWnd* parent) : CWizardPage(IDD_FIRMWARE_RESTORE_PAGE, parent) {}

CDialogFirmwareRestore::~CDialogFirmwareRestore() {
  // Waits without limit, so the page is not destroyed while its download thread still runs.
  if (m_downloadThread) platform::WaitForThread(m_downloadThread, INFINITE);
}

void CDialogFirmwareRestore::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_RESTORE_LANGUAGE_LIST, m_languageCombo);
}

bool CDialogFirmwareRestore::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  static const MessageMap<CDialogFirmwareRestore> map = {
      OnMessageId<CDialogFirmwareRestore>(kDownloadResultMessage, &CDialogFirmwareRestore::OnDownloadResult),
  };
  // The page's map is tried first; anything it does not handle goes to the base page.
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CWizardPage::DispatchMessageMap(message, wParam, lParam, result);
}

void CDialogFirmwareRestore::OnTimer(UINT_PTR id) {
  // Every timer, the catalogue one included, still reaches the base page.
  if (id == kCatalogueTimer) CheckCatalogue();
  CWizardPage::OnTimer(id);
}

void CDialogFirmwareRestore::ResetPanel(int origin) {
  CUpdaterDlg* wizard = GetMainDialog(this);
  m_archiveChecked = 0;
  m_updateStatus = origin;
  wizard->m_progress = -1;
  m_subPageCount = 0;
  m_subPageKinds[0] = m_subPageKinds[1] = m_subPageKinds[2] = 0;
  m_subPageIndex = 0;
  wizard->m_subPageListOpen = 0;
  m_job.Reset(4);
  // Set after the reset, so a later refresh can show the combo once the job holds two or more
  // choices.
  m_job.m_restoreReady = 1;
  m_languageCombo.ResetContent();
  wizard->m_busy = 1;
  wizard->RefreshControls();
  RefreshPanel();
  SetTimer(kCatalogueTimer, kCatalogueDelayMs);
}

void CDialogFirmwareRestore::RefreshPanel() {
  if (!m_archiveChecked) {
    m_languageCombo.ShowWindow(SW_HIDE);
    return;
  }
  const CUpdaterDlg* wizard = GetMainDialog(this);
  FillArchivedSettingTexts();
  m_languageCombo.EnableWindow(!wizard->m_busy && !wizard->m_subPageListOpen);
  // One language is restored without asking.
  if (m_languageCombo.GetCount() >= 2 && m_job.m_restoreReady) {
    // Refilling keeps the selection by its index; with none selected (-1) no selection is set.
    FillLanguageCombo(m_languageCombo.GetCurSel());
    m_languageCombo.ShowWindow(SW_SHOW);
  } else {
    m_languageCombo.ShowWindow(SW_HIDE);
  }
}

void CDialogFirmwareRestore::FillLanguageCombo(int selected) {
  const CUpdaterDlg* wizard = GetMainDialog(this);
  m_languageCombo.ResetContent();
  for (int i = 0; i < m_job.m_choiceCount; ++i) {
    m_languageCombo.AddString(TranslateLanguageName(m_job.m_choiceLanguages[static_cast<std::size_t>(i)],
                                                    wizard->m_language));
  }
  if (selected >= 0) m_languageCombo.SetCurSel(selected);
}

void CDialogFirmwareRestore::FillArchivedSettingTexts() {}

int CDialogFirmwareRestore::ReadSettingsArchive() {
  const CString path = SettingsArchivePath(GetMainDialog(this)->m_productId);
  // An empty path leaves m_archiveChecked at 0, so RefreshPanel keeps the combo hidden.
  if (path.IsEmpty()) return 0;
  m_archiveChecked = 1;
  const bool read = ReadSettingsArchiveFile(path, m_archivedSettings);
  // 1 only when the file was read and IsArchiveOffered accepts the settings.
  return read && IsArchiveOffered(m_archivedSettings) ? 1 : 0;
}
