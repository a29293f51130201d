// Buttons, statics, edits and progress bars as the user and the program use them.
#include "tests/platform/ui_fixture.h"

namespace {

using fixture::RecordingDialog;
using fixture::UiTest;
using Log = std::vector<std::string>;

class ShownDialog : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
    dlg.ShowWindow(SW_SHOW);
    driver.RunUntilIdle();
    dlg.log.clear();
  }
  HWND Item(int id) { return ::GetDlgItem(dlg.m_hWnd, id); }
  RecordingDialog dlg;
};

TEST_F(ShownDialog, AClickOnAnOwnerDrawnButtonDrawsItPressedThenNotifiesThenDrawsItUp) {
  driver.Click(Item(fixture::kOwnerDrawButton));
  EXPECT_EQ((Log{"draw 1001 selected focus", "clicked", "draw 1001 focus"}), dlg.log);
  EXPECT_EQ(Item(fixture::kOwnerDrawButton), ::GetFocus());
}

TEST_F(ShownDialog, APressDraggedOffTheButtonDoesNotClick) {
  HWND button = Item(fixture::kOwnerDrawButton);
  RECT r;
  ::GetWindowRect(button, &r);
  platform::testing::Driver::PostMouse(WM_LBUTTONDOWN, POINT{r.left + 2, r.top + 2}, MK_LBUTTON);
  platform::testing::Driver::PostMouse(WM_MOUSEMOVE, POINT{r.right + 20, r.bottom + 20}, MK_LBUTTON);
  platform::testing::Driver::PostMouse(WM_LBUTTONUP, POINT{r.right + 20, r.bottom + 20}, 0);
  driver.RunUntilIdle();
  EXPECT_EQ(0, dlg.clicks);
  EXPECT_EQ(nullptr, ::GetCapture());
}

// The press goes to the dialog beneath, as mouse input over a disabled child
// goes to its parent.
TEST_F(ShownDialog, DisabledButtonsTakeNoClicksAndTheirParentGetsThePress) {
  ::EnableWindow(Item(fixture::kOwnerDrawButton), FALSE);
  driver.RunUntilIdle();
  dlg.log.clear();
  driver.Click(Item(fixture::kOwnerDrawButton));
  EXPECT_EQ(0, dlg.clicks);
  EXPECT_EQ((Log{"dialog lbuttondown"}), dlg.log);
}

TEST_F(ShownDialog, SpaceOnAFocusedButtonClicksIt) {
  ::SetFocus(Item(fixture::kOwnerDrawButton));
  driver.KeyPress(VK_SPACE);
  EXPECT_EQ(1, dlg.clicks);
}

TEST_F(ShownDialog, AutoCheckBoxesToggleAndAutoRadioButtonsExcludeEachOther) {
  driver.Click(Item(fixture::kCheckBox));
  EXPECT_EQ(BST_CHECKED, platform::testing::Driver::Checked(Item(fixture::kCheckBox)));
  driver.Click(Item(fixture::kCheckBox));
  EXPECT_EQ(BST_UNCHECKED, platform::testing::Driver::Checked(Item(fixture::kCheckBox)));
  driver.Click(Item(fixture::kRadio1));
  driver.Click(Item(fixture::kRadio2));
  EXPECT_EQ(BST_UNCHECKED, platform::testing::Driver::Checked(Item(fixture::kRadio1)));
  EXPECT_EQ(BST_CHECKED, platform::testing::Driver::Checked(Item(fixture::kRadio2)));
  // The check box is outside the radios' group and keeps its state.
  EXPECT_EQ(BST_UNCHECKED, platform::testing::Driver::Checked(Item(fixture::kCheckBox)));
  EXPECT_EQ((Log{"option 1002", "option 1002", "option 1003", "option 1004"}), dlg.log);
  // The program's own BM_SETCHECK does not notify.
  CButton* check = static_cast<CButton*>(dlg.GetDlgItem(fixture::kCheckBox));
  check->SetCheck(BST_CHECKED);
  EXPECT_EQ(BST_CHECKED, check->GetCheck());
  EXPECT_EQ(4u, dlg.log.size());
}

// A radio group's Tab stop is its checked button, whoever checked it: Tab
// into the group lands on the option chosen.
TEST_F(ShownDialog, TabEntersARadioGroupOnItsCheckedButton) {
  const auto tabFromCheckBox = [&] {
    ::SetFocus(Item(fixture::kCheckBox));
    driver.KeyPress(VK_TAB);
    return ::GetDlgCtrlID(::GetFocus());
  };
  EXPECT_EQ(tabFromCheckBox(), fixture::kRadio1) << "none checked: the group's first";
  driver.Click(Item(fixture::kRadio2));
  EXPECT_EQ(tabFromCheckBox(), fixture::kRadio2) << "checked by a click";
  dlg.CheckDlgButton(fixture::kRadio1, BST_CHECKED);
  dlg.CheckDlgButton(fixture::kRadio2, BST_UNCHECKED);
  EXPECT_EQ(tabFromCheckBox(), fixture::kRadio1) << "checked by the program";
}

// The arrows move within a group to the controls that show the focus, the
// radio buttons choosing as they go; statics and the progress bar, which
// would hide the focus, are passed over.
TEST_F(ShownDialog, ArrowsMoveWithinTheGroupOverControlsThatShowNoFocus) {
  struct Case {
    const char* name;
    int from;
    UINT key;
    int to;
    bool secondRadioChosen;
  };
  const Case cases[] = {
      {"Down to the group's next radio button", fixture::kRadio1, VK_DOWN, fixture::kRadio2, true},
      {"Up round the radio group", fixture::kRadio1, VK_UP, fixture::kRadio2, true},
      {"Up over the statics and the progress bar", fixture::kPushButton, VK_UP, fixture::kEdit, false},
      {"Right to the next button", fixture::kPushButton, VK_RIGHT, IDOK, false},
      {"Down round the group's end", IDCANCEL, VK_DOWN, fixture::kEdit, false},
      {"Left round the group's start", fixture::kOwnerDrawButton, VK_LEFT, fixture::kCheckBox, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dlg.CheckDlgButton(fixture::kRadio1, BST_CHECKED);
    dlg.CheckDlgButton(fixture::kRadio2, BST_UNCHECKED);
    ::SetFocus(Item(c.from));
    driver.KeyPress(c.key);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), c.to);
    EXPECT_EQ(platform::testing::Driver::Checked(Item(fixture::kRadio2)) == BST_CHECKED, c.secondRadioChosen);
  }
}

// A check box or radio button without a caption shows its focus round its
// box (13 pixels at the left), not as a sliver where a caption would start.
TEST_F(ShownDialog, AnOptionWithoutACaptionShowsItsFocusRoundItsBox) {
  for (const int id : {fixture::kCheckBox, fixture::kRadio1}) {
    SCOPED_TRACE(id);
    const HWND option = Item(id);
    ::SetWindowTextW(option, L"");
    CRect area;
    ::GetClientRect(option, &area);
    const auto pixels = [&] {
      driver.RunUntilIdle();
      std::vector<COLORREF> all;
      for (int y = 0; y < area.bottom; ++y) {
        for (int x = 0; x < area.right; ++x) all.push_back(driver.PixelAt(option, POINT{x, y}));
      }
      return all;
    };
    ::SetFocus(Item(fixture::kPushButton));
    const std::vector<COLORREF> unfocused = pixels();
    ::SetFocus(option);
    const std::vector<COLORREF> focused = pixels();
    int left = 0;
    int right = 0;
    int tall = 0;
    for (std::size_t i = 0; i < focused.size(); ++i) {
      if (focused[i] == unfocused[i]) continue;
      const int x = static_cast<int>(i) % area.right;
      ++(x < 13 ? left : right);
      if (x <= 1) ++tall;
    }
    EXPECT_GE(left, 20) << "dots along the box";
    EXPECT_LE(right, 16) << "and only just right of it";
    EXPECT_GE(tall, 4) << "down its left side";
  }
}

TEST_F(ShownDialog, NotifyStaticsReportClicksAndPlainStaticsLetThemThrough) {
  driver.Click(Item(fixture::kNotifyStatic));
  driver.Click(Item(fixture::kPlainStatic));
  EXPECT_EQ((Log{"static clicked", "dialog lbuttondown"}), dlg.log);
}

// A parent that keeps the edit at most three characters long from EN_CHANGE.
class Clamping : public RecordingDialog {
 public:
  int changes = 0;
  BOOL OnCommand(WPARAM w, LPARAM l) override {
    if (LOWORD(w) == fixture::kEdit && HIWORD(w) == EN_CHANGE) {
      ++changes;
      CWnd* edit = GetDlgItem(fixture::kEdit);
      CString text = edit->GetWindowText();
      if (text.GetLength() > 3) edit->SetWindowText(text.Left(3));
      return TRUE;
    }
    return RecordingDialog::OnCommand(w, l);
  }
};

TEST_F(UiTest, SetWindowTextOnAnEditNotifiesBeforeItReturnsAndANestedSetWins) {
  Clamping dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  CWnd* edit = dlg.GetDlgItem(fixture::kEdit);
  edit->SetWindowText(L"abcdef");
  EXPECT_EQ(2, dlg.changes);  // the outer set, then the clamping one inside it
  EXPECT_EQ(CString(L"abc"), edit->GetWindowText());
}

TEST_F(ShownDialog, TypingEditsAtTheCaretAndNumberEditsTakeOnlyDigits) {
  HWND edit = Item(fixture::kEdit);
  ::SetFocus(edit);
  driver.TypeText(L"ab9");
  driver.KeyPress(VK_LEFT);
  driver.KeyPress(VK_BACK);
  driver.TypeText(L"X");
  EXPECT_EQ(CString(L"aX9"), platform::testing::Driver::Text(edit));
  ::SetWindowLongW(edit, GWL_STYLE, ::GetWindowLongW(edit, GWL_STYLE) | ES_NUMBER);
  ::SetWindowTextW(edit, L"");
  driver.TypeText(L"1a2");
  EXPECT_EQ(CString(L"12"), platform::testing::Driver::Text(edit));
  CEdit* e = static_cast<CEdit*>(CWnd::FromHandle(edit));
  e->SetSel(0, -1);
  int start = 0;
  int end = 0;
  e->GetSel(start, end);
  EXPECT_EQ(0, start);
  EXPECT_EQ(2, end);
  e->SetReadOnly(TRUE);
  driver.TypeText(L"7");
  EXPECT_EQ(CString(L"12"), platform::testing::Driver::Text(edit));
}

// A single-line edit's text stands in the middle of its field, however much
// taller than the font the field is: its ink keeps as far from the top as
// from the bottom.
TEST_F(ShownDialog, AnEditsTextStandsInTheMiddleOfItsField) {
  HWND edit = Item(fixture::kEdit);
  ::SetWindowTextW(edit, L"5550100 Ag");
  // The controls below it stay out of the taller field's way.
  for (const int id : {fixture::kNotifyStatic, fixture::kPlainStatic, fixture::kProgress}) {
    ::ShowWindow(Item(id), SW_HIDE);
  }
  int line = 0;
  {
    CClientDC dc(CWnd::FromHandle(edit));
    CFont* old = dc.SelectObject(CWnd::FromHandle(edit)->GetFont());
    line = dc.GetTextExtent(L"Ag").cy;
    dc.SelectObject(old);
  }
  RECT window;
  ::GetWindowRect(edit, &window);
  ::MapWindowPoints(nullptr, dlg.m_hWnd, reinterpret_cast<POINT*>(&window), 2);
  RECT client;
  ::GetClientRect(edit, &client);
  const int frame = (window.bottom - window.top) - (client.bottom - client.top);
  for (const int height : {line + 2, line + 9, 3 * line}) {
    SCOPED_TRACE(height);
    ::MoveWindow(edit, window.left, window.top, window.right - window.left, height + frame, TRUE);
    driver.RunUntilIdle();
    int top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < 40; ++x) {
        const COLORREF c = driver.PixelAt(edit, POINT{x, y});
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 300) continue;
        if (top < 0) top = y;
        bottom = y;
      }
    }
    ASSERT_GE(top, 0);
    EXPECT_LE(std::abs(top - (height - 1 - bottom)), 2) << "ink from row " << top << " to " << bottom;
  }
}

TEST_F(ShownDialog, ProgressBarsClampToTheirRangeAndStepAround) {
  CProgressCtrl* bar = static_cast<CProgressCtrl*>(dlg.GetDlgItem(fixture::kProgress));
  bar->SetRange(0, 50);
  EXPECT_EQ(0, bar->SetPos(80));
  EXPECT_EQ(50, bar->GetPos());
  bar->SetPos(-5);
  EXPECT_EQ(0, bar->GetPos());
  bar->SetStep(20);
  bar->SetPos(40);
  bar->StepIt();
  EXPECT_EQ(10, bar->GetPos());  // past the end it starts over
  int low = -1;
  int high = -1;
  bar->GetRange(low, high);
  EXPECT_EQ(0, low);
  EXPECT_EQ(50, high);
}

}  // namespace
