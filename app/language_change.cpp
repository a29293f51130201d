// The language chooser's result applied to the wizard.
#include "app/updater_dlg.h"

void CUpdaterDlg::OnManagerLanguage() {}
void CUpdaterDlg::ApplyLanguageChoice(const CDialogLanguageManager&) {}
