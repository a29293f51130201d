// The context menu, the about box and the diagnostic report.
#include "app/updater_dlg.h"

void CUpdaterDlg::OnContextMenu(CWnd* wnd, CPoint point) { CDialog::OnContextMenu(wnd, point); }
void CUpdaterDlg::OnMenuAbout() {}
void CUpdaterDlg::OnAboutButton() {}
void CUpdaterDlg::OnDiagnosticLog() {}
