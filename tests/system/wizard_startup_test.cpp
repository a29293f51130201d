// Start-up of the wizard: the frame first, WELCOME only after timer 1; and
// the ways the window closes, or does not.
#include <iterator>
#include <memory>
#include <vector>

#include "platform/handles.h"
#include "platform/ui/menu.h"
#include "text/common_words.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

// The first page waits for the start timer: after 50 ms of driven time the wizard still has no
// page, and RunUntil gives it at most 200 ms more to reach PAGE_WELCOME with the welcome dialog
// visible.
TEST_F(WizardTest, NoPageBeforeTheStartTimerAndWelcomeAfterIt) {
  CreateWizard();
  EXPECT_EQ(wizard->m_currentPage, PAGE_NONE);
  driver.RunFor(50);
  EXPECT_EQ(wizard->m_currentPage, PAGE_NONE);
  ASSERT_TRUE(driver.RunUntil([&] { return wizard->m_currentPage == PAGE_WELCOME; }, 200));
  EXPECT_TRUE(platform::testing::Driver::IsVisible(wizard->m_welcomePage.GetSafeHwnd()));
}

// The language icon shows the English flag from the first paint, the same
// picture the wizard sets for English once it starts.
TEST_F(WizardTest, TheLanguageIconShowsItsFlagBeforeTheStartTimer) {
  CreateWizard();
  ASSERT_EQ(wizard->m_currentPage, PAGE_NONE);
  // The four pixels sampled while the page is still PAGE_NONE must match the same pixels once
  // WELCOME is entered in English; a mismatch names the point's x,y.
  HWND icon = Control(IDC_LANGUAGE_ICON);
  // A nonzero STM_GETIMAGE answer shows a bitmap is already set on the static control before any
  // page exists.
  EXPECT_NE(::SendMessageW(icon, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  const POINT points[] = {{1, 1}, {4, 3}, {8, 6}, {12, 9}};
  std::vector<COLORREF> before;
  for (const POINT p : points) before.push_back(driver.PixelAt(icon, p));
  ASSERT_TRUE(driver.RunUntil([&] { return wizard->m_currentPage == PAGE_WELCOME; }, 500));
  ASSERT_EQ(wizard->m_language, kLanguageEnglish);
  for (std::size_t i = 0; i < std::size(points); ++i) {
    EXPECT_EQ(before[i], driver.PixelAt(icon, points[i])) << points[i].x << "," << points[i].y;
  }
}

// The title is checked straight after creation, before the start timer, so it must already be the
// English product name.
TEST_F(WizardTest, InitialisationBuildsTheHiddenPagesInsideTheFrame) {
  CreateWizard();
  EXPECT_EQ(wizard->GetWindowText(), TextProductName(kLanguageEnglish));
  // Created in page order as children of the page frame, none shown yet.
  HWND child = ::GetWindow(wizard->m_pageFrame.GetSafeHwnd(), GW_CHILD);
  // Walks the frame's children with GW_HWNDNEXT: each must be the next page's dialog, in page
  // order, and hidden.
  for (int page = PAGE_WELCOME; page <= PAGE_SETTING_SPEED_DIAL; ++page) {
    SCOPED_TRACE(page);
    ASSERT_EQ(child, wizard->PageDialog(page)->GetSafeHwnd());
    EXPECT_FALSE(platform::testing::Driver::IsVisible(child));
    child = ::GetWindow(child, GW_HWNDNEXT);
  }
  // Reaching null right after the last page shows the frame holds exactly the pages PAGE_WELCOME
  // through PAGE_SETTING_SPEED_DIAL and nothing else.
  EXPECT_EQ(child, nullptr);

  // The system menu's extra item, after a separator, does nothing.
  CMenu* systemMenu = wizard->GetSystemMenu(FALSE);
  ASSERT_NE(systemMenu, nullptr);
  const int count = systemMenu->GetMenuItemCount();
  ASSERT_GE(count, 2);
  // A separator has item ID 0, so the item before the last being 0 checks the separator.
  EXPECT_EQ(systemMenu->GetMenuItemID(count - 2), 0u);
  EXPECT_EQ(systemMenu->GetMenuItemID(count - 1), static_cast<UINT>(IDM_ABOUTBOX));
  CString text;
  systemMenu->GetMenuString(count - 1, text, MF_BYPOSITION);
  EXPECT_EQ(text, CString(L"&About Updater..."));
  // After the About command is sent and the queue is drained, the wizard is still visible and no
  // modal dialog is left waiting, so the item opens nothing.
  wizard->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
  driver.RunUntilIdle();
  EXPECT_TRUE(wizard->IsWindowVisible());
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

// Once WELCOME is entered and the wizard moves on to RECOGNITION, a further 1000 ms must not bring
// it back to WELCOME, so the timer acts only once.
TEST_F(WizardTest, TheStartTimerEntersWelcomeOnlyOnce) {
  StartWizard();
  wizard->m_productId = 0x4D10;
  wizard->GoToPage(PAGE_RECOGNITION);
  driver.RunFor(1000);
  EXPECT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
}

// --- closing ---------------------------------------------------------------------------------

class ClosingTest : public WizardTest {
 protected:
  // Each closing test starts from a started wizard and no settings file, so SettingsWritten
  // reports only what the test's own action wrote.
  void SetUp() override {
    WizardTest::SetUp();
    StartWizard();
    std::filesystem::remove(SettingsFilePath());
  }

  // Open looks at visibility only: a wizard that handled a close but stayed visible counts as
  // open.
  bool Open() const { return wizard->IsWindowVisible() != FALSE; }
  bool SettingsWritten() const { return std::filesystem::exists(SettingsFilePath()); }

  // Imitates a click: WM_COMMAND with BN_CLICKED and the control's own handle as lParam, then
  // drains the queue so any posted follow-up has run before the caller checks.
  void Command(int id) {
    wizard->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                        reinterpret_cast<LPARAM>(::GetDlgItem(wizard->GetSafeHwnd(), id)));
    driver.RunUntilIdle();
  }
};

// Escape with the focus on Next, and IDCANCEL sent as a click, both leave the wizard visible and
// write no settings.
TEST_F(ClosingTest, EscapeAndCancelNeverClose) {
  wizard->m_nextButton.SetFocus();
  driver.KeyPress(VK_ESCAPE);
  EXPECT_TRUE(Open());
  Command(IDCANCEL);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(SettingsWritten());
}

TEST_F(ClosingTest, WmCloseSavesAndClosesTheDeviceButStaysOpen) {
  // A freshly registered handle gives WM_CLOSE a device to release: afterwards m_hidHandle is null
  // and the settings file exists, yet the window stays visible.
  wizard->m_hidHandle = platform::RegisterHandle(std::make_shared<platform::HandleObject>());
  wizard->SendMessage(WM_CLOSE);
  driver.RunUntilIdle();
  EXPECT_TRUE(Open());
  EXPECT_TRUE(SettingsWritten());
  EXPECT_EQ(wizard->m_hidHandle, nullptr);
}

// Both IDOK and ID_MENU_CLOSE must hide the window and write settings; removing the file and
// showing the window again before each round checks the second command on its own.
TEST_F(ClosingTest, CloseButtonAndMenuCloseEndTheWizardWhenIdle) {
  for (const int command : {IDOK, ID_MENU_CLOSE}) {
    SCOPED_TRACE(command);
    std::filesystem::remove(SettingsFilePath());
    wizard->ShowWindow(SW_SHOW);
    Command(command);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(SettingsWritten());
  }
}

// Each of the three triggers is tried first with m_busy set and then with m_subPageListOpen set;
// in every case the window stays visible and no settings are written.
TEST_F(ClosingTest, NothingClosesOrSavesWhileBusyOrWithTheListOpen) {
  struct Trigger {
    const char* name;
    int command;  // 0: WM_CLOSE
  };
  const Trigger triggers[] = {{"X", IDOK}, {"menu Close", ID_MENU_CLOSE}, {"WM_CLOSE", 0}};
  for (const bool busy : {true, false}) {
    for (const Trigger& trigger : triggers) {
      SCOPED_TRACE(testing::Message() << trigger.name << (busy ? " while busy" : " with the list open"));
      (busy ? wizard->m_busy : wizard->m_subPageListOpen) = 1;
      if (trigger.command != 0) {
        Command(trigger.command);
      } else {
        wizard->SendMessage(WM_CLOSE);
        driver.RunUntilIdle();
      }
      EXPECT_TRUE(Open());
      EXPECT_FALSE(SettingsWritten());
      wizard->m_busy = 0;
      wizard->m_subPageListOpen = 0;
      // Both flags are cleared before this wait, so a close that was held back until the wizard
      // became free would fire within it.
      driver.RunFor(100);
      EXPECT_TRUE(Open());  // nothing was left queued to close it later
    }
  }
}

}  // namespace
}  // namespace wizard_test
