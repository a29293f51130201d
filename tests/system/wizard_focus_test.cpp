// Where the keyboard focus is after a box, a file dialog, a device job or a
// page entry: on the control the user goes on with (NEXT on the first two
// pages, ACTION where it is the next step, the grid's first cell or a
// settings page's first value), or back where it was before the box. The
// user's part is played with keys, on a simulated 0x4D10 helmet at 4.2.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "firmware/dfu_detection.h"
#include "model/product_catalogue.h"
#include "sim/backends.h"
#include "sim/dfu_function.h"
#include "sim/firmware_container.h"
#include "sim/ps_devices.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

namespace fs = std::filesystem;
using platform::testing::Driver;
using platform::testing::ModalDialog;

constexpr DWORD kJobLimitMs = 600000;

class FocusTest : public WizardTest {
 protected:
  void TearDown() override {
    if (wizard) wizard->CloseDeviceHandles();
    WizardTest::TearDown();
  }

  // A fresh wizard on WELCOME; with `programUpdate` the server offers a newer
  // program, and the prompt is answered NO by Escape.
  void Start(bool programUpdate = false) {
    if (wizard) wizard->DestroyWindow();
    server.AddFile("x64/Software",
                   programUpdate ? "VARLOHelmetsDeviceManagerForWindows:v2.0:Setup.exe\n" : "no update here");
    if (programUpdate) driver.OnNextModal([](ModalDialog&) { Escape(); });
    StartWizard();
  }
  static void Escape() {
    Driver::PostKey(WM_KEYDOWN, VK_ESCAPE);
    Driver::PostKey(WM_KEYUP, VK_ESCAPE);
  }
  void Press(UINT key) {
    driver.KeyPress(key);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs));
  }
  void PressOn(HWND control, UINT key = VK_RETURN) {
    ::SetFocus(control);
    Press(key);
  }
  HWND Item(CDialog& page, int id) const { return page.GetDlgItem(id)->GetSafeHwnd(); }

  // A helmet at 4.2 whose update brings it to 4.3, and the server's offer of
  // 4.3 (prompted for once recognised).
  void PlugHelmet() {
    sim::PsDeviceParams params = sim::Family4D10(0x4D10, 42);
    params.versionAfterUpdate = sim::HelmetVersion(43);
    device = sim::MakePsDevice(params);
    bus->Plug(device);
    server.AddFile("Firmware", Model() + ":v4.3:fw/new.img\n");
  }
  static std::string Model() {
    CString model;
    GetModelName(model, 0x4D10, TRUE);
    return model.ToUtf8();
  }
  // NEXT by Enter twice: recognised, then FIRMWARE UPDATE and its
  // new-firmware prompt, answered NO by Escape.
  void RecogniseByKeys() {
    Start();
    PlugHelmet();
    driver.OnNextModal([](ModalDialog&) { Escape(); });
    Press(VK_RETURN);
    Press(VK_RETURN);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy && driver.PendingAnswers() == 0; }, 5000));
    ASSERT_EQ(wizard->m_currentPage, PAGE_FIRMWARE_UPDATE);
  }
  // An image file for the helmet, as Browse chooses it.
  void BrowseForImage() {
    const fs::path path = programFolder / "IMG" / "fw.img";
    const std::vector<BYTE> image = sim::BuildDfuImage(DfuImageIdentification(0x4D10, 0x4D10).ToUtf8(), 0x4D10);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    driver.OnNextFileDialog([path](const platform::ui::FileDialogRequest&, std::wstring* chosen) {
      *chosen = platform::DecodeUtf8(path.string());
      return true;
    });
    PressOn(wizard->m_updatePage.m_buttonBrowse.GetSafeHwnd());
  }
  void EnterSettingsByKeys() {
    RecogniseByKeys();
    PressOn(Control(IDC_PAGE_SETTING));
    ASSERT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
  }
  // Every box of a job or a save answered as the user would, with OK.
  void AnswerBoxesWithOk(int count) {
    for (int i = 0; i < count; ++i) driver.OnNextModal([](ModalDialog& m) { m.Click(IDOK); });
  }
  // A fresh wizard with a device of this product recognised, on this page.
  void StartOn(int productId, int major, int minor, int page) {
    Start();
    Recognize(productId, major, minor);
    wizard->GoToPage(page);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 5000));
  }

  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};
  std::shared_ptr<sim::UsbDevice> device;
};

TEST_F(FocusTest, AfterEveryBoxJobAndPageEntryTheFocusIsWhereTheUserGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> reach;
    int page;
    std::function<HWND()> expected;
  };
  const auto next = [this] { return Control(IDC_NEXT); };
  const auto action = [this] { return Control(IDC_ACTION); };
  const Case cases[] = {
      {"the program-update prompt", [this] { Start(true); }, PAGE_WELCOME, next},
      {"a recognition and the new-firmware prompt", [this] { RecogniseByKeys(); }, PAGE_FIRMWARE_UPDATE,
       [this] { return wizard->m_updatePage.m_buttonBrowse.GetSafeHwnd(); }},
      {"Browse choosing an image",
       [this] {
         RecogniseByKeys();
         BrowseForImage();
       },
       PAGE_FIRMWARE_UPDATE, action},
      {"an update and the recognition after it",
       [this] {
         RecogniseByKeys();
         BrowseForImage();
         AnswerBoxesWithOk(1);
         Press(VK_RETURN);
       },
       PAGE_FIRMWARE_UPDATE, [this] { return wizard->m_updatePage.m_buttonBrowse.GetSafeHwnd(); }},
      {"a restore and the recognition after it",
       [this] {
         RecogniseByKeys();
         BrowseForImage();
         AnswerBoxesWithOk(1);
         Press(VK_RETURN);  // UPDATE: the 4.2 settings are archived
         server.AddFile("Revisions", Model() + ":v4.2:fw/helmet-v4.2.img\n");
         const std::vector<BYTE> archived =
             sim::BuildDfuImage(DfuImageIdentification(0x4D10, 0x4D10).ToUtf8(), 0x4D10, 3000);
         server.AddFile("fw/helmet-v4.2.img", std::string(archived.begin(), archived.end()));
         wizard->EnterFirmwareRestorePage(TRUE);
         ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 5000));
         ASSERT_EQ(::GetFocus(), Control(IDC_ACTION)) << "RESTORE is the next step";
         AnswerBoxesWithOk(1);
         Press(VK_RETURN);
       },
       PAGE_FIRMWARE_RESTORE, action},
      {"DEVICE SETTING entered by its page button", [this] { EnterSettingsByKeys(); }, PAGE_SETTING_BASIC,
       [this] { return Item(wizard->m_settingPage, IDC_VOX_PHONE_ENABLE); }},
      {"SAVE on the fixed rows",
       [this] {
         EnterSettingsByKeys();
         PressOn(Item(wizard->m_settingPage, IDC_VOX_PHONE_DISABLE), VK_SPACE);
         ASSERT_TRUE(Enabled(IDC_ACTION)) << "a change to save";
         PressOn(Control(IDC_ACTION), VK_SPACE);
         ASSERT_FALSE(Enabled(IDC_ACTION)) << "saved";
       },
       // The first row's option the user chose: a radio pair's Tab stop.
       PAGE_SETTING_BASIC, [this] { return Item(wizard->m_settingPage, IDC_VOX_PHONE_DISABLE); }},
      {"a fixed row's help box",
       [this] {
         EnterSettingsByKeys();
         AnswerBoxesWithOk(1);
         PressOn(Item(wizard->m_settingPage, IDC_EDR_HELP));
       },
       PAGE_SETTING_BASIC, [this] { return Item(wizard->m_settingPage, IDC_EDR_HELP); }},
      {"a grid product's DEVICE SETTING",
       [this] {
         StartOn(0x6838, 1, 6, PAGE_FIRMWARE_UPDATE);
         PressOn(Control(IDC_PAGE_SETTING));
       },
       PAGE_SETTING_BASIC,
       [this] {
         CConfigListCtrl& grid = wizard->m_settingPage.m_grid;
         EXPECT_EQ(CConfigListCtrl::KeyOf(grid.m_activeRow, grid.m_activeCol),
                   grid.SkipDisabledForward(grid.FirstCellKey()))
             << "the first enabled cell is active";
         return grid.GetSafeHwnd();
       }},
      {"the speed-dial sub-page",
       [this] {
         StartOn(0x3300, 1, 0, PAGE_SETTING_BASIC);
         PressOn(Control(IDC_SUBPAGE_2));
       },
       PAGE_SETTING_SPEED_DIAL, [this] { return Item(wizard->m_speedDialPage, kSpeedDialRowIds[0].number); }},
      {"the FM radio sub-page",
       [this] {
         StartOn(0x3142, 1, 0, PAGE_SETTING_BASIC);
         PressOn(Control(IDC_SUBPAGE_2));
       },
       PAGE_SETTING_SECOND, [this] { return Item(wizard->m_fmPage, IDC_FM_REGION_LIST); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.reach();
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs));
    ASSERT_EQ(driver.PendingAnswers(), 0) << "every box showed";
    EXPECT_EQ(driver.UnansweredModals(), 0) << "no other box showed";
    EXPECT_EQ(wizard->m_currentPage, c.page);
    const HWND expected = c.expected();
    EXPECT_EQ(::GetFocus(), expected) << "focus on control " << ::GetDlgCtrlID(::GetFocus()) << ", not "
                                      << ::GetDlgCtrlID(expected);
    if (wizard) wizard->CloseDeviceHandles();
    if (device) bus->Unplug(device);
    device.reset();
  }
}

// Enter on WELCOME after its prompt presses NEXT: the focus is there.
TEST_F(FocusTest, AfterTheFirstPromptEnterGoesOn) {
  Start(true);
  Press(VK_RETURN);
  EXPECT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
  EXPECT_EQ(::GetFocus(), Control(IDC_NEXT));
}

}  // namespace
}  // namespace wizard_test
