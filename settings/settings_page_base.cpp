/*
 * Runs each settings page against the wizard's device record: entry and discard copy the record
 * into the page, and save copies the page into it.
 */
#include "settings/settings_page_base.h"

#include "app/updater_dlg.h"

void CSettingsPageBase::EnterPage() {
  CUpdaterDlg* wizard = GetMainDialog(this);
  m_settings = wizard->m_deviceSettings;
  m_snapshot = wizard->m_deviceSettings;
  wizard->m_progress = -1;
  wizard->m_subPageIndex = wizard->FindSubPageIndex(m_pageNumber);
  RefreshControls();
}

BOOL CSettingsPageBase::IsModified() { return m_settings.IsDifferentFrom(GetMainDialog(this)->m_deviceSettings, TRUE); }

void CSettingsPageBase::WriteToDevice() {
  CUpdaterDlg* wizard = GetMainDialog(this);
  wizard->m_deviceSettings = m_settings;
  // A pending page 3 is passed on as 103; with none pending, the current page is the return page.
  const int returnPage = m_pendingPage != 0 ? m_pendingPage + 100 : wizard->m_currentPage;
  wizard->EnterDeviceRecognitionPage(0, nullptr, returnPage);
}

void CSettingsPageBase::DiscardChangesAndLeave() {
  CUpdaterDlg* wizard = GetMainDialog(this);
  m_settings = wizard->m_deviceSettings;
  wizard->m_currentPage = m_pendingPage;
  // Removes that 100 offset, so a pending 103 shows page 3.
  wizard->GoToPage(m_pendingPage > 100 ? m_pendingPage - 100 : m_pendingPage);
}
