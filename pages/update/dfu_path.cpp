// The dispatcher's USB DFU path: the attached device must be the recognised
// one, the DFU image must be for it, the settings are archived, then the DFU
// sequence starts. The camera's container is taken apart into its DFU image
// and its card file first.
#include <vector>

#include "device/device_scans.h"
#include "firmware/camera_files.h"
#include "firmware/container.h"
#include "firmware/dfu_detection.h"
#include "firmware/file_checks.h"
#include "model/dfu_rules.h"
#include "model/product_ids.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/device/dfu_engine.h"
#include "platform/diagnostics.h"
#include "text/status_texts.h"

namespace {

constexpr int kCameraImages = 2;

// One image into a file of its own; false when the file could not be
// created or written whole.
bool WriteImageFile(const CString& path, const FirmwareContainer& container, const ContainerImage& image) {
  return WriteWholeFile(path, container.ImageData(image), image.dataSize) == FileWrite::Written;
}

enum class Extraction { Done, ContainerBroken, NotWritten };

// The camera's container taken apart: its DFU image and its card file in IMG.
// Nothing is written before every check passed; the files of an earlier job
// go first, and a file that cannot be written takes the other with it, so
// that no stale image is ever flashed.
Extraction ExtractCameraImages(const CString& containerPath) {
  FirmwareContainer container;
  if (!container.Load(containerPath, CountFileBytes(containerPath))) return Extraction::ContainerBroken;
  if (container.ImageCount() < kCameraImages || !AreImagesIntact(container, ImageTable::Short) ||
      container.ProductId() != static_cast<std::uint32_t>(kCameraProduct)) {
    return Extraction::ContainerBroken;
  }
  DeleteCameraFiles();
  if (!WriteImageFile(CameraDfuImagePath(), container, *container.Image(ImageTable::Short, 0)) ||
      !WriteImageFile(CameraCardFilePath(), container, *container.Image(ImageTable::Short, 1))) {
    DeleteCameraFiles();
    return Extraction::NotWritten;
  }
  return Extraction::Done;
}

bool IsUnitOfTwoDeviceProduct(int id) { return id == kTwoChipDfuProduct || id == kTwoChipDfuBootForm; }

}  // namespace

void CDialogFirmwareUpdate::RunUsbDfuPath(CFirmwareJobContext& job, bool restart) {
  CWizard* wizard = GetMainDialog(this);
  const int productId = wizard->m_productId;
  const int usbStatus = wizard->m_usbStatus;
  const auto tag = [restart](const wchar_t* stepTag) { return restart ? L"" : stepTag; };
  const auto notRecognised = [&](const wchar_t* stepTag) {
    job.m_failed = 2;
    FailDispatch(job, StatusTextNotRecognizedDevice, tag(stepTag));
  };

  int ids[2] = {0, 0};
  const int loaderId = IsLoaderSwitchProduct(productId) ? LoaderUsbIdOf(productId) : 0;
  const int count = CountAttachedUsbDevices(ids, 2, loaderId);
  if (productId == kTwoChipDfuProduct) {
    if (count < 2 || !IsUnitOfTwoDeviceProduct(ids[0]) || !IsUnitOfTwoDeviceProduct(ids[1])) {
      return notRecognised(L"[9][1]");
    }
  } else if (count < 1 || ids[0] != usbStatus) {
    return notRecognised(L"[9][2]o");
  }
  if (usbStatus > 0 && usbStatus < kUsbStatusUpdateMode) {
    switch (CheckDfuIdentity(wizard->m_deviceSettings, productId)) {
      case DfuIdentity::ProductMismatch: return notRecognised(L"[9][3]");
      case DfuIdentity::VersionMismatch: return notRecognised(L"[9][4]");
      case DfuIdentity::Pass: break;
    }
  }

  const auto notForModel = [productId](int language) { return StatusTextFirmwareNotForModel(productId, language); };
  if (productId == kCameraProduct) {
    switch (ExtractCameraImages(job.m_dfuImagePath)) {
      case Extraction::ContainerBroken: return FailDispatch(job, StatusTextFirmwareCorrupted);
      case Extraction::NotWritten: return FailDispatch(job, StatusTextCannotUpdateFirmware);
      case Extraction::Done: break;
    }
    job.m_dfuImagePath = CameraDfuImagePath();
    if (!DFUEngine::IsDFUFileValid(CStringX(job.m_dfuImagePath))) return FailDispatch(job, StatusTextCannotGetStatus);
    if (!IsDfuImageForDevice()) return FailDispatch(job, notForModel, L"");
  } else {
    if (!DFUEngine::IsDFUFileValid(CStringX(job.m_dfuImagePath))) {
      return FailDispatch(job, StatusTextCannotGetStatus, tag(L"[9][5]"));
    }
    if (!IsDfuImageForDevice()) return FailDispatch(job, notForModel, tag(L"[9][6]"));
  }

  const int page = wizard->m_currentPage;
  job.m_state = JOB_IMAGE_READ;
  if (page == PAGE_FIRMWARE_UPDATE) {
    const bool bootForm = usbStatus >= kUsbStatusUpdateMode;
    job.m_messages.SetAll([&](int language) {
      return CString::Formatted(L"%s %s", StatusTextInProgress(page, usbStatus, language),
                                bootForm ? StatusTextWithoutBackupFirmware(language)
                                         : StatusTextAboutToMakeBackupFirmware(language));
    });
    if (!bootForm && !restart) ArchiveDeviceSettings(nullptr);
  }
  job.m_state = JOB_IMAGE_CHECKED;
  job.m_messages.SetAll([&](int language) { return StatusTextInProgress(page, usbStatus, language); });
  job.m_failed = 0;
  StartEstimateAgain(job);
  platform::Trace("job", "DFU path: " + job.m_dfuImagePath.ToUtf8());
  RunDfuUpdate();
  job.m_state = JOB_RECONFIGURING;
}

BOOL CDialogFirmwareUpdate::IsDfuImageForDevice() {
  const CWizard* wizard = GetMainDialog(this);
  return DfuImageNamesDevice(CurrentJob().m_dfuImagePath, wizard->m_deviceSettings, wizard->m_productId) ? TRUE
                                                                                                         : FALSE;
}
