// The camera copy route. For the cameras: drive mode on, the camera's
// version read from its card, the camera file written there unless the
// camera has it, drive mode off and on again so the camera installs it, the
// new version confirmed, drive mode off. Then for every product: the images
// over HID, the language where the product needs it, the button poll and
// the finish, and 65 s while the device restarts.
#include <algorithm>
#include <optional>

#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "device/voice_prompt_language.h"
#include "firmware/camera_drive.h"
#include "firmware/camera_routes.h"
#include "firmware/hid_image_routes.h"
#include "firmware/hid_image_stage.h"
#include "firmware/ready_poll.h"
#include "model/camera_route_rules.h"
#include "model/voice_prompt_numbers.h"
#include "platform/clock.h"
#include "platform/file_api.h"
#include "text/status_texts.h"

namespace {

constexpr int kCameraImage = 2;
constexpr BYTE kButtonPoll = 0x0D;
// Image types 0 and 2 go to the first interface, 0 asking for the finish.
constexpr std::uint32_t kFinishingType = 0;
constexpr std::uint32_t kFirstWithoutFinishType = 2;

constexpr int kPollQueries = 30;
constexpr int kSwitchedQuery = 5;  // a refusal of the sixth query means the camera switched
constexpr DWORD kRefusedQueryPauseMs = 500;
constexpr DWORD kQueryPauseMs = 1000;
constexpr int kCheckRounds = 70;
constexpr int kConfirmRounds = 200;
constexpr DWORD kRoundPauseMs = 1000;
constexpr DWORD kAtDriveMs = 2000;
constexpr DWORD kButtonPauseMs = 500;
constexpr DWORD kAfterFinishMs = 500;
constexpr DWORD kRestartMs = 65000;
// The camera steps' waits.
constexpr DWORD kAfterDriveModeOnMs = 1000;
constexpr DWORD kAfterDriveModeShownMs = 10000;
constexpr DWORD kAfterCurrentOffMs = 10000;
constexpr DWORD kBeforeModeSwitchMs = 2000;
constexpr DWORD kAfterInstallOnMs = 15000;
constexpr DWORD kAfterConfirmMs = 3000;
constexpr DWORD kBeforeLastPollMs = 1000;

// One wait for the camera's drive mode: the state awaited in reply byte 3,
// the switch sent once it is there, and the tags of its three failures.
struct ModePoll {
  bool awaitDriveMode;
  std::optional<BYTE> followUp;
  const wchar_t* switchedTag;  // the follow-up refused after the sixth query was refused
  const wchar_t* awaitedTag;   // the follow-up refused after the awaited state
  const wchar_t* timeoutTag;   // 30 queries without the awaited state
  bool removesImage;
};
constexpr ModePoll kDriveModeShown{true, std::nullopt, L"", L"", L"[4][1]", false};
constexpr ModePoll kCurrentOff{true, kHidDriveModeOffCommand, L"[3][2]", L"[3][2]", L"[4][2]", false};
constexpr ModePoll kWrittenOff{true, kHidDriveModeOffCommand, L"[3][2]", L"[0][0]", L"[4][2]", true};
constexpr ModePoll kInstallOn{false, kHidDriveModeOnCommand, L"[1][1]", L"[3][3]", L"[4][3]", true};
constexpr ModePoll kConfirmedOff{true, kHidDriveModeOffCommand, L"[3][2]", L"[3][4]", L"[4][4]", false};
constexpr ModePoll kDriveModeGone{false, std::nullopt, L"", L"", L"[4][5]", false};

// One longer wait of the camera that restarts twice: queries until reply
// byte 3 is 0 (a refused query only waits), then the switch.
struct RestartWait {
  DWORD waitBeforeMs;
  int queries;
  DWORD pauseBeforeSwitchMs;
  BYTE followUp;
  const wchar_t* refusedTag;
  const wchar_t* timeoutTag;
};
constexpr RestartWait kRestartWaits[] = {
    {30000, 100, 0, kHidDriveModeOffCommand, L"[5][0]", L"[5][1]"},
    {10000, 30, 5000, kHidDriveModeOnCommand, L"[5][2]", L"[5][3]"},
};
constexpr DWORD kAfterRestartWaitsMs = 10000;

// How writing the card file ended, as this route tags it.
struct CardWriteTag {
  CardWrite result;
  const wchar_t* tag;
  ReasonText reason;
};
const CardWriteTag kCardWriteTags[] = {
    {CardWrite::ShortWrite, L"[2][0]", StatusTextCannotGetStatus},
    {CardWrite::RenameFailed, L"[2][1]", StatusTextCameraFirmwareUpdateFailed},
    {CardWrite::CannotReopen, L"[2][9]", StatusTextCannotGetStatus},
    {CardWrite::DigestMismatch, L"[2][10]", StatusTextCannotGetStatus},
    {CardWrite::SizeMismatch, L"[2][4]", StatusTextCannotGetStatus},
};

constexpr HidStageTags kImageTags{L" [e]", L" [w]", L" [h] ", L" [v]"};

class CameraCopyRoute {
 public:
  CameraCopyRoute(RouteJob job, const CameraCopyRule& rule)
      : m_frame(std::move(job)), m_rule(rule), m_handles(m_frame.Job()) {}

  void Run() {
    const int imagesRead = m_rule.cameraSteps ? kCameraImage + 1 : 0;
    if (!m_frame.CheckContainer({.minImages = imagesRead})) return;
    m_frame.ArchiveSettings();
    m_frame.StartWriting();
    if (m_rule.cameraSteps && !CameraSteps()) return;
    if (!WriteImages()) return;
    if (m_rule.setsLanguage) {
      WriteVoicePromptLanguage(Device(), VoicePromptIndexFromNameExtended(m_frame.Job().firmwareLanguage));
    }
    if (!Finish()) return;
    Sleep(kRestartMs);
    m_frame.Record().m_userActionPending = m_rule.buttonPoll ? 1 : 0;
    m_frame.SucceedAfter(0);
  }

 private:
  HANDLE* Device() { return &m_handles.first; }

  BOOL Request(HANDLE* h, BYTE command, BYTE parameter = 0) { return m_stage.Exchange(h, command, parameter, true); }

  bool CameraSteps() {
    const CameraDriveFiles* files = CameraDriveFilesOf(m_frame.Job().productId);
    if (files == nullptr) return FailImage(L"");
    m_files = files;
    m_image = *m_frame.Container().Image(ImageTable::Long, kCameraImage);
    if (!Request(Device(), kHidDriveModeOnCommand)) return Fail(L"[1][0]");
    Sleep(kAfterDriveModeOnMs);
    if (!Poll(kDriveModeShown)) return false;
    Sleep(kAfterDriveModeShownMs);
    const std::optional<bool> current = CheckDriveVersion();
    if (!current) {
      m_frame.Fail(StatusTextCheckSdCard, CString(), true);
      return false;
    }
    if (*current) {
      if (!Poll(kCurrentOff)) return false;
      Sleep(kAfterCurrentOffMs);
      return true;
    }
    if (!WriteDriveImage()) return false;
    Sleep(kBeforeModeSwitchMs);
    if (!Poll(kWrittenOff)) return false;
    Sleep(kBeforeModeSwitchMs);
    if (!Poll(kInstallOn)) return false;
    Sleep(kAfterInstallOnMs);
    if (m_rule.extraWaits && !RestartWaits()) return false;
    if (!ConfirmDriveVersion()) return false;
    Sleep(kAfterConfirmMs);
    if (!Poll(kConfirmedOff)) return false;
    Sleep(kBeforeLastPollMs);
    return Poll(kDriveModeGone);
  }

  bool Poll(const ModePoll& poll) {
    for (int query = 0; query < kPollQueries && !m_frame.Cancelled(); ++query) {
      const bool answered = Request(Device(), kHidDriveModeQueryCommand) != FALSE;
      if (!answered && query != kSwitchedQuery) {
        Sleep(kRefusedQueryPauseMs);
        continue;
      }
      if (answered && (m_stage.Reply()[3] != 0) != poll.awaitDriveMode) {
        Sleep(kQueryPauseMs);
        continue;
      }
      if (!poll.followUp || Request(Device(), *poll.followUp)) return true;
      return Fail(answered ? poll.awaitedTag : poll.switchedTag, poll.removesImage);
    }
    return Fail(poll.timeoutTag, poll.removesImage);
  }

  bool RestartWaits() {
    for (const RestartWait& wait : kRestartWaits) {
      Sleep(wait.waitBeforeMs);
      bool switched = false;
      for (int query = 0; query < wait.queries && !switched && !m_frame.Cancelled(); ++query) {
        if (!Request(Device(), kHidDriveModeQueryCommand) || m_stage.Reply()[3] != 0) {
          Sleep(kQueryPauseMs);
          continue;
        }
        Sleep(wait.pauseBeforeSwitchMs);
        if (!Request(Device(), wait.followUp)) return Fail(wait.refusedTag, true);
        switched = true;
      }
      if (!switched) return Fail(wait.timeoutTag, true);
    }
    Sleep(kAfterRestartWaitsMs);
    return true;
  }

  // Whether the camera has the image's version already; nothing when no
  // camera drive shows. A temporary file of an earlier run goes.
  std::optional<bool> CheckDriveVersion() {
    for (int round = 0; round < kCheckRounds && !m_frame.Cancelled(); ++round) {
      if (const std::optional<CString> root = FindCameraDrive(m_files->versionFile)) {
        DeleteIfPresent(*root + m_files->tempImageFile);
        const std::optional<CameraVersion> version = ReadCameraVersionFile(*root + m_files->versionFile);
        Sleep(kRoundPauseMs);
        return version && IsImageVersion(*version, m_image);
      }
      Sleep(kRoundPauseMs);
    }
    return std::nullopt;
  }

  // One look for the drive; without one, or without a file created, nothing
  // is written and the confirmation tells.
  bool WriteDriveImage() {
    m_root = FindCameraDrive(m_files->versionFile);
    if (!m_root) return true;
    const CardWrite written = WriteCameraImage(*m_root, *m_files, m_frame.Container(), m_image);
    for (const CardWriteTag& row : kCardWriteTags) {
      if (row.result == written) {
        m_frame.FailTryAgain(row.reason, row.tag, true);
        return false;
      }
    }
    return true;
  }

  bool ConfirmDriveVersion() {
    for (int round = 0; round < kConfirmRounds && !m_frame.Cancelled(); ++round) {
      if (const std::optional<CString> root = FindCameraDrive(m_files->versionFile)) {
        Sleep(kAtDriveMs);
        if (const std::optional<CameraVersion> version = ReadCameraVersionFile(*root + m_files->versionFile)) {
          if (IsImageVersion(*version, m_image)) return true;
          m_frame.FailTryAgain(StatusTextCameraFirmwareUpdateFailed, L"[2][2]", true);
          return false;
        }
      }
      Sleep(kRoundPauseMs);
    }
    m_frame.FailTryAgain(StatusTextCameraFirmwareUpdateFailed, L"[2][3]", true);
    return false;
  }

  bool WriteImages() {
    const FirmwareContainer& container = m_frame.Container();
    const int count = m_rule.cameraSteps ? std::min(container.ImageCount(), kCameraImage) : container.ImageCount();
    HidStageOptions options;
    options.clearEachRequest = true;
    for (int k = 0; k < count; ++k) {
      if (m_frame.Cancelled()) return FailImage(L"");
      const ContainerImage image = *container.Image(ImageTable::Long, k);
      const bool onFirst = image.type == kFinishingType || image.type == kFirstWithoutFinishType;
      m_needsFinish = m_needsFinish || image.type == kFinishingType;
      const HidStageStep step = m_stage.WriteImage(onFirst ? Device() : &m_handles.second, container, image, options);
      if (step != HidStageStep::None) return FailImage(TagOf(kImageTags, step));
    }
    return true;
  }

  bool Finish() {
    if (!m_rule.buttonPoll) {
      if (m_needsFinish && !Request(Device(), kHidFinishCommand)) {
        m_frame.FailTagged(StatusTextCannotGetStatus, L" [r]", 0, true);
        return false;
      }
      Sleep(kAfterFinishMs);
      return true;
    }
    CFirmwareJobContext& record = m_frame.Record();
    record.m_userActionPending = 1;
    BYTE request[kBlockRequestSize] = {};
    if (PollUntilReady(m_frame, Device(), request, {kButtonPoll, kButtonPauseMs}) != PollEnd::Ready) {
      m_frame.FailTagged(StatusTextCannotGetStatus, L" [b]", 0, true);
      return false;
    }
    if (!m_needsFinish) return true;
    if (!Request(Device(), kHidFinishCommand)) {
      m_frame.Fail(StatusTextCannotGetStatus, CString(), true);
      return false;
    }
    record.m_userActionPending = 0;
    return true;
  }

  // A failed step of the camera: the card's firmware file goes first where
  // the step says so.
  bool Fail(const wchar_t* tag, bool removesImage = false) {
    if (removesImage && m_root) DeleteFileW(*m_root + m_files->imageFile);
    m_frame.FailTryAgain(StatusTextCannotGetStatus, tag, true);
    return false;
  }

  bool FailImage(const wchar_t* tag) {
    m_frame.FailTagged(StatusTextCannotGetStatus, tag);
    return false;
  }

  RouteFrame m_frame;
  const CameraCopyRule& m_rule;
  RouteHandles m_handles;
  HidImageStage m_stage;
  const CameraDriveFiles* m_files = nullptr;
  ContainerImage m_image;
  std::optional<CString> m_root;
  bool m_needsFinish = false;
};

}  // namespace

void RunCameraCopyUpdate(RouteJob job) {
  const CameraCopyRule* rule = CameraCopyRuleOf(job.productId);
  if (rule == nullptr) return RouteFrame(std::move(job)).Fail(StatusTextCannotUpdateFirmware);
  CameraCopyRoute(std::move(job), *rule).Run();
}
