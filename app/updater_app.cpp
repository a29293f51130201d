#include "app/updater_app.h"

#include "app/updater_dlg.h"
#include "res/dialog_templates.h"
#include "res/pictures.h"

CUpdaterApp theApp;

BOOL CUpdaterApp::InitInstance() {
  // The program's resources: dialog templates, menus and pictures.
  res::RegisterDialogTemplates();
  res::RegisterPictures();
  CWinApp::InitInstance();
  SetRegistryKey(L"Local AppWizard-Generated Applications");

  // The program is the wizard: it ends when the wizard does.
  CUpdaterDlg dialog(nullptr);
  dialog.DoModal();
  return FALSE;
}
