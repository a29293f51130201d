#include "firmware/restore_panel.h"

#include "app/updater_dlg.h"
#include "firmware/settings_archive.h"
#include "firmware/settings_archive_reader.h"
#include "model/archive_rules.h"
#include "res/resource_ids.h"

CDialogFirmwareRestore::CDialogFirmwareRestore(CWnd* parent) : CWizardPage(IDD_FIRMWARE_RESTORE_PAGE, parent) {}

void CDialogFirmwareRestore::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_RESTORE_LANGUAGE_LIST, m_languageCombo);
}

void CDialogFirmwareRestore::ResetPanel(int origin) {
  m_updateStatus = origin;
  m_archiveChecked = 0;
  m_subPageCount = 0;
  m_subPageKinds[0] = m_subPageKinds[1] = m_subPageKinds[2] = 0;
  m_subPageIndex = 0;
  m_job.Reset(4);
  GetMainDialog(this)->m_subPageListOpen = 0;
}

void CDialogFirmwareRestore::RefreshPanel() {}

void CDialogFirmwareRestore::FillArchivedSettingTexts() {}

void CDialogFirmwareRestore::StartRestore() {}

int CDialogFirmwareRestore::ReadSettingsArchive() {
  const CString path = SettingsArchivePath(GetMainDialog(this)->m_productId);
  if (path.IsEmpty()) return 0;
  m_archiveChecked = 1;
  const bool read = ReadSettingsArchiveFile(path, m_archivedSettings);
  return read && IsArchiveOffered(m_archivedSettings) ? 1 : 0;
}
