// The wizard from the keyboard and the desktop: Enter presses the focused
// button and ends the program only on the "X", Tab reaches the shown page's
// controls and the language flag, Shift+F10 and the Menu key open the
// wizard's menu, and every way of closing asks first about unsaved settings.
#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "app/dialogs/language_manager.h"
#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "pages/settings/settings_page_base.h"
#include "platform/ui/menu.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_keyboard_test {
namespace {

using wizard_test::WizardTest;

// The settings grid focused, its first enabled cell of this kind active.
template <class Cell>
HWND FocusFirstCellOf(CUpdaterDlg& wizard) {
  CConfigListCtrl& grid = wizard.m_settingPage.m_grid;
  for (DWORD key = grid.FirstCellKey(); key != CConfigListCtrl::kNoKey; key = grid.NextCellKey(key)) {
    CCellCtrl* cell = grid.GetCell(CConfigListCtrl::RowOf(key), CConfigListCtrl::ColumnOf(key));
    if (dynamic_cast<Cell*>(cell) == nullptr || (cell->GetStyle() & CCellCtrl::kStyleDisabled)) continue;
    grid.SetFocus();
    grid.ActivateCell(key);
    return grid.GetSafeHwnd();
  }
  return nullptr;
}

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

  // A fresh wizard on DEVICE SETTING of a grid product, with one unsaved
  // change when asked; its saves are counted and succeed when `saveWorks`.
  void OnSettingPage(bool unsaved, bool saveWorks = true) {
    wizard->DestroyWindow();
    StartWizard();
    GoToPageFor(PAGE_SETTING_BASIC, 0x6838, 1, 6);
    wizard->m_settingPage.m_writeForTests = [this, saveWorks](const CDeviceSettings&) {
      ++saves;
      return saveWorks;
    };
    if (unsaved) {
      wizard->m_settingPage.m_settings.m_words[0] ^= 0x1;
      wizard->RefreshControls();
      ASSERT_TRUE(wizard->m_settingPage.IsModified());
    }
  }

  int recognitions = 0;
  int saves = 0;
};

TEST_F(WizardKeyboardTest, EnterPressesTheFocusedButtonAndClosesOnlyOnTheX) {
  Click(IDC_NEXT);  // WELCOME -> DEVICE RECOGNITION, the focus stays on NEXT
  ASSERT_EQ(wizard->m_currentPage, PAGE_RECOGNITION);
  ASSERT_EQ(::GetFocus(), Control(IDC_NEXT));
  driver.KeyPress(VK_RETURN);
  driver.RunUntilIdle();
  EXPECT_EQ(recognitions, 1) << "Enter on NEXT presses NEXT";
  EXPECT_TRUE(Open());

  ::SetFocus(nullptr);
  driver.KeyPress(VK_RETURN);
  driver.RunUntilIdle();
  EXPECT_TRUE(Open()) << "Enter with no button focused";

  wizard->m_closeButton.SetFocus();
  driver.KeyPress(VK_RETURN);
  driver.RunUntilIdle();
  EXPECT_FALSE(Open()) << "Enter on the X button presses it";
}

// Enter on a control that is no push button (and takes no Enter of its
// own) would press the default button, the "X": on every page it does not.
TEST_F(WizardKeyboardTest, EnterOnTheControlsOfEveryPageNeverEndsTheProgram) {
  using Focus = std::function<HWND(CUpdaterDlg&)>;
  struct Case {
    const char* name;
    int productId, major, minor;
    int page;
    Focus focus;
  };
  const Case cases[] = {
      {"nothing focused", 0, 0, 0, PAGE_WELCOME, [](CUpdaterDlg&) -> HWND { return nullptr; }},
      {"a grid's help button", 0x6838, 1, 6, PAGE_SETTING_BASIC, FocusFirstCellOf<CCellPushButton>},
      {"a grid's switch", 0x6838, 1, 6, PAGE_SETTING_BASIC, FocusFirstCellOf<CCellCheckBox>},
      {"a grid's closed list", 0x6838, 1, 6, PAGE_SETTING_BASIC, FocusFirstCellOf<CCellComboBox>},
      {"a fixed row's radio button", 0x4D10, 4, 2, PAGE_SETTING_BASIC,
       [](CUpdaterDlg& w) { return w.m_settingPage.GetDlgItem(IDC_VOX_PHONE_ENABLE)->GetSafeHwnd(); }},
      {"a fixed row's number", 0x5210, 1, 0, PAGE_SETTING_BASIC,
       [](CUpdaterDlg& w) { return w.m_settingPage.GetDlgItem(IDC_TIMEOUT_EDIT)->GetSafeHwnd(); }},
      {"the FM region list", 0x3142, 1, 0, PAGE_SETTING_SECOND,
       [](CUpdaterDlg& w) { return w.m_fmPage.GetDlgItem(IDC_FM_REGION_LIST)->GetSafeHwnd(); }},
      {"an FM preset's switch", 0x3142, 1, 0, PAGE_SETTING_SECOND,
       [](CUpdaterDlg& w) { return w.m_fmPage.GetDlgItem(kFmPresetRowIds[0].check)->GetSafeHwnd(); }},
      {"an FM preset's frequency", 0x3142, 1, 0, PAGE_SETTING_SECOND,
       [](CUpdaterDlg& w) {
         w.m_fmPage.GetDlgItem(kFmPresetRowIds[0].check)->SendMessage(BM_CLICK);  // the preset on
         return w.m_fmPage.GetDlgItem(kFmPresetRowIds[0].text)->GetSafeHwnd();
       }},
      {"a speed-dial number", 0x3300, 1, 0, PAGE_SETTING_SPEED_DIAL,
       [](CUpdaterDlg& w) { return w.m_speedDialPage.GetDlgItem(kSpeedDialRowIds[0].number)->GetSafeHwnd(); }},
      {"the open sub-page list", 0x3350, 1, 0, PAGE_SETTING_BASIC,
       [](CUpdaterDlg& w) {
         w.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SUBPAGE_2, BN_CLICKED), 0);
         return w.m_subPageList.GetSafeHwnd();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GoToPageFor(c.page, c.productId, c.major, c.minor);
    const HWND control = c.focus(*wizard);
    ASSERT_EQ(control != nullptr, c.page != PAGE_WELCOME);
    if (control != nullptr) {
      ASSERT_TRUE(::IsWindowVisible(control) && ::IsWindowEnabled(control));
    }
    ::SetFocus(control);
    ASSERT_EQ(::GetFocus(), control);
    driver.KeyPress(VK_RETURN);
    driver.KeyPress(VK_ESCAPE);  // closes whatever Enter may have opened
    EXPECT_TRUE(Open());
    EXPECT_EQ(wizard->m_currentPage, c.page);
    if (wizard->m_subPageListOpen) wizard->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SUBPAGE_2, BN_CLICKED), 0);
  }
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

// Tab goes round the controls as they are seen: the header's flag and
// buttons, the page buttons, the page, its sub-page tab, then the buttons
// under the page from left to right. Every stop shows, and while the grid has the focus it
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
                                  Control(IDC_LANGUAGE_ICON),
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

// --- the wizard's menu and the language flag -------------------------------------------

// Shift+F10 and the Menu key open the wizard's menu (the right click's) from
// the keyboard, wherever the focus is, beside the focused control.
TEST_F(WizardKeyboardTest, ShiftF10AndTheMenuKeyOpenTheMenuAtTheFocus) {
  struct Key {
    const char* name;
    std::function<void()> press;
  };
  const Key keys[] = {
      {"Shift+F10",
       [this] {
         driver.KeyDown(VK_SHIFT);
         driver.KeyPress(VK_F10);
         driver.KeyUp(VK_SHIFT);
       }},
      {"the Menu key", [this] { driver.KeyPress(VK_APPS); }},
  };
  struct Place {
    const char* name;
    int productId;
    int page;
    std::function<HWND()> focus;
  };
  const Place places[] = {
      {"NEXT", 0, PAGE_WELCOME, [this] { return Control(IDC_NEXT); }},
      {"a grid cell", 0x6838, PAGE_SETTING_BASIC, [this] { return wizard->m_settingPage.m_grid.GetSafeHwnd(); }},
  };
  for (const Place& place : places) {
    GoToPageFor(place.page, place.productId, 1, 6);
    for (const Key& key : keys) {
      SCOPED_TRACE(testing::Message() << key.name << " on " << place.name);
      const HWND focus = place.focus();
      ::SetFocus(focus);
      std::vector<CString> texts;
      CRect menu;
      driver.OnNextMenu([&](platform::testing::TrackedMenu& opened) {
        texts = opened.Texts();
        ::GetWindowRect(opened.Hwnd(), &menu);
        opened.Key(VK_ESCAPE);
      });
      key.press();
      EXPECT_EQ(texts.size(), 6u) << "the wizard's menu opened";
      CRect control;
      ::GetWindowRect(focus, &control);
      EXPECT_EQ(menu.left, control.left);
      EXPECT_GT(menu.top, control.top);
      EXPECT_LE(menu.top, control.bottom);
      EXPECT_EQ(::GetFocus(), focus) << "Escape leaves the focus where it was";
      EXPECT_TRUE(Open());
    }
  }
  EXPECT_EQ(driver.UnansweredMenus(), 0);
}

// The flag is reached by Tab (just before the "?"), shows its focus, and
// Enter or Space on it opens the language chooser, which gives the focus
// back to it when it closes.
TEST_F(WizardKeyboardTest, TheFlagShowsItsFocusAndEnterOrSpaceOpensTheLanguages) {
  const HWND flag = Control(IDC_LANGUAGE_ICON);
  CRect area;
  ::GetClientRect(flag, &area);
  const auto edge = [&] {
    std::vector<COLORREF> pixels;
    for (int x = 0; x < area.right; ++x) pixels.push_back(driver.PixelAt(flag, POINT{x, 0}));
    return pixels;
  };
  wizard->m_aboutButton.SetFocus();
  const std::vector<COLORREF> unfocused = edge();
  driver.KeyDown(VK_SHIFT);
  driver.KeyPress(VK_TAB);
  driver.KeyUp(VK_SHIFT);
  ASSERT_EQ(::GetFocus(), flag);
  EXPECT_NE(edge(), unfocused) << "the focus shows on the flag";
  // Seen at a glance: dark dots on the white margin round the picture.
  EXPECT_EQ(std::count(unfocused.begin(), unfocused.end(), RGB(255, 255, 255)),
            static_cast<std::ptrdiff_t>(unfocused.size()));
  const std::vector<COLORREF> focused = edge();
  EXPECT_GE(std::count_if(focused.begin(), focused.end(),
                          [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200; }),
            area.right / 3);

  for (const UINT key : {VK_RETURN, VK_SPACE}) {
    SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Space");
    bool chooser = false;
    driver.OnNextModal([&](platform::testing::ModalDialog& modal) {
      chooser = dynamic_cast<CDialogLanguageManager*>(&modal.Dialog()) != nullptr;
      modal.End(IDCANCEL);
    });
    driver.KeyPress(key);
    EXPECT_TRUE(chooser);
    EXPECT_EQ(::GetFocus(), flag);
  }
  EXPECT_EQ(driver.PendingAnswers(), 0);
  EXPECT_TRUE(Open());
}

// --- closing with unsaved settings -----------------------------------------------------

// Whichever way the user closes, unsaved settings are asked about first (the
// question closed here by Escape, which keeps the program); with nothing
// unsaved the program closes at once.
TEST_F(WizardKeyboardTest, EveryWayOfClosingAsksFirstAboutUnsavedSettings) {
  struct Way {
    const char* name;
    std::function<void()> close;
  };
  const auto onTheX = [this](UINT vk) {
    return [this, vk] {
      wizard->m_closeButton.SetFocus();
      driver.KeyPress(vk);
    };
  };
  const Way ways[] = {
      {"a click on the X", [this] { Click(IDOK); }},
      {"Enter on the X", onTheX(VK_RETURN)},
      {"Space on the X", onTheX(VK_SPACE)},
      {"the window manager's close",
       [this] {
         wizard->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
         driver.RunUntilIdle();
       }},
      {"Alt+F4", [this] { AltF4(); }},
      {"the menu's Close",
       [this] {
         driver.OnNextMenu([](platform::testing::TrackedMenu& menu) { menu.Choose(ID_MENU_CLOSE); });
         driver.RightClickAt(wizard->GetSafeHwnd(), POINT{300, 200});
         driver.RunUntilIdle();
       }},
  };
  for (const Way& way : ways) {
    for (const bool unsaved : {false, true}) {
      SCOPED_TRACE(testing::Message() << way.name << (unsaved ? ", unsaved" : ", nothing unsaved"));
      OnSettingPage(unsaved);
      int asked = 0;
      if (unsaved) {
        driver.OnNextModal([&](platform::testing::ModalDialog&) {
          ++asked;
          platform::testing::Driver::PostKey(WM_KEYDOWN, VK_ESCAPE);
          platform::testing::Driver::PostKey(WM_KEYUP, VK_ESCAPE);
        });
      }
      way.close();
      EXPECT_EQ(asked, unsaved ? 1 : 0);
      EXPECT_EQ(Open(), unsaved);
    }
  }
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

// The question on closing: YES saves and closes once the save succeeded, NO
// closes without saving, and no answer (Escape, the box's own close) or a
// failed save keeps the program on the page with the changes.
TEST_F(WizardKeyboardTest, TheQuestionOnClosingClosesOnlyAfterYesThatSavedOrNo) {
  using platform::testing::Driver;
  using platform::testing::ModalDialog;
  struct Case {
    const char* name;
    std::function<void(ModalDialog&)> answer;
    bool saveWorks;
    int saves;
    bool open;
  };
  const auto keys = [](std::vector<std::pair<UINT, UINT>> posted) {
    return [posted](ModalDialog&) {
      for (const auto& [message, vk] : posted) Driver::PostKey(message, vk);
    };
  };
  const Case cases[] = {
      {"YES", [](ModalDialog& m) { m.Click(IDOK); }, true, 1, false},
      {"YES, the save fails", [](ModalDialog& m) { m.Click(IDOK); }, false, 1, true},
      {"NO", [](ModalDialog& m) { m.Click(IDCANCEL); }, true, 0, false},
      {"Escape", keys({{WM_KEYDOWN, VK_ESCAPE}, {WM_KEYUP, VK_ESCAPE}}), true, 0, true},
      {"the window manager's close of the box",
       [](ModalDialog& m) { ::PostMessageW(m.Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0); }, true, 0, true},
      {"Alt+F4 on the box",
       keys({{WM_KEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, VK_F4}, {WM_SYSKEYUP, VK_F4}, {WM_KEYUP, VK_MENU}}), true, 0,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    saves = 0;
    OnSettingPage(true, c.saveWorks);
    const int edited = wizard->m_settingPage.m_settings.m_words[0];
    driver.OnNextModal(c.answer);
    if (!c.saveWorks) driver.OnNextModal([](ModalDialog& m) { m.Click(IDOK); });  // the failure's box
    Click(IDOK);
    EXPECT_EQ(driver.PendingAnswers(), 0);
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(Open(), c.open);
    if (c.open) {
      EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
      EXPECT_EQ(wizard->m_settingPage.m_settings.m_words[0], edited) << "the change is kept";
      EXPECT_TRUE(Enabled(IDC_ACTION)) << "and can still be saved";
    }
  }
  EXPECT_EQ(driver.UnansweredModals(), 0);
}

// Enter on a control that would leave the unsaved page, the question then
// closed by Escape: the page, its change and the focus stay where they were,
// DEVICE SETTING's own button (which would load the page again) included.
TEST_F(WizardKeyboardTest, NoAnswerToTheSaveQuestionKeepsTheFocusOnTheControlPressed) {
  for (const int id : {IDC_PAGE_WELCOME, IDC_PAGE_UPDATE, IDC_PAGE_SETTING, IDC_SUBPAGE_2, IDC_BACK, IDC_NEXT}) {
    SCOPED_TRACE(id);
    OnSettingPage(true);
    const int edited = wizard->m_settingPage.m_settings.m_words[0];
    int asked = 0;
    driver.OnNextModal([&](platform::testing::ModalDialog&) {
      ++asked;
      platform::testing::Driver::PostKey(WM_KEYDOWN, VK_ESCAPE);
      platform::testing::Driver::PostKey(WM_KEYUP, VK_ESCAPE);
    });
    ::SetFocus(Control(id));
    driver.KeyPress(VK_RETURN);
    driver.RunUntilIdle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(wizard->m_currentPage, PAGE_SETTING_BASIC);
    EXPECT_EQ(wizard->m_settingPage.m_settings.m_words[0], edited);
    EXPECT_EQ(::GetFocus(), Control(id)) << "focus on control " << ::GetDlgCtrlID(::GetFocus());
  }
  EXPECT_EQ(saves, 0);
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
