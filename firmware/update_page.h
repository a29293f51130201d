// The FIRMWARE UPDATE page: the image file an update writes, the latest
// firmware the server offers with its voice-prompt editions, and the timers
// that check the server, download the image and watch every firmware job.
#pragma once

#include "app/wizard_page.h"
#include "firmware/job_context.h"
#include "platform/device/dfu_engine.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_controls.h"

class CUpdaterDlg;

// 1: the next server check may offer newer firmware in its prompt.
extern int g_offerNewFirmware;
// An image container held in memory for the products whose old firmware
// takes an intermediate image first (malloc'ed; null when none), and its size.
extern char* g_preUpdateImage;
extern int g_preUpdateImageSize;

class CDialogFirmwareUpdate : public CWizardPage, public DFUEngine::Callback {
 public:
  // The page's timers.
  static constexpr UINT_PTR kServerCheckTimer = 201;
  static constexpr UINT_PTR kJobWatchTimer = 203;
  static constexpr UINT_PTR kDeviceBackTimer = 205;
  static constexpr UINT_PTR kDownloadTimer = 206;

  explicit CDialogFirmwareUpdate(CWnd* parent = nullptr);
  ~CDialogFirmwareUpdate() override;

  int m_engineInUse = 0;  // 0 none, 1 or 2
  DFUEngine m_engine1;
  BOOL m_engine1Created = 0;
  DFUEngine m_engine2;
  BOOL m_engine2Created = 0;
  CFirmwareJobContext m_job;
  // 1 after the user accepted the new-firmware prompt: the download's end
  // presses UPDATE by itself. Every job end and failure clears it.
  BOOL m_autoUpdate = 0;
  int m_progressReports = 0;
  BOOL m_estimateRunning = 0;
  // The bold font of the controls: declared before them, so it outlives them.
  CFont m_boldFont;
  CStatic m_labelImageFile;      // 1027
  CEdit m_editImageFile;         // 1028, the image file to write; ACTION needs one
  CButton m_buttonBrowse;        // 1029
  CStatic m_labelVersion;        // 1030, the offered version
  CButton m_buttonDownload;      // 1031
  CComboBox m_comboVoicePrompt;  // 1032, entry i = edition i of m_job
  CStatic m_labelVoicePrompt;    // 1035
  UINT_PTR m_progressTimerId = 0;  // timer 205 while armed
  int m_settleTicks = 0;
  BOOL m_dfuManifestStarted = 0;
  CString m_processOutput;
  CStatic m_labelHint;           // 1207, the instruction

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnTimer(UINT_PTR id) override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // Entering the page: a new job record, then the server check.
  void ResetPage();
  void RefreshControls();
  // UPDATE: takes the image file and starts the job.
  void StartUpdate();
  // OK on the settings-archive failure: the job again on the USB DFU path.
  void RestartUpdate();
  void OnBrowseButton();
  void OnDownloadButton();

  // Hands the job to the route that serves the target product.
  void StartUpdateRoute();
  void RestartDfuUpdate();
  // Saves the device record of wizard (null: this page's wizard) to the
  // settings archive; TRUE when the file was written.
  BOOL ArchiveDeviceSettings(CUpdaterDlg* wizard);

  // The page's texts in the wizard's language.
  CString TextBrowseButton();
  CString TextDownloadButton();
  CString TextFirmwareToUpdate();
  CString TextLatestVersion();
  CString TextPressUpdateHint();
  CString TextVoicePromptHint();
  CString TextFirmwareFilesFilter();
  CString MessageTextPairAgain();
  CString MessageTextCameraReconnect();
  CString MessageTextPowerCycle();

  void OnDfuNotify(int, const DFUEngine::Status&) override {}
  void OnDfuProgress(int, const DFUEngine::Status&) override {}
  void OnDfuResult(int, const DFUEngine::Status&) override {}

 private:
  // The version line of an offer and the suffix of its secondary number.
  CString OfferedVersionLine();
  // Steps shared by StartUpdate and RestartUpdate: the job set to started,
  // the wizard busy, the chosen edition's language and the image file taken.
  void PrepareJobStart();
  // The pre-update image of the four products that need one, into memory.
  void FetchPreUpdateImage();
  // The folder a file dialog opens in.
  CString FileDialogFolder();
  // The image file's path in its box, its end in view.
  void ShowImageFile(const CString& path);
  void OnServerCheckTimer();
  void OnDownloadTimer();
  void OnJobWatchTimer(UINT_PTR id);
  // The end of a job: the wizard idle again and the job's texts in the status line.
  void EndJob(UINT_PTR timer);
  void HandOverJobTexts(CFirmwareJobContext& job);
  // The job of the page the wizard shows: this page's own on page 3, else the restore panel's.
  CFirmwareJobContext& CurrentJob();
};
