// The triple-stage route: loader mode, image 1 to the product's loader
// device over 65-byte reports, image 0 on the wizard's interface, then the
// device found again after its restart. Images come from the short table.
#include <algorithm>
#include <cstring>

#include "device/hid_channel.h"
#include "firmware/hid_image_routes.h"
#include "firmware/loader_stages.h"
#include "firmware/loader_switch_routes.h"
#include "firmware/restart_stage.h"
#include "model/loader_devices.h"
#include "platform/clock.h"
#include "text/status_texts.h"

namespace {

constexpr int kImagesNeeded = 2;
constexpr int kFirstLoaderAttempts = 15;
constexpr int kLoaderBackAttempts = 100;
constexpr DWORD kOpenPauseMs = 1000;
constexpr DWORD kLoaderRestartMs = 5000;
constexpr std::uint32_t kLoaderBlock = kShortReportSize - 4;  // 61
constexpr BYTE kLoaderHelloCommand = 0;
constexpr BYTE kMainStartCommand = 16;

// Where the loader stage stopped, and its tags.
enum class LoaderStep { None, Begin, DataWrite, DataStatus, End, Finish };
struct LoaderTag {
  LoaderStep step;
  const wchar_t* tag;
  bool setsFailed;
};
constexpr LoaderTag kLoaderTags[] = {
    {LoaderStep::Begin, L"[8][qm]", false},       {LoaderStep::DataWrite, L"[9][1][qm]", false},
    {LoaderStep::DataStatus, L"[10][1][qm]", false}, {LoaderStep::End, L"[11][qm]", false},
    {LoaderStep::Finish, L"[12][qm]", true},
};

const LoaderTag& TagOf(LoaderStep step) {
  for (const LoaderTag& row : kLoaderTags) {
    if (row.step == step) return row;
  }
  return kLoaderTags[0];
}

// One image to the loader: a hello whose answer does not count, begin, data
// reports of at most 61 bytes (each followed by a status read), end, finish.
// Every report starts from zeros.
class ShortReportLoader {
 public:
  LoaderStep Write(HANDLE* h, const FirmwareContainer& container, const ContainerImage& image) {
    Send(h, kLoaderHelloCommand);
    if (!Send(h, kHidBeginCommand)) return LoaderStep::Begin;
    const BYTE* data = container.ImageData(image);
    for (std::uint32_t position = 0; position < image.dataSize;) {
      const std::uint32_t n = std::min(kLoaderBlock, image.dataSize - position);
      Clear(kHidDataCommand);
      m_report[2] = static_cast<BYTE>(n >> 8);
      m_report[3] = static_cast<BYTE>(n & 0xFF);
      std::memcpy(m_report + 4, data + position, n);
      if (!HidWriteRequest65(h, m_report)) return LoaderStep::DataWrite;
      if (!HidReadStatus65(h)) return LoaderStep::DataStatus;
      position += n;
    }
    if (!Send(h, kHidEndCommand)) return LoaderStep::End;
    if (!Send(h, kHidFinishCommand)) return LoaderStep::Finish;
    return LoaderStep::None;
  }

 private:
  void Clear(BYTE command) {
    std::memset(m_report, 0, sizeof m_report);
    m_report[0] = 1;
    m_report[1] = command;
  }
  BOOL Send(HANDLE* h, BYTE command) {
    Clear(command);
    return HidRequest65(h, m_report, m_reply);
  }

  BYTE m_report[kShortReportSize] = {};
  BYTE m_reply[kShortReportSize] = {};
};

bool WriteThroughLoader(RouteFrame& frame, int loaderProductId) {
  OwnHandle loader;
  loader.Reset(frame.WaitForDevice(loaderProductId, kFirstLoaderAttempts, kOpenPauseMs));
  if (!loader) {
    frame.FailTagged(StatusTextCannotGetStatus, L"[7][qm]", 0, true);
    return false;
  }
  ShortReportLoader stage;
  const FirmwareContainer& container = frame.Container();
  const LoaderStep step = stage.Write(loader.Ptr(), container, *container.Image(ImageTable::Short, 1));
  if (step != LoaderStep::None) {
    const LoaderTag& tag = TagOf(step);
    frame.FailTagged(StatusTextCannotGetStatus, tag.tag, 0, tag.setsFailed);
    return false;
  }
  // The loader restarts; it only has to come back.
  loader.Close();
  Sleep(kLoaderRestartMs);
  loader.Reset(frame.WaitForDevice(loaderProductId, kLoaderBackAttempts, kOpenPauseMs));
  if (!loader) {
    frame.FailTagged(StatusTextCannotGetStatus, L"[14][qm]", 0, true);
    return false;
  }
  return true;
}

}  // namespace

void RunTripleStageUpdate(RouteJob job) {
  RouteFrame frame(std::move(job));
  if (!frame.CheckContainer({.table = ImageTable::Short, .minImages = kImagesNeeded})) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  RouteHandles handles(frame.Job());
  if (!SwitchToLoaderMode(frame, &handles.first)) return;
  if (!WriteThroughLoader(frame, LoaderProductIdOf(frame.Job().productId))) return;
  if (frame.Cancelled()) return frame.Fail(StatusTextCannotGetStatus);

  // The main image on the wizard's interface, which the restart closes.
  HidImageStage start;
  start.Exchange(&handles.first, kMainStartCommand, 0, true);
  OwnHandle restarted;
  const RestartStep step = WriteImageAndRestart(frame, &handles.first, restarted, frame.Container(),
                                                *frame.Container().Image(ImageTable::Short, 0), {});
  if (step != RestartStep::None) {
    return FailRestartStep(frame, step,
                           {L"[0][qm]", L"[1][qm]", L"[2][qm]", L"[3][qm]", L"[4][qm]", L"[5][qm]", L"[13][qm]"});
  }
  restarted.Close();
  frame.SucceedAfter(0);
}
