// Stock cursors, the cursor chosen through WM_SETCURSOR, and the wait cursor.
#include <memory>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/cursor.h"
#include "platform/ui/display.h"
#include "tests/platform/ui_fixture.h"

namespace {

// A headless display that records the cursor changes it is told of.
class CursorDisplay : public platform::ui::Display {
 public:
  // Each change is appended in order, so a test can check either the last cursor shown or the
  // whole sequence of changes.
  std::vector<HCURSOR> changes;
  void CursorChanged(HCURSOR cursor) override { changes.push_back(cursor); }
};

// Loads a system cursor by its stock id, passing no instance.
HCURSOR Stock(const wchar_t* name) { return LoadCursor(nullptr, name); }

// A parent that shows the wait cursor over itself and its children while busy,
// as the program does while it works.
class BusyParent : public CWnd {
 public:
  // While false, the parent leaves WM_SETCURSOR to the default handling, so a child's class cursor
  // or the arrow shows.
  bool busy = false;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override {
    if (!busy) return CWnd::OnSetCursor(wnd, hitTest, message);
    // Returning TRUE after setting the wait cursor ends the request; the cases below expect this
    // to hold over every child, the disabled one included.
    SetCursor(Stock(IDC_WAIT));
    return TRUE;
  }
};

class CursorTest : public fixture::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Each test starts from the arrow, so the first SetCursor in a test returns it.
    SetCursor(Stock(IDC_ARROW));
    // The display is installed before any window exists, so every later cursor change is recorded.
    platform::ui::SetDisplay(display);
    WNDCLASSW hand{};
    hand.lpfnWndProc = DefWindowProcW;
    hand.hCursor = Stock(IDC_HAND);
    hand.lpszClassName = L"CursorTestHand";
    RegisterClassW(&hand);  // once per run; later calls find it registered

    // A visible pop-up at screen (100,100), 300 by 200 pixels, that holds the three children
    // below.
    ASSERT_TRUE(parent.CreateEx(0, L"Window", L"", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
    ASSERT_TRUE(button.Create(L"Go", WS_CHILD | WS_VISIBLE, CRect(10, 10, 80, 40), &parent, 1));
    // A disabled child, to show that the parent still chooses the cursor over it.
    ASSERT_TRUE(disabled.Create(L"No", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(10, 50, 80, 80), &parent, 2));
    // This child's class carries the hand cursor, the case where a class cursor would otherwise
    // win.
    ASSERT_TRUE(handChild.Create(L"CursorTestHand", L"", WS_CHILD | WS_VISIBLE, CRect(100, 10, 180, 80), &parent, 3));
  }
  void TearDown() override {
    while (platform::ui::WaitCursorCount() > 0) platform::ui::EndWaitCursor();
    platform::ui::SetDisplay(nullptr);
  }

  // The cursor after the mouse moved onto window, starting from another one
  // so that a change shows.
  HCURSOR CursorOver(HWND window) {
    // The cross is none of the cursors the tests expect, so a match afterwards proves the move
    // changed the cursor.
    SetCursor(Stock(IDC_CROSS));
    driver.MoveMouse(window, POINT{3, 3});
    // The display must have been told of the cursor that ended up showing.
    EXPECT_EQ(display->changes.back(), GetCursor());
    return GetCursor();
  }

  std::shared_ptr<CursorDisplay> display = std::make_shared<CursorDisplay>();
  BusyParent parent;
  CButton button;
  CButton disabled;
  CWnd handChild;
};

TEST_F(CursorTest, StockCursorsAndTheirNames) {
  struct Case {
    const wchar_t* id;
    const char* name;
  };
  const Case cases[] = {{IDC_ARROW, "default"}, {IDC_WAIT, "wait"},       {IDC_IBEAM, "text"},
                        {IDC_HAND, "pointer"},  {IDC_APPSTARTING, "progress"}, {IDC_SIZEALL, "move"},
                        {IDC_NO, "not-allowed"}};
  std::vector<HCURSOR> seen;
  for (const Case& c : cases) {
    HCURSOR cursor = Stock(c.id);
    ASSERT_NE(cursor, nullptr) << c.name;
    EXPECT_STREQ(platform::ui::CursorName(cursor), c.name);
    // No two stock ids may share a handle, or the names could not tell them apart.
    EXPECT_EQ(std::find(seen.begin(), seen.end(), cursor), seen.end()) << c.name;
    seen.push_back(cursor);
  }
  // Seven is no stock id here, so no cursor is loaded.
  EXPECT_EQ(LoadCursor(nullptr, reinterpret_cast<const wchar_t*>(std::uintptr_t{7})), nullptr);
  EXPECT_STREQ(platform::ui::CursorName(nullptr), "none");
}

TEST_F(CursorTest, SetCursorReturnsThePreviousAndTellsTheDisplayOfChanges) {
  display->changes.clear();
  EXPECT_EQ(SetCursor(Stock(IDC_WAIT)), Stock(IDC_ARROW));
  // Setting the cursor already shown still returns it, but the check below shows the display is
  // not told again.
  EXPECT_EQ(SetCursor(Stock(IDC_WAIT)), Stock(IDC_WAIT));
  EXPECT_EQ(SetCursor(nullptr), Stock(IDC_WAIT));
  EXPECT_EQ(GetCursor(), nullptr);
  // Only the two real changes are recorded: arrow to wait, then wait to none.
  EXPECT_EQ(display->changes, std::vector<HCURSOR>({Stock(IDC_WAIT), nullptr}));
}

TEST_F(CursorTest, ParentAnsweringWmSetCursorKeepsTheWaitCursor) {
  struct Case {
    const char* where;
    HWND window;
    bool busy;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"button, idle", button.m_hWnd, false, IDC_ARROW},
      {"button, busy", button.m_hWnd, true, IDC_WAIT},
      {"disabled button, busy", disabled.m_hWnd, true, IDC_WAIT},
      {"disabled button, idle", disabled.m_hWnd, false, IDC_ARROW},
      {"class with a cursor, idle", handChild.m_hWnd, false, IDC_HAND},
      {"class with a cursor, busy", handChild.m_hWnd, true, IDC_WAIT},
      {"parent itself, busy", parent.m_hWnd, true, IDC_WAIT},
  };
  for (const Case& c : cases) {
    parent.busy = c.busy;
    EXPECT_EQ(CursorOver(c.window), Stock(c.expected)) << c.where;
  }
  // Over a caption the arrow shows.
  CWnd captioned;
  // The window's top edge is at y 100, so the point (600,110) falls in its caption band rather
  // than its client area.
  ASSERT_TRUE(captioned.CreateEx(0, L"CursorTestHand", L"", WS_POPUP | WS_VISIBLE | WS_CAPTION,
                                 CRect(500, 100, 700, 300), nullptr, 0));
  SetCursor(Stock(IDC_CROSS));
  platform::testing::Driver::PostMouse(WM_MOUSEMOVE, POINT{600, 110});
  driver.RunUntilIdle();
  EXPECT_EQ(GetCursor(), Stock(IDC_ARROW));
}

TEST_F(CursorTest, WaitCursorCountsNestedCallsAndWinsOverClassCursors) {
  // BeginWaitCursor shows the wait cursor at once, without waiting for the mouse to move.
  parent.BeginWaitCursor();
  EXPECT_EQ(GetCursor(), Stock(IDC_WAIT));
  {
    CWaitCursor inner;
    // The nested CWaitCursor raises the count from one to two.
    EXPECT_EQ(platform::ui::WaitCursorCount(), 2);
    EXPECT_EQ(CursorOver(handChild.m_hWnd), Stock(IDC_WAIT));
    SetCursor(Stock(IDC_ARROW));  // a dialog took it away
    // Restore puts the wait cursor back while the count is above zero.
    inner.Restore();
    EXPECT_EQ(GetCursor(), Stock(IDC_WAIT));
  }
  // The inner object's destructor lowers the count to one, so the wait cursor still wins over the
  // hand class.
  EXPECT_EQ(CursorOver(handChild.m_hWnd), Stock(IDC_WAIT));
  parent.EndWaitCursor();
  EXPECT_EQ(platform::ui::WaitCursorCount(), 0);
  EXPECT_EQ(GetCursor(), Stock(IDC_ARROW));  // what showed before the first Begin
  EXPECT_EQ(CursorOver(handChild.m_hWnd), Stock(IDC_HAND));
  parent.EndWaitCursor();  // unbalanced: harmless
  EXPECT_EQ(platform::ui::WaitCursorCount(), 0);
}

}  // namespace
