// The settings grid's repaints: a page-sized grid (40 rows of a label, a
// check box and a push button, about 10 of them visible) repainted whole,
// and one cell repainted alone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "grid/cell_buttons.h"
#include "grid/config_list_ctrl.h"
#include "platform/ui/paint_internal.h"
#include "platform/ui/window.h"
#include "platform/ui/wnd.h"
#include "res/pictures.h"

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

}  // namespace
