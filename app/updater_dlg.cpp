#include "app/updater_dlg.h"

#include "res/resource_ids.h"

CUpdaterDlg::CUpdaterDlg(CWnd* parent) : CDialog(IDD_UPDATER_DIALOG, parent) {}

BOOL CUpdaterDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(L"VARLO Helmets Device Manager");
  return TRUE;
}
