// The restore panel's traffic with the server: the catalogue check of timer
// 202, RESTORE with the image download on its own thread, and the hand-over
// to the firmware routes.
#include <cstdlib>
#include <string_view>

#include "firmware/revisions_catalogue.h"
#include "model/product_catalogue.h"
#include "model/product_ids.h"
#include "net/http_download.h"
#include "net/server_address.h"
#include "pages/restore/restore_panel.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/diagnostics.h"
#include "platform/paths.h"
#include "text/language_names.h"
#include "text/status_texts.h"

namespace {

// Checks whether the server holds a backup image for the connected product, and on RESTORE
// downloads the chosen edition into the program's image folder on a worker thread. CheckCatalogue
// reads the settings archive, fetches the server's Revisions list, fills the language combo and
// records the offer in m_job. StartRestore relies on those choices and that server path being in
// place. The worker posts kDownloadResultMessage to the panel, and OnDownloadResult either starts
// the update page's route, with its watch timer at kJobWatchMs (one second), or shows why the
// download failed.
constexpr UINT kJobWatchMs = 1000;

// "Failed to restore firmware. <reason>" in every language.
void SetFailureTexts(CWizard& wizard, CString (*reason)(int language)) {
  const int page = wizard.m_currentPage;
  const int usbStatus = wizard.m_usbStatus;
  SetStatusTexts(wizard, [&](int language) {
    return CString::Formatted(L"%s. %s", StatusTextFailed(page, usbStatus, language), reason(language));
  });
}

CString ModelFileName(int productId) {
  CString model;
  return GetModelName(model, productId, TRUE);
}

}  // namespace

void CDialogFirmwareRestore::CheckCatalogue() {
  KillTimer(kCatalogueTimer);
  CWizard* wizard = GetMainDialog(this);
  m_job.m_state = JOB_IDLE;
  bool offered = false;
  // Without a readable settings archive the server is never contacted.
  m_job.m_restoreReady = ReadSettingsArchive();
  if (!m_job.m_restoreReady) {
    SetFailureTexts(*wizard, StatusTextNoBackupFirmware);
  } else {
    // Cleared so that only ScanRevisionsCatalogue can set it again; offered is read from it after
    // the scan.
    m_job.m_restoreReady = 0;
    char* buffer = nullptr;
    const int size = HttpDownload(GetServerBaseUrl() + L"Revisions", &buffer, nullptr, nullptr);
    if (size <= 0) {
      SetFailureTexts(*wizard, StatusTextCannotConnectToServer);
    } else {
      const std::string_view bytes(buffer, static_cast<std::size_t>(size));
      // The string_view is bounded by size, so the buffer need not end in a NUL; the text stops at
      // the first NUL if one is present.
      const CString text(platform::DecodeAnsi(bytes.substr(0, bytes.find('\0'))));
      const int selected = ScanRevisionsCatalogue(text, ModelFileName(wizard->m_productId),
                                                  wizard->m_productId == kFourPartVersionProduct, m_archivedSettings,
                                                  wizard->m_firmwareLanguage, m_job);
      FillLanguageCombo(selected);
      offered = m_job.m_restoreReady != 0;
      if (!offered) SetFailureTexts(*wizard, StatusTextNoBackupFirmwareOnServer);
    }
    // Freed after decoding on both server outcomes, success or failure.
    std::free(buffer);
  }
  if (offered && m_languageCombo.GetCount() > 0) {
    if (wizard->m_applyToFirmwareLanguage) {
      // When the interface language also picks the firmware language, the edition named like it is
      // preselected; with no match (-1) the scan's selection stays.
      const int edition = m_job.FindLanguageCode(TextLanguageName(wizard->m_language, 0));
      if (edition >= 0) {
        m_languageCombo.SetCurSel(edition);
        m_job.m_serverImagePath = m_job.m_choicePaths[static_cast<std::size_t>(edition)];
      }
    }
    if (m_updateStatus) SetStatusTexts(*wizard, StatusTextPressRestoreAfterLanguage);
  } else if (offered && m_updateStatus) {
    SetStatusTexts(*wizard, StatusTextPressRestoreButton);
  }
  // The settings pages follow the archived settings' id and firmware version, not the device now
  // connected.
  GetSettingsPages(m_archivedSettings.m_recognizedId, m_archivedSettings.m_firmware.major,
                   m_archivedSettings.m_firmware.minor, &m_subPageCount, m_subPageKinds, &m_subPageIndex,
                   wizard->m_deviceState);
  // A status this check did not replace keeps its colour: a failure that
  // came before (a restore whose settings write was refused) stays orange.
  const bool replaced = !offered || m_updateStatus;
  wizard->ShowStatus(wizard->GetStatusText(), replaced ? !offered : !wizard->m_statusNormal);
  wizard->m_busy = 0;
  wizard->RefreshControls();
  RefreshPanel();
  SetRedraw(TRUE);
  Invalidate(TRUE);
  platform::Trace("job", std::string("restore offer: ") + (offered ? m_job.m_serverImagePath.ToUtf8() : "none"));
}

void CDialogFirmwareRestore::StartRestore() {
  CWizard* wizard = GetMainDialog(this);
  // One download at a time: the thread of an earlier RESTORE has ended.
  if (m_downloadThread) {
    platform::WaitForThread(m_downloadThread, INFINITE);
    m_downloadThread.reset();
  }
  m_job.m_state = JOB_STARTED;
  m_job.m_messages.Clear();
  wizard->m_busy = 1;
  wizard->RefreshControls();
  RefreshPanel();
  const int chosen = m_languageCombo.GetCurSel();
  // An out-of-range or absent selection keeps the path CheckCatalogue chose.
  if (m_languageCombo.GetCount() > 0 && chosen >= 0 && chosen < m_job.m_choiceCount) {
    wizard->m_firmwareLanguage = m_job.m_choiceLanguages[static_cast<std::size_t>(chosen)];
    m_job.m_serverImagePath = m_job.m_choicePaths[static_cast<std::size_t>(chosen)];
  }
  const int page = wizard->m_currentPage;
  const int usbStatus = wizard->m_usbStatus;
  m_job.m_messages.SetAll([&](int language) {
    return CString::Formatted(L"%s %s", StatusTextInProgress(page, usbStatus, language),
                              StatusTextAboutToDownloadBackupFirmware(language));
  });
  SetStatusTexts(*wizard, [&](int language) { return m_job.m_messages.Get(language); });
  wizard->ShowStatus(wizard->GetStatusText(), false);

  // Everything the download needs is taken here, on this thread.
  const CString folder = platform::ProgramFolder();
  m_job.m_dfuImagePath = (folder.IsEmpty() ? CString(L"\\") : folder + L"IMG\\") +
                         ModelFileName(wizard->m_productId) + L".img";
  const CString url = GetServerBaseUrl() + m_job.m_serverImagePath;
  const CString file = m_job.m_dfuImagePath;
  const HWND panel = GetSafeHwnd();
  m_job.m_state = JOB_DOWNLOADING;
  // The worker captures copies of the URL, file and window handle, never this, and reports only by
  // posted message, so the result is handled on the panel's thread.
  m_downloadThread = platform::StartThread([url, file, panel] {
    const int size = HttpDownload(url, nullptr, file, nullptr);
    // A positive size means success; HTTP_DOWNLOAD_CANNOT_WRITE means the file could not be
    // written; any other result counts as nothing received.
    const WPARAM result = size > 0 ? kDownloaded : size == HTTP_DOWNLOAD_CANNOT_WRITE ? kCannotCreateFile : kNotReceived;
    ::PostMessage(panel, kDownloadResultMessage, result, 0);
  });
}

LRESULT CDialogFirmwareRestore::OnDownloadResult(WPARAM result, LPARAM) {
  CWizard* wizard = GetMainDialog(this);
  if (result == kDownloaded) {
    // m_busy stays set here, because the update route carries on the job.
    wizard->UpdatePage().StartUpdateRoute();
    wizard->UpdatePage().SetTimer(CDialogFirmwareUpdate::kJobWatchTimer, kJobWatchMs);
    return 0;
  }
  // The failure reason depends only on whether the file could be created; every other failure is
  // reported as no connection to the server.
  SetStatusTexts(*wizard, [result](int language) {
    return CString::Formatted(L"%s. %s", StatusTextFailedToDownloadLatestFirmware(language),
                              result == kCannotCreateFile ? StatusTextCannotOpenFile(language)
                                                          : StatusTextCannotConnectToServer(language));
  });
  wizard->ShowStatus(wizard->GetStatusText(), true);
  wizard->m_busy = 0;
  wizard->RefreshControls();
  return 0;
}
