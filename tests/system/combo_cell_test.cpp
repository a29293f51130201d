// Combo-box cells of the settings grid: the options they parse, their pop-up
// list (where it opens, how keys, the wheel and the scroll bar move it, what
// it reports), an owner that rebuilds the grid from a report, and the press
// worker of the drop button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "grid/cell_drop_down.h"
#include "grid/cell_popup.h"
#include "grid/config_list_ctrl.h"
#include "platform/testing/driver.h"
#include "platform/ui/window.h"
#include "tests/system/grid_fixture.h"

namespace combo_cell_test {
namespace {

using grid_fixture::GridTest;
using Report = grid_fixture::RecordingGrid::Report;

constexpr const wchar_t* kTenOptions = L"Eight\nZero\nOne\nTwo\nThree\nFour\nFive\nSix\nSeven\nEight\nNine";

using CountedComboBox = grid_fixture::Counted<CCellComboBox>;

class ComboTest : public GridTest {
 protected:
  CCellComboBox* AddCombo(int row, const wchar_t* text) {
    auto* cell = new CCellComboBox;
    grid.AddCell(row, 1, cell, text);
    return cell;
  }
  CPopUpScrollList* ListOf(CCellComboBox* cell) { return static_cast<CPopUpScrollList*>(cell->m_popup); }
  bool ListShown(CCellComboBox* cell) { return ListOf(cell)->IsWindowVisible() != FALSE; }
  // A click in the middle of the cell (the whole combo box opens it).
  void OpenByClick(int row) {
    driver.RunUntilIdle();
    ClickCell(row, 1);
    driver.RunUntilIdle();
  }
  // The middle of a row of the open list, in the list's client coordinates.
  POINT RowPoint(CCellComboBox* cell, int row) {
    RECT client;
    ListOf(cell)->GetClientRect(&client);
    const int rows = std::min(cell->GetOptionCount(), cell->m_visibleItems);
    const int height = (client.bottom - client.top - 2 * GetSystemMetrics(SM_CYBORDER)) / rows;
    return POINT{20, GetSystemMetrics(SM_CYBORDER) + row * height + height / 2};
  }
  void PickRow(CCellComboBox* cell, int row) {
    const POINT p = RowPoint(cell, row);
    driver.MoveMouse(ListOf(cell)->GetSafeHwnd(), p);
    driver.ClickAt(ListOf(cell)->GetSafeHwnd(), p);
    driver.RunUntilIdle();
  }
};

TEST(ComboOptions, TheCurrentValueSelectsTheOptionThatMatchesIt) {
  struct Case {
    const char* name;
    const wchar_t* text;
    std::vector<CString> options;
    int selection;
    const wchar_t* value;
  };
  const Case cases[] = {
      {"a match", L"Medium\nLow\nMedium\nHigh", {L"Low", L"Medium", L"High"}, 1, L"Medium"},
      {"letter case ignored", L"mEDIUM\nLow\nMedium\nHigh", {L"Low", L"Medium", L"High"}, 1, L"Medium"},
      {"the first match", L"Low\nLow\nlow", {L"Low", L"low"}, 0, L"Low"},
      {"no match stays as option 0", L"Loud\nLow\nHigh", {L"Loud", L"Low", L"High"}, -1, L""},
      {"no line feed", L"Alone", {L"Alone"}, -1, L""},
      {"empty pieces count", L"\nA\n\nB", {L"A", L"", L"B"}, 1, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCellComboBox cell;
    BOOL enabled = TRUE;
    cell.Init(nullptr, &enabled, c.text);
    EXPECT_EQ(cell.m_options, c.options);
    EXPECT_EQ(cell.GetCurSel(), c.selection);
    EXPECT_EQ(cell.GetText(), c.value);
  }
}

// Two combo boxes in consecutive rows keep a white line between their
// frames, and a box's text stands in the middle of its box.
TEST_F(ComboTest, BoxesInConsecutiveRowsDoNotTouchAndTheirTextIsCentred) {
  AddCombo(0, L"High\nLow\nHigh");
  AddCombo(1, L"Low\nLow\nHigh");
  grid.Invalidate();
  driver.RunUntilIdle();
  CRect first, second;
  ASSERT_TRUE(grid.GetSubItemRect(0, 1, LVIR_LABEL, first));
  ASSERT_TRUE(grid.GetSubItemRect(1, 1, LVIR_LABEL, second));
  const auto white = [&](int x, int y) { return driver.PixelAt(grid.GetSafeHwnd(), CPoint(x, y)) == RGB(255, 255, 255); };
  const auto dark = [&](int x, int y) {
    const COLORREF c = driver.PixelAt(grid.GetSafeHwnd(), CPoint(x, y));
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 300;
  };
  // Down the middle of the boxes: the first box's bottom frame, white, the
  // second box's top frame.
  const int x = first.left + first.Width() / 2;
  int bottomFrame = -1, topFrame = -1;
  for (int y = first.top + first.Height() / 2; y < second.bottom && bottomFrame < 0; ++y) {
    if (!white(x, y)) bottomFrame = y;
  }
  for (int y = bottomFrame + 1; y < second.bottom && topFrame < 0; ++y) {
    if (white(x, y)) {
      for (int z = y; z < second.bottom && topFrame < 0; ++z) {
        if (!white(x, z)) topFrame = z;
      }
    }
  }
  ASSERT_GT(bottomFrame, 0);
  ASSERT_GT(topFrame, bottomFrame);
  int gap = 0;
  for (int y = bottomFrame; y < topFrame; ++y) gap += white(x, y);
  EXPECT_GE(gap, 2) << "white rows between the two boxes";

  // The text's rows lie as far from the box's top as from its bottom.
  int textTop = -1, textBottom = -1;
  for (int y = first.top; y < first.bottom; ++y) {
    for (int tx = first.left + 4; tx < first.left + 40; ++tx) {
      if (!dark(tx, y)) continue;
      if (textTop < 0) textTop = y;
      textBottom = y;
    }
  }
  ASSERT_GE(textTop, 0);
  EXPECT_LE(std::abs((textTop - first.top) - (first.bottom - 1 - textBottom)), 3)
      << "text from " << textTop << " to " << textBottom << " in a row from " << first.top << " to " << first.bottom;
}

TEST_F(ComboTest, ASelectionOutsideTheOptionsChangesNothing) {
  auto* cell = AddCombo(0, L"Low\nLow\nMedium\nHigh");
  for (const int index : {3, -1, 99}) {
    EXPECT_FALSE(cell->SetCurSel(index)) << index;
    cell->SelectItem(index);
    EXPECT_EQ(cell->GetCurSel(), 0) << index;
  }
  EXPECT_TRUE(cell->SetCurSel(2));
  EXPECT_EQ(cell->GetText(), L"High");
  EXPECT_EQ(grid.GetItemText(0, 1), L"High") << "the subitem follows";
}

// As wide as the cell, directly below the box it draws; directly above it
// where below would leave the screen. Below, only the box's own light lower
// edge line (white on white) may lie between the box and the list.
TEST_F(ComboTest, TheListOpensAgainstTheBoxBelowItOrAboveItNearTheScreenBottom) {
  auto* cell = AddCombo(0, L"B\nA\nB\nC\nD");
  for (const bool nearBottom : {false, true}) {
    SCOPED_TRACE(nearBottom ? "near the bottom" : "at the top");
    const int y = nearBottom ? GetSystemMetrics(SM_CYFULLSCREEN) - 30 : 0;
    parent.SetWindowPos(nullptr, 0, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    OpenByClick(0);
    ASSERT_TRUE(ListShown(cell));
    CRect cellRect;
    grid.GetSubItemRect(0, 1, LVIR_LABEL, cellRect);
    // The box's drawn rows, down the middle of the cell (clear of its text
    // and its drop button).
    const int x = cellRect.left + cellRect.Width() / 2;
    int firstDrawn = -1, lastDrawn = -1;
    for (int row = cellRect.top; row < cellRect.bottom; ++row) {
      if (driver.PixelAt(grid.GetSafeHwnd(), CPoint(x, row)) == RGB(255, 255, 255)) continue;
      if (firstDrawn < 0) firstDrawn = row;
      lastDrawn = row;
    }
    ASSERT_GT(lastDrawn, firstDrawn);
    CRect list;
    ListOf(cell)->GetWindowRect(&list);
    grid.ScreenToClient(&list);
    EXPECT_EQ(list.left, cellRect.left);
    EXPECT_EQ(list.Width(), cellRect.Width());
    if (nearBottom) {
      EXPECT_EQ(list.bottom, firstDrawn);
    } else {
      EXPECT_GT(list.top, lastDrawn);
      EXPECT_LE(list.top, lastDrawn + 2);
    }
    EXPECT_GT(list.Height(), 4 * 8) << "four rows of text";
    ClickCell(0, 1);  // closes it again
    EXPECT_FALSE(ListShown(cell));
  }
}

// Ten options, six shown: where each key, wheel turn and scroll step leaves
// the list's first option (the scroll position) and its highlighted row.
TEST_F(ComboTest, KeysTheWheelAndTheScrollBarMoveTheListByRows) {
  auto* cell = AddCombo(0, kTenOptions);
  ASSERT_EQ(cell->GetCurSel(), 8);
  OpenByClick(0);
  CPopUpScrollList* list = ListOf(cell);
  ASSERT_TRUE(ListShown(cell));
  EXPECT_EQ(list->GetScrollPosition(), 3) << "opened with option 8 highlighted in the sixth row";
  EXPECT_EQ(list->m_hoverRow, 5);

  enum Kind { kKey, kWheel, kScroll };
  struct Step {
    const char* name;
    Kind kind;
    int what;
    int pos;
    int hover;
  };
  const Step steps[] = {
      {"down at the last row scrolls", kKey, VK_DOWN, 4, 5},
      {"down at the end stays", kKey, VK_DOWN, 4, 5},
      {"up moves the highlight", kKey, VK_UP, 4, 4},
      {"page up to the first row", kKey, VK_PRIOR, 4, 0},
      {"page up again scrolls a page", kKey, VK_PRIOR, 0, 0},
      {"page down to the last row", kKey, VK_NEXT, 0, 5},
      {"page down again scrolls", kKey, VK_NEXT, 4, 5},
      {"home", kKey, VK_HOME, 0, 5},
      {"end", kKey, VK_END, 4, 5},
      {"wheel up keeps the option", kWheel, 120, 3, 6},
      {"wheel down keeps the option", kWheel, -120, 4, 5},
      {"wheel down at the end", kWheel, -120, 4, 5},
      {"line up", kScroll, SB_LINEUP, 3, 6},
      {"page up", kScroll, SB_PAGEUP, 0, 9},
      {"home again", kKey, VK_HOME, 0, 9},
      {"up to the top", kKey, VK_PRIOR, 0, 0},
      {"wheel up at the top does not move the highlight", kWheel, 120, 0, 0},
      {"page down", kScroll, SB_PAGEDOWN, 4, -4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    switch (s.kind) {
      case kKey:
        driver.KeyPress(static_cast<UINT>(s.what));
        break;
      case kWheel:
        list->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(s.what))), 0);
        break;
      case kScroll:
        list->SendMessage(WM_VSCROLL, static_cast<WPARAM>(s.what), 0);
        break;
    }
    EXPECT_EQ(list->GetScrollPosition(), s.pos);
    EXPECT_EQ(list->m_hoverRow, s.hover);
  }
  EXPECT_TRUE(ListShown(cell));
  EXPECT_EQ(cell->GetCurSel(), 8) << "moving picks nothing";
}

// A pick reports the option and the owner hears of it; F4 and Escape cancel
// without a choice, and the owner hears nothing; the focus comes back.
TEST_F(ComboTest, APickReportsTheOptionAndACancelReportsNothingToTheOwner) {
  auto* cell = AddCombo(1, L"Low\nLow\nMedium\nHigh");
  BOOL listOpen = FALSE;
  grid.m_popupOpenFlag = &listOpen;
  std::vector<int> picked;
  grid.m_onCellPicked = [&](int row, int col, CCellCtrl* picker) {
    EXPECT_EQ(col, 1);
    EXPECT_EQ(picker, cell);
    picked.push_back(row);
  };

  OpenByClick(1);
  ASSERT_TRUE(ListShown(cell));
  EXPECT_TRUE(listOpen);
  EXPECT_EQ(::GetFocus(), ListOf(cell)->GetSafeHwnd()) << "the list keeps the focus after the list's own click";
  EXPECT_EQ(grid.m_activeCell, cell) << "losing the focus to its list keeps the cell active";
  PickRow(cell, 2);
  EXPECT_EQ(grid.reports, (std::vector<Report>{{kCellPicked, 2}}));
  EXPECT_EQ(cell->GetCurSel(), 2);
  EXPECT_EQ(grid.GetItemText(1, 1), L"High");
  EXPECT_EQ(picked, std::vector<int>{1});
  EXPECT_FALSE(ListShown(cell));
  EXPECT_FALSE(listOpen);
  EXPECT_EQ(::GetFocus(), grid.GetSafeHwnd());

  for (const UINT key : {VK_F4, VK_ESCAPE}) {
    SCOPED_TRACE(key == VK_F4 ? "F4" : "Escape");
    grid.reports.clear();
    driver.KeyPress(VK_F4);  // F4 on the active cell opens its list
    ASSERT_TRUE(ListShown(cell));
    driver.KeyPress(VK_UP);
    driver.KeyPress(key);
    EXPECT_EQ(grid.reports, (std::vector<Report>{{kCellCancelled, 0}}));
    EXPECT_EQ(cell->GetCurSel(), 2);
    EXPECT_FALSE(ListShown(cell));
    EXPECT_FALSE(listOpen);
    EXPECT_EQ(picked.size(), 1u);
  }
}

// From the keyboard: Alt+Down opens the list as F4 does, and Enter or Space
// takes the highlighted option as a click on it does (the display gives the
// keypad's Enter as Enter).
TEST_F(ComboTest, EnterOrSpacePicksTheHighlightedOptionAndAltDownOpens) {
  auto* cell = AddCombo(1, L"Low\nLow\nMedium\nHigh");
  std::vector<int> picked;
  grid.m_onCellPicked = [&](int, int, CCellCtrl*) { picked.push_back(cell->GetCurSel()); };
  OpenByClick(1);
  driver.KeyPress(VK_ESCAPE);
  ASSERT_EQ(::GetFocus(), grid.GetSafeHwnd());
  for (const UINT key : {VK_RETURN, VK_SPACE}) {
    SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Space");
    grid.reports.clear();
    driver.KeyDown(VK_MENU);
    driver.KeyPress(VK_DOWN);
    driver.KeyUp(VK_MENU);
    ASSERT_TRUE(ListShown(cell));
    const int next = cell->GetCurSel() + 1;
    driver.KeyPress(VK_DOWN);
    driver.KeyPress(key);
    EXPECT_EQ(grid.reports, (std::vector<Report>{{kCellPicked, next}}));
    EXPECT_EQ(cell->GetCurSel(), next);
    EXPECT_FALSE(ListShown(cell));
    EXPECT_EQ(::GetFocus(), grid.GetSafeHwnd());
    EXPECT_EQ(grid.m_activeCell, cell);
  }
  EXPECT_EQ(picked, (std::vector<int>{1, 2}));
  driver.KeyPress(VK_DOWN);
  EXPECT_FALSE(ListShown(cell)) << "Down alone opens nothing";
}

// The wheel turns the grid under the pointer wherever the focus is; while a
// cell's list is open it turns the list, and the grid stays under it.
TEST_F(ComboTest, TheWheelTurnsTheGridUnderThePointerOrTheOpenList) {
  for (int row = grid_fixture::kRows; row < 16; ++row) grid.InsertRow(row, L"label");
  auto* cell = AddCombo(0, kTenOptions);
  parent.SetFocus();
  const POINT overGrid{20, 60};
  driver.Wheel(grid.GetSafeHwnd(), overGrid, -120);
  EXPECT_GT(grid.GetTopIndex(), 0);
  EXPECT_NE(::GetFocus(), grid.GetSafeHwnd());
  driver.Wheel(grid.GetSafeHwnd(), overGrid, 360);
  ASSERT_EQ(grid.GetTopIndex(), 0);

  OpenByClick(0);
  ASSERT_TRUE(ListShown(cell));
  const int position = ListOf(cell)->GetScrollPosition();
  driver.Wheel(grid.GetSafeHwnd(), overGrid, 120);
  EXPECT_EQ(grid.GetTopIndex(), 0);
  EXPECT_EQ(ListOf(cell)->GetScrollPosition(), position - 1);
  EXPECT_TRUE(ListShown(cell));
}

// With nothing selected, a cancel and a pick of a row that shows no option
// leave the cell as it was and never reach the owner.
TEST_F(ComboTest, NoChoiceNeverReachesTheOwner) {
  auto* unselected = AddCombo(0, L"Loud\nLow\nHigh");
  auto* few = AddCombo(1, L"A\nA\nB");
  int heard = 0;
  grid.m_onCellPicked = [&](int, int, CCellCtrl*) { ++heard; };

  OpenByClick(0);
  EXPECT_EQ(ListOf(unselected)->m_hoverRow, -1);
  driver.KeyPress(VK_ESCAPE);
  OpenByClick(0);
  ListOf(unselected)->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(1, 1));  // before any row is highlighted
  EXPECT_EQ(unselected->GetCurSel(), -1);
  EXPECT_EQ(unselected->GetText(), L"");

  // Two options: page down highlights row 5, which shows none.
  OpenByClick(1);
  driver.KeyPress(VK_NEXT);
  EXPECT_EQ(ListOf(few)->m_hoverRow, 5);
  ListOf(few)->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(1, 1));
  EXPECT_EQ(grid.reports.back(), (Report{kCellPicked, 5}));
  EXPECT_EQ(few->GetCurSel(), 0);
  EXPECT_EQ(heard, 0);
}

// An owner that rebuilds the grid on every pick: the list that reported is
// still running its own code when the owner returns, so the old cells go
// only after it has returned.
TEST_F(ComboTest, AnOwnerMayRebuildTheGridFromAPick) {
  int deleted = 0;
  int rebuilds = 0;
  const auto build = [&] {
    grid.RemoveAllRows();
    for (int row = 0; row < 2; ++row) {
      grid.InsertRow(row, L"");
      grid.AddCell(row, 1, new CountedComboBox(&deleted), L"Low\nLow\nMedium\nHigh");
    }
  };
  build();
  grid.m_onCellPicked = [&](int, int, CCellCtrl*) {
    ++rebuilds;
    build();
  };
  for (int round = 0; round < 3; ++round) {
    auto* cell = dynamic_cast<CCellComboBox*>(grid.GetCell(1, 1));
    OpenByClick(1);
    ASSERT_TRUE(ListShown(cell));
    PickRow(cell, 1);
    EXPECT_EQ(rebuilds, round + 1);
    EXPECT_EQ(deleted, 2 * (round + 1)) << "the old cells are gone once the list has returned";
    EXPECT_EQ(grid.m_activeCell, grid.GetCell(1, 1)) << "the focus stays at the place of the cell used";
  }
  EXPECT_EQ(dynamic_cast<CCellComboBox*>(grid.GetCell(1, 1))->GetCurSel(), 0) << "a new cell";
  // The cells count into this test's own counter, which goes before the grid.
  grid.RemoveAllRows();
  EXPECT_EQ(deleted, 8);
}

TEST_F(ComboTest, ACellNoWiderThanItsButtonNeverOpens) {
  grid.SetColumnWidth(1, GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXEDGE));
  auto* cell = AddCombo(0, L"B\nA\nB");
  grid.Invalidate();
  OpenByClick(0);
  EXPECT_TRUE(cell->m_tooNarrow);
  EXPECT_FALSE(ListShown(cell));
  driver.KeyPress(VK_F4);
  EXPECT_FALSE(ListShown(cell));
}

// The drop button is drawn pressed when the list opens; 200 ms later the
// worker draws it as the mouse button then is (released here). A cell that
// goes while its worker sleeps takes the worker with it.
TEST_F(ComboTest, ThePressWorkerRedrawsTheButtonAsTheMouseButtonIs) {
  auto* cell = AddCombo(0, L"B\nA\nB");
  driver.RunUntilIdle();  // painted: the worker follows the press state
  ASSERT_TRUE(cell->m_trackPress);
  OpenByClick(0);
  ASSERT_TRUE(ListShown(cell));
  EXPECT_TRUE(ReadPressState());
  driver.RunFor(300);
  EXPECT_FALSE(ReadPressState());

  driver.KeyPress(VK_ESCAPE);
  OpenByClick(0);
  grid.RemoveAllRows();  // the worker is still asleep
  EXPECT_EQ(grid.GetCell(0, 1), nullptr);
  driver.RunFor(300);
}

}  // namespace
}  // namespace combo_cell_test
