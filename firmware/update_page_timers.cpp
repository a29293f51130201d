// The FIRMWARE UPDATE page's timers: the server check on entering the page
// and the image download (the job watch is in job_watch.cpp).
#include "app/updater_dlg.h"
#include "firmware/update_page.h"
#include "net/http_download.h"
#include "net/server_address.h"
#include "platform/diagnostics.h"
#include "res/resource_ids.h"
#include "text/status_texts.h"

void CDialogFirmwareUpdate::OnTimer(UINT_PTR id) {
  switch (id) {
    case kServerCheckTimer: OnServerCheckTimer(); break;
    case kJobWatchTimer: OnJobWatchTimer(id); break;
    case kDeviceBackTimer: OnDeviceBackTimer(); break;
    case kDownloadTimer: OnDownloadTimer(); break;
    default: break;
  }
  CWizardPage::OnTimer(id);
}

// The server's firmware list is not read yet: nothing is offered, so the page
// says the server cannot be reached and the wizard is free again.
void CDialogFirmwareUpdate::OnServerCheckTimer() {
  KillTimer(kServerCheckTimer);
  m_job.m_offeredMajor = m_job.m_offeredMinor = m_job.m_offeredType = m_job.m_offeredNumber = 0;
  g_offerNewFirmware = 1;
  CUpdaterDlg* wizard = GetMainDialog(this);
  m_job.m_state = JOB_IDLE;
  wizard->m_busy = 0;
  wizard->RefreshControls();
  RefreshControls();
}

void CDialogFirmwareUpdate::OnDownloadTimer() {
  KillTimer(kDownloadTimer);
  CUpdaterDlg* wizard = GetMainDialog(this);
  const int size = HttpDownload(GetServerBaseUrl() + m_job.m_serverImagePath, nullptr, m_job.m_dfuImagePath, nullptr);
  platform::Trace("job", "firmware download ends with " + std::to_string(size));
  const bool failed = size <= 0;
  if (!failed && !m_autoUpdate) {
    SetStatusTexts(*wizard, StatusTextPressUpdateButton);
  } else if (!failed) {
    wizard->MakeBusyStatus();
  } else {
    SetStatusTexts(*wizard, [size](int language) {
      return CString::Formatted(L"%s. %s", StatusTextFailedToDownloadLatestFirmware(language),
                                size == HTTP_DOWNLOAD_CANNOT_WRITE ? StatusTextCannotOpenFile(language)
                                                                   : StatusTextCannotConnectToServer(language));
    });
  }
  if (!failed) ShowImageFile(m_job.m_dfuImagePath);
  m_job.m_state = JOB_IDLE;
  wizard->m_busy = 0;
  wizard->RefreshControls();
  RefreshControls();
  wizard->ShowStatus(wizard->GetStatusText(), failed);
  // An accepted offer goes on with the update, with whatever file the box holds.
  if (m_autoUpdate) {
    wizard->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                        reinterpret_cast<LPARAM>(wizard->m_actionButton.GetSafeHwnd()));
  }
}
