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
