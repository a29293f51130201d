// The camera-and-loader route: the images announced (0x3148, 0x3154), the
// cameras' card file, two images through the 0x3120 loader interface, the
// main images on the device's interface, one finish, the restart and the
// voice-prompt language of the chosen edition back.
#include <algorithm>

#include "device/hid_channel.h"
#include "device/voice_prompt_language.h"
#include "firmware/camera_routes.h"
#include "firmware/hid_image_routes.h"
#include "firmware/hid_image_stage.h"
#include "firmware/loader_mode_stage.h"
#include "model/camera_route_rules.h"
#include "model/voice_prompt_numbers.h"
#include "platform/clock.h"
#include "text/status_texts.h"

namespace {

// The long-table index of the image handed to the camera drive stage.
constexpr int kCameraImage = 2;
// Unless the rule sets allMainImages, at most the first two images go to the device's interface;
// these two are also the ones announced.
constexpr int kMainImagesOfMost = 2;
// A type-0 image makes the finish request necessary; a type-1 image is the one checked again when
// the rule announces images.
constexpr std::uint32_t kFinishingTarget = 0;
constexpr std::uint32_t kCheckedTarget = 1;
constexpr BYTE kImageCheck = 128;
// Each check waits 10 s first, so a device that asks again after all 20 sends adds at least 200 s.
constexpr DWORD kBeforeImageCheckMs = 10000;
// An image the device keeps refusing is sent at most this often.
constexpr int kImageSends = 20;
constexpr DWORD kRestartMs = 65000;
constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenPauseMs = 1000;

constexpr HidStageTags kMainStageTags{L"[0][50]", L"[1][50]", L"[2][50]", L"[3][50]"};

// The images that go to the device's own interface, each sent again while
// the device asks for it (request 128 refused with a result), within a bound.
class MainImages {
 public:
  MainImages(RouteFrame& frame, HANDLE* device, const CameraAndLoaderRule& rule)
      : m_frame(frame), m_device(device), m_rule(rule) {}

  bool Write() {
    const FirmwareContainer& container = m_frame.Container();
    const int count = m_rule.allMainImages ? container.ImageCount() : std::min(container.ImageCount(), kMainImagesOfMost);
    for (int k = 0; k < count; ++k) {
      // count never exceeds ImageCount, so every index looked up here is inside the long table.
      const ContainerImage image = *container.Image(ImageTable::Long, k);
      if (!WriteImage(image)) return false;
    }
    return true;
  }
  bool NeedsFinish() const { return m_needsFinish; }

 private:
  bool WriteImage(const ContainerImage& image) {
    for (int send = 0; send < kImageSends; ++send) {
      if (m_frame.Cancelled()) return Fail(L"");
      // Any type-0 image among those sent makes NeedsFinish true.
      m_needsFinish = m_needsFinish || image.type == kFinishingTarget;
      HidStageOptions options;
      options.clearEachRequest = true;
      const HidStageStep step = m_stage.WriteImage(m_device, m_frame.Container(), image, options);
      if (step != HidStageStep::None) return Fail(TagOf(kMainStageTags, step));
      // Only a type-1 image on an announcing rule is checked again; any other image counts as done
      // after one successful write.
      if (!m_rule.announcesImages || image.type != kCheckedTarget || !DeviceAsksAgain()) return true;
    }
    // Reached when the device asked again after every one of the 20 sends.
    return Fail(L"[15][50]");
  }

  bool DeviceAsksAgain() {
    Sleep(kBeforeImageCheckMs);
    // The device asks again when request 128 is refused and reply byte 3 is nonzero; an accepted
    // request, or a refusal with byte 3 at zero, ends the resends.
    return !m_stage.Exchange(m_device, kImageCheck, 0, true) && m_stage.Reply()[3] != 0;
  }

  bool Fail(const wchar_t* tag) {
    m_frame.FailTagged(StatusTextCannotGetStatus, tag);
    return false;
  }

  RouteFrame& m_frame;
  HANDLE* m_device;
  const CameraAndLoaderRule& m_rule;
  HidImageStage m_stage;
  bool m_needsFinish = false;
};

void RestoreLanguage(HANDLE* device, LanguageRestore restore, const CString& language) {
  switch (restore) {
    case LanguageRestore::None: break;
    // The results of the language writes are ignored; Block4Long needs a block 4 of at least five
    // words, and Block4Extended uses the extended name-to-index mapping.
    case LanguageRestore::Block4: WriteVoicePromptLanguage(device, VoicePromptIndexFromName(language)); break;
    case LanguageRestore::Block4Long: WriteVoicePromptLanguageV5(device, VoicePromptIndexFromName(language)); break;
    case LanguageRestore::Block4Extended:
      WriteVoicePromptLanguage(device, VoicePromptIndexFromNameExtended(language));
      break;
  }
}

}  // namespace

void RunCameraAndLoaderUpdate(RouteJob job) {
  RouteFrame frame(std::move(job));
  const CameraAndLoaderRule* rule = CameraAndLoaderRuleOf(frame.Job().productId);
  // An unknown product fails before the container is checked.
  if (rule == nullptr) return frame.Fail(StatusTextCannotUpdateFirmware);
  // Images 0 and 1 for the device, the loader's two, the camera's file.
  const int imagesRead = std::max(rule->firstLoaderImage + 2, kMainImagesOfMost);
  if (!frame.CheckContainer({.rule = ContainerProductRule::MustMatchOrNewer3232, .minImages = imagesRead})) return;
  // Settings are archived before any request goes to the device.
  frame.ArchiveSettings();
  frame.StartWriting();
  const FirmwareContainer& container = frame.Container();
  RouteHandles handles(frame.Job());
  HANDLE* device = &handles.first;

  if (rule->announcesImages) {
    HidImageStage announce;
    for (int k = 0; k < kMainImagesOfMost; ++k) {
      // Only the low byte of each image's begin parameter is sent.
      const BYTE parameter = static_cast<BYTE>(container.Image(ImageTable::Long, k)->beginParameter & 0xFF);
      if (!announce.Exchange(device, kHidBeginCommand, parameter, true)) {
        // The tag carries the index of the image whose announcement was refused.
        return frame.FailTagged(StatusTextCannotGetStatus, L"[0][50][%d]", k);
      }
    }
  }
  // The camera stage, on rules that have one, runs before the loader stage; when it fails, the
  // route ends without a further message from this function.
  if (rule->cameraStage && !RunCameraDriveStage(frame, device, *container.Image(ImageTable::Long, kCameraImage))) {
    return;
  }
  // loader is filled by the loader stage through its reference and is closed only at the end,
  // after the language has been restored.
  OwnHandle loader;
  if (!RunLoaderModeStage(frame, device, loader, *container.Image(ImageTable::Long, rule->firstLoaderImage),
                          *container.Image(ImageTable::Long, rule->firstLoaderImage + 1))) {
    return;
  }
  MainImages main(frame, device, *rule);
  if (!main.Write()) return;
  // The finish goes out once, after all main images, and only when a type-0 image was sent.
  if (main.NeedsFinish()) {
    HidImageStage finish;
    if (!finish.Exchange(device, kHidFinishCommand, 0, true)) {
      return frame.FailTagged(StatusTextCannotGetStatus, L"[4][50]", 0, true);
    }
  }
  // The device is given 65 s to restart before it is looked for again.
  Sleep(kRestartMs);
  OwnHandle restarted;
  // WaitForDevice tries up to 100 times, 1 s apart, to open the job's product.
  restarted.Reset(frame.WaitForDevice(frame.Job().productId, kOpenAttempts, kOpenPauseMs));
  if (!restarted) return frame.FailTagged(StatusTextCannotGetStatus, L"[5][50]", 0, true);
  // The language goes to the reopened device's handle, not to the handle used for the images.
  RestoreLanguage(restarted.Ptr(), rule->restore, frame.Job().firmwareLanguage);
  loader.Close();
  restarted.Close();
  // Success is reported whenever the device reopened, because a refused language write does not
  // fail the route.
  frame.SucceedAfter(0);
}
