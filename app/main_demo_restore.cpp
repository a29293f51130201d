#include "app/main_demo_restore.h"

#include "firmware/settings_archive.h"
#include "model/device_settings.h"
#include "platform/clock.h"
#include "platform/thread.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "res/resource_ids.h"

namespace {

constexpr DWORD kPollMs = 250;
constexpr int kPolls = 120 * 1000 / kPollMs;

// The wizard: the top-level window with the page frame and the restore page button.
HWND FindWizard() {
  HWND found = nullptr;
  EnumWindows(
      [](HWND hwnd, LPARAM result) -> BOOL {
        if (GetDlgItem(hwnd, IDC_PAGE_FRAME) == nullptr || GetDlgItem(hwnd, IDC_PAGE_RESTORE) == nullptr) return TRUE;
        *reinterpret_cast<HWND*>(result) = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The FIRMWARE RESTORE page: the page in the frame that holds the settings list of the archive.
bool RestorePageShown(HWND wizard) {
  const HWND frame = GetDlgItem(wizard, IDC_PAGE_FRAME);
  for (HWND page = GetWindow(frame, GW_CHILD); page != nullptr; page = GetWindow(page, GW_HWNDNEXT)) {
    if (GetDlgItem(page, IDC_RESTORE_SETTING_LIST) != nullptr) return IsWindowVisible(page) != FALSE;
  }
  return false;
}

}  // namespace

void WriteDemoSettingsArchive(int productId, int major, int minor) {
  // The headset's settings as that update found them: its factory settings.
  CDeviceSettings record;
  record.SetDefaults(productId, major, minor);
  record.m_recognizedId = productId;
  record.m_firmware.major = major;
  record.m_firmware.minor = minor;
  WriteSettingsArchive(record, productId);
}

void OpenRestorePageWhenReady() {
  platform::StartThread([] {
    for (int poll = 0; poll < kPolls && !platform::ShutdownRequested(); ++poll) {
      Sleep(kPollMs);
      const HWND wizard = FindWizard();
      if (wizard == nullptr) continue;
      if (RestorePageShown(wizard)) return;
      const HWND button = GetDlgItem(wizard, IDC_PAGE_RESTORE);
      if (IsWindowEnabled(button)) {
        PostMessageW(wizard, WM_COMMAND, MAKEWPARAM(IDC_PAGE_RESTORE, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      }
    }
  });
}
