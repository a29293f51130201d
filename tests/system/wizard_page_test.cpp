// What every wizard page shares: the white background and the wait cursor
// while the wizard is busy.
#include "platform/ui/cursor.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

TEST_F(WizardTest, EveryPageIsWhiteAndShowsTheWaitCursorWhileBusy) {
  StartWizard();
  const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
  for (int page = PAGE_WELCOME; page <= PAGE_SETTING_SPEED_DIAL; ++page) {
    SCOPED_TRACE(page);
    wizard->m_currentPage = page;
    wizard->ShowCurrentPage();
    CDialog* dialog = wizard->PageDialog(page);
    RECT client;
    dialog->GetClientRect(&client);
    // The bottom-right corner holds no control on any page.
    EXPECT_EQ(driver.PixelAt(dialog->GetSafeHwnd(), POINT{client.right - 2, client.bottom - 2}),
              RGB(255, 255, 255));

    for (const BOOL busy : {TRUE, FALSE}) {
      wizard->m_busy = busy;
      SetCursor(LoadCursor(nullptr, IDC_CROSS));
      driver.MoveMouse(dialog->GetSafeHwnd(), POINT{client.right - 2, client.bottom - 2});
      EXPECT_EQ(GetCursor() == wait, busy != 0) << (busy ? "busy" : "idle");
    }
  }
}

}  // namespace
}  // namespace wizard_test
