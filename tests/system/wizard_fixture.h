// The wizard under test: registered resources, a scratch program folder with
// its IMG folder, the virtual clock, the test driver and a local firmware
// server in place of the real one. The wizard runs modeless; start-up ends
// once timer 1 has entered WELCOME.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/updater_dlg.h"
#include "model/product_catalogue.h"
#include "net/server_address.h"
#include "pages/settings/settings_page_base.h"
#include "platform/clock.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/net/internet_session.h"
#include "platform/paths.h"
#include "platform/system/time_zone.h"
#include "platform/testing/driver.h"
#include "res/dialog_templates.h"
#include "res/pictures.h"
#include "res/resource_ids.h"
#include "sim/firmware_server/firmware_server.h"

namespace wizard_test {

// Whether the window's font is bold.
inline bool IsBold(HWND hwnd) {
  CFont* font = CWnd::FromHandle(hwnd)->GetFont();
  LOGFONTW logFont{};
  return font != nullptr && font->GetLogFont(&logFont) != 0 && logFont.lfWeight == 700;
}

class WizardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    res::RegisterDialogTemplates();
    res::RegisterPictures();
    programFolder = std::filesystem::temp_directory_path() /
                    ("varlo-wizard-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(programFolder);
    std::filesystem::create_directories(programFolder / "IMG");
    platform::SetProgramFolderForTests(CString(platform::DecodeUtf8(programFolder.string()).c_str()));
    platform::SetTimeZoneForTests(0, L"UTC");
    server.Start();
    server.RouteClientsHere();
  }

  void TearDown() override {
    if (wizard != nullptr && wizard->GetSafeHwnd() != nullptr) wizard->DestroyWindow();
    wizard.reset();
    server.Stop();
    platform::ResetInternetTestHooks();
    platform::ResetTimeZoneForTests();
    platform::SetProgramFolderForTests(L"");
    std::filesystem::remove_all(programFolder);
  }

  // Creates the wizard window (OnInitDialog runs; no page yet).
  void CreateWizard() {
    wizard = std::make_unique<CUpdaterDlg>(nullptr);
    ASSERT_TRUE(wizard->Create(IDD_UPDATER_DIALOG, nullptr));
    wizard->ShowWindow(SW_SHOW);
    driver.RunUntilIdle();
  }

  // Creates the wizard and lets timer 1 enter WELCOME; the own update check
  // (which finds no list on the local server) has ended.
  void StartWizard() {
    CreateWizard();
    ASSERT_TRUE(driver.RunUntil([&] { return wizard->m_currentPage == PAGE_WELCOME && !wizard->m_busy; }, 5000));
  }

  // StartWizard with a server list that offers no program update.
  void StartWizardWithoutProgramUpdate() {
    server.AddFile("x64/Software", "no update here");
    StartWizard();
  }

  // The state recognition leaves for a device of this product and firmware.
  void Recognize(int productId, int major = 1, int minor = 0, int usbStatus = -1) {
    wizard->m_productId = productId;
    wizard->m_recognized = 1;
    wizard->m_usbStatus = usbStatus < 0 ? productId : usbStatus;
    wizard->m_deviceSettings.SetDefaults(productId, major, minor);
    wizard->m_deviceSettings.m_recognizedId = productId;
    wizard->m_deviceSettings.m_firmware = FirmwareVersion{major, minor, 0, 0, 0};
    GetSettingsPages(productId, major, minor, &wizard->m_subPageCount, wizard->m_subPageKinds,
                     &wizard->m_subPageIndex, wizard->m_deviceState);
  }

  // The page entered, for a device of this product when one is named (else
  // the one recognised before); the settings page shown before is left
  // without changes, so nothing is asked on the way.
  void GoToPageFor(int page, int productId = 0, int major = 1, int minor = 0) {
    if (productId != 0) Recognize(productId, major, minor);
    if (CSettingsPageBase* settingsPage = wizard->SettingsPage(wizard->m_currentPage)) {
      settingsPage->m_settings = wizard->m_deviceSettings;
    }
    wizard->GoToPage(page);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 5000));
    ASSERT_EQ(wizard->m_currentPage, page);
  }

  // Alt+F4, the desktop's keys for closing the window.
  void AltF4() {
    driver.KeyDown(VK_MENU);
    driver.KeyPress(VK_F4);
    driver.KeyUp(VK_MENU);
  }

  // A control of the frame by id (pages reuse some of these ids for their own
  // controls); a page's control when the frame has none with that id.
  HWND Control(int id) const {
    if (CWnd* frameControl = wizard->GetDlgItem(id)) return frameControl->GetSafeHwnd();
    return platform::testing::Driver::FindControl(wizard->GetSafeHwnd(), id);
  }
  void Click(int id) { driver.Click(Control(id)); }
  CString Text(int id) const { return platform::testing::Driver::Text(Control(id)); }
  bool Visible(int id) const { return platform::testing::Driver::IsVisible(Control(id)); }
  bool Enabled(int id) const { return platform::testing::Driver::IsEnabled(Control(id)); }

  std::filesystem::path SettingsFilePath() const { return programFolder / "IMG" / "VARLOHelmetsDeviceManager.kvtprconf"; }

  platform::VirtualClockScope clock;
  platform::testing::Driver driver;
  sim::FirmwareServer server{{.hostNames = {"firmware.varlo-helmets.example", "firmware-cn.varlo-helmets.example"}}};
  std::filesystem::path programFolder;
  std::unique_ptr<CUpdaterDlg> wizard;
};

// A started wizard that finds no program update; the device handles are
// closed at the end.
class StartedWizardTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    StartWizardWithoutProgramUpdate();
  }
  void TearDown() override {
    if (wizard) wizard->CloseDeviceHandles();
    WizardTest::TearDown();
  }
};

}  // namespace wizard_test
