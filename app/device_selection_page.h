// The WELCOME page: one picture button that starts recognition, and the
// program's check for a newer version of itself.
#pragma once

#include <memory>

#include "app/own_update_check.h"
#include "pages/wizard_page.h"
#include "platform/thread.h"
#include "platform/ui/common_controls.h"

class CDialogDeviceSelection : public CWizardPage {
 public:
  // Timers of the page: the update check (once the page is painted) and the
  // installer download's progress.
  static constexpr UINT_PTR kUpdateCheckTimer = 101;
  static constexpr UINT kUpdateCheckDelayMs = 100;
  static constexpr UINT_PTR kDownloadTimer = 102;
  static constexpr UINT kDownloadTimerMs = 1000;

  explicit CDialogDeviceSelection(CWnd* parent = nullptr);
  ~CDialogDeviceSelection() override;

  // The update list was fetched with a non-empty body in this run.
  BOOL m_updateListFetched = 0;
  CString m_installerName;
  CString m_installerPath;
  // The running installer download, shared with its thread; null when none runs.
  std::shared_ptr<InstallerDownload> m_download;
  std::shared_ptr<platform::ThreadRecord> m_downloadThread;
  CBitmapButton m_startButton;  // 1032

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void EnterPage();
  void Relayout();
  void OnStartButton();
  void OnTimer(UINT_PTR id) override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // --- the own update check (app/own_update_check.cpp) -------------------------
  // Timer 101: fetches the list and offers a newer version.
  void CheckForManagerUpdate();
  // Timer 102: shows the download's progress and ends it once the thread reports.
  void OnDownloadTimer();

  // Texts in the wizard's current language, or in the language given.
  CString MessageTextNewVersion(int major, int minor, int build);
  CString StatusTextDownloadingUpdate(int language) const;
  CString TextUpdateFileFilter() const;

 private:
  // The prompt, then Save As; true when the download has started.
  bool OfferManagerUpdate(const ManagerUpdateOffer& offer);
  bool AskForInstallerPath(CString* path);
  void StartInstallerDownload(const CString& path);
  void FinishInstallerDownload(const InstallerDownload& download);
};
