// The dispatcher: every firmware job, an update or a restore, starts here on
// the UI thread. It prepares the job record and hands the job to the route
// worker that serves the target product, after the HID checks some products
// need first.
#include <cstdlib>

#include "device/device_scans.h"
#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "firmware/route_workers.h"
#include "model/dfu_rules.h"
#include "model/firmware_version.h"
#include "model/update_routes.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/thread.h"
#include "platform/ui/cursor.h"
#include "text/status_texts.h"

// Written by StartRouteWorker right before the worker thread starts, so they name the wizard and
// the job record of the last route started.
CWizard* g_routeMainDialog = nullptr;
CFirmwareJobContext* g_routeJob = nullptr;

namespace {

// The HID block command that SendLoaderCommand sends; its reply is never read.
constexpr BYTE kLoaderCommand = 14;
// Waits of the loader switch: after the command and before recognition, three sleeps that add up
// to 10000 ms, and one before the DFU path.
constexpr DWORD kAfterLoaderCommandMs = 3000;
constexpr DWORD kLoaderSwitchWaitsMs[] = {3000, 4000, 3000};
constexpr DWORD kBeforeDfuPathMs = 1000;
// How long a route thread from an earlier job may take to end before the new job fails.
constexpr DWORD kOldRouteWaitMs = 15000;

}  // namespace

// --- preparing and ending ------------------------------------------------------------

void CDialogFirmwareUpdate::WriteJobFailure(CFirmwareJobContext& job, const std::function<CString(int language)>& reason,
                                            const wchar_t* tag, int number) {
  CWizard* wizard = GetMainDialog(this);
  // Page and USB status are copied before the lambda, which SetAll calls per language. The suffix
  // is formatted once: tag L" (%d)" with number 7 gives " (7)", and the default empty tag gives
  // none.
  const int page = wizard->m_currentPage;
  const int usbStatus = wizard->m_usbStatus;
  const CString suffix = CString::Formatted(tag, number);
  job.m_messages.SetAll([&](int language) {
    return CString::Formatted(L"%s. %s%s", StatusTextFailed(page, usbStatus, language), reason(language), suffix);
  });
}

void CDialogFirmwareUpdate::FailDispatch(CFirmwareJobContext& job, const std::function<CString(int language)>& reason,
                                         const wchar_t* tag) {
  WriteJobFailure(job, reason, tag);
  // Release store: a thread that reads m_finished with acquire also sees the texts written above.
  // m_failed stays as PrepareDispatch left it, and clearing auto-update stops a finished download
  // from starting another job.
  job.m_finished.store(1, std::memory_order_release);
  m_autoUpdate = 0;
  platform::Trace("job", "the job ends before a route starts");
}

void CDialogFirmwareUpdate::EndJobFailing(CFirmwareJobContext& job, const std::function<CString(int language)>& reason,
                                          const wchar_t* tag, int number) {
  WriteJobFailure(job, reason, tag, number);
  // Unlike FailDispatch, this marks the job failed itself and leaves m_autoUpdate as it is.
  job.m_failed = 1;
  job.m_finished.store(1, std::memory_order_release);
  platform::Trace("job", "the DFU job ends as a failure");
}

void CDialogFirmwareUpdate::PrepareDispatch(CFirmwareJobContext& job) {
  CWizard* wizard = GetMainDialog(this);
  const int page = wizard->m_currentPage;
  const int usbStatus = wizard->m_usbStatus;
  job.SetProduct(wizard->m_productId);
  job.m_failed = 0;
  // The in-progress text names the firmware check on the firmware update page, and the backup
  // firmware check on any other page.
  job.m_messages.SetAll([&](int language) {
    return CString::Formatted(L"%s %s", StatusTextInProgress(page, usbStatus, language),
                              page == PAGE_FIRMWARE_UPDATE ? StatusTextCheckingFirmware(language)
                                                           : StatusTextCheckingBackupFirmware(language));
  });
  job.m_progress = 0;
  job.m_finished = 0;
  job.m_userActionPending = 0;
  job.CloseProgressPopup();
  // m_failed ends at 1: the prepared job counts as failed until later code changes it.
  job.m_failed = 1;
  // The device-back watch starts over, with no settle ticks and no time since the device went
  // missing.
  m_settleTicks = 0;
  m_deviceMissingSince.reset();
}

void CDialogFirmwareUpdate::StartRouteWorker(CFirmwareJobContext& job, void (*worker)(RouteJob job)) {
  CWizard* wizard = GetMainDialog(this);
  // A route still running from an earlier job must not write into this one.
  if (m_routeThread && !platform::WaitForThread(m_routeThread, kOldRouteWaitMs)) {
    FailDispatch(job, StatusTextCannotUpdateFirmware);
    return;
  }
  // Page, USB status, handles and device record are copied at start. The atomics and the backup
  // flag are shared by pointer, so the page and the wizard must outlive the worker.
  RouteJob route;
  route.job = &job;
  route.progressReports = &m_progressReports;
  route.estimateRunning = &m_estimateRunning;
  route.autoUpdate = &m_autoUpdate;
  route.backupFailedPending = &wizard->m_backupFailedPending;
  route.currentPage = wizard->m_currentPage;
  route.usbStatus = wizard->m_usbStatus;
  route.productId = job.m_productId;
  route.hidHandle = wizard->m_hidHandle;
  route.hidHandle2 = wizard->m_hidHandle2;
  route.imagePath = job.m_dfuImagePath;
  route.record = wizard->m_deviceSettings;
  route.firmwareLanguage = wizard->m_firmwareLanguage;
  route.voicePromptEditions = m_comboVoicePrompt.GetCount();
  // Takes the global image and leaves the global empty, so only this route receives it.
  route.preUpdateImage = TakePreUpdateImage();
  route.loaderTimeLimitMs = m_loaderTimeLimitMs;
  route.closeWizardHandles = [wizard] { wizard->CloseDeviceHandles(); };
  route.watchForDevice = [this, page = GetSafeHwnd()] {
    UINT_PTR none = 0;
    // Armed once: a timer still running from an earlier job is kept.
    if (m_progressTimerId.load() == none) {
      const UINT_PTR id = ::SetTimer(page, kDeviceBackTimer, kDeviceBackPeriodMs, nullptr);
      // The id is stored only while the slot still holds 0, so two racing callers cannot both set
      // it.
      m_progressTimerId.compare_exchange_strong(none, id);
    }
  };
  // A fresh flag per job: cancelling this route leaves any earlier flag untouched, and the other
  // way round.
  m_routeCancel = std::make_shared<std::atomic<bool>>(false);
  route.cancel = m_routeCancel;
  g_routeMainDialog = wizard;
  g_routeJob = &job;
  platform::Trace("job", "route worker starts for " + platform::HexId(route.productId));
  // The route is moved into the thread, which passes it on to the worker by value.
  m_routeThread = platform::StartThread([worker, route = std::move(route)]() mutable { worker(std::move(route)); });
}

std::vector<BYTE> CDialogFirmwareUpdate::TakePreUpdateImage() {
  // Copies the buffer when it holds bytes, then frees and clears the globals in every case; with a
  // null pointer or size 0 the result is empty.
  std::vector<BYTE> image;
  if (g_preUpdateImage != nullptr && g_preUpdateImageSize > 0) {
    image.assign(g_preUpdateImage, g_preUpdateImage + g_preUpdateImageSize);
  }
  std::free(g_preUpdateImage);
  g_preUpdateImage = nullptr;
  g_preUpdateImageSize = 0;
  return image;
}

// Every wait of a worker asked to stop returns at once (its sleeps, its
// device reads, its messages to this page), so it ends within a step; the
// job record and the wizard it writes into stay until it has.
void CDialogFirmwareUpdate::StopRouteWorker() {
  if (!m_routeThread) return;
  // Cancel first, so the wait ends once the worker leaves its current step; the wait itself has no
  // limit.
  CancelRoute();
  platform::WaitForThread(m_routeThread, INFINITE);
  m_routeThread.reset();
}

void CDialogFirmwareUpdate::CancelRoute() {
  if (m_routeCancel) *m_routeCancel = true;
  platform::RequestThreadStop(m_routeThread);
}

// --- the HID steps before some routes --------------------------------------------------

// The recognised product's vendor interfaces again, and its version against
// the device record: false when it is missing or another version answers.
bool CDialogFirmwareUpdate::IsRecognisedUnitPresent() {
  CWizard* wizard = GetMainDialog(this);
  // Handles are closed and opened again, so the check talks to the unit attached now.
  wizard->CloseDeviceHandles();
  if (!OpenProductInterfaces(wizard->m_productId, &wizard->m_hidHandle, &wizard->m_hidHandle2)) return false;
  BYTE reply[kBlockReplySize] = {};
  // Fallback used when the identity command gets no answer; a reply fills the fields from bytes 3
  // to 6 in declaration order.
  FirmwareVersion device{1, 0, 0, 0, 0};
  if (HidBlockCommand(&wizard->m_hidHandle, kHidIdentityCommand, 0, reply)) {
    device = FirmwareVersion{reply[3], reply[4], reply[5], reply[6], 0};
  }
  const FirmwareVersion& recorded = wizard->m_deviceSettings.m_firmware;
  return CompareFirmwareVersions(recorded.major, recorded.minor, recorded.secondaryType, recorded.secondary,
                                 device.major, device.minor, device.secondaryType, device.secondary, FALSE) == 0;
}

void CDialogFirmwareUpdate::SendLoaderCommand() {
  CWizard* wizard = GetMainDialog(this);
  // Recognition may have left the product's interfaces closed.
  if (wizard->m_hidHandle == nullptr) {
    wizard->CloseDeviceHandles();
    OpenProductInterfaces(wizard->m_productId, &wizard->m_hidHandle, &wizard->m_hidHandle2);
  }
  BYTE reply[kBlockReplySize] = {};
  // Result and reply are ignored; whether the device switched is judged afterwards, by the
  // caller's recognition or by the USB status.
  HidBlockCommand(&wizard->m_hidHandle, kLoaderCommand, 0, reply);
}

// --- the dispatcher ----------------------------------------------------------------------

void CDialogFirmwareUpdate::StartUpdateRoute() {
  CWizard* wizard = GetMainDialog(this);
  CFirmwareJobContext& job = CurrentJob();
  PrepareDispatch(job);
  const RouteFacts& facts = RouteFactsOf(job.m_route);
  // Pre-steps run on the UI thread and block it. The first costs 3000 ms after the command plus a
  // recognition; the second is SwitchToLoader.
  switch (facts.preStep) {
    case RoutePreStep::LoaderCommandThenIdentity:
      SendLoaderCommand();
      wizard->ResetDeviceHandles();
      Sleep(kAfterLoaderCommandMs);
      // A failure here ends the job before any route runs, with m_failed as prepared.
      if (!IsRecognisedUnitPresent()) return FailDispatch(job, StatusTextNotRecognizedDevice);
      break;
    case RoutePreStep::LoaderSwitch:
      if (!SwitchToLoader()) return FailDispatch(job, StatusTextNotRecognizedDevice);
      break;
    case RoutePreStep::None: break;
  }
  // The DFU path runs from here on the UI thread, and other routes need a worker; a route with
  // neither fails as one that cannot update.
  if (facts.sequence == RouteSequence::DfuPath) return RunUsbDfuPath(job);
  if (RouteWorker worker = WorkerOf(job.m_route)) return StartRouteWorker(job, worker);
  FailDispatch(job, StatusTextCannotUpdateFirmware);
}

void CDialogFirmwareUpdate::RestartDfuUpdate() {
  CFirmwareJobContext& job = CurrentJob();
  // Skips the pre-steps and restarts only the DFU path.
  PrepareDispatch(job);
  RunUsbDfuPath(job, true);
}

bool CDialogFirmwareUpdate::SwitchToLoader() {
  CWizard* wizard = GetMainDialog(this);
  const HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  bool switched = true;
  // Already at or past update mode: no command, only waits, 1000 ms here and 1000 ms below, 2000
  // ms in all.
  if (wizard->m_usbStatus >= kUsbStatusUpdateMode) {
    Sleep(kBeforeDfuPathMs);
  } else {
    switched = IsRecognisedUnitPresent();
    if (switched) {
      SendLoaderCommand();
      // Gives the device 10000 ms to come back as its loader; usbStatus then takes the loader id
      // when LoaderUsbIdOf returns one other than 0.
      for (DWORD wait : kLoaderSwitchWaitsMs) Sleep(wait);
      if (const int loader = LoaderUsbIdOf(wizard->m_usbStatus)) wizard->m_usbStatus = loader;
    }
  }
  if (switched) Sleep(kBeforeDfuPathMs);
  // The wait cursor stays up through every sleep and is restored on both outcomes.
  SetCursor(previous);
  return switched;
}
