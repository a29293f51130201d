// The rich edit box and browser host stand-ins: they keep text; the rich edit
// box paints a white area with its text on it, the empty browser host nothing.
#include "platform/gdi/surface.h"
#include "platform/ui/inert_controls.h"
#include "tests/platform/ui_fixture.h"

namespace {

class InertControlsTest : public fixture::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(top.CreateEx(0, L"Window", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  }

  // How many pixels of the control differ from white.
  int InkPixels(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    return InkPixels(r);
  }
  int InkPixels(const RECT& r) {
    const platform::Surface& surface = driver.Snapshot(top.m_hWnd);
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) ink += surface.GetPixel(x, y) != RGB(255, 255, 255);
    }
    return ink;
  }

  CWnd top;
};

TEST_F(InertControlsTest, KeepTextAndShowItOnlyInTheRichEditBox) {
  struct Case {
    const wchar_t* className;
    bool showsText;  // else it paints nothing at all
  };
  const Case cases[] = {
      {L"RichEdit20W", true},
      {L"RichEdit50W", true},
      {L"RICHEDIT50W", true},
      {L"AtlAxWin", false},
      {L"{8856F961-340A-11D0-A96B-00C04FD705A2}", false},
  };
  int id = 10;
  RECT area{10, 10, 210, 110};
  ClientToScreen(top.m_hWnd, reinterpret_cast<POINT*>(&area.left));
  ClientToScreen(top.m_hWnd, reinterpret_cast<POINT*>(&area.right));
  for (const Case& c : cases) {
    const int beneath = InkPixels(area);
    HWND control = CreateWindowExW(0, c.className, L"Custom1", WS_CHILD | WS_VISIBLE, 10, 10, 200, 100, top.m_hWnd,
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id++)), nullptr, nullptr);
    ASSERT_NE(control, nullptr) << c.className;
    SetWindowTextW(control, L"Hello there");
    EXPECT_EQ(platform::testing::Driver::Text(control), L"Hello there") << c.className;
    if (c.showsText) {
      EXPECT_GT(InkPixels(control), 0) << c.className;
    } else {
      EXPECT_EQ(InkPixels(control), beneath) << c.className;
    }
    // Input does nothing.
    driver.Click(control);
    EXPECT_EQ(platform::testing::Driver::Text(control), L"Hello there") << c.className;
    DestroyWindow(control);
  }
}

TEST_F(InertControlsTest, RichEditHasItsMfcClass) {
  CRichEditCtrl edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 100, 50), &top, 3));
  HWND other = CreateWindowExW(0, L"RICHEDIT50W", L"", WS_CHILD, 0, 60, 100, 50, top.m_hWnd, nullptr, nullptr, nullptr);
  EXPECT_NE(dynamic_cast<CRichEditCtrl*>(CWnd::FromHandle(other)), nullptr);
}

// An empty browser host over other content leaves it visible and lets the
// mouse through.
TEST_F(InertControlsTest, TheBrowserHostShowsWhatLiesBeneath) {
  CStatic text;
  ASSERT_TRUE(text.Create(L"Beneath", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &top, 20));
  const int ink = InkPixels(text.m_hWnd);
  ASSERT_GT(ink, 0);
  HWND browser = CreateWindowExW(0, L"{8856F961-340A-11D0-A96B-00C04FD705A2}", L"", WS_CHILD | WS_VISIBLE, 0, 0,
                                 300, 200, top.m_hWnd, nullptr, nullptr, nullptr);
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(InkPixels(text.m_hWnd), ink);
  POINT inside{20, 20};
  ClientToScreen(top.m_hWnd, &inside);
  EXPECT_NE(WindowFromPoint(inside), browser);
}

}  // namespace
