// A window with a settings grid of live cells, for the window tests: help
// buttons, labels, check boxes (two-option, one-option, disabled) and a
// combo box, then rows of labels enough to scroll, and a button beside the
// grid that can take the focus.
#include <cstdint>
#include <cstdio>

#include "grid/cell_buttons.h"
#include "grid/cell_drop_down.h"
#include "grid/config_list_ctrl.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "platform_gtk/gtk_display.h"
#include "res/picture_ids.h"
#include "res/pictures.h"

namespace {

// Closing the frame destroys it and posts the quit message, so the program ends when the window is
// closed.
class GridFrame : public CWnd {
 public:
  void OnClose() override {
    DestroyWindow();
    PostQuitMessage(0);
  }
};

class GridApp : public CWinApp {
 public:
  // Builds the frame, a 400x170 report list inside it, the grid rows and the outside button, then
  // makes the frame the main window.
  BOOL InitInstance() override {
    res::RegisterPictures();
    frame.CreateEx(0, L"Window", L"Grid window test", WS_POPUP | WS_VISIBLE,
                   CRect(0, 0, 420, 200), nullptr, 0);
    // An owner-drawn, fixed-height report list with no column header and single selection, child
    // id 1201.
    const HWND list = ::CreateWindowExW(
        0, L"SysListView32", L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_SINGLESEL,
        0, 0, 400, 170, frame.GetSafeHwnd(), reinterpret_cast<HMENU>(std::uintptr_t{1201}), nullptr, nullptr);
    // The raw list is handed to the grid by subclassing, so columns, rows and cells are all added
    // through the grid.
    grid.SubclassWindow(list);
    grid.InsertColumn(0, L"", LVCFMT_LEFT, 30);
    grid.InsertColumn(1, L"", LVCFMT_LEFT, 150);
    grid.InsertColumn(2, L"", LVCFMT_LEFT, 200);
    const wchar_t* const labels[] = {L"Two options", L"One option", L"Disabled", L"Choice"};
    // Rows 0 to 3 each get a help button in column 0 and a label in column 1; column 2 holds a
    // combo box in row 3 and a check box in the others.
    for (int row = 0; row < 4; ++row) {
      grid.InsertRow(row, L"");
      auto* help = new CCellPushButton(nullptr, 0, 0, 0);
      grid.AddCell(row, 0, help, L"");
      help->SetBitmapId(IDB_HELP_BUTTON);
      grid.SetItemText(row, 1, labels[row]);
      if (row == 3) {
        grid.AddCell(row, 2, new CCellComboBox, L"Medium\nLow\nMedium\nHigh");
        continue;
      }
      auto* box = new CCellCheckBox;
      // Row 1 starts from a different text than rows 0 and 2 and gets no Off/On labels; rows 0 and
      // 2 get both.
      grid.AddCell(row, 2, box, row == 1 ? L"0Beep" : L"1");
      if (row != 1) {
        box->SetUncheckedLabel(L"Off");
        box->SetCheckedLabel(L"On");
      }
    }
    // Disables the check box in row 2, the row labelled "Disabled".
    grid.DisableCell(2, 2, TRUE);
    // Rows 4 to 11 hold only a label, "Label 5" to "Label 12", filling out the 12 rows of kRows.
    for (int row = 4; row < kRows; ++row) {
      grid.InsertRow(row, L"");
      grid.SetItemText(row, 1, CString::Formatted(L"Label %d", row + 1));
    }
    // A push button below the grid, outside the list, gives the focus somewhere to go.
    elsewhere.Create(L"Elsewhere", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(300, 172, 400, 196),
                     &frame, 2);
    m_pMainWnd = &frame;
    return TRUE;
  }
  int ExitInstance() override {
    // The rows and their cells are removed before the application ends.
    grid.RemoveAllRows();
    return 0;
  }
  static constexpr int kRows = 12;
  GridFrame frame;
  CConfigListCtrl grid;
  CButton elsewhere;
};

GridApp theGridApp;

}  // namespace

// Without a graphical display the program prints a message and returns 1; otherwise the
// application object runs until the frame is closed.
int main(int argc, char** argv) {
  if (!platform::gtk::InstallGtkDisplay(&argc, &argv)) {
    std::fprintf(stderr, "grid-window: no graphical display\n");
    return 1;
  }
  return platform::RunApplication(theGridApp);
}
