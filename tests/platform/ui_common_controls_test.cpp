// Spin controls, scroll bars, tooltips, image lists and bitmap buttons as the
// program and its user meet them.
#include <string>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/sys_colors.h"
#include "platform/testing/debug_checks.h"
#include "platform/ui/common_controls.h"
#include "tests/platform/ui_fixture.h"

namespace common_controls_test {

using fixture::UiTest;
using Log = std::vector<std::string>;
using platform::testing::Driver;

// Resource id under which SetUp registers kTemplateData and creates the dialog; the control ids
// below are what the tests pass to Item() and GetDlgItem.
constexpr UINT kTemplate = 9101;
constexpr int kEdit = 2001;
constexpr int kSpin = 2002;
constexpr int kScroll = 2003;
constexpr int kBitmapButton = 2004;
constexpr int kTipButton = 2005;

// The edit comes just before the up-down control, so UDS_AUTOBUDDY makes the edit its buddy.
// UDS_SETBUDDYINT makes the spin write its position into that edit, UDS_ALIGNRIGHT moves it into
// the edit's right end, and UDS_ARROWKEYS lets Up and Down in the edit step it. The owner-drawn
// button is the one CBitmapButton paints.
const platform::ui::DialogItemTemplate kItems[] = {
    {L"Edit", kEdit, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 10, 10, 50, 12, L""},
    {L"msctls_updown32", kSpin, WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 60, 10,
     10, 12, L""},
    {L"ScrollBar", kScroll, WS_VISIBLE | SBS_VERT, 150, 10, 10, 100, L""},
    {L"Button", kBitmapButton, WS_VISIBLE | BS_OWNERDRAW, 10, 40, 30, 20, L""},
    {L"Button", kTipButton, WS_VISIBLE, 10, 80, 40, 14, L"Tip"},
};
// Coordinates are dialog units, turned into pixels through the base units of the named font and
// size; AnAlignedSpinTakesTheRightEndOfItsBuddy repeats that conversion to predict pixel
// rectangles.
const platform::ui::DialogTemplate kTemplateData{kTemplate, WS_POPUP | WS_BORDER, 0, 0, 200, 130, L"Arial", 10,
                                                 L"Common", kItems};

// Records the notifications of its controls; moves the scroll bar as a
// program does when asked to.
class CommonDialog : public CDialog {
 public:
  CommonDialog() : CDialog(kTemplate) {}

  Log log;
  CSpinButtonCtrl spin;
  CScrollBar scroll;
  CBitmapButton bitmapButton;
  CToolTipCtrl tip;
  // Returned as the UDN_DELTAPOS result. Any non-zero value refuses the step, so the spin neither
  // writes the buddy nor moves.
  LRESULT refuseDelta = 0;
  // One entry per UDN_DELTAPOS, stamped with the platform clock, so the hold test can check the
  // repeat timing and the step size the acceleration table chose.
  std::vector<std::pair<std::uint64_t, int>> deltas;  // clock time, step
  // Runs after each EN_CHANGE from the edit has been logged; a test can set the spin from inside
  // it to check that the buddy update does not loop.
  std::function<void()> onEditChange;
  // Off by default, so a scroll bar keeps its position however it is clicked. Only the test of
  // holding the track turns this on, so that the thumb moves toward the mouse.
  bool followScroll = false;

  // Binds the spin, scroll bar and bitmap button to their dialog items. The edit is not bound:
  // tests reach it through its handle. The tooltip is not bound either, since it is created
  // separately in ToolTipTest.
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kSpin, spin);
    DDX_Control(dx, kScroll, scroll);
    DDX_Control(dx, kBitmapButton, bitmapButton);
  }
  // The tooltip sees the mouse only through RelayEvent. The m_hWnd check skips relaying in
  // fixtures that never create the tip.
  BOOL PreTranslateMessage(MSG* msg) override {
    if (tip.m_hWnd) tip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
  }
  BOOL OnNotify(WPARAM w, LPARAM l, LRESULT* result) override {
    // Only hdr, the first member shared by every notification header, is read before the code
    // check, so other notifications pass to the base class untouched.
    auto* nm = reinterpret_cast<NMUPDOWN*>(l);
    if (nm->hdr.code != UDN_DELTAPOS) return CDialog::OnNotify(w, l, result);
    // Logs the position before the step and the step itself; for a click from 10 this gives "delta
    // 10 1".
    log.push_back("delta " + std::to_string(nm->iPos) + " " + std::to_string(nm->iDelta));
    deltas.emplace_back(platform::Now(), nm->iDelta);
    *result = refuseDelta;
    // Returning TRUE reports the notification as handled, so the value stored in result reaches
    // the spin.
    return TRUE;
  }
  BOOL OnCommand(WPARAM w, LPARAM l) override {
    if (LOWORD(w) == kEdit && HIWORD(w) == EN_CHANGE) {
      // Logs the buddy's text as it reads after each change, so the order of "change" lines shows
      // every write the spin made to the edit.
      log.push_back("change " + GetDlgItem(kEdit)->GetWindowText().ToUtf8());
      if (onEditChange) onEditChange();
      return TRUE;
    }
    return CDialog::OnCommand(w, l);
  }
  // The bar is null for a window's own scroll bar and is logged as id 0. The logged code is the
  // Win32 SB_ value: 4 is SB_THUMBPOSITION, 5 SB_THUMBTRACK and 8 SB_ENDSCROLL.
  void OnVScroll(UINT code, UINT pos, CWnd* bar) override {
    log.push_back("vscroll " + std::to_string(bar ? bar->GetDlgCtrlID() : 0) + " " + std::to_string(code) + " " +
                  std::to_string(pos));
    // Moves the bar only when it is the bound control, so the spin's vertical scroll messages are
    // logged but never followed.
    if (followScroll && bar == &scroll) Follow(code, static_cast<int>(pos));
  }

 private:
  // Line and page codes move the current position by a fixed amount and rely on SetScrollPos
  // clamping at the ends. A page is ten here, matching the page that ScrollBarTest sets up. The
  // thumb track code jumps straight to the reported position.
  void Follow(UINT code, int pos) {
    struct Move {
      UINT code;
      int by;
    };
    // Any code not in the table and not SB_THUMBTRACK (SB_ENDSCROLL, for example) leaves the
    // position alone.
    static constexpr Move kMoves[] = {{SB_LINEUP, -1}, {SB_LINEDOWN, 1}, {SB_PAGEUP, -10}, {SB_PAGEDOWN, 10}};
    for (const Move& m : kMoves) {
      if (m.code == code) scroll.SetScrollPos(scroll.GetScrollPos() + m.by);
    }
    if (code == SB_THUMBTRACK) scroll.SetScrollPos(pos);
  }
};

// Creates and shows the dialog once for each test, with an empty log, and offers helpers that turn
// control ids into handles, sizes and screen points for the driver.
class CommonControls : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    platform::ui::RegisterDialogTemplate(kTemplateData);
    // The template must be registered before Create, because Create looks it up by kTemplate.
    ASSERT_TRUE(dlg.Create(kTemplate));
    dlg.ShowWindow(SW_SHOW);
    driver.RunUntilIdle();
    // Discards whatever creating and showing the controls logged, so each test's log starts with
    // its own actions.
    dlg.log.clear();
  }
  HWND Item(int id) { return ::GetDlgItem(dlg.m_hWnd, id); }
  CString EditText() { return Driver::Text(Item(kEdit)); }
  // The client rectangle starts at 0,0, so its right and bottom edges are the width and the
  // height.
  SIZE ClientSize(int id) {
    RECT rc;
    ::GetClientRect(Item(id), &rc);
    return SIZE{rc.right, rc.bottom};
  }
  // The driver posts mouse messages in screen coordinates, so client points are converted first.
  POINT Screen(HWND hwnd, POINT client) {
    ::ClientToScreen(hwnd, &client);
    return client;
  }
  // The up arrow is the top half of the spin, the down arrow the bottom half.
  POINT UpArrow() { return POINT{ClientSize(kSpin).cx / 2, 2}; }
  // Two pixels in from the top and three up from the bottom keep the click inside an arrow half,
  // clear of the edge.
  POINT DownArrow() { return POINT{ClientSize(kSpin).cx / 2, ClientSize(kSpin).cy - 3}; }

  // The dialog is a member, so it lives as long as the fixture and is created again for every
  // test.
  CommonDialog dlg;
};

// Up-down control.

TEST_F(CommonControls, SpinPositionsAreClampedToTheRangeAndShownInTheBuddy) {
  struct Case {
    int lower;
    int upper;
    int set;
    int expected;
  };
  // An inverted range 60..3 still clamps 80 to 60, the larger end. Each case also checks that the
  // buddy shows the clamped number, because of UDS_SETBUDDYINT.
  const Case cases[] = {
      {3, 60, 30, 30}, {3, 60, 80, 60}, {3, 60, -5, 3}, {3, 60, 3, 3},
      {60, 3, 80, 60},  // an inverted range clamps the same way
      {-100, 100, -40, -40},
  };
  for (const Case& c : cases) {
    dlg.spin.SetRange32(c.lower, c.upper);
    dlg.spin.SetPos32(c.set);
    EXPECT_EQ(c.expected, dlg.spin.GetPos32()) << c.lower << ".." << c.upper << " set " << c.set;
    EXPECT_EQ(CString(std::to_wstring(c.expected)), EditText()) << c.set;
  }
  dlg.spin.SetRange(3, 60);
  dlg.spin.SetPos(30);
  // The 16-bit SetPos returns the earlier position, 30, while clamping 1000 to the upper end, 60.
  EXPECT_EQ(30, dlg.spin.SetPos(1000));  // answers the previous position
  EXPECT_EQ(CString(L"60"), EditText());
  int lower = 0;
  int upper = 0;
  dlg.spin.GetRange(lower, upper);
  EXPECT_EQ(3, lower);
  EXPECT_EQ(60, upper);
}

TEST_F(CommonControls, GetPosReadsTheBuddyAndFlagsTextThatIsNoNumberInRange) {
  dlg.spin.SetRange32(3, 60);
  dlg.spin.SetPos32(20);
  struct Case {
    const wchar_t* text;
    int pos;
    bool error;
  };
  // The cases run in order. "42" sets the remembered value, and every invalid text after it
  // ("abc", "70" above 60, an empty string, "4 2" and "-3" below 3) reports 42 with the error flag
  // set. Only "3" is a new valid value.
  const Case cases[] = {
      {L"42", 42, false}, {L"abc", 42, true}, {L"70", 42, true}, {L"", 42, true},
      {L"4 2", 42, true}, {L"-3", 42, true},  {L"3", 3, false},
  };
  for (const Case& c : cases) {
    ::SetWindowTextW(Item(kEdit), c.text);
    // GetPos packs its answer: the low word holds the position, and a non-zero high word means the
    // buddy text was not a number in range. The low word is cast to short to keep its sign.
    const auto result = static_cast<std::uint32_t>(dlg.spin.GetPos());
    EXPECT_EQ(c.pos, static_cast<short>(LOWORD(result))) << CString(c.text).ToUtf8();
    EXPECT_EQ(c.error, HIWORD(result) != 0) << CString(c.text).ToUtf8();
    BOOL error = FALSE;
    EXPECT_EQ(c.pos, dlg.spin.GetPos32(&error));
    EXPECT_EQ(c.error, error != FALSE);
  }
  // In base 16 the buddy shows and takes hex numbers.
  EXPECT_EQ(10, dlg.spin.SetBase(16));
  // SetBase returned the earlier base, 10. In base 16 the spin writes 42 as "0x002A".
  dlg.spin.SetPos32(42);
  EXPECT_EQ(CString(L"0x002A"), EditText());
  ::SetWindowTextW(Item(kEdit), L"0x1f");
  // In base 16 the buddy text "0x1f" reads back as 31.
  EXPECT_EQ(31, dlg.spin.GetPos32());
}

TEST_F(CommonControls, ABuddyChangeHandlerThatSetsThePositionAgainComesToRest) {
  dlg.spin.SetRange32(3, 60);
  dlg.spin.SetPos32(20);
  // Trace: "70" is out of range, so GetPos gives the last good value, 20, with the error bit set.
  // SetPos32(20) writes "20", which raises a second EN_CHANGE. That change reads 20 again, and
  // this time the text already says 20, so nothing more is written and the loop stops.
  dlg.onEditChange = [&] { dlg.spin.SetPos32(static_cast<short>(LOWORD(static_cast<std::uint32_t>(dlg.spin.GetPos())))); };
  dlg.log.clear();
  ::SetWindowTextW(Item(kEdit), L"70");  // out of range: the handler puts the last good value back
  EXPECT_EQ((Log{"change 70", "change 20"}), dlg.log);
  EXPECT_EQ(CString(L"20"), EditText());
  dlg.log.clear();
  // Setting a position that the text already shows sends no EN_CHANGE, and that is what makes the
  // handler above come to rest.
  dlg.spin.SetPos32(20);  // the text already says so: nothing is written
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(CommonControls, ClickingAnArrowAsksTheParentThenUpdatesTheBuddyThenReportsThePosition) {
  dlg.spin.SetRange32(3, 60);
  dlg.spin.SetPos32(10);
  dlg.log.clear();
  driver.ClickAt(Item(kSpin), UpArrow());
  // The expected order is the parent's approval (delta), then the buddy write (change), then
  // SB_THUMBPOSITION (4) and SB_ENDSCROLL (8), both carrying the new position.
  EXPECT_EQ((Log{"delta 10 1", "change 11", "vscroll 2002 4 11", "vscroll 2002 8 11"}), dlg.log);
  EXPECT_EQ(CString(L"11"), EditText());

  dlg.log.clear();
  dlg.refuseDelta = 1;
  driver.ClickAt(Item(kSpin), DownArrow());
  // With the step refused there is no "change" line and the position stays at 11, but the scroll
  // messages are still sent.
  EXPECT_EQ((Log{"delta 11 -1", "vscroll 2002 4 11", "vscroll 2002 8 11"}), dlg.log);

  // The up arrow moves toward the upper end even when it is the smaller one.
  dlg.refuseDelta = 0;
  // In the range 60..3 the upper end is 3, so the up arrow moves 11 to 10.
  dlg.spin.SetRange32(60, 3);
  dlg.log.clear();
  driver.ClickAt(Item(kSpin), UpArrow());
  EXPECT_EQ(CString(L"10"), EditText());

  // At the end the position stays, unless the spin wraps.
  dlg.spin.SetRange32(3, 60);
  dlg.spin.SetPos32(60);
  driver.ClickAt(Item(kSpin), UpArrow());
  EXPECT_EQ(60, dlg.spin.GetPos32());
  // UDS_WRAP is added at run time; the next up click past 60 wraps to the lower end, 3.
  dlg.spin.ModifyStyle(0, UDS_WRAP);
  driver.ClickAt(Item(kSpin), UpArrow());
  EXPECT_EQ(3, dlg.spin.GetPos32());
}

// The position starts at 10, but the click reads the typed 33 from the buddy first and steps from
// there to 34.
TEST_F(CommonControls, ArrowStepsStartFromTheNumberTypedIntoTheBuddy) {
  dlg.spin.SetRange32(3, 60);
  dlg.spin.SetPos32(10);
  ::SetWindowTextW(Item(kEdit), L"33");
  driver.ClickAt(Item(kSpin), UpArrow());
  EXPECT_EQ(CString(L"34"), EditText());
}

TEST_F(CommonControls, HoldingAnArrowRepeatsAndAcceleratesByTheTable) {
  dlg.spin.SetRange32(0, 100000);
  dlg.spin.SetPos32(0);
  // Each UDACCEL gives seconds held and a step. The test expects a step of 10 for deltas less than
  // two seconds after the press and 100 after that.
  UDACCEL accel[] = {{1, 10}, {2, 100}};
  dlg.spin.SetAccel(2, accel);
  const POINT up = Screen(Item(kSpin), UpArrow());
  const std::uint64_t start = platform::Now();
  Driver::PostMouse(WM_LBUTTONDOWN, up, MK_LBUTTON);
  // Holds for 2.25 seconds of driver time, long enough to pass the two-second change of step.
  driver.RunFor(2250);
  Driver::PostMouse(WM_LBUTTONUP, up, 0);
  driver.RunUntilIdle();
  ASSERT_GE(dlg.deltas.size(), 3u);
  // The first step comes at once; the first repeat comes 500 ms later and then repeats follow 100
  // ms apart, so the third delta is at 600 ms.
  EXPECT_EQ(start, dlg.deltas[0].first);
  EXPECT_EQ(start + 500, dlg.deltas[1].first);  // the first repeat waits longer
  EXPECT_EQ(start + 600, dlg.deltas[2].first);
  for (const auto& [time, step] : dlg.deltas) EXPECT_EQ(time - start < 2000 ? 10 : 100, step) << time - start;
  EXPECT_EQ(100, dlg.deltas.back().second);
  EXPECT_EQ("vscroll 2002 8 " + std::to_string(dlg.spin.GetPos32()), dlg.log.back());
  const std::size_t steps = dlg.deltas.size();
  // A further second after release must add no deltas, which shows the repeat stopped with the
  // button-up.
  driver.RunFor(1000);
  EXPECT_EQ(steps, dlg.deltas.size());  // released: no more steps
}

TEST_F(CommonControls, UpAndDownInTheBuddyStepTheSpin) {
  dlg.spin.SetRange32(3, 60);
  dlg.spin.SetPos32(10);
  ::SetFocus(Item(kEdit));
  driver.KeyPress(VK_UP);
  driver.KeyPress(VK_UP);
  EXPECT_EQ(CString(L"12"), EditText());
  // Two presses of Up took 10 to 12, and one press of Down gives 11; the spin handles these keys,
  // so they never reach the edit as caret moves.
  driver.KeyPress(VK_DOWN);
  EXPECT_EQ(CString(L"11"), EditText());
  // Other keys still reach the edit.
  driver.KeyPress(VK_END);
  // End moves the caret to the end of "11" and the typed 5 is appended, giving "115".
  driver.TypeText(L"5");
  EXPECT_EQ(CString(L"115"), EditText());
}

TEST_F(CommonControls, AnAlignedSpinTakesTheRightEndOfItsBuddy) {
  const SIZE base = platform::ui::DialogBaseUnits(kTemplateData);
  // The rectangles the items had in the template: the edit spans 10..60 and the spin 60..70, both
  // in dialog units.
  const RECT edit = platform::ui::DialogUnitsToPixels(RECT{10, 10, 60, 22}, base);
  const RECT spinAsMade = platform::ui::DialogUnitsToPixels(RECT{60, 10, 70, 22}, base);
  const int spinWidth = spinAsMade.right - spinAsMade.left;
  auto rectIn = [&](int id) {
    RECT r;
    ::GetWindowRect(Item(id), &r);
    ::MapWindowPoints(nullptr, dlg.m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    return CRect(r);
  };
  // Alignment takes the spin's own width off the edit's right end and places the spin there, so
  // together they fill the edit's original rectangle.
  EXPECT_EQ(CRect(edit.left, edit.top, edit.right - spinWidth, edit.bottom), rectIn(kEdit));
  EXPECT_EQ(CRect(edit.right - spinWidth, edit.top, edit.right, edit.bottom), rectIn(kSpin));
  // UDS_AUTOBUDDY chose the edit that precedes the spin as its buddy.
  EXPECT_EQ(Item(kEdit), dlg.spin.GetBuddy()->m_hWnd);
}

// Scroll bars.

struct ScrollCase {
  // The bar state that is set first. The change below is then applied with its own mask, and the
  // last four fields are the expected results.
  SCROLLINFO before;
  SCROLLINFO change;
  int min, max;
  UINT page;
  int pos;
};

// Only the fields named in mask are read by SetScrollInfo, so the others can be zero.
SCROLLINFO Info(UINT mask, int min, int max, UINT page, int pos) {
  SCROLLINFO info;
  info.fMask = mask;
  info.nMin = min;
  info.nMax = max;
  info.nPage = page;
  info.nPos = pos;
  return info;
}

// The largest position is max - page + 1 once a page is set. With 0..100 and page 10 a request for
// 95 becomes 91. A page of 40 forces 80 down to 61, and with page 20 a request for 90 becomes 81.
// A page of 500 is cut to the 101 values of the range, leaving position 0.
const ScrollCase kScrollCases[] = {
    {Info(SIF_ALL, 0, 0, 0, 0), Info(SIF_ALL, 0, 100, 10, 50), 0, 100, 10, 50},
    {Info(SIF_ALL, 0, 0, 0, 0), Info(SIF_ALL, 0, 100, 10, 95), 0, 100, 10, 91},   // the last page starts at 91
    {Info(SIF_ALL, 0, 0, 0, 0), Info(SIF_ALL, 0, 100, 0, 150), 0, 100, 0, 100},   // no page: up to max
    {Info(SIF_ALL, 0, 0, 0, 0), Info(SIF_ALL, 0, 100, 1, 150), 0, 100, 1, 100},
    {Info(SIF_ALL, 0, 0, 0, 0), Info(SIF_ALL, 10, 20, 0, -5), 10, 20, 0, 10},
    {Info(SIF_ALL, 0, 0, 0, 0), Info(SIF_ALL, 0, 100, 500, 30), 0, 100, 101, 0},  // page no larger than the range
    {Info(SIF_ALL, 0, 0, 0, 0), Info(SIF_ALL, 10, 0, 0, 5), 0, 0, 0, 0},          // a reversed range is empty
    {Info(SIF_ALL, 0, 100, 0, 80), Info(SIF_RANGE, 0, 50, 0, 0), 0, 50, 0, 50},   // a shrinking range pulls pos in
    {Info(SIF_ALL, 0, 100, 0, 80), Info(SIF_PAGE, 0, 0, 40, 0), 0, 100, 40, 61},  // so does a growing page
    {Info(SIF_ALL, 0, 100, 20, 10), Info(SIF_POS, 0, 0, 0, 90), 0, 100, 20, 81},
};

// Every case starts from its own before state, so the cases do not depend on one another. The new
// position is checked three ways: as returned by SetScrollInfo, through GetScrollInfo and through
// GetScrollPos.
void CheckScrollCases(HWND hwnd, int bar) {
  for (std::size_t i = 0; i < std::size(kScrollCases); ++i) {
    const ScrollCase& c = kScrollCases[i];
    ::SetScrollInfo(hwnd, bar, &c.before, TRUE);
    // SetScrollInfo returns the position after clamping, not the requested one.
    EXPECT_EQ(c.pos, ::SetScrollInfo(hwnd, bar, &c.change, TRUE)) << "case " << i;
    SCROLLINFO got;
    got.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(hwnd, bar, &got));
    EXPECT_EQ(c.min, got.nMin) << "case " << i;
    EXPECT_EQ(c.max, got.nMax) << "case " << i;
    EXPECT_EQ(c.page, got.nPage) << "case " << i;
    EXPECT_EQ(c.pos, got.nPos) << "case " << i;
    EXPECT_EQ(c.pos, ::GetScrollPos(hwnd, bar)) << "case " << i;
  }
}

// The same table must hold for a scroll bar control (SB_CTL) and for the dialog's own vertical
// bar.
TEST_F(CommonControls, ScrollValuesAreClampedAsWindowsDoesOnAControlAndOnAWindowsOwnBar) {
  CheckScrollCases(Item(kScroll), SB_CTL);
  CheckScrollCases(dlg.m_hWnd, SB_VERT);
  // SetScrollPos answers the previous position; the range calls keep the page.
  const SCROLLINFO noPage = Info(SIF_PAGE, 0, 0, 0, 0);
  ::SetScrollInfo(Item(kScroll), SB_CTL, &noPage, TRUE);
  ::SetScrollRange(Item(kScroll), SB_CTL, 0, 100, TRUE);
  ::SetScrollPos(Item(kScroll), SB_CTL, 30, TRUE);
  // The page was cleared to 0 first, so 300 clamps to the maximum, 100, rather than to max - page
  // + 1. The call returns the earlier position, 30.
  EXPECT_EQ(30, ::SetScrollPos(Item(kScroll), SB_CTL, 300, TRUE));
  int low = -1;
  int high = -1;
  dlg.scroll.GetScrollRange(&low, &high);
  EXPECT_EQ(0, low);
  EXPECT_EQ(100, high);
  EXPECT_EQ(100, dlg.scroll.GetScrollPos());
  // A window's bars start with the range 0..100; the control's is empty.
  CWnd other;
  // A fresh window that was never given scroll info; its horizontal bar reports 100 as the top of
  // its range.
  ASSERT_TRUE(other.Create(L"Static", L"", WS_CHILD, RECT{0, 0, 10, 10}, &dlg, 77));
  ::GetScrollRange(other.m_hWnd, SB_HORZ, &low, &high);
  EXPECT_EQ(100, high);
}

// Starts every test with the bar at range 0..100, page 10 and position 0, so the largest reachable
// position is 91.
class ScrollBarTest : public CommonControls {
 protected:
  void SetUp() override {
    CommonControls::SetUp();
    // dlg.scroll was bound to the control through DDX_Control, so this sets the SB_CTL bar.
    SCROLLINFO info = Info(SIF_ALL, 0, 100, 10, 0);
    dlg.scroll.SetScrollInfo(&info);
    driver.RunUntilIdle();
    dlg.log.clear();
  }
  HWND Bar() { return Item(kScroll); }
  // Client point at `along` pixels down the bar, in its middle.
  POINT At(int along) { return POINT{ClientSize(kScroll).cx / 2, along}; }
  // The bar is vertical, so its length is the client height and its thickness the client width.
  // The tests take each arrow square to be as long as the bar is thick.
  int Length() { return ClientSize(kScroll).cy; }
  int Thickness() { return ClientSize(kScroll).cx; }
  std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    // Cuts off the last field, the position, leaving "vscroll id code" so tests can compare codes
    // alone.
    for (const std::string& line : dlg.log) codes.push_back(line.substr(0, line.rfind(' ')));
    return codes;
  }
};

TEST_F(ScrollBarTest, DraggingTheThumbReportsTrackPositionsThenTheFinalOneAndLeavesThePositionToTheParent) {
  // The thumb starts at the top of the track, right after the top arrow, so three pixels past the
  // arrow is on the thumb.
  const POINT thumb = Screen(Bar(), At(Thickness() + 3));  // just inside the thumb, at the top of the track
  Driver::PostMouse(WM_LBUTTONDOWN, thumb, MK_LBUTTON);
  // A quarter of the bar down; the first track position is only checked to lie between 15 and 40,
  // since the arrows make the track shorter than the bar.
  Driver::PostMouse(WM_MOUSEMOVE, POINT{thumb.x, thumb.y + Length() / 4}, MK_LBUTTON);
  Driver::PostMouse(WM_MOUSEMOVE, POINT{thumb.x, thumb.y + 10 * Length()}, MK_LBUTTON);  // far past the end
  driver.RunUntilIdle();
  SCROLLINFO info;
  info.fMask = SIF_TRACKPOS | SIF_POS;
  dlg.scroll.GetScrollInfo(&info, SIF_TRACKPOS | SIF_POS);
  // Dragging far past the end clamps the track position to 91, while nPos stays 0 because the bar
  // never moves itself.
  EXPECT_EQ(91, info.nTrackPos);
  EXPECT_EQ(0, info.nPos);
  Driver::PostMouse(WM_LBUTTONUP, POINT{thumb.x, thumb.y + 10 * Length()}, 0);
  driver.RunUntilIdle();
  ASSERT_EQ(4u, dlg.log.size());
  // Two SB_THUMBTRACK (5) reports, one for each move, then SB_THUMBPOSITION (4) and SB_ENDSCROLL
  // (8) on release.
  EXPECT_EQ((std::vector<std::string>{"vscroll 2003 5", "vscroll 2003 5", "vscroll 2003 4", "vscroll 2003 8"}),
            Codes());
  const int quarter = std::stoi(dlg.log[0].substr(dlg.log[0].rfind(' ')));
  EXPECT_GT(quarter, 15);
  EXPECT_LT(quarter, 40);
  EXPECT_EQ("vscroll 2003 5 91", dlg.log[1]);
  EXPECT_EQ("vscroll 2003 4 91", dlg.log[2]);
  // followScroll is off here, so the parent never set the position. The capture check shows that
  // the release ended the drag.
  EXPECT_EQ(0, dlg.scroll.GetScrollPos());  // nobody moved it
  EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(ScrollBarTest, ArrowAndTrackClicksAskForLinesAndPages) {
  // The bottom arrow asks for SB_LINEDOWN (1), then SB_ENDSCROLL (8).
  driver.ClickAt(Bar(), At(Length() - 2));
  // Just above the bottom arrow, on the track below the thumb at position 0: SB_PAGEDOWN (3).
  driver.ClickAt(Bar(), At(Length() - Thickness() - 4));
  dlg.scroll.SetScrollPos(50);
  // The position is moved to 50 first so the top arrow and the track above the thumb both have
  // room to go up: SB_LINEUP (0), then SB_PAGEUP (2).
  driver.ClickAt(Bar(), At(2));
  driver.ClickAt(Bar(), At(Thickness() + 2));
  EXPECT_EQ((std::vector<std::string>{"vscroll 2003 1", "vscroll 2003 8", "vscroll 2003 3", "vscroll 2003 8",
                                      "vscroll 2003 0", "vscroll 2003 8", "vscroll 2003 2", "vscroll 2003 8"}),
            Codes());
}

// With followScroll on, each page-down adds 10. The repeats stop once the thumb covers the held
// point, three quarters of the way down, before the position reaches the end at 91.
TEST_F(ScrollBarTest, HoldingTheTrackPagesUntilTheThumbReachesTheMouse) {
  dlg.followScroll = true;
  const POINT target = Screen(Bar(), At(Length() * 3 / 4));
  Driver::PostMouse(WM_LBUTTONDOWN, target, MK_LBUTTON);
  driver.RunFor(3000);
  const int held = dlg.scroll.GetScrollPos();
  Driver::PostMouse(WM_LBUTTONUP, target, 0);
  driver.RunUntilIdle();
  EXPECT_GT(held, 30);
  EXPECT_LT(held, 91);  // it stopped under the mouse, short of the end
  // The release logs SB_ENDSCROLL with position 0, because the position field of that message is
  // not the scroll position.
  EXPECT_EQ(std::string("vscroll 2003 8 0"), dlg.log.back());
  // The thumb now covers the point that was held.
  EXPECT_NE(GetSysColor(COLOR_SCROLLBAR), driver.PixelAt(Bar(), At(Length() * 3 / 4)));
}

TEST_F(ScrollBarTest, TheThumbIsDrawnWhereThePositionIsAndSizedToThePage) {
  const COLORREF track = GetSysColor(COLOR_SCROLLBAR);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The track is the bar length less the two arrow squares, each as long as the bar is thick.
  const int trackLength = Length() - 2 * Thickness();
  // Position 0, page 10 of 101: a thumb a tenth of the track at its top.
  EXPECT_EQ(face, driver.PixelAt(Bar(), At(Thickness() + trackLength / 20)));
  // A page of 10 in a range of 101 gives a thumb about a tenth of the track long. A twentieth of
  // the way down is inside it, and a fifth is bare track.
  EXPECT_EQ(track, driver.PixelAt(Bar(), At(Thickness() + trackLength / 5)));
  dlg.scroll.SetScrollPos(91);
  EXPECT_EQ(track, driver.PixelAt(Bar(), At(Thickness() + trackLength / 20)));
  EXPECT_EQ(face, driver.PixelAt(Bar(), At(Length() - Thickness() - trackLength / 20)));
  SCROLLINFO info = Info(SIF_PAGE | SIF_POS, 0, 0, 50, 0);
  dlg.scroll.SetScrollInfo(&info);
  // Page 50 at position 0 gives a thumb about half the track long, so two fifths of the way down
  // is now on the thumb.
  EXPECT_EQ(face, driver.PixelAt(Bar(), At(Thickness() + trackLength * 2 / 5)));
}

// Tooltips.

class ToolTipTest : public CommonControls {
 protected:
  // Creates the tip owned by the dialog and registers the Tip button as its only tool, with the
  // text "Close".
  void SetUp() override {
    CommonControls::SetUp();
    ASSERT_TRUE(dlg.tip.Create(&dlg));
    button = CWnd::FromHandle(Item(kTipButton));
    // FromHandle wraps a handle the dialog already owns, so the button pointer stays valid for the
    // test.
    ASSERT_TRUE(dlg.tip.AddTool(button, L"Close"));
  }
  // Each move is followed by idle processing, so PreTranslateMessage has relayed it to the tip
  // before the test looks.
  void MoveTo(POINT screen) {
    Driver::PostMouse(WM_MOUSEMOVE, screen, 0);
    driver.RunUntilIdle();
  }
  POINT OnButton() {
    RECT r;
    ::GetWindowRect(button->m_hWnd, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  POINT OffTools() { return Screen(dlg.m_hWnd, POINT{5, 5}); }
  // Visibility of the tip window is the only sign the tests use for whether the tip is shown.
  bool TipShown() { return Driver::IsVisible(dlg.tip.m_hWnd); }

  CWnd* button = nullptr;
};

TEST_F(ToolTipTest, TheTipShowsAfterTheDelayBelowTheCursorAndHidesWhenTheMouseLeaves) {
  MoveTo(OnButton());
  // The tip waits for the mouse to rest: it is still hidden at 490 ms and shown by 510 ms.
  driver.RunFor(490);
  EXPECT_FALSE(TipShown());
  driver.RunFor(20);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(CString(L"Close"), Driver::Text(dlg.tip.m_hWnd));
  RECT tipRect;
  ::GetWindowRect(dlg.tip.m_hWnd, &tipRect);
  // The tip's left edge is at the cursor's x and its top edge below the cursor.
  EXPECT_EQ(OnButton().x, tipRect.left);
  EXPECT_GT(tipRect.top, OnButton().y);
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), driver.PixelAt(dlg.tip.m_hWnd, POINT{2, 2}));
  EXPECT_EQ(GetSysColor(COLOR_INFOTEXT), driver.PixelAt(dlg.tip.m_hWnd, POINT{0, 0}));  // the frame
  EXPECT_EQ(::GetParent(dlg.tip.m_hWnd), dlg.m_hWnd);  // owned by the dialog
  EXPECT_NE(::GetActiveWindow(), dlg.tip.m_hWnd);

  MoveTo(OffTools());
  EXPECT_FALSE(TipShown());
}

// After five seconds the tip hides and stays hidden while the mouse remains on the tool. A button
// press also hides it, and it comes back only after the mouse leaves and enters the tool again.
TEST_F(ToolTipTest, TheTipPopsAfterFiveSecondsAndAfterAPressAndReturnsOnlyOnANewVisit) {
  MoveTo(OnButton());
  driver.RunFor(600);
  ASSERT_TRUE(TipShown());
  driver.RunFor(5000);
  EXPECT_FALSE(TipShown());
  driver.RunFor(2000);
  EXPECT_FALSE(TipShown());  // still on the tool: stays down

  // Leaving the tool and coming back counts as a new visit, so the delay starts again.
  MoveTo(OffTools());
  MoveTo(OnButton());
  driver.RunFor(600);
  ASSERT_TRUE(TipShown());
  // The press reaches the tip through RelayEvent and hides it. Releasing and waiting a second does
  // not bring it back.
  Driver::PostMouse(WM_LBUTTONDOWN, OnButton(), MK_LBUTTON);
  driver.RunUntilIdle();
  EXPECT_FALSE(TipShown());
  Driver::PostMouse(WM_LBUTTONUP, OnButton(), 0);
  driver.RunFor(1000);
  EXPECT_FALSE(TipShown());
}

TEST_F(ToolTipTest, AddingAToolAgainReplacesItsTextAndTheShownTipFollowsTextUpdates) {
  EXPECT_TRUE(dlg.tip.AddTool(button, L"Schliessen"));
  // Adding the same window again replaced its text instead of making a second tool.
  EXPECT_EQ(1, dlg.tip.GetToolCount());
  CString text;
  dlg.tip.GetText(text, button);
  EXPECT_EQ(CString(L"Schliessen"), text);
  MoveTo(OnButton());
  driver.RunFor(600);
  ASSERT_TRUE(TipShown());
  // The text of a tip that is showing changes at once.
  dlg.tip.UpdateTipText(L"Fermer", button);
  EXPECT_EQ(CString(L"Fermer"), Driver::Text(dlg.tip.m_hWnd));
  // Deleting the tool under the mouse also hides its tip.
  dlg.tip.DelTool(button);
  EXPECT_EQ(0, dlg.tip.GetToolCount());
  EXPECT_FALSE(TipShown());
}

TEST_F(ToolTipTest, AnInactiveTooltipShowsNothingAndRectangleToolsCoverTheirRectangle) {
  dlg.tip.Activate(FALSE);
  MoveTo(OnButton());
  driver.RunFor(1000);
  EXPECT_FALSE(TipShown());
  dlg.tip.Activate(TRUE);
  const RECT corner{0, 0, 20, 20};
  // A rectangle tool: client coordinates 0..20 of the dialog, with id 7. The point at 30,30 lies
  // outside it, and the point at 10,10 inside it shows the tip.
  dlg.tip.AddTool(&dlg, L"Corner", &corner, 7);
  MoveTo(Screen(dlg.m_hWnd, POINT{30, 30}));
  driver.RunFor(1000);
  EXPECT_FALSE(TipShown());
  MoveTo(Screen(dlg.m_hWnd, POINT{10, 10}));
  driver.RunFor(600);
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(CString(L"Corner"), Driver::Text(dlg.tip.m_hWnd));
}

// Image lists and bitmap buttons.

constexpr UINT kStripBitmap = 9301;
constexpr UINT kButtonBitmap = 9302;
constexpr UINT kPressedBitmap = 9303;
constexpr UINT kDisabledBitmap = 9304;
constexpr std::uint32_t kMagenta = 0xFF00FF;

// Four 20x20 images on magenta, each with a 10x10 square of its own colour
// in the middle.
const std::uint32_t kSquareColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x808000};

// Four 20x20 images side by side. Image i takes columns i*20 to i*20+19 and holds its square at
// local columns and rows 5 to 14.
platform::BitmapImage Strip() {
  platform::BitmapImage image{80, 20, std::vector<std::uint32_t>(80 * 20, kMagenta)};
  for (int i = 0; i < 4; ++i) {
    for (int y = 5; y < 15; ++y) {
      for (int x = 5; x < 15; ++x) image.argb[static_cast<std::size_t>(y * 80 + i * 20 + x)] = kSquareColours[i];
    }
  }
  return image;
}

// Moves the red byte of a 0xRRGGBB pixel into the low byte of a COLORREF; 0x0000FF, for example,
// gives RGB(0, 0, 255).
COLORREF FromPixel(std::uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

// A 40x20 memory canvas filled with one colour.
class Canvas {
 public:
  // The bitmap is selected into the DC so that drawing lands in it. The previous bitmap is kept so
  // the destructor can put it back.
  explicit Canvas(COLORREF fill) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, 40, 20);
    old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 40, 20, fill);
  }
  // The destructor body runs before the members are destroyed, so the bitmap is deselected before
  // the CBitmap member deletes it.
  ~Canvas() { dc.SelectObject(old); }
  CDC dc;

 private:
  CBitmap bitmap;
  CBitmap* old = nullptr;
};

TEST_F(UiTest, ImageListsCutAStripAndDrawWithTheMaskColourTransparent) {
  platform::RegisterBitmap(kStripBitmap, Strip());
  CImageList list;
  // 80 pixels cut into widths of 20 gives four images, and magenta pixels become the mask.
  ASSERT_TRUE(list.Create(kStripBitmap, 20, 20, RGB(255, 0, 255)));
  ASSERT_NE(nullptr, list.GetSafeHandle());
  EXPECT_EQ(4, list.GetImageCount());
  const COLORREF ground = RGB(1, 2, 3);
  // No background colour has been set yet, so ILD_NORMAL and ILD_TRANSPARENT must both leave the
  // masked pixels undrawn.
  for (UINT style : {ILD_NORMAL, ILD_TRANSPARENT}) {
    Canvas canvas(ground);
    ASSERT_TRUE(list.Draw(&canvas.dc, 2, POINT{10, 0}, style));
    // Drawn at x 10, canvas pixel (11, 1) is image pixel (1, 1), a magenta corner. Pixel (20, 10)
    // is image pixel (10, 10), inside the blue square, and (27, 10) is image pixel (17, 10),
    // magenta again.
    EXPECT_EQ(ground, canvas.dc.GetPixel(11, 1)) << style;  // magenta corner: not drawn
    EXPECT_EQ(FromPixel(kSquareColours[2]), canvas.dc.GetPixel(20, 10)) << style;
    EXPECT_EQ(ground, canvas.dc.GetPixel(27, 10)) << style;  // magenta beside the square
    EXPECT_EQ(ground, canvas.dc.GetPixel(5, 10)) << style;   // outside the image
  }
  // A background colour fills the transparent part for ILD_NORMAL only.
  list.SetBkColor(RGB(0, 0, 90));
  Canvas filled(ground);
  // After SetBkColor, ILD_NORMAL paints the background colour where the mask is set, instead of
  // leaving the canvas colour.
  list.Draw(&filled.dc, 0, POINT{0, 0}, ILD_NORMAL);
  EXPECT_EQ(RGB(0, 0, 90), filled.dc.GetPixel(1, 1));
  EXPECT_EQ(FromPixel(kSquareColours[0]), filled.dc.GetPixel(10, 10));

  // Without a mask every pixel is drawn.
  CImageList plain;
  // Created with no mask flag, so every pixel is drawn. The list starts with room for four images
  // and grows by four.
  ASSERT_TRUE(plain.Create(20, 20, ILC_COLOR32, 4, 4));
  CBitmap strip;
  ASSERT_TRUE(strip.LoadBitmap(kStripBitmap));
  EXPECT_EQ(0, plain.Add(&strip, CLR_NONE));
  // Add returns the index of the first image it added, so the second strip starts at 4.
  EXPECT_EQ(4, plain.Add(&strip, CLR_NONE));  // the bitmap may be added again: indexes go on
  EXPECT_EQ(8, plain.GetImageCount());
  Canvas opaque(ground);
  // Index 5 is the second image of the second copy. Its magenta corner is drawn because there is
  // no mask.
  plain.Draw(&opaque.dc, 5, POINT{0, 0}, ILD_TRANSPARENT);
  EXPECT_EQ(RGB(255, 0, 255), opaque.dc.GetPixel(1, 1));
  EXPECT_EQ(FromPixel(kSquareColours[1]), opaque.dc.GetPixel(10, 10));
  // After removing image 0 every later image moves down by one, so index 0 now shows the green
  // square.
  EXPECT_TRUE(plain.Remove(0));
  EXPECT_EQ(7, plain.GetImageCount());
  Canvas shifted(ground);
  plain.Draw(&shifted.dc, 0, POINT{0, 0}, ILD_NORMAL);  // the old second image moved up
  EXPECT_EQ(FromPixel(kSquareColours[1]), shifted.dc.GetPixel(10, 10));
  // The masked list holds four images, indexes 0 to 3, so drawing index 4 fails.
  EXPECT_FALSE(list.Draw(&shifted.dc, 4, POINT{0, 0}, ILD_NORMAL));
}

// Two halves: left and right colour.
platform::BitmapImage Halves(int width, int height, std::uint32_t left, std::uint32_t right) {
  // Pixels with x < width / 2 get the left colour; for a width of 36 that is columns 0 to 17.
  platform::BitmapImage image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.argb[static_cast<std::size_t>(y * width + x)] = x < width / 2 ? left : right;
  }
  return image;
}

// The normal bitmap has a red left half and a blue right half. The pressed one is all green and
// the disabled one all grey, so one pixel shows which bitmap was drawn.
TEST_F(CommonControls, ABitmapButtonSizesItselfToItsBitmapAndDrawsItForEachState) {
  platform::RegisterBitmap(kButtonBitmap, Halves(36, 18, 0xC00000, 0x0000C0));
  platform::RegisterBitmap(kPressedBitmap, Halves(36, 18, 0x00C000, 0x00C000));
  platform::RegisterBitmap(kDisabledBitmap, Halves(36, 18, 0x808080, 0x808080));
  ASSERT_TRUE(dlg.bitmapButton.LoadBitmaps(kButtonBitmap));
  // SizeToContent resizes the button to the bitmap's 36x18 pixels.
  dlg.bitmapButton.SizeToContent();
  RECT r;
  dlg.bitmapButton.GetWindowRect(&r);
  EXPECT_EQ(36, r.right - r.left);
  EXPECT_EQ(18, r.bottom - r.top);
  HWND button = Item(kBitmapButton);
  EXPECT_EQ(RGB(0xC0, 0, 0), driver.PixelAt(button, POINT{2, 2}));
  EXPECT_EQ(RGB(0, 0, 0xC0), driver.PixelAt(button, POINT{30, 15}));
  // The focus: a dotted rectangle round the picture, whatever its bitmap.
  const auto dottedEdge = [&] {
    int dots = 0;
    // Counts pixels on the top row of the red half that are not red; with no focus there are none.
    for (int x = 0; x < 18; ++x) dots += driver.PixelAt(button, POINT{x, 0}) != RGB(0xC0, 0, 0);
    return dots;
  };
  // Without focus the top row is plain bitmap. With focus at least eight dots of the focus
  // rectangle show there.
  EXPECT_EQ(dottedEdge(), 0);
  ::SetFocus(button);
  EXPECT_GE(dottedEdge(), 8);
  ::SetFocus(nullptr);
  EXPECT_EQ(dottedEdge(), 0);

  // With one bitmap for all states a press shows the same picture.
  const POINT centre = Screen(button, POINT{18, 9});
  Driver::PostMouse(WM_LBUTTONDOWN, centre, MK_LBUTTON);
  driver.RunUntilIdle();
  EXPECT_EQ(RGB(0xC0, 0, 0), driver.PixelAt(button, POINT{2, 2}));
  Driver::PostMouse(WM_LBUTTONUP, centre, 0);
  driver.RunUntilIdle();

  // In LoadBitmaps the order is normal, pressed, focused and disabled. 0 gives no focused bitmap,
  // and the focus is still shown by the dotted rectangle.
  ASSERT_TRUE(dlg.bitmapButton.LoadBitmaps(kButtonBitmap, kPressedBitmap, 0, kDisabledBitmap));
  Driver::PostMouse(WM_LBUTTONDOWN, centre, MK_LBUTTON);
  driver.RunUntilIdle();
  // While the button is held it shows the pressed bitmap, and on release it goes back to red.
  EXPECT_EQ(RGB(0, 0xC0, 0), driver.PixelAt(button, POINT{2, 2}));
  Driver::PostMouse(WM_LBUTTONUP, centre, 0);
  driver.RunUntilIdle();
  EXPECT_EQ(RGB(0xC0, 0, 0), driver.PixelAt(button, POINT{2, 2}));
  // Disabling the button switches it to the grey bitmap.
  dlg.bitmapButton.EnableWindow(FALSE);
  EXPECT_EQ(RGB(0x80, 0x80, 0x80), driver.PixelAt(button, POINT{2, 2}));
  // The debug-check capture object lives for the rest of the test, around the failing load of an
  // id that was never registered.
  platform::testing::CaptureDebugChecks unknownId;
  EXPECT_FALSE(dlg.bitmapButton.LoadBitmaps(9399));  // unknown bitmap
}

}  // namespace common_controls_test
