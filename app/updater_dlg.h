// The wizard window.
#pragma once

#include "platform/ui/dialog.h"

class CUpdaterDlg : public CDialog {
 public:
  explicit CUpdaterDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
};
