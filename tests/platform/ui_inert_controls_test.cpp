// The rich edit box and browser host stand-ins: they keep text and paint a
// plain white area, the rich edit box with its text on it.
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
    const platform::Surface& surface = driver.Snapshot(top.m_hWnd);
    RECT r;
    GetWindowRect(control, &r);
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) ink += surface.GetPixel(x, y) != RGB(255, 255, 255);
    }
    return ink;
  }

  CWnd top;
};

TEST_F(InertControlsTest, KeepTextAndPaintAPlainBox) {
  struct Case {
    const wchar_t* className;
    bool showsText;
  };
  const Case cases[] = {
      {L"RichEdit20W", true},
      {L"RichEdit50W", true},
      {L"RICHEDIT50W", true},
      {L"AtlAxWin", false},
      {L"{8856F961-340A-11D0-A96B-00C04FD705A2}", false},
  };
  int id = 10;
  for (const Case& c : cases) {
    HWND control = CreateWindowExW(0, c.className, L"Custom1", WS_CHILD | WS_VISIBLE, 10, 10, 200, 100, top.m_hWnd,
                                   reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id++)), nullptr, nullptr);
    ASSERT_NE(control, nullptr) << c.className;
    SetWindowTextW(control, L"Hello there");
    EXPECT_EQ(platform::testing::Driver::Text(control), L"Hello there") << c.className;
    EXPECT_EQ(InkPixels(control) > 0, c.showsText) << c.className;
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

}  // namespace
