// The frame every firmware route worker shares: what it knows of its job, the
// container check, the settings archive, the start of writing, the failure
// texts in thirteen languages and the two ways a route ends.
//
// A worker runs on its own thread. Everything it needs from the wizard is
// copied into its RouteJob on the UI thread before it starts; it writes only
// the job record (atomic numbers, texts under the record's lock, published
// before the finished flag) and the page's atomic route fields, and asks the
// page to watch for the device (the page arms its timer 205, which is safe
// from any thread).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "firmware/container.h"
#include "firmware/job_context.h"
#include "model/device_settings.h"
#include "platform/cstring.h"
#include "platform/types.h"

// A route worker's inputs, taken on the UI thread when the job is dispatched.
struct RouteJob {
  CFirmwareJobContext* job = nullptr;
  // The update page's route fields.
  std::atomic<int>* progressReports = nullptr;
  std::atomic<BOOL>* estimateRunning = nullptr;
  std::atomic<BOOL>* autoUpdate = nullptr;
  std::atomic<BOOL>* backupFailedPending = nullptr;
  int currentPage = 0;
  int usbStatus = 0;
  int productId = 0;
  // The wizard's two vendor interfaces, as the recognition left them.
  HANDLE hidHandle = nullptr;
  HANDLE hidHandle2 = nullptr;
  CString imagePath;
  CDeviceSettings record;  // for the settings archive
  // The voice-prompt language chosen for the firmware, and how many editions
  // the update page offered.
  CString firmwareLanguage;
  int voicePromptEditions = 0;
  // The pre-update image the page downloaded for this job (empty: none);
  // it belongs to the route.
  std::vector<BYTE> preUpdateImage;
  // How long the external flash loader may run (real time).
  DWORD loaderTimeLimitMs = 600000;
  // Closes the wizard's handles (the one wizard call a worker makes).
  std::function<void()> closeWizardHandles;
  // Has the page watch for the device coming back once the route has
  // written (its timer 205, armed once: one still running is kept).
  std::function<void()> watchForDevice;
  // Set by the page when it goes: the route stops between two steps.
  std::shared_ptr<std::atomic<bool>> cancel;
};

// A reason of a failure text, in one language.
using ReasonText = CString (*)(int language);

// What a route asks of its container.
struct ContainerCheck {
  ImageTable table = ImageTable::Long;
  ContainerProductRule rule = ContainerProductRule::MustMatch;
  // A route that reads images by their number asks for at least this many.
  int minImages = 0;
  // When the job state becomes 4: after the read, already before the file
  // is opened, or not at all (it stays until the check passed).
  enum class ReadState { AfterRead, BeforeOpen, Unchanged } readState = ReadState::AfterRead;
};

// True when the container passes the check: the product id, the image
// count, and every image of the table inside the file with its digest.
bool IsContainerIntact(const FirmwareContainer& container, const ContainerCheck& check, int productId);

// A handle a route opened itself, closed on every way out.
class OwnHandle {
 public:
  OwnHandle() = default;
  ~OwnHandle() { Close(); }
  OwnHandle(const OwnHandle&) = delete;
  OwnHandle& operator=(const OwnHandle&) = delete;

  HANDLE* Ptr() { return &m_handle; }
  explicit operator bool() const { return m_handle != nullptr; }
  void Reset(HANDLE h) {
    Close();
    m_handle = h;
  }
  void Close();

 private:
  HANDLE m_handle = nullptr;
};

class RouteFrame {
 public:
  explicit RouteFrame(RouteJob job) : m_job(std::move(job)) {}

  RouteJob& Job() { return m_job; }
  CFirmwareJobContext& Record() { return *m_job.job; }
  const FirmwareContainer& Container() const { return m_container; }

  // Counts, reads and checks the container; the job state becomes 4 (as the
  // check says) and 5 once every image passed. A failure writes "Firmware
  // corrupted" and ends the job.
  bool CheckContainer(const ContainerCheck& check);
  // The same for the container already read, which a route checks again.
  bool CheckLoadedContainer(const ContainerCheck& check);
  // "%s. %s" + tag with a "%d" filled by number.
  void FailTagged(ReasonText reason, const wchar_t* tag, int number = 0, bool setFailed = false);
  // On the FIRMWARE UPDATE page only: the archive texts and the archive; a
  // failed archive sets state 11 and waits for the user's OK.
  void ArchiveSettings();
  // The in-progress texts, failed 0, the page's counters, the tick counters
  // unless a later pass keeps the estimate running on, state 7.
  void StartWriting(bool resetTicks = true);

  // The failure texts "%s. %s" + tag in every language.
  void WriteFailure(ReasonText reason, const CString& tag = CString());
  // "%s. %s <tag>. %s.": the heading, the reason, the tag and "Try again",
  // then the failure exit.
  void FailTryAgain(ReasonText reason, const wchar_t* tag, bool setFailed);
  // Texts, then the failure exit; setFailed marks the job failed before the texts.
  void Fail(ReasonText reason, const CString& tag = CString(), bool setFailed = false);
  // The failure exit: finished, the page's automatic update off.
  void FailureExit();
  // State 9, the wait, then timer 205 unless it is armed already.
  void SucceedAfter(DWORD waitMs);
  // Timer 205 unless it is armed already; the container released.
  void ArmDeviceBackTimer();
  // The container read whole, nothing checked; the job state stays.
  ContainerLoad LoadContainer();

  // True once the page or the program asks the route to stop; the route
  // then ends as a failure between two steps.
  bool Cancelled() const;
  // Tries up to attempts times, pauseMs apart, to open the product's vendor
  // interface; null when it never appears or the route is cancelled.
  // A device of the HID families that answers with another unit's address
  // is closed and not taken: the route then fails with "Not the recognized
  // device" (every failure after that says so).
  HANDLE WaitForDevice(int productId, int attempts, DWORD pauseMs);

 private:
  void WriteInProgress(ReasonText step);

  RouteJob m_job;
  FirmwareContainer m_container;
  bool m_otherUnit = false;
};
