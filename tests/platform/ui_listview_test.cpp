// The list view in report view and its header: geometry with and without the
// header and after scrolling, hit tests, owner drawing, the mouse and keys,
// scrolling and the header's own messages.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/list_view.h"
#include "tests/platform/ui_fixture.h"

namespace {

using fixture::UiTest;
using Log = std::vector<std::string>;

// The control id every list in these tests is created with.
constexpr int kListId = 1300;
constexpr int kRow = 20;                      // row height the test list asks for
constexpr int kColumns[] = {50, 70, 40};      // column widths: borders at 50, 120, 160
constexpr RECT kListRect{10, 10, 210, 110};   // 200 x 100: five whole rows without header
constexpr DWORD kNoHeader = LVS_NOCOLUMNHEADER;

// Formats LVN_ITEMCHANGED as "changed <item> <old>-><new>"; with the standard LVIS values, 3 is
// focused and selected and 1 is focused alone.
std::string ChangeText(const NMHDR* hdr) {
  const auto* nm = reinterpret_cast<const NMLISTVIEW*>(hdr);
  return "changed " + std::to_string(nm->iItem) + " " + std::to_string(nm->uOldState) + "->" +
         std::to_string(nm->uNewState);
}
// Formats NM_CLICK as "click <item>/<sub-item>", which reads -1/-1 when no row was hit.
std::string ClickText(const NMHDR* hdr) {
  const auto* nm = reinterpret_cast<const NMITEMACTIVATE*>(hdr);
  return "click " + std::to_string(nm->iItem) + "/" + std::to_string(nm->iSubItem);
}
std::string HeaderText(const NMHDR* hdr) {
  return "header changed " + std::to_string(reinterpret_cast<const NMHEADERW*>(hdr)->iItem);
}
std::string DeleteAllText(const NMHDR*) { return "delete all"; }

// The notifications the tests look at, as log lines.
std::string Describe(const NMHDR* hdr) {
  // Looks the code up in a table of formatters; any other notification gives an empty string,
  // which ListParent does not log.
  struct Row {
    UINT code;
    std::string (*text)(const NMHDR*);
  };
  static const Row kRows[] = {
      {LVN_ITEMCHANGED, ChangeText},
      {NM_CLICK, ClickText},
      {HDN_ITEMCHANGEDW, HeaderText},
      {LVN_DELETEALLITEMS, DeleteAllText},
  };
  for (const Row& r : kRows) {
    if (r.code == hdr->code) return r.text(hdr);
  }
  return {};
}

// The lists' parent, built from the sample template; it logs the notifications Describe knows and
// still passes every one on to CDialog.
class ListParent : public CDialog {
 public:
  ListParent() : CDialog(fixture::kSampleTemplate) {}
  Log log;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    const std::string line = Describe(reinterpret_cast<NMHDR*>(lParam));
    if (!line.empty()) log.push_back(line);
    return CDialog::OnNotify(wParam, lParam, result);
  }
};

// One DrawItem call: the item, its rectangle in list client coordinates and its ODS state.
struct Drawn {
  UINT id;
  RECT rc;
  UINT state;
};

// An owner-drawn list as the program writes one: its own row height and painter.
class OwnerList : public CListCtrl {
 public:
  // Read by MeasureItem, so it must be set before the list is created to take effect there.
  int rowHeight = kRow;
  std::vector<Drawn> drawn;
  // The SB_ code of each WM_VSCROLL the list receives, in order.
  std::vector<UINT> scrollCodes;
  // Counts left-button presses reaching the class, which shows whether a click went to the rows or
  // to the scroll bar.
  int presses = 0;
  void MeasureItem(LPMEASUREITEMSTRUCT mis) override { mis->itemHeight = static_cast<UINT>(rowHeight); }
  // Records only and paints nothing, so tests check rows by what was drawn and not by pixels.
  void DrawItem(LPDRAWITEMSTRUCT dis) override { drawn.push_back({dis->itemID, dis->rcItem, dis->itemState}); }
  void OnLButtonDown(UINT flags, CPoint point) override {
    ++presses;
    CListCtrl::OnLButtonDown(flags, point);
  }
  void OnVScroll(UINT code, UINT pos, CWnd* bar) override {
    scrollCodes.push_back(code);
    CListCtrl::OnVScroll(code, pos, bar);
  }
};

class ListViewTest : public UiTest {
 protected:
  // The parent is shown and pumped before each test, so lists are created into a visible dialog
  // with nothing pending.
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(parent.Create(fixture::kSampleTemplate));
    parent.ShowWindow(SW_SHOW);
    driver.RunUntilIdle();
  }

  // Columns of kColumns and `rows` rows with texts "r<row>c<column>".
  void Fill(CListCtrl& l, int rows) {
    for (int c = 0; c < 3; ++c) l.InsertColumn(c, L"", LVCFMT_LEFT, kColumns[c]);
    for (int r = 0; r < rows; ++r) {
      const std::wstring row = L"r" + std::to_wstring(r);
      EXPECT_EQ(r, l.InsertItem(r, (row + L"c0").c_str()));
      for (int c = 1; c < 3; ++c) l.SetItemText(r, c, (row + L"c" + std::to_wstring(c)).c_str());
    }
  }

  void MakeList(DWORD style, int rows = 8, RECT rect = kListRect) {
    // LVS_OWNERDRAWFIXED routes row sizing and painting to MeasureItem and DrawItem; loops that
    // call MakeList again destroy the previous list first, because the same OwnerList object is
    // reused.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL | style, rect,
                            &parent, kListId));
    list.BringWindowToTop();  // above the sample dialog's controls, for clicks
    Fill(list, rows);
    driver.RunUntilIdle();
    // Clears creation-time notifications so each test's log holds only its own actions.
    parent.log.clear();
  }

  // Where row 0 starts when the list is not scrolled.
  int Origin() const {
    // Zero when the list has no header or the header is hidden, as with LVS_NOCOLUMNHEADER;
    // otherwise the header's height, since rows start beneath it.
    CHeaderCtrl* header = list.GetHeaderCtrl();
    if (!header || !header->IsWindowVisible()) return 0;
    RECT r;
    header->GetWindowRect(&r);
    return r.bottom - r.top;
  }

  // Scroll takes pixels, so rows are multiplied by the fixed row height: 3 rows scroll 60 pixels.
  void ScrollRows(int rows) { list.Scroll(CSize(0, rows * kRow)); }

  // Invalidates the whole list and pumps the paint, returning only the rows drawn by that paint.
  std::vector<Drawn> Repaint() {
    list.drawn.clear();
    list.Invalidate();
    driver.RunUntilIdle();
    return list.drawn;
  }

  // The client rectangle starts at 0, so its right edge is its width.
  int ClientWidth() const {
    RECT rc;
    list.GetClientRect(&rc);
    return rc.right;
  }

  ListParent parent;
  OwnerList list;
};

RECT Rect(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }
// RECT has no equality operator, so the four edges are compared; Show prints one in failure
// messages.
bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST_F(ListViewTest, SubItemRectanglesFollowTheHeaderAndTheScrollPosition) {
  struct Case {
    DWORD style;
    int scroll;
    int item;
    int sub;
    int code;
    int left;
    int right;
    int slot;  // rows below the origin; negative above it
  };
  // Each case builds a list, scrolls it by whole rows and asks for one rectangle whose top should
  // be Origin() + slot * kRow. Scrolled by 3, item 1 sits two rows above the origin, top -40.
  // LVIR_ICON gives a zero-width rectangle at the column's left edge, and LVIR_BOUNDS of sub-item
  // 0 spans all three columns, 0 to 160.
  const Case cases[] = {
      {kNoHeader, 0, 0, 0, LVIR_BOUNDS, 0, 160, 0},  // sub-item 0's bounds are the whole row
      {kNoHeader, 0, 0, 0, LVIR_LABEL, 0, 50, 0},
      {kNoHeader, 0, 2, 1, LVIR_LABEL, 50, 120, 2},
      {kNoHeader, 0, 2, 2, LVIR_BOUNDS, 120, 160, 2},
      {kNoHeader, 0, 3, 1, LVIR_ICON, 50, 50, 3},
      {0, 0, 0, 0, LVIR_LABEL, 0, 50, 0},
      {0, 0, 1, 1, LVIR_LABEL, 50, 120, 1},
      {kNoHeader, 3, 5, 2, LVIR_LABEL, 120, 160, 2},
      {kNoHeader, 3, 1, 0, LVIR_LABEL, 0, 50, -2},
      {0, 2, 4, 1, LVIR_LABEL, 50, 120, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style) + " scroll " + std::to_string(c.scroll) + " item " +
                 std::to_string(c.item) + " sub " + std::to_string(c.sub));
    MakeList(c.style);
    ScrollRows(c.scroll);
    EXPECT_EQ(c.scroll, list.GetTopIndex());
    CRect got;
    ASSERT_TRUE(list.GetSubItemRect(c.item, c.sub, c.code, got));
    const int top = Origin() + c.slot * kRow;
    EXPECT_TRUE(Same(Rect(c.left, top, c.right, top + kRow), got)) << Show(got);
    // For column 0, GetItemRect must agree with GetSubItemRect.
    if (c.sub == 0) {
      RECT item;
      ASSERT_TRUE(list.GetItemRect(c.item, &item, static_cast<UINT>(c.code)));
      EXPECT_TRUE(Same(got, item)) << Show(item);
    }
    list.DestroyWindow();
  }
}

TEST_F(ListViewTest, RectanglesOfMissingItemsAndSubItemsAreRefused) {
  MakeList(kNoHeader, 3);
  CRect r;
  // Three rows and three columns: row 3, column 3 and row -1 all lie outside.
  EXPECT_FALSE(list.GetSubItemRect(3, 0, LVIR_BOUNDS, r));
  EXPECT_FALSE(list.GetSubItemRect(0, 3, LVIR_LABEL, r));
  EXPECT_FALSE(list.GetSubItemRect(-1, 0, LVIR_LABEL, r));
}

TEST_F(ListViewTest, SubItemHitTestAtColumnBordersBelowTheRowsAndAfterScrolling) {
  struct Case {
    DWORD style;
    int rows;
    int scroll;
    int x;
    int y;  // from the origin
    int item;
    int sub;
    UINT flags;
  };
  // Points are relative to the origin. Each border pixel belongs to the next cell: x 49 is still
  // column 0 and x 50 column 1, y 19 row 0 and y 20 row 1. Past the last column (x 160) or the
  // last row (y 60 with three rows) nothing is hit, and a point on the header reports LVHT_ABOVE.
  // After scrolling by 3, y 45 is view row 2, item 5.
  const Case cases[] = {
      {kNoHeader, 8, 0, 0, 0, 0, 0, LVHT_ONITEMLABEL},
      {kNoHeader, 8, 0, 49, 19, 0, 0, LVHT_ONITEMLABEL},
      {kNoHeader, 8, 0, 50, 20, 1, 1, LVHT_ONITEMLABEL},
      {kNoHeader, 8, 0, 119, 45, 2, 1, LVHT_ONITEMLABEL},
      {kNoHeader, 8, 0, 120, 45, 2, 2, LVHT_ONITEMLABEL},
      {kNoHeader, 8, 0, 159, 99, 4, 2, LVHT_ONITEMLABEL},
      {kNoHeader, 8, 0, 160, 10, -1, -1, LVHT_NOWHERE},  // right of the last column
      {kNoHeader, 3, 0, 10, 59, 2, 0, LVHT_ONITEMLABEL},
      {kNoHeader, 3, 0, 10, 60, -1, -1, LVHT_NOWHERE},  // below the last row
      {0, 8, 0, 10, 5, 0, 0, LVHT_ONITEMLABEL},
      {0, 8, 0, 10, -1, -1, -1, LVHT_ABOVE},  // on the header
      {kNoHeader, 8, 3, 10, 5, 3, 0, LVHT_ONITEMLABEL},
      {kNoHeader, 8, 3, 60, 45, 5, 1, LVHT_ONITEMLABEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.x) + " y " + std::to_string(c.y) + " rows " + std::to_string(c.rows) +
                 " scroll " + std::to_string(c.scroll) + " style " + std::to_string(c.style));
    MakeList(c.style, c.rows);
    ScrollRows(c.scroll);
    LVHITTESTINFO info;
    info.pt = POINT{c.x, Origin() + c.y};
    // The hit item comes back both as the return value and in iItem.
    EXPECT_EQ(c.item, list.SubItemHitTest(&info));
    EXPECT_EQ(c.item, info.iItem);
    EXPECT_EQ(c.sub, info.iSubItem);
    EXPECT_EQ(c.flags, info.flags);
    list.DestroyWindow();
  }
}

TEST_F(ListViewTest, TheRowHeightComesFromTheDerivedClassesMeasureItem) {
  // Set before MakeList so MeasureItem reports 27 at creation: row 1 spans 27 to 54, and a
  // 100-pixel list holds 100 / 27 = 3 whole rows.
  list.rowHeight = 27;
  MakeList(kNoHeader);
  RECT r;
  ASSERT_TRUE(list.GetItemRect(1, &r, LVIR_BOUNDS));
  EXPECT_TRUE(Same(Rect(0, 27, 160, 54), r)) << Show(r);
  EXPECT_EQ(3, list.GetCountPerPage());
}

// A list from a template is bound to its class only after creation, too
// late for the row height asked at creation: the class asks again from its
// first DrawItem by sending the list WM_WINDOWPOSCHANGED.
class LateBoundList : public OwnerList {
 public:
  // Makes the request for a new row height happen once, on the first draw only.
  bool asked = false;
  void DrawItem(LPDRAWITEMSTRUCT dis) override {
    if (!asked) {
      asked = true;
      RECT r;
      GetWindowRect(&r);
      // Carries the window's current size with SWP_NOMOVE and SWP_NOZORDER, so the message neither
      // moves nor resizes anything.
      WINDOWPOS pos{m_hWnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER};
      SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    }
    OwnerList::DrawItem(dis);
  }
};

TEST_F(ListViewTest, ALateBoundListGetsItsRowHeightFromItsFirstDrawItem) {
  // Created by class name and only then subclassed, as a list from a dialog template is, so the
  // row height measured at creation does not come from this class.
  HWND hwnd = ::CreateWindowExW(0, L"SysListView32", L"",
                                WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | kNoHeader, 10, 10, 200,
                                100, parent.m_hWnd, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kListId)),
                                nullptr, nullptr);
  LateBoundList late;
  late.rowHeight = 31;
  ASSERT_TRUE(late.SubclassWindow(hwnd));
  ::SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Fill(late, 5);
  RECT r;
  ASSERT_TRUE(late.GetItemRect(0, &r, LVIR_BOUNDS));
  // Before any paint the rows are not yet 31 pixels high.
  EXPECT_NE(31, r.bottom - r.top);
  // Pumping paints the list, and its first DrawItem asks for the height again.
  driver.RunUntilIdle();
  ASSERT_TRUE(late.asked);
  ASSERT_TRUE(late.GetItemRect(1, &r, LVIR_BOUNDS));
  EXPECT_TRUE(Same(Rect(0, 31, 160, 62), r)) << Show(r);
  // The paint that follows lays the rows out 31 pixels apart.
  late.drawn.clear();
  late.Invalidate();
  driver.RunUntilIdle();
  // Rows at 0, 31, 62 and 93 start inside the 100-pixel client; the fifth at 124 does not, so four
  // are drawn.
  ASSERT_EQ(4u, late.drawn.size());
  EXPECT_TRUE(Same(Rect(0, 93, 160, 124), late.drawn[3].rc)) << Show(late.drawn[3].rc);
  // Five rows of 31 pixels exceed the 100-pixel height, so the scroll bar is shown.
  EXPECT_TRUE(late.GetStyle() & WS_VSCROLL);
}

TEST_F(ListViewTest, DrawItemReachesTheDerivedClassOncePerVisibleRow) {
  struct Case {
    int scroll;
    int selected;
    DWORD style;
  };
  const Case cases[] = {{0, -1, kNoHeader}, {2, 3, kNoHeader}, {0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scroll " + std::to_string(c.scroll) + " style " + std::to_string(c.style));
    // 110 pixels high: five whole rows and part of a sixth.
    MakeList(c.style, 10, RECT{10, 10, 210, 120});
    ScrollRows(c.scroll);
    if (c.selected >= 0) list.SetItemState(c.selected, LVIS_SELECTED, LVIS_SELECTED);
    const std::vector<Drawn> drawn = Repaint();
    RECT client;
    list.GetClientRect(&client);
    // Rows touching the client below the origin, rounded up: without a header 110 pixels give (110
    // + 19) / 20 = 6, the sixth only partly shown.
    const int visible = (client.bottom - Origin() + kRow - 1) / kRow;
    ASSERT_EQ(static_cast<std::size_t>(visible), drawn.size());
    for (int i = 0; i < visible; ++i) {
      const int item = c.scroll + i;
      EXPECT_EQ(static_cast<UINT>(item), drawn[static_cast<std::size_t>(i)].id);
      const int top = Origin() + i * kRow;
      EXPECT_TRUE(Same(Rect(0, top, 160, top + kRow), drawn[static_cast<std::size_t>(i)].rc))
          << Show(drawn[static_cast<std::size_t>(i)].rc);
      // Only the selected row carries ODS_SELECTED; the scrolled case selects row 3, the second
      // one in view.
      EXPECT_EQ(item == c.selected ? ODS_SELECTED : 0u, drawn[static_cast<std::size_t>(i)].state & ODS_SELECTED);
    }
    list.DestroyWindow();
  }
}

// A repaint draws the rows its update region touches and no other.
TEST_F(ListViewTest, ARepaintDrawsOnlyTheRowsItsRegionTouches) {
  // Painted once in full first, so the later paints cover only what each step invalidates.
  MakeList(kNoHeader, 10, RECT{10, 10, 210, 120});
  Repaint();
  RECT row;
  ASSERT_TRUE(list.GetItemRect(2, &row, LVIR_BOUNDS));
  list.drawn.clear();
  list.InvalidateRect(&row, FALSE);
  driver.RunUntilIdle();
  ASSERT_EQ(list.drawn.size(), 1u);
  EXPECT_EQ(list.drawn[0].id, 2u);

  // Straddling two rows draws both.
  RECT across{row.left, row.bottom - 2, row.right, row.bottom + 2};
  list.drawn.clear();
  list.InvalidateRect(&across, FALSE);
  driver.RunUntilIdle();
  // Two pixels either side of the border between rows 2 and 3 touch both, and they are drawn top
  // row first.
  ASSERT_EQ(list.drawn.size(), 2u);
  EXPECT_EQ(list.drawn[0].id, 2u);
  EXPECT_EQ(list.drawn[1].id, 3u);
  list.DestroyWindow();
}

TEST_F(ListViewTest, AClickSelectsAndFocusesTheRowFocusesTheListAndNotifiesTheParent) {
  MakeList(kNoHeader);
  // Point (60, 45) lies in row 2 and, between borders 50 and 120, in column 1.
  driver.ClickAt(list.m_hWnd, POINT{60, 2 * kRow + 5});
  // The press reached the derived class's OnLButtonDown before the list handled it.
  EXPECT_EQ(1, list.presses);
  EXPECT_EQ(list.m_hWnd, ::GetFocus());
  EXPECT_EQ(LVIS_SELECTED | LVIS_FOCUSED, list.GetItemState(2, LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(2, list.GetNextItem(-1, LVNI_SELECTED));
  EXPECT_EQ(2, list.GetSelectionMark());
  // The state change, from nothing to focused and selected, comes before the click notification.
  EXPECT_EQ((Log{"changed 2 0->3", "click 2/1"}), parent.log);

  parent.log.clear();
  driver.ClickAt(list.m_hWnd, POINT{10, 5});
  EXPECT_EQ(0u, list.GetItemState(2, LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(1u, list.GetSelectedCount());
  ASSERT_GE(parent.log.size(), 2u);
  // The old row lets go before the new one takes the selection, and the
  // click comes last.
  EXPECT_EQ("changed 2 3->1", parent.log.front());
  EXPECT_EQ((Log{"changed 0 0->3", "click 0/0"}), Log(parent.log.end() - 2, parent.log.end()));
}

TEST_F(ListViewTest, AClickBelowTheRowsClearsTheSelection) {
  MakeList(kNoHeader, 3);
  list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  parent.log.clear();
  // y 80 is below the three rows, which end at 60: row 1 loses its selection but keeps focus, and
  // the click reports no item.
  driver.ClickAt(list.m_hWnd, POINT{10, 80});
  EXPECT_EQ(-1, list.GetNextItem(-1, LVNI_SELECTED));
  EXPECT_EQ((Log{"changed 1 3->1", "click -1/-1"}), parent.log);
}

TEST_F(ListViewTest, NavigationKeysMoveFocusAndSelectionAndScrollThemIntoView) {
  struct Case {
    int focus;  // focused row before, -1 for none
    int top;
    UINT key;
    int expectFocus;
    int expectTop;
  };
  // Twelve rows, five to a page.
  const Case cases[] = {
      {-1, 0, VK_DOWN, 0, 0}, {0, 0, VK_DOWN, 1, 0},  {4, 0, VK_DOWN, 5, 1},       {0, 0, VK_UP, 0, 0},
      {0, 0, VK_END, 11, 7},  {11, 7, VK_HOME, 0, 0}, {0, 0, VK_NEXT, 4, 0},       {4, 0, VK_NEXT, 8, 4},
      {8, 4, VK_PRIOR, 4, 4}, {4, 4, VK_PRIOR, 0, 0}, {11, 7, VK_NEXT, 11, 7},
  };
  // Each case starts from a fresh list with the given top row and focused row. Five rows make a
  // page, so the last top index is 12 - 5 = 7. DOWN past the page scrolls one row (4 to 5, top 1);
  // PAGE DOWN first goes to the page's last row (0 to 4), then a page further with that row at the
  // bottom (8, top 4); PAGE UP mirrors it. With no focused row DOWN picks row 0.
  for (const Case& c : cases) {
    SCOPED_TRACE("focus " + std::to_string(c.focus) + " key " + std::to_string(c.key));
    MakeList(kNoHeader, 12);
    ScrollRows(c.top);
    if (c.focus >= 0) list.SetItemState(c.focus, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetFocus();
    driver.KeyPress(c.key);
    EXPECT_EQ(c.expectFocus, list.GetNextItem(-1, LVNI_FOCUSED));
    EXPECT_EQ(c.expectFocus, list.GetNextItem(-1, LVNI_SELECTED));
    EXPECT_EQ(1u, list.GetSelectedCount());
    EXPECT_EQ(c.expectTop, list.GetTopIndex());
    list.DestroyWindow();
  }
}

// Five rows of 20 fill the 100 pixels exactly, so no bar; a sixth overflows and the bar's strip
// comes out of the 200-pixel client width, and deleting back to five removes it again.
TEST_F(ListViewTest, TheScrollBarAppearsWhenRowsOverflowAndTakesItsStripFromTheClientArea) {
  MakeList(kNoHeader, 5);
  EXPECT_FALSE(list.GetStyle() & WS_VSCROLL);
  EXPECT_EQ(200, ClientWidth());
  list.InsertItem(5, L"one more");
  EXPECT_TRUE(list.GetStyle() & WS_VSCROLL);
  EXPECT_EQ(200 - ::GetSystemMetrics(SM_CXVSCROLL), ClientWidth());
  EXPECT_EQ(5, list.GetCountPerPage());
  list.DeleteItem(0);
  EXPECT_FALSE(list.GetStyle() & WS_VSCROLL);
}

TEST_F(ListViewTest, ScrollRequestsMoveByWholeRowsWithinRange) {
  struct Case {
    int top;
    UINT code;
    WORD pos;
    int expect;
  };
  // Twelve rows, five to a page: the last top index is 7.
  const Case cases[] = {
      {0, SB_LINEDOWN, 0, 1},   {3, SB_LINEUP, 0, 2},     {0, SB_LINEUP, 0, 0},          {0, SB_PAGEDOWN, 0, 5},
      {7, SB_PAGEUP, 0, 2},     {4, SB_PAGEDOWN, 0, 7},   {2, SB_BOTTOM, 0, 7},          {5, SB_TOP, 0, 0},
      {0, SB_THUMBTRACK, 4, 4}, {1, SB_THUMBPOSITION, 9, 7},
  };
  MakeList(kNoHeader, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + " from " + std::to_string(c.top));
    // Reset to the top before scrolling to each case's start, so the cases do not depend on one
    // another.
    list.SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(SB_TOP), 0));
    ScrollRows(c.top);
    ASSERT_EQ(c.top, list.GetTopIndex());
    // Lines move by one and pages by five, clamped to 0..7: PAGE DOWN from 4 stops at 7 instead of
    // 9, and a thumb position of 9 becomes 7. The scroll bar's position follows the top index.
    list.SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(c.code), c.pos));
    EXPECT_EQ(c.expect, list.GetTopIndex());
    EXPECT_EQ(c.expect, ::GetScrollPos(list.m_hWnd, SB_VERT));
  }
}

TEST_F(ListViewTest, TheWheelScrollsThreeRowsANotch) {
  MakeList(kNoHeader, 12);
  // 120 is one notch, three rows down; the two -60 halves make one notch between them, so only the
  // second scrolls. +360 is nine rows up, clamped at 0 from 6.
  list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)));
  EXPECT_EQ(3, list.GetTopIndex());
  list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)));
  EXPECT_EQ(3, list.GetTopIndex());
  list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)));
  EXPECT_EQ(6, list.GetTopIndex());
  list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(360)));
  EXPECT_EQ(0, list.GetTopIndex());
}

TEST_F(ListViewTest, PressesOnTheScrollBarArriveAsScrollRequests) {
  MakeList(kNoHeader, 12);
  RECT client;
  list.GetClientRect(&client);
  // Right of the client area, in the middle of the scroll bar's strip, which lies outside the
  // client.
  const int barX = client.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2;
  driver.ClickAt(list.m_hWnd, POINT{barX, client.bottom - 3});  // down arrow
  EXPECT_EQ(1, list.GetTopIndex());
  const int belowThumb = client.bottom - ::GetSystemMetrics(SM_CYVSCROLL) - 2;
  driver.ClickAt(list.m_hWnd, POINT{barX, belowThumb});  // the track below the thumb
  // The track below the thumb pages by five, from 1 to 6.
  EXPECT_EQ(6, list.GetTopIndex());
  driver.ClickAt(list.m_hWnd, POINT{barX, 3});  // up arrow
  EXPECT_EQ(5, list.GetTopIndex());
  // Every press sends its scroll code followed by SB_ENDSCROLL.
  EXPECT_EQ((std::vector<UINT>{SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL, SB_LINEUP, SB_ENDSCROLL}),
            list.scrollCodes);
  // Presses on the bar never reach OnLButtonDown.
  EXPECT_EQ(0, list.presses);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), driver.PixelAt(list.m_hWnd, POINT{barX, 2}));  // up arrow's face
}

TEST_F(ListViewTest, DraggingTheThumbScrollsAndEndsWithItsPosition) {
  MakeList(kNoHeader, 12);
  RECT client;
  list.GetClientRect(&client);
  // Twelve rows, five shown: the thumb starts right below the up arrow.
  POINT grab{client.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2, ::GetSystemMetrics(SM_CYVSCROLL) + 3};
  list.ClientToScreen(&grab);
  using platform::testing::Driver;
  Driver::PostMouse(WM_LBUTTONDOWN, grab, MK_LBUTTON);
  // 300 pixels down carries the thumb past the end, which stops at the last top index, 7.
  Driver::PostMouse(WM_MOUSEMOVE, POINT{grab.x, grab.y + 300}, MK_LBUTTON);
  Driver::PostMouse(WM_LBUTTONUP, POINT{grab.x, grab.y + 300}, 0);
  driver.RunUntilIdle();
  EXPECT_EQ(7, list.GetTopIndex());
  // The drag reports tracking, then the final position, then the end.
  EXPECT_EQ((std::vector<UINT>{SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}), list.scrollCodes);
  EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(ListViewTest, DeleteAllItemsResetsSelectionAndScrolling) {
  MakeList(kNoHeader, 12);
  // A click first, so the list has a selection mark to lose.
  driver.ClickAt(list.m_hWnd, POINT{10, 5});
  list.EnsureVisible(9, FALSE);
  list.SetItemState(9, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // EnsureVisible brings row 9 to the bottom of the page: top 9 - 5 + 1 = 5.
  ASSERT_EQ(5, list.GetTopIndex());
  parent.log.clear();
  EXPECT_TRUE(list.DeleteAllItems());
  // One notification for the whole deletion.
  EXPECT_EQ((Log{"delete all"}), parent.log);
  EXPECT_EQ(0, list.GetItemCount());
  EXPECT_EQ(-1, list.GetNextItem(-1, LVNI_SELECTED));
  EXPECT_EQ(-1, list.GetSelectionMark());
  EXPECT_EQ(0, list.GetTopIndex());
  EXPECT_FALSE(list.GetStyle() & WS_VSCROLL);
  EXPECT_EQ(200, ClientWidth());
  // A row added afterwards inherits no selection or focus.
  EXPECT_EQ(0, list.InsertItem(0, L"again"));
  EXPECT_EQ(0u, list.GetItemState(0, LVIS_SELECTED | LVIS_FOCUSED));
  // Only the one remaining row is drawn.
  EXPECT_TRUE(Repaint().size() == 1);
}

TEST_F(ListViewTest, ItemTextsDataAndColumnInsertion) {
  MakeList(kNoHeader, 3);
  EXPECT_EQ(1, list.InsertItem(1, L"new"));
  EXPECT_EQ(L"r0c0", list.GetItemText(0, 0));
  EXPECT_EQ(L"new", list.GetItemText(1, 0));
  EXPECT_EQ(L"", list.GetItemText(1, 2));
  EXPECT_EQ(L"r1c2", list.GetItemText(2, 2));
  // Sets sub-item 2 of the inserted row, which started empty.
  EXPECT_TRUE(list.SetItem(1, 2, LVIF_TEXT, L"set", 0, 0, 0, 0));
  EXPECT_EQ(L"set", list.GetItemText(1, 2));
  EXPECT_TRUE(list.SetItemData(3, 77));
  EXPECT_EQ(77u, list.GetItemData(3));
  // Setting text on a row that does not exist fails.
  EXPECT_FALSE(list.SetItemText(9, 0, L"none"));
  // A column put before column 0 leaves the texts where they are; one put
  // elsewhere moves the texts from its place on to the right.
  list.InsertColumn(0, L"", LVCFMT_LEFT, 10);
  EXPECT_EQ(L"r0c0", list.GetItemText(0, 0));
  EXPECT_EQ(L"r0c1", list.GetItemText(0, 1));
  list.InsertColumn(2, L"", LVCFMT_LEFT, 10);
  EXPECT_EQ(L"r0c1", list.GetItemText(0, 1));
  EXPECT_EQ(L"", list.GetItemText(0, 2));
  EXPECT_EQ(L"r0c2", list.GetItemText(0, 3));
  // Deleting the inserted column shifts the texts back: r0c2 returns to column 2.
  EXPECT_TRUE(list.DeleteColumn(2));
  EXPECT_EQ(L"r0c2", list.GetItemText(0, 2));
}

TEST_F(ListViewTest, StringWidthIsMeasuredInTheListsFont) {
  MakeList(kNoHeader, 1);
  CFont big;
  ASSERT_TRUE(big.CreatePointFont(160, L"Arial"));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // The list measures in DEFAULT_GUI_FONT until SetFont, so measuring with that font here gives
  // the same width.
  CFont* old = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
  const int small = dc.GetTextExtent(CString(L"Volume level")).cx;
  EXPECT_EQ(small, list.GetStringWidth(L"Volume level"));
  // After SetFont the width follows the new font.
  list.SetFont(&big);
  dc.SelectObject(&big);
  const int large = dc.GetTextExtent(CString(L"Volume level")).cx;
  dc.SelectObject(old);
  EXPECT_GT(large, small);
  EXPECT_EQ(large, list.GetStringWidth(L"Volume level"));
  list.DestroyWindow();  // before the font goes
}

TEST_F(ListViewTest, WithoutColumnHeaderTheHeaderIsHiddenButStillCountsTheColumns) {
  MakeList(kNoHeader, 2);
  CHeaderCtrl* header = list.GetHeaderCtrl();
  ASSERT_NE(nullptr, header);
  EXPECT_FALSE(header->IsWindowVisible());
  // The hidden header still holds one item per column, seen both through the wrapper and the raw
  // message.
  EXPECT_EQ(3, header->GetItemCount());
  EXPECT_EQ(3, static_cast<int>(header->SendMessage(HDM_GETITEMCOUNT)));
  RECT r;
  ASSERT_TRUE(list.GetItemRect(0, &r, LVIR_BOUNDS));
  EXPECT_EQ(0, r.top);
}

TEST_F(ListViewTest, TheHeaderSitsAtTheTopWithTheFontsHeightAndFollowsTheColumns) {
  MakeList(0, 2);
  CHeaderCtrl* header = list.GetHeaderCtrl();
  ASSERT_NE(nullptr, header);
  EXPECT_TRUE(header->IsWindowVisible());
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
  TEXTMETRICW tm;
  dc.GetTextMetrics(&tm);
  dc.SelectObject(old);
  RECT hr;
  header->GetClientRect(&hr);
  // The header is the default GUI font's height plus 6 pixels and as wide as the list's client
  // area; row 0 starts right under it.
  EXPECT_EQ(tm.tmHeight + 6, hr.bottom);
  EXPECT_EQ(ClientWidth(), hr.right);
  RECT row;
  ASSERT_TRUE(list.GetItemRect(0, &row, LVIR_BOUNDS));
  EXPECT_EQ(hr.bottom, row.top);

  RECT item;
  ASSERT_TRUE(header->GetItemRect(1, &item));
  EXPECT_TRUE(Same(Rect(50, 0, 120, hr.bottom), item)) << Show(item);
  // Appended at index 3 with width 30; deleting column 0, 50 wide, leaves widths 70, 40 and 30, so
  // item 2 spans 110 to 140 and keeps its text and width.
  list.InsertColumn(3, L"Fourth", LVCFMT_RIGHT, 30);
  EXPECT_EQ(4, header->GetItemCount());
  list.DeleteColumn(0);
  EXPECT_EQ(3, static_cast<int>(header->SendMessage(HDM_GETITEMCOUNT)));
  ASSERT_TRUE(header->GetItemRect(2, &item));
  EXPECT_TRUE(Same(Rect(110, 0, 140, hr.bottom), item)) << Show(item);
  wchar_t text[16] = {};
  HDITEM get;
  get.mask = HDI_TEXT | HDI_WIDTH;
  get.pszText = text;
  get.cchTextMax = 16;
  ASSERT_TRUE(header->GetItem(2, &get));
  EXPECT_EQ(std::wstring(L"Fourth"), text);
  EXPECT_EQ(30, get.cxy);

  // The scroll bar's strip narrows the header with the client area.
  for (int r = 0; r < 10; ++r) list.InsertItem(2 + r, L"more");
  // Twelve rows now overflow, so the header narrows with the client area.
  ASSERT_TRUE(list.GetStyle() & WS_VSCROLL);
  header->GetClientRect(&hr);
  EXPECT_EQ(200 - ::GetSystemMetrics(SM_CXVSCROLL), hr.right);
}

TEST_F(ListViewTest, WidthsSetOnTheHeaderOrTheListAgree) {
  MakeList(0, 2);
  CHeaderCtrl* header = list.GetHeaderCtrl();
  HDITEM width;
  width.mask = HDI_WIDTH;
  width.cxy = 90;
  // A width set on the header reaches the list: column 2 now begins at 50 + 90 = 140, and the
  // parent hears HDN_ITEMCHANGED for item 1.
  ASSERT_TRUE(header->SetItem(1, &width));
  EXPECT_EQ(90, list.GetColumnWidth(1));
  CRect cell;
  ASSERT_TRUE(list.GetSubItemRect(0, 2, LVIR_LABEL, cell));
  EXPECT_EQ(140, cell.left);
  EXPECT_EQ((Log{"header changed 1"}), parent.log);

  // And a width set on the list reaches the header.
  list.SetColumnWidth(0, 20);
  HDITEM get;
  get.mask = HDI_WIDTH;
  ASSERT_TRUE(header->GetItem(0, &get));
  EXPECT_EQ(20, get.cxy);
}

TEST_F(ListViewTest, DraggingAHeaderDividerResizesTheColumn) {
  MakeList(0, 2);
  CHeaderCtrl* header = list.GetHeaderCtrl();
  // x 49 is one pixel left of column 0's border at 50, on its divider; dragging 30 to the right
  // makes the column 50 + 30 = 80 wide.
  POINT from{49, 4};
  header->ClientToScreen(&from);
  using platform::testing::Driver;
  Driver::PostMouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
  Driver::PostMouse(WM_MOUSEMOVE, POINT{from.x + 30, from.y}, MK_LBUTTON);
  Driver::PostMouse(WM_LBUTTONUP, POINT{from.x + 30, from.y}, 0);
  driver.RunUntilIdle();
  EXPECT_EQ(80, list.GetColumnWidth(0));
  EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(ListViewTest, HeaderHitTestFindsItemsDividersAndHiddenColumns) {
  MakeList(0, 1);
  list.InsertColumn(1, L"", LVCFMT_LEFT, 0);  // widths 50, 0, 70, 40: borders 50, 50, 120, 160
  CHeaderCtrl* header = list.GetHeaderCtrl();
  struct Case {
    int x;
    UINT flags;
    int item;
  };
  // Near a border the divider wins: 47 and 118 are on the dividers of items 0 and 2 from their
  // left, 121 from the right. The zero-width column 1 shares border 50, where HHT_ONDIVOPEN
  // reports it. Past the last border at 160 there is nothing, and left of 0 is HHT_TOLEFT.
  const Case cases[] = {
      {10, HHT_ONHEADER, 0},  {47, HHT_ONDIVIDER, 0}, {50, HHT_ONDIVOPEN, 1}, {60, HHT_ONHEADER, 2},
      {118, HHT_ONDIVIDER, 2}, {121, HHT_ONDIVIDER, 2}, {140, HHT_ONHEADER, 3}, {170, HHT_NOWHERE, -1},
      {-3, HHT_TOLEFT, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.x));
    HDHITTESTINFO info;
    info.pt = POINT{c.x, 3};
    EXPECT_EQ(c.item, header->HitTest(&info));
    EXPECT_EQ(c.flags, info.flags);
    EXPECT_EQ(c.item, info.iItem);
  }
}

TEST_F(ListViewTest, HeaderLayoutTakesItsHeightFromTheTopUnlessHidden) {
  MakeList(0, 1);
  CHeaderCtrl* header = list.GetHeaderCtrl();
  RECT hr;
  header->GetClientRect(&hr);
  RECT area{5, 10, 105, 200};
  WINDOWPOS pos;
  HDLAYOUT layout{&area, &pos};
  // The header claims its own height from the top of the given area: it is placed at the area's
  // top-left, as wide as the area (105 - 5 = 100), and the area's top moves down by that height.
  ASSERT_TRUE(header->Layout(&layout));
  EXPECT_EQ(10 + hr.bottom, area.top);
  EXPECT_EQ(5, pos.x);
  EXPECT_EQ(10, pos.y);
  EXPECT_EQ(100, pos.cx);
  EXPECT_EQ(hr.bottom, pos.cy);
  // Hidden, the header takes no height and leaves the area as it was.
  header->ModifyStyle(0, HDS_HIDDEN);
  area = RECT{5, 10, 105, 200};
  ASSERT_TRUE(header->Layout(&layout));
  EXPECT_EQ(10, area.top);
  EXPECT_EQ(0, pos.cy);
}

TEST_F(ListViewTest, SelectedRowsOfAPlainListShowTheHighlight) {
  struct Case {
    DWORD style;
    DWORD exStyle;
    bool focus;
    int x;
    bool highlighted;
  };
  // A plain list, not owner-drawn, paints the selection itself: only with focus unless
  // LVS_SHOWSELALWAYS is set, and at x 157, inside column 2, only with full-row selection. The row
  // below, not selected, stays in the window colour.
  const Case cases[] = {
      {0, 0, true, 3, true},
      {0, 0, false, 3, false},
      {LVS_SHOWSELALWAYS, 0, false, 3, true},
      {0, 0, true, 157, false},  // only column 0's label without full-row selection
      {0, LVS_EX_FULLROWSELECT, true, 157, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style) + " x " + std::to_string(c.x));
    CListCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | kNoHeader | c.style, kListRect, &parent, kListId));
    plain.SetExtendedStyle(c.exStyle);
    Fill(plain, 3);
    plain.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    if (c.focus) plain.SetFocus();
    RECT row;
    ASSERT_TRUE(plain.GetItemRect(1, &row, LVIR_BOUNDS));
    const COLORREF expected = GetSysColor(c.highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    EXPECT_EQ(expected, driver.PixelAt(plain.m_hWnd, POINT{c.x, row.top + 1}));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), driver.PixelAt(plain.m_hWnd, POINT{c.x, row.bottom + 1}));
  }
}

TEST_F(ListViewTest, ExtendedStylesAndColoursAreKept) {
  MakeList(kNoHeader, 1);
  // SetExtendedStyle returns the previous extended style, 0 for a new list.
  EXPECT_EQ(0u, list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
  EXPECT_EQ(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES, list.GetExtendedStyle());
  // The background starts as the window colour; each colour set afterwards is read back unchanged.
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), list.GetBkColor());
  list.SetBkColor(RGB(1, 2, 3));
  list.SetTextColor(RGB(4, 5, 6));
  list.SetTextBkColor(RGB(7, 8, 9));
  EXPECT_EQ(RGB(1, 2, 3), list.GetBkColor());
  EXPECT_EQ(RGB(4, 5, 6), list.GetTextColor());
  EXPECT_EQ(RGB(7, 8, 9), list.GetTextBkColor());
}

}  // namespace
