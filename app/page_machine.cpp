// The page machine: page entries, BACK, NEXT, ACTION and the page buttons.
#include "app/updater_dlg.h"

void CUpdaterDlg::EnterDeviceSelectionPage() {
  m_currentPage = PAGE_WELCOME;
  ShowCurrentPage();
  m_welcomePage.EnterPage();
  RefreshControls();
}
void CUpdaterDlg::EnterDeviceRecognitionPage(BOOL, CDeviceSettings*, int) {}
void CUpdaterDlg::EnterFirmwareUpdatePage(BOOL) {}
void CUpdaterDlg::EnterFirmwareRestorePage(BOOL) {}
void CUpdaterDlg::EnterDeviceSettingPage(BOOL) {}
void CUpdaterDlg::EnterDeviceSettingSecondPage(BOOL) {}
void CUpdaterDlg::EnterDeviceSettingSpeedDialPage(BOOL) {}
void CUpdaterDlg::GoToPage(int) {}
void CUpdaterDlg::ShowCurrentPage() {
  for (int page = PAGE_WELCOME; page <= PAGE_SETTING_SPEED_DIAL; ++page) PageDialog(page)->ShowWindow(SW_HIDE);
  if (CDialog* dialog = PageDialog(m_currentPage)) {
    m_pageFrame.SetBitmap(m_frameImage);
    dialog->EnableWindow(TRUE);
    dialog->ShowWindow(SW_SHOW);
  }
}
void CUpdaterDlg::CloseDeviceHandles() {}
void CUpdaterDlg::ResetDeviceHandles() {}
void CUpdaterDlg::ResetSubPages() {}
int CUpdaterDlg::FindSubPageIndex(int) const { return -1; }
void CUpdaterDlg::OnWelcomeButton() {}
void CUpdaterDlg::OnRecognitionButton() {}
void CUpdaterDlg::OnFirmwareUpdateButton() {}
void CUpdaterDlg::OnFirmwareRestoreButton() {}
void CUpdaterDlg::OnDeviceSettingButton() {}
void CUpdaterDlg::OnBackButton() {}
void CUpdaterDlg::OnNextButton() {}
void CUpdaterDlg::OnActionButton() {}
bool CUpdaterDlg::NextLeadsToWelcome() const { return false; }
bool CUpdaterDlg::AskToSaveChanges(int, std::initializer_list<int>) { return false; }
void CUpdaterDlg::EnterSettingsPage(int, BOOL) {}
