// The settings sub-page buttons, their pop-up list and the wizard's message filter.
#include "app/updater_dlg.h"

void CUpdaterDlg::OnPrevSubPageButton() {}
void CUpdaterDlg::OnSubPageListButton() {}
void CUpdaterDlg::OnSubPageListSelChange() {}
void CUpdaterDlg::SnapshotCurrentPage() {}
void CUpdaterDlg::RestoreFrame() {}
void CUpdaterDlg::EnterSubPageKind(int) {}
BOOL CUpdaterDlg::PreTranslateMessage(MSG* msg) { return CDialog::PreTranslateMessage(msg); }
