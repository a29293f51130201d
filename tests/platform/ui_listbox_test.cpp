// List boxes as the user and the program use them: clicks and keys that change
// the selection, the program's own changes, scrolling and where items are.
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/list_controls.h"
#include "tests/platform/ui_fixture.h"

namespace listbox_test {

using fixture::Centre;
using fixture::UiTest;
using Log = std::vector<std::string>;
using platform::testing::Driver;

// The list dialog's own template id, apart from kSampleTemplate, so both templates can be
// registered side by side.
constexpr UINT kListTemplate = 9120;
constexpr int kList = 1301;
constexpr int kEdit = 1302;
// The brush colour ListDialog hands the list box, checked later against painted pixels.
constexpr COLORREF kListColour = RGB(230, 250, 210);

// LBS_NOINTEGRALHEIGHT lets SetUp size the list to show half an item, and LBS_NOTIFY is what makes
// clicks notify the parent; one test takes it away to see the silence.
const platform::ui::DialogItemTemplate kListItems[] = {
    {L"ListBox", kList,
     WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 10, 10,
     80, 30},
    {L"Edit", kEdit, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 110, 10, 60, 12},
};

const platform::ui::DialogTemplate kListTemplateData{
    kListTemplate, WS_POPUP | WS_BORDER | DS_MODALFRAME, 0, 0, 200, 120, L"Arial", 10, L"List", kListItems};

// Ten names whose first letters run in alphabetical order, which the typing steps rely on; Fill
// may take at most ten.
const wchar_t* const kFruit[] = {L"Apple", L"Banana", L"Cherry", L"Date",     L"Elder",
                                 L"Fig",   L"Grape",  L"Hazel",  L"Iceberg", L"Jujube"};

// Maps a list-box notification to its log word; any code not in the table becomes "code <n>".
std::string CodeName(UINT code) {
  struct Name {
    UINT code;
    const char* name;
  };
  static constexpr Name kNames[] = {
      {LBN_SELCHANGE, "selchange"}, {LBN_DBLCLK, "dblclk"},       {LBN_SELCANCEL, "selcancel"},
      {LBN_SETFOCUS, "setfocus"},   {LBN_KILLFOCUS, "killfocus"},
  };
  for (const Name& n : kNames) {
    if (n.code == code) return n.name;
  }
  return "code " + std::to_string(code);
}

// Records the list box's notifications; like a pop-up chooser, it may hide
// the list as soon as the selection changes.
class ListDialog : public CDialog {
 public:
  ListDialog() : CDialog(kListTemplate) {}
  Log log;
  bool hideOnChange = false;
  CBrush listBrush{kListColour};

  // Commands from other controls go to the base. For the list, the high word of w is the
  // notification code; returning TRUE keeps the base from handling it.
  BOOL OnCommand(WPARAM w, LPARAM l) override {
    if (LOWORD(w) != kList) return CDialog::OnCommand(w, l);
    log.push_back(CodeName(HIWORD(w)));
    if (hideOnChange && HIWORD(w) == LBN_SELCHANGE) GetDlgItem(kList)->ShowWindow(SW_HIDE);
    return TRUE;
  }
  // Only the list-box colour request gets listBrush, which lives as long as the dialog.
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) override {
    if (kind == CTLCOLOR_LISTBOX) return listBrush;
    return CDialog::OnCtlColor(dc, wnd, kind);
  }
};

class ListTest : public UiTest {
 protected:
  // Created modeless and shown, then pumped and the log cleared, so each test starts with no
  // notifications left over from setup.
  void SetUp() override {
    UiTest::SetUp();
    platform::ui::RegisterDialogTemplate(kListTemplateData);
    ASSERT_TRUE(dlg.Create(kListTemplate));
    dlg.ShowWindow(SW_SHOW);
    list = static_cast<CListBox*>(dlg.GetDlgItem(kList));
    // All items share item 0's height, the unit in which the tests count their layout numbers.
    height = list->GetItemHeight(0);
    // Three whole items and half of a fourth in view, inside the border.
    list->SetWindowPos(nullptr, 0, 0, 140, 3 * height + height / 2 + 2, SWP_NOMOVE | SWP_NOZORDER);
    driver.RunUntilIdle();
    dlg.log.clear();
  }

  // Replaces the content with the first count fruit names.
  void Fill(int count) {
    list->ResetContent();
    for (int i = 0; i < count; ++i) list->AddString(kFruit[i]);
  }
  CRect ItemRect(int index) const {
    CRect r;
    list->GetItemRect(index, &r);
    return r;
  }
  CRect Client() const {
    CRect r;
    list->GetClientRect(&r);
    return r;
  }
  // Clicks the centre of the item as it is laid out now, scroll position included.
  void ClickItem(int index) { driver.ClickAt(list->m_hWnd, Centre(ItemRect(index))); }
  // PostMouse takes screen points, so the list's client points are converted first.
  POINT Screen(CPoint client) const {
    list->ClientToScreen(&client);
    return client;
  }

  ListDialog dlg;
  // Points to a child control of dlg, valid as long as dlg's window exists.
  CListBox* list = nullptr;
  int height = 0;
};

// Clicking the item that is already selected notifies again; the first click also reports the list
// taking focus, and the mouse is not left captured.
TEST_F(ListTest, EveryClickOnAnItemReportsSelChangeTheSelectedOneToo) {
  Fill(3);
  ASSERT_EQ(LB_ERR, list->GetCurSel());
  ClickItem(0);
  EXPECT_EQ((Log{"setfocus", "selchange"}), dlg.log);
  EXPECT_EQ(0, list->GetCurSel());
  EXPECT_EQ(nullptr, ::GetCapture());
  ClickItem(0);
  EXPECT_EQ((Log{"setfocus", "selchange", "selchange"}), dlg.log);
  ClickItem(2);
  EXPECT_EQ((Log{"setfocus", "selchange", "selchange", "selchange"}), dlg.log);
  EXPECT_EQ(2, list->GetCurSel());

  // Without LBS_NOTIFY the selection changes silently.
  list->ModifyStyle(LBS_NOTIFY, 0);
  dlg.log.clear();
  ClickItem(1);
  EXPECT_EQ(1, list->GetCurSel());
  EXPECT_TRUE(dlg.log.empty());
}

// The list hides itself during the click; the capture must still be released so the next click
// reaches the edit, and the list reports losing focus to it.
TEST_F(ListTest, AParentThatHidesTheListOnSelChangeGetsTheMouseBack) {
  Fill(3);
  dlg.hideOnChange = true;
  ClickItem(1);
  EXPECT_EQ(1, list->GetCurSel());
  EXPECT_FALSE(list->IsWindowVisible());
  EXPECT_EQ(nullptr, ::GetCapture());
  dlg.GetDlgItem(kEdit)->SetFocus();
  driver.Click(dlg.GetDlgItem(kEdit)->m_hWnd);  // reaches the edit, not the hidden list
  EXPECT_EQ(dlg.GetDlgItem(kEdit)->m_hWnd, ::GetFocus());
  EXPECT_EQ((Log{"setfocus", "selchange", "killfocus"}), dlg.log);
}

// Three whole items fit, so moving down past the page keeps top = selection - 2: row 3 gives top
// 1, END to 9 gives 7. PAGE DOWN moves by two, 0 to 2 and then 4 with top 2. Typing jumps to the
// item starting with that letter: h to Hazel at 7, a back to Apple at 0, and q matches nothing,
// changes nothing and sends nothing.
TEST_F(ListTest, KeysMoveTheSelectionKeepItInViewAndNotifyOnlyOnAChange) {
  Fill(10);
  list->SetFocus();
  driver.RunUntilIdle();
  struct Step {
    UINT key;  // or 0 for typing
    const wchar_t* typed;
    int selection;
    int top;
    bool notified;
  };
  const Step steps[] = {
      {VK_DOWN, nullptr, 0, 0, true},  {VK_DOWN, nullptr, 1, 0, true}, {VK_DOWN, nullptr, 2, 0, true},
      {VK_DOWN, nullptr, 3, 1, true},  {VK_END, nullptr, 9, 7, true},  {VK_DOWN, nullptr, 9, 7, false},
      {VK_UP, nullptr, 8, 7, true},    {VK_HOME, nullptr, 0, 0, true}, {VK_UP, nullptr, 0, 0, false},
      {VK_NEXT, nullptr, 2, 0, true},  {VK_NEXT, nullptr, 4, 2, true}, {VK_PRIOR, nullptr, 2, 2, true},
      {0, L"h", 7, 5, true},           {0, L"a", 0, 0, true},          {0, L"q", 0, 0, false},
  };
  for (const Step& step : steps) {
    dlg.log.clear();
    if (step.key) {
      driver.KeyPress(step.key);
    } else {
      driver.TypeText(step.typed);
    }
    EXPECT_EQ(step.selection, list->GetCurSel()) << step.key;
    EXPECT_EQ(step.top, list->GetTopIndex()) << step.key;
    EXPECT_EQ(step.notified ? Log{"selchange"} : Log{}, dlg.log) << step.key;
  }
}

TEST_F(ListTest, TheProgramsChangesDoNotNotifyAndOutOfRangeLeavesNoSelection) {
  Fill(10);
  struct Case {
    int index;
    int result;
    int selection;
  };
  // An index past the end clears the selection just as -1 does, and both return LB_ERR.
  const Case cases[] = {{8, 8, 8}, {-1, LB_ERR, -1}, {10, LB_ERR, -1}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, list->SetCurSel(c.index)) << c.index;
    EXPECT_EQ(c.selection, list->GetCurSel()) << c.index;
  }
  list->SetCurSel(8);
  // Item 8 comes to the bottom of the three-item page: top 8 - 2 = 6.
  EXPECT_EQ(6, list->GetTopIndex());  // brought into view

  EXPECT_EQ(0, list->SetItemData(4, 1234));
  EXPECT_EQ(1234u, list->GetItemData(4));
  // Inserting at 2 moves everything from 2 onward down one: the selection 8 becomes 9 and the data
  // on item 4 moves to item 5.
  EXPECT_EQ(2, list->InsertString(2, L"Avocado"));
  EXPECT_EQ(9, list->GetCurSel());
  EXPECT_EQ(1234u, list->GetItemData(5));
  // DeleteString returns the 10 items left and moves the selection back to 8; Avocado is now at 1.
  EXPECT_EQ(10, list->DeleteString(0));
  EXPECT_EQ(8, list->GetCurSel());
  CString text;
  list->GetText(1, text);
  EXPECT_EQ(CString(L"Avocado"), text);
  EXPECT_EQ(7, list->GetTextLen(1));
  EXPECT_EQ(LB_ERR, list->GetTextLen(10));
  // FindStringExact ignores case; FindString looks after the start index for a prefix, finding
  // Grape at 6.
  EXPECT_EQ(1, list->FindStringExact(-1, L"AVOCADO"));
  EXPECT_EQ(6, list->FindString(2, L"g"));

  list->ResetContent();
  EXPECT_EQ(0, list->GetCount());
  EXPECT_EQ(LB_ERR, list->GetCurSel());
  EXPECT_EQ(0, list->GetTopIndex());
  // None of the program's calls above sent a notification.
  EXPECT_TRUE(dlg.log.empty());
}

// SetUp made the list 140 wide with two border pixels, so the client is 138 wide; items stop at
// the scroll bar while it shows and take the whole width once two items fit without it.
TEST_F(ListTest, ItemsLieInRowsBesideTheScrollBarWhenTheyOverflow) {
  Fill(10);
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(138, Client().Width());  // the bar is drawn inside the client area
  EXPECT_EQ(CRect(0, height, 138 - bar, 2 * height), ItemRect(1));
  BOOL outside = FALSE;
  EXPECT_EQ(1u, list->ItemFromPoint(CPoint(5, height + 2), outside));
  EXPECT_FALSE(outside);
  EXPECT_EQ(3u, list->ItemFromPoint(CPoint(5, 3 * height + 2), outside));  // half shown
  EXPECT_FALSE(outside);
  list->ItemFromPoint(CPoint(138 - 2, 2), outside);  // on the scroll bar
  EXPECT_TRUE(outside);

  // Ten items with three to a page: the top index stops at 10 - 3 = 7, and item 6 then lies one
  // row above the client area.
  EXPECT_EQ(LB_OKAY, list->SetTopIndex(9));
  EXPECT_EQ(7, list->GetTopIndex());  // no further than the last page
  EXPECT_EQ(CRect(0, -height, 138 - bar, 0), ItemRect(6));

  Fill(2);
  EXPECT_EQ(CRect(0, height, 138, 2 * height), ItemRect(1));  // no bar: the whole width
  // Below the last item ItemFromPoint still names the nearest one but sets outside.
  EXPECT_EQ(1u, list->ItemFromPoint(CPoint(5, 3 * height), outside));  // the nearest item
  EXPECT_TRUE(outside);
  EXPECT_EQ(LB_OKAY, list->SetItemHeight(0, 20));
  EXPECT_EQ(20, list->GetItemHeight(0));
  EXPECT_EQ(CRect(0, 20, 138, 40), ItemRect(1));
  EXPECT_EQ(LB_ERR, list->GetItemRect(2, nullptr));
}

TEST_F(ListTest, TheWheelAndTheScrollBarScrollTheItems) {
  Fill(10);
  const CPoint middle = Centre(ItemRect(1));
  struct Turn {
    short delta;
    int top;
  };
  // One notch of 120 scrolls three items; half notches add up to a whole one, so the first -60
  // does nothing and the second scrolls three. From 6 a full notch stops at 7, and +120 goes back
  // up three to 4.
  const Turn turns[] = {{-120, 3}, {-60, 3}, {-60, 6}, {-120, 7}, {120, 4}};
  for (const Turn& turn : turns) {
    Driver::PostMouse(WM_MOUSEWHEEL, Screen(middle), MAKEWPARAM(0, static_cast<WORD>(turn.delta)));
    driver.RunUntilIdle();
    EXPECT_EQ(turn.top, list->GetTopIndex()) << turn.delta;
  }

  const CRect client = Client();
  const int x = client.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  list->SetTopIndex(0);
  driver.ClickAt(list->m_hWnd, CPoint(x, client.bottom - 2));  // the down arrow
  EXPECT_EQ(1, list->GetTopIndex());
  driver.ClickAt(list->m_hWnd, CPoint(x, client.bottom - arrow - 2));  // the track below the thumb
  // The click on the track paged by two items here, from 1 to 3.
  EXPECT_EQ(3, list->GetTopIndex());
  EXPECT_EQ(LB_ERR, list->GetCurSel());  // scrolling chooses nothing

  // Holding the up arrow repeats until the top.
  Driver::PostMouse(WM_LBUTTONDOWN, Screen(CPoint(x, 2)), MK_LBUTTON);
  // The repeat runs on the virtual clock; a second of it reaches the top from 3.
  driver.RunFor(1000);
  EXPECT_EQ(0, list->GetTopIndex());
  Driver::PostMouse(WM_LBUTTONUP, Screen(CPoint(x, 2)));
  driver.RunUntilIdle();

  // Dragging the thumb to the bottom shows the last page.
  Driver::PostMouse(WM_LBUTTONDOWN, Screen(CPoint(x, arrow + 2)), MK_LBUTTON);
  // A move far below the list drags the thumb past its end, which stops at the last page, top 7.
  Driver::PostMouse(WM_MOUSEMOVE, Screen(CPoint(x, client.bottom + 30)), MK_LBUTTON);
  Driver::PostMouse(WM_LBUTTONUP, Screen(CPoint(x, client.bottom + 30)));
  driver.RunUntilIdle();
  EXPECT_EQ(7, list->GetTopIndex());
  EXPECT_EQ(nullptr, ::GetCapture());
}

// Messages go straight to the list, in client coordinates packed as words. Only the first double
// click changes the selection, so selchange precedes the first dblclk and the second brings dblclk
// alone.
TEST_F(ListTest, ADoubleClickNotifiesAfterTheSelection) {
  Fill(3);
  list->SetFocus();
  driver.RunUntilIdle();
  dlg.log.clear();
  const CPoint p = Centre(ItemRect(1));
  const LPARAM at = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
  list->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  list->SendMessage(WM_LBUTTONUP, 0, at);
  list->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  list->SendMessage(WM_LBUTTONUP, 0, at);
  EXPECT_EQ((Log{"selchange", "dblclk", "dblclk"}), dlg.log);
}

TEST_F(ListTest, ItemsPaintWithTheParentsBrushAndTheSelectionHighlighted) {
  Fill(10);
  list->SetCurSel(1);
  dlg.GetDlgItem(kEdit)->SetFocus();  // no focus rectangle in the way
  const CRect first = ItemRect(0);
  const CRect second = ItemRect(1);
  // Item 0 is painted with the parent's brush from OnCtlColor, and item 1, selected, with the
  // highlight colour.
  EXPECT_EQ(kListColour, driver.PixelAt(list->m_hWnd, CPoint(first.right - 2, first.top + 1)));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), driver.PixelAt(list->m_hWnd, CPoint(second.right - 2, second.top + 1)));
  const CRect client = Client();
  const int x = client.right - GetSystemMetrics(SM_CXVSCROLL) / 2;
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  EXPECT_EQ(GetSysColor(COLOR_SCROLLBAR), driver.PixelAt(list->m_hWnd, CPoint(x, client.bottom - arrow - 2)));
  // The image is written to the test temp folder for a person to look at; only the save's success
  // is checked.
  const std::string path = ::testing::TempDir() + "listbox.png";
  EXPECT_TRUE(driver.SavePng(dlg.m_hWnd, path));
}

}  // namespace listbox_test
