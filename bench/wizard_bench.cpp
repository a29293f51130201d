// Speed of the wizard frame: RefreshControls runs after every small change of
// the state record (page entries, timers of running jobs), and repaints follow.
#include <benchmark/benchmark.h>

#include "app/updater_dlg.h"
#include "model/product_catalogue.h"
#include "platform/clock.h"
#include "platform/testing/driver.h"
#include "res/dialog_templates.h"
#include "res/pictures.h"
#include "res/resource_ids.h"

namespace {

// The wizard on the FIRMWARE UPDATE page of a recognised two-unit device,
// showing progress: the header, every button and the progress display change.
struct WizardOnUpdatePage {
  WizardOnUpdatePage() {
    res::RegisterDialogTemplates();
    res::RegisterPictures();
    wizard.Create(IDD_UPDATER_DIALOG, nullptr);
    wizard.ShowWindow(SW_SHOW);
    wizard.m_productId = 0x4310;
    wizard.m_recognized = 1;
    wizard.m_usbStatus = 0x4310;
    wizard.m_deviceSettings.SetDefaults(0x4310, 1, 2);
    wizard.m_deviceSettings.m_recognizedId = 0x4310;
    wizard.m_deviceSettings.m_deviceName = L"VARLO Trail 1.2";
    wizard.m_currentPage = PAGE_FIRMWARE_UPDATE;
    wizard.ApplyBoldFonts();
  }
  ~WizardOnUpdatePage() { wizard.DestroyWindow(); }

  platform::VirtualClockScope clock;
  platform::testing::Driver driver;
  CUpdaterDlg wizard{nullptr};
};

void BM_RefreshControls(benchmark::State& state) {
  WizardOnUpdatePage setup;
  int progress = 0;
  for (auto _ : state) {
    setup.wizard.m_progress = progress++ % 101;
    setup.wizard.RefreshControls();
  }
}
BENCHMARK(BM_RefreshControls)->Unit(benchmark::kMicrosecond);

void BM_RefreshControlsAndRepaint(benchmark::State& state) {
  WizardOnUpdatePage setup;
  int progress = 0;
  for (auto _ : state) {
    setup.wizard.m_progress = progress++ % 101;
    setup.wizard.RefreshControls();
    benchmark::DoNotOptimize(&setup.driver.Snapshot(setup.wizard.GetSafeHwnd()));
  }
}
BENCHMARK(BM_RefreshControlsAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
