// The recognition page's scans and probes in the wizard: what they write
// into the wizard's handles, target product and device record.
#include <memory>

#include "pages/recognition/recognition_page.h"
#include "platform/file_handle.h"
#include "sim/backends.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
#include "sim/two_unit_device.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

// Each test gets a fresh simulated USB bus, installed as the device backend by the BackendScope
// member for the fixture's lifetime; TearDown closes any handles the wizard still holds before the
// base fixture tears down.
class RecognitionScansTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    StartWizard();
  }
  void TearDown() override {
    if (wizard) wizard->CloseDeviceHandles();
    WizardTest::TearDown();
  }
  CDialogDeviceRecognition& Page() { return wizard->m_recognitionPage; }

  // Declared before backends, so the bus already exists when the scope is built from it.
  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};
};

TEST_F(RecognitionScansTest, AHidFamilyDeviceOpensIntoTheWizardOrIntoTheCallersHandles) {
  bus->Plug(sim::MakeCommandFamilyDevice({.decoyCollection = true}));
  wizard->m_productId = 0x4D10;
  // With TRUE, the found device's product id and its first HID handle go into the wizard,
  // replacing the preset target; the second handle stays null.
  ASSERT_TRUE(Page().OpenHidFamilyDevice(TRUE, nullptr, nullptr));
  EXPECT_EQ(wizard->m_productId, 0x6838);
  EXPECT_NE(wizard->m_hidHandle, nullptr);
  EXPECT_EQ(wizard->m_hidHandle2, nullptr);
  wizard->CloseDeviceHandles();

  wizard->m_productId = 0x4D10;
  HANDLE handles[2] = {nullptr, nullptr};
  int productId = 0;
  // With FALSE, results go to the caller's int and handle array instead, and the caller owns and
  // closes the opened handle.
  ASSERT_TRUE(Page().OpenHidFamilyDevice(FALSE, &productId, handles));
  EXPECT_EQ(productId, 0x6838);
  EXPECT_EQ(wizard->m_productId, 0x4D10);  // the wizard is left alone
  EXPECT_EQ(wizard->m_hidHandle, nullptr);
  ASSERT_NE(handles[0], nullptr);
  CloseHandle(handles[0]);
}

TEST_F(RecognitionScansTest, TheTwoUnitsOpenIntoTheWizardsHandlesAndRecord) {
  const sim::TwoUnitDevice device = sim::MakeTwoUnitDevice();
  device.Plug(*bus);
  ASSERT_TRUE(Page().OpenHidChannels());
  EXPECT_NE(wizard->m_hidHandle, nullptr);
  EXPECT_NE(wizard->m_hidHandle2, nullptr);
  // Each unit's firmware secondary version lands in its own field of the wizard's device record.
  EXPECT_EQ(wizard->m_deviceSettings.m_firmware.secondary, 3);
  EXPECT_EQ(wizard->m_deviceSettings.m_thirdFirmware.secondary, 4);
  // The first unit answers the hardware variant probe on the first handle.
  EXPECT_EQ(Page().QueryHidHardwareVariant(), 16);
}

TEST_F(RecognitionScansTest, OneUnitAloneLeavesItsHandleInTheWizard) {
  sim::TwoUnitDevice device = sim::MakeTwoUnitDevice();
  bus->Plug(device.units[0]);
  // With only the first unit present the call fails, yet the handle it opened is kept in the
  // wizard for TearDown to close.
  EXPECT_FALSE(Page().OpenHidChannels());
  EXPECT_NE(wizard->m_hidHandle, nullptr);
  EXPECT_EQ(wizard->m_hidHandle2, nullptr);
}

TEST_F(RecognitionScansTest, ProbesAndAddressTestsReadTheTargetProduct) {
  // With no device open, the probes return their fallback values.
  EXPECT_EQ(Page().QueryHidProbeCode(), 3);
  EXPECT_EQ(Page().QueryHidDeviceVariant(), 0);
  EXPECT_EQ(Page().QueryHidHardwareVariant(), 0);  // no device open
  wizard->m_productId = 0x4D10;
  EXPECT_TRUE(Page().IsLapAboveBatchThreshold(L"2C9BD2"));
  EXPECT_FALSE(Page().IsLapInBatchRange5060(L"3323F1"));
  // The same string is judged differently once the target product changes, so these tests read
  // m_productId rather than the device.
  wizard->m_productId = 0x5060;
  EXPECT_TRUE(Page().IsLapInBatchRange5060(L"3323F1"));
  wizard->m_productId = 0x4210;
  EXPECT_TRUE(Page().IsLapInBatchRange4210(L"2E90BA"));
}

}  // namespace
}  // namespace wizard_test
