// The wizard from the keyboard and the desktop: Enter presses the focused
// button and never ends the program, Tab reaches the shown page's controls,
// and the desktop's close is the "X" button's.
#include <algorithm>
#include <set>
#include <vector>

#include "tests/system/wizard_fixture.h"

namespace wizard_keyboard_test {
namespace {

using wizard_test::WizardTest;

class WizardKeyboardTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    StartWizard();
    wizard->m_recognitionPage.m_recognizeForTests = [this](CDeviceSettings*, BOOL) {
      ++recognitions;
      return RECOGNITION_NOTHING_FOUND;
    };
  }
  bool Open() const { return ::IsWindowVisible(wizard->GetSafeHwnd()) != FALSE; }

  int recognitions = 0;
};

TEST_F(WizardKeyboardTest, EnterPressesTheFocusedButtonAndNeverCloses) {
  Click(IDC_NEXT);  // WELCOME -> DEVICE RECOGNITION, the focus stays on NEXT
  ASSERT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
  ASSERT_EQ(::GetFocus(), Control(IDC_NEXT));
  driver.KeyPress(VK_RETURN);
  driver.RunUntilIdle();
  EXPECT_EQ(recognitions, 1) << "Enter on NEXT presses NEXT";
  EXPECT_TRUE(Open());

  wizard->m_closeButton.SetFocus();
  driver.KeyPress(VK_RETURN);
  driver.RunUntilIdle();
  EXPECT_TRUE(Open()) << "Enter on the X button";

  ::SetFocus(nullptr);
  driver.KeyPress(VK_RETURN);
  driver.RunUntilIdle();
  EXPECT_TRUE(Open()) << "Enter with no button focused";
}

TEST_F(WizardKeyboardTest, TabAndShiftTabReachTheShownPagesControls) {
  Recognize(0x6042);
  wizard->GoToPage(PAGE_FIRMWARE_UPDATE);
  driver.RunUntil([&] { return !wizard->m_busy; }, 20000);
  const HWND browse = wizard->m_updatePage.m_buttonBrowse.GetSafeHwnd();
  ASSERT_TRUE(::IsWindowVisible(browse) && ::IsWindowEnabled(browse));
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
    wizard->m_closeButton.SetFocus();
    std::set<HWND> reached;
    if (backwards) driver.KeyDown(VK_SHIFT);
    for (int i = 0; i < 40; ++i) {
      driver.KeyPress(VK_TAB);
      reached.insert(::GetFocus());
    }
    if (backwards) driver.KeyUp(VK_SHIFT);
    EXPECT_EQ(reached.count(browse), 1u);
    EXPECT_EQ(reached.count(Control(IDC_NEXT)), 1u);
    EXPECT_EQ(reached.count(wizard->m_welcomePage.GetSafeHwnd()), 0u);
  }
}

// Tab goes round the controls as they are seen: the header's buttons, the
// page buttons, the page, its sub-page tab, then the buttons under the page
// from left to right. Every stop shows, and while the grid has the focus it
// lies on a cell (the first one coming forward, the last coming back).
TEST_F(WizardKeyboardTest, TabFollowsWhatIsSeenAndStopsOnlyWhereItShows) {
  Recognize(0x6042, 1, 6);
  wizard->EnterDeviceSettingPage(0);
  driver.RunUntilIdle();
  CConfigListCtrl& grid = wizard->m_settingPage.m_grid;
  wizard->m_settingPage.m_settings.m_handsfreeVox ^= 1;  // SAVE usable
  wizard->RefreshControls();
  const std::vector<HWND> seen = {Control(IDOK),
                                  Control(IDC_PAGE_WELCOME),
                                  Control(IDC_PAGE_RECOGNITION),
                                  Control(IDC_PAGE_UPDATE),
                                  Control(IDC_PAGE_SETTING),
                                  wizard->m_settingPage.GetDlgItem(IDC_SETTING_DEFAULT)->GetSafeHwnd(),
                                  wizard->m_settingPage.GetDlgItem(IDC_SETTING_CANCEL)->GetSafeHwnd(),
                                  grid.GetSafeHwnd(),
                                  Control(IDC_SUBPAGE_2),
                                  Control(IDC_BACK),
                                  Control(IDC_ACTION),
                                  Control(IDC_NEXT),
                                  Control(IDC_ABOUT_BUTTON)};
  CRect window;
  wizard->GetWindowRect(&window);
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
    wizard->m_aboutButton.SetFocus();
    if (backwards) driver.KeyDown(VK_SHIFT);
    std::vector<HWND> stops;
    for (int i = 0; i < 60 && (stops.empty() || stops.back() != Control(IDC_ABOUT_BUTTON)); ++i) {
      const bool enteringGrid = ::GetFocus() != grid.GetSafeHwnd();
      driver.KeyPress(VK_TAB);
      const HWND focus = ::GetFocus();
      CRect place;
      ::GetWindowRect(focus, &place);
      EXPECT_TRUE(::IsWindowVisible(focus) && !place.IsRectEmpty() && CRect().IntersectRect(place, window))
          << "stop " << i << ", control " << ::GetDlgCtrlID(focus);
      if (focus == grid.GetSafeHwnd()) {
        ASSERT_NE(grid.m_activeCell, nullptr) << "stop " << i;
        if (enteringGrid) {
          const DWORD end = backwards ? grid.SkipDisabledBackward(grid.LastCellKey())
                                      : grid.SkipDisabledForward(grid.FirstCellKey());
          EXPECT_EQ(CConfigListCtrl::KeyOf(grid.m_activeRow, grid.m_activeCol), end);
        }
      }
      if (stops.empty() || stops.back() != focus) stops.push_back(focus);
    }
    if (backwards) driver.KeyUp(VK_SHIFT);
    std::vector<HWND> expected = seen;
    if (backwards) {
      std::reverse(expected.begin(), expected.end() - 1);
    }
    EXPECT_EQ(stops, expected);
  }
}

TEST_F(WizardKeyboardTest, TheDesktopsCloseIsTheXButtons) {
  wizard->m_busy = 1;
  wizard->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  driver.RunUntilIdle();
  EXPECT_TRUE(Open()) << "refused while busy";
  wizard->m_busy = 0;
  wizard->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
  driver.RunUntilIdle();
  EXPECT_FALSE(Open()) << "closes when idle";
}

}  // namespace
}  // namespace wizard_keyboard_test
