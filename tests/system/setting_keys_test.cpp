// DEVICE SETTING by keyboard alone: Enter and Space press the grid's cells
// and never reach the wizard, the active cell is always in view, the arrows
// move between cells and never out of the grid, a focused row passes its
// keys to its value cell, the sub-page tab shows its focus and leads back
// into the grid's last cell, SAVE leaves the grid where it was, and a
// radio pair of the fixed rows takes the focus on its chosen option.
#include <gtest/gtest.h>

#include <vector>

#include "device/recognition_result.h"
#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "tests/system/wizard_fixture.h"

namespace setting_keys_test {
namespace {

using wizard_test::StartedWizardTest;

constexpr int kHelp = 0;
constexpr int kName = 1;
constexpr int kValue = 2;

class SettingKeysTest : public StartedWizardTest {
 protected:
  void TearDown() override {
    EXPECT_EQ(driver.UnansweredModals(), 0) << "a box showed that the test did not expect";
    StartedWizardTest::TearDown();
  }

  CDialogDeviceSetting& Page() { return wizard->m_settingPage; }
  CConfigListCtrl& Grid() { return wizard->m_settingPage.m_grid; }

  // 0x6042 at 1.6: eleven rows, eight of them in view; the audio mix locks
  // rows 3 to 5 (their value cells are disabled, their help cells not).
  void EnterGrid() {
    Recognize(0x6042, 1, 6);
    wizard->m_deviceSettings.m_words[24] = 1;
    wizard->EnterDeviceSettingPage(0);
    driver.RunUntilIdle();
    ASSERT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
    ASSERT_EQ(Grid().GetItemCount(), 11);
    ASSERT_LT(Grid().GetCountPerPage(), 11);
  }

  DWORD Active() { return CConfigListCtrl::KeyOf(Grid().m_activeRow, Grid().m_activeCol); }
  bool GridHasFocus() { return ::GetFocus() == Grid().GetSafeHwnd(); }
  bool ActiveCellInView() {
    CRect cell, client;
    Grid().GetClientRect(&client);
    return Grid().m_activeCell != nullptr &&
           Grid().GetSubItemRect(Grid().m_activeRow, Grid().m_activeCol, LVIR_LABEL, cell) &&
           cell.top >= client.top && cell.bottom <= client.bottom;
  }
  // The focus on the grid, on the cell of row and col.
  void FocusCell(int row, int col) {
    Grid().SetFocus();
    if (Grid().m_activeCell != nullptr) Grid().m_activeCell->Deactivate();
    Grid().ActivateCell(CConfigListCtrl::KeyOf(row, col));
    driver.RunUntilIdle();
  }
  void PressWithAlt(UINT key) {
    driver.KeyDown(VK_MENU);
    driver.KeyPress(key);
    driver.KeyUp(VK_MENU);
  }
  bool Edited() { return Page().IsModified() != FALSE; }
  bool ListOpen() { return Page().m_dropDownOpen != FALSE; }
  void Cancel() {
    if (ListOpen()) driver.KeyPress(VK_ESCAPE);
    Page().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SETTING_CANCEL, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Page().GetDlgItem(IDC_SETTING_CANCEL)->GetSafeHwnd()));
    driver.RunUntilIdle();
  }
  bool Open() const { return ::IsWindowVisible(wizard->GetSafeHwnd()) != FALSE; }
};

using K = CConfigListCtrl;

// Each kind of cell: what Space does, Enter (the keypad's too) does as
// well; the key never reaches the wizard, whose default button is its "X".
TEST_F(SettingKeysTest, EnterPressesEachKindOfCellAsSpaceDoes) {
  EnterGrid();
  enum class Effect { HelpBox, SwitchToggled, ListOpened };
  struct Case {
    const char* name;
    int row, col;
    Effect effect;
  };
  const Case cases[] = {
      {"a help cell", 2, kHelp, Effect::HelpBox},
      {"a switch", 1, kValue, Effect::SwitchToggled},
      {"a closed list", 0, kValue, Effect::ListOpened},
  };
  for (const Case& c : cases) {
    for (const UINT key : {VK_SPACE, VK_RETURN}) {
      SCOPED_TRACE(testing::Message() << c.name << (key == VK_SPACE ? ", Space" : ", Enter"));
      FocusCell(c.row, c.col);
      int helpBoxes = 0;
      if (c.effect == Effect::HelpBox) {
        driver.OnNextModal([&](platform::testing::ModalDialog& box) {
          ++helpBoxes;
          box.End(IDOK);
        });
      }
      driver.KeyPress(key);
      ASSERT_TRUE(Open()) << "the program ended";
      EXPECT_EQ(helpBoxes, c.effect == Effect::HelpBox ? 1 : 0);
      EXPECT_EQ(Edited(), c.effect == Effect::SwitchToggled);
      EXPECT_EQ(ListOpen(), c.effect == Effect::ListOpened);
      if (c.effect != Effect::ListOpened) {
        EXPECT_TRUE(GridHasFocus());
        EXPECT_EQ(Active(), K::KeyOf(c.row, c.col));
      }
      Cancel();
    }
  }
}

// Tab and Shift+Tab over every enabled cell: each one is in view as it
// becomes active. Out of the grid onto the sub-page tab, which shows its
// focus; from BACK, Shift+Tab goes back over the tab into the grid, to its
// last enabled cell.
TEST_F(SettingKeysTest, TabAndShiftTabKeepTheActiveCellInViewAndReenterFromTheEnd) {
  EnterGrid();
  std::vector<DWORD> enabled;
  for (DWORD key = Grid().FirstCellKey(); key != K::kNoKey; key = Grid().NextCellKey(key)) {
    if (!(Grid().GetCell(K::RowOf(key), K::ColumnOf(key))->GetStyle() & CCellCtrl::kStyleDisabled)) {
      enabled.push_back(key);
    }
  }
  ASSERT_EQ(Active(), enabled.front());
  for (std::size_t i = 1; i < enabled.size(); ++i) {
    driver.KeyPress(VK_TAB);
    ASSERT_EQ(Active(), enabled[i]);
    EXPECT_TRUE(ActiveCellInView()) << "cell " << i;
  }

  const HWND tab = Control(IDC_SUBPAGE_2);
  // The line 3 pixels inside the tab's top edge.
  const auto insetTopLine = [&] {
    driver.RunUntilIdle();
    CRect rect;
    ::GetClientRect(tab, &rect);
    std::vector<COLORREF> line;
    for (int x = rect.left + 4; x < rect.right - 4; ++x) line.push_back(driver.PixelAt(tab, CPoint(x, rect.top + 3)));
    return line;
  };
  const std::vector<COLORREF> unfocused = insetTopLine();
  const auto marked = [&] {
    const std::vector<COLORREF> now = insetTopLine();
    int differ = 0;
    for (std::size_t i = 0; i < now.size(); ++i) differ += now[i] != unfocused[i];
    return 100 * differ / static_cast<int>(now.size());
  };
  driver.KeyPress(VK_TAB);
  ASSERT_EQ(::GetFocus(), tab);
  EXPECT_GE(marked(), 40) << "the dotted focus rectangle inside the tab";
  driver.KeyPress(VK_TAB);
  ASSERT_EQ(::GetFocus(), Control(IDC_BACK));
  EXPECT_EQ(marked(), 0);

  driver.KeyDown(VK_SHIFT);
  driver.KeyPress(VK_TAB);
  EXPECT_EQ(::GetFocus(), tab);
  driver.KeyPress(VK_TAB);
  ASSERT_TRUE(GridHasFocus());
  EXPECT_EQ(Active(), enabled.back());
  EXPECT_TRUE(ActiveCellInView());
  for (std::size_t i = enabled.size() - 1; i-- > 0;) {
    driver.KeyPress(VK_TAB);
    ASSERT_EQ(Active(), enabled[i]);
    EXPECT_TRUE(ActiveCellInView()) << "cell " << i;
  }
  driver.KeyUp(VK_SHIFT);
}

// Up and Down go to the enabled value cell of the row above or below,
// over the locked rows; Left and Right between a row's cells. At every edge
// the focus stays on the cell it was on, in the grid and in view.
TEST_F(SettingKeysTest, ArrowsMoveBetweenEnabledCellsAndNeverLeaveTheGrid) {
  EnterGrid();
  FocusCell(0, kValue);
  const auto walk = [&](UINT key, std::vector<DWORD> expected) {
    std::vector<DWORD> reached;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      driver.KeyPress(key);
      reached.push_back(Active());
      EXPECT_TRUE(GridHasFocus() && ActiveCellInView()) << "step " << i;
    }
    EXPECT_EQ(reached, expected);
  };
  walk(VK_DOWN, {K::KeyOf(1, kValue), K::KeyOf(2, kValue), K::KeyOf(6, kValue), K::KeyOf(7, kValue),
                 K::KeyOf(8, kValue), K::KeyOf(9, kValue), K::KeyOf(10, kValue), K::KeyOf(10, kValue)});
  walk(VK_LEFT, {K::KeyOf(10, kHelp), K::KeyOf(10, kHelp)});
  walk(VK_RIGHT, {K::KeyOf(10, kValue), K::KeyOf(10, kValue)});
  walk(VK_UP, {K::KeyOf(9, kValue), K::KeyOf(8, kValue), K::KeyOf(7, kValue), K::KeyOf(6, kValue),
               K::KeyOf(2, kValue), K::KeyOf(1, kValue), K::KeyOf(0, kValue), K::KeyOf(0, kValue)});
  // A locked row's help cell: Right has no enabled cell to go to.
  FocusCell(4, kHelp);
  walk(VK_RIGHT, {K::KeyOf(4, kHelp)});
  walk(VK_DOWN, {K::KeyOf(6, kValue)});
  EXPECT_FALSE(Edited()) << "no arrow changes a value";
}

// After a click on a row's name only the row has the focus; the keys that
// act on a cell go to the row's value cell, which becomes active. A locked
// row's value cell takes none.
TEST_F(SettingKeysTest, AFocusedRowPassesItsKeysToItsValueCell) {
  EnterGrid();
  struct Case {
    const char* name;
    int row;
    UINT key;
    bool alt;
    bool edited, listOpen, active;
  };
  const Case cases[] = {
      {"Space on a switch's row", 1, VK_SPACE, false, true, false, true},
      {"Enter on a switch's row", 1, VK_RETURN, false, true, false, true},
      {"Right on a switch's row", 1, VK_RIGHT, false, false, false, true},
      {"F4 on a list's row", 0, VK_F4, false, false, true, true},
      {"Alt+Down on a list's row", 0, VK_DOWN, true, false, true, true},
      {"Space on a locked row", 4, VK_SPACE, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRect name;
    Grid().GetSubItemRect(c.row, kName, LVIR_LABEL, name);
    driver.ClickAt(Grid().GetSafeHwnd(), name.CenterPoint());
    ASSERT_EQ(Grid().m_activeCell, nullptr);
    ASSERT_EQ(Grid().GetNextItem(-1, LVNI_FOCUSED), c.row);
    if (c.alt) {
      PressWithAlt(c.key);
    } else {
      driver.KeyPress(c.key);
    }
    EXPECT_EQ(Edited(), c.edited);
    EXPECT_EQ(ListOpen(), c.listOpen);
    EXPECT_EQ(Grid().m_activeCell != nullptr, c.active);
    if (c.active) {
      EXPECT_EQ(Active(), K::KeyOf(c.row, kValue));
    }
    Cancel();
  }
}

// SAVE writes, recognises the device again and enters the page anew: the
// same rows come back with the same top row, and the focus on the cell used.
// Entering the page from elsewhere starts from the top.
TEST_F(SettingKeysTest, SaveLeavesTheGridWhereItWas) {
  EnterGrid();
  // The device keeps what is written and shows it to the recognition.
  CDeviceSettings device;
  Page().m_writeForTests = [&](const CDeviceSettings& written) {
    device = written;
    return true;
  };
  wizard->m_recognitionPage.m_pathsForTests = [&](CDeviceSettings*) {
    Recognize(0x6042, 1, 6);
    wizard->m_deviceSettings = device;
    return RECOGNITION_OK;
  };
  // Down to the last row, up one: row 9 is in view, but not at the bottom.
  FocusCell(10, kValue);
  driver.KeyPress(VK_UP);
  driver.KeyPress(VK_SPACE);
  ASSERT_TRUE(Edited());
  const int top = Grid().GetTopIndex();
  ASSERT_EQ(top + Grid().GetCountPerPage(), 11);

  Click(IDC_ACTION);
  ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy && wizard->m_currentPage == PAGE_SETTING_BASIC; }, 5000));
  EXPECT_FALSE(Edited()) << "saved";
  EXPECT_EQ(Grid().GetTopIndex(), top);
  EXPECT_TRUE(GridHasFocus());
  EXPECT_EQ(Active(), K::KeyOf(9, kValue));

  wizard->EnterDeviceSettingPage(0);
  driver.RunUntilIdle();
  EXPECT_EQ(Grid().GetTopIndex(), 0);
  EXPECT_EQ(Active(), K::KeyOf(0, kHelp));
}

// A pair of the fixed rows is one Tab stop, its chosen option: Tab and
// Shift+Tab land there, whichever option was chosen and however.
TEST_F(SettingKeysTest, TabLandsOnTheChosenOptionOfAPair) {
  Recognize(0x4D10, 3, 9);
  wizard->m_deviceSettings.m_edr = 1;  // Disable chosen
  wizard->EnterDeviceSettingPage(0);
  driver.RunUntilIdle();
  const HWND before = Page().GetDlgItem(IDC_EDR_HELP)->GetSafeHwnd();
  const HWND after = ::GetNextDlgTabItem(wizard->GetSafeHwnd(), Page().GetDlgItem(IDC_EDR_DISABLE)->GetSafeHwnd(), FALSE);
  const auto tabOntoThePair = [&](bool backward) {
    ::SetFocus(backward ? after : before);
    if (backward) driver.KeyDown(VK_SHIFT);
    driver.KeyPress(VK_TAB);
    if (backward) driver.KeyUp(VK_SHIFT);
    return ::GetDlgCtrlID(::GetFocus());
  };
  EXPECT_EQ(tabOntoThePair(false), IDC_EDR_DISABLE);
  EXPECT_EQ(tabOntoThePair(true), IDC_EDR_DISABLE);
  driver.Click(Page().GetDlgItem(IDC_EDR_ENABLE)->GetSafeHwnd());
  EXPECT_EQ(tabOntoThePair(false), IDC_EDR_ENABLE);
  EXPECT_EQ(tabOntoThePair(true), IDC_EDR_ENABLE);
}

}  // namespace
}  // namespace setting_keys_test
