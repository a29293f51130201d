// The dual-chip routes: loader mode, one image through the 0x3220 loader,
// then the main image (or two) on the device's own interface, found again
// after each restart.
#include <cstdint>

#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "firmware/hid_image_routes.h"
#include "firmware/loader_stages.h"
#include "firmware/loader_switch_routes.h"
#include "firmware/restart_stage.h"
#include "platform/clock.h"
#include "text/status_texts.h"

namespace {

constexpr DWORD kBeforeOwnInterfaceMs = 2000;
constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenPauseMs = 1000;

// The version request of the second main image: block read 62, the code in
// reply byte 16.
constexpr BYTE kVersionBlock = 62;
constexpr int kInstalledCodeByte = 16;

struct DualChipLayout {
  int loaderImage;
  bool secondMainImage;
  const wchar_t* beginTag;
};
constexpr DualChipLayout kOneMainImage{1, false, L"[0][qb]"};
constexpr DualChipLayout kTwoMainImages{2, true, L"[0][glyx]"};

// The device's own interface after the wizard's handles were closed; null
// after a failure.
bool FindOwnInterface(RouteFrame& frame, OwnHandle& own) {
  frame.Job().closeWizardHandles();
  Sleep(kBeforeOwnInterfaceMs);
  own.Reset(frame.WaitForDevice(frame.Job().productId, kOpenAttempts, kOpenPauseMs));
  if (!own) frame.FailTagged(StatusTextCannotGetStatus, L"[10][qb]", 0, true);
  return static_cast<bool>(own);
}

// One main stage on the own interface; its handle is closed afterwards.
bool WriteMainImage(RouteFrame& frame, OwnHandle& own, int index, const DualChipLayout& layout) {
  const RestartStep step = WriteImageAndRestart(frame, own.Ptr(), own, frame.Container(),
                                                *frame.Container().Image(ImageTable::Long, index), {});
  own.Close();
  if (step == RestartStep::None) return true;
  FailRestartStep(frame, step,
                  {layout.beginTag, L"[1][qb]", L"[2][qb]", L"[3][qb]", L"[4][qb]", L"[5][qb]", L"[6][qb]"});
  return false;
}

// The installed version code the device reports; 0 when it does not answer.
int InstalledVersionCode(HANDLE* h) {
  BYTE request[kBlockRequestSize] = {};
  BYTE reply[kBlockReplySize] = {};
  request[0] = 1;
  request[1] = kHidBlockReadCommand;
  request[2] = kVersionBlock;
  return HidRequest(h, request, reply) ? reply[kInstalledCodeByte] : 0;
}

// An image's version code: major x 10 + minor; one above 255 matches nothing.
std::uint64_t VersionCode(const ContainerImage& image) {
  return std::uint64_t{image.version[0]} * 10 + image.version[1];
}

void RunDualChipRoute(RouteJob job, const DualChipLayout& layout) {
  RouteFrame frame(std::move(job));
  if (!frame.CheckContainer({.minImages = layout.loaderImage + 1})) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  {
    RouteHandles handles(frame.Job());
    if (!SwitchToLoaderMode(frame, &handles.first)) return;
  }
  const FirmwareContainer& container = frame.Container();
  if (!WriteThroughReportLoader(frame, *container.Image(ImageTable::Long, layout.loaderImage))) return;

  OwnHandle own;
  if (!FindOwnInterface(frame, own)) return;
  const int installed = layout.secondMainImage ? InstalledVersionCode(own.Ptr()) : 0;
  if (!WriteMainImage(frame, own, 0, layout)) return;
  if (layout.secondMainImage &&
      VersionCode(*container.Image(ImageTable::Long, 1)) != static_cast<std::uint64_t>(installed)) {
    if (!FindOwnInterface(frame, own) || !WriteMainImage(frame, own, 1, layout)) return;
  }
  frame.SucceedAfter(0);
}

}  // namespace

void RunDualChipUpdate(RouteJob job) { RunDualChipRoute(std::move(job), kOneMainImage); }

void RunDualChipUpdateTwoImages(RouteJob job) { RunDualChipRoute(std::move(job), kTwoMainImages); }
