// The question whether to download and install newer firmware: the device's
// version beside the offered one and, when the server offers several voice-
// prompt editions, a copy of the update page's edition list to choose from.
// YES hands the chosen edition back to the page's list.
#pragma once

#include "platform/gdi/gdi_classes.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_controls.h"

class CWizard;

class CDialogNewUpdateFound : public CDialog {
 public:
  // parent: the wizard, whose update page holds the offer.
  explicit CDialogNewUpdateFound(CWnd* parent);

  CStatic m_picture;         // 1025
  CStatic m_question;        // 1026
  CStatic m_currentLabel;    // 1027
  CStatic m_newLabel;        // 1028
  CStatic m_currentVersion;  // 1029
  CStatic m_newVersion;      // 1030
  CComboBox m_voicePromptList;  // 1032
  CStatic m_voicePromptLabel;   // 1168
  CButton m_yesButton;       // IDOK
  CButton m_noButton;        // IDCANCEL

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnYesClicked();
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // The texts in the wizard's language.
  CString MessageTextNewFirmware();
  CString TextCurrentVersion();
  CString TextNewVersion();

 private:
  CWizard* Wizard() const;
  int Language() const;
  // The device's version and the offered one, as the product writes them.
  CString DeviceVersionText() const;
  CString OfferedVersionText() const;
  void CopyEditionList();

  // Declared before the controls' use ends: the font and picture outlive them.
  CFont m_boldFont;
  CBitmap m_symbol;
};
