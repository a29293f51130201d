// The settings grid with live cells: the cell table and its keys, a click
// that activates a cell (and toggles a check box where its rules allow),
// Tab over the enabled cells, and how cells draw.
#include <gtest/gtest.h>

#include <vector>

#include "grid/cell_buttons.h"
#include "grid/config_list_ctrl.h"
#include "tests/system/grid_fixture.h"
#include "platform/gdi/sys_colors.h"
#include "platform/testing/driver.h"
#include "platform/ui/caret.h"
#include "platform/ui/window.h"
#include "platform/ui/wnd.h"
#include "res/picture_ids.h"
#include "res/pictures.h"

namespace config_list_test {
namespace {

using grid_fixture::CountedCheckBox;
using grid_fixture::GridTest;
using grid_fixture::kLabelWidth;
using grid_fixture::kRows;
using grid_fixture::kValueWidth;

TEST_F(GridTest, CellsAreKeyedRowMajorReplacedAndShiftedSafely) {
  int deleted = 0;
  grid.AddCell(1, 1, new CountedCheckBox(&deleted), L"1on");
  EXPECT_EQ(grid.GetItemText(1, 1), L"1on") << "the subitem carries the value";
  grid.ActivateCell(CConfigListCtrl::KeyOf(1, 1));
  ASSERT_NE(grid.m_activeCell, nullptr);

  // Replacing the active cell deletes it and leaves no cell active.
  grid.AddCell(1, 1, new CountedCheckBox(&deleted), L"0off");
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(grid.m_activeCell, nullptr);
  EXPECT_EQ(grid.m_activeRow, -1);

  // A row inserted at 1 moves the cells of rows 1 and below one down.
  CCellCtrl* top = nullptr;
  grid.AddCell(0, 1, top = new CountedCheckBox(&deleted), L"0");
  CCellCtrl* moved = grid.GetCell(1, 1);
  grid.InsertRow(1, L"new");
  EXPECT_EQ(grid.GetCell(0, 1), top);
  EXPECT_EQ(grid.GetCell(1, 1), nullptr);
  EXPECT_EQ(grid.GetCell(2, 1), moved);
  EXPECT_EQ(grid.FirstCellKey(), CConfigListCtrl::KeyOf(0, 1));
  EXPECT_EQ(grid.NextCellKey(grid.FirstCellKey()), CConfigListCtrl::KeyOf(2, 1));
  EXPECT_EQ(grid.NextCellKey(CConfigListCtrl::KeyOf(2, 1)), static_cast<DWORD>(-1));
  EXPECT_EQ(grid.PrevCellKey(CConfigListCtrl::KeyOf(9, 9)), grid.LastCellKey()) << "a key not in the set";

  // Plain text in a cell's place removes the cell; removing all rows all cells.
  grid.SetItem(0, 1, LVIF_TEXT, L"plain", 0, 0, 0, 0);
  EXPECT_EQ(grid.GetCell(0, 1), nullptr);
  EXPECT_EQ(deleted, 2);
  grid.RemoveAllRows();
  EXPECT_EQ(deleted, 3);
  EXPECT_EQ(grid.GetItemCount(), 0);
  EXPECT_EQ(grid.FirstCellKey(), static_cast<DWORD>(-1));
}

TEST_F(GridTest, ACheckBoxValueAndItsTwoOptionHalfRule) {
  struct Case {
    const char* name;
    const wchar_t* text;
    const wchar_t* value;
  };
  for (const Case& c : {Case{"a label only", L"Beep", L"0Beep"}, Case{"nothing", L"", L"0"},
                        Case{"checked", L"1Beep", L"1Beep"}}) {
    auto* cell = AddCheckBox(0, c.text);
    EXPECT_EQ(cell->GetText(), c.value) << c.name;
  }
  // Two options, checked: only the left (unchecked) half is clickable, and
  // a click there unchecks it; the right half then becomes the clickable one.
  auto* cell = AddCheckBox(1, L"1");
  cell->SetUncheckedLabel(L"Off");
  cell->SetCheckedLabel(L"On");
  grid.Invalidate();
  driver.RunUntilIdle();
  const RECT* clickable = cell->GetButtonRect();
  const RECT* whole = cell->GetCellRect();
  EXPECT_EQ(clickable->left, whole->left);
  EXPECT_LT(clickable->right, whole->right);
  ClickButtonOf(cell);
  EXPECT_FALSE(cell->GetCheck());
  EXPECT_EQ(grid.GetItemText(1, 1), L"0");
  driver.RunUntilIdle();
  EXPECT_GT(cell->GetButtonRect()->left, whole->left);
}

TEST_F(GridTest, AClickActivatesAnEnabledCellOnlyAndTakesTheFocus) {
  auto* enabled = AddCheckBox(0, L"0Beep");
  auto* disabled = AddCheckBox(1, L"0Beep", true);
  driver.RunUntilIdle();
  ClickButtonOf(enabled);
  EXPECT_EQ(grid.m_activeCell, enabled);
  EXPECT_TRUE(enabled->GetCheck());
  EXPECT_EQ(grid.GetItemText(0, 1), L"1Beep");
  EXPECT_EQ(::GetFocus(), grid.GetSafeHwnd());
  EXPECT_EQ(platform::ui::CaretWindow(), grid.GetSafeHwnd()) << "the focus caret";

  std::vector<int> clickedRows;
  grid.m_onCellClicked = [&](int row, int, CCellCtrl*) { clickedRows.push_back(row); };
  ClickButtonOf(disabled);
  EXPECT_EQ(grid.m_activeCell, nullptr);
  EXPECT_FALSE(disabled->GetCheck());
  EXPECT_EQ(clickedRows, std::vector<int>{1}) << "the owner still hears of the click";
}

TEST_F(GridTest, ACheckBoxTooNarrowForItsImageCannotBeToggled) {
  grid.SetColumnWidth(1, 15);
  auto* cell = AddCheckBox(0, L"0Beep");
  grid.Invalidate();
  driver.RunUntilIdle();
  const RECT* clickable = cell->GetButtonRect();
  EXPECT_EQ(clickable->right - clickable->left, 0);
  ClickCell(0, 1);
  EXPECT_FALSE(cell->GetCheck());
}

TEST_F(GridTest, TabMovesOverTheEnabledCellsAndLeavesAtTheEnds) {
  auto* first = AddCheckBox(0, L"0");
  AddCheckBox(1, L"0", true);
  auto* third = AddCheckBox(2, L"0");
  AddCheckBox(3, L"0", true);
  // The focus arrives by Tab (its key-up reaches the grid): the first
  // enabled cell is active at once, so the focus shows.
  grid.SetFocus();
  driver.KeyUp(VK_TAB);
  EXPECT_EQ(grid.m_activeCell, first);
  driver.KeyPress(VK_TAB);
  EXPECT_EQ(grid.m_activeCell, third) << "the disabled cell is skipped";
  EXPECT_TRUE(third->m_active);
  EXPECT_FALSE(first->m_active);
  driver.KeyPress(VK_TAB);
  EXPECT_EQ(grid.m_activeCell, third) << "only a disabled cell follows: the Tab goes on to the dialog";
  EXPECT_FALSE(grid.m_tabStarted);

  // Shift+Tab starts from the last enabled cell.
  grid.ClearActiveCell();
  grid.m_tabStarted = FALSE;
  driver.KeyDown(VK_SHIFT);
  driver.KeyPress(VK_TAB);
  driver.KeyUp(VK_SHIFT);
  EXPECT_EQ(grid.m_activeCell, third);
}

// Rows built again come back to where the user was (the top row, and the
// active cell while the grid has the focus) only when they are the same
// rows: the same plain texts, cells in the same places; or, in another
// language, the cells in the same places alone.
TEST_F(GridTest, RowsBuiltAgainReturnToTheirPlaceOnlyWhenTheyAreTheSame) {
  constexpr int kManyRows = 12;
  const auto build = [&](const wchar_t* label5, int cellColumn9) {
    grid.RemoveAllRows();
    for (int row = 0; row < kManyRows; ++row) {
      grid.InsertRow(row, row == 5 ? label5 : L"label");
      grid.AddCell(row, row == 9 ? cellColumn9 : 1, new CCellCheckBox, L"0");
    }
  };
  using Same = CConfigListCtrl::SameRows;
  struct Case {
    const char* name;
    const wchar_t* label5;
    int cellColumn9;
    Same by;
    bool same;
  };
  for (const Case& c : {Case{"the same rows", L"label", 1, Same::TextsAndCells, true},
                        Case{"a name changed", L"other", 1, Same::TextsAndCells, false},
                        Case{"a cell moved", L"label", 0, Same::TextsAndCells, false},
                        Case{"a name in other words", L"other", 1, Same::Cells, true},
                        Case{"a cell moved, in other words", L"other", 0, Same::Cells, false}}) {
    SCOPED_TRACE(c.name);
    build(L"label", 1);
    grid.SetFocus();
    grid.ActivateCell(CConfigListCtrl::KeyOf(kManyRows - 1, 1));
    grid.m_activeCell->Deactivate();
    grid.ActivateCell(CConfigListCtrl::KeyOf(8, 1));
    const int top = grid.GetTopIndex();
    ASSERT_GT(top, 0);
    const CConfigListCtrl::Place place = grid.GetPlace();
    build(c.label5, c.cellColumn9);
    grid.ReturnToPlace(place, c.by);
    EXPECT_EQ(grid.GetTopIndex(), c.same ? top : 0);
    EXPECT_EQ(grid.m_activeCell, c.same ? grid.GetCell(8, 1) : nullptr);
  }
}

// The dotted focus mark: on the active cell while the grid has the focus,
// moving with Tab, gone with the focus; without an active cell (a click
// beside the cells, or a list without any) round the row the keys move.
TEST_F(GridTest, TheFocusMarkShowsWhereTheKeysActOnlyWhileTheGridHasTheFocus) {
  // The line 2 pixels inside a cell's top edge (a row's, for col -1).
  const auto insetTopLine = [&](int row, int col) {
    CRect rect;
    if (col < 0) {
      grid.GetItemRect(row, &rect, LVIR_BOUNDS);
    } else {
      grid.GetSubItemRect(row, col, LVIR_LABEL, rect);
    }
    std::vector<COLORREF> line;
    for (int x = rect.left + 4; x < rect.right - 4; ++x) {
      line.push_back(driver.PixelAt(grid.GetSafeHwnd(), CPoint(x, rect.top + 2)));
    }
    return line;
  };
  struct Place {
    int row, col;
  };
  const std::vector<Place> places = {{0, -1}, {1, -1}, {2, -1}, {0, 1}, {1, 1}};
  std::vector<std::vector<COLORREF>> unfocused;
  const auto takeUnfocused = [&] {
    grid.Invalidate();
    driver.RunUntilIdle();
    unfocused.clear();
    for (const Place& p : places) unfocused.push_back(insetTopLine(p.row, p.col));
  };
  // The share (percent) of a place's line that differs from the unfocused grid.
  const auto marked = [&](int row, int col) {
    driver.RunUntilIdle();
    std::size_t at = 0;
    while (places[at].row != row || places[at].col != col) ++at;
    const std::vector<COLORREF> now = insetTopLine(row, col);
    int differ = 0;
    for (std::size_t i = 0; i < now.size(); ++i) differ += now[i] != unfocused[at][i];
    return 100 * differ / static_cast<int>(now.size());
  };

  takeUnfocused();
  grid.SetFocus();
  EXPECT_GE(marked(0, -1), 40) << "no cells: round the top row";
  driver.KeyPress(VK_DOWN);
  EXPECT_EQ(marked(0, -1), 0);
  EXPECT_GE(marked(1, -1), 40) << "Down moves it";
  parent.SetFocus();

  AddCheckBox(0, L"0Beep");
  AddCheckBox(1, L"1Beep");
  takeUnfocused();
  EXPECT_EQ(marked(0, 1) + marked(1, 1) + marked(1, -1), 0) << "no focus, no mark";
  grid.SetFocus();
  EXPECT_GE(marked(0, 1), 40) << "round the first cell, made active as the focus came";
  EXPECT_EQ(marked(1, 1), 0);
  driver.KeyPress(VK_TAB);
  EXPECT_EQ(marked(0, 1), 0);
  EXPECT_GE(marked(1, 1), 40) << "Tab moves it";
  ClickCell(0, 1);
  EXPECT_GE(marked(0, 1), 40) << "so does a click";
  EXPECT_EQ(marked(1, 1), 0);
  parent.SetFocus();
  EXPECT_EQ(marked(0, 1) + marked(1, 1), 0) << "gone with the focus";

  ClickCell(2, 0);
  EXPECT_EQ(grid.m_activeCell, nullptr);
  EXPECT_EQ(::GetFocus(), grid.GetSafeHwnd());
  EXPECT_GE(marked(2, -1), 40) << "round the clicked row";
  EXPECT_EQ(marked(0, 1) + marked(1, 1), 0);
}

// A class's style word is shared by all its cells and by no other class.
// The help button of a row: its bitmap while its caption is empty; and a
// grid emptied while a cell is active keeps no active cell.
TEST_F(GridTest, AHelpButtonDrawsItsBitmapAndClearingTheGridDropsTheActiveCell) {
  grid.SetColumnWidth(0, 40);
  auto* help = new CCellPushButton(nullptr, 0, 0, 0);
  grid.AddCell(0, 0, help, L"");
  help->SetBitmapId(IDB_HELP_BUTTON);
  auto* captioned = new CCellPushButton(nullptr, 0, 0, 0);
  grid.AddCell(1, 0, captioned, L"?");
  grid.Invalidate();
  driver.RunUntilIdle();
  CRect cell;
  ASSERT_TRUE(grid.GetSubItemRect(0, 0, LVIR_LABEL, cell));
  int bitmapPixels = 0;
  for (int x = cell.left + 3; x < cell.left + 23; ++x) {
    bitmapPixels += driver.PixelAt(grid.GetSafeHwnd(), CPoint(x, cell.top + 12)) != GetSysColor(COLOR_BTNFACE) &&
                    driver.PixelAt(grid.GetSafeHwnd(), CPoint(x, cell.top + 12)) != GetSysColor(COLOR_WINDOW);
  }
  EXPECT_GT(bitmapPixels, 0) << "the help bitmap";

  grid.ActivateCell(CConfigListCtrl::KeyOf(1, 0));
  ASSERT_EQ(grid.m_activeCell, captioned);
  grid.RemoveAllRows();
  EXPECT_EQ(grid.m_activeCell, nullptr);
  EXPECT_EQ(grid.m_activeRow, -1);
  EXPECT_EQ(grid.m_activeCol, -1);
  EXPECT_EQ(grid.GetItemCount(), 0);
}

// A double click on a header divider fits that column to its widest
// content; column 0 is one edge wider. (The settings grid has no visible
// header; the restore page's list can have one.)
TEST_F(GridTest, ADoubleClickOnADividerFitsTheColumn) {
  CConfigListCtrl headed;
  const HWND list = ::CreateWindowExW(0, L"SysListView32", L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
                                      0, 0, 380, 180, parent.GetSafeHwnd(),
                                      reinterpret_cast<HMENU>(std::uintptr_t{1202}), nullptr, nullptr);
  ASSERT_TRUE(headed.SubclassWindow(list));
  headed.InsertColumn(0, L"", LVCFMT_LEFT, kLabelWidth);
  headed.InsertColumn(1, L"", LVCFMT_LEFT, kValueWidth);
  for (int row = 0; row < kRows; ++row) headed.InsertRow(row, L"label");
  headed.SetItemText(2, 0, L"a much longer label than the others");
  auto* box = new CCellCheckBox;
  headed.AddCell(0, 1, box, L"0A label of some length");
  CHeaderCtrl* header = headed.GetHeaderCtrl();
  ASSERT_NE(header, nullptr);
  const auto doubleClickDivider = [&](int column) {
    RECT item;
    ASSERT_TRUE(header->GetItemRect(column, &item));
    headed.m_header.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(item.right, (item.top + item.bottom) / 2));
  };
  doubleClickDivider(1);
  EXPECT_EQ(headed.GetColumnWidth(1), box->GetPreferredWidth());
  doubleClickDivider(0);
  EXPECT_EQ(headed.GetColumnWidth(0),
            headed.GetStringWidth(L"a much longer label than the othersi") + GetSystemMetrics(SM_CXEDGE));
  headed.RemoveAllRows();
  headed.DestroyWindow();
}

// Subitems without a cell: their text at the left, or column 0 at the
// right where the owner asks for it (the restore page's names).
TEST_F(GridTest, TheDefaultPainterAlignsColumnZeroAsItsOwnerAsks) {
  grid.SetItemText(0, 0, L"WW");
  const auto darkPixels = [&](int fromX, int toX) {
    CRect cell;
    grid.GetSubItemRect(0, 0, LVIR_LABEL, cell);
    int dark = 0;
    for (int x = cell.left + fromX; x < cell.left + toX; ++x) {
      for (int y = cell.top; y < cell.bottom; ++y) {
        const COLORREF c = driver.PixelAt(grid.GetSafeHwnd(), CPoint(x, y));
        dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
      }
    }
    return dark;
  };
  for (const BOOL right : {FALSE, TRUE}) {
    SCOPED_TRACE(right ? "right" : "left");
    grid.m_firstColumnRight = right;
    grid.Invalidate();
    driver.RunUntilIdle();
    const int leftEdge = darkPixels(0, 40);
    const int rightEdge = darkPixels(kLabelWidth - 40, kLabelWidth);
    EXPECT_EQ(leftEdge > 0, !right);
    EXPECT_EQ(rightEdge > 0, right != FALSE);
  }
}

// Every cell hears of a theme change.
class ThemedCheckBox : public CCellCheckBox {
 public:
  explicit ThemedCheckBox(int* told) : m_told(told) {}
  void OnThemeChanged() override { ++*m_told; }

 private:
  int* m_told;
};

TEST_F(GridTest, AThemeChangeReachesEveryCell) {
  int told = 0;
  grid.AddCell(0, 1, new ThemedCheckBox(&told), L"0");
  grid.AddCell(2, 1, new ThemedCheckBox(&told), L"1");
  EXPECT_EQ(grid.SendMessage(WM_THEMECHANGED), 1);
  EXPECT_EQ(told, 2);
}

TEST(CellStyle, TheClassWordIsSharedByTheCellsOfOneClass) {
  CCellCheckBox one, two;
  CCellPushButton button(nullptr, 0, 0, 0);
  EXPECT_EQ(one.GetStyle(), CCellCtrl::kStyleCentre) << "check boxes start centred";
  one.AddClassStyle(CCellCtrl::kStyleFrame);
  EXPECT_TRUE(two.GetStyle() & CCellCtrl::kStyleFrame);
  EXPECT_FALSE(button.GetStyle() & CCellCtrl::kStyleFrame);
  two.AddStyle(CCellCtrl::kStyleDisabled);
  EXPECT_FALSE(one.GetStyle() & CCellCtrl::kStyleDisabled) << "the instance word is the cell's own";
  one.RemoveClassStyle(CCellCtrl::kStyleFrame);
  EXPECT_FALSE(two.GetStyle() & CCellCtrl::kStyleFrame);
  EXPECT_EQ(one.GetTextAlignment(), static_cast<UINT>(DT_CENTER));
}

TEST_F(GridTest, TheGridKnowsWhetherItIsEnabled) {
  AddCheckBox(0, L"0Beep");
  driver.RunUntilIdle();
  EXPECT_TRUE(grid.m_enabled);
  grid.EnableWindow(FALSE);
  EXPECT_FALSE(grid.m_enabled);
  grid.EnableWindow(TRUE);
  EXPECT_TRUE(grid.m_enabled);
}

}  // namespace
}  // namespace config_list_test
