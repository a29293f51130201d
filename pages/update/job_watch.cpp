// The job watch: once a second (timer 203) it turns the running job's state
// into an estimated progress, its texts into the status line, shows the
// pop-ups in which the device needs the user, and ends the job; timer 205
// waits for the device to come back after it was written.
#include <algorithm>

#include "device/device_scans.h"
#include "device/hid_channel.h"
#include "device/hid_recognition.h"
#include "device/ps_recognition.h"
#include "firmware/camera_files.h"
#include "model/job_progress.h"
#include "model/update_routes.h"
#include "pages/message_box.h"
#include "pages/recognition/recognition_page.h"
#include "pages/restore/restore_panel.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/file_api.h"
#include "platform/ui/window.h"
#include "res/resource_ids.h"
#include "text/common_words.h"
#include "text/firmware_update_texts.h"
#include "text/status_texts.h"

// Ticks withheld from the estimate for products WithholdsEstimateTicks names: one in the transfer
// phase, three in the restart phase; JOB_RECONFIGURING resets it to 0.
int g_progressHoldTicks = 0;

namespace {

// Pop-up and box sizes in pixels; ShowJobPopup also centres the pop-up over the wizard with them.
constexpr SIZE kHoldPopupSize{400, 110};
constexpr SIZE kBackupPopupSize{500, 180};
constexpr SIZE kNotConnectedBoxSize{400, 165};
constexpr int kWarningSymbol = 1;
constexpr int kInformationSymbol = 0;
// At one tick a second, the 11th tick at 98 % ends the USB DFU job as a success.
constexpr int kSettleTicksToSucceed = 10;
constexpr int kTwoChipHalf = 50;
constexpr int kLastEstimatedPercent = 99;
// The name the card file takes in the root of the camera's card.
constexpr const wchar_t* kCameraCardTarget = L"tepq7_100.bin";
// How long timer 205 looks for a route's written device before the job ends
// as a failure (the USB DFU path settles on its own instead).
constexpr DWORD kDeviceBackLimitMs = 120000;

// One row per success box kind: the symbol and size of the modal box ShowResultBox shows.
struct ResultBox {
  SuccessBox box;
  int symbol;
  SIZE size;
};
constexpr ResultBox kResultBoxes[] = {
    {SuccessBox::PairAgain, kWarningSymbol, {530, 160}},
    {SuccessBox::PowerCycle, kInformationSymbol, {380, 145}},
    {SuccessBox::CameraReconnect, kWarningSymbol, {550, 180}},
};

// Only ids 1 to 0x7FFF count as a device back; 0 from an empty slot does not.
bool IsNormalUsbId(int id) { return id >= 1 && id <= 0x7FFF; }

}  // namespace

// --- timer 203 ---------------------------------------------------------------------------

void CDialogFirmwareUpdate::OnJobWatchTimer(UINT_PTR id) {
  CWizard* wizard = GetMainDialog(this);
  CFirmwareJobContext& job = CurrentJob();
  const bool ended = job.m_finished.load(std::memory_order_acquire) != 0;
  // A job that ends short of 100 % failed, whatever its failed flag says.
  const bool endedFailing = ended && job.m_progress != 100;
  if (ended) {
    // EndJob returns true only after a success whose restored settings the recognition refused.
    if (EndJob(id)) {
      // The recognition's failure stands, in the warning colour: the job's
      // success texts would hide that the settings did not go back.
      job.m_messages.Clear();
      wizard->RefreshControls();
      return;
    }
  } else if (job.m_progress >= 0) {
    // A negative progress keeps the bar where it is.
    EstimateProgress(job, id);
    const int productId = job.m_productId;
    int shown = job.m_progress;
    // The two-chip product shows each engine as half the bar: 40 % on engine 1 reads 20, on engine
    // 2 it reads 70.
    if (productId == kTwoChipDfuProduct) shown = shown / 2 + (m_engineInUse == 2 ? kTwoChipHalf : 0);
    wizard->m_progress = shown;
  }
  // Texts are handed over on every tick, including the one that ended the job.
  HandOverJobTexts(job, endedFailing);
}

void CDialogFirmwareUpdate::EstimateProgress(CFirmwareJobContext& job, UINT_PTR timer) {
  const int productId = job.m_productId;
  const ProgressBudget budget = ProgressBudgetFor(productId);
  // Maps the job state to a progress figure; states before the image check stay at 1 %.
  switch (job.m_state.load()) {
    case JOB_IDLE:
    case JOB_SERVER_CHECK:
    case JOB_DOWNLOADING:
    case JOB_STARTED:
    case JOB_IMAGE_READ: job.m_progress = 1; break;
    case JOB_IMAGE_CHECKED:
      job.m_progress = CheckedImageProgress(productId);
      job.m_idleTicks = 0;
      break;
    case JOB_RECONFIGURING:
      g_progressHoldTicks = 0;
      if (!job.m_progressPopup) {
        // Ticks stop at the pre budget and the bar at 15 %: with pre 10, main 60 and post 30, tick
        // 3 gives 3*100/100+5 = 8 %.
        job.m_ticks = std::min(job.m_ticks + 1, budget.pre);
        job.m_progress = std::min(job.m_ticks * 100 / (budget.pre + budget.main + budget.post) + 5, 15);
      }
      break;
    case JOB_WRITING: EstimateWriting(job, budget, timer); break;
    case JOB_WRITTEN: EstimateRestart(job, budget); break;
    case JOB_BACKUP_FAILED:
      // The open pop-up keeps later ticks in this state from showing it again.
      if (!job.m_progressPopup) {
        ShowJobPopup(job, MessageTextBackupFileFailed(GetMainDialog(this)->m_language), true, kBackupPopupSize);
      }
      break;
    default: break;
  }
}

void CDialogFirmwareUpdate::EstimateWriting(CFirmwareJobContext& job, const ProgressBudget& budget, UINT_PTR timer) {
  const int productId = job.m_productId;
  const auto advance = [&] {
    // With main 60 and post 30, tick 60 gives 6000/90+2 = 68 %; the rest of the bar is left to the
    // restart phase.
    job.m_ticks = std::min(job.m_ticks + 1, budget.main);
    job.m_progress = job.m_ticks * 100 / (budget.main + budget.post) + 2;
  };
  const auto advanceUnlessHolding = [&](bool oneButton) {
    // While the device waits for the user the bar stands and the hold pop-up is shown once; when
    // the wait is over the bar moves and the pop-up closes.
    if (!job.m_userActionPending) {
      advance();
      job.CloseProgressPopup();
    } else if (!job.m_progressPopup) {
      ShowHoldPopup(job, oneButton);
    }
  };
  switch (WriteEstimateFor(productId)) {
    case WriteEstimate::AdvanceTo77:
      advance();
      // The cap applies on top of the shared step.
      job.m_progress = std::min(job.m_progress.load(), 77);
      break;
    case WriteEstimate::AdvanceTo97:
      advance();
      job.m_progress = std::min(job.m_progress.load(), 97);
      break;
    case WriteEstimate::HoldByVariant: advanceUnlessHolding(job.m_actionVariant == 1); break;
    case WriteEstimate::HoldOneButton: advanceUnlessHolding(true); break;
    case WriteEstimate::LoaderCount: {
      // Only the device found again after the route makes the job complete.
      const int progress = job.m_progress = std::min(job.m_progress + 1, kLastEstimatedPercent);
      if (timer == kJobWatchTimer && progress >= 50 && progress <= 55 && job.m_loaderProgressSeen == 0) {
        FailStalledUpdate();
      }
      break;
    }
    case WriteEstimate::DfuTransfer:
      // Moves only while no pop-up is open and the estimate runs, from 15 % to at most 90 %: with
      // main 60 and post 30, tick 30 gives 3000/90+15 = 48 %.
      if (!job.m_progressPopup && m_estimateRunning) {
        if (WithholdsEstimateTicks(productId) && g_progressHoldTicks < 1) {
          ++g_progressHoldTicks;
        } else {
          job.m_ticks = std::min(job.m_ticks + 1, budget.main);
        }
        job.m_progress = std::min(job.m_ticks * 100 / (budget.main + budget.post) + 15, 90);
      } else if (++job.m_idleTicks > budget.main * 3 / 2) {
        job.CloseProgressPopup();
      }
      break;
  }
}

void CDialogFirmwareUpdate::EstimateRestart(CFirmwareJobContext& job, const ProgressBudget& budget) {
  CWizard* wizard = GetMainDialog(this);
  const int productId = job.m_productId;
  const auto settle = [&] {
    // The clamp lifts the ticks to at least main at once, so with main 60 and post 30 the bar
    // jumps to 6000/90+2 = 68 % and settles no higher than 98 %.
    job.m_ticks = std::clamp(job.m_ticks + 1, budget.main, budget.main + budget.post);
    job.m_progress = std::min(job.m_ticks * 100 / (budget.main + budget.post) + 2, 98);
  };
  switch (RestartEstimateFor(productId)) {
    case RestartEstimate::Settle: settle(); break;
    case RestartEstimate::SettleUnlessHolding:
      if (!job.m_userActionPending) {
        settle();
      } else if (!job.m_progressPopup) {
        ShowHoldPopup(job, true);
      }
      break;
    case RestartEstimate::DfuRestart:
      // While a pop-up is open the bar stands; past one and a half post budgets of idle ticks the
      // pop-up closes and the 98 % count restarts.
      if (job.m_progressPopup) {
        if (++job.m_idleTicks > budget.post * 3 / 2) {
          m_settleTicks = 0;
          job.CloseProgressPopup();
        }
        break;
      }
      if (WithholdsEstimateTicks(productId) && g_progressHoldTicks < 3) {
        ++g_progressHoldTicks;
      } else {
        job.m_ticks = std::min(job.m_ticks + 1, budget.post);
      }
      // Ticks were set to 0 at the manifest phase: with post 30, tick 1 reads 93 %, tick 2 96 %,
      // tick 3 100 %, which is held at 98 where the settle count begins.
      job.m_progress = job.m_ticks * 100 / budget.post + 90;
      if (job.m_progress > 98) {
        job.m_progress = 98;
        if (++m_settleTicks > kSettleTicksToSucceed) {
          // Long enough at 98 %: the device is taken as written.
          if (m_progressTimerId != 0) KillTimer(m_progressTimerId.exchange(0));
          m_dfuManifestStarted = 0;
          job.CloseProgressPopup();
          job.m_failed = 0;
          // The next tick of timer 203 sees the job finished at 100 % and ends it as a success.
          job.m_finished = 1;
          job.m_progress = 100;
          wizard->m_progress = 100;
          wizard->RefreshControls();
        }
      }
      break;
  }
}

// --- pop-ups and boxes -----------------------------------------------------------------

void CDialogFirmwareUpdate::ShowJobPopup(CFirmwareJobContext& job, const CString& text, bool withOk, SIZE size) {
  CWizard* wizard = GetMainDialog(this);
  const CString ok = TextOk(wizard->m_language);
  // The job holds the modeless pop-up; callers show a pop-up only while m_progressPopup is empty.
  job.m_progressPopup = NewModelessMessageBox();
  job.m_progressPopup->SetMessage(text, kWarningSymbol, nullptr, withOk ? &ok : nullptr, &size);
  if (!job.m_progressPopup->Create(IDD_MESSAGE_BOX, wizard)) {
    // A pop-up that could not be created is dropped, so a later tick can try again.
    job.CloseProgressPopup();
    return;
  }
  CRect frame;
  wizard->GetWindowRect(&frame);
  // Centred on the wizard: a 400 wide pop-up over an 800 wide wizard starts 200 pixels from its
  // left edge.
  job.m_progressPopup->MoveWindow(frame.left + (frame.Width() - size.cx) / 2, frame.top + (frame.Height() - size.cy) / 2,
                                  size.cx, size.cy);
  job.m_progressPopup->ShowWindow(SW_SHOW);
}

void CDialogFirmwareUpdate::ShowHoldPopup(CFirmwareJobContext& job, bool oneButton) {
  const CWizard* wizard = GetMainDialog(this);
  const CString text = oneButton ? MessageTextHoldButton(job.m_productId, wizard->m_language)
                                 : MessageTextHoldTwoButtons(job.m_productId, wizard->m_language);
  ShowJobPopup(job, text, false, kHoldPopupSize);
}

void CDialogFirmwareUpdate::ShowResultBox(const CFirmwareJobContext& job, const CString& successText) {
  CWizard* wizard = GetMainDialog(this);
  const SuccessBox kind = SuccessBoxFor(job.m_productId);
  const ResultBox* box = nullptr;
  for (const ResultBox& row : kResultBoxes) {
    // The last row of the matching kind is used; a kind without a row shows no box.
    if (row.box == kind) box = &row;
  }
  if (box == nullptr) return;
  CString text;
  switch (kind) {
    case SuccessBox::PairAgain: text = MessageTextPairAgain(); break;
    case SuccessBox::PowerCycle: text = CString::Formatted(MessageTextPowerCycle(), successText); break;
    case SuccessBox::CameraReconnect:
      text = MessageTextCameraReconnect();
      // Only the camera's box sets the wizard's OK delay.
      wizard->m_okDelayPending = 1;
      break;
    case SuccessBox::None: return;
  }
  const CString ok = TextOk(wizard->m_language);
  CDialogMessageBox result(wizard);
  result.SetMessage(text, box->symbol, nullptr, &ok, &box->size);
  // Modal: the end of the job waits until the user closes the box.
  result.DoModal();
}

// --- the end of a job ------------------------------------------------------------------

bool CDialogFirmwareUpdate::EndJob(UINT_PTR timer) {
  CWizard* wizard = GetMainDialog(this);
  CFirmwareJobContext& job = CurrentJob();
  // Teardown comes before any outcome: the calling timer, each engine that was created, and the
  // wizard's busy flag.
  m_autoUpdate = 0;
  KillTimer(timer);
  if (m_engine1Created) {
    m_engine1.Destroy();
    m_engine1Created = 0;
  }
  if (m_engine2Created) {
    m_engine2.Destroy();
    m_engine2Created = 0;
  }
  job.m_state = JOB_IDLE;
  wizard->m_busy = 0;
  wizard->RefreshControls();
  const int page = wizard->m_currentPage;
  if (page == PAGE_FIRMWARE_UPDATE) {
    RefreshControls();
  } else {
    wizard->RestorePage().RefreshPanel();
  }
  job.m_idleTicks = 0;
  job.m_ticks = 0;
  job.m_ticks2 = 0;
  platform::Trace("job", "firmware job ends: progress " + std::to_string(job.m_progress.load()) + ", failed " +
                             std::to_string(job.m_failed.load()));

  // Three outcomes: 100 % succeeds; a failed flag of 2, set when the attached device was not
  // recognised, shows the not-connected box and returns to device selection; anything else leaves
  // the failure texts to the status line.
  if (job.m_progress == 100) {
    const int usbStatus = wizard->m_usbStatus;
    job.m_messages.SetAll([&](int language) { return StatusTextSucceeded(page, usbStatus, language); });
    wizard->m_progress = 100;
    ShowResultBox(job, job.m_messages.Get(wizard->m_language));
    // Archived settings go back to the device only when the job did not run from the firmware
    // update page.
    CDeviceSettings* record = page == PAGE_FIRMWARE_UPDATE ? nullptr : &wizard->RestorePage().m_archivedSettings;
    wizard->EnterDeviceRecognitionPage(FALSE, record, page);
    // True only when those settings were handed over and refused.
    return record != nullptr && wizard->RecognitionPage().RestoredSettingsRefused();
  } else if (job.m_failed == 2) {
    const CString ok = TextOk(wizard->m_language);
    CDialogMessageBox box(wizard);
    box.SetMessage(MessageTextDeviceNotConnected(wizard->m_language), kWarningSymbol, nullptr, &ok,
                   &kNotConnectedBoxSize);
    box.DoModal();
    wizard->EnterDeviceSelectionPage();
  }
  return false;
}

void CDialogFirmwareUpdate::HandOverJobTexts(CFirmwareJobContext& job, bool failedEnd) {
  CWizard* wizard = GetMainDialog(this);
  for (int language = 0; language < kUiLanguageCount; ++language) {
    // Take empties the slot; an empty text means nothing new, and the status line keeps what it
    // had.
    const CString text = job.m_messages.Take(language);
    if (!text.IsEmpty()) wizard->SetStatusText(text, language);
  }
  // The warning colour shows for any nonzero failed flag or an end short of 100 %.
  wizard->ShowStatus(wizard->GetStatusText(), job.m_failed != 0 || failedEnd);
  wizard->RefreshControls();
}

void CDialogFirmwareUpdate::FailStalledUpdate() {
  CWizard* wizard = GetMainDialog(this);
  // A running route's job is failed in preference to the current one.
  CFirmwareJobContext* job = g_routeJob != nullptr ? g_routeJob : &CurrentJob();
  const int page = wizard->m_currentPage;
  const int usbStatus = wizard->m_usbStatus;
  job->m_failed = 1;
  job->m_messages.SetAll([&](int language) {
    return CString::Formatted(L"%s. %s[26]", StatusTextFailed(page, usbStatus, language),
                              StatusTextCannotGetStatus(language));
  });
  // The release store pairs with the acquire load in OnJobWatchTimer, so the flag and texts set
  // above are seen once the end is.
  job->m_finished.store(1, std::memory_order_release);
  m_autoUpdate = 0;
  // The route stops at its next step and sends nothing more.
  CancelRoute();
}

// --- timer 205 -------------------------------------------------------------------------

BOOL CDialogFirmwareUpdate::ReopenUpdatedDevice() {
  CWizard* wizard = GetMainDialog(this);
  const CFirmwareJobContext& job = CurrentJob();
  const int productId = job.m_productId;
  // Each route names how its device is found again; the USB DFU path falls through to the USB
  // list.
  switch (RouteFactsOf(job.m_route).deviceBack) {
    case DeviceBack::TwoUnitChannels: {
      // Handles are closed before reopening, and a failed open leaves none behind.
      wizard->CloseDeviceHandles();
      const BOOL open = wizard->RecognitionPage().OpenHidChannels();
      if (!open) wizard->CloseDeviceHandles();
      return open;
    }
    case DeviceBack::ProductInterface:
      // The updated product's own interface, whatever family it belongs to,
      // and of the unit that was recognised.
      wizard->CloseDeviceHandles();
      wizard->m_hidHandle = OpenHidDevice(productId);
      // m_otherUnitBack tells OnDeviceBackTimer to fail at once instead of waiting.
      if (wizard->m_hidHandle != nullptr && IsOtherHidUnit(&wizard->m_hidHandle, productId, wizard->m_deviceSettings)) {
        wizard->CloseDeviceHandles();
        m_otherUnitBack = true;
        return FALSE;
      }
      return wizard->m_hidHandle != nullptr;
    case DeviceBack::UsbList: break;
  }
  int ids[2] = {0, 0};
  const int count = CountAttachedUsbDevices(ids, 2);
  // The two-chip product needs both devices back and the slot of the engine in use normal: on
  // engine 2 that is ids[1].
  if (productId == kTwoChipDfuProduct) {
    return count >= 2 && m_engineInUse >= 1 && m_engineInUse <= 2 && IsNormalUsbId(ids[m_engineInUse - 1]);
  }
  return count >= 1 && IsNormalUsbId(ids[0]);
}

void CDialogFirmwareUpdate::OnDeviceBackTimer() {
  CWizard* wizard = GetMainDialog(this);
  CFirmwareJobContext& job = CurrentJob();
  if (!ReopenUpdatedDevice()) {
    // Another unit of the product came back: the recognised one was not written.
    if (m_otherUnitBack) {
      m_otherUnitBack = false;
      return EndDeviceBackWait(job, StatusTextNotRecognizedDevice);
    }
    // A device gone for good after its route must not keep the job open.
    if (RouteFactsOf(job.m_route).sequence != RouteSequence::Worker) return;
    // The wait is timed from the first failed look, not from the start of the timer.
    if (!m_deviceMissingSince) m_deviceMissingSince = GetTickCount();
    if (GetTickCount() - *m_deviceMissingSince >= kDeviceBackLimitMs) {
      EndDeviceBackWait(job, StatusTextCannotGetDevice);
      platform::Trace("job", "the written device never came back");
    }
    return;
  }
  // Found: timer 205 stops, and its id and missing stamp are cleared for the next job.
  KillTimer(kDeviceBackTimer);
  m_progressTimerId = 0;
  m_deviceMissingSince.reset();
  m_dfuManifestStarted = 0;
  job.CloseProgressPopup();
  const int productId = job.m_productId;
  // After the first chip of the two-chip product the second starts and the job goes on; the camera
  // succeeds only once its card file reached the card.
  if (productId == kTwoChipDfuProduct && m_engineInUse != 2) {
    StartSecondChip(job);
  } else if (productId != kCameraProduct || HandCameraFileOver(job)) {
    job.m_failed = 0;
    job.m_progress = 100;
    job.m_finished.store(1, std::memory_order_release);
  }
  // The wizard's bar mirrors the job: 100 on success, 50 once the second chip started.
  wizard->m_progress = job.m_progress;
  wizard->RefreshControls();
  platform::Trace("job", "the written device is back");
}

// Timer 205 stops looking for the written device, and the job fails.
void CDialogFirmwareUpdate::EndDeviceBackWait(CFirmwareJobContext& job, CString (*reason)(int language)) {
  // Clearing the id lets a later restart phase or manifest start timer 205 anew.
  KillTimer(kDeviceBackTimer);
  m_progressTimerId = 0;
  m_deviceMissingSince.reset();
  job.CloseProgressPopup();
  EndJobFailing(job, reason);
}

// The first chip of 0x5310 is written: the second follows on its engine.
void CDialogFirmwareUpdate::StartSecondChip(CFirmwareJobContext& job) {
  // Engine 2 reconfigures with the same image path engine 1 used.
  if (!m_engine2.StartReconfigure(false, true, CStringX(job.m_dfuImagePath))) {
    return EndJobFailing(job, StatusTextCannotGetDevice);
  }
  TakeSecondEngine(job);
}

// The camera's card file goes onto the card it shows as a removable drive
// (the drive with "lumak.bin" in its root), in place of the one an earlier
// update left there; the two files taken out of the container leave IMG
// whatever the outcome. False, with the job ended as a failure, when the
// file did not reach the card.
bool CDialogFirmwareUpdate::HandCameraFileOver(CFirmwareJobContext& job) {
  const CString root = CameraCardRoot();
  bool moved = false;
  if (!root.IsEmpty()) {
    const CString target = root + kCameraCardTarget;
    // The earlier file is deleted first so the move does not meet it; the delete's result is not
    // checked, only the move's decides.
    DeleteFileW(target);
    moved = MoveFileW(CameraCardFilePath(), target) != FALSE;
  }
  // Runs on every path, so IMG keeps neither file taken out of the container.
  DeleteCameraFiles();
  if (root.IsEmpty()) {
    EndJobFailing(job, StatusTextCheckSdCard);
  } else if (!moved) {
    EndJobFailing(job, [](int language) {
      return CString::Formatted(L"%s [50][c][13]. %s.", StatusTextCameraFirmwareUpdateFailed(language),
                                StatusTextTryAgain(language));
    });
  }
  return moved;
}
