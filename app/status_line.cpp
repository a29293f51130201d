// The status line: its text in all thirteen languages and its colour.
#include "app/updater_dlg.h"
#include "text/status_texts.h"

namespace {

using StatusComposer = CString (*)(int page, int usbStatus, int language);

// Stores the page's status of one kind in every language; returns the current one.
CString ComposeStatus(CUpdaterDlg& wizard, StatusComposer compose) {
  return SetStatusTexts(wizard,
                        [&](int language) { return compose(wizard.m_currentPage, wizard.m_usbStatus, language); });
}

}  // namespace

CString CUpdaterDlg::MakeReadyStatus() { return ComposeStatus(*this, StatusTextReady); }
CString CUpdaterDlg::MakeBusyStatus() { return ComposeStatus(*this, StatusTextInProgress); }

// Shows text as it is, without storing it; any nonzero warning is the warning colour.
void CUpdaterDlg::ShowStatus(CString text, BOOL warning) {
  m_statusNormal = warning == 0;
  m_statusBox.SetWindowText(L"");
  m_statusLine.SetWindowText(text);
}

void CUpdaterDlg::UpdatePageStatus() { ShowStatus(MakeReadyStatus(), 0); }

// The stored text in the current language, in the colour it had.
void CUpdaterDlg::RedrawStatus() {
  m_statusBox.SetWindowText(L"");
  m_statusLine.SetWindowText(GetStatusText());
}
