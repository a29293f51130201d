// SAVE on the DEVICE SETTING page against simulated devices: what goes to
// the device (over HID, or only the changed persistent-store keys), that
// recognising it again gives the record back, and that every failure is
// reported as one and leaves the record as it was.
#include "device/settings_save.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "device/device_scans.h"
#include "model/ps_rules.h"
#include "platform/device/dfu_engine.h"
#include "platform/system/drives.h"
#include "platform/system/shell.h"
#include "sim/backends.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
#include "sim/dfu_function.h"
#include "sim/hid_function.h"
#include "sim/ps_devices.h"
#include "sim/ps_key_store.h"
#include "sim/usb_bus.h"
#include "tests/system/wizard_fixture.h"
#include "text/status_texts.h"

namespace settings_save_test {
namespace {

using wizard_test::StartedWizardTest;

class SettingsSaveTest : public StartedWizardTest {
 public:
  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();

 protected:
  void SetUp() override {
    StartedWizardTest::SetUp();
    platform::SetShellOpenHookForTests([](const platform::ShellOpenRequest&) {});
  }
  void TearDown() override {
    platform::SetShellOpenHookForTests(nullptr);
    StartedWizardTest::TearDown();
  }

  // The recognition of the product, quietly.
  int RecognizeAs(int productId) {
    driver.RunUntilIdle();
    wizard->m_productId = productId;
    wizard->GoToPage(PAGE_RECOGNITION);
    wizard->m_recognitionPage.m_returnPage = 0;
    return wizard->m_recognitionPage.RecognizeDevice(nullptr, FALSE);
  }
  CDialogDeviceSetting& Page() { return wizard->m_settingPage; }
  void EnterSettings() {
    wizard->EnterDeviceSettingPage(0);
    driver.RunUntilIdle();
  }
  // SAVE; a failure's box is answered, and its text kept.
  void Save() {
    driver.OnNextModal([this](platform::testing::ModalDialog& box) {
      // While the box shows: the failure's status, and the page back on the record.
      failureText = box.Text(IDC_MESSAGE_TEXT);
      statusAtFailure = wizard->GetStatusText();
      settingsRestored = !Page().m_settings.IsDifferentFrom(wizard->m_deviceSettings, TRUE);
      box.End(IDOK);
    });
    Page().WriteToDevice();
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 30000));
    driver.RunUntilIdle();
  }
  void ExpectFailure(const char* why) {
    EXPECT_EQ(failureText.ToUtf8(), MessageTextDeviceNotConnected(kLanguageEnglish).ToUtf8()) << why;
    EXPECT_EQ(wizard->m_currentPage, PAGE_WELCOME) << why;
    EXPECT_EQ(statusAtFailure.ToUtf8(), "Failed to save device setting. Not the recognized device") << why;
    EXPECT_TRUE(settingsRestored) << why;
  }

  sim::BackendScope backends{bus};
  CString failureText;
  CString statusAtFailure;
  bool settingsRestored = false;
};

TEST_F(SettingsSaveTest, TheBlockProductTakesTheSaveAndGivesItBack) {
  auto personality = std::make_shared<sim::BlockFamilyPersonality>();
  auto device = sim::MakeFamilyDevice(personality);
  bus->Plug(device);
  ASSERT_EQ(RecognizeAs(0x6042), RECOGNITION_OK);
  EnterSettings();
  Page().m_settings.m_handsfreeVox = Page().m_settings.m_handsfreeVox != 0 ? 0 : 1;
  Page().m_settings.SetVoxSensitivityW1At9To11(5);
  Page().m_settings.m_words[14] = 4;
  const CDeviceSettings changed = Page().m_settings;
  Save();
  EXPECT_TRUE(failureText.IsEmpty());
  const auto features = personality->Block(0x36);
  ASSERT_TRUE(features.has_value());
  EXPECT_EQ(*features, (std::vector<WORD>{changed.GetFeatureWord(), static_cast<WORD>(changed.m_words[1])}));
  EXPECT_EQ(personality->Block(0x17), (std::vector<WORD>{4}));
  // Recognised again, back on the page: the device gives the change back.
  EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  EXPECT_EQ(wizard->m_deviceSettings.m_handsfreeVox, changed.m_handsfreeVox);
  EXPECT_EQ(wizard->m_deviceSettings.GetVoxSensitivityW1At9To11(), 5);
  EXPECT_FALSE(Page().IsModified());
}

// The command product: w0, w1 and w2 in one report, low byte first.
TEST_F(SettingsSaveTest, TheCommandProductTakesItsThreeWords) {
  auto personality = std::make_shared<sim::CommandFamilyPersonality>();
  bus->Plug(sim::MakeFamilyDevice(personality));
  ASSERT_EQ(RecognizeAs(0x6838), RECOGNITION_OK);
  EnterSettings();
  Page().m_settings.m_words[0] ^= 0x0100;
  Page().m_settings.m_words[2] = 0x1234;
  const CDeviceSettings changed = Page().m_settings;
  Save();
  EXPECT_TRUE(failureText.IsEmpty());
  const auto block = personality->Block(3);
  ASSERT_TRUE(block.has_value());
  ASSERT_GE(block->size(), 3u);
  EXPECT_EQ((*block)[0], static_cast<WORD>(changed.m_words[0]));
  EXPECT_EQ((*block)[1], static_cast<WORD>(changed.m_words[1]));
  EXPECT_EQ((*block)[2], 0x1234);
  EXPECT_EQ(wizard->m_deviceSettings.m_words[0], changed.m_words[0] & 0xFFFF) << "recognised again";
}

TEST_F(SettingsSaveTest, AHidSaveTheDeviceDoesNotTakeIsAFailure) {
  auto device = sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>());
  bus->Plug(device);
  ASSERT_EQ(RecognizeAs(0x6042), RECOGNITION_OK);
  EnterSettings();
  Page().m_settings.m_handsfreeVox = Page().m_settings.m_handsfreeVox != 0 ? 0 : 1;
  wizard->CloseDeviceHandles();
  bus->Unplug(device);
  Save();
  ExpectFailure("the device went");
}

// The helmet reached through its store: only the keys whose values changed,
// each checked; the record comes back at the next recognition.
TEST_F(SettingsSaveTest, AStoreSaveWritesOnlyTheChangedKeys) {
  auto device = sim::MakePsDevice(sim::Family4D10());  // firmware 4.2: the feature word
  bus->Plug(device);
  ASSERT_EQ(RecognizeAs(0x4D10), RECOGNITION_OK);
  EnterSettings();
  Page().m_settings.m_intercomVox = Page().m_settings.m_intercomVox != 0 ? 0 : 1;
  Page().m_settings.m_edr = 1;
  const CDeviceSettings changed = Page().m_settings;
  device->Dfu()->Ps().ClearLogs();
  Save();
  EXPECT_TRUE(failureText.IsEmpty());
  std::vector<WORD> keys;
  std::vector<std::vector<BYTE>> values;
  for (const auto& write : device->Dfu()->Ps().Writes()) {
    if (write.key == kPsKeyEdr || write.key == kPsKeyFeatureWord || write.key == kPsKeyIntercomVox) {
      keys.push_back(write.key);
      values.push_back(write.bytes);
    }
  }
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys[0], kPsKeyEdr);
  EXPECT_EQ(values[0], (std::vector<BYTE>{0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83})) << "EDR off";
  EXPECT_EQ(keys[1], kPsKeyFeatureWord);
  const WORD feature = changed.GetFeatureWord();
  EXPECT_EQ(values[1], (std::vector<BYTE>{static_cast<BYTE>(feature), static_cast<BYTE>(feature >> 8), 0, 0}));
  EXPECT_EQ(wizard->m_deviceSettings.m_intercomVox, changed.m_intercomVox) << "recognised again";
  EXPECT_EQ(wizard->m_deviceSettings.m_edr, 1);
}

// A check that refuses the device comes before the first key (EDR and the
// feature word changed): the recognised unit and a second one receive
// nothing. A key refused once writing began fails the save as well, the
// keys before it written.
TEST_F(SettingsSaveTest, AStoreSaveFailsUnlessTheRecognisedDeviceTakesAllOfIt) {
  struct Case {
    const char* name;
    // The fault; returns a further unit it plugged.
    std::shared_ptr<sim::UsbDevice> (*fault)(SettingsSaveTest& test, sim::UsbDevice& device);
    std::vector<WORD> keysStored;  // what the recognised unit took
  };
  const Case cases[] = {
      {"a refused feature word",
       [](SettingsSaveTest&, sim::UsbDevice& d) {
         d.Dfu()->Ps().FailWrites(kPsKeyFeatureWord);
         return std::shared_ptr<sim::UsbDevice>();
       },
       {kPsKeyEdr}},
      {"a refused EDR key",
       [](SettingsSaveTest&, sim::UsbDevice& d) {
         d.Dfu()->Ps().FailWrites(kPsKeyEdr);
         return std::shared_ptr<sim::UsbDevice>();
       },
       {}},
      {"another unit of the model as well",
       [](SettingsSaveTest& t, sim::UsbDevice&) {
         auto second = sim::MakePsDevice(sim::Family4D10());
         t.bus->Plug(second);
         return second;
       },
       {}},
      {"another address",
       [](SettingsSaveTest&, sim::UsbDevice& d) {
         d.Dfu()->Ps().Set(kPsKeyAddress, {1, 2, 3, 4, 5, 6, 7, 8});
         return std::shared_ptr<sim::UsbDevice>();
       },
       {}},
  };
  const auto stored = [](const sim::UsbDevice& device) {
    std::vector<WORD> keys;
    for (const auto& write : device.Dfu()->Ps().Writes()) {
      if (write.stored) keys.push_back(write.key);
    }
    return keys;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failureText.Empty();
    bus = sim::UsbBus::Create();
    sim::InstallBackends(bus);
    auto device = sim::MakePsDevice(sim::Family4D10());
    bus->Plug(device);
    ASSERT_EQ(RecognizeAs(0x4D10), RECOGNITION_OK);
    EnterSettings();
    Page().m_settings.m_intercomVox = Page().m_settings.m_intercomVox != 0 ? 0 : 1;
    Page().m_settings.m_edr = Page().m_settings.m_edr != 0 ? 0 : 1;
    const auto second = c.fault(*this, *device);
    driver.RunUntilIdle();
    device->Dfu()->Ps().ClearLogs();
    Save();
    ExpectFailure(c.name);
    EXPECT_EQ(stored(*device), c.keysStored);
    if (second) {
      EXPECT_TRUE(second->Dfu()->Ps().Writes().empty());
    }
  }
}

// Over HID only the two HID families are written: another product of the
// route (recognised through its store, so no handle is open) fails without
// a request, and 0x6042's refused first block keeps the second from going.
TEST_F(SettingsSaveTest, TheHidRouteFailsBeforeOrAtTheFirstRefusedRequest) {
  auto other = std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{.productId = 0x3110});
  auto otherDevice = sim::MakeFamilyDevice(other);
  bus->Plug(otherDevice);
  Recognize(0x3110, 2, 1);
  EnterSettings();
  Page().m_settings.m_words[0] ^= 1;
  Save();
  ExpectFailure("0x3110 over HID");
  EXPECT_TRUE(otherDevice->HidFunctions().back()->Requests().empty());
  bus->Unplug(otherDevice);

  failureText.Empty();
  auto device = sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>());
  bus->Plug(device);
  ASSERT_EQ(RecognizeAs(0x6042), RECOGNITION_OK);
  EnterSettings();
  Page().m_settings.m_words[14] = Page().m_settings.m_words[14] == 4 ? 3 : 4;
  const auto function = device->HidFunctions().back();
  function->ClearLog();
  function->RefuseNthUse(4, 1);
  Save();
  ExpectFailure("0x6042's first block refused");
  std::vector<BYTE> blocksWritten;
  for (const auto& request : function->Requests()) {
    if (request[1] == 4) blocksWritten.push_back(request[2]);
  }
  EXPECT_EQ(blocksWritten, std::vector<BYTE>{0x36}) << "block 0x17 is not sent";
}

TEST_F(SettingsSaveTest, ATimeoutOutsideItsRangeIsNeverWritten) {
  auto device = sim::MakePsDevice(sim::Family4D10());
  bus->Plug(device);
  ASSERT_EQ(RecognizeAs(0x4D10), RECOGNITION_OK);
  EnterSettings();
  CDeviceSettings recorded = wizard->m_deviceSettings;
  recorded.m_recognizedId = 0x5210;
  CDeviceSettings working = recorded;
  working.m_audioChannelTimeout = 75;
  EXPECT_FALSE(SavePsProductSettings(0x5210, wizard->m_usbStatus, recorded, working));
}

// The FM page's SAVE on the helmet that answers over HID: the presets go to
// its FM block, and recognising it again shows them on the page.
TEST_F(SettingsSaveTest, TheFmPageSavesPresetsThatRecognitionGivesBack) {
  auto personality = std::make_shared<sim::BlockFamilyPersonality>();
  bus->Plug(sim::MakeFamilyDevice(personality));
  ASSERT_EQ(RecognizeAs(0x6042), RECOGNITION_OK);
  wizard->EnterDeviceSettingSecondPage(0);
  driver.RunUntilIdle();
  CDialogDeviceSettingSecond& page = wizard->m_fmPage;
  ASSERT_EQ(wizard->m_currentPage, PAGE_SETTING_SECOND);
  page.m_settings.m_words[kWordFmRds] = 1;
  page.m_settings.m_words[kWordFmFirstPreset + 9] = 9990;
  page.WriteToDevice();
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy && wizard->m_currentPage == PAGE_SETTING_SECOND; }, 30000));
  driver.RunUntilIdle();
  EXPECT_EQ(driver.UnansweredModals(), 0);
  EXPECT_EQ(personality->Block(0x44)->at(12), 9990);
  EXPECT_EQ(wizard->m_deviceSettings.m_words[kWordFmFirstPreset + 9], 9990);
  EXPECT_EQ(wizard->m_deviceSettings.m_words[kWordFmRds], 1);
  EXPECT_FALSE(page.IsModified());
  EXPECT_EQ(platform::testing::Driver::Text(page.GetDlgItem(kFmPresetRowIds[9].text)->GetSafeHwnd()), L"99.9");
}

}  // namespace
}  // namespace settings_save_test
