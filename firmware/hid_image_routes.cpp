/*
 * Runs the request-channel update routes: each builds a RouteFrame from the job, checks the
 * container, archives settings, starts writing, sends the images and succeeds after a pause, with
 * a failed step ending the route through the frame. The version gate and the language reader share
 * one file-name splitter, so both read a name at the same cut.
 */
#include "firmware/hid_image_routes.h"

#include "firmware/hid_image_stage.h"
#include "firmware/restart_stage.h"

#include <algorithm>
#include <cstring>

#include "device/device_scans.h"
#include "device/hid_channel.h"
#include "model/firmware_version.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/handles.h"
#include "platform/paths.h"
#include "text/status_texts.h"

namespace {

// The waits of the routes.
constexpr DWORD kAfterFinishMs = 5000;
constexpr DWORD kBeforeFirstOpenMs = 2000;
constexpr DWORD kReopenPauseMs = 1000;
constexpr DWORD kBeginRepeatMs = 1000;
constexpr int kReopenAttempts = 100;

// The hardware variants the version gate applies to, and the lowest version they take.
constexpr int kGatedVariants[] = {16, 27};
constexpr FileNameVersion kLowestGatedVersion{1, 7, 5};

bool IsGatedVariant(int variant) {
  return std::find(std::begin(kGatedVariants), std::end(kGatedVariants), variant) != std::end(kGatedVariants);
}

// The two-interface stage inside a route: a failing exchange ends the route.
bool WriteImagesToInterfaces(RouteFrame& frame, RouteHandles& handles, ImageTable table) {
  if (SendImagesToInterfaces(&handles.first, &handles.second, frame.Container(), table,
                             [&frame] { return frame.Cancelled(); })) {
    return true;
  }
  // A cancelled stage also returns false, so it too ends the route with this text.
  frame.Fail(StatusTextCannotGetStatus);
  return false;
}

}  // namespace

RouteHandles::RouteHandles(const RouteJob& job) : first(job.hidHandle), second(job.hidHandle2) {
  // Own interfaces are opened only when the wizard holds neither handle; with one of the two held,
  // the other stays null, and a failed open leaves both null.
  if (first == nullptr && second == nullptr && OpenProductInterfaces(job.productId, &ownFirst, &ownSecond)) {
    first = ownFirst;
    second = ownSecond;
  }
}

RouteHandles::~RouteHandles() {
  for (HANDLE h : {ownFirst, ownSecond}) {
    if (h != nullptr) CloseHandle(h);
  }
}

bool SendImagesToInterfaces(HANDLE* first, HANDLE* second, const FirmwareContainer& container, ImageTable table,
                            const std::function<bool()>& cancelled) {
  HidImageStage stage;
  HidStageOptions options;
  options.table = table;
  const HidImageStage::Result result = stage.Write(first, second, container, options, cancelled);
  // A cancel seen after the last image still returns false, before any finish request is sent.
  if (result.failed != HidStageStep::None || cancelled()) return false;
  // Each finish goes only where an image asked for it, first before second; a refused first finish
  // skips the second, and bytes past the parameter keep what the end request left.
  return (!result.finishFirst || stage.Exchange(first, kHidFinishCommand, 0, false)) &&
         (!result.finishSecond || stage.Exchange(second, kHidFinishCommand, 0, false));
}

namespace {

// A file name without its folder and without the trailing '.', 'i', 'm' and
// 'g' of its extension; where its last three characters hold a '-' (else a
// '_'), the cut at the last one of those.
struct ImageFileNameParts {
  CString name;
  int cut = -1;
};
ImageFileNameParts SplitImageFileName(const CString& path) {
  int start = path.GetLength();
  while (start > 0 && !platform::IsPathSeparator(path[start - 1])) --start;
  ImageFileNameParts parts{path.Mid(start)};
  parts.name.TrimRight(L".img");
  // Only the last three characters are searched: "hs-v1.7.5_fr" has "_fr", so the cut is 9, while
  // "hs-v1.7.5" has "7.5" and no cut.
  const CString tail = parts.name.Right(3);
  // A '-' in the tail wins over a '_', and the last '-' of the whole name always lies within that
  // tail.
  if (tail.Find(L'-') >= 0) {
    parts.cut = parts.name.ReverseFind(L'-');
  } else if (tail.Find(L'_') >= 0) {
    parts.cut = parts.name.ReverseFind(L'_');
  }
  return parts;
}

}  // namespace

std::optional<FileNameVersion> VersionOfImageFileName(const CString& path) {
  const ImageFileNameParts parts = SplitImageFileName(path);
  CString name = parts.cut >= 0 ? parts.name.Left(parts.cut) : parts.name;
  name = name.Mid(name.ReverseFind(L'v') + 1);
  if (name.Find(L'.') < 0) return std::nullopt;
  int fields[3] = {0, 0, 0};
  int start = 0;
  for (int& field : fields) {
    if (start > name.GetLength()) break;
    const int dot = name.Find(L'.', start);
    field = _wtoi(dot < 0 ? name.Mid(start) : name.Mid(start, dot - start));
    start = dot < 0 ? name.GetLength() + 1 : dot + 1;
  }
  return FileNameVersion{fields[0], fields[1], fields[2]};
}

CString LanguageCodeOfImageFileName(const CString& path) {
  const ImageFileNameParts parts = SplitImageFileName(path);
  return parts.cut >= 0 ? parts.name.Mid(parts.cut + 1) : CString();
}

void RunHidImageUpdate(RouteJob job) {
  RouteFrame frame(std::move(job));
  if (!frame.CheckContainer({.rule = ContainerProductRule::Any})) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  RouteHandles handles(frame.Job());
  if (!WriteImagesToInterfaces(frame, handles, ImageTable::Long)) return;
  frame.SucceedAfter(kAfterFinishMs);
}

void RunHidImageUpdateVersionGate(RouteJob job) {
  RouteFrame frame(std::move(job));
  CountFileBytes(frame.Job().imagePath);
  RouteHandles handles(frame.Job());
  // The variant is read on the route's first interface before the container is checked, and the
  // same handles later take the images.
  const int variant = ReadHidHardwareVariant(&handles.first);
  if (IsGatedVariant(variant)) {
    const std::optional<FileNameVersion> version = VersionOfImageFileName(frame.Job().imagePath);
    // A negative comparison against 1.7.5 ends the route; a name without a version skips the test.
    if (version && CompareVersion3Parts(version->major, version->minor, version->third, kLowestGatedVersion.major,
                                        kLowestGatedVersion.minor, kLowestGatedVersion.third) < 0) {
      frame.Record().m_messages.SetAll(
          [](int language) { return CString::Formatted(L"%s.[0]", StatusTextFirmwareVersionUnsupported(language)); });
      frame.FailureExit();
      return;
    }
  }
  if (!frame.CheckContainer({.table = ImageTable::Short, .rule = ContainerProductRule::VersionGate4210})) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  if (!WriteImagesToInterfaces(frame, handles, ImageTable::Short)) return;
  frame.SucceedAfter(kAfterFinishMs);
}

void RunHidImageUpdateReopen(RouteJob job) {
  RouteFrame frame(std::move(job));
  if (!frame.CheckContainer({.readState = ContainerCheck::ReadState::BeforeOpen})) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  CFirmwareJobContext& record = frame.Record();
  record.m_userActionPending = 0;
  record.m_actionVariant = 0;

  // The wizard's handles are closed so this route can open the device itself; it then waits 2 s
  // before the search.
  frame.Job().closeWizardHandles();
  Sleep(kBeforeFirstOpenMs);
  OwnHandle own;
  own.Reset(frame.WaitForDevice(frame.Job().productId, kReopenAttempts, kReopenPauseMs));
  if (!own) return frame.Fail(StatusTextCannotGetStatus, CString(), true);

  const FirmwareContainer& container = frame.Container();
  // Each image of the long table is written with its restart before the next; the first failed
  // step ends the route.
  for (int k = 0; k < container.ImageCount(); ++k) {
    const ContainerImage image = *container.Image(ImageTable::Long, k);
    const RestartStep step = WriteImageAndRestart(
        frame, own.Ptr(), own, container, image,
        {.beginParameter = static_cast<BYTE>(image.beginParameter & 0xFF), .beginRepeatMs = kBeginRepeatMs});
    if (step != RestartStep::None) return FailRestartStep(frame, step, {L"", L"", L"", L"", L"", L"", L""});
  }
  record.m_userActionPending = 0;
  own.Close();
  frame.SucceedAfter(0);
}
