// The route of the 0x3210 family: image 2 through the loader interface
// 0x3220 over the report channel, images 0 and 1 over the request channel of
// the device, the device found again after its restart and given back the
// voice-prompt language of the chosen edition.
#include "device/voice_prompt_language.h"
#include "firmware/hid_image_routes.h"
#include "firmware/hid_image_stage.h"
#include "firmware/loader_stages.h"
#include "model/voice_prompt_numbers.h"
#include "platform/clock.h"
#include "platform/handles.h"
#include "text/status_texts.h"

namespace {

constexpr int kLoaderImage = 2;
constexpr int kImagesNeeded = 3;
constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenPauseMs = 1000;
constexpr DWORD kDeviceRestartMs = 65000;

constexpr HidStageTags kHidTags{L"[0][50]", L"[1][50]", L"[2][50]", L"[3][50]"};

}  // namespace

void RunReportAndHidUpdate(RouteJob job) {
  RouteFrame frame(std::move(job));
  if (!frame.CheckContainer({.minImages = kImagesNeeded})) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  const FirmwareContainer& container = frame.Container();
  const auto cancelled = [&frame] { return frame.Cancelled(); };

  // Image 2 through the loader.
  if (!WriteThroughReportLoader(frame, *container.Image(ImageTable::Long, kLoaderImage))) return;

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
    return frame.FailTagged(StatusTextCannotGetStatus, TagOf(kHidTags, written.failed));
  }
  if (written.finishFirst && !stage.Exchange(&device, kHidFinishCommand, 0, true)) {
    return frame.FailTagged(StatusTextCannotGetStatus, L"[4][50]", 0, true);
  }

  Sleep(kDeviceRestartMs);
  OwnHandle restarted;
  restarted.Reset(frame.WaitForDevice(frame.Job().productId, kOpenAttempts, kOpenPauseMs));
  if (!restarted) return frame.FailTagged(StatusTextCannotGetStatus, L"[5][50]", 0, true);
  // The chosen edition's language goes back into the device; a failed write
  // fails nothing.
  const int editions = frame.Job().voicePromptEditions;
  if (editions != 0 && editions != 1) {
    WriteVoicePromptLanguage(restarted.Ptr(), VoicePromptIndexFromName(frame.Job().firmwareLanguage));
  }
  frame.SucceedAfter(0);
}
