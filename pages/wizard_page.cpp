#include "pages/wizard_page.h"

#include "pages/wizard.h"
#include "platform/gdi/dc.h"
#include "platform/ui/cursor.h"

HBRUSH CWizardPage::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  const HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
  CWizard* wizard = GetMainDialog(this);
  if (wizard == nullptr) return brush;
  dc->SetBkMode(TRANSPARENT);
  return wizard->WhiteBrush();
}

BOOL CWizardPage::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  const CWizard* wizard = GetMainDialog(this);
  if (wizard != nullptr && wizard->m_busy) {
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    return TRUE;
  }
  return CDialog::OnSetCursor(wnd, hitTest, message);
}

// The page lies in the wizard's keyboard (Tab goes through both as one), so
// the dialog keys act for the wizard: its filter, which keeps Enter from
// reaching the "X" button, sees the page's keys first.
BOOL CWizardPage::PreTranslateMessage(MSG* msg) {
  const bool key = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
  if (CWizard* wizard = GetMainDialog(this); key && wizard != nullptr) return wizard->PreTranslateMessage(msg);
  return CDialog::PreTranslateMessage(msg);
}
