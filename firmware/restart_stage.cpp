/*
 * Writes one image through HidImageStage, sends the finish request, then follows the device
 * through its restart and asks it for its status. StepOf maps the stage's steps onto RestartStep.
 * FailRestartStep turns the step where the write stopped into a tagged failure. The wizard's
 * handles and the route's own handle are closed before a 6-second pause. The device is then
 * searched for again under the job's product id.
 */
#include "firmware/restart_stage.h"

#include <cstring>

#include "device/hid_channel.h"
#include "platform/clock.h"
#include "text/status_texts.h"

namespace {

constexpr DWORD kRestartMs = 6000;
constexpr int kReopenAttempts = 100;
constexpr DWORD kReopenPauseMs = 1000;

// Each stage step has its own counterpart; a value outside the switch ends as Cancelled.
RestartStep StepOf(HidStageStep step) {
  switch (step) {
    case HidStageStep::None: return RestartStep::None;
    case HidStageStep::Begin: return RestartStep::Begin;
    case HidStageStep::DataWrite: return RestartStep::DataWrite;
    case HidStageStep::DataStatus: return RestartStep::DataStatus;
    case HidStageStep::End: return RestartStep::End;
    case HidStageStep::Cancelled: return RestartStep::Cancelled;
  }
  return RestartStep::Cancelled;
}

}  // namespace

RestartStep WriteImageAndRestart(RouteFrame& frame, HANDLE* h, OwnHandle& device, const FirmwareContainer& container,
                                 const ContainerImage& image, const RestartStageOptions& options) {
  if (frame.Cancelled()) return RestartStep::Cancelled;
  HidImageStage stage;
  HidStageOptions stageOptions;
  stageOptions.clearEachRequest = true;
  stageOptions.endKeepsLastBlock = true;
  stageOptions.lastDataCommand = kHidLastDataCommand;
  stageOptions.beginRepeatMs = options.beginRepeatMs;
  // A copy carries the route's begin parameter, and the caller's image stays unchanged.
  ContainerImage begun = image;
  begun.beginParameter = options.beginParameter;
  const RestartStep written = StepOf(stage.WriteImage(h, container, begun, stageOptions));
  if (written != RestartStep::None) return written;
  if (!stage.Exchange(h, kHidFinishCommand, 0, true)) return RestartStep::Finish;

  frame.Job().closeWizardHandles();
  device.Close();
  // 6 s, then up to 100 attempts 1 s apart: at most about 106 s before NotBack.
  Sleep(kRestartMs);
  device.Reset(frame.WaitForDevice(frame.Job().productId, kReopenAttempts, kReopenPauseMs));
  if (!device) return RestartStep::NotBack;

  // The status request reuses the stage's request buffer with only bytes 0 and 1 set, and it goes
  // to the reopened handle, not to h.
  BYTE* request = stage.Request();
  std::memset(request, 0, kBlockRequestSize);
  request[0] = 1;
  request[1] = kHidStatusCommand;
  BYTE reply[kBlockReplySize] = {};
  const BOOL status = options.statusBusyLimit > 0
                          ? HidRequestWithRetry(device.Ptr(), request, reply, options.statusBusyLimit)
                          : HidRequest(device.Ptr(), request, reply);
  return status ? RestartStep::None : RestartStep::Status;
}

void FailRestartStep(RouteFrame& frame, RestartStep step, const RestartTags& tags) {
  struct Row {
    RestartStep step;
    const wchar_t* tag;
    bool setsFailed;
  };
  // Only Finish and NotBack mark the job failed. A step missing from the table, such as None or
  // Cancelled, gets the reason without a tag.
  const Row rows[] = {
      {RestartStep::Begin, tags.begin, false},       {RestartStep::DataWrite, tags.dataWrite, false},
      {RestartStep::DataStatus, tags.dataStatus, false}, {RestartStep::End, tags.end, false},
      {RestartStep::Finish, tags.finish, true},      {RestartStep::NotBack, tags.notBack, true},
      {RestartStep::Status, tags.status, false},
  };
  for (const Row& row : rows) {
    // Each tag is used as a format string filled with 0.
    if (row.step == step) return frame.FailTagged(StatusTextCannotGetStatus, row.tag, 0, row.setsFailed);
  }
  frame.Fail(StatusTextCannotGetStatus);
}
