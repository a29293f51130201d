// The WELCOME page: one picture button that starts recognition, and the
// program's check for a newer version of itself.
#pragma once

#include "net/http_download.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/dialog.h"

class CDialogDeviceSelection : public CDialog {
 public:
  explicit CDialogDeviceSelection(CWnd* parent = nullptr);

  BOOL m_updateListFetched = 0;
  CString m_installerName;
  CString m_installerPath;
  CDownloadProgress m_downloadProgress;
  CBitmapButton m_startButton;  // 1032

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void EnterPage();
  void Relayout();
  void OnStartButton();
  void OnTimer(UINT_PTR id) override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
