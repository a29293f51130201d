// The USB DFU sequence: the engines bound to the DFU devices, their reports
// queued from the engine's thread and handled one per message on the UI
// thread, and the activities started one after the other: reconfigure,
// download, manifest.
#include "device/hid_channel.h"
#include "device/ps_store.h"
#include "model/dfu_rules.h"
#include "pages/message_box.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "res/resource_ids.h"
#include "text/status_texts.h"

namespace {

// Fixed pause before the first DFU device list is read; Sleep blocks whichever thread calls
// RunDfuUpdate for the whole time.
constexpr DWORD kBeforeEnginesMs = 3000;
// For a loader-switch product the list is read again up to 599 more times, 1 s apart, until
// exactly one name shows: at most about ten minutes on top of the first 3 s.
constexpr int kLoaderNameAttempts = 600;
constexpr DWORD kLoaderNamePauseMs = 1000;
// In the transfer phase the pop-up comes back on the 21st counted report, since the count must
// exceed 20 before it is reset to 0.
constexpr int kPopupEveryReports = 20;
// Result codes after which a reconfigure is tried again on the second engine.
constexpr int kRetriedCodes[] = {28, 7};

// Record kinds in the callback queue: notify and result records are always queued, progress
// records only into an empty queue.
enum CallbackKind { kNotify = 0, kProgress = 1, kResult = 2 };

// True only for a code listed in kRetriedCodes; any other code goes to the ordinary result
// handling.
bool IsRetriedCode(int code) {
  for (int retried : kRetriedCodes) {
    if (code == retried) return true;
  }
  return false;
}

}  // namespace

// --- starting ---------------------------------------------------------------------------

int CDialogFirmwareUpdate::BindDfuEngines(int acceptedLoaderId) {
  // Binds each listed DFU name that is a candidate path, or that carries the accepted loader's
  // product id with the maker's vendor id; the first goes to m_engine1, every later one to
  // m_engine2, and the caller checks the count returned.
  CStringListX names;
  DFUEngine::GetUSBDeviceNames(names);
  int count = 0;
  for (CStringListX::Position at = names.GetHeadPosition(); static_cast<CStringX*>(at) != nullptr;) {
    const CStringX name = names.GetNext(at);
    const CString path(DFUTransportUSB::PathInternal(name));
    // An acceptedLoaderId of 0 turns the loader match off, so only IsDfuCandidatePath decides.
    const bool loader = acceptedLoaderId != 0 && IdsOfDfuPath(path).product == acceptedLoaderId &&
                        IdsOfDfuPath(path).vendor == kMakerVendorId;
    if (!IsDfuCandidatePath(path) && !loader) continue;
    DFUEngine& engine = ++count == 1 ? m_engine1 : m_engine2;
    engine.CreateUSB(name);
    (count == 1 ? m_engine1Created : m_engine2Created) = 1;
    // The dialog itself receives the engine's notify, progress and result reports.
    engine.SetCallback(this);
  }
  return count;
}

void CDialogFirmwareUpdate::RunDfuUpdate() {
  CWizard* wizard = GetMainDialog(this);
  CFirmwareJobContext& job = CurrentJob();
  const int productId = wizard->m_productId;
  const bool loaderProduct = IsLoaderSwitchProduct(productId);
  Sleep(kBeforeEnginesMs);
  CStringListX names;
  int listed = DFUEngine::GetUSBDeviceNames(names);
  // Products without a loader switch read the list once; a loader product that still lists more
  // than one name after the last attempt goes on to binding, where the count check decides.
  for (int attempt = 1; loaderProduct && listed != 1 && attempt < kLoaderNameAttempts; ++attempt) {
    Sleep(kLoaderNamePauseMs);
    listed = DFUEngine::GetUSBDeviceNames(names);
  }
  // Only an empty list ends the job here; its tag differs for loader products.
  if (listed == 0) return EndJobFailing(job, StatusTextCannotGetDevice, loaderProduct ? L"[8][0]" : L"[8][2]");

  // A switched loader shows its own USB id: it counts as the DFU device.
  const int count = BindDfuEngines(loaderProduct ? wizard->m_usbStatus : 0);
  // Two engines for the two-chip product, one for any other: binding two devices for a one-chip
  // product fails with "(2)" in the status.
  const int expected = productId == kTwoChipDfuProduct ? 2 : 1;
  if (count != expected) return EndJobFailing(job, StatusTextUsbNotMatch, L"(%d)", count);

  // Only engine 1 starts here; engine 2 is started later by RetryOnSecondEngine or
  // StartSecondChip.
  if (!m_engine1.StartReconfigure(false, true, CStringX(job.m_dfuImagePath))) {
    return EndJobFailing(job, StatusTextCannotGetDevice, loaderProduct ? L"[8][1]" : L"[8][3]");
  }
  // m_engineInUse selects the engine ContinueDfuSequence drives next and the slot
  // ReopenUpdatedDevice checks.
  m_engineInUse = 1;
  platform::Trace("job", "DFU reconfigure started on " + std::to_string(count) + " device(s)");
}

// --- the engine's thread ------------------------------------------------------------------

void CDialogFirmwareUpdate::OnDfuNotify(int argument, const DFUEngine::Status& status) {
  // Runs on the engine's thread, so nothing here touches the page; the record is queued and the UI
  // thread is woken by a posted message.
  QueueCallbackData(kNotify, argument, status);
}

void CDialogFirmwareUpdate::OnDfuProgress(int argument, const DFUEngine::Status& status) {
  std::size_t waiting = 0;
  {
    // The lock is held only to read the size.
    CSingleLock lock(&m_callbackLock, TRUE);
    waiting = m_callbackQueue.size();
  }
  // While any report waits, a further progress report adds nothing.
  if (waiting == 0) QueueCallbackData(kProgress, argument, status);
}

void CDialogFirmwareUpdate::OnDfuResult(int argument, const DFUEngine::Status& status) {
  QueueCallbackData(kResult, argument, status);
}

// The record is pushed under the lock and the message posted after the lock is released; each
// posted message takes one record, oldest first.
BOOL CDialogFirmwareUpdate::QueueCallbackData(int kind, int argument, const DFUEngine::Status& status) {
  {
    CSingleLock lock(&m_callbackLock, TRUE);
    m_callbackQueue.push_back(std::make_shared<CCallbackData>(CCallbackData{kind, argument, status}));
  }
  return ::PostMessageW(GetSafeHwnd(), kDfuCallbackMessage, 0, 0);
}

// --- the UI thread -----------------------------------------------------------------------

void CDialogFirmwareUpdate::ShowDfuPopup(CFirmwareJobContext& job, bool twoButtons) {
  // Only one pop-up exists at a time; an open one is left as it is.
  if (job.m_progressPopup) return;
  ShowHoldPopup(job, !twoButtons);
}

LRESULT CDialogFirmwareUpdate::OnDfuCallbackMessage(WPARAM, LPARAM) {
  std::shared_ptr<CCallbackData> record;
  {
    CSingleLock lock(&m_callbackLock, TRUE);
    // A message whose record was already taken finds the queue empty and does nothing.
    if (m_callbackQueue.empty()) return 0;
    record = m_callbackQueue.front();
    m_callbackQueue.pop_front();
  }
  CWizard* wizard = GetMainDialog(this);
  CFirmwareJobContext& job = CurrentJob();
  const int productId = wizard->m_productId;
  const bool popups = !ShowsNoDfuPopup(productId);
  const DFUEngine::Status& status = record->status;
  switch (record->kind) {
    // A notify record goes back through OnDfuProgress, so it returns as a progress record on a
    // later message, and only when no other record waits.
    case kNotify: OnDfuProgress(record->argument, status); break;
    case kProgress:
      switch (status.phase) {
        case DFUEngine::phaseTransfer:
          job.m_state = JOB_WRITING;
          // On a device in its normal USB form the hold pop-up is shown once and the tick counters
          // restart; otherwise the reports are counted.
          if (wizard->m_usbStatus > 0 && wizard->m_usbStatus < kUsbStatusUpdateMode && !job.m_progressPopup) {
            if (popups) ShowDfuPopup(job, false);
            job.m_ticks = 0;
            job.m_idleTicks = 0;
          } else if (m_progressReports >= 0) {
            // Stopping the estimate makes EstimateWriting count idle ticks instead of advancing
            // the bar.
            m_estimateRunning = 0;
            if (popups && ++m_progressReports > kPopupEveryReports) {
              m_progressReports = 0;
              ShowDfuPopup(job, false);
            }
            job.m_ticks = 0;
            job.m_idleTicks = 0;
          }
          break;
        case DFUEngine::phaseDfuMode:
          if (productId != kTwoChipDfuProduct) job.CloseProgressPopup();
          break;
        case DFUEngine::phaseManifest:
          // The flag lets ContinueDfuSequence start timer 205 after the manifest; JOB_WRITTEN
          // moves the estimate to EstimateRestart, whose 98 % count starts at 0.
          m_dfuManifestStarted = 1;
          job.m_state = JOB_WRITTEN;
          m_settleTicks = 0;
          if (popups) ShowDfuPopup(job, true);
          job.m_ticks = 0;
          job.m_idleTicks = 0;
          break;
        case DFUEngine::phaseRestart:
          // A nonzero timer id means timer 205 already runs, so it is never started twice.
          if (m_progressTimerId == 0) m_progressTimerId = SetTimer(kDeviceBackTimer, kDeviceBackPeriodMs);
          break;
        default: break;
      }
      break;
    case kResult: {
      const int code = status.result.GetCode();
      // A retried code is first written as a failure by RetryOnSecondEngine; the job then either
      // ends or goes on on engine 2.
      if (status.activity == DFUEngine::activityReconfigureDfu && IsRetriedCode(code)) {
        RetryOnSecondEngine(job);
      } else if (!status.result) {
        // A failure the engine reports otherwise ends the job: nothing else would.
        EndJobFailing(job, StatusTextCannotUpdateFirmware);
      }
      // A failed result is queued again as a progress report when no other record waits, so its
      // phase is still handled.
      if (status.result) {
        ContinueDfuSequence(status);
      } else {
        OnDfuProgress(record->argument, status);
      }
      break;
    }
    default: break;
  }
  return 0;
}

void CDialogFirmwareUpdate::RetryOnSecondEngine(CFirmwareJobContext& job) {
  CWizard* wizard = GetMainDialog(this);
  WriteJobFailure(job, StatusTextCannotUpdateFirmware);
  job.m_failed = 1;
  // The two-chip product and a job already on engine 2 have no further engine: the job ends short
  // of 100 %, which the job watch takes as a failure.
  if (wizard->m_productId == kTwoChipDfuProduct || m_engineInUse == 2) {
    job.m_finished.store(1, std::memory_order_release);
    m_autoUpdate = 0;
    return;
  }
  if (!m_engine2.StartReconfigure(false, true, CStringX(job.m_dfuImagePath))) {
    return EndJobFailing(job, StatusTextCannotGetDevice);
  }
  TakeSecondEngine(job);
  platform::Trace("job", "DFU reconfigure tried again on the second engine");
}

void CDialogFirmwareUpdate::StartEstimateAgain(CFirmwareJobContext& job) {
  // Restarts the report count and the estimate from tick 0, for the first engine and the second
  // alike.
  m_progressReports = 0;
  m_estimateRunning = 1;
  job.m_idleTicks = 0;
  job.m_ticks2 = 0;
  job.m_ticks = 0;
}

void CDialogFirmwareUpdate::TakeSecondEngine(CFirmwareJobContext& job) {
  m_engineInUse = 2;
  job.m_failed = 0;
  StartEstimateAgain(job);
  // 50 % is set before JOB_RECONFIGURING hands the bar back to the estimate.
  job.m_progress = 50;
  job.m_state = JOB_RECONFIGURING;
}

void CDialogFirmwareUpdate::ContinueDfuSequence(const DFUEngine::Status& status) {
  CFirmwareJobContext& job = CurrentJob();
  m_progressReports = 0;
  m_estimateRunning = 1;
  DFUEngine& engine = m_engineInUse == 2 ? m_engine2 : m_engine1;
  bool started = true;
  // Chains the activities: a finished reconfigure starts the download of the same image, a
  // finished download the manifest; any other finished activity starts timer 205 once the manifest
  // phase was seen.
  switch (status.activity) {
    case DFUEngine::activityReconfigure:
      // Only after the plain reconfigure is the pop-up closed here.
      job.CloseProgressPopup();
      started = engine.StartDownload(CStringX(job.m_dfuImagePath));
      break;
    case DFUEngine::activityReconfigureDfu: started = engine.StartDownload(CStringX(job.m_dfuImagePath)); break;
    case DFUEngine::activityDownload: started = engine.StartManifest(); break;
    default:
      if (m_progressTimerId == 0 && m_dfuManifestStarted) {
        m_progressTimerId = SetTimer(kDeviceBackTimer, kDeviceBackPeriodMs);
      }
      break;
  }
  // An activity that fails to start ends the job.
  if (!started) EndJobFailing(job, StatusTextCannotUpdateFirmware);
}
