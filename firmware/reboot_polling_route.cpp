// The route of the products checked by identity before their update: the
// images over the request channel, then a poll until the device is ready,
// the finish, and a long wait while it restarts.
#include "firmware/hid_image_routes.h"
#include "firmware/hid_image_stage.h"
#include "firmware/ready_poll.h"
#include "platform/clock.h"
#include "text/status_texts.h"

namespace {

constexpr DWORD kNotReadyPauseMs = 500;
constexpr DWORD kRestartMs = 65000;

constexpr HidStageTags kStageTags{L"", L"[9][0]", L"[9][1]", L"[9][2]"};

}  // namespace

void RunHidImageUpdateWithReboot(RouteJob job) {
  RouteFrame frame(std::move(job));
  if (!frame.CheckContainer({})) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  HANDLE first = frame.Job().hidHandle;
  HANDLE second = frame.Job().hidHandle2;
  HidImageStage stage;
  const HidImageStage::Result written =
      stage.Write(&first, &second, frame.Container(), HidStageOptions{}, [&frame] { return frame.Cancelled(); });
  if (written.failed != HidStageStep::None) {
    return frame.FailTagged(StatusTextCannotGetStatus, TagOf(kStageTags, written.failed));
  }

  // Ready once the device says so: a failed exchange is asked again at once,
  // a "not yet" after half a second.
  CFirmwareJobContext& record = frame.Record();
  record.m_userActionPending = 1;
  if (PollUntilReady(frame, &first, stage.Request(), {kHidReadyCommand, kNotReadyPauseMs}) != PollEnd::Ready) {
    return frame.FailTagged(StatusTextCannotGetStatus, L"[9][r]", 0, true);
  }

  if (written.finishFirst) {
    if (!stage.Exchange(&first, kHidFinishCommand, 0, false)) {
      return frame.FailTagged(StatusTextCannotGetStatus, L"[9][3]", 0, true);
    }
    record.m_userActionPending = 0;
  }
  Sleep(kRestartMs);
  record.m_userActionPending = 1;
  frame.SucceedAfter(0);
}
