// The frame re-rendered from the state record: captions, enabling, the
// device header, the progress display, tooltips and bold fonts.
#include "app/updater_dlg.h"

void CUpdaterDlg::RefreshControls() {}
void CUpdaterDlg::UpdateDeviceHeader() {}
void CUpdaterDlg::UpdatePageTitles() {}
void CUpdaterDlg::UpdateToolTips() {}
void CUpdaterDlg::ApplyBoldFonts() {}
unsigned CUpdaterDlg::GetDevicePictureId() { return 0; }
