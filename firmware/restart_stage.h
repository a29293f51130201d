// One image for a device that runs it at once: begin, blocks of at most 1019
// bytes (the one that ends the image marked with request 14), the end
// request on the last block's buffer, the finish; then the device restarts:
// the wizard's handles and the one written on are closed, the device is
// found again under its product id and asked for its status. Every request
// but the end starts from a zeroed buffer.
#pragma once

#include "firmware/hid_image_stage.h"
#include "firmware/route_frame.h"

// Where the stage stopped.
enum class RestartStep { None, Begin, DataWrite, DataStatus, End, Finish, NotBack, Status, Cancelled };

struct RestartStageOptions {
  BYTE beginParameter = 0;
  // A refused begin is sent once more after this pause (0: never).
  DWORD beginRepeatMs = 0;
  // The status request read through busy replies up to this limit (0: a
  // plain request).
  int statusBusyLimit = 0;
};

// h: the handle written on, either the wizard's (closing the wizard's
// handles closes it) or the one in device, which the restart closes.
// Afterwards device holds the handle of the device found again, or nothing.
RestartStep WriteImageAndRestart(RouteFrame& frame, HANDLE* h, OwnHandle& device, const FirmwareContainer& container,
                                 const ContainerImage& image, const RestartStageOptions& options);

// The failure tags of the stage's steps. A refused finish and a device not
// found again mark the job failed.
struct RestartTags {
  const wchar_t* begin;
  const wchar_t* dataWrite;
  const wchar_t* dataStatus;
  const wchar_t* end;
  const wchar_t* finish;
  const wchar_t* notBack;
  const wchar_t* status;
};

// Ends the job for the step that failed, with its tag and reason "Cannot get
// status".
void FailRestartStep(RouteFrame& frame, RestartStep step, const RestartTags& tags);
