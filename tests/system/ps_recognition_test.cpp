// Recognition over the DFU engine through the wizard: NEXT on DEVICE
// RECOGNITION with simulated devices of each kind reaches every result, fills
// the device record, writes what it must, and releases the engine once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/message_box.h"
#include "pages/recognition/recognition_page.h"
#include "platform/device/dfu_engine.h"
#include "platform/device/usb_list.h"
#include "tests/system/fixed_usb_list.h"
#include "platform/system/drives.h"
#include "platform/system/shell.h"
#include "sim/backends.h"
#include "sim/dfu_function.h"
#include "sim/ps_devices.h"
#include "tests/system/wizard_fixture.h"
#include "text/status_texts.h"

namespace wizard_test {
namespace {

using sim::MakePsDevice;
using sim::PsDeviceParams;

// Fixture for recognition through the wizard: each Recognize call answers every box with OK, and
// checks that the DFU transport was set up once and torn down once. A device is plugged onto
// whichever bus the member currently holds, so cases that replace the bus put their devices on the
// new one.
class PsRecognitionTest : public WizardTest {
 public:
  // The fixtures of the result table plug through these.
  std::shared_ptr<sim::UsbDevice> Plug(const PsDeviceParams& params) {
    auto device = MakePsDevice(params);
    bus->Plug(device);
    return device;
  }
  // Declared above backends, and members are built in declaration order, so the bus exists before
  // the backend scope is made from it.
  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();

 protected:
  // The base fixture is set up first. Then drives come from the simulation and shell opens do
  // nothing, both before the wizard starts, so nothing the wizard opens at start reaches the real
  // system.
  void SetUp() override {
    WizardTest::SetUp();
    platform::SetDriveSource(drives);
    platform::SetShellOpenHookForTests([](const platform::ShellOpenRequest&) {});
    StartWizardWithoutProgramUpdate();
  }
  // The hooks are cleared in reverse order before the base teardown, so no later test inherits
  // them.
  void TearDown() override {
    platform::SetShellOpenHookForTests(nullptr);
    platform::SetDriveSource(nullptr);
    WizardTest::TearDown();
  }

  // NEXT on DEVICE RECOGNITION for a target product; every box is answered OK.
  int Recognize(int target, const CDeviceSettings* archived = nullptr, int returnPage = 0) {
    // Devices plugged with a delay arrive only when the driver runs, so this run must come before
    // the recognition looks for them.
    driver.RunUntilIdle();  // devices plugged with a delay arrive
    wizard->m_productId = target;
    // The page is entered first and the return page is set afterwards.
    wizard->GoToPage(PAGE_RECOGNITION);
    wizard->m_recognitionPage.m_returnPage = returnPage;
    // The counters are reset here, so the checks after the call count only this recognition's init
    // and deinit.
    platform::ResetDfuTransportCounters();
    // Three OK answers are queued. Each box that appears takes one and adds to boxes, which counts
    // across every Recognize call in a test.
    for (int i = 0; i < 3; ++i) {
      driver.OnNextModal([this](platform::testing::ModalDialog& modal) {
        ++boxes;
        modal.Click(IDOK);
      });
    }
    // The page takes a non-const pointer, so the const record is cast. A null pointer means there
    // is no archived record to write back.
    const int result =
        wizard->m_recognitionPage.RecognizeDevice(const_cast<CDeviceSettings*>(archived), TRUE);
    // One init, one deinit and a depth of 0 together mean the engine was taken and released
    // exactly once, whatever the result.
    const platform::DfuTransportCounters counters = platform::GetDfuTransportCounters();
    EXPECT_EQ(counters.inits, 1);
    EXPECT_EQ(counters.deinits, 1);
    EXPECT_EQ(counters.depth, 0);
    return result;
  }

  const CDeviceSettings& Record() const { return wizard->m_deviceSettings; }

  // Routes the platform's USB and DFU backends to the fixture's bus while the test runs.
  sim::BackendScope backends{bus};
  std::shared_ptr<sim::SimulatedDrives> drives = std::make_shared<sim::SimulatedDrives>();
  // Never reset between Recognize calls, so a test that recognises twice counts both runs' boxes.
  int boxes = 0;
};

TEST_F(PsRecognitionTest, AHelmetIsRecognisedAndRecorded) {
  Plug(sim::Family4D10());
  EXPECT_EQ(Recognize(0x4D10), RECOGNITION_OK);
  EXPECT_EQ(Record().m_recognizedId, 0x4D10);
  EXPECT_EQ(Record().m_deviceName, CString(L"DXQ40"));
  EXPECT_EQ(Record().m_identityText, CString(L"001A7D[2C9BD1]"));
  // The simulated family default gives firmware 4.2, and the feature-flag expectations below
  // depend on that version.
  EXPECT_EQ(Record().m_firmware.major, 4);
  EXPECT_EQ(Record().m_firmware.minor, 2);
  EXPECT_EQ(Record().m_managerMajor, 1);
  // The default feature word 0x0071, bits 0 to 6 read at 4.2.
  EXPECT_EQ(Record().m_handsfreeVox, 1);
  EXPECT_EQ(Record().m_plc, 1);
  EXPECT_EQ(Record().m_voicePrompt, 0);
  // A successful recognition marks the wizard recognised, stores the product as the USB status,
  // and moves on to FIRMWARE UPDATE.
  EXPECT_TRUE(wizard->m_recognized);
  EXPECT_EQ(wizard->m_usbStatus, 0x4D10);
  EXPECT_GT(wizard->m_subPageCount, 0);
  EXPECT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  // FIRMWARE UPDATE asks the server first; then the wizard is free.
  EXPECT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
}

// Each result from a fixture of its own; every run releases the engine once.
TEST_F(PsRecognitionTest, EveryResultFromAFixture) {
  // One row per recognition result. The plug step builds the case's devices on a fresh bus.
  struct Case {
    const char* name;
    int target;
    std::function<void(PsRecognitionTest&)> plug;
    int result;
    int recordedId;  // -1: not checked
  };
  const Case cases[] = {
      {"nothing attached", 0x4D10, [](PsRecognitionTest&) {}, RECOGNITION_NOTHING_FOUND, -1},
      {"boot form recorded under its own id", 0x4D35,
       [](PsRecognitionTest& t) { t.Plug(sim::BootFormPs(0x4D35)); }, RECOGNITION_BOOT_FORM, 0x4D35},
      {"boot form recorded under the target", 0x4D10,
       [](PsRecognitionTest& t) { t.Plug(sim::BootFormPs(0x4D10)); }, RECOGNITION_BOOT_FORM, 0x4D10},
      {"another product than the USB id", 0x4D10,
       [](PsRecognitionTest& t) {
         // The store's product key names another product than the USB id the unit enumerates with,
         // which gives UNSUPPORTED.
         PsDeviceParams p = sim::Family4D10();
         p.productIdKey = 0x5010;
         t.Plug(p);
       },
       RECOGNITION_UNSUPPORTED, -1},
      {"unconfigured", 0x4D10, [](PsRecognitionTest& t) { t.Plug(sim::UnconfiguredPs(0x4D10)); },
       RECOGNITION_STORE_FIXED, -1},
      {"one unit of two", 0x5310, [](PsRecognitionTest& t) { t.Plug(sim::TwoUnitPs()[0]); },
       RECOGNITION_TOO_FEW_INTERFACES, -1},
      {"another maker device beside", 0x4D10,
       [](PsRecognitionTest& t) {
         t.Plug(sim::Family4D10());
         // Adds a plain UsbDevice, not one built by MakePsDevice, beside the helmet.
         t.bus->Plug(std::make_shared<sim::UsbDevice>(0x7C35, 0x4D30));
       },
       RECOGNITION_TOO_MANY_INTERFACES, -1},
      {"more USB devices than entries", 0x5310,
       [](PsRecognitionTest& t) {
         t.Plug(sim::TwoUnitPs()[0]);
         t.bus->Plug(std::make_shared<sim::UsbDevice>(0x7C35, 0x5310));
       },
       RECOGNITION_COUNT_MISMATCH, -1},
      {"two entries of one product", 0x4D10,
       [](PsRecognitionTest& t) {
         t.Plug(sim::Family4D10());
         t.Plug(sim::Family4D10());
       },
       RECOGNITION_COUNT_MISMATCH_2, -1},  // its box leads to WELCOME, which forgets the record
      {"a boot-form USB id that connects", 0x4D10,
       [](PsRecognitionTest& t) {
         t.Plug(sim::Family4D10());
         // Replaces the USB list backend with one holding a single record of product 0xCD10. The
         // PS device on the bus still connects, so the listed id and the connected store disagree.
         platform::UsbDeviceRecord bootForm;
         bootForm.vendorId = 0x7C35;
         bootForm.productId = 0xCD10;
         platform::SetUsbDeviceListBackend(std::make_shared<test_tools::FixedUsbList>(std::vector{bootForm}));
       },
       RECOGNITION_ODD_INTERFACES, -1},
      {"camera without its card", 0x3020, [](PsRecognitionTest& t) { t.Plug(sim::CameraPs()); },
       RECOGNITION_NO_CAMERA_MARKER, -1},
  };
  // Every case gets a new bus, its own backend scope and a blank record. A recordedId from an
  // earlier case therefore cannot pass by accident, and waiting for the wizard to leave busy lets
  // the next case start from idle.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bus = sim::UsbBus::Create();
    sim::BackendScope scope(bus);
    wizard->m_deviceSettings = CDeviceSettings();
    c.plug(*this);
    EXPECT_EQ(Recognize(c.target), c.result);
    if (c.recordedId >= 0) {
      EXPECT_EQ(Record().m_recognizedId, c.recordedId);
    }
    EXPECT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
  }
}

TEST_F(PsRecognitionTest, TheCameraIsRecognisedWithItsCardInTheCameraLayout) {
  // The arguments set major 1, minor 3, secondary type 2 and secondary 7. The card in the
  // simulated drives is what gives OK rather than NO_CAMERA_MARKER.
  Plug(sim::CameraPs(1, 3, 2, 7));
  sim::CameraCard card(drives);
  EXPECT_EQ(Recognize(0x3020), RECOGNITION_OK);
  EXPECT_EQ(Record().m_recognizedId, 0x3020);
  EXPECT_EQ(Record().m_firmware.major, 1);
  EXPECT_EQ(Record().m_firmware.minor, 3);
  EXPECT_EQ(Record().m_firmware.secondaryType, 2);
  EXPECT_EQ(Record().m_firmware.secondary, 7);
}

TEST_F(PsRecognitionTest, AnUnconfiguredDeviceGetsItsIdentityInOrder) {
  auto device = Plug(sim::UnconfiguredPs(0x4D10));
  EXPECT_EQ(Recognize(0x4D10), RECOGNITION_STORE_FIXED);
  std::vector<std::pair<WORD, std::vector<BYTE>>> writes;
  for (const auto& w : device->Dfu()->Ps().Writes()) writes.emplace_back(w.key, w.bytes);
  const std::vector<std::pair<WORD, std::vector<BYTE>>> expected = {
      {702, {0x35, 0x7C}},
      {703, {0x10, 0x4D}},
      {715, {0x10, 0xCD}},
      {701, {0xFF, 0x00, 0x01, 0x00, 0x01, 0x00}},
      {711, {0xFF, 0x00, 0x01, 0x00, 0x01, 0x00}},
      {724, {0xFF, 0x00, 0x01, 0x00, 0x01, 0x00}},
  };
  // Only the last six writes are compared, because the recognition may write other keys first. The
  // tail must match in order.
  ASSERT_GE(writes.size(), expected.size());
  EXPECT_EQ(std::vector(writes.end() - static_cast<long>(expected.size()), writes.end()), expected);
  EXPECT_EQ(boxes, 1);  // the activation box
}

TEST_F(PsRecognitionTest, KeyFallbacksTellTheProductByName) {
  // Key 675 unreadable, the name holds the model word: the device names its
  // product and, seen as 0x0001, receives its identity.
  PsDeviceParams named = sim::UnconfiguredPs(0x4D10);
  named.unreadableKeys = {675};
  auto device = Plug(named);
  EXPECT_EQ(Recognize(0x4D10), RECOGNITION_STORE_FIXED);
  // The first unit is unplugged so that the second recognition sees only the anonymous unit.
  bus->Unplug(device);

  // Key 675 and the name unreadable: recorded as 0x4D10 named "DXQ40", and no
  // identity is written.
  PsDeviceParams anonymous = sim::UnconfiguredPs(0x4D10);
  // With both the product key and the name unreadable, nothing tells the product, so the target is
  // recorded and no identity is written.
  anonymous.unreadableKeys = {675, 264};
  device = Plug(anonymous);
  EXPECT_EQ(Recognize(0x4D10), RECOGNITION_OK);
  EXPECT_EQ(Record().m_recognizedId, 0x4D10);
  EXPECT_EQ(Record().m_deviceName, CString(L"DXQ40"));
  for (const auto& w : device->Dfu()->Ps().Writes()) EXPECT_NE(w.key, 702);
}

TEST_F(PsRecognitionTest, TheTwoUnitsAreComparedAndJoined) {
  sim::MakePsTwoUnitDevice().Plug(*bus);
  EXPECT_EQ(Recognize(0x5310), RECOGNITION_OK);
  // "001A7D[310001]" is 14 characters long, so a separator found at index 14 means the first
  // unit's address comes first, joined by " _ ".
  EXPECT_EQ(Record().m_identityText.Find(L" _ "), 14);  // the two addresses joined

  // A new bus and scope leave the first pair behind. Unit 1's different version then makes the
  // pair answer BOOT_FORM, with the boot-form USB status.
  bus = sim::UsbBus::Create();
  sim::BackendScope scope(bus);
  auto units = sim::TwoUnitPs();
  units[1].version = sim::HelmetVersion(13);
  sim::MakePsTwoUnitDevice(units).Plug(*bus);
  EXPECT_EQ(Recognize(0x5310), RECOGNITION_BOOT_FORM);
  EXPECT_EQ(wizard->m_usbStatus, 0xD310);
}

// What a unit's store gives decides that unit only: the first unit of
// 0x5310 without a readable name does not keep the second, unconfigured one
// from receiving its identity.
TEST_F(PsRecognitionTest, EachUnitsIdentityRestsOnItsOwnStore) {
  auto units = sim::TwoUnitPs();
  units[0].unreadableKeys = {264};   // the first unit's name
  units[1].usbProductId = 0x0001;    // the second unit not configured yet
  const sim::PsTwoUnitDevice device = sim::MakePsTwoUnitDevice(units);
  device.Plug(*bus);
  EXPECT_EQ(Recognize(0x5310), RECOGNITION_STORE_FIXED);
  int identityWrites = 0;
  for (const auto& w : device.units[1]->Dfu()->Ps().Writes()) identityWrites += w.key == 702;
  EXPECT_EQ(identityWrites, 1);
  for (const auto& w : device.units[0]->Dfu()->Ps().Writes()) EXPECT_NE(w.key, 702);
}

TEST_F(PsRecognitionTest, AForwardFixUpIsSkippedWhenTheAddressIsUnreadable) {
  PsDeviceParams above = sim::Family4D10();
  // This LAP is one above the 0x4D10 threshold of 2C9BD1, so the forward fix-up writes key 49
  // once.
  above.address = {0x00, 0x1A, 0x7D, 0x2C, 0x9B, 0xD2};  // one above the 0x4D10 threshold
  auto device = Plug(above);
  EXPECT_EQ(Recognize(0x4D10), RECOGNITION_OK);
  int fixUps = 0;
  for (const auto& w : device->Dfu()->Ps().Writes()) fixUps += w.key == 49;
  EXPECT_EQ(fixUps, 1);
  bus->Unplug(device);

  // With key 1 unreadable there is no LAP to compare, so no key 49 is written and the identity
  // text stays empty.
  above.unreadableKeys = {1};
  device = Plug(above);
  EXPECT_EQ(Recognize(0x4D10), RECOGNITION_OK);
  for (const auto& w : device->Dfu()->Ps().Writes()) EXPECT_NE(w.key, 49);
  EXPECT_TRUE(Record().m_identityText.IsEmpty());
}

TEST_F(PsRecognitionTest, AnArchivedRecordIsWrittenBackAndAPartialWriteIsAFailedRestore) {
  auto device = Plug(sim::Family4D10());
  CDeviceSettings archived;
  archived.m_recognizedId = 0x4D10;
  // The archived record differs from the unit, which reads 4.2, in version and voice prompt.
  // Restoring it must write key 654 and store it.
  archived.m_firmware = FirmwareVersion{4, 3, 0, 0, 0};
  archived.m_voicePrompt = 1;
  EXPECT_EQ(Recognize(0x4D10, &archived, PAGE_FIRMWARE_RESTORE), RECOGNITION_OK);
  EXPECT_EQ(wizard->m_statusText[kLanguageEnglish], StatusTextSucceeded(PAGE_FIRMWARE_RESTORE, 0x4D10, 0));
  bool featureWritten = false;
  for (const auto& w : device->Dfu()->Ps().Writes()) featureWritten |= w.key == 654 && w.stored;
  EXPECT_TRUE(featureWritten);

  // With key 0x2281 refused, recognition itself still gives OK. Only the status text turns into
  // the failed and try-again message, and the normal status flag is cleared.
  device->Dfu()->Ps().FailWrites(0x2281);
  EXPECT_EQ(Recognize(0x4D10, &archived, PAGE_FIRMWARE_RESTORE), RECOGNITION_OK);
  EXPECT_EQ(wizard->m_statusText[kLanguageEnglish],
            CString::Formatted(L"%s. %s", StatusTextFailed(PAGE_FIRMWARE_RESTORE, 0x4D10, 0), StatusTextTryAgain(0)));
  EXPECT_EQ(wizard->m_statusNormal, 0);
}

}  // namespace
}  // namespace wizard_test
