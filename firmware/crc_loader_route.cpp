/*
 * Runs the CRC loader update of a HID product. The product's rule gives the index of the loader
 * image and the number of main images. The loader image is written first. The main images then go
 * through HidImageStage on the same handle. After a fixed pause the restarted device is opened
 * again and gets its languages back. Failures are reported through the frame with a status text
 * and a tag taken from kLoaderTags, kMainTags or a literal.
 */
#include "firmware/crc_loader_route.h"

#include <algorithm>

#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "device/voice_prompt_language.h"
#include "firmware/hid_image_routes.h"
#include "firmware/hid_image_stage.h"
#include "firmware/loader_mode_stage.h"
#include "model/crc_loader_rules.h"
#include "model/voice_prompt_numbers.h"
#include "platform/clock.h"
#include "text/status_texts.h"

namespace {

constexpr LoaderModeTags kLoaderTags{L"[6]",  L"[7]",     L"[8]",     L"[9][1]", L"[10][1]", L"[9][2]",
                                     L"[10][2]", L"[10][3]", L"[11]", L"[12]",   L"[13]",    L"[14]"};

constexpr HidStageTags kMainTags{L"[0]", L"[1]", L"[2]", L"[3]"};

// The fixed pause after the main images, before the device is looked for again; the search then
// makes kOpenAttempts tries kOpenPauseMs apart.
constexpr DWORD kRestartMs = 65000;
constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenPauseMs = 1000;
constexpr BYTE kPromptLanguageCommand = 0x59;
constexpr int kBlockLanguageMajor = 2;
constexpr int kBlockLanguageMinor = 1;

// The language of the image file's name through request 0x59 (English when
// refused), and where the product asks for it the chosen language in block 4.
void RestoreLanguages(HANDLE* device, const RouteJob& job, BlockLanguage blockLanguage) {
  HidImageStage stage;
  const int prompt = LanguageCommandNumberFromLanguageId(LanguageIdFromFileCode(LanguageCodeOfImageFileName(job.imagePath)));
  if (!stage.Exchange(device, kPromptLanguageCommand, static_cast<BYTE>(prompt), true)) {
    stage.Exchange(device, kPromptLanguageCommand, 0, true);
  }
  bool writeBlock = blockLanguage == BlockLanguage::Always;
  // writeBlock needs reply byte 3 to be at least 2 and byte 4 to be at least 1. A refused identity
  // request leaves it false for FromVersion2_1.
  if (blockLanguage == BlockLanguage::FromVersion2_1 && stage.Exchange(device, kHidIdentityCommand, 0, true)) {
    writeBlock = stage.Reply()[3] >= kBlockLanguageMajor && stage.Reply()[4] >= kBlockLanguageMinor;
  }
  if (writeBlock) WriteVoicePromptLanguage(device, VoicePromptIndexFromName(job.firmwareLanguage));
}

}  // namespace

void RunHidCrcLoaderUpdate(RouteJob job) {
  RouteFrame frame(std::move(job));
  const CrcLoaderRule* rule = CrcLoaderRuleOf(frame.Job().productId);
  if (rule == nullptr) return frame.Fail(StatusTextCannotUpdateFirmware);
  // The loader image's index must exist in the container, so it must hold at least loaderImage + 1
  // images.
  if (!frame.CheckContainer({.minImages = rule->loaderImage + 1})) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  const FirmwareContainer& container = frame.Container();
  RouteHandles handles(frame.Job());
  HANDLE* device = &handles.first;

  OwnHandle loader;
  if (!WriteLoaderImage(frame, device, loader, *container.Image(ImageTable::Long, rule->loaderImage), kLoaderTags)) {
    return;
  }
  HidImageStage stage;
  HidStageOptions options;
  options.imageLimit = rule->mainImages;
  options.allOnFirst = true;
  options.clearEachRequest = true;
  // The stage reads the cancel state through the lambda, which holds the frame by reference. The
  // same handle is passed for both handle arguments.
  const HidImageStage::Result written =
      stage.Write(device, device, container, options, [&frame] { return frame.Cancelled(); });
  // The failing step picks its tag from kMainTags.
  if (written.failed != HidStageStep::None) return frame.FailTagged(StatusTextCannotGetStatus, TagOf(kMainTags, written.failed));
  // The finish request is sent only when the stage reports finishFirst. If it fails, the job ends
  // with tag [4].
  if (written.finishFirst && !stage.Exchange(device, kHidFinishCommand, 0, true)) {
    return frame.FailTagged(StatusTextCannotGetStatus, L"[4]", 0, true);
  }
  Sleep(kRestartMs);
  OwnHandle restarted;
  // A null handle from WaitForDevice leaves restarted empty, and the job ends with tag [5].
  restarted.Reset(frame.WaitForDevice(frame.Job().productId, kOpenAttempts, kOpenPauseMs));
  if (!restarted) return frame.FailTagged(StatusTextCannotGetStatus, L"[5]", 0, true);
  RestoreLanguages(restarted.Ptr(), frame.Job(), rule->blockLanguage);
  // The loader handle from WriteLoaderImage stays open until the languages are restored. Both
  // handles are closed before success is reported.
  loader.Close();
  restarted.Close();
  frame.SucceedAfter(0);
}
