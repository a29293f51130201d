#include "app/updater_app.h"

#include "app/updater_dlg.h"
#include "res/dialog_templates.h"

CUpdaterApp theApp;

BOOL CUpdaterApp::InitInstance() {
  res::RegisterDialogTemplates();
  CUpdaterDlg dialog(nullptr);
  dialog.DoModal();
  return FALSE;
}
