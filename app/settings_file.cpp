// The settings file beside the program, and the reset of the wizard state.
#include "app/updater_dlg.h"

void CUpdaterDlg::LoadSettings() {}
BOOL CUpdaterDlg::SaveSettings() { return m_busy || m_subPageListOpen ? FALSE : TRUE; }
