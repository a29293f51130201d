/*
 * Holds the frame a route worker shares: its texts in every language, its failure and success
 * endings, the container checks and the wait for the device. Every failure goes through Fail or
 * FailTryAgain to FailureExit. FailureExit releases the container and publishes the finished flag
 * after the texts. Once WaitForDevice has met another unit, m_otherUnit makes every later failure
 * mark the job failed with the not-recognized reason. OwnHandle closes its handle on Reset, on
 * Close and on destruction.
 */
#include "firmware/route_frame.h"

#include "device/hid_recognition.h"

#include "device/hid_channel.h"
#include "firmware/settings_archive.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/handles.h"
#include "platform/thread.h"
#include "text/status_texts.h"

namespace {

constexpr int kUpdatePage = 3;
constexpr DWORD kBackupFailurePauseMs = 5000;
constexpr DWORD kUserAnswerPollMs = 1000;

}  // namespace

bool RouteFrame::Cancelled() const {
  // Either the program-wide stop or the page's shared flag; the flag pointer may be null.
  return platform::StopRequested() || (m_job.cancel != nullptr && m_job.cancel->load());
}

void RouteFrame::WriteInProgress(ReasonText step) {
  const int page = m_job.currentPage;
  const int usbStatus = m_job.usbStatus;
  Record().m_messages.SetAll([&](int language) {
    const CString heading = StatusTextInProgress(page, usbStatus, language);
    // SetAll calls this once per language; a null step gives the heading alone.
    return step == nullptr ? heading : CString::Formatted(L"%s %s", heading, step(language));
  });
}

void RouteFrame::WriteFailure(ReasonText reason, const CString& tag) {
  const int page = m_job.currentPage;
  const int usbStatus = m_job.usbStatus;
  Record().m_messages.SetAll([&](int language) {
    // Nothing separates the tag from the reason, so a tag brings its own spacing.
    return CString::Formatted(L"%s. %s%s", StatusTextFailed(page, usbStatus, language), reason(language), tag);
  });
}

void RouteFrame::Fail(ReasonText reason, const CString& tag, bool setFailed) {
  // m_otherUnit overrides both the flag and the reason.
  if (setFailed || m_otherUnit) Record().m_failed = 1;
  WriteFailure(m_otherUnit ? StatusTextNotRecognizedDevice : reason, tag);
  FailureExit();
}

void RouteFrame::FailTryAgain(ReasonText reason, const wchar_t* tag, bool setFailed) {
  if (setFailed || m_otherUnit) Record().m_failed = 1;
  if (m_otherUnit) reason = StatusTextNotRecognizedDevice;
  const int page = m_job.currentPage;
  const int usbStatus = m_job.usbStatus;
  Record().m_messages.SetAll([&](int language) {
    return CString::Formatted(L"%s. %s %s. %s.", StatusTextFailed(page, usbStatus, language), reason(language), tag,
                              StatusTextTryAgain(language));
  });
  FailureExit();
}

void RouteFrame::FailTagged(ReasonText reason, const wchar_t* tag, int number, bool setFailed) {
  // With the default number 0, a "%d" in the tag prints 0.
  Fail(reason, CString::Formatted(tag, number), setFailed);
}

void RouteFrame::FailureExit() {
  platform::Trace("job", "route ends as a failure in state " + std::to_string(Record().m_state.load()));
  m_container = FirmwareContainer();
  // The release store makes the texts and the failed flag written before it visible to a thread
  // that reads finished with acquire ordering.
  Record().m_finished.store(1, std::memory_order_release);
  if (m_job.autoUpdate != nullptr) *m_job.autoUpdate = 0;
}

bool IsContainerIntact(const FirmwareContainer& container, const ContainerCheck& check, int productId) {
  // The size is checked first, so the product rule and the images are never read from a file
  // shorter than a header.
  return container.Bytes().size() >= kContainerHeaderSize && IsProductAccepted(container, check.rule, productId) &&
         container.ImageCount() >= check.minImages && AreImagesIntact(container, check.table);
}

void OwnHandle::Close() {
  if (m_handle != nullptr) CloseHandle(m_handle);
  // Clearing it makes a second Close, and the destructor after Close, do nothing.
  m_handle = nullptr;
}

bool RouteFrame::CheckContainer(const ContainerCheck& check) {
  using ReadState = ContainerCheck::ReadState;
  const int bytes = CountFileBytes(m_job.imagePath);
  // With BeforeOpen the state changes even when the read then fails; with AfterRead only on
  // success; with Unchanged not here.
  if (check.readState == ReadState::BeforeOpen) Record().m_state = JOB_IMAGE_READ;
  const bool read = m_container.Load(m_job.imagePath, bytes);
  if (read && check.readState == ReadState::AfterRead) Record().m_state = JOB_IMAGE_READ;
  if (!read) {
    Fail(StatusTextFirmwareCorrupted);
    return false;
  }
  return CheckLoadedContainer(check);
}

bool RouteFrame::CheckLoadedContainer(const ContainerCheck& check) {
  if (!IsContainerIntact(m_container, check, m_job.productId)) {
    Fail(StatusTextFirmwareCorrupted);
    return false;
  }
  Record().m_state = JOB_IMAGE_CHECKED;
  platform::Trace("job", "container checked: " + std::to_string(m_container.ImageCount()) + " images");
  return true;
}

void RouteFrame::ArchiveSettings() {
  // Other pages skip both the texts and the archive.
  if (m_job.currentPage != kUpdatePage) return;
  WriteInProgress(StatusTextAboutToMakeBackupFirmware);
  if (WriteSettingsArchive(m_job.record, m_job.productId)) return;
  Record().m_state = JOB_BACKUP_FAILED;
  *m_job.backupFailedPending = 1;
  // The 5 s pause comes first, then a check each second for the page to clear the flag.
  Sleep(kBackupFailurePauseMs);
  // Only the user's OK ends this wait (or the program's end).
  while (*m_job.backupFailedPending == 1 && !Cancelled()) Sleep(kUserAnswerPollMs);
}

void RouteFrame::StartWriting(bool resetTicks) {
  WriteInProgress(nullptr);
  Record().m_failed = 0;
  *m_job.progressReports = 0;
  *m_job.estimateRunning = 1;
  if (resetTicks) {
    Record().m_idleTicks = 0;
    Record().m_ticks2 = 0;
    Record().m_ticks = 0;
  }
  Record().m_state = JOB_WRITING;
}

void RouteFrame::SucceedAfter(DWORD waitMs) {
  Record().m_state = JOB_WRITTEN;
  Sleep(waitMs);
  ArmDeviceBackTimer();
}

ContainerLoad RouteFrame::LoadContainer() {
  return m_container.LoadFile(m_job.imagePath, CountFileBytes(m_job.imagePath));
}

void RouteFrame::ArmDeviceBackTimer() {
  if (m_job.watchForDevice) m_job.watchForDevice();
  // Only the container is released; the state and the texts stay.
  m_container = FirmwareContainer();
  platform::Trace("job", "route written; waiting for the device");
}

HANDLE RouteFrame::WaitForDevice(int productId, int attempts, DWORD pauseMs) {
  // Cancellation is checked before each attempt, so a cancelled route returns null without opening
  // anything.
  for (int attempt = 0; attempt < attempts && !Cancelled(); ++attempt) {
    if (HANDLE h = OpenHidDevice(productId)) {
      // The first device found decides: another unit's handle is closed, and the search ends with
      // null rather than trying again.
      if (!IsOtherHidUnit(&h, productId, m_job.record)) return h;
      CloseHandle(h);
      m_otherUnit = true;
      return nullptr;
    }
    Sleep(pauseMs);
  }
  return nullptr;
}
