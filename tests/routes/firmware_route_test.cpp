// Firmware jobs through the wizard on simulated devices: the dispatcher's
// choice of route, the HID image routes byte for byte, a fault at every step,
// the settings-archive wait, and whole updates that end with the device
// recognised again under its new version.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "pages/message_box.h"
#include "device/hid_channel.h"
#include "firmware/hid_image_routes.h"
#include "sim/block_family_device.h"
#include "sim/hid_image_device.h"
#include "sim/image_version.h"
#include "tests/system/firmware_route_fixture.h"
#include "text/status_texts.h"

namespace wizard_test {
namespace {

// Three images go to a 0x4310 device: per the checks below, types 0 and 2 land on the first
// collection and type 1 on the second. The test then reads each collection's requests, the raw
// reports, the images each interface assembled, its finishes, and the recognition that follows the
// job.
TEST_F(FirmwareRouteTest, TheHidImageRouteSendsEveryImageToItsInterface) {
  sim::HidImageDevice device({.productId = 0x4310});
  bus->Plug(device.Device());
  EnterUpdatePage(0x4310);
  RecognizeAgainAs(0x4310, 1, 3);
  // 1020 bytes is one more than a full block of 1019, so the first image needs a full block and a
  // one-byte last block; the second image, exactly 1019 bytes, fits in one full block.
  const std::vector<BYTE> first = sim::PatternBytes(1020, 1);
  const std::vector<BYTE> second = sim::PatternBytes(1019, 2);
  // Only the low byte of a begin parameter shows in the begin request: 0x1A5 is seen as 0xA5 on
  // the first interface, while 7 arrives as it is on the second.
  ASSERT_TRUE(Update(WriteContainer(0x4310, {{.data = first, .type = 0, .beginParameter = 0x1A5},
                                             {.data = second, .type = 1, .beginParameter = 7},
                                             {.data = {}, .type = 2}})));

  // First interface: begin, 1019 + 1, end; the empty image begin and end; finish.
  EXPECT_EQ(SeenBy(*device.Collection(0)), (std::vector<Seen>{{5, 0xA5, 0},
                                                               {6, 0x03, 0xFB},
                                                               {6, 0x00, 0x01},
                                                               {7, 0x00, 0x01},
                                                               {5, 0x00, 0xFB},
                                                               {7, 0x00, 0xFB},
                                                               {8, 0x00, 0xFB}}));
  // (One request buffer serves the route: bytes a step does not set keep
  // what the step before left there.)
  // Second interface: one full block, then its own finish.
  EXPECT_EQ(SeenBy(*device.Collection(1)),
            (std::vector<Seen>{{5, 7, 0x01}, {6, 0x03, 0xFB}, {7, 0x03, 0xFB}, {8, 0x00, 0xFB}}));
  // Whole reports: a full block carries 1019 image bytes from byte 4; the
  // short last block carries its byte, the rest of the buffer unchanged.
  const std::vector<std::vector<BYTE>> reports = device.Collection(0)->Requests();
  // Seven reports match the seven requests listed for the first interface: begin, two blocks, end,
  // begin and end of the empty image, and finish.
  ASSERT_EQ(reports.size(), 7u);
  // A report of 1023 bytes is 4 bytes ahead of the data plus 1019 image bytes.
  EXPECT_EQ(reports[1].size(), 1023u);
  EXPECT_TRUE(std::equal(first.begin(), first.begin() + 1019, reports[1].begin() + 4));
  // The short block's byte 4 holds image byte 1019, the 1020th and last.
  EXPECT_EQ(reports[2][4], first[1019]);
  // From byte 5 on, the short block's report matches the full block's report, so nothing past the
  // one byte was cleared.
  EXPECT_TRUE(std::equal(reports[1].begin() + 5, reports[1].end(), reports[2].begin() + 5));
  // Interface 0 assembled two images: the 1020-byte one and the empty type-2 one.
  ASSERT_EQ(device.Images(0).size(), 2u);
  EXPECT_EQ(device.Images(0)[0].data, first);
  EXPECT_TRUE(device.Images(0)[1].data.empty());
  EXPECT_EQ(device.Images(1).at(0).data, second);
  // Each interface is finished exactly once, after all of its images.
  EXPECT_EQ(device.Finishes(0), 1);
  EXPECT_EQ(device.Finishes(1), 1);

  // The device came back; the job ended as a success, recognised the device
  // again and returned to the page.
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  // The job's settings archive lands in IMG under this name; the broken-container test checks that
  // the same path stays absent.
  EXPECT_TRUE(fs::exists(programFolder / "IMG" / "Kavra-2_R3.kvtprarch"));
}

// Each case arms one fault on a fresh device, then runs a 3000-byte type-0 image and a 10-byte
// type-1 image. It checks the status text, m_failed, that the job finished exactly once, and that
// the wizard is left on the update page with a status that is not normal.
TEST_F(FirmwareRouteTest, AFaultAtEveryStepEndsTheJobAsAFailureWithTheWizardIdle) {
  struct Case {
    const char* name;
    std::function<void(sim::HidImageDevice&)> fault;
    const wchar_t* status;
    int failed;
    int finishes;
  };
  // The request numbers match the Seen triples above: 5 begin, 6 block, 7 end, 8 finish. The
  // second argument picks which use is refused, so "a block refused" hits the second of the three
  // blocks that 3000 bytes need (1019 + 1019 + 962).
  const Case cases[] = {
      {"begin refused", [](sim::HidImageDevice& d) { d.Collection(0)->RefuseNthUse(5, 1); },
       L"Failed to update firmware. Cannot get status", 0, 0},
      {"a data block not written", [](sim::HidImageDevice& d) { d.Collection(0)->FailAfter(sim::HidOp::Write, 1); },
       L"Failed to update firmware. Cannot get status", 0, 0},
      {"a status not read", [](sim::HidImageDevice& d) { d.Collection(0)->FailAfter(sim::HidOp::Read, 2); },
       L"Failed to update firmware. Cannot get status", 0, 0},
      {"a block refused", [](sim::HidImageDevice& d) { d.Collection(0)->RefuseNthUse(6, 2); },
       L"Failed to update firmware. Cannot get status", 0, 0},
      {"end refused", [](sim::HidImageDevice& d) { d.Collection(0)->RefuseNthUse(7, 1); },
       L"Failed to update firmware. Cannot get status", 0, 0},
      {"the first finish refused", [](sim::HidImageDevice& d) { d.Collection(0)->RefuseNthUse(8, 1); },
       L"Failed to update firmware. Cannot get status", 0, 0},
      {"the second finish refused", [](sim::HidImageDevice& d) { d.Collection(1)->RefuseNthUse(8, 1); },
       L"Failed to update firmware. Cannot get status", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::HidImageDevice device({.productId = 0x4310});
    bus->Plug(device.Device());
    EnterUpdatePage(0x4310);
    c.fault(device);
    // Two images of different types make the job reach both interfaces, so a fault on the second
    // interface's finish is reachable.
    ASSERT_TRUE(Update(WriteContainer(0x4310, {{.data = sim::PatternBytes(3000), .type = 0},
                                               {.data = sim::PatternBytes(10), .type = 1}})));
    EXPECT_STREQ(English(), c.status);
    EXPECT_EQ(Job().m_failed, c.failed);
    EXPECT_EQ(Job().m_finished, 1);
    EXPECT_FALSE(wizard->m_statusNormal);
    EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
    // Finishes are counted over both interfaces. Only the case that refuses the second interface's
    // finish sees one, because the first interface has already finished.
    EXPECT_EQ(device.Finishes(0) + device.Finishes(1), c.finishes);
    // Unplugging and a short run clear the bus, so the next case plugs its fresh device alone.
    bus->Unplug(device.Device());
    driver.RunFor(10);
  }
}

// A container whose check fails must stop the job before any request reaches the device and before
// the archive is written.
TEST_F(FirmwareRouteTest, ABrokenContainerIsRefusedBeforeTheDeviceOrTheArchive) {
  sim::HidImageDevice device({.productId = 0x4310});
  bus->Plug(device.Device());
  EnterUpdatePage(0x4310);
  std::vector<BYTE> bytes = sim::BuildContainer({.productId = 0x4310, .images = {{.data = sim::PatternBytes(50)}}});
  // Flipping one bit of the last byte is enough to make the job report the container as corrupted.
  bytes.back() ^= 1;
  ASSERT_TRUE(Update(WriteContainer(bytes)));
  EXPECT_STREQ(English(), L"Failed to update firmware. Firmware corrupted");
  EXPECT_EQ(Job().m_failed, 1);
  EXPECT_TRUE(device.Collection(0)->Requests().empty());
  EXPECT_FALSE(fs::exists(programFolder / "IMG" / "Kavra-2_R3.kvtprarch"));
}

// The archive cannot be written: the job waits in state 11 behind the box
// until OK, then writes the firmware all the same.
// A file larger than any firmware is refused from its size, before any of it
// is read.
TEST_F(FirmwareRouteTest, AFileLargerThanAnyFirmwareIsRefusedFromItsSize) {
  auto personality = std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{});
  bus->Plug(sim::MakeFamilyDevice(personality));
  EnterUpdatePage(0x6042);
  // The five-second bound on wall time shows that the refusal comes from the size alone, with no
  // pass over the file's content.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Update(LargerThanAnyFirmware(0x6042)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_NE(English().Find(L"Firmware corrupted"), -1) << English().ToUtf8();
  // The device received no image.
  EXPECT_TRUE(personality->Images().empty());
}

TEST_F(FirmwareRouteTest, AFailedArchiveWaitsForTheUsersOk) {
  sim::HidImageDevice device({.productId = 0x4310});
  bus->Plug(device.Device());
  EnterUpdatePage(0x4310);
  RecognizeAgainAs(0x4310, 1, 3);
  const CString inImg = WriteContainer(0x4310, {{.data = sim::PatternBytes(100), .type = 0}});
  // The container is moved out of IMG and IMG is deleted, so the archive, which goes into IMG,
  // cannot be written.
  fs::rename(fs::path(inImg.ToUtf8()), programFolder / "fw.img");
  const CString file(platform::DecodeUtf8((programFolder / "fw.img").string()));
  fs::remove_all(programFolder / "IMG");
  // The file is typed into the field and the action pressed directly, instead of through Update,
  // so the test can stop at the popup while the job waits.
  Page().m_editImageFile.SetWindowText(file);
  wizard->RefreshControls();
  Click(IDC_ACTION);
  ASSERT_TRUE(driver.RunUntil([&] { return Job().m_progressPopup != nullptr; }, 20000));
  EXPECT_EQ(Job().m_state, JOB_BACKUP_FAILED);
  EXPECT_STREQ(Job().m_progressPopup->m_text, MessageTextBackupFileFailed(kLanguageEnglish));
  // Five more seconds still write nothing, because the job holds until OK is pressed.
  driver.RunFor(5000);
  EXPECT_TRUE(device.Images(0).empty());

  // OK clears the pending flag; the job then writes its one image and recognises the device again.
  driver.Click(Job().m_progressPopup->m_okButton.GetSafeHwnd());
  EXPECT_EQ(wizard->m_backupFailedPending, 0);
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs));
  EXPECT_EQ(device.Images(0).size(), 1u);
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});
}

// Once its route is done the job waits for the device to come back, two
// minutes at most.
TEST_F(FirmwareRouteTest, TheJobWaitsTwoMinutesForTheWrittenDeviceToComeBack) {
  struct Case {
    const char* name;
    DWORD returnMs;
    bool succeeded;
  };
  // 100000 ms comes back inside the two-minute wait; 3600000 ms, an hour, never does.
  const Case cases[] = {
      {"back within the wait", 100000, true},
      {"never back", 3600000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case counts only its own recognitions, so the list is emptied first.
    recognitionsAfterJob.clear();
    sim::HidImageDevice device({.productId = 0x4310, .restartReturnMs = c.returnMs});
    bus->Plug(device.Device());
    EnterUpdatePage(0x4310);
    RecognizeAgainAs(0x4310, 1, 3);
    const std::uint64_t start = platform::Now();
    ASSERT_TRUE(Update(WriteContainer(0x4310, {{.data = sim::PatternBytes(10), .type = 0}})));
    // In both cases the route finished the interface; only the device's return differs.
    EXPECT_EQ(device.Finishes(0), 1);
    EXPECT_EQ(recognitionsAfterJob.size(), c.succeeded ? 1u : 0u);
    if (!c.succeeded) {
      EXPECT_STREQ(English(), L"Failed to update firmware. Cannot get device");
      EXPECT_EQ(Job().m_failed, 1);
      // Timer 205 first misses the device once the route's five seconds are over.
      EXPECT_GE(platform::Now() - start, 5000u + 120000u);
      // The failure comes after at least 125000 ms (the route's 5000 ms plus the 120000 ms wait)
      // and before 130000 ms.
      EXPECT_LT(platform::Now() - start, 5000u + 125000u);
    }
    // Unplugging and a short run leave the bus empty for the next case.
    bus->Unplug(device.Device());
    driver.RunFor(10);
  }
}

TEST_F(FirmwareRouteTest, The6042IsUpdatedImageByImageAndRecognisedWithItsNewVersion) {
  auto personality = std::make_shared<sim::BlockFamilyPersonality>(
      sim::BlockFamilyParams{.versionAfterUpdate = std::array<BYTE, 5>{1, 7, 0, 3, 0}});
  auto device = sim::MakeFamilyDevice(personality);
  bus->Plug(device);
  ASSERT_NO_FATAL_FAILURE(RecognizeByTheRoutine());
  ASSERT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.minor, 6);

  const std::vector<BYTE> first = sim::PatternBytes(1019, 3);
  const std::vector<BYTE> second = sim::PatternBytes(1020, 4);
  // The first image is exactly one full block of 1019 bytes and the second is one byte over. Only
  // the first carries a begin parameter.
  ASSERT_TRUE(Update(WriteContainer(0x6042, {{.data = first, .beginParameter = 2}, {.data = second}})));

  const std::vector<sim::ReceivedImage> images = personality->Images();
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].data, first);
  EXPECT_EQ(images[1].data, second);
  // Both images were ended and their last block was marked, whether it was full or one byte long.
  EXPECT_TRUE(images[0].ended && images[0].lastBlockMarked);
  EXPECT_TRUE(images[1].ended && images[1].lastBlockMarked);
  // Two finishes for two images, one after each, where the HID image route finishes once per
  // interface.
  EXPECT_EQ(personality->Finishes(), 2);
  // Recognised again on its own: the new version, the page of the job and its success.
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.major, 1);
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.minor, 7);
  EXPECT_NE(English().Find(StatusTextSucceeded(PAGE_FIRMWARE_UPDATE, 0x6042, kLanguageEnglish)), -1) << English().ToUtf8();
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

// A simulated device runs what it was given: the version its image carries,
// so writing the same firmware twice leaves it at that version.
TEST_F(FirmwareRouteTest, ASimulatedDeviceTakesItsVersionFromTheImageWritten) {
  auto personality = std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{});
  bus->Plug(sim::MakeFamilyDevice(personality));
  ASSERT_NO_FATAL_FAILURE(RecognizeByTheRoutine());
  // The version 1.9.0.2.0 is stamped into the first image; the second image carries none.
  const std::array<BYTE, 5> carried{1, 9, 0, 2, 0};
  const CString file = WriteContainer(
      0x6042, {{.data = sim::WithImageVersion(sim::PatternBytes(1500, 3), carried), .beginParameter = 2},
               {.data = sim::PatternBytes(300, 4)}});
  // Both passes end at minor 9: writing the same file a second time does not move the version.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_TRUE(Update(file));
    EXPECT_EQ(personality->Version(), carried);
    EXPECT_EQ(wizard->m_deviceSettings.m_firmware.minor, 9);
  }
}

// After its restart the recognised unit is gone and another unit of the
// product (another address) appears: it gets nothing, and the job fails as
// not the recognised device, by the route's reopen as by timer 205.
TEST_F(FirmwareRouteTest, AnotherUnitAfterTheRestartIsNeverWritten) {
  struct Case {
    const char* name;
    // Both cases use a recognised unit that never comes back (kNeverMs) and a second unit with
    // another address, plugged 60000 ms later.
    int images;  // 2: the route reopens the device for image 2; 1: timer 205 looks for it
  };
  for (const Case& c : {Case{"reopened by the route", 2}, Case{"found by timer 205", 1}}) {
    SCOPED_TRACE(c.name);
    // A fresh bus per case, installed for this scope, keeps the previous case's devices off the
    // bus.
    bus = sim::UsbBus::Create();
    sim::BackendScope scope(bus);
    auto recognised = std::make_shared<sim::BlockFamilyPersonality>(
        sim::BlockFamilyParams{.restartReturnMs = kNeverMs});
    auto other = std::make_shared<sim::BlockFamilyPersonality>(
        sim::BlockFamilyParams{.address = {0x00, 0x1A, 0x7D, 0x44, 0x55, 0x66}});
    bus->Plug(sim::MakeFamilyDevice(recognised));
    ASSERT_NO_FATAL_FAILURE(RecognizeByTheRoutine());
    ASSERT_FALSE(wizard->m_deviceSettings.m_deviceAddress.IsEmpty());
    bus->Plug(sim::MakeFamilyDevice(other), 60000);  // long after the first restart
    std::vector<ContainerImageSpec> images = {{.data = sim::PatternBytes(900, 3), .beginParameter = 2}};
    if (c.images == 2) images.push_back({.data = sim::PatternBytes(300, 4)});
    ASSERT_TRUE(Update(WriteContainer(0x6042, images)));
    // The recognised unit received only the first image before its restart, and the other unit
    // received nothing.
    EXPECT_EQ(recognised->Images().size(), 1u);
    EXPECT_TRUE(other->Images().empty());
    EXPECT_NE(English().Find(StatusTextNotRecognizedDevice(kLanguageEnglish)), -1) << English().ToUtf8();
    EXPECT_EQ(Job().m_failed, 1);
    // The route worker is stopped and the handles closed before the next case replaces the bus.
    Page().StopRouteWorker();
    wizard->CloseDeviceHandles();
  }
}

// Timer 205 looks for the written device by its product and takes it only
// when it is the unit that was recognised.
TEST_F(FirmwareRouteTest, TimerTwoOFiveTakesOnlyTheRecognisedUnit) {
  auto recognised = std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{});
  auto device = sim::MakeFamilyDevice(recognised);
  bus->Plug(device);
  ASSERT_NO_FATAL_FAILURE(RecognizeByTheRoutine());
  // The recognised unit is removed and a unit of the same product, with another address, takes its
  // place.
  wizard->CloseDeviceHandles();
  bus->Unplug(device);
  bus->Plug(sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>(
      sim::BlockFamilyParams{.address = {0x00, 0x1A, 0x7D, 0x44, 0x55, 0x66}})));
  driver.RunFor(10);
  // The job is set by hand to JOB_WRITTEN with the wizard busy, the state a route leaves behind,
  // so the device-back timer handler runs on it directly.
  Job().SetProduct(0x6042);
  Job().m_state = JOB_WRITTEN;
  Job().m_finished = 0;
  wizard->m_busy = 1;
  Page().OnTimer(CDialogFirmwareUpdate::kDeviceBackTimer);
  EXPECT_EQ(Job().m_finished, 1);
  EXPECT_EQ(Job().m_failed, 1);
  EXPECT_NE(Job().m_messages.Get(kLanguageEnglish).Find(StatusTextNotRecognizedDevice(kLanguageEnglish)), -1)
      << Job().m_messages.Get(kLanguageEnglish).ToUtf8();
  // The other unit's handle is not kept.
  EXPECT_EQ(wizard->m_hidHandle, nullptr);
}

// Each product is sent a file that does not exist; the status text, or the box, tells which route
// took the job.
TEST_F(FirmwareRouteTest, TheDispatcherChoosesTheRouteOfTheProduct) {
  struct Case {
    const char* name;
    int productId;
    int usbStatus;
    const wchar_t* status;  // null: another device, which ends on WELCOME
  };
  const Case cases[] = {
      {"version gate", 0x4210, 0x4210, L"Failed to update firmware. Firmware corrupted"},
      {"HID image route", 0x2030, 0x2030, L"Failed to update firmware. Firmware corrupted"},
      {"reopen route", 0x6042, 0x6042, L"Failed to update firmware. Firmware corrupted"},
      {"STM32 loader route", 0x5345, 0x5345, L"Failed to update firmware. Firmware corrupted[2]"},
      {"dual-chip route", 0x5600, 0x5600, L"Failed to update firmware. Firmware corrupted"},
      {"multi-pass route", 0x5590, 0x5590, L"Failed to update firmware. Firmware corrupted"},
      {"triple-stage route", 0x6500, 0x6500, L"Failed to update firmware. Firmware corrupted"},
      {"identity check without a device", 0x5410, 0x5410, L"Failed to update firmware. Not the recognized device"},
      {"loader switch without a device", 0x6020, 0x6020, L"Failed to update firmware. Not the recognized device"},
      {"loader switch in boot form, no device", 0x6020, 0xE020, nullptr},
      {"USB DFU without a device", 0x4D10, 0x4D10, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterUpdatePage(c.productId);
    // The USB status is set apart from the product, so the two 0x6020 cases differ only in it.
    wizard->m_usbStatus = c.usbStatus;
    CString box;
    // With no status expected, the job ends in a message box instead of a status line; the box's
    // text is captured and the box is closed with OK.
    if (c.status == nullptr) {
      driver.OnNextModal([&](platform::testing::ModalDialog& modal) {
        box = dynamic_cast<CDialogMessageBox&>(modal.Dialog()).m_text;
        modal.Click(IDOK);
      });
    }
    ASSERT_TRUE(Update(L"/no/such/file.img"));
    // In every case the job returns to JOB_IDLE.
    EXPECT_EQ(Job().m_state, JOB_IDLE);
    if (c.status != nullptr) {
      EXPECT_STREQ(English(), c.status);
      EXPECT_EQ(wizard->m_usbStatus, c.usbStatus);
    } else {
      // In these cases m_failed reads 2, and the wizard has gone back to WELCOME.
      EXPECT_EQ(Job().m_failed, 2);
      EXPECT_STREQ(box, MessageTextDeviceNotConnected(kLanguageEnglish));
      EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME);
    }
  }
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

TEST_F(FirmwareRouteTest, TheVersionGateReadsTheFileNameOnGatedVariants) {
  struct Case {
    const char* name;
    BYTE variant;
    const char* file;
    bool refused;
  };
  // Variants 16 and 27 refuse a version in the name below 1.7.5; variant 11, or a name with no
  // version, is let through.
  const Case cases[] = {
      {"old image on variant 16", 16, "NQ5V-v1.7.4.img", true},
      {"old image on variant 27", 27, "x_v1.6.9-9.img", true},
      {"the lowest accepted", 16, "NQ5V-v1.7.5.img", false},
      {"another variant", 11, "NQ5V-v1.0.0.img", false},
      {"no version in the name", 16, "firmware.img", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::HidImageDevice device({.productId = 0x4210, .hardwareVariant = c.variant});
    bus->Plug(device.Device());
    EnterUpdatePage(0x4210);
    RecognizeAgainAs(0x4210, 1, 8);
    ASSERT_TRUE(Update(WriteContainer(0x4210, {{.data = sim::PatternBytes(10), .type = 2}}, c.file)));
    if (c.refused) {
      // The refusal's status is the unsupported-version text followed by ".[0]".
      EXPECT_STREQ(English(), CString::Formatted(L"%s.[0]", StatusTextFirmwareVersionUnsupported(kLanguageEnglish)));
      EXPECT_TRUE(device.Images(0).empty());
    } else {
      EXPECT_EQ(recognitionsAfterJob.size(), 1u);
      EXPECT_EQ(device.Images(0).size(), 1u);
    }
    // Recognitions and the bus are cleared so the next case starts with an empty count and a fresh
    // device.
    recognitionsAfterJob.clear();
    bus->Unplug(device.Device());
    driver.RunFor(10);
  }
}

TEST(ImageFileNameVersion, TheGateCutsTheNameAsTheDeviceMakerNamesFiles) {
  struct Case {
    const wchar_t* path;
    std::optional<std::vector<int>> version;
  };
  // A version follows a "v": a missing third number reads as 0 (v2.0 gives 2.0.0). Anything after
  // a dash or an underscore that follows the numbers is dropped (1.7.5-1 gives 1.7.5, 2.0_12 gives
  // 2.0.0), and no extension is needed (v3.1 gives 3.1.0).
  const Case cases[] = {
      {L"/a/NQ5V-VAV-v1.7.4.img", std::vector<int>{1, 7, 4}},
      {L"C:\\fw\\NQ5V-v1.7.5-1.img", std::vector<int>{1, 7, 5}},
      {L"x_v2.0_12.img", std::vector<int>{2, 0, 0}},
      {L"unit-big.img", std::nullopt},  // "ig.img" goes with the trailing set
      {L"v3.1", std::vector<int>{3, 1, 0}},
      {L"firmware.img", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto version = VersionOfImageFileName(c.path);
    ASSERT_EQ(version.has_value(), c.version.has_value()) << CString(c.path).ToUtf8();
    if (version) {
      EXPECT_EQ((std::vector<int>{version->major, version->minor, version->third}), *c.version);
    }
  }
}

// Three setups go through SweepFaults; each one plugs its device and returns the path of the
// container written for it.
TEST_F(FirmwareRouteTest, TheHidImageRoutesFailCleanlyWhereverTheDeviceFails) {
  SweepFaults({"interface by image type", 0x4310, [&] {
                 sim::HidImageDevice device({.productId = 0x4310});
                 bus->Plug(device.Device());
                 return WriteContainer(0x4310, {{.data = sim::PatternBytes(1020, 1), .type = 0}, {.data = {}, .type = 1}});
               }});
  // Requests 5 and 6 are not the job's: the product picture reads the
  // hardware variant once the device is back.
  SweepFaults({.name = "version gate",
               .productId = 0x4210,
               .setUp = [&] {
                 sim::HidImageDevice device({.productId = 0x4210});
                 bus->Plug(device.Device());
                 return WriteContainer(0x4210, {{.data = sim::PatternBytes(10), .type = 2}});
               },
               .optionalRequests = {5, 6}});
  // The 0x6042 product's two images, with the device reopened after each one.
  SweepFaults({"reopened after each image", 0x6042, [&] {
                 bus->Plug(sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{})));
                 return WriteContainer(0x6042, {{.data = sim::PatternBytes(1020, 3)}, {.data = sim::PatternBytes(10, 4)}});
               }});
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
