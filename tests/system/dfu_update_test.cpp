// Firmware jobs on the USB DFU path, on simulated DFU devices under the
// virtual clock: the device checks, the engine's activities reported from
// its own thread through the queue, the retry, every failure ending the job,
// the device recognised again with its new version, and the camera's card
// file handed over to its card.
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "pages/message_box.h"
#include "firmware/dfu_detection.h"
#include "platform/system/drives.h"
#include "model/product_catalogue.h"
#include "sim/backends.h"
#include "sim/dfu_function.h"
#include "sim/firmware_container.h"
#include "sim/ps_devices.h"
#include "tests/system/wizard_fixture.h"
#include "text/firmware_update_texts.h"
#include "text/status_texts.h"

namespace wizard_test {
namespace {

namespace fs = std::filesystem;
using platform::testing::ModalDialog;

constexpr DWORD kJobLimitMs = 600000;

class DfuUpdateTest : public StartedWizardTest {
 public:
  // A DFU image file named for a model and product.
  CString WriteImage(const std::vector<BYTE>& bytes, const char* name = "fw.img") {
    const fs::path path = programFolder / "IMG" / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return CString(platform::DecodeUtf8(path.string()));
  }
  CString ImageFor(int modelProductId, int productId, std::size_t size = 4096) {
    return WriteImage(sim::BuildDfuImage(DfuImageIdentification(modelProductId, productId).ToUtf8(),
                                         static_cast<WORD>(productId), size));
  }

  // Recognised through the DFU engine, as a user would, and on FIRMWARE UPDATE.
  void RecogniseAndEnter(int target) {
    wizard->m_productId = target;
    wizard->GoToPage(PAGE_RECOGNITION);
    ASSERT_EQ(wizard->m_recognitionPage.RecognizeDevice(nullptr, TRUE), 0);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
    ASSERT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  }
  // A 0x4D10 helmet at 4.2 that an update brings to 4.3, plugged in.
  std::shared_ptr<sim::UsbDevice> PlugHelmetUpdatingTo43() {
    sim::PsDeviceParams params = sim::Family4D10(0x4D10, 42);
    params.versionAfterUpdate = sim::HelmetVersion(43);
    auto device = sim::MakePsDevice(params);
    bus->Plug(device);
    return device;
  }
  // FIRMWARE RESTORE entered after that update: the server's catalogue holds
  // the archived 4.2 image. Returns the image.
  std::vector<BYTE> EnterRestoreOf42() {
    CString model;
    GetModelName(model, 0x4D10, TRUE);
    const std::vector<BYTE> archived =
        sim::BuildDfuImage(DfuImageIdentification(0x4D10, 0x4D10).ToUtf8(), 0x4D10, 3000);
    server.AddFile("Revisions", model.ToUtf8() + ":v4.2:fw/helmet-v4.2.img\n");
    server.AddFile("fw/helmet-v4.2.img", std::string(archived.begin(), archived.end()));
    wizard->EnterFirmwareRestorePage(TRUE);
    EXPECT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 5000));
    return archived;
  }
  // The wizard's state as recognition leaves it, for devices it cannot reach.
  void TakeAsRecognised(int productId, int major, int minor, int usbStatus) {
    Recognize(productId, major, minor, usbStatus);
    wizard->EnterFirmwareUpdatePage(TRUE);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
  }
  // UPDATE with this file; the boxes that close the job answered with OK.
  bool Update(const CString& file) {
    driver.OnNextModal([this](ModalDialog& modal) {
      boxes.push_back(dynamic_cast<CDialogMessageBox&>(modal.Dialog()).m_text);
      modal.Click(IDOK);
    });
    Page().m_editImageFile.SetWindowText(file);
    wizard->RefreshControls();
    Click(IDC_ACTION);
    return driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs);
  }

  CDialogFirmwareUpdate& Page() { return wizard->m_updatePage; }
  CFirmwareJobContext& Job() { return Page().m_job; }
  CString English() const { return wizard->m_statusText[kLanguageEnglish]; }

  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};
  std::vector<CString> boxes;
};

TEST_F(DfuUpdateTest, AHelmetIsUpdatedThroughTheEngineAndRecognisedWithItsNewVersion) {
  auto device = PlugHelmetUpdatingTo43();
  RecogniseAndEnter(0x4D10);
  ASSERT_EQ(wizard->m_deviceSettings.m_firmware.minor, 2);

  const std::vector<BYTE> image = sim::BuildDfuImage(DfuImageIdentification(0x4D10, 0x4D10).ToUtf8(), 0x4D10);
  ASSERT_TRUE(Update(WriteImage(image)));
  EXPECT_EQ(device->Dfu()->Downloads(), 1);
  EXPECT_EQ(device->Dfu()->Manifests(), 1);
  EXPECT_EQ(device->Dfu()->Image(), image);
  // The box after the update, the recognition of the new version, the page again.
  EXPECT_EQ(boxes, std::vector<CString>{MessageTextPairAgain(kLanguageEnglish)});
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.major, 4);
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.minor, 3);
  EXPECT_NE(English().Find(StatusTextSucceeded(PAGE_FIRMWARE_UPDATE, 0x4D10, kLanguageEnglish)), -1);
  // The settings were archived before the write; the VOX keys cleared on the way.
  CString model;
  GetModelName(model, 0x4D10, TRUE);
  EXPECT_TRUE(fs::exists(programFolder / "IMG" / (model.ToUtf8() + ".kvtprarch")));
  EXPECT_EQ(device->Dfu()->Ps().Get(sim::pskey::kIntercomVox), std::optional<std::vector<BYTE>>({0, 0}));
}

// FIRMWARE RESTORE: the update archived the 4.2 settings; the server's
// catalogue holds the 4.2 image, which goes back through the engine.
TEST_F(DfuUpdateTest, AnArchivedVersionIsRestoredThroughTheEngine) {
  auto device = PlugHelmetUpdatingTo43();
  RecogniseAndEnter(0x4D10);
  ASSERT_TRUE(Update(ImageFor(0x4D10, 0x4D10)));
  ASSERT_EQ(wizard->m_deviceSettings.m_firmware.minor, 3);

  const std::vector<BYTE> archived = EnterRestoreOf42();
  EXPECT_STREQ(wizard->GetStatusText(), StatusTextPressRestoreButton(kLanguageEnglish));

  boxes.clear();
  driver.OnNextModal([this](ModalDialog& modal) {
    boxes.push_back(dynamic_cast<CDialogMessageBox&>(modal.Dialog()).m_text);
    modal.Click(IDOK);
  });
  Click(IDC_ACTION);
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs));
  EXPECT_EQ(device->Dfu()->Downloads(), 2);
  EXPECT_EQ(device->Dfu()->Image(), archived);
  EXPECT_EQ(boxes, std::vector<CString>{MessageTextPairAgain(kLanguageEnglish)});
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_RESTORE);
  EXPECT_NE(English().Find(StatusTextSucceeded(PAGE_FIRMWARE_RESTORE, 0x4D10, kLanguageEnglish)), -1)
      << English().ToUtf8();
}

// A restore whose archived settings the device does not all take failed,
// though its firmware went back: the recognition's failure stays in the
// warning colour through the job's end and the restore page's check.
TEST_F(DfuUpdateTest, ARestoreWhoseSettingsAreRefusedEndsAsAFailureInTheWarningColour) {
  auto device = PlugHelmetUpdatingTo43();
  RecogniseAndEnter(0x4D10);
  ASSERT_TRUE(Update(ImageFor(0x4D10, 0x4D10)));
  const std::vector<BYTE> archived = EnterRestoreOf42();

  device->Dfu()->Ps().FailWrites(sim::pskey::kFeatures);
  driver.OnNextModal([](ModalDialog& modal) { modal.Click(IDOK); });
  Click(IDC_ACTION);
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs));
  driver.RunFor(5000);  // the job watch's last tick and the restore page's check
  EXPECT_EQ(device->Dfu()->Image(), archived);
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_RESTORE);
  EXPECT_EQ(English().ToUtf8(), "Failed to restore firmware. Try again");
  EXPECT_EQ(wizard->m_statusNormal, 0) << "the warning colour";
}

TEST_F(DfuUpdateTest, EveryCheckOfTheDeviceAndTheImageEndsTheJob) {
  struct Case {
    const char* name;
    std::function<void(sim::PsDeviceParams&)> device;
    std::function<CString(DfuUpdateTest&)> image;
    int recordedMinor;
    const wchar_t* status;  // null: another device (box, then WELCOME)
    int failed;
  };
  const Case cases[] = {
      {"no device", nullptr, [](DfuUpdateTest& t) { return t.ImageFor(0x4D10, 0x4D10); }, 2, nullptr, 2},
      {"another product", [](sim::PsDeviceParams& p) { p.productIdKey = 0x4D30; },
       [](DfuUpdateTest& t) { return t.ImageFor(0x4D10, 0x4D10); }, 2, nullptr, 2},
      {"another version", nullptr, [](DfuUpdateTest& t) { return t.ImageFor(0x4D10, 0x4D10); }, 1, nullptr, 2},
      {"not a DFU file", nullptr, [](DfuUpdateTest& t) { return t.WriteImage(std::vector<BYTE>(2000, 7)); }, 2,
       L"Failed to update firmware. Cannot get status[9][5]", 1},
      {"an image for another model", nullptr, [](DfuUpdateTest& t) { return t.ImageFor(0x5010, 0x5010); }, 2,
       nullptr, 1},
      {"the alternative id", nullptr, [](DfuUpdateTest& t) { return t.ImageFor(0x4D10, 0x4D30); }, 2,
       L"Failed to update firmware. Cannot update firmware", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::PsDeviceParams params = sim::Family4D10(0x4D10, 42);
    if (c.device) c.device(params);
    auto device = sim::MakePsDevice(params);
    if (std::string(c.name) != "no device") bus->Plug(device);
    TakeAsRecognised(0x4D10, 4, c.recordedMinor, 0x4D10);
    if (std::string(c.name) == "the alternative id") device->Dfu()->FailActivity(2, 5);
    boxes.clear();
    ASSERT_TRUE(Update(c.image(*this)));
    EXPECT_EQ(Job().m_failed, c.failed);
    if (c.status != nullptr) {
      EXPECT_STREQ(English(), c.status);
      EXPECT_FALSE(wizard->m_statusNormal);
    } else if (c.failed == 2) {
      EXPECT_EQ(boxes, std::vector<CString>{MessageTextDeviceNotConnected(kLanguageEnglish)});
      EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
    } else {
      EXPECT_STREQ(English(), CString::Formatted(L"Failed to update firmware. %s[9][6]",
                                                 StatusTextFirmwareNotForModel(0x4D10, kLanguageEnglish)));
    }
    EXPECT_EQ(device->Dfu()->Downloads(), 0);
    bus->Unplug(device);
    driver.RunFor(10);
  }
}

// The server's catalogue offers v4.3: the prompt, YES, the download to the
// file the user chooses, and the update that starts by itself.
TEST_F(DfuUpdateTest, AnAcceptedOfferIsDownloadedAndInstalledByItself) {
  sim::PsDeviceParams params = sim::Family4D10(0x4D10, 42);
  params.versionAfterUpdate = sim::HelmetVersion(43);
  auto device = sim::MakePsDevice(params);
  bus->Plug(device);
  CString model;
  GetModelName(model, 0x4D10, TRUE);
  const std::vector<BYTE> image = sim::BuildDfuImage(DfuImageIdentification(0x4D10, 0x4D10).ToUtf8(), 0x4D10);
  server.AddFile("Firmware", "OTHER:v9.9:x.img\n" + model.ToUtf8() + ":v4.3:fw/new.img\n");
  server.AddFile("fw/new.img", std::string(image.begin(), image.end()));

  CString offered;
  driver.OnNextModal([&](ModalDialog& modal) {
    offered = modal.Text(1030);
    modal.Click(IDOK);
  });
  const fs::path target = programFolder / "IMG" / "new.img";
  driver.OnNextFileDialog([&](const platform::ui::FileDialogRequest& request, std::wstring* path) {
    EXPECT_EQ(request.fileName, L"new.img");
    *path = platform::DecodeUtf8(target.string());
    return true;
  });
  driver.OnNextModal([](ModalDialog& modal) { modal.Click(IDOK); });  // the box after the update
  wizard->m_productId = 0x4D10;
  wizard->GoToPage(PAGE_RECOGNITION);
  ASSERT_EQ(wizard->m_recognitionPage.RecognizeDevice(nullptr, TRUE), 0);
  ASSERT_TRUE(driver.RunUntil([&] { return wizard->m_deviceSettings.m_firmware.minor == 3 && !wizard->m_busy; },
                              kJobLimitMs));
  EXPECT_STREQ(offered, L"4.3");
  EXPECT_EQ(device->Dfu()->Image(), image);
  EXPECT_EQ(driver.UnansweredModals(), 0);
  EXPECT_EQ(driver.UnansweredFileDialogs(), 0);
}

// A device in its boot form whose reconfigure is refused: the second engine
// is tried, which a device of one unit does not have.
TEST_F(DfuUpdateTest, ARefusedReconfigureIsTriedOnTheSecondEngineOnce) {
  auto device = sim::MakePsDevice(sim::BootFormPs(0x4D10));
  bus->Plug(device);
  TakeAsRecognised(0x4D10, 4, 2, 0xCD10);
  device->Dfu()->FailActivity(2, 28);
  ASSERT_TRUE(Update(ImageFor(0x4D10, 0x4D10)));
  EXPECT_STREQ(English(), L"Failed to update firmware. Cannot get device");
  EXPECT_EQ(Job().m_failed, 1);
  EXPECT_EQ(device->Dfu()->Downloads(), 0);
}

TEST_F(DfuUpdateTest, TheTwoDeviceProductNeedsBothUnits) {
  const sim::PsTwoUnitDevice units = sim::MakePsTwoUnitDevice();
  bus->Plug(units.units[0]);
  TakeAsRecognised(0x5310, 1, 0, 0x5310);
  ASSERT_TRUE(Update(ImageFor(0x5310, 0x5310)));
  EXPECT_EQ(Job().m_failed, 2);
  EXPECT_EQ(boxes, std::vector<CString>{MessageTextDeviceNotConnected(kLanguageEnglish)});
}

TEST_F(DfuUpdateTest, TheTwoDeviceProductWritesOneChipAfterTheOther) {
  std::array<sim::PsDeviceParams, 2> params = sim::TwoUnitPs();
  for (sim::PsDeviceParams& unit : params) unit.versionAfterUpdate = sim::HelmetVersion(11);
  const sim::PsTwoUnitDevice units = sim::MakePsTwoUnitDevice(params);
  units.Plug(*bus);
  RecogniseAndEnter(0x5310);
  ASSERT_TRUE(Update(ImageFor(0x5310, 0x5310)));
  EXPECT_EQ(boxes.size(), 1u);  // the power-cycle box
  EXPECT_EQ(units.units[0]->Dfu()->Manifests(), 1);
  EXPECT_EQ(units.units[1]->Dfu()->Manifests(), 1);
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.minor, 1);
}

// Reports come from the engine's thread; the UI thread takes one a message.
TEST_F(DfuUpdateTest, TheQueueDropsProgressWhileAReportWaits) {
  Recognize(0x4D10);
  wizard->m_currentPage = PAGE_FIRMWARE_UPDATE;
  DFUEngine::Status transfer;
  transfer.activity = DFUEngine::activityDownload;
  transfer.phase = DFUEngine::phaseTransfer;
  const DFUEngine::Status idle;
  std::thread engine([&] {
    Page().OnDfuResult(0, idle);
    Page().OnDfuNotify(0, transfer);
    Page().OnDfuProgress(40, transfer);  // two reports wait: dropped
  });
  engine.join();
  ASSERT_EQ(Page().m_callbackQueue.size(), 2u);
  EXPECT_EQ(Page().m_callbackQueue.back()->kind, 0);

  // The result; then the notification, which comes back as a progress record
  // as the queue is empty now, and is handled on the next message.
  Page().OnDfuCallbackMessage(0, 0);
  Page().OnDfuCallbackMessage(0, 0);
  ASSERT_EQ(Page().m_callbackQueue.size(), 1u);
  EXPECT_EQ(Page().m_callbackQueue.front()->kind, 1);
  EXPECT_EQ(Page().m_callbackQueue.front()->argument, 0);
  driver.RunUntilIdle();
  EXPECT_TRUE(Page().m_callbackQueue.empty());
  EXPECT_EQ(Job().m_state, JOB_WRITING);
  // A message with nothing queued does nothing.
  EXPECT_EQ(Page().OnDfuCallbackMessage(0, 0), 0);
}

// The camera: its container holds the DFU image and the card file, which
// goes onto its storage card (a simulated removable drive) once it is back.
class CameraUpdateTest : public DfuUpdateTest {
 public:
  void SetUp() override {
    platform::SetDriveSource(drives);
    DfuUpdateTest::SetUp();
  }
  void TearDown() override {
    DfuUpdateTest::TearDown();
    platform::SetDriveSource(nullptr);
  }

  fs::path Img(const char* name) const { return programFolder / "IMG" / name; }
  static void WriteBytes(const fs::path& path, const std::vector<BYTE>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<BYTE> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::shared_ptr<sim::SimulatedDrives> drives = std::make_shared<sim::SimulatedDrives>();
  const std::vector<BYTE> dfuImage =
      sim::BuildDfuImage(DfuImageIdentification(0x3020, 0x3020).ToUtf8(), sim::kCameraProductId);
  const std::vector<BYTE> cardFile = sim::PatternBytes(3000, 9);
  const std::vector<BYTE> oldBytes = sim::PatternBytes(500, 77);
};

constexpr char kDfuImageName[] = "__lumak_dfu_bluetooth__.img";
constexpr char kCardFileName[] = "__lumak_firmware__.bin";
constexpr char kCardTarget[] = "tepq7_100.bin";

TEST_F(CameraUpdateTest, TheCardFileReachesTheCardOrTheJobFails) {
  struct Case {
    const char* name;
    // After recognition, before UPDATE: the IMG folder and the card as an
    // earlier job or the user left them.
    std::function<void(CameraUpdateTest&, sim::CameraCard&)> arrange;
    const wchar_t* status;  // null: the job succeeds
    int downloads;
  };
  const Case cases[] = {
      {"the files of an earlier job in IMG",
       [](CameraUpdateTest& t, sim::CameraCard&) {
         t.WriteBytes(t.Img(kDfuImageName), t.oldBytes);
         t.WriteBytes(t.Img(kCardFileName), t.oldBytes);
       },
       nullptr, 1},
      {"an earlier card file on the card",
       [](CameraUpdateTest& t, sim::CameraCard& card) { t.WriteBytes(fs::path(card.Folder()) / kCardTarget, t.oldBytes); },
       nullptr, 1},
      {"the DFU image cannot be written; an earlier card file in IMG",
       [](CameraUpdateTest& t, sim::CameraCard&) {
         fs::create_directory(t.Img(kDfuImageName));
         t.WriteBytes(t.Img(kCardFileName), t.oldBytes);
       },
       L"Failed to update firmware. Cannot update firmware", 0},
      {"the card file cannot be written",
       [](CameraUpdateTest& t, sim::CameraCard&) { fs::create_directory(t.Img(kCardFileName)); },
       L"Failed to update firmware. Cannot update firmware", 0},
      {"no card when the camera is back", [](CameraUpdateTest&, sim::CameraCard& card) { card.Eject(); },
       L"Failed to update firmware. Check your SD Card.", 1},
      {"the card refuses the file",
       [](CameraUpdateTest&, sim::CameraCard& card) {
         fs::create_directories(fs::path(card.Folder()) / kCardTarget / "DCIM");
       },
       L"Failed to update firmware. Camera firmware update failed [50][c][13]. Try again.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto device = sim::MakePsDevice(sim::CameraPs());
    bus->Plug(device);
    sim::CameraCard card(drives);
    RecogniseAndEnter(0x3020);
    c.arrange(*this, card);
    const std::vector<BYTE> container =
        sim::BuildContainer({.productId = 0x3020, .images = {{.data = dfuImage}, {.data = cardFile}}});
    boxes.clear();
    ASSERT_TRUE(Update(WriteImage(container)));

    EXPECT_EQ(device->Dfu()->Downloads(), c.downloads);
    if (c.downloads > 0) {
      EXPECT_EQ(device->Dfu()->Image(), dfuImage);
    }
    if (c.status == nullptr) {
      // The box, then recognition again, which starts a fresh job record.
      EXPECT_NE(English().Find(StatusTextSucceeded(PAGE_FIRMWARE_UPDATE, 0x3020, kLanguageEnglish)), -1);
      EXPECT_EQ(boxes, std::vector<CString>{MessageTextCameraReconnect(kLanguageEnglish)});
      EXPECT_EQ(ReadBytes(fs::path(card.Folder()) / kCardTarget), cardFile);
    } else {
      EXPECT_STREQ(English(), c.status);
      EXPECT_FALSE(wizard->m_statusNormal);
      EXPECT_EQ(Job().m_failed, 1);
      EXPECT_EQ(Job().m_finished, 1);
      EXPECT_NE(Job().m_progress, 100);
      EXPECT_TRUE(boxes.empty());
      EXPECT_FALSE(fs::is_regular_file(fs::path(card.Folder()) / kCardTarget));
    }
    // Whatever the outcome, no image is left in IMG for a later job.
    EXPECT_FALSE(fs::is_regular_file(Img(kDfuImageName)));
    EXPECT_FALSE(fs::is_regular_file(Img(kCardFileName)));

    fs::remove_all(Img(kDfuImageName));
    fs::remove_all(Img(kCardFileName));
    bus->Unplug(device);
    driver.RunFor(10);
  }
}

// A store of keys in memory; a key it lacks cannot be read.
class MemoryStore final : public PsStore {
 public:
  std::map<WORD, std::vector<BYTE>> keys;
  bool Read(WORD key, BYTE* buffer, WORD length) override {
    const auto found = keys.find(key);
    if (found == keys.end()) return false;
    std::fill(buffer, buffer + length, 0);
    std::copy_n(found->second.begin(), std::min<std::size_t>(length, found->second.size()), buffer);
    return true;
  }
  bool Write(WORD key, const BYTE* value, WORD length) override {
    keys[key].assign(value, value + length);
    return true;
  }
};

TEST(DfuFirmwareVersion, TheKeysAndTheFallbacksOfEachProduct) {
  struct Case {
    const char* name;
    int product;
    std::map<WORD, std::vector<BYTE>> keys;
    FirmwareVersion carried;
    std::vector<int> version;  // major, minor, type, number
  };
  const Case cases[] = {
      {"the camera's four parts", 0x3020, {{676, {4, 3, 2, 1}}}, {}, {1, 2, 3, 4}},
      {"the camera without its key", 0x3020, {}, {}, {1, 0, 1, 0}},
      {"a code in key 676", 0x4D10, {{676, {42, 0, 7, 2}}}, {}, {4, 2, 2, 7}},
      {"key 659 when 676 is empty", 0x4D30, {{676, {0, 0, 0, 0}}, {659, {43, 0, 0, 0}}}, {}, {4, 3, 0, 0}},
      {"neither key: the fallback", 0x4D30, {{676, {0, 0, 0, 0}}}, {}, {4, 2, 0, 0}},
      {"the table, type and number carried", 0x5010, {}, {9, 9, 2, 5, 0}, {3, 2, 2, 5}},
      {"a product without a table entry", 0x4D12, {}, {}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    store.keys = c.keys;
    const FirmwareVersion v = ReadDfuFirmwareVersion(store, c.product, c.carried);
    EXPECT_EQ((std::vector<int>{v.major, v.minor, v.secondaryType, v.secondary}), c.version) << c.name;
  }
}

TEST_F(DfuUpdateTest, TheImageNamesTheDeviceOrAnAlternativeItTakes) {
  struct Case {
    const char* name;
    int recorded;
    std::string identification;
    std::size_t size;
    bool accepted;
  };
  const auto id = [](int model, int product) { return DfuImageIdentification(model, product).ToUtf8(); };
  const Case cases[] = {
      {"its own name", 0x5010, id(0x5010, 0x5010), 4096, true},
      {"the alternative", 0x5010, id(0x5010, 0x5061), 4096, true},
      {"the batch product", 0x5010, id(0x5010, 0x5060), 4096, true},
      {"another product", 0x5010, id(0x5010, 0x5020), 4096, false},
      {"exactly 1648 bytes", 0x5010, id(0x5010, 0x5010), 1648 - 16, true},
      {"1647 bytes", 0x5010, id(0x5010, 0x5010), 1647 - 16, false},
      {"a blank name for the DXQ40", 0x4D10, " anything", 4096, DfuImageIdentification(0x4D10, 0x4D10).Left(5) == L"DXQ40"},
      {"a blank name for another model", 0x5010, " anything", 4096, false},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> image = sim::BuildDfuImage(c.identification, static_cast<WORD>(c.recorded), c.size);
    const CString path = WriteImage(image, "named.img");
    CDeviceSettings record;
    record.m_recognizedId = c.recorded;
    EXPECT_EQ(DfuImageNamesDevice(path, record, c.recorded), c.accepted) << c.name;
  }
}

}  // namespace
}  // namespace wizard_test
