// A settings grid in a window of its own, with two columns (a label and a
// value) and a few empty rows, for the grid's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "grid/cell_buttons.h"
#include "grid/cell_popup.h"
#include "grid/config_list_ctrl.h"
#include "platform/clock.h"
#include "platform/testing/driver.h"
#include "platform/ui/window.h"
#include "platform/ui/wnd.h"
#include "res/pictures.h"

namespace grid_fixture {

constexpr int kRows = 4;
constexpr int kLabelWidth = 150;
constexpr int kValueWidth = 200;

// A cell that counts the cells deleted.
template <class Cell>
class Counted : public Cell {
 public:
  explicit Counted(int* deleted) : m_deleted(deleted) {}
  ~Counted() override { ++*m_deleted; }

 private:
  int* m_deleted;
};
using CountedCheckBox = Counted<CCellCheckBox>;

// The grid, keeping what its cells' pop-ups report to it.
class RecordingGrid : public CConfigListCtrl {
 public:
  struct Report {
    WPARAM code;
    LPARAM value;
    bool operator==(const Report&) const = default;
  };
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CELLNOTIFY) reports.push_back(Report{wParam, lParam});
    return CConfigListCtrl::WindowProc(message, wParam, lParam);
  }
  std::vector<Report> reports;
};

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    res::RegisterPictures();
    ASSERT_TRUE(parent.CreateEx(0, L"Window", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    const HWND list = ::CreateWindowExW(0, L"SysListView32", L"",
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED |
                                            LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                                        0, 0, 380, 180, parent.GetSafeHwnd(),
                                        reinterpret_cast<HMENU>(std::uintptr_t{1201}), nullptr, nullptr);
    ASSERT_TRUE(grid.SubclassWindow(list));
    grid.InsertColumn(0, L"", LVCFMT_LEFT, kLabelWidth);
    grid.InsertColumn(1, L"", LVCFMT_LEFT, kValueWidth);
    for (int row = 0; row < kRows; ++row) grid.InsertRow(row, L"label");
    driver.RunUntilIdle();
  }
  void TearDown() override {
    // A test's hooks may point at its own locals, which are gone by now.
    grid.m_onCellClicked = nullptr;
    grid.m_onCellPicked = nullptr;
    grid.m_popupOpenFlag = nullptr;
    grid.RemoveAllRows();
    parent.DestroyWindow();
  }

  CCellCheckBox* AddCheckBox(int row, const wchar_t* text, bool disabled = false) {
    auto* cell = new CCellCheckBox;
    grid.AddCell(row, 1, cell, text);
    if (disabled) grid.DisableCell(row, 1, TRUE);
    return cell;
  }
  // A click inside the cell's clickable area (the grid has drawn it).
  void ClickButtonOf(CCellCtrl* cell) {
    driver.RunUntilIdle();
    const RECT* r = cell->GetButtonRect();
    driver.ClickAt(grid.GetSafeHwnd(), POINT{(r->left + r->right) / 2, (r->top + r->bottom) / 2});
  }
  void ClickCell(int row, int col) {
    CRect rect;
    ASSERT_TRUE(grid.GetSubItemRect(row, col, LVIR_LABEL, rect));
    driver.ClickAt(grid.GetSafeHwnd(), rect.CenterPoint());
  }

  platform::VirtualClockScope clock;
  platform::testing::Driver driver;
  CWnd parent;
  RecordingGrid grid;
};

}  // namespace grid_fixture
