// The FIRMWARE UPDATE page: the image file an update writes, the latest
// firmware the server offers with its voice-prompt editions, and the timers
// that check the server, download the image and watch every firmware job.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "firmware/job_context.h"
#include "pages/wizard_page.h"
#include "platform/device/dfu_engine.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/thread.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_controls.h"

class CWizard;
struct RouteJob;
struct ProgressBudget;
struct CatalogueOffer;
namespace platform {
class ThreadRecord;
}

// 1: the next server check may offer newer firmware in its prompt.
extern int g_offerNewFirmware;
// An image container held in memory for the products whose old firmware
// takes an intermediate image first (malloc'ed; null when none), and its size.
extern char* g_preUpdateImage;
extern int g_preUpdateImageSize;
// The wizard and the job record of the job dispatched last.
extern CWizard* g_routeMainDialog;
extern CFirmwareJobContext* g_routeJob;
// Ticks the job watch withholds from the estimate of the products that lose them.
extern int g_progressHoldTicks;

class CDialogFirmwareUpdate : public CWizardPage, public DFUEngine::Callback {
 public:
  // The page's timers.
  static constexpr UINT_PTR kServerCheckTimer = 201;
  static constexpr UINT_PTR kJobWatchTimer = 203;
  static constexpr UINT_PTR kDeviceBackTimer = 205;
  static constexpr UINT kDeviceBackPeriodMs = 500;
  static constexpr UINT_PTR kDownloadTimer = 206;
  static constexpr int kDownloadButtonId = 1031;
  // The message that hands an engine report to the UI thread.
  static constexpr UINT kDfuCallbackMessage = WM_USER + 1;

  // One report of a DFU engine, copied on the engine's thread.
  struct CCallbackData {
    int kind = 0;  // 0 notification, 1 progress, 2 result
    int argument = 0;
    DFUEngine::Status status;
  };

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
  std::atomic<BOOL> m_autoUpdate{0};
  std::atomic<int> m_progressReports{0};
  std::atomic<BOOL> m_estimateRunning{0};
  // The bold font of the controls: declared before them, so it outlives them.
  CFont m_boldFont;
  CStatic m_labelImageFile;      // 1027
  CEdit m_editImageFile;         // 1028, the image file to write; ACTION needs one
  CButton m_buttonBrowse;        // 1029
  CStatic m_labelVersion;        // 1030, the offered version
  CButton m_buttonDownload;      // 1031
  CComboBox m_comboVoicePrompt;  // 1032, entry i = edition i of m_job
  CStatic m_labelVoicePrompt;    // 1035
  std::atomic<UINT_PTR> m_progressTimerId{0};  // timer 205 while armed
  int m_settleTicks = 0;
  // Since when timer 205 has missed a route's written device (none: it has not).
  std::optional<DWORD> m_deviceMissingSince;
  // Timer 205 found another unit of the product in place of the recognised one.
  bool m_otherUnitBack = false;
  BOOL m_dfuManifestStarted = 0;
  CString m_processOutput;
  // How long the external flash loader may run (real time).
  DWORD m_loaderTimeLimitMs = 600000;
  CStatic m_labelHint;           // 1207, the instruction

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void OnTimer(UINT_PTR id) override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  // Entering the page: a new job record, then the server check.
  void ResetPage();
  void RefreshControls();
  // The instruction shown only while what it says holds: nothing without an
  // offer, and "Press [UPDATE]" only while UPDATE can be pressed.
  void ShowHint();
  // An image file is named, so UPDATE can start.
  bool HasImageFile();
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
  BOOL ArchiveDeviceSettings(CWizard* wizard);
  // Asks a running route to stop and waits for it (bounded).
  void StopRouteWorker();
  // Asks the route worker to stop between two steps; it may still be running.
  void CancelRoute();
  // TRUE once the written device can be reached again (timer 205).
  BOOL ReopenUpdatedDevice();
  // Ends the running job as failed when its external loader never started.
  void FailStalledUpdate();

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

  // The USB DFU path (dfu_detection.cpp, dfu_sequence.cpp).
  BOOL IsDfuImageForDevice();
  BOOL IsOfferedFirmwareNewer();
  // Binds the engines and starts the reconfigure; ends the job when it cannot.
  void RunDfuUpdate();
  // The engine's slots, on its thread: each report is queued for the UI thread.
  void OnDfuNotify(int argument, const DFUEngine::Status& status) override;
  void OnDfuProgress(int argument, const DFUEngine::Status& status) override;
  void OnDfuResult(int argument, const DFUEngine::Status& status) override;
  BOOL QueueCallbackData(int kind, int argument, const DFUEngine::Status& status);
  // WM_USER+1: one queued report handled.
  LRESULT OnDfuCallbackMessage(WPARAM wParam, LPARAM lParam);
  void ContinueDfuSequence(const DFUEngine::Status& status);

  std::deque<std::shared_ptr<CCallbackData>> m_callbackQueue;
  CCriticalSection m_callbackLock;

 private:
  // The version line of an offer and the suffix of its secondary number.
  CString OfferedVersionLine();
  bool NothingOffered() const;
  // Steps shared by StartUpdate and RestartUpdate: the job set to started,
  // the wizard busy, the chosen edition's language and the image file taken.
  void PrepareJobStart();
  // The pre-update image of the four products that need one, into memory.
  void FetchPreUpdateImage();
  // The pre-update image handed to the route that starts (empty: none).
  static std::vector<BYTE> TakePreUpdateImage();
  // The folder a file dialog opens in.
  CString FileDialogFolder();
  // The image file's path in its box, its end in view.
  void ShowImageFile(const CString& path);
  void OnServerCheckTimer();
  void OnDownloadTimer();
  // The job watch (job_watch.cpp).
  void OnJobWatchTimer(UINT_PTR id);
  void OnDeviceBackTimer();
  void EndDeviceBackWait(CFirmwareJobContext& job, CString (*reason)(int language));
  void StartSecondChip(CFirmwareJobContext& job);
  // The camera's card file onto its card; false (the job ended failing) when it did not get there.
  bool HandCameraFileOver(CFirmwareJobContext& job);
  void EstimateProgress(CFirmwareJobContext& job, UINT_PTR timer);
  void EstimateWriting(CFirmwareJobContext& job, const ProgressBudget& budget, UINT_PTR timer);
  void EstimateRestart(CFirmwareJobContext& job, const ProgressBudget& budget);
  void ShowJobPopup(CFirmwareJobContext& job, const CString& text, bool withOk, SIZE size);
  void ShowHoldPopup(CFirmwareJobContext& job, bool oneButton);
  void ShowResultBox(const CFirmwareJobContext& job, const CString& successText);
  // The end of a job: the wizard idle again, then by result the box and the
  // page that follows. True when the recognition that followed a restore
  // found the archived settings refused: its failure is the job's outcome.
  bool EndJob(UINT_PTR timer);
  // The job's texts into the status line, emptied in the job; a warning
  // while the job is failed or when it ended as a failure.
  void HandOverJobTexts(CFirmwareJobContext& job, bool failedEnd);
  // The job of the page the wizard shows: this page's own on page 3, else the restore panel's.
  CFirmwareJobContext& CurrentJob();

  // The dispatcher's steps (route_dispatcher.cpp).
  void PrepareDispatch(CFirmwareJobContext& job);
  // The failure texts "%s. %s" + tag (a "%d" in the tag takes number).
  void WriteJobFailure(CFirmwareJobContext& job, const std::function<CString(int language)>& reason, const wchar_t* tag = L"",
                       int number = 0);
  // Ends the job before any route ran: its failure texts, finished.
  void FailDispatch(CFirmwareJobContext& job, const std::function<CString(int language)>& reason, const wchar_t* tag = L"");
  void StartRouteWorker(CFirmwareJobContext& job, void (*worker)(RouteJob job));
  bool IsRecognisedUnitPresent();
  void SendLoaderCommand();
  bool SwitchToLoader();
  // The USB DFU path of the dispatcher; restart: the retry after a failed
  // settings archive (no step tags, no archive).
  void RunUsbDfuPath(CFirmwareJobContext& job, bool restart = false);
  // Ends the job as a failure: texts "%s. %s" + tag (with number for a %d tag).
  void EndJobFailing(CFirmwareJobContext& job, const std::function<CString(int language)>& reason, const wchar_t* tag = L"",
                     int number = 0);
  // The model name the catalogue lists the device under.
  CString CatalogueModelName();
  void TakeCatalogueOffer(const CatalogueOffer& offer);
  // The DFU device names the engine lists, bound to the engines; their number.
  int BindDfuEngines(int acceptedLoaderId);
  void ShowDfuPopup(CFirmwareJobContext& job, bool twoButtons);
  // A refused reconfigure: once more on the second engine, or the end.
  void RetryOnSecondEngine(CFirmwareJobContext& job);
  // The estimate's counters from the start.
  void StartEstimateAgain(CFirmwareJobContext& job);
  // The job goes on with the second engine's reconfigure (at 50 %).
  void TakeSecondEngine(CFirmwareJobContext& job);

  std::shared_ptr<platform::ThreadRecord> m_routeThread;
  std::shared_ptr<std::atomic<bool>> m_routeCancel;
};
