/*
 * Two steps of the loader routes, each failing the job through FailTagged with its own tag and
 * returning false so the caller stops. SwitchToLoaderMode asks the device on its interface, checks
 * the reply, sends the switch command and then waits for the loader to appear.
 * WriteThroughReportLoader finds the loader by its product id and lets a report-channel stage
 * write the image. It then closes the loader, waits for it to restart, finds it again and asks its
 * status with the same stage object.
 */
#include "firmware/loader_stages.h"

#include "firmware/hid_image_stage.h"
#include "firmware/report_channel_stage.h"
#include "model/product_ids.h"
#include "platform/clock.h"
#include "text/status_texts.h"

namespace {

constexpr BYTE kSwitchQueryCommand = 18;
constexpr BYTE kSwitchCommand = 15;
constexpr int kSwitchQueryResultByte = 3;
constexpr DWORD kAfterSwitchMs = 2000;

constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenPauseMs = 1000;
constexpr DWORD kLoaderRestartMs = 6000;

struct ReportTag {
  ReportStep step;
  const wchar_t* tag;
  bool setsFailed;
};
// Maps a failed report step to its tag. Only a Run failure marks the job failed. Steps absent here
// get no row, so FindReportTag returns nullptr and the caller falls back to an empty tag that does
// not mark the job failed.
constexpr ReportTag kReportTags[] = {
    {ReportStep::Begin, L"[0][ai][%d]", false},
    {ReportStep::DataSend, L"[1][ai][%d]", false},
    {ReportStep::DataCrc, L"[1][ai][%d]_Write CRC Check Fail", false},
    {ReportStep::VerifyAll, L"[1][ai][%d]_Verify All Fail", false},
    {ReportStep::Run, L"[4][ai][%d]", true},
};

const ReportTag* FindReportTag(ReportStep step) {
  for (const ReportTag& row : kReportTags) {
    if (row.step == step) return &row;
  }
  return nullptr;
}

}  // namespace

bool SwitchToLoaderMode(RouteFrame& frame, HANDLE* h) {
  HidImageStage stage;
  if (!stage.Exchange(h, kSwitchQueryCommand, 0, true)) {
    frame.FailTagged(StatusTextCannotGetStatus, L"[01][qm]", 0, true);
    return false;
  }
  // A nonzero byte 3 in the query's reply stops the switch before request 15 is ever sent.
  if (stage.Reply()[kSwitchQueryResultByte] != 0) {
    frame.FailTagged(StatusTextCannotGetStatus, L"[02][qm]", 0, true);
    return false;
  }
  if (!stage.Exchange(h, kSwitchCommand, 0, true)) {
    frame.FailTagged(StatusTextCannotGetStatus, L"[6][qm]", 0, true);
    return false;
  }
  Sleep(kAfterSwitchMs);
  return true;
}

bool WriteThroughReportLoader(RouteFrame& frame, const ContainerImage& image) {
  // The image's type is the target number formatted into the %d of every failure tag below.
  const int target = static_cast<int>(image.type);
  OwnHandle loader;
  loader.Reset(frame.WaitForDevice(kReportLoaderProductId, kOpenAttempts, kOpenPauseMs));
  if (!loader) {
    frame.FailTagged(StatusTextCannotGetStatus, L"[7][50]", 0, true);
    return false;
  }
  ReportChannelStage stage(ReportChannelOptions{});
  const ReportStep step = stage.WriteImage(loader.Ptr(), frame.Container(), image, [&frame] { return frame.Cancelled(); });
  if (step != ReportStep::None) {
    const ReportTag* tag = FindReportTag(step);
    frame.FailTagged(StatusTextCannotGetStatus, tag != nullptr ? tag->tag : L"", target,
                     tag != nullptr && tag->setsFailed);
    return false;
  }
  // The first handle is closed before the 6 s pause. The same OwnHandle then takes the handle
  // found after the loader's restart, and the same stage object asks its status.
  loader.Close();
  Sleep(kLoaderRestartMs);
  loader.Reset(frame.WaitForDevice(kReportLoaderProductId, kOpenAttempts, kOpenPauseMs));
  if (!loader) {
    frame.FailTagged(StatusTextCannotGetStatus, L"[5][ai][%d]", target, true);
    return false;
  }
  if (!stage.Status(loader.Ptr())) {
    frame.FailTagged(StatusTextCannotGetStatus, L"[6][ai][%d]", target);
    return false;
  }
  return true;
}
