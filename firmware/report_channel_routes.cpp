// The report-channel routes: every image over the 62-byte command-report
// channel of the device's own vendor interface, the device restarted and
// found again after each.
#include "firmware/report_channel_routes.h"

#include "firmware/report_channel_stage.h"
#include "platform/clock.h"
#include "platform/handles.h"
#include "text/status_texts.h"

namespace {

constexpr DWORD kBeforeFirstOpenMs = 1000;
constexpr DWORD kRestartMs = 6000;
constexpr DWORD kOpenPauseMs = 1000;
constexpr int kFirstOpenAttempts = 100;
// The polled route's target that the device is never asked about.
constexpr std::uint32_t kNeverAskedTarget = 3;

// How the two routes differ: exchange form, when they ask first, the begin
// and run parameters, how long they look for the device, and their tags.
struct ReportRouteStyle {
  bool timed;
  // How many times the device is looked for after each restart, a second apart: 500 in the polled
  // style, 100 in the table style.
  int reopenAttempts;
  // Per image, asksFirst sets whether the stage asks for information first. parameter gives both
  // the begin and the run parameter.
  bool (*asksFirst)(const ContainerImage& image);
  BYTE (*parameter)(const ContainerImage& image);
  const wchar_t* beginTag;
  const wchar_t* sendTag;
  const wchar_t* readTag;
  const wchar_t* crcTag;
  const wchar_t* verifyTag;
  const wchar_t* runTag;
  const wchar_t* statusTag;
  // Whether a failed status request after the restart marks the job failed.
  bool statusSetsFailed;
};

// Polled style: timed exchanges, information asked for every image whose type is not 3, and the
// image's type used as both begin and run parameter.
const ReportRouteStyle kPolledStyle{
    true,
    500,
    [](const ContainerImage& image) { return image.type != kNeverAskedTarget; },
    [](const ContainerImage& image) { return static_cast<BYTE>(image.type); },
    L"[0][kw8t][%d]",
    L"[1][kw8t][%d]",
    L"[2][kw8t][%d]",
    L"[60][crc][%d]_Write CRC Check Fail",
    L"[verify][KW8T][%d]_Verify All Fail",
    L"[run loader][KW8T][%d]",
    L"[dfu][KW8T][%d]",
    true,
};

// Table style: untimed, information asked only when the image's begin parameter is 1, and a
// parameter of 0 for every image.
const ReportRouteStyle kTableStyle{
    false,
    100,
    [](const ContainerImage& image) { return image.beginParameter == 1; },
    [](const ContainerImage&) { return BYTE{0}; },
    L"[0][ai][%d]",
    L"[1][ai][%d]",
    L"[1][ai][%d]",
    L"[1][ai][%d]_Write CRC Check Fail",
    L"[1][ai][%d]_Verify All Fail",
    L"[4][ai][%d]",
    L"[6][ai][%d]",
    false,
};

// The tag of a failed stage step, and whether it marks the job failed.
const wchar_t* StepTag(const ReportRouteStyle& style, ReportStep step, bool* setFailed) {
  *setFailed = step == ReportStep::Run;
  // The Information tag is the same for both styles. Any step without a case here gets an empty
  // tag, and only Run marks the job failed.
  switch (step) {
    case ReportStep::Information: return L"[20][ai][%d]";
    case ReportStep::Begin: return style.beginTag;
    case ReportStep::DataSend: return style.sendTag;
    case ReportStep::DataRead: return style.readTag;
    case ReportStep::DataCrc: return style.crcTag;
    case ReportStep::VerifyAll: return style.verifyTag;
    case ReportStep::Run: return style.runTag;
    default: return L"";
  }
}

void RunReportChannelRoute(RouteJob job, const ReportRouteStyle& style) {
  RouteFrame frame(std::move(job));
  if (!frame.CheckContainer({})) return;
  frame.ArchiveSettings();
  frame.StartWriting();
  CFirmwareJobContext& record = frame.Record();
  record.m_userActionPending = 0;
  record.m_actionVariant = 0;

  const int productId = frame.Job().productId;
  frame.Job().closeWizardHandles();
  Sleep(kBeforeFirstOpenMs);
  // From here the route works on its own handle, and every later failure closes it through fail.
  HANDLE own = frame.WaitForDevice(productId, kFirstOpenAttempts, kOpenPauseMs);
  if (own == nullptr) return frame.FailTagged(StatusTextCannotGetStatus, L"[13][ai]", 0, true);
  // fail closes own only when it is non-null, since own is null after a failed reopen.
  const auto fail = [&](const wchar_t* tag, int target, bool setFailed) {
    if (own != nullptr) CloseHandle(own);
    frame.FailTagged(StatusTextCannotGetStatus, tag, target, setFailed);
  };

  const FirmwareContainer& container = frame.Container();
  for (int k = 0; k < container.ImageCount(); ++k) {
    // Images go in long-table order, each through a fresh stage whose options come from the style.
    const ContainerImage image = *container.Image(ImageTable::Long, k);
    const int target = static_cast<int>(image.type);
    ReportChannelOptions options;
    options.timed = style.timed;
    options.askInformation = style.asksFirst(image);
    options.target = static_cast<BYTE>(image.type);
    options.beginParameter = style.parameter(image);
    options.runParameter = style.parameter(image);
    ReportChannelStage stage(options);
    const ReportStep step = stage.WriteImage(&own, container, image, [&frame] { return frame.Cancelled(); });
    // A skipped image moves on without a restart or reopen, keeping the same handle.
    if (step == ReportStep::Skipped) continue;
    if (step != ReportStep::None) {
      bool setFailed = false;
      const wchar_t* tag = StepTag(style, step, &setFailed);
      return fail(tag, target, setFailed);
    }
    // After each written image, the wizard's handles are closed again and own is closed before the
    // 6 s restart pause. The device is then found again and asked its status by the same stage.
    frame.Job().closeWizardHandles();
    CloseHandle(own);
    Sleep(kRestartMs);
    own = frame.WaitForDevice(productId, style.reopenAttempts, kOpenPauseMs);
    if (own == nullptr) return fail(L"[5][ai][%d]", target, true);
    if (!stage.Status(&own)) return fail(style.statusTag, target, style.statusSetsFailed);
  }
  // own is open here: it is the handle found after the last restart, or the first one when every
  // image was skipped or there were none.
  record.m_userActionPending = 0;
  CloseHandle(own);
  frame.SucceedAfter(0);
}

}  // namespace

void RunReportChannelUpdatePolled(RouteJob job) { RunReportChannelRoute(std::move(job), kPolledStyle); }

void RunReportChannelUpdate(RouteJob job) { RunReportChannelRoute(std::move(job), kTableStyle); }
