// Drop-down list combo boxes as the user and the program use them: choosing in
// the dropped list, the keyboard on the closed box, closing without a change,
// the box's height and where its list appears.
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/list_controls.h"
#include "tests/platform/ui_fixture.h"

namespace {

using fixture::Centre;
using fixture::UiTest;
using Log = std::vector<std::string>;
using platform::testing::Driver;

// Both ids are registered through RegisterDialogTemplate. The page id reuses the same items as a
// child dialog.
constexpr UINT kComboTemplate = 9110;
constexpr UINT kComboPageTemplate = 9111;
constexpr int kCombo = 1201;
constexpr int kEdit = 1202;
constexpr short kComboHeightUnits = 100;  // the height with the list dropped

// These are the colours OnCtlColor hands out. They differ from the system colours, so pixel checks
// show which brush painted.
constexpr COLORREF kFieldColour = RGB(250, 240, 200);
constexpr COLORREF kListColour = RGB(200, 240, 250);
constexpr COLORREF kDisabledColour = RGB(220, 200, 220);

// In a drop-down list combo the template's cy sets the dropped height. The closed box takes its
// height from the font.
const platform::ui::DialogItemTemplate kComboItems[] = {
    {L"ComboBox", kCombo, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 10, 10, 80,
     kComboHeightUnits},
    {L"Edit", kEdit, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 110, 10, 60, 12},
    {L"Button", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 110, 40, 50, 14, L"OK"},
    {L"Button", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 110, 60, 50, 14, L"Cancel"},
};

const platform::ui::DialogTemplate kComboTemplateData{
    kComboTemplate, WS_POPUP | WS_BORDER | DS_MODALFRAME, 0, 0, 200, 150, L"Arial", 10, L"Combo", kComboItems};

// Maps notification codes to the short names used in expected logs. An unknown code becomes "code
// N", so an unexpected notification still shows up in a comparison.
std::string CodeName(UINT code) {
  struct Name {
    UINT code;
    const char* name;
  };
  static constexpr Name kNames[] = {
      {CBN_SELCHANGE, "selchange"}, {CBN_SETFOCUS, "setfocus"},   {CBN_KILLFOCUS, "killfocus"},
      {CBN_DROPDOWN, "dropdown"},   {CBN_CLOSEUP, "closeup"},     {CBN_SELENDOK, "selendok"},
      {CBN_SELENDCANCEL, "selendcancel"},
  };
  for (const Name& n : kNames) {
    if (n.code == code) return n.name;
  }
  return "code " + std::to_string(code);
}

// Records the combo box's notifications and gives it colours of its own.
class ComboDialog : public CDialog {
 public:
  explicit ComboDialog(UINT templateId = kComboTemplate) : CDialog(templateId) {}
  Log log;
  CBrush fieldBrush{kFieldColour};
  CBrush listBrush{kListColour};
  CBrush disabledBrush{kDisabledColour};

  // Only the combo's notifications are logged and consumed. Everything else goes on to CDialog, so
  // OK and Cancel keep working.
  BOOL OnCommand(WPARAM w, LPARAM l) override {
    if (LOWORD(w) == kCombo) {
      log.push_back(CodeName(HIWORD(w)));
      return TRUE;
    }
    return CDialog::OnCommand(w, l);
  }
  // The enabled field asks with CTLCOLOR_EDIT and the disabled one with CTLCOLOR_STATIC. The list
  // brush goes to any window asking for CTLCOLOR_LISTBOX, since the dropped list is not matched by
  // id.
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) override {
    const bool combo = wnd && wnd->GetDlgCtrlID() == kCombo;
    if (kind == CTLCOLOR_EDIT && combo) return fieldBrush;
    if (kind == CTLCOLOR_STATIC && combo) return disabledBrush;
    if (kind == CTLCOLOR_LISTBOX) return listBrush;
    return CDialog::OnCtlColor(dc, wnd, kind);
  }
};

// Measures the control's font in a memory DC. The height tests build their expected sizes from
// this tmHeight.
int FontHeight(CWnd& window) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(window.GetFont());
  TEXTMETRICW tm{};
  dc.GetTextMetrics(&tm);
  return tm.tmHeight;
}

class ComboTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    platform::ui::RegisterDialogTemplate(kComboTemplateData);
    // Create builds a modeless dialog, so each test drives it with driver instead of a modal loop.
    ASSERT_TRUE(dlg.Create(kComboTemplate));
    dlg.ShowWindow(SW_SHOW);
    combo = static_cast<CComboBox*>(dlg.GetDlgItem(kCombo));
    for (const wchar_t* text : {L"Alpha", L"Beta", L"Gamma", L"Delta"}) combo->AddString(text);
    combo->SetFocus();
    driver.RunUntilIdle();
    // The focus and other set-up notifications are dropped, so each test's log starts empty.
    dlg.log.clear();
  }

  // The list window is fetched again on every use through COMBOBOXINFO.
  HWND List() const {
    COMBOBOXINFO info;
    combo->GetComboBoxInfo(&info);
    return info.hwndList;
  }
  CRect ListRect() const {
    CRect r;
    ::GetWindowRect(List(), &r);
    return r;
  }
  CRect ComboRect() const {
    CRect r;
    combo->GetWindowRect(&r);
    return r;
  }
  // The point is in the list's client coordinates, which is what ClickAt takes.
  CPoint ItemCentre(int index) const {
    CRect r;
    ::SendMessageW(List(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return Centre(r);
  }
  void ClickItem(int index) { driver.ClickAt(List(), ItemCentre(index)); }
  void HoverItem(int index) {
    CPoint p = ItemCentre(index);
    ::ClientToScreen(List(), &p);
    Driver::PostMouse(WM_MOUSEMOVE, p);
    driver.RunUntilIdle();
  }
  // The list's caret index is the highlighted row. While the list is open it can differ from the
  // selection.
  int Highlighted() const { return static_cast<int>(::SendMessageW(List(), LB_GETCARETINDEX, 0, 0)); }

  ComboDialog dlg;
  CComboBox* combo = nullptr;
};

TEST_F(ComboTest, SetCurSelSelectsWithoutNotifyingAndOutOfRangeLeavesNoSelection) {
  struct Case {
    int index;
    int result;
    int selection;
    const wchar_t* shown;
  };
  // Both -1 and 4 (past the four items) return CB_ERR, clear the selection and empty the shown
  // text.
  const Case cases[] = {
      {2, 2, 2, L"Gamma"}, {-1, CB_ERR, -1, L""}, {3, 3, 3, L"Delta"}, {4, CB_ERR, -1, L""}, {0, 0, 0, L"Alpha"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, combo->SetCurSel(c.index)) << c.index;
    EXPECT_EQ(c.selection, combo->GetCurSel()) << c.index;
    EXPECT_EQ(CString(c.shown), combo->GetWindowText()) << c.index;
  }
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(ComboTest, TheSelectionFollowsInsertsAndDeletesAndItemsKeepTheirData) {
  // Trace: Beta (1) is selected. Inserting at 0 shifts it to 2. InsertString(-1) appends at 5, and
  // index 9 is past the end. After DeleteString(0) five items remain and the selection goes back
  // to 1. Deleting the selected Beta leaves four items (Alpha, Gamma, Delta, Last) and no
  // selection.
  combo->SetCurSel(1);
  EXPECT_EQ(0, combo->InsertString(0, L"First"));
  EXPECT_EQ(2, combo->GetCurSel());
  EXPECT_EQ(5, combo->InsertString(-1, L"Last"));
  EXPECT_EQ(CB_ERR, combo->InsertString(9, L"Far"));
  EXPECT_EQ(0, combo->SetItemData(3, 77));
  EXPECT_EQ(77u, combo->GetItemData(3));
  EXPECT_EQ(static_cast<DWORD_PTR>(CB_ERR), combo->GetItemData(9));
  EXPECT_EQ(5, combo->DeleteString(0));
  EXPECT_EQ(1, combo->GetCurSel());
  EXPECT_EQ(77u, combo->GetItemData(2));  // the datum moves with its item
  EXPECT_EQ(4, combo->DeleteString(1));   // the selected one
  EXPECT_EQ(-1, combo->GetCurSel());
  EXPECT_EQ(CB_ERR, combo->DeleteString(4));

  // FindStringExact ignores case but needs the whole text. FindString matches a prefix.
  EXPECT_EQ(2, combo->FindStringExact(-1, L"delta"));
  EXPECT_EQ(CB_ERR, combo->FindStringExact(-1, L"Delt"));
  EXPECT_EQ(2, combo->FindString(-1, L"de"));
  CString text;
  combo->GetLBText(3, text);
  EXPECT_EQ(CString(L"Last"), text);
  EXPECT_EQ(4, combo->GetLBTextLen(3));
  EXPECT_EQ(CB_ERR, combo->GetLBTextLen(4));

  // ResetContent clears both the items and the selection, and like the calls above it sends no
  // notification.
  combo->ResetContent();
  EXPECT_EQ(0, combo->GetCount());
  EXPECT_EQ(-1, combo->GetCurSel());
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(UiTest, ASortedComboBoxKeepsItsItemsInOrderIgnoringCase) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, L"Window", L"", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
  CComboBox sorted;
  ASSERT_TRUE(sorted.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 100), &parent, 5));
  // Sorting ignores case. "Apple" and "apple" compare equal, and the later-added one goes after
  // the earlier.
  for (const wchar_t* text : {L"pear", L"Apple", L"banana", L"apple"}) sorted.AddString(text);
  const wchar_t* expected[] = {L"Apple", L"apple", L"banana", L"pear"};
  for (int i = 0; i < 4; ++i) {
    CString text;
    sorted.GetLBText(i, text);
    EXPECT_EQ(CString(expected[i]), text) << i;
  }
}

TEST_F(ComboTest, ChoosingInTheDroppedListNotifiesSelChangeThenCloseUpAndTheSameChoiceNoChange) {
  driver.Click(combo->m_hWnd);
  EXPECT_TRUE(combo->GetDroppedState());
  EXPECT_TRUE(Driver::IsVisible(List()));
  // The open list holds the mouse capture, so the click that follows is routed to it.
  EXPECT_EQ(List(), ::GetCapture());
  EXPECT_EQ(::GetActiveWindow(), dlg.m_hWnd);  // the list does not take the activation
  ClickItem(2);
  EXPECT_EQ((Log{"dropdown", "selendok", "selchange", "closeup"}), dlg.log);
  EXPECT_EQ(2, combo->GetCurSel());
  EXPECT_FALSE(combo->GetDroppedState());
  EXPECT_FALSE(Driver::IsVisible(List()));
  EXPECT_EQ(nullptr, ::GetCapture());
  EXPECT_EQ(combo->m_hWnd, ::GetFocus());

  dlg.log.clear();
  driver.Click(combo->m_hWnd);
  EXPECT_EQ(2, Highlighted());  // the list opens on the selection
  ClickItem(2);
  // Choosing the item that is already selected sends selendok but no selchange.
  EXPECT_EQ((Log{"dropdown", "selendok", "closeup"}), dlg.log);
  EXPECT_EQ(2, combo->GetCurSel());
}

TEST_F(ComboTest, PressingOnTheBoxAndReleasingOnAnItemChoosesIt) {
  combo->SetCurSel(0);
  // The button is pressed on the box and released over item 3 with no second click. Moving with
  // the button held follows the item, and the release chooses it.
  Driver::PostMouse(WM_LBUTTONDOWN, Centre(ComboRect()), MK_LBUTTON);
  driver.RunUntilIdle();
  CPoint item = ItemCentre(3);
  ::ClientToScreen(List(), &item);
  Driver::PostMouse(WM_MOUSEMOVE, item, MK_LBUTTON);
  Driver::PostMouse(WM_LBUTTONUP, item);
  driver.RunUntilIdle();
  EXPECT_EQ(3, combo->GetCurSel());
  EXPECT_EQ((Log{"dropdown", "selendok", "selchange", "closeup"}), dlg.log);
}

TEST_F(ComboTest, AClickOutsideEscapeOrLosingTheFocusClosesTheListWithoutAChange) {
  struct Case {
    const char* name;
    std::function<void()> close;
    Log tail;
  };
  // Each way of closing starts from selection 1 with item 3 highlighted. Every one must send
  // selendcancel and leave the selection at 1. Only the focus move adds killfocus.
  const Case cases[] = {
      {"click outside", [&] { driver.Click(dlg.GetDlgItem(kEdit)->m_hWnd); }, {}},
      {"click on the box", [&] { driver.Click(combo->m_hWnd); }, {}},
      {"escape", [&] { driver.KeyPress(VK_ESCAPE); }, {}},
      {"focus moves", [&] { dlg.GetDlgItem(kEdit)->SetFocus(); }, {"killfocus"}},
  };
  for (const Case& c : cases) {
    combo->SetFocus();
    combo->SetCurSel(1);
    driver.RunUntilIdle();
    dlg.log.clear();
    driver.Click(combo->m_hWnd);
    HoverItem(3);
    EXPECT_EQ(3, Highlighted()) << c.name;
    c.close();
    Log expected{"dropdown", "selendcancel", "closeup"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(expected, dlg.log) << c.name;
    EXPECT_EQ(1, combo->GetCurSel()) << c.name;
    EXPECT_FALSE(combo->GetDroppedState()) << c.name;
    EXPECT_EQ(nullptr, ::GetCapture()) << c.name;
    EXPECT_TRUE(dlg.IsWindowVisible()) << c.name;  // Escape closed the list, not the dialog
    // A click that closes the list goes no further: the focus stays.
    if (c.tail.empty()) {
      EXPECT_EQ(combo->m_hWnd, ::GetFocus()) << c.name;
    }
  }
}

TEST_F(ComboTest, KeysOnTheClosedBoxChangeTheSelectionAndNotifyOnlyOnAChange) {
  struct Step {
    UINT key;           // or 0 for typing
    const wchar_t* typed;
    int selection;
    bool notified;
  };
  const Step steps[] = {
      {VK_DOWN, nullptr, 0, true},  {VK_DOWN, nullptr, 1, true},  {VK_END, nullptr, 3, true},
      {VK_DOWN, nullptr, 3, false}, {VK_HOME, nullptr, 0, true},  {VK_UP, nullptr, 0, false},
      {VK_NEXT, nullptr, 3, true},  {VK_PRIOR, nullptr, 0, true}, {VK_RIGHT, nullptr, 1, true},
      {0, L"g", 2, true},           {0, L"D", 3, true},           {0, L"x", 3, false},
  };
  for (const Step& step : steps) {
    dlg.log.clear();
    if (step.key) {
      driver.KeyPress(step.key);
    } else {
      driver.TypeText(step.typed);
    }
    EXPECT_EQ(step.selection, combo->GetCurSel()) << step.key;
    EXPECT_EQ(step.notified ? Log{"selchange"} : Log{}, dlg.log) << step.key;
  }
  // None of these keys drops the list.
  EXPECT_FALSE(combo->GetDroppedState());
}

TEST_F(ComboTest, WhileOpenTheKeysMoveTheHighlightAndEnterOrAltUpChoosesIt) {
  combo->SetCurSel(0);
  // F4 drops the list without changing the selection.
  driver.KeyPress(VK_F4);
  EXPECT_TRUE(combo->GetDroppedState());
  driver.KeyPress(VK_DOWN);
  driver.KeyPress(VK_DOWN);
  EXPECT_EQ(2, Highlighted());
  EXPECT_EQ(0, combo->GetCurSel());  // only the highlight moved
  driver.KeyPress(VK_RETURN);
  EXPECT_EQ(2, combo->GetCurSel());
  EXPECT_EQ((Log{"dropdown", "selendok", "selchange", "closeup"}), dlg.log);
  EXPECT_TRUE(dlg.IsWindowVisible());  // Enter went to the list, not to the default button

  dlg.log.clear();
  driver.KeyDown(VK_MENU);
  driver.KeyPress(VK_DOWN);
  EXPECT_TRUE(combo->GetDroppedState());
  driver.KeyUp(VK_MENU);
  // With the list open, typing "b" moves the highlight to Beta. Alt+Up then closes the list and
  // chooses the highlight instead of cancelling.
  driver.TypeText(L"b");
  driver.KeyDown(VK_MENU);
  driver.KeyPress(VK_UP);
  driver.KeyUp(VK_MENU);
  EXPECT_FALSE(combo->GetDroppedState());
  EXPECT_EQ(1, combo->GetCurSel());
  EXPECT_EQ((Log{"dropdown", "selendok", "selchange", "closeup"}), dlg.log);
}

// A window's own key filter asks before the dialog does, with the key alone
// (no message): the open list claims Enter and Escape there too, so the
// filter leaves them to it; the closed box claims neither.
TEST_F(ComboTest, AskedWithTheKeyAloneTheOpenListClaimsEnterAndEscape) {
  for (const bool dropped : {false, true}) {
    combo->ShowDropDown(dropped ? TRUE : FALSE);
    for (const UINT key : {VK_RETURN, VK_ESCAPE, VK_TAB}) {
      // WM_GETDLGCODE is sent with the key in wParam and no message in lParam. Only an open list
      // claims Return and Escape, and Tab is never claimed.
      const auto code = static_cast<UINT>(combo->SendMessage(WM_GETDLGCODE, key, 0));
      EXPECT_EQ((code & DLGC_WANTMESSAGE) != 0, dropped && key != VK_TAB) << key << (dropped ? " open" : " closed");
    }
  }
}

TEST_F(ComboTest, ShowDropDownOpensAndClosesTheListFromTheProgram) {
  combo->ShowDropDown(TRUE);
  EXPECT_TRUE(combo->GetDroppedState());
  EXPECT_TRUE(Driver::IsVisible(List()));
  combo->ShowDropDown(FALSE);
  EXPECT_FALSE(combo->GetDroppedState());
  EXPECT_FALSE(Driver::IsVisible(List()));
  // Closing from the program counts as a cancel, and opening from the program still sends
  // dropdown.
  EXPECT_EQ((Log{"dropdown", "selendcancel", "closeup"}), dlg.log);
}

TEST_F(ComboTest, TheWindowHasTheClosedHeightAndTheListTheRoomTheTemplateGave) {
  const int font = FontHeight(*combo);
  // The closed box is the font height plus 8. The field's item height is the font plus 2, and a
  // list row is exactly the font height.
  const int closed = font + 8;
  EXPECT_EQ(closed, ComboRect().Height());
  EXPECT_EQ(font + 2, combo->GetItemHeight(-1));
  EXPECT_EQ(font, combo->GetItemHeight(0));
  const SIZE base = platform::ui::DialogBaseUnits(kComboTemplateData);
  const platform::ui::DialogItemTemplate& item = kComboItems[0];
  const RECT units{item.x, item.y, item.x + item.cx, item.y + item.cy};
  const RECT pixels = platform::ui::DialogUnitsToPixels(units, base);
  const int dropped = pixels.bottom - pixels.top;
  CRect droppedRect;
  combo->GetDroppedControlRect(&droppedRect);
  EXPECT_EQ(dropped, droppedRect.Height());

  // Few items: the list shrinks to them.
  combo->ShowDropDown(TRUE);
  // The extra 2 pixels are the list's border.
  EXPECT_EQ(4 * font + 2, ListRect().Height());
  combo->ShowDropDown(FALSE);
  // Many: it shows as many whole items as fit below the box.
  for (int i = 0; i < 40; ++i) combo->AddString(L"More");
  combo->ShowDropDown(TRUE);
  // Whole rows that fit below the box, less the border. For example, with a 13-pixel font and 163
  // dropped pixels, (163 - 21 - 2) / 13 = 10 rows, a list 132 pixels tall.
  const int rows = (dropped - closed - 2) / font;
  EXPECT_EQ(rows * font + 2, ListRect().Height());
  combo->ShowDropDown(FALSE);

  // Moving the window with a height sets the dropped height; the box stays closed.
  combo->MoveWindow(20, 20, 150, 60);
  EXPECT_EQ(closed, ComboRect().Height());
  EXPECT_EQ(150, ComboRect().Width());
  combo->GetDroppedControlRect(&droppedRect);
  EXPECT_EQ(60, droppedRect.Height());

  // A taller selection field makes a taller box.
  EXPECT_EQ(CB_OKAY, combo->SetItemHeight(-1, 30));
  EXPECT_EQ(36, ComboRect().Height());
}

TEST_F(ComboTest, TheListOpensBelowTheBoxOrAboveItWhenTheScreenEndsAndAsWideAsAsked) {
  combo->ShowDropDown(TRUE);
  EXPECT_EQ(ComboRect().left, ListRect().left);
  EXPECT_EQ(ComboRect().bottom, ListRect().top);
  EXPECT_EQ(ComboRect().Width(), ListRect().Width());
  // Parenting the list to the top-level dialog lets it extend past the combo's own client area.
  EXPECT_EQ(dlg.m_hWnd, ::GetParent(List()));  // owned by the top-level window
  combo->ShowDropDown(FALSE);

  // SetDroppedWidth returns the width in effect, so a request of 10 comes back as the box's width.
  EXPECT_EQ(300, combo->SetDroppedWidth(300));
  EXPECT_EQ(ComboRect().Width(), combo->SetDroppedWidth(10));  // never narrower than the box
  combo->SetDroppedWidth(300);
  CRect dialog;
  dlg.GetWindowRect(&dialog);
  // The dialog is moved to within 60 pixels of the screen's bottom, so there is no room below the
  // box and the list opens above it.
  dlg.MoveWindow(100, GetSystemMetrics(SM_CYSCREEN) - 60, dialog.Width(), dialog.Height());
  combo->ShowDropDown(TRUE);
  EXPECT_EQ(ComboRect().top, ListRect().bottom);
  EXPECT_EQ(300, ListRect().Width());
}

TEST_F(UiTest, AComboOnAChildPageDropsItsListWhereTheBoxIsAndTheListTakesClicks) {
  platform::ui::RegisterDialogTemplate(kComboTemplateData);
  platform::ui::DialogTemplate pageTemplate = kComboTemplateData;
  pageTemplate.id = kComboPageTemplate;
  pageTemplate.style = WS_CHILD | DS_CONTROL;
  platform::ui::RegisterDialogTemplate(pageTemplate);

  fixture::RecordingDialog host;
  ASSERT_TRUE(host.Create(fixture::kSampleTemplate));
  host.MoveWindow(300, 200, 420, 300);
  host.ShowWindow(SW_SHOW);
  // All the host's children are hidden and one static is then shown as the frame that holds the
  // page.
  for (HWND c = ::GetWindow(host.m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) ::ShowWindow(c, SW_HIDE);
  CWnd* frame = host.GetDlgItem(fixture::kPlainStatic);
  frame->MoveWindow(30, 40, 350, 220);
  frame->ShowWindow(SW_SHOW);
  ComboDialog page(kComboPageTemplate);
  ASSERT_TRUE(page.Create(kComboPageTemplate, frame));
  page.ShowWindow(SW_SHOW);
  auto* pageCombo = static_cast<CComboBox*>(page.GetDlgItem(kCombo));
  for (const wchar_t* text : {L"One", L"Two", L"Three"}) pageCombo->AddString(text);
  driver.RunUntilIdle();

  driver.Click(pageCombo->m_hWnd);
  ASSERT_TRUE(pageCombo->GetDroppedState());
  COMBOBOXINFO info;
  pageCombo->GetComboBoxInfo(&info);
  CRect box;
  pageCombo->GetWindowRect(&box);
  CRect list;
  ::GetWindowRect(info.hwndList, &list);
  EXPECT_EQ(box.left, list.left);
  EXPECT_EQ(box.bottom, list.top);
  // The list belongs to the host top-level window, not the page, yet it opens under the box in
  // screen coordinates.
  EXPECT_EQ(host.m_hWnd, ::GetParent(info.hwndList));

  CRect item;
  ::SendMessageW(info.hwndList, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  driver.ClickAt(info.hwndList, Centre(item));
  EXPECT_EQ(1, pageCombo->GetCurSel());
  // The page's log was never cleared, so it also holds the setfocus from the click that gave the
  // combo the focus.
  EXPECT_EQ((Log{"setfocus", "dropdown", "selendok", "selchange", "closeup"}), page.log);
}

TEST_F(ComboTest, TheBoxAndItsListPaintWithTheParentsColours) {
  combo->SetCurSel(1);
  dlg.GetDlgItem(kEdit)->SetFocus();
  COMBOBOXINFO info;
  combo->GetComboBoxInfo(&info);
  // Three pixels in from the field's right edge at mid-height lies in the field's background,
  // which is where the focus highlight shows.
  const CPoint fieldEnd(info.rcItem.right - 3, (info.rcItem.top + info.rcItem.bottom) / 2);
  // With the focus elsewhere, the field uses the parent's edit brush. With the focus on the combo,
  // the selected text is shown in the highlight colour.
  EXPECT_EQ(kFieldColour, driver.PixelAt(combo->m_hWnd, fieldEnd));
  combo->SetFocus();
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), driver.PixelAt(combo->m_hWnd, fieldEnd));
  const CPoint buttonCorner(info.rcButton.left + 3, info.rcButton.top + 3);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), driver.PixelAt(combo->m_hWnd, buttonCorner));

  combo->ShowDropDown(TRUE);
  HoverItem(3);
  CRect item;
  ::SendMessageW(List(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
  // The list's rows use the parent's list brush, except the hovered row, which is highlighted.
  EXPECT_EQ(kListColour, driver.PixelAt(List(), CPoint(item.right - 2, item.top + 1)));
  ::SendMessageW(List(), LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), driver.PixelAt(List(), CPoint(item.right - 2, item.top + 1)));
  combo->ShowDropDown(FALSE);

  combo->EnableWindow(FALSE);
  // A disabled field asks with CTLCOLOR_STATIC, so the disabled brush paints it.
  EXPECT_EQ(kDisabledColour, driver.PixelAt(combo->m_hWnd, fieldEnd));
  const std::string path = ::testing::TempDir() + "combo.png";
  // Saves a picture of the dialog to the test's temporary folder. Only the save's success is
  // checked.
  EXPECT_TRUE(driver.SavePng(dlg.m_hWnd, path));
}

TEST_F(ComboTest, ADisabledComboTakesNoClicks) {
  combo->EnableWindow(FALSE);
  driver.RunUntilIdle();
  dlg.log.clear();
  // A disabled combo neither drops its list nor sends any notification on a click.
  driver.Click(combo->m_hWnd);
  EXPECT_FALSE(combo->GetDroppedState());
  EXPECT_TRUE(dlg.log.empty());
}

}  // namespace
