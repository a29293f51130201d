/*
 * MultiPassRoute runs up to three passes in a fixed order: pre-update, main, then second image.
 * The first failing pass ends the route, after the frame has recorded the failure text. Each pass
 * opens the device on the route's own handle m_own through OpenPass, writes one image with
 * WriteImageAndRestart and closes m_own again, so no handle carries across passes. The job
 * record's user-action fields are set around each pass for the watch's prompts. HoldOneControl
 * polls on the wizard's handle before the main image, and HoldTwoControls polls on m_own after it,
 * while m_own is still open.
 */
#include "firmware/multi_pass_route.h"

#include <cstring>

#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "firmware/hid_image_routes.h"
#include "firmware/ready_poll.h"
#include "firmware/restart_stage.h"
#include "model/multi_pass_rules.h"
#include "model/pre_update_images.h"
#include "platform/clock.h"
#include "text/status_texts.h"

namespace {

constexpr DWORD kBeforeOpenMs = 2000;
constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenPauseMs = 1000;
constexpr DWORD kBeginRepeatMs = 1000;
constexpr int kStatusBusyLimit = 50;

constexpr BYTE kOneControlPoll = 13;
constexpr BYTE kOneControlDone = 19;
constexpr BYTE kTwoControlsPoll = 18;
constexpr DWORD kControlPollPauseMs = 1000;
constexpr int kOneControlVariant = 1;

// The probe for the second image: two words of configuration block 24.
constexpr BYTE kProbeBlock = 24;
// Four bytes, two words, are read from the block. After SwapReplyWords the minor is compared at
// reply byte 5 and the major at byte 7.
constexpr BYTE kProbeWords = 4;
constexpr int kProbeMinorByte = 5;
constexpr int kProbeMajorByte = 7;

// The seven tags of the restart steps. PassTags and PreUpdatePass change only the begin or status
// tag of this set.
constexpr RestartTags kPassTags{L"[0][qb]", L"[1][qb]", L"[2][qb]", L"[3][qb]", L"[4][qb]", L"[5][qb]", L"[6][qb]"};

class MultiPassRoute {
 public:
  explicit MultiPassRoute(RouteJob job) : m_frame(std::move(job)), m_productId(m_frame.Job().productId) {}

  void Run() {
    CountFileBytes(m_frame.Job().imagePath);
    Record().m_state = JOB_IMAGE_READ;
    // The pre-update pass runs only when the product has a registered pre-update image and the job
    // carries one. Otherwise the route goes straight to the main pass.
    if (FindPreUpdateImage(m_productId) != nullptr && !m_frame.Job().preUpdateImage.empty() && !PreUpdatePass()) {
      return;
    }
    if (!MainPass()) return;
    if (TakesSecondImage(m_productId) && !SecondImagePass()) return;
    m_frame.SucceedAfter(0);
  }

 private:
  CFirmwareJobContext& Record() { return m_frame.Record(); }

  void SetUserAction(int pending, int variant) {
    Record().m_userActionPending = pending;
    Record().m_actionVariant = variant;
  }

  // The tags and status request of the main and second-image passes.
  RestartTags PassTags() const {
    RestartTags tags = kPassTags;
    // Products that answer status through busy replies get this status tag and, in PassOptions, a
    // busy limit of 50. Every other product gets a limit of 0.
    if (AsksStatusThroughBusyReplies(m_productId)) tags.status = L"[6][qb_yrel]";
    return tags;
  }
  RestartStageOptions PassOptions(BYTE beginParameter) const {
    return {.beginParameter = beginParameter,
            .beginRepeatMs = kBeginRepeatMs,
            .statusBusyLimit = AsksStatusThroughBusyReplies(m_productId) ? kStatusBusyLimit : 0};
  }

  // The pre-update image, held in memory, released when the pass ends.
  bool PreUpdatePass() {
    const FirmwareContainer image(std::move(m_frame.Job().preUpdateImage));
    // The pre-update container needs at least one image and must suit the product. A corrupt one
    // fails the job before any handle is opened.
    if (!IsContainerIntact(image, {.minImages = 1}, m_productId)) {
      m_frame.Fail(StatusTextFirmwareCorrupted);
      return false;
    }
    Record().m_state = JOB_IMAGE_CHECKED;
    m_frame.ArchiveSettings();
    m_frame.StartWriting();
    SetUserAction(0, 0);
    RestartTags tags = kPassTags;
    tags.begin = L"[0][qb_pre]";
    tags.status = L"[6][qb_yrel]";
    // The pre-update image is always written with the busy limit of 50 and the busy-reply status
    // tag, whatever the product. Only that option is set.
    if (!OpenPass() || !WriteImage(image, 0, {.statusBusyLimit = kStatusBusyLimit}, tags)) return false;
    Record().m_userActionPending = 0;
    m_own.Close();
    return true;
  }

  bool MainPass() {
    // Two images are required when the product takes a second one, so the later pass can read
    // image 1. The read state is left as it was.
    const ContainerCheck check{.rule = ContainerProductRule::MustMatchOrShared,
                               .minImages = TakesSecondImage(m_productId) ? 2 : 1,
                               .readState = ContainerCheck::ReadState::Unchanged};
    if (!m_frame.CheckContainer(check)) return false;
    m_frame.ArchiveSettings();
    m_frame.StartWriting();
    // HoldOneControl runs before OpenPass because it polls on the wizard's handle, which OpenPass
    // closes.
    if (!HoldOneControl()) return false;
    if (!OpenPass() || !WriteImage(m_frame.Container(), 0, PassOptions(0), PassTags())) return false;
    // HoldTwoControls polls on m_own, so it must come before m_own.Close below.
    if (AsksToHoldControls(m_productId) && !HoldTwoControls()) return false;
    Record().m_userActionPending = 0;
    m_own.Close();
    return true;
  }

  bool SecondImagePass() {
    // The loaded container is checked again, with two images, before image 1 is taken from the
    // long table.
    if (!m_frame.CheckLoadedContainer({.rule = ContainerProductRule::MustMatchOrShared, .minImages = 2})) {
      return false;
    }
    m_frame.ArchiveSettings();
    m_frame.StartWriting(false);
    SetUserAction(0, 0);
    if (!OpenPass()) return false;
    const ContainerImage second = *m_frame.Container().Image(ImageTable::Long, 1);
    // When the probe shows the device already holds image 1's version, the write is skipped and
    // the pass still succeeds. A failed probe exchange counts as not held, so the image is then
    // written.
    if (!DeviceHolds(second) && !WriteImage(m_frame.Container(), 1, PassOptions(1), PassTags())) return false;
    Record().m_userActionPending = 0;
    m_own.Close();
    return true;
  }

  // The wizard's handles closed, then the device on a handle of the route's own.
  bool OpenPass() {
    m_frame.Job().closeWizardHandles();
    Sleep(kBeforeOpenMs);
    m_own.Reset(m_frame.WaitForDevice(m_productId, kOpenAttempts, kOpenPauseMs));
    // If no device is found within 100 attempts a second apart, the job fails and m_own stays
    // empty, so the caller returns false.
    if (!m_own) m_frame.FailTagged(StatusTextCannotGetStatus, L"[10][qb]", 0, true);
    return static_cast<bool>(m_own);
  }

  bool WriteImage(const FirmwareContainer& container, int index, const RestartStageOptions& options,
                  const RestartTags& tags) {
    const RestartStep step =
        WriteImageAndRestart(m_frame, m_own.Ptr(), m_own, container, *container.Image(ImageTable::Long, index), options);
    if (step == RestartStep::None) return true;
    // On any failed step m_own is closed before the failure text is written.
    m_own.Close();
    FailRestartStep(m_frame, step, tags);
    return false;
  }

  // Before the main image: one control held, asked on the wizard's handle
  // until the device says it was; then command 19.
  bool HoldOneControl() {
    if (!AsksToHoldControls(m_productId)) {
      SetUserAction(0, 0);
      return true;
    }
    SetUserAction(1, kOneControlVariant);
    RouteHandles handles(m_frame.Job());
    // PollUntilReady sets only bytes 0 and 1 of this buffer. It is zeroed again before command 19,
    // so nothing left over from the poll goes with it.
    BYTE request[kBlockRequestSize] = {};
    if (PollUntilReady(m_frame, &handles.first, request, {kOneControlPoll, kControlPollPauseMs}) != PollEnd::Ready) {
      m_frame.FailTagged(StatusTextCannotGetStatus, L"[8][qb]", 0, true);
      return false;
    }
    SetUserAction(0, 0);
    std::memset(request, 0, sizeof request);
    request[0] = 1;
    request[1] = kOneControlDone;
    BYTE reply[kBlockReplySize] = {};
    // The reply to command 19 is not checked. The step succeeds once the poll has said ready.
    HidRequest(&handles.first, request, reply);
    return true;
  }

  // After the main image: two controls held, asked on the route's handle.
  bool HoldTwoControls() {
    Record().m_userActionPending = 1;
    BYTE request[kBlockRequestSize] = {};
    // With retryFailed false, the first failed exchange ends this poll. HoldOneControl's poll
    // instead retries up to 100 failures in a row.
    const ReadyPoll poll{kTwoControlsPoll, kControlPollPauseMs, false};
    if (PollUntilReady(m_frame, m_own.Ptr(), request, poll) != PollEnd::Ready) {
      m_own.Close();
      m_frame.FailTagged(StatusTextCannotGetStatus, L"[7][qb]");
      return false;
    }
    return true;
  }

  // True when the device reports the second image's version already: the
  // minor in the low byte of the block's first word, the major in the second.
  bool DeviceHolds(const ContainerImage& image) {
    BYTE request[kBlockRequestSize] = {1, kHidBlockReadCommand, kProbeBlock, kProbeWords};
    BYTE reply[kBlockReplySize] = {};
    if (!HidRequest(m_own.Ptr(), request, reply)) return false;
    SwapReplyWords(reply);
    // Example: an image version of {2, 5} counts as held when reply byte 5 is 5 and byte 7 is 2.
    return reply[kProbeMinorByte] == image.version[1] && reply[kProbeMajorByte] == image.version[0];
  }

  RouteFrame m_frame;
  // Read once from the job. It decides which optional passes run and which options and tags each
  // pass uses.
  const int m_productId;
  OwnHandle m_own;
};

}  // namespace

void RunHidMultiPassUpdate(RouteJob job) { MultiPassRoute(std::move(job)).Run(); }
