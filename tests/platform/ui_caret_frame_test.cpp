// The caret as a record of the focus, the scroll-arrow frame controls, and
// window classes registered by their properties.
#include <functional>

#include "platform/gdi/sys_colors.h"
#include "platform/ui/caret.h"
#include "platform/ui/cursor.h"
#include "platform/ui/frame_control.h"
#include "platform/ui/paint_dc.h"
#include "tests/platform/ui_fixture.h"

namespace caret_frame_test {
namespace {

using fixture::UiTest;

// A pop-up that paints itself with the given painter.
class Painted : public CWnd {
 public:
  // Set before CreateEx. OnPaint calls it after the white fill, and an empty function is skipped.
  std::function<void(CDC&)> paint;
  void OnPaint() override {
    CPaintDC dc(this);
    // The white background makes any pixel that DrawFrameControl paints stand out.
    dc.FillSolidRect(0, 0, 60, 40, RGB(255, 255, 255));
    if (paint) paint(dc);
  }
};

TEST_F(UiTest, TheThreadsCaretBelongsToOneWindowAndGoesWithIt) {
  CWnd first, second;
  ASSERT_TRUE(first.CreateEx(0, L"Window", L"", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
  ASSERT_TRUE(second.CreateEx(0, L"Window", L"", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
  // Before any CreateCaret there is no caret, so DestroyCaret fails.
  EXPECT_EQ(platform::ui::CaretWindow(), nullptr);
  EXPECT_FALSE(DestroyCaret());

  ASSERT_TRUE(CreateCaret(first.GetSafeHwnd(), nullptr, 1, 17));
  EXPECT_EQ(platform::ui::CaretWindow(), first.GetSafeHwnd());
  EXPECT_EQ(platform::ui::CaretSize().cy, 17);
  EXPECT_FALSE(platform::ui::CaretShown()) << "created hidden";
  // ShowCaret names a window, and it fails for one that does not own the caret.
  EXPECT_FALSE(ShowCaret(second.GetSafeHwnd())) << "another window's";
  EXPECT_TRUE(ShowCaret(first.GetSafeHwnd()));
  EXPECT_TRUE(platform::ui::CaretShown());
  // A null window hides the thread's caret, whichever window owns it.
  EXPECT_TRUE(HideCaret(nullptr));
  EXPECT_FALSE(platform::ui::CaretShown());

  ASSERT_TRUE(CreateCaret(second.GetSafeHwnd(), nullptr, 2, 10));  // one per thread: it moves
  EXPECT_EQ(platform::ui::CaretWindow(), second.GetSafeHwnd());
  EXPECT_TRUE(DestroyCaret());
  EXPECT_EQ(platform::ui::CaretWindow(), nullptr);

  ASSERT_TRUE(CreateCaret(first.GetSafeHwnd(), nullptr, 1, 17));
  // Destroying the owner window destroys the caret too, so the next DestroyCaret has nothing left
  // to destroy.
  first.DestroyWindow();
  EXPECT_EQ(platform::ui::CaretWindow(), nullptr) << "gone with its window";
  EXPECT_FALSE(DestroyCaret());
  second.DestroyWindow();
}

TEST_F(UiTest, TheComboDropButtonIsRaisedPressedOrGreyed) {
  struct Case {
    const char* name;
    UINT state;
    COLORREF corner;  // the face's top-left pixel
    bool arrowBlack;  // the arrow's centre in the button text colour; else greyed
  };
  const Case cases[] = {
      {"raised", DFCS_SCROLLCOMBOBOX, GetSysColor(COLOR_BTNFACE), true},
      {"pushed", DFCS_SCROLLCOMBOBOX | DFCS_PUSHED, GetSysColor(COLOR_BTNSHADOW), true},
      {"flat", DFCS_SCROLLCOMBOBOX | DFCS_FLAT, GetSysColor(COLOR_BTNSHADOW), true},
      {"inactive", DFCS_SCROLLCOMBOBOX | DFCS_INACTIVE, GetSysColor(COLOR_BTNFACE), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Painted window;
    // The button is 17 by 21 pixels. Its centre, (10+27)/2 and (10+31)/2 rounded down, is (18,
    // 20), where the arrow is sampled.
    RECT button{10, 10, 27, 31};
    BOOL drawn = FALSE;
    window.paint = [&](CDC& dc) { drawn = DrawFrameControl(dc.GetSafeHdc(), &button, DFC_SCROLL, c.state); };
    ASSERT_TRUE(window.CreateEx(0, L"Window", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 40), nullptr, 0));
    // Painting happens only when messages are pumped, so drawn is set only after this.
    driver.RunUntilIdle();
    EXPECT_TRUE(drawn);
    EXPECT_NE(driver.PixelAt(window.GetSafeHwnd(), CPoint(10, 10)), RGB(255, 255, 255));
    // For the raised and inactive rows, the corner is only checked to differ from white.
    if (c.corner == GetSysColor(COLOR_BTNSHADOW)) {
      EXPECT_EQ(driver.PixelAt(window.GetSafeHwnd(), CPoint(10, 10)), c.corner);
    }
    // Pushed and flat buttons draw the arrow one pixel right and down, so the sample moves with
    // it: (18, 20) becomes (19, 21).
    const int pressShift = (c.state & (DFCS_PUSHED | DFCS_FLAT)) ? 1 : 0;
    const COLORREF arrow = driver.PixelAt(window.GetSafeHwnd(), CPoint(18 + pressShift, 20 + pressShift));
    EXPECT_EQ(arrow == GetSysColor(COLOR_BTNTEXT), c.arrowBlack);
    // Even greyed, the arrow is drawn in a colour unlike the face.
    EXPECT_NE(arrow, GetSysColor(COLOR_BTNFACE));
    window.DestroyWindow();
  }
  RECT rect{0, 0, 10, 10};
  // A null DC makes the call fail without drawing.
  EXPECT_FALSE(DrawFrameControl(nullptr, &rect, DFC_SCROLL, DFCS_SCROLLDOWN));
}

TEST_F(UiTest, AWindowClassIsRegisteredOncePerSetOfProperties) {
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  const std::wstring first = AfxRegisterWndClass(CS_DBLCLKS, arrow);
  // The same style and cursor give the same class name back, and a different style gives a new
  // one.
  EXPECT_EQ(first, AfxRegisterWndClass(CS_DBLCLKS, arrow));
  EXPECT_NE(first, AfxRegisterWndClass(0, arrow));
  EXPECT_EQ(first.rfind(L"Afx:", 0), 0u);
  WNDCLASSW info;
  // A null instance still finds the registered class, and the class keeps the requested style.
  ASSERT_TRUE(GetClassInfoW(nullptr, first.c_str(), &info));
  EXPECT_EQ(info.style, CS_DBLCLKS);
  CWnd window;
  // The returned name can be used at once to create a window.
  EXPECT_TRUE(window.CreateEx(0, first.c_str(), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  window.DestroyWindow();
}

}  // namespace
}  // namespace caret_frame_test
