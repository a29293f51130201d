// A page of the wizard: a child dialog inside the wizard's page frame. Every
// page shows the wizard's white background and the wait cursor while the
// wizard is busy; a page with colours of its own starts from these. Its keys
// are the wizard's: the wizard's key filter sees them before the dialog keys.
#pragma once

#include "platform/ui/dialog.h"

class CWizardPage : public CDialog {
 public:
  using CDialog::CDialog;

  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
  BOOL PreTranslateMessage(MSG* msg) override;
};
