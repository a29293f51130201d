// The status line: its text in all thirteen languages and its colour.
#include "app/updater_dlg.h"

CString CUpdaterDlg::GetStatusText() const { return m_statusText[m_language]; }
void CUpdaterDlg::SetStatusText(CString text, int language) { m_statusText[language] = text; }
CString CUpdaterDlg::MakeReadyStatus() { return GetStatusText(); }
CString CUpdaterDlg::MakeBusyStatus() { return GetStatusText(); }
void CUpdaterDlg::ShowStatus(CString, BOOL) {}
void CUpdaterDlg::UpdatePageStatus() {}
void CUpdaterDlg::RedrawStatus() {}
