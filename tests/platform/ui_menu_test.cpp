// Menus from templates, tracked pop-up menus chosen by mouse and keyboard, the
// system menu, WM_CONTEXTMENU, and moving a window by a press.
#include <string>
#include <vector>

#include "platform/gdi/sys_colors.h"
#include "platform/testing/debug_checks.h"
#include "platform/ui/menu.h"
#include "tests/platform/ui_fixture.h"

namespace {

using fixture::Centre;
using platform::testing::TrackedMenu;
using platform::ui::MenuItemTemplate;

// Template ids match those registered in SetUp, and the command ids are what the menu items carry
// back; kAboutBox is only ever appended to the system menu, and kButton is the owner dialog's one
// control.
constexpr UINT kContextMenu = 9201;
constexpr UINT kCascadeMenu = 9202;
constexpr UINT kOwnerTemplate = 9203;
constexpr UINT kAbout = 32780;
constexpr UINT kLanguage = 32783;
constexpr UINT kLog = 32778;
constexpr UINT kClose = 32784;
constexpr UINT kDeep = 32790;
constexpr UINT kAboutBox = 16;
constexpr int kButton = 1101;

// Positions: 0 About, 1 separator, 2 Language, 3 Log, 4 separator, 5 Close.
const MenuItemTemplate kContextItems[] = {
    {MF_STRING, kAbout, L"&About..."}, {MF_SEPARATOR},         {MF_STRING, kLanguage, L"Language"},
    {MF_STRING, kLog, L"Diagnostic Log"}, {MF_SEPARATOR},      {MF_STRING, kClose, L"&Close"},
};
// A bar with a single pop-up, so LoadMenu gives a one-item menu whose GetSubMenu(0) is the
// six-item context pop-up listed above.
const MenuItemTemplate kContextBar[] = {{MF_POPUP, 0, L"Context", kContextItems}};

const MenuItemTemplate kDeepItems[] = {{MF_STRING, kDeep, L"Deep"}};
// "More" is a pop-up holding kDeepItems, which gives the two levels the cascade test needs; kAbout
// is reused here as an ordinary item.
const MenuItemTemplate kCascadeItems[] = {{MF_STRING, kAbout, L"About"}, {MF_POPUP, 0, L"More", kDeepItems}};
const MenuItemTemplate kCascadeBar[] = {{MF_POPUP, 0, L"Cascade", kCascadeItems}};

const platform::ui::DialogItemTemplate kOwnerItems[] = {
    {L"Button", kButton, WS_VISIBLE | WS_TABSTOP, 10, 10, 50, 14, L"Button"},
};
// The caption and system-menu styles give the owner a caption to right-click and a system menu for
// GetSystemMenu to return.
const platform::ui::DialogTemplate kOwnerTemplateData{
    kOwnerTemplate, WS_POPUP | WS_CAPTION | WS_SYSMENU, 40, 40, 200, 100, L"Arial", 10, L"Owner", kOwnerItems};

std::string PointText(LPARAM lParam) {
  // GET_X_LPARAM and GET_Y_LPARAM sign-extend each 16-bit half, so an lParam of 0xFFFFFFFF prints
  // as "-1,-1" and not as "65535,65535".
  return std::to_string(GET_X_LPARAM(lParam)) + "," + std::to_string(GET_Y_LPARAM(lParam));
}

// A dialog that records the menu traffic reaching it; with openOnContext
// set it answers WM_CONTEXTMENU with the context menu, as the program does.
class MenuOwner : public CDialog {
 public:
  MenuOwner() : CDialog(kOwnerTemplate) {}
  // Entries are kept in arrival order, and tests compare the whole vector, so both the order and
  // the absence of extra entries matter.
  std::vector<std::string> log;
  bool openOnContext = false;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
        // A control notification carries the control's handle in lParam, so only menu-style
        // commands with lParam 0 are logged, and clicks on kButton stay out of the log.
        if (lParam == 0) log.push_back("command " + std::to_string(LOWORD(wParam)));
        break;
      case WM_SYSCOMMAND: log.push_back("syscommand " + std::to_string(wParam)); break;
      case WM_INITMENUPOPUP: log.push_back("initmenupopup"); break;
      case WM_CONTEXTMENU:
        // wParam names the window the click came from; comparing it with m_hWnd tells a right
        // click on the dialog apart from one forwarded from a child.
        log.push_back("contextmenu " + std::string(reinterpret_cast<HWND>(wParam) == m_hWnd ? "self " : "child ") +
                      PointText(lParam));
        if (!openOnContext) break;
        // The menu loop runs inside this call, which is why the "contextmenu" entry must be pushed
        // first; returning 0 keeps CDialog::WindowProc from handling the message a second time.
        OpenContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return 0;
      default: break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
  }

  // Each call loads its own copy, so renaming kLog to "Journal" never reaches the registered
  // template. With no TPM_RETURNCMD, the chosen command is posted to this window after the loop
  // ends, and DestroyMenu frees the bar together with its pop-up.
  void OpenContextMenu(CPoint at) {
    CMenu menu;
    menu.LoadMenu(kContextMenu);
    CMenu* popup = menu.GetSubMenu(0);
    popup->ModifyMenu(kLog, MF_BYCOMMAND | MF_STRING, kLog, L"Journal");
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
    menu.DestroyMenu();
  }

  // Checks for an exact match anywhere in the log; tests that may see other traffic in between use
  // this instead of comparing the whole vector.
  bool Logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

// The open menu windows, oldest first.
std::vector<HWND> MenuWindows(HWND anyTopLevel) {
  std::vector<HWND> found;
  // Walks every top-level window in z-order, starting from the first sibling of the given one;
  // "#32768" is the system class of menu windows.
  for (HWND h = GetWindow(anyTopLevel, GW_HWNDFIRST); h; h = GetWindow(h, GW_HWNDNEXT)) {
    wchar_t name[32];
    if (GetClassNameW(h, name, 32) && std::wstring(name) == L"#32768") found.push_back(h);
  }
  return found;
}

class MenuTest : public fixture::UiTest {
 protected:
  // The templates must be registered before owner.Create, which builds the dialog from
  // kOwnerTemplate; RunUntilIdle drains the messages from showing the dialog before any test
  // starts.
  void SetUp() override {
    UiTest::SetUp();
    platform::ui::RegisterMenuTemplate({kContextMenu, kContextBar});
    platform::ui::RegisterMenuTemplate({kCascadeMenu, kCascadeBar});
    platform::ui::RegisterDialogTemplate(kOwnerTemplateData);
    ASSERT_TRUE(owner.Create(kOwnerTemplate));
    owner.ShowWindow(SW_SHOW);
    driver.RunUntilIdle();
  }

  // Tracks the context menu at a point with flags; the answer runs once the
  // menu shows.
  UINT Track(UINT flags, POINT at, std::function<void(TrackedMenu&)> answer) {
    CMenu menu;
    menu.LoadMenu(kContextMenu);
    // The answer must be queued before TrackPopupMenu, because that call does not return until the
    // menu ends, and it is the answer that ends it.
    driver.OnNextMenu(std::move(answer));
    // With TPM_RETURNCMD the result is the chosen id, or 0 when the menu is cancelled; without
    // that flag, it is nonzero whenever the menu was shown.
    const UINT result = static_cast<UINT>(menu.GetSubMenu(0)->TrackPopupMenu(flags, at.x, at.y, &owner));
    menu.DestroyMenu();
    return result;
  }

  MenuOwner owner;
};

TEST_F(MenuTest, TemplatesBuildFreshMenusWithNestedPopups) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kContextMenu));
  ASSERT_EQ(menu.GetMenuItemCount(), 1);
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  const UINT expectedIds[] = {kAbout, 0, kLanguage, kLog, 0, kClose};
  ASSERT_EQ(popup->GetMenuItemCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(popup->GetMenuItemID(i), expectedIds[i]) << i;
  EXPECT_EQ(menu.GetMenuItemID(0), 0xFFFFFFFFu);  // a pop-up has no command

  // By command, the search reaches into pop-ups.
  EXPECT_TRUE(menu.ModifyMenu(kLog, MF_BYCOMMAND | MF_STRING, kLog, L"Journal"));
  CString text;
  popup->GetMenuString(kLog, text, MF_BYCOMMAND);
  EXPECT_EQ(text, L"Journal");
  // Every load is a copy of its own.
  CMenu again;
  ASSERT_TRUE(again.LoadMenu(kContextMenu));
  // Position 3 is the Log item; this second copy still shows the template text even though the
  // first copy was renamed.
  again.GetSubMenu(0)->GetMenuString(3, text, MF_BYPOSITION);
  EXPECT_EQ(text, L"Diagnostic Log");

  // The raw handle is saved so the pop-up can still be checked after its parent has been
  // destroyed.
  HMENU popupHandle = popup->m_hMenu;
  menu.DestroyMenu();
  EXPECT_FALSE(IsMenu(popupHandle));  // destroyed with its menu
  platform::testing::CaptureDebugChecks missingTemplate;
  CMenu missing;
  EXPECT_FALSE(missing.LoadMenu(4242));
}

TEST_F(MenuTest, ItemStatesAndRemoval) {
  HMENU popup = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  AppendMenu(popup, MF_STRING, 10, L"Ten");
  AppendMenu(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"Sub");
  AppendMenu(sub, MF_STRING | MF_CHECKED, 20, L"Twenty");

  // EnableMenuItem returns the previous state, and a search by command reaches id 20 inside the
  // sub pop-up.
  EXPECT_EQ(EnableMenuItem(popup, 20, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(EnableMenuItem(popup, 20, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(CheckMenuItem(popup, 20, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(GetMenuState(popup, 20, MF_BYCOMMAND) & MF_CHECKED, 0u);
  // An id that is not found returns 0xFFFFFFFF instead of a state.
  EXPECT_EQ(EnableMenuItem(popup, 99, MF_BYCOMMAND), 0xFFFFFFFFu);
  const UINT subState = GetMenuState(popup, 1, MF_BYPOSITION);
  EXPECT_TRUE(subState & MF_POPUP);
  // For a pop-up item, the high byte of the state holds its item count; sub holds only "Twenty",
  // so shifting by 8 gives 1.
  EXPECT_EQ(subState >> 8, 1u);  // its item count

  // RemoveMenu hands the pop-up back, DeleteMenu destroys it.
  EXPECT_TRUE(RemoveMenu(popup, 1, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(sub));
  // After reinsertion the order is Sub, Ten, so position 0 is the pop-up again and DeleteMenu at 0
  // leaves only "Ten".
  EXPECT_TRUE(InsertMenu(popup, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"Sub"));
  EXPECT_EQ(GetSubMenu(popup, 0), sub);
  EXPECT_TRUE(DeleteMenu(popup, 0, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(sub));
  EXPECT_EQ(GetMenuItemCount(popup), 1);
  EXPECT_TRUE(DestroyMenu(popup));
  // A second DestroyMenu on a handle that is already freed fails.
  EXPECT_FALSE(DestroyMenu(popup));
}

TEST_F(MenuTest, RightClickMenuItemChosenWithTheMouseReachesTheOwnerAfterTheLoop) {
  owner.openOnContext = true;
  std::vector<CString> shown;
  RECT menuRect{};
  size_t logAtOpen = 0;
  // The answer runs while the menu is on screen, nested inside TrackPopupMenu, which is called
  // from the owner's WM_CONTEXTMENU handler.
  driver.OnNextMenu([&](TrackedMenu& m) {
    shown = m.Texts();
    GetWindowRect(m.Hwnd(), &menuRect);
    logAtOpen = owner.log.size();
    m.Choose(kLog);
  });
  const POINT click{200, 120};
  driver.RightClickAt(owner.m_hWnd, click);

  // WM_CONTEXTMENU carries screen coordinates, and TPM_LEFTALIGN places the menu's top-left corner
  // exactly there, so the client click is converted before comparing.
  POINT screen = click;
  ClientToScreen(owner.m_hWnd, &screen);
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[3], L"Journal");
  EXPECT_EQ(menuRect.left, screen.x);
  EXPECT_EQ(menuRect.top, screen.y);
  const std::vector<std::string> expected = {"contextmenu self " + std::to_string(screen.x) + "," +
                                                 std::to_string(screen.y),
                                             "initmenupopup", "command " + std::to_string(kLog)};
  EXPECT_EQ(owner.log, expected);
  EXPECT_EQ(logAtOpen, 2u);  // the command was posted, not sent from inside the loop
  // Once the loop has ended, no menu window remains, mouse capture has been released, and the
  // queued answer has been used up.
  EXPECT_TRUE(MenuWindows(owner.m_hWnd).empty());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(driver.UnansweredMenus(), 0);
}

TEST_F(MenuTest, EscapeOrAPressOutsideCancels) {
  struct Case {
    const char* name;
    void (*cancel)(TrackedMenu&);
  };
  // None of the lambdas captures anything, so each converts to the plain function pointer in Case.
  const Case cases[] = {
      {"escape", [](TrackedMenu& m) { m.Key(VK_ESCAPE); }},
      {"press outside", [](TrackedMenu& m) { m.ClickOutside(); }},
      {"ended by the program", [](TrackedMenu&) { EndMenu(); }},
  };
  for (const Case& c : cases) {
    owner.log.clear();
    EXPECT_EQ(Track(TPM_RETURNCMD, POINT{300, 300}, c.cancel), 0u) << c.name;
    EXPECT_TRUE(Track(0, POINT{300, 300}, c.cancel)) << c.name;  // shown, though nothing was chosen
    driver.RunUntilIdle();
    // Each of the two tracks sends one WM_INITMENUPOPUP, and nothing is chosen, so no command is
    // logged even after the queue is drained.
    EXPECT_EQ(owner.log, std::vector<std::string>({"initmenupopup", "initmenupopup"})) << c.name;
    EXPECT_TRUE(MenuWindows(owner.m_hWnd).empty()) << c.name;
  }
  // A menu nobody answers is cancelled and counted.
  CMenu menu;
  menu.LoadMenu(kContextMenu);
  // No answer is queued here, so the driver cancels the menu, and TPM_RETURNCMD turns the cancel
  // into 0.
  EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &owner), 0);
  EXPECT_EQ(driver.UnansweredMenus(), 1);
}

TEST_F(MenuTest, KeyboardChoiceWithReturnCmdPostsNothing) {
  struct Case {
    const char* name;
    std::vector<UINT> keys;
    bool closeGrayed;
    UINT expected;
  };
  // Traces: Down, Down goes to About and then past the separator at position 1 to Language; Up
  // with nothing hot wraps to Close at position 5; Up then Down goes to Close and wraps to About;
  // 'C' is the mnemonic of "&Close". In the grayed case, Enter and 'C' choose nothing, so Escape
  // ends the menu with 0.
  const Case cases[] = {
      {"down skips the separator", {VK_DOWN, VK_DOWN, VK_RETURN}, false, kLanguage},
      {"up wraps to the last", {VK_UP, VK_RETURN}, false, kClose},
      {"down wraps to the first", {VK_UP, VK_DOWN, VK_RETURN}, false, kAbout},
      {"mnemonic", {'C'}, false, kClose},
      {"grayed item is not chosen", {VK_UP, VK_RETURN, 'C', VK_ESCAPE}, true, 0},
  };
  for (const Case& c : cases) {
    owner.log.clear();
    CMenu menu;
    menu.LoadMenu(kContextMenu);
    // Called on the bar by command, so the search reaches into the pop-up and grays Close there.
    if (c.closeGrayed) menu.EnableMenuItem(kClose, MF_BYCOMMAND | MF_GRAYED);
    driver.OnNextMenu([&](TrackedMenu& m) {
      for (UINT key : c.keys) m.Key(key);
    });
    const UINT chosen = static_cast<UINT>(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD, 300, 300, &owner));
    driver.RunUntilIdle();
    EXPECT_EQ(chosen, c.expected) << c.name;
    // TPM_RETURNCMD returns the id and posts nothing, so after the queue is drained the log still
    // holds only the init message.
    EXPECT_EQ(owner.log, std::vector<std::string>({"initmenupopup"})) << c.name;
  }
}

TEST_F(MenuTest, HotItemIsDrawnHighlighted) {
  COLORREF hot = 0;
  COLORREF other = 0;
  Track(TPM_RETURNCMD, POINT{300, 300}, [&](TrackedMenu& m) {
    // Positions 3 and 2 are Log and Language; ItemRect gives screen coordinates, which are turned
    // into menu-window coordinates below.
    const RECT log = m.ItemRect(3);
    const RECT language = m.ItemRect(2);
    platform::testing::Driver::PostMouse(WM_MOUSEMOVE, Centre(log));
    // Processing the move inside the answer lets the menu repaint with Log hot before any pixel is
    // read.
    driver.RunUntilIdle();
    // Sampling two pixels in from each item's top-left corner reads the background and not the
    // text.
    POINT inLog{log.left + 2, log.top + 2};
    POINT inLanguage{language.left + 2, language.top + 2};
    ScreenToClient(m.Hwnd(), &inLog);
    ScreenToClient(m.Hwnd(), &inLanguage);
    hot = driver.PixelAt(m.Hwnd(), inLog);
    other = driver.PixelAt(m.Hwnd(), inLanguage);
    m.Key(VK_ESCAPE);
  });
  EXPECT_EQ(hot, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(other, GetSysColor(COLOR_MENU));
}

TEST_F(MenuTest, MenuStaysOnTheScreen) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    const char* name;
    POINT at;
    UINT flags;
  };
  // Placed at the bottom-right corner, a menu would run off the screen on both axes; right-aligned
  // at x 5, its left edge would be negative.
  const Case cases[] = {
      {"bottom right flips up and left", {width - 2, height - 2}, TPM_LEFTALIGN | TPM_TOPALIGN},
      {"right aligned at the left edge", {5, 5}, TPM_RIGHTALIGN},
  };
  for (const Case& c : cases) {
    RECT r{};
    Track(c.flags, c.at, [&](TrackedMenu& m) {
      GetWindowRect(m.Hwnd(), &r);
      m.Key(VK_ESCAPE);
    });
    EXPECT_GE(r.left, 0) << c.name;
    EXPECT_GE(r.top, 0) << c.name;
    EXPECT_LE(r.right, width) << c.name;
    EXPECT_LE(r.bottom, height) << c.name;
  }
  RECT flipped{};
  // Flags 0 mean left and top alignment, so the menu must flip: on a 1024 by 768 screen, its right
  // and bottom edges land on 1022 and 766.
  Track(0, POINT{width - 2, height - 2}, [&](TrackedMenu& m) {
    GetWindowRect(m.Hwnd(), &flipped);
    m.Key(VK_ESCAPE);
  });
  EXPECT_EQ(flipped.right, width - 2);  // left of the point, not pushed against the edge
  EXPECT_EQ(flipped.bottom, height - 2);
}

TEST_F(MenuTest, CascadeOpensOnHoverAndFromTheKeyboard) {
  CMenu menu;
  menu.LoadMenu(kCascadeMenu);
  CMenu* popup = menu.GetSubMenu(0);

  // The mouse rests on "More": its cascade opens and its item is clicked.
  driver.OnNextMenu([&](TrackedMenu& m) {
    // Item 1 is "More"; resting the mouse on it opens its cascade.
    platform::testing::Driver::PostMouse(WM_MOUSEMOVE, Centre(m.ItemRect(1)));
    driver.RunUntilIdle();
    const std::vector<HWND> open = MenuWindows(owner.m_hWnd);
    // Two menu windows are open: the first-level pop-up and the cascade.
    ASSERT_EQ(open.size(), 2u);
    RECT deep;
    ASSERT_TRUE(platform::ui::MenuItemScreenRect(open[1], 0, &deep));
    // The click happens on release, and the command is posted because TPM_RETURNCMD is not set;
    // that is why the queue is drained before Logged is checked.
    platform::testing::Driver::PostMouse(WM_LBUTTONDOWN, Centre(deep), MK_LBUTTON);
    platform::testing::Driver::PostMouse(WM_LBUTTONUP, Centre(deep), 0);
  });
  EXPECT_TRUE(popup->TrackPopupMenu(0, 200, 200, &owner));
  driver.RunUntilIdle();
  EXPECT_TRUE(owner.Logged("command " + std::to_string(kDeep)));

  // Down to "More", Right opens it with its first item hot, Enter chooses.
  driver.OnNextMenu([](TrackedMenu& m) {
    // Down, Down goes to About and then to More; Right opens the cascade with Deep hot; Enter
    // returns kDeep.
    for (UINT key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}) m.Key(key);
  });
  EXPECT_EQ(static_cast<UINT>(popup->TrackPopupMenu(TPM_RETURNCMD, 200, 200, &owner)), kDeep);
  // Left closes the cascade again; Escape then leaves the menu.
  driver.OnNextMenu([](TrackedMenu& m) {
    for (UINT key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_ESCAPE}) m.Key(key);
  });
  EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 200, 200, &owner), 0);
  // Neither the cascade nor the first-level window is left behind.
  EXPECT_TRUE(MenuWindows(owner.m_hWnd).empty());
}

TEST_F(MenuTest, SystemMenuItemsArriveAsSysCommand) {
  CMenu* system = owner.GetSystemMenu(FALSE);
  ASSERT_NE(system, nullptr);
  // A dialog can only be moved and closed.
  struct Standard {
    UINT command;
    bool enabled;
  };
  const Standard standard[] = {{SC_RESTORE, false}, {SC_MOVE, true},      {SC_SIZE, false},
                               {SC_MINIMIZE, false}, {SC_MAXIMIZE, false}, {SC_CLOSE, true}};
  for (const Standard& s : standard) {
    // 0xFFFFFFFF would mean the standard item is missing altogether; otherwise only the grayed bit
    // is compared.
    const UINT state = system->GetMenuState(s.command, MF_BYCOMMAND);
    ASSERT_NE(state, 0xFFFFFFFFu) << s.command;
    EXPECT_EQ((state & MF_GRAYED) == 0, s.enabled) << s.command;
  }
  system->AppendMenu(MF_SEPARATOR);
  system->AppendMenu(MF_STRING, kAboutBox, L"&About Updater...");
  // Asking again returns the same modified menu, not a fresh copy.
  EXPECT_EQ(owner.GetSystemMenu(FALSE), system);  // one menu per window

  // Alt+Space opens it; the appended item comes back as WM_SYSCOMMAND.
  HMENU opened = nullptr;
  driver.OnNextMenu([&](TrackedMenu& m) {
    opened = m.Menu();
    m.Choose(kAboutBox);
  });
  // Alt is held while Space is pressed, then released, as a user would do it.
  driver.KeyDown(VK_MENU);
  driver.KeyPress(VK_SPACE);
  driver.KeyUp(VK_MENU);
  EXPECT_EQ(opened, system->m_hMenu);
  EXPECT_TRUE(owner.Logged("syscommand " + std::to_string(kAboutBox)));

  // A right click on the caption opens it too; Close closes through WM_CLOSE.
  opened = nullptr;
  driver.OnNextMenu([&](TrackedMenu& m) {
    opened = m.Menu();
    m.Choose(SC_CLOSE);
  });
  RECT frame;
  GetWindowRect(owner.m_hWnd, &frame);
  // 40 pixels in and 8 pixels down from the frame's top-left corner falls inside the captioned
  // dialog's title bar.
  const POINT caption{frame.left + 40, frame.top + 8};
  platform::testing::Driver::PostMouse(WM_RBUTTONDOWN, caption, MK_RBUTTON);
  platform::testing::Driver::PostMouse(WM_RBUTTONUP, caption, 0);
  driver.RunUntilIdle();
  EXPECT_EQ(opened, system->m_hMenu);
  EXPECT_TRUE(owner.Logged("syscommand " + std::to_string(SC_CLOSE)));
  EXPECT_TRUE(owner.Logged("command " + std::to_string(IDCANCEL)));  // a dialog's WM_CLOSE

  // Reverting drops the program's items.
  EXPECT_EQ(owner.GetSystemMenu(TRUE), nullptr);
  EXPECT_EQ(owner.GetSystemMenu(FALSE)->GetMenuState(kAboutBox, MF_BYCOMMAND), 0xFFFFFFFFu);
}

// A plain window that records WM_CONTEXTMENU and keeps the focus itself.
class ContextWindow : public CWnd {
 public:
  std::vector<std::string> log;
  void OnContextMenu(CWnd* wnd, CPoint point) override {
    // A null wnd, or any window other than this one, is recorded as "child".
    log.push_back(std::string(wnd && wnd->m_hWnd == m_hWnd ? "self " : "child ") + std::to_string(point.x) + "," +
                  std::to_string(point.y));
  }
};

TEST_F(MenuTest, ContextMenuFromRightButtonOfAChildAndFromTheKeyboard) {
  ContextWindow window;
  ASSERT_TRUE(window.CreateEx(0, L"Window", L"", WS_POPUP | WS_VISIBLE, CRect(500, 400, 700, 500), nullptr, 0));
  CStatic child;
  ASSERT_TRUE(child.Create(L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 10, 60, 40), &window, 5));

  // The child sits at (10,10) inside a window at (500,400), so its point (5,6) is the screen point
  // 515,416. The static's WM_CONTEXTMENU reaches the parent with the child as wnd.
  driver.RightClickAt(child.m_hWnd, POINT{5, 6});
  window.SetFocus();
  driver.KeyDown(VK_SHIFT);
  driver.KeyPress(VK_F10);
  driver.KeyUp(VK_SHIFT);
  // Shift+F10 and the Apps key both report the focused window itself, at (-1,-1).
  driver.KeyPress(VK_APPS);
  EXPECT_EQ(window.log, std::vector<std::string>({"child 515,416", "self -1,-1", "self -1,-1"}));
}

// A caption-less window that moves when dragged anywhere, as the program's
// wizard does: it hands its own press on as a press on a caption.
class DraggedWindow : public CWnd {
 public:
  void OnLButtonDown(UINT flags, CPoint point) override {
    CWnd::OnLButtonDown(flags, point);
    // Handing on HTCAPTION starts the window's move loop, which follows the later moves until the
    // button is released.
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
  }
};

TEST_F(MenuTest, PressMoveReleaseMovesTheWindowByTheDelta) {
  struct Case {
    const char* name;
    DWORD style;
    POINT press;  // window coordinates
  };
  const Case cases[] = {
      {"caption-less, moved by the program", WS_POPUP | WS_VISIBLE, {50, 50}},
      {"pressed on its caption", WS_POPUP | WS_VISIBLE | WS_CAPTION, {60, 10}},
  };
  for (const Case& c : cases) {
    DraggedWindow window;
    ASSERT_TRUE(window.CreateEx(0, L"Window", L"", c.style, CRect(100, 100, 300, 250), nullptr, 0));
    // Window coordinates are offset by the window's origin at (100,100) to give a screen point.
    const POINT start{100 + c.press.x, 100 + c.press.y};
    using platform::testing::Driver;
    Driver::PostMouse(WM_LBUTTONDOWN, start, MK_LBUTTON);
    Driver::PostMouse(WM_MOUSEMOVE, POINT{start.x + 30, start.y + 20}, MK_LBUTTON);
    Driver::PostMouse(WM_MOUSEMOVE, POINT{start.x + 45, start.y - 15}, MK_LBUTTON);
    Driver::PostMouse(WM_LBUTTONUP, POINT{start.x + 45, start.y - 15}, 0);
    // After the release the mouse moves on its own.
    Driver::PostMouse(WM_MOUSEMOVE, POINT{start.x + 200, start.y + 200}, 0);
    driver.RunUntilIdle();
    RECT r;
    window.GetWindowRect(&r);
    // The last move before the release is +45,-15, so the window goes to 145,85 and keeps its 200
    // by 150 size; the move after the release does not move it.
    EXPECT_EQ(CRect(r), CRect(145, 85, 345, 235)) << c.name;
    // A nonnegative GetKeyState means the high "down" bit is clear.
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0) << c.name;  // the release was seen
  }
}

}  // namespace
