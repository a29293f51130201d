// What the headless display shows: colours chosen by the program land on the
// surface where the windows are, and snapshots are written as PNG.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/surface.h"
#include "platform/ui/display.h"
#include "tests/platform/ui_fixture.h"

namespace paint_test {

using fixture::RecordingDialog;
using fixture::UiTest;

constexpr COLORREF kBackground = RGB(0, 117, 168);
constexpr COLORREF kTextBack = RGB(255, 142, 0);

class Coloured : public RecordingDialog {
 public:
  CBrush background{kBackground};
  CBrush textBack{kTextBack};
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) override {
    if (kind == CTLCOLOR_DLG) return background;
    if (kind == CTLCOLOR_STATIC && wnd && wnd->GetDlgCtrlID() == fixture::kPlainStatic) {
      dc->SetBkMode(TRANSPARENT);
      dc->SetTextColor(RGB(255, 255, 255));
      return textBack;
    }
    return RecordingDialog::OnCtlColor(dc, wnd, kind);
  }
};

TEST_F(UiTest, OwnerDrawnAndParentChosenColoursLandWhereTheControlsAre) {
  Coloured dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.ShowWindow(SW_SHOW);
  CRect button;
  dlg.GetDlgItem(fixture::kOwnerDrawButton)->GetClientRect(&button);
  EXPECT_EQ(dlg.ownerColor, driver.PixelAt(dlg.GetDlgItem(fixture::kOwnerDrawButton)->m_hWnd, button.CenterPoint()));
  EXPECT_EQ(kTextBack, driver.PixelAt(dlg.GetDlgItem(fixture::kPlainStatic)->m_hWnd, CPoint(1, 1)));
  CRect client;
  dlg.GetClientRect(&client);
  EXPECT_EQ(kBackground, driver.PixelAt(dlg.m_hWnd, CPoint(2, client.bottom - 3)));

  // A repaint after a change of the program's colour shows the new one.
  dlg.ownerColor = RGB(10, 200, 10);
  dlg.GetDlgItem(fixture::kOwnerDrawButton)->Invalidate();
  EXPECT_EQ(RGB(10, 200, 10), driver.PixelAt(dlg.GetDlgItem(fixture::kOwnerDrawButton)->m_hWnd, button.CenterPoint()));

  // A hidden control shows what lies beneath it.
  dlg.GetDlgItem(fixture::kPlainStatic)->ShowWindow(SW_HIDE);
  EXPECT_EQ(kBackground, driver.PixelAt(dlg.GetDlgItem(fixture::kPlainStatic)->m_hWnd, CPoint(1, 1)));
}

// A display that makes the top-level surfaces, and notes each size asked.
class SurfaceMakingDisplay : public platform::ui::Display {
 public:
  std::vector<std::pair<int, int>> made;
  std::unique_ptr<platform::Surface> MakeSurface(HWND top, int width, int height) override {
    made.emplace_back(width, height);
    return Display::MakeSurface(top, width, height);
  }
};

// A top-level renders into the surface its display makes, a new one when its
// size changes, which the same snapshot object then shows.
TEST_F(UiTest, ATopLevelRendersIntoASurfaceOfItsDisplaysMaking) {
  auto display = std::make_shared<SurfaceMakingDisplay>();
  platform::ui::SetDisplay(display);
  Coloured dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.ShowWindow(SW_SHOW);
  CRect window;
  dlg.GetWindowRect(&window);
  const platform::Surface& shown = driver.Snapshot(dlg.m_hWnd);
  dlg.SetWindowPos(nullptr, 0, 0, window.Width() + 20, window.Height() + 10, SWP_NOMOVE | SWP_NOZORDER);
  const platform::Surface& resized = driver.Snapshot(dlg.m_hWnd);
  const bool sameObject = &shown == &resized;
  const int width = resized.Width();
  const auto made = display->made;
  CRect client;
  dlg.GetClientRect(&client);
  const COLORREF corner = driver.PixelAt(dlg.m_hWnd, CPoint(client.right - 3, 2));  // in the new part
  dlg.DestroyWindow();
  platform::ui::SetDisplay(nullptr);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{window.Width(), window.Height()},
                                              {window.Width() + 20, window.Height() + 10}}),
            made);
  EXPECT_TRUE(sameObject);
  EXPECT_EQ(window.Width() + 20, width);
  EXPECT_EQ(kBackground, corner);
}

TEST_F(UiTest, SnapshotsAreWrittenAsPng) {
  Coloured dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.ShowWindow(SW_SHOW);
  const std::string path = ::testing::TempDir() + "sample_dialog.png";
  ASSERT_TRUE(driver.SavePng(dlg.m_hWnd, path));
  std::ifstream in(path, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), std::string(magic, 8));
  CRect window;
  dlg.GetWindowRect(&window);
  EXPECT_EQ(window.Width(), driver.Snapshot(dlg.m_hWnd).Width());
  std::remove(path.c_str());
}

// Two changes far apart repaint themselves, not what lies between them; past
// the areas kept apart they are merged, and nothing changed is left unpainted.
TEST_F(UiTest, ChangesFarApartRepaintOnlyTheirOwnAreas) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.ShowWindow(SW_SHOW);
  driver.RunUntilIdle();
  const auto ownerDraws = [&dlg] { return std::count(dlg.log.begin(), dlg.log.end(), "draw 1001"); };
  const auto before = ownerDraws();
  // The owner-drawn button lies within the rectangle around these two.
  dlg.GetDlgItem(fixture::kPushButton)->Invalidate();
  dlg.GetDlgItem(fixture::kRadio2)->Invalidate();
  driver.RunUntilIdle();
  EXPECT_EQ(ownerDraws(), before);

  dlg.ownerColor = RGB(10, 200, 10);
  for (const int id : {fixture::kPushButton, fixture::kRadio1, fixture::kRadio2, fixture::kEdit, IDOK, IDCANCEL,
                       fixture::kOwnerDrawButton}) {
    dlg.GetDlgItem(id)->Invalidate();
  }
  driver.RunUntilIdle();
  CRect button;
  dlg.GetDlgItem(fixture::kOwnerDrawButton)->GetClientRect(&button);
  EXPECT_EQ(RGB(10, 200, 10), driver.PixelAt(dlg.GetDlgItem(fixture::kOwnerDrawButton)->m_hWnd, button.CenterPoint()));
}

TEST_F(UiTest, RedrawOffKeepsTheOldPixelsUntilItIsTurnedBackOn) {
  RecordingDialog dlg;
  ASSERT_TRUE(dlg.Create(fixture::kSampleTemplate));
  dlg.ShowWindow(SW_SHOW);
  CWnd* button = dlg.GetDlgItem(fixture::kOwnerDrawButton);
  CRect r;
  button->GetClientRect(&r);
  const COLORREF before = driver.PixelAt(button->m_hWnd, r.CenterPoint());
  button->SetRedraw(FALSE);
  dlg.ownerColor = RGB(1, 2, 3);
  button->Invalidate();
  EXPECT_EQ(before, driver.PixelAt(button->m_hWnd, r.CenterPoint()));
  button->SetRedraw(TRUE);
  button->Invalidate();
  EXPECT_EQ(RGB(1, 2, 3), driver.PixelAt(button->m_hWnd, r.CenterPoint()));
}

}  // namespace paint_test
