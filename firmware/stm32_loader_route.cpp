/*
 * Runs the update of a device carrying an STM32 part, one object per job. Run first checks the
 * firmware container and archives the settings. It then writes the two images to scratch files
 * beside the program, wakes both vendor HID interfaces and tells the controlling one to prepare.
 * Next it starts the external flash loader with the CAN scratch file on the USB-serial adapter's
 * COM port. Afterwards it reopens the interfaces, writes the Bluetooth image to both and waits for
 * the restart, leaving the job waiting for the device to answer.
 */
#include "firmware/stm32_loader_route.h"

#include <algorithm>
#include <atomic>

#include "device/hid_channel.h"
#include "device/hid_interface_pair.h"
#include "firmware/file_checks.h"
#include "firmware/hid_image_stage.h"
#include "firmware/process_runner.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/file_api.h"
#include "platform/handles.h"
#include "platform/paths.h"
#include "platform/system/serial_adapter.h"
#include "text/status_texts.h"

namespace {

constexpr const wchar_t* kBluetoothScratch = L"__druv_bluetooth_fw__.dfu";
constexpr const wchar_t* kCanScratch = L"__druv_can_fw__.hex";
// Pass 0 writes image 0 to the Bluetooth scratch file and pass 1 writes image 1 to the CAN scratch
// file, following the order of this list.
constexpr const wchar_t* kScratchFiles[] = {kBluetoothScratch, kCanScratch};
// The loader's output must contain this text for its run to count as done.
constexpr const wchar_t* kLoaderMarker = L"DOWNLOADING";
constexpr int kImagesNeeded = 2;

constexpr BYTE kAwake = 0x30;
constexpr BYTE kRole = 0x32;
constexpr BYTE kBeforeLoader = 0x33;
constexpr BYTE kAfterLoader = 0x34;
constexpr int kOpenAttempts = 20;
constexpr DWORD kOpenPauseMs = 1000;
constexpr DWORD kAfterAwakeMs = 1000;
constexpr DWORD kAfterHandshakeMs = 2000;
constexpr DWORD kAfterFinishMs = 10000;
// These are the progress after the loader, the cap after each Bluetooth image and the value left
// while the device restarts.
constexpr int kProgressAfterLoader = 28;
constexpr int kProgressAfterImage = 75;
constexpr int kProgressAtEnd = 88;

// Which of the two interfaces controls the STM32 part; kept from one job to the next.
std::atomic<int> g_loaderControlInterface{0};

// The container's faults, each with its own tag.
enum class ContainerFault { None, Open, Small, Memory, Read, Product, Bounds, Digest };
struct FaultTag {
  ContainerFault fault;
  const wchar_t* tag;
};
constexpr FaultTag kContainerTags[] = {
    {ContainerFault::Open, L"[2]"},    {ContainerFault::Small, L"[3]"},  {ContainerFault::Memory, L"[4]"},
    {ContainerFault::Read, L"[5]"},
    {ContainerFault::Product, L"[6]"}, {ContainerFault::Bounds, L"[7]"}, {ContainerFault::Digest, L"[8]"},
};

// Of the Bluetooth image's failures only a refused begin marks the job failed.
constexpr HidStageTags kImageTags{L"[29]", L"[30]", L"[31]", L"[32]"};

class Stm32LoaderRoute {
 public:
  explicit Stm32LoaderRoute(RouteJob job) : m_frame(std::move(job)) {}
  ~Stm32LoaderRoute() { CloseInterfaces(); }

  void Run() {
    if (!CheckContainer()) return;
    // Settings are archived only after the container has passed all its checks, and before
    // anything is written.
    m_frame.ArchiveSettings();
    m_frame.StartWriting();
    // Scratch files of an earlier job never reach the loader.
    DeleteScratchFiles();
    if (!WriteScratchFiles()) return;
    if (!Handshake() || !RunLoader() || !AfterLoader() || !WriteBluetoothImage() || !Reopen()) return;
    // After the final reopen both interfaces are woken again, and these replies are not checked.
    for (HANDLE* h : {&m_first, &m_second}) {
      Request(h, kAwake);
      Sleep(kAfterAwakeMs);
    }
    m_frame.Record().m_progress = kProgressAtEnd;
    // The job stays "writing" until the device answers again.
    m_frame.ArmDeviceBackTimer();
  }

 private:
  bool CheckContainer() {
    const ContainerFault fault = ReadContainer();
    if (fault == ContainerFault::None) {
      m_frame.Record().m_state = JOB_IMAGE_CHECKED;
      return true;
    }
    for (const FaultTag& row : kContainerTags) {
      // Only the row of the fault found sets the failure, always with the corrupted-firmware text.
      if (row.fault == fault) m_frame.FailTagged(StatusTextFirmwareCorrupted, row.tag);
    }
    return false;
  }

  ContainerFault ReadContainer() {
    const CString& path = m_frame.Job().imagePath;
    // A negative count means the file could not be opened. A file shorter than the container
    // header cannot hold a container.
    const int bytes = CountFileBytes(path);
    if (bytes < 0) return ContainerFault::Open;
    if (bytes < static_cast<int>(kContainerHeaderSize)) return ContainerFault::Small;
    switch (m_frame.LoadContainer()) {
      case ContainerLoad::Loaded: break;
      // A file larger than any firmware is not given the memory it asks for.
      case ContainerLoad::NoMemory:
      case ContainerLoad::TooLarge: return ContainerFault::Memory;
      case ContainerLoad::CannotOpen:
      case ContainerLoad::TooSmall:
      case ContainerLoad::CannotRead: return ContainerFault::Read;
    }
    // The state moves to read before the product and image checks, and to checked only when they
    // all pass.
    m_frame.Record().m_state = JOB_IMAGE_READ;
    const FirmwareContainer& container = m_frame.Container();
    if (!IsProductAccepted(container, ContainerProductRule::MustMatch, m_frame.Job().productId)) {
      return ContainerFault::Product;
    }
    if (container.ImageCount() < kImagesNeeded) return ContainerFault::Bounds;
    // Every image in the table is checked, not only the two this route writes, so an extra image
    // with a bad digest also stops the job.
    for (int k = 0; k < container.ImageCount(); ++k) {
      const std::optional<ContainerImage> image = container.Image(ImageTable::Long, k);
      if (!image) return ContainerFault::Bounds;
      if (!container.HasValidDigest(*image)) return ContainerFault::Digest;
    }
    return ContainerFault::None;
  }

  // Image 0 and image 1 beside the program, each read back and checked.
  bool WriteScratchFiles() {
    const FirmwareContainer& container = m_frame.Container();
    for (int pass = 0; pass < kImagesNeeded; ++pass) {
      const CString folder = platform::ProgramFolder();
      if (folder.IsEmpty()) return FailScratch(L"[10]");
      const CString path = folder + kScratchFiles[pass];
      const ContainerImage image = *container.Image(ImageTable::Long, pass);
      if (WriteWholeFile(path, container.ImageData(image), image.dataSize) != FileWrite::Written) {
        return FailScratch(L"[11]");
      }
      const std::optional<Md5Digest> digest = DigestOfFile(path);
      if (!digest) return FailScratch(L"[12]");
      // A copy whose digest or size differs from the table's is deleted before the step fails.
      if (*digest != image.digest) {
        DeleteFileW(path);
        return FailScratch(L"[13]");
      }
      const std::optional<DWORD> size = SizeOfFile(path);
      if (!size || *size != image.dataSize) {
        DeleteFileW(path);
        return FailScratch(L"[14]");
      }
    }
    if (platform::ProgramFolder().IsEmpty()) return FailScratch(L"[15]");
    return true;
  }

  bool Handshake() {
    // OpenInterfaces tries up to 20 times a second apart, so this step can wait about 20 s before
    // failing.
    if (!OpenInterfaces()) return FailDeleting(L"[16]");
    for (HANDLE* h : {&m_first, &m_second}) {
      Request(h, kAwake);
      Sleep(kAfterAwakeMs);
    }
    TakeRoles();
    // Only the interface chosen by TakeRoles receives the pre-loader command, and a failure here
    // deletes the scratch files.
    if (!Request(ControlInterface(), kBeforeLoader)) return FailDeleting(L"[21]");
    Sleep(kAfterHandshakeMs);
    return true;
  }

  bool RunLoader() {
    const CString folder = platform::ProgramFolder();
    if (folder.IsEmpty()) return FailDeleting(L"[22]");
    FT_HANDLE adapter = nullptr;
    LONG port = -1;
    // Adapter 0 is opened only to learn its COM port, and it is closed again before the loader
    // starts, which then reaches the device through that port number.
    if (platform::SerialAdapterOpen(0, &adapter) != FT_OK) return FailDeleting(L"[24]");
    const bool hasPort = platform::SerialAdapterGetComPortNumber(adapter, &port) == FT_OK;
    platform::SerialAdapterClose(adapter);
    if (!hasPort) return FailDeleting(L"[23]");

    CFirmwareJobContext& record = m_frame.Record();
    // The record shows the loader as not yet done until a successful run sets this to 1.
    record.m_loaderProgressSeen = 0;
    const ProcessRun run = RunProcessCaptureOutput(Stm32LoaderCommandLine(folder, port),
                                                   m_frame.Job().loaderTimeLimitMs,
                                                   [this] { return m_frame.Cancelled(); }, kLoaderMarker);
    platform::Trace("job", "flash loader output: " + run.output.ToUtf8());
    // Progress reaches 28 whatever the outcome. A cancel is checked before the result, so a
    // stopped run is abandoned rather than failed.
    record.m_progress = kProgressAfterLoader;
    if (m_frame.Cancelled()) return Abandon();
    if (!IsLoaderRunSuccessful(run)) return FailDeleting(L"[25]");
    record.m_loaderProgressSeen = 1;
    return true;
  }

  bool AfterLoader() {
    // The loader restarts the device, so the handles opened before it are replaced by fresh ones.
    Sleep(kAfterHandshakeMs);
    CloseInterfaces();
    OpenInterfaces();
    if (!Request(&m_first, kAwake)) return FailDeleting(L"[27]");
    Sleep(kAfterAwakeMs);
    if (!Request(&m_second, kAwake)) return FailDeleting(L"[28]");
    Sleep(kAfterAwakeMs);
    TakeRoles();
    Request(ControlInterface(), kAfterLoader);
    // The scratch files are removed here, since the loader has finished with them.
    DeleteScratchFiles();
    Sleep(kAfterHandshakeMs);
    return true;
  }

  bool WriteBluetoothImage() {
    const FirmwareContainer& container = m_frame.Container();
    // Image 0 is the same image that went to the Bluetooth scratch file.
    const ContainerImage image = *container.Image(ImageTable::Long, 0);
    HidImageStage stage;
    HidStageOptions options;
    options.clearEachRequest = true;
    // The image goes to both interfaces in turn, first then second.
    for (HANDLE* h : {&m_first, &m_second}) {
      if (m_frame.Cancelled()) return Abandon();
      const HidStageStep step = stage.WriteImage(h, container, image, options);
      if (step != HidStageStep::None) return Fail(TagOf(kImageTags, step), step == HidStageStep::Begin);
      std::atomic<int>& progress = m_frame.Record().m_progress;
      // Progress is held at no more than 75 after each interface, whatever value it reached during
      // the write.
      progress = std::min(progress.load(), kProgressAfterImage);
    }
    // A failed finish on either interface reports its tag without marking the job failed.
    if (!stage.Exchange(&m_first, kHidFinishCommand, 0, true)) return Fail(L"[33]", false);
    if (!stage.Exchange(&m_second, kHidFinishCommand, 0, true)) return Fail(L"[34]", false);
    return true;
  }

  bool Reopen() {
    Sleep(kAfterFinishMs);
    CloseInterfaces();
    if (!OpenInterfaces()) return FailDeleting(L"[35]");
    return true;
  }

  bool OpenInterfaces() {
    for (int attempt = 0; attempt < kOpenAttempts && !m_frame.Cancelled(); ++attempt) {
      if (OpenHidInterfacePair(&m_first, &m_second, 2)) return true;
      // A half-open pair is closed before the next try, so no handle is kept from a failed
      // attempt.
      CloseInterfaces();
      Sleep(kOpenPauseMs);
    }
    return false;
  }

  void CloseInterfaces() {
    for (HANDLE* h : {&m_first, &m_second}) {
      // Handles are nulled, so closing them again, as the destructor does after a step has closed
      // them, does nothing.
      if (*h != nullptr) CloseHandle(*h);
      *h = nullptr;
    }
  }

  // Request 0x32 on both: the one whose reply carries a result controls the
  // STM32 part (the second when both do; the earlier one when neither).
  void TakeRoles() {
    for (int index = 0; index < 2; ++index) {
      HidImageStage stage;
      stage.Exchange(index == 0 ? &m_first : &m_second, kRole, 0, true);
      if (stage.Reply()[3] != 0) g_loaderControlInterface = index;
    }
  }

  HANDLE* ControlInterface() { return g_loaderControlInterface.load() == 0 ? &m_first : &m_second; }

  static BOOL Request(HANDLE* h, BYTE command) {
    HidImageStage stage;
    return stage.Exchange(h, command, 0, true);
  }

  void DeleteScratchFiles() {
    const CString folder = platform::ProgramFolder();
    if (folder.IsEmpty()) return;
    // Deletion results are ignored, so a scratch file that is already gone is not an error.
    for (const wchar_t* name : kScratchFiles) DeleteFileW(folder + name);
  }

  bool Fail(const wchar_t* tag, bool setFailed = true) {
    // A cancel takes precedence over the failure, so a stopped job never shows a failure tag.
    if (m_frame.Cancelled()) return Abandon();
    m_frame.FailTagged(StatusTextCannotGetStatus, tag, 0, setFailed);
    return false;
  }
  // The scratch files' steps fail as a corrupted firmware, as the container's do.
  bool FailScratch(const wchar_t* tag) {
    if (m_frame.Cancelled()) return Abandon();
    m_frame.FailTagged(StatusTextFirmwareCorrupted, tag);
    return false;
  }
  bool FailDeleting(const wchar_t* tag) {
    DeleteScratchFiles();
    return Fail(tag);
  }
  // Asked to stop (the job already ended, or the page goes): the job's texts
  // stay as they are.
  bool Abandon() {
    // Scratch files are deleted even on cancel, so none stays beside the program.
    DeleteScratchFiles();
    m_frame.FailureExit();
    return false;
  }

  RouteFrame m_frame;
  HANDLE m_first = nullptr;
  HANDLE m_second = nullptr;
};

}  // namespace

CString Stm32LoaderCommandLine(const CString& folder, LONG comPort) {
  return CString::Formatted(
      L"\"%sSTMFlashLoader.exe\" -c --pn %d --br 115200 -i STM32F1_Med-density_128K -e --all -d --a 8000000 --fn "
      L"\"%s%s\"",
      folder.GetString(), static_cast<int>(comPort), folder.GetString(), kCanScratch);
}

bool IsLoaderRunSuccessful(const ProcessRun& run) {
  // A run that did not end on its own, such as one stopped by the time limit or a cancel, fails
  // even when the marker was seen.
  return run.markerSeen && run.exited && run.exitCode == 0;
}

// The route object lives only for this call, and its destructor closes any handles left open.
void RunStm32LoaderUpdate(RouteJob job) { Stm32LoaderRoute(std::move(job)).Run(); }
