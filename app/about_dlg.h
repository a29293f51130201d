// The about box: the product logo, the product name with its version, the
// copyright line and OK, in the wizard's interface language and colours.
#pragma once

#include "platform/gdi/gdi_classes.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CUpdaterDlg;

// The program's own version, as the about box and the diagnostic report
// show it ("%d.%d%s").
constexpr int kManagerVersionMajor = 1;
constexpr int kManagerVersionMinor = 0;
constexpr const wchar_t* kManagerVersionSuffix = L"";

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();

  CStatic m_picture;
  CStatic m_title;
  CStatic m_text;
  CButton m_okButton;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;

 private:
  // The wizard that owns the box, null when it has another owner.
  CUpdaterDlg* Wizard() const;

  CFont m_boldFont;
  CBitmap m_logo;
};
