// The settings grid's repaints: a page-sized grid (40 rows of a label, a
// check box and a push button, about 10 of them visible) repainted whole,
// and one cell repainted alone; then the wizard on the DEVICE SETTING page
// of a 0x6042 repainted whole, and what the user's press on a switch and pick in a combo
// cell cost on that page, the page's refresh and the repaint that follows
// included (against that page's repaint).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/updater_dlg.h"
#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "grid/cell_popup.h"
#include "grid/config_list_ctrl.h"
#include "model/product_catalogue.h"
#include "platform/clock.h"
#include "platform/testing/driver.h"
#include "platform/ui/paint_internal.h"
#include "platform/ui/window.h"
#include "platform/ui/wnd.h"
#include "res/dialog_templates.h"
#include "res/pictures.h"
#include "res/resource_ids.h"

namespace {

constexpr int kRows = 40;

struct GridPage {
  GridPage() {
    res::RegisterPictures();
    parent.CreateEx(0, L"Window", L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 290), nullptr, 0);
    const HWND list = ::CreateWindowExW(
        0, L"SysListView32", L"",
        WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_SINGLESEL, 0, 0, 634, 284,
        parent.GetSafeHwnd(), reinterpret_cast<HMENU>(std::uintptr_t{1201}), nullptr, nullptr);
    grid.SubclassWindow(list);
    grid.InsertColumn(0, L"", LVCFMT_LEFT, 260);
    grid.InsertColumn(1, L"", LVCFMT_LEFT, 300);
    grid.InsertColumn(2, L"", LVCFMT_LEFT, 50);
    for (int row = 0; row < kRows; ++row) {
      grid.InsertRow(row, L"Intercom volume level");
      auto* box = new CCellCheckBox;
      grid.AddCell(row, 1, box, row % 2 ? L"1" : L"0");
      box->SetUncheckedLabel(L"Disabled");
      box->SetCheckedLabel(L"Enabled");
      grid.AddCell(row, 2, new CCellPushButton(nullptr, 0, 0, 0), L"?");
    }
    platform::ui::PaintTopLevelNow(parent.GetSafeHwnd());
  }
  ~GridPage() {
    grid.RemoveAllRows();
    parent.DestroyWindow();
  }
  CWnd parent;
  CConfigListCtrl grid;
};

void BM_GridFullPageRepaint(benchmark::State& state) {
  GridPage page;
  for (auto _ : state) {
    page.grid.Invalidate(FALSE);
    platform::ui::PaintTopLevelNow(page.parent.GetSafeHwnd());
  }
}
BENCHMARK(BM_GridFullPageRepaint)->Unit(benchmark::kMillisecond);

void BM_GridOneCellRepaint(benchmark::State& state) {
  GridPage page;
  CRect cell;
  page.grid.GetSubItemRect(3, 1, LVIR_LABEL, cell);
  for (auto _ : state) {
    page.grid.InvalidateRect(&cell, FALSE);
    platform::ui::PaintTopLevelNow(page.parent.GetSafeHwnd());
  }
}
BENCHMARK(BM_GridOneCellRepaint)->Unit(benchmark::kMicrosecond);

// The wizard on DEVICE SETTING for a recognised 0x6042 (its grid of eleven
// rows), painted once.
struct SettingPage {
  static constexpr int kProduct = 0x6042;
  static constexpr int kValueColumn = 2;

  SettingPage() {
    res::RegisterDialogTemplates();
    res::RegisterPictures();
    wizard.Create(IDD_UPDATER_DIALOG, nullptr);
    wizard.ShowWindow(SW_SHOW);
    wizard.m_productId = kProduct;
    wizard.m_recognized = 1;
    wizard.m_usbStatus = kProduct;
    wizard.m_deviceSettings.SetDefaults(kProduct, 1, 6);
    wizard.m_deviceSettings.m_recognizedId = kProduct;
    wizard.m_deviceSettings.m_firmware = FirmwareVersion{1, 6, 0, 0, 0};
    GetSettingsPages(kProduct, 1, 6, &wizard.m_subPageCount, wizard.m_subPageKinds, &wizard.m_subPageIndex,
                     wizard.m_deviceState);
    wizard.ApplyBoldFonts();
    wizard.EnterDeviceSettingPage(0);
    driver.RunUntilIdle();
    Paint();
  }
  ~SettingPage() { wizard.DestroyWindow(); }

  CConfigListCtrl& Grid() { return wizard.m_settingPage.m_grid; }
  void Paint() { platform::ui::PaintTopLevelNow(wizard.GetSafeHwnd()); }
  // The first enabled cell of the value column of this kind.
  template <class Cell>
  int FirstRowOf() {
    for (int row = 0; row < Grid().GetItemCount(); ++row) {
      CCellCtrl* cell = Grid().GetCell(row, kValueColumn);
      if (dynamic_cast<Cell*>(cell) != nullptr && !(cell->GetStyle() & CCellCtrl::kStyleDisabled)) return row;
    }
    return -1;
  }

  platform::VirtualClockScope clock;
  platform::testing::Driver driver;
  CUpdaterDlg wizard{nullptr};
};

// The page as the user sees it repainted whole: the wizard's frame and the
// page with its labels, buttons and grid.
void BM_SettingPageRepaint(benchmark::State& state) {
  SettingPage page;
  for (auto _ : state) {
    page.wizard.Invalidate(FALSE);
    page.Paint();
  }
}
BENCHMARK(BM_SettingPageRepaint)->Unit(benchmark::kMillisecond);

// A press on a switch's other half, as the mouse gives it: the working copy,
// the rows it enables, the page and the wizard refreshed, then the repaint.
void BM_GridSwitchPressWithRefresh(benchmark::State& state) {
  SettingPage page;
  const int row = page.FirstRowOf<CCellCheckBox>();
  auto* box = dynamic_cast<CCellCheckBox*>(page.Grid().GetCell(row, SettingPage::kValueColumn));
  if (box == nullptr) {
    state.SkipWithError("no switch");
    return;
  }
  const auto press = [&] {
    const RECT* half = box->GetButtonRect();
    const LPARAM at = MAKELPARAM((half->left + half->right) / 2, (half->top + half->bottom) / 2);
    page.Grid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    page.Grid().SendMessage(WM_LBUTTONUP, 0, at);
    page.Paint();
    box = dynamic_cast<CCellCheckBox*>(page.Grid().GetCell(row, SettingPage::kValueColumn));
  };
  press();
  if (!page.wizard.m_settingPage.IsModified()) {
    state.SkipWithError("the press changed nothing");
    return;
  }
  for (auto _ : state) press();
}
BENCHMARK(BM_GridSwitchPressWithRefresh)->Unit(benchmark::kMillisecond);

// A pick in a combo cell's list, taken by the active cell as the list reports
// it: the working copy, the rows the rule rebuilds, both refreshes, the repaint.
void BM_GridPickWithRefresh(benchmark::State& state) {
  SettingPage page;
  const int row = page.FirstRowOf<CCellComboBox>();
  if (row < 0) {
    state.SkipWithError("no combo cell");
    return;
  }
  const auto pick = [&] {
    auto* combo = dynamic_cast<CCellComboBox*>(page.Grid().GetCell(row, SettingPage::kValueColumn));
    const int option = (combo->GetCurSel() + 1) % combo->GetOptionCount();
    page.Grid().ActivateCell(CConfigListCtrl::KeyOf(row, SettingPage::kValueColumn));
    page.Grid().SendMessage(WM_CELLNOTIFY, kCellPicked, option);
    page.Paint();
  };
  pick();
  if (!page.wizard.m_settingPage.IsModified()) {
    state.SkipWithError("the pick changed nothing");
    return;
  }
  for (auto _ : state) pick();
}
BENCHMARK(BM_GridPickWithRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
