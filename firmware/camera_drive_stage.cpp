/*
 * Runs the card stage of a camera update over a HID handle. The camera is put into drive mode and
 * its card found. If the card already holds the image's version, the camera is just taken out of
 * drive mode. Otherwise the image file is written, and drive mode is cycled off and on so the
 * camera installs it, and the new version is confirmed. Run fixes the order and the pauses.
 * FirstSearch and Confirm poll once a second until the drive shows, the passes run out or the
 * frame is cancelled.
 */
#include <optional>

#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "firmware/camera_drive.h"
#include "firmware/camera_routes.h"
#include "platform/clock.h"
#include "platform/file_api.h"
#include "text/status_texts.h"

namespace {


// With kPassPauseMs this bounds the first search at about 20 s, and the confirmation at about 120
// s plus the pauses taken at the drive.
constexpr int kFirstSearchPasses = 20;
constexpr int kConfirmPasses = 120;
constexpr DWORD kPassPauseMs = 1000;
constexpr DWORD kAfterDriveModeOnMs = 2000;
constexpr DWORD kAfterQueryMs = 10000;
constexpr DWORD kAfterFirstSearchMs = 1000;
constexpr DWORD kAfterCurrentOffMs = 10000;
constexpr DWORD kBeforeOffMs = 2000;
constexpr DWORD kBetweenOffAndOnMs = 10000;
constexpr DWORD kBeforeConfirmMs = 15000;
constexpr DWORD kAtDriveMs = 2000;
constexpr DWORD kAfterConfirmMs = 3000;

// How writing the file ended: its tag, reason and whether it marks the job failed.
struct CardWriteTag {
  CardWrite result;
  const wchar_t* tag;
  ReasonText reason;
  bool setsFailed;
};
// Written and NotCreated have no row, so for both WriteFile returns true and Run goes on to the
// drive-mode cycle.
const CardWriteTag kCardWriteTags[] = {
    {CardWrite::ShortWrite, L"[50][c][3]", StatusTextCannotGetStatus, true},
    {CardWrite::RenameFailed, L"[50][c][4]", StatusTextCameraFirmwareUpdateFailed, true},
    {CardWrite::CannotReopen, L"[50][c][5]", StatusTextCannotGetStatus, false},
    {CardWrite::DigestMismatch, L"[50][c][6]", StatusTextCannotGetStatus, false},
    {CardWrite::SizeMismatch, L"[50][c][7]", StatusTextCannotGetStatus, true},
};

BOOL Request(HANDLE* h, BYTE command, BYTE* reply) {
  BYTE request[kBlockRequestSize] = {1, command};
  return HidRequest(h, request, reply);
}

class CameraDriveStage {
 public:
  CameraDriveStage(RouteFrame& frame, HANDLE* device, const CameraDriveFiles& files, const ContainerImage& image)
      : m_frame(frame), m_device(device), m_files(files), m_image(image) {}

  bool Run() {
    if (!Request(m_device, kHidDriveModeOnCommand, m_reply)) return Fail(L"[50][C][0]", StatusTextCannotGetStatus);
    Sleep(kAfterDriveModeOnMs);
    // A zero at reply byte 3 fails the stage just as a failed request does.
    if (!Request(m_device, kHidDriveModeQueryCommand, m_reply) || m_reply[3] == 0) {
      return Fail(L"[50][C][1]", StatusTextCannotGetStatus);
    }
    Sleep(kAfterQueryMs);
    std::optional<bool> current = FirstSearch();
    if (!current) {
      m_frame.Fail(StatusTextCheckSdCard, CString(), true);
      return false;
    }
    Sleep(kAfterFirstSearchMs);
    // A camera already on the image's version is only taken out of drive mode, and the stage
    // succeeds without writing anything.
    if (*current) {
      if (!Request(m_device, kHidDriveModeOffCommand, m_reply)) return Fail(L"[50][c][2]", StatusTextCannotGetStatus);
      Sleep(kAfterCurrentOffMs);
      return true;
    }
    if (!WriteFile()) return false;
    Sleep(kBeforeOffMs);
    // From here on a file may be on the card, so these failures delete it before reporting.
    if (!Request(m_device, kHidDriveModeOffCommand, m_reply)) return FailRemovingFile(L"[50][c][8]");
    Sleep(kBetweenOffAndOnMs);
    if (!Request(m_device, kHidDriveModeOnCommand, m_reply)) return FailRemovingFile(L"[50][c][9]");
    Sleep(kBeforeConfirmMs);
    return Confirm();
  }

 private:
  // Whether the camera has the image's version already; nothing when no
  // camera drive shows. A temporary file of an earlier run goes.
  std::optional<bool> FirstSearch() {
    // A cancellation ends the loop early and is reported the same way as a missing drive, as
    // nothing.
    for (int pass = 0; pass < kFirstSearchPasses && !m_frame.Cancelled(); ++pass) {
      if (const std::optional<CString> root = FindCameraDrive(m_files.versionFile)) {
        DeleteIfPresent(*root + m_files.tempImageFile);
        const std::optional<CameraVersion> version = ReadCameraVersionFile(*root + m_files.versionFile);
        // An unreadable version file counts as a different version, so the image is then written.
        return version && IsImageVersion(*version, m_image);
      }
      Sleep(kPassPauseMs);
    }
    return std::nullopt;
  }

  // One look for the drive; without one, or without a file created, nothing
  // is written and the confirmation tells.
  bool WriteFile() {
    m_root = FindCameraDrive(m_files.versionFile);
    // With no drive at this second look nothing is written and m_root stays empty, so
    // FailRemovingFile later deletes nothing.
    if (!m_root) return true;
    const CardWrite written = WriteCameraImage(*m_root, m_files, m_frame.Container(), m_image);
    for (const CardWriteTag& row : kCardWriteTags) {
      if (row.result == written) return Fail(row.tag, row.reason, row.setsFailed);
    }
    return true;
  }

  bool Confirm() {
    for (int pass = 0; pass < kConfirmPasses && !m_frame.Cancelled(); ++pass) {
      if (const std::optional<CString> root = FindCameraDrive(m_files.versionFile)) {
        Sleep(kAtDriveMs);
        // An unreadable version file does not fail the pass; the loop pauses and looks again.
        if (const std::optional<CameraVersion> version = ReadCameraVersionFile(*root + m_files.versionFile)) {
          if (!IsImageVersion(*version, m_image)) return Fail(L"[50][c][10]", StatusTextCameraFirmwareUpdateFailed);
          Sleep(kAfterConfirmMs);
          if (!Request(m_device, kHidDriveModeOffCommand, m_reply)) return Fail(L"[50][c][11]", StatusTextCannotGetStatus);
          return true;
        }
      }
      Sleep(kPassPauseMs);
    }
    // Reached when the passes run out or the frame is cancelled.
    return Fail(L"[50][c][12]", StatusTextCameraFirmwareUpdateFailed);
  }

  bool FailRemovingFile(const wchar_t* tag) {
    if (m_root) DeleteFileW(*m_root + m_files.imageFile);
    return Fail(tag, StatusTextCannotGetStatus);
  }

  bool Fail(const wchar_t* tag, ReasonText reason, bool setFailed = true) {
    // setFailed defaults to true; only the reopen and digest rows of kCardWriteTags pass false.
    m_frame.FailTryAgain(reason, tag, setFailed);
    return false;
  }

  RouteFrame& m_frame;
  HANDLE* m_device;
  const CameraDriveFiles& m_files;
  const ContainerImage& m_image;
  std::optional<CString> m_root;
  BYTE m_reply[kBlockReplySize] = {};
};

}  // namespace

bool RunCameraDriveStage(RouteFrame& frame, HANDLE* device, const ContainerImage& cameraImage) {
  // A product with no card file names fails here, before any HID request is sent.
  const CameraDriveFiles* files = CameraDriveFilesOf(frame.Job().productId);
  if (files == nullptr) {
    frame.Fail(StatusTextCannotGetStatus);
    return false;
  }
  return CameraDriveStage(frame, device, *files, cameraImage).Run();
}
