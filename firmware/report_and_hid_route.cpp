// The route of the 0x3210 family: image 2 through the loader interface
// 0x3220 over the report channel, images 0 and 1 over the request channel of
// the device, the device found again after its restart and given back the
// voice-prompt language of the chosen edition.
#include "device/voice_prompt_language.h"
#include "firmware/hid_image_routes.h"
#include "firmware/hid_image_stage.h"
#include "firmware/report_channel_stage.h"
#include "model/voice_prompt_numbers.h"
#include "platform/clock.h"
#include "platform/handles.h"
#include "text/status_texts.h"

namespace {

constexpr int kLoaderProductId = 0x3220;
constexpr int kLoaderImage = 2;
constexpr int kImagesNeeded = 3;
constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenPauseMs = 1000;
constexpr DWORD kLoaderRestartMs = 6000;
constexpr DWORD kDeviceRestartMs = 65000;

struct ReportTag {
  ReportStep step;
  const wchar_t* tag;
  bool setsFailed;
};
constexpr ReportTag kReportTags[] = {
    {ReportStep::Begin, L"[0][ai][%d]", false},
    {ReportStep::DataSend, L"[1][ai][%d]", false},
    {ReportStep::DataCrc, L"[1][ai][%d]_Write CRC Check Fail", false},
    {ReportStep::VerifyAll, L"[1][ai][%d]_Verify All Fail", false},
    {ReportStep::Run, L"[4][ai][%d]", true},
};

struct HidTag {
  HidStageStep step;
  const wchar_t* tag;
};
constexpr HidTag kHidTags[] = {
    {HidStageStep::Begin, L"[0][50]"},
    {HidStageStep::DataWrite, L"[1][50]"},
    {HidStageStep::DataStatus, L"[2][50]"},
    {HidStageStep::End, L"[3][50]"},
};

const ReportTag* FindReportTag(ReportStep step) {
  for (const ReportTag& row : kReportTags) {
    if (row.step == step) return &row;
  }
  return nullptr;
}

const wchar_t* FindHidTag(HidStageStep step) {
  for (const HidTag& row : kHidTags) {
    if (row.step == step) return row.tag;
  }
  return L"";
}

// The handles the route opens, closed on every way out.
struct OwnHandles {
  HANDLE loader = nullptr;
  HANDLE restarted = nullptr;
  ~OwnHandles() {
    for (HANDLE h : {loader, restarted}) {
      if (h != nullptr) CloseHandle(h);
    }
  }
};

}  // namespace

void RunReportAndHidUpdate(RouteJob job) {
  RouteFrame frame(std::move(job));
  if (!frame.CheckContainer(ImageTable::Long, ContainerProductRule::MustMatch, false, kImagesNeeded)) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  const FirmwareContainer& container = frame.Container();
  const auto cancelled = [&frame] { return frame.Cancelled(); };
  OwnHandles own;

  // Image 2 through the loader.
  const ContainerImage loaderImage = *container.Image(ImageTable::Long, kLoaderImage);
  const int target = static_cast<int>(loaderImage.type);
  own.loader = frame.WaitForDevice(kLoaderProductId, kOpenAttempts, kOpenPauseMs);
  if (own.loader == nullptr) return frame.FailTagged(StatusTextCannotGetStatus, L"[7][50]", 0, true);
  ReportChannelStage loaderStage(ReportChannelOptions{});
  const ReportStep step = loaderStage.WriteImage(&own.loader, container, loaderImage, cancelled);
  if (step != ReportStep::None) {
    const ReportTag* tag = FindReportTag(step);
    return frame.FailTagged(StatusTextCannotGetStatus, tag != nullptr ? tag->tag : L"", target,
                            tag != nullptr && tag->setsFailed);
  }
  CloseHandle(own.loader);
  own.loader = nullptr;
  Sleep(kLoaderRestartMs);
  own.loader = frame.WaitForDevice(kLoaderProductId, kOpenAttempts, kOpenPauseMs);
  if (own.loader == nullptr) return frame.FailTagged(StatusTextCannotGetStatus, L"[5][ai][%d]", target, true);
  if (!loaderStage.Status(&own.loader)) return frame.FailTagged(StatusTextCannotGetStatus, L"[6][ai][%d]", target);

  // Images 0 and 1 on the device's first interface.
  RouteHandles handles(frame.Job());
  HANDLE& device = handles.first;
  HidImageStage stage;
  HidStageOptions options;
  options.imageLimit = kLoaderImage;
  options.allOnFirst = true;
  options.clearEachRequest = true;
  const HidImageStage::Result written = stage.Write(&device, &device, container, options, cancelled);
  if (written.failed != HidStageStep::None) {
    return frame.FailTagged(StatusTextCannotGetStatus, FindHidTag(written.failed));
  }
  if (written.finishFirst && !stage.Exchange(&device, kHidFinishCommand, 0, true)) {
    return frame.FailTagged(StatusTextCannotGetStatus, L"[4][50]", 0, true);
  }

  Sleep(kDeviceRestartMs);
  own.restarted = frame.WaitForDevice(frame.Job().productId, kOpenAttempts, kOpenPauseMs);
  if (own.restarted == nullptr) return frame.FailTagged(StatusTextCannotGetStatus, L"[5][50]", 0, true);
  // The chosen edition's language goes back into the device; a failed write
  // fails nothing.
  const int editions = frame.Job().voicePromptEditions;
  if (editions != 0 && editions != 1) {
    WriteVoicePromptLanguage(&own.restarted, VoicePromptIndexFromName(frame.Job().firmwareLanguage));
  }
  frame.SucceedAfter(0);
}
