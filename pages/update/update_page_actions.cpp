// The FIRMWARE UPDATE page's actions: Browse, Download and UPDATE.
#include <cstdlib>

#include "firmware/settings_archive.h"
#include "model/pre_update_images.h"
#include "net/http_download.h"
#include "net/server_address.h"
#include "pages/file_dialog_folder.h"
#include "pages/restore/restore_panel.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/diagnostics.h"
#include "platform/ui/file_dialog.h"
#include "text/status_texts.h"

namespace {

// In MFC's filter format this is a single entry: the shown name "*.img" followed by the pattern
// "*.IMG".
constexpr const wchar_t* kImageFilter = L"*.img|*.IMG|";
constexpr DWORD kBrowseFlags = OFN_HIDEREADONLY;
// Before saving, the dialog asks about replacing an existing file and about creating a new one,
// and it rejects a folder that does not exist.
constexpr DWORD kDownloadFlags = OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT | OFN_PATHMUSTEXIST | OFN_LONGNAMES;
constexpr UINT kJobWatchMs = 1000;
// The download starts this long after OnDownloadButton has shown its status, because the download
// runs inside the timer call and holds the message loop until it ends.
constexpr UINT kDownloadDelayMs = 500;


}  // namespace

// On the update page this is the page's own job; on any other page it is the restore page's job,
// so code shared by both pages reaches the job of whichever page is showing.
CFirmwareJobContext& CDialogFirmwareUpdate::CurrentJob() {
  CWizard* wizard = GetMainDialog(this);
  return wizard->m_currentPage == PAGE_FIRMWARE_UPDATE ? m_job : wizard->RestorePage().m_job;
}

// m_currentPath is set by Browse and Download to the folder of the file last chosen, so each
// dialog opens where the previous one ended.
CString CDialogFirmwareUpdate::FileDialogFolder() { return FileDialogStartFolder(GetMainDialog(this)->m_currentPath); }

// With no entry for the product, any earlier image is kept. Otherwise the earlier buffer is freed,
// and a new image is downloaded only when the version comparison is negative. The first or second
// edition is chosen from the voice prompt selection.
void CDialogFirmwareUpdate::FetchPreUpdateImage() {
  CWizard* wizard = GetMainDialog(this);
  const PreUpdateImage* image = FindPreUpdateImage(wizard->m_productId);
  if (image == nullptr) return;
  // A container of an earlier update is not needed any more.
  std::free(g_preUpdateImage);
  g_preUpdateImage = nullptr;
  g_preUpdateImageSize = 0;
  // When the comparison gives zero or more, the call ends here with no image kept.
  if (wizard->m_deviceSettings.CompareFirmwareVersion2(image->belowMajor, image->belowMinor) >= 0) return;
  // An empty combo always leads to the first edition, and so does a selection of -1.
  const bool secondEdition =
      m_comboVoicePrompt.GetCount() > 0 && m_comboVoicePrompt.GetCurSel() >= kSecondPreUpdateEdition;
  const CString url = GetServerBaseUrl() + (secondEdition ? image->secondEdition : image->firstEdition);
  char* buffer = nullptr;
  const int size = HttpDownload(url, &buffer, nullptr, nullptr);
  // A negative error code and an empty body both end here with no image. The buffer is freed in
  // case the download allocated one.
  if (size < 1) {
    std::free(buffer);
    return;
  }
  // The buffer now belongs to the globals, and the next call frees it.
  g_preUpdateImage = buffer;
  g_preUpdateImageSize = size;
}

// This is shared by StartUpdate and RestartUpdate. It stops a running progress timer so its ticks
// cannot act on the new job. It also marks the wizard busy and refreshes both frames, so the
// controls are disabled before the route starts.
void CDialogFirmwareUpdate::PrepareJobStart() {
  CWizard* wizard = GetMainDialog(this);
  if (m_progressTimerId != 0) {
    KillTimer(m_progressTimerId);
    m_progressTimerId = 0;
  }
  m_dfuManifestStarted = 0;
  m_job.m_state = JOB_STARTED;
  m_job.m_messages.Clear();
  wizard->m_busy = 1;
  wizard->RefreshControls();
  RefreshControls();
  const int edition = m_comboVoicePrompt.GetCurSel();
  // The guard skips a selection of -1 and any index outside the job's choices; in those cases the
  // firmware language keeps its earlier value.
  if (m_comboVoicePrompt.GetCount() > 0 && edition >= 0 && edition < m_job.m_choiceCount) {
    wizard->m_firmwareLanguage = m_job.m_choiceLanguages[static_cast<std::size_t>(edition)];
  }
  // The path comes from the edit box, so a path typed by hand counts just as one set by Browse or
  // Download does.
  m_editImageFile.GetWindowText(m_job.m_dfuImagePath);
}

// The pre-update image is fetched before the job is prepared and before the route starts. The job
// watch timer then checks the route every kJobWatchMs.
void CDialogFirmwareUpdate::StartUpdate() {
  FetchPreUpdateImage();
  PrepareJobStart();
  platform::Trace("job", "firmware update starts with " + m_job.m_dfuImagePath.ToUtf8());
  StartUpdateRoute();
  SetTimer(kJobWatchTimer, kJobWatchMs);
}

// A restart does not fetch a pre-update image; the route is given whatever g_preUpdateImage still
// holds.
void CDialogFirmwareUpdate::RestartUpdate() {
  PrepareJobStart();
  RestartDfuUpdate();
  SetTimer(kJobWatchTimer, kJobWatchMs);
}

void CDialogFirmwareUpdate::OnBrowseButton() {
  CWizard* wizard = GetMainDialog(this);
  if (wizard->m_busy) return;
  const CString folder = FileDialogFolder();
  CFileDialog dialog(TRUE, nullptr, nullptr, kBrowseFlags, kImageFilter, this);
  // m_ofn keeps only a pointer, so folder must stay alive until DoModal returns.
  dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return;

  const CString path = dialog.GetPathName();
  wizard->m_currentPath = FolderOfPath(path);
  ShowImageFile(path);
  wizard->ShowStatus(SetStatusTexts(*wizard, StatusTextPressUpdateButton), 0);
  // The progress and finished flag go back to their no-job values, so the new image starts a fresh
  // job.
  m_job.m_progress = -1;
  m_job.m_finished = 0;
  wizard->RefreshControls();
  RefreshControls();
  // An image is ready: UPDATE is the next step.
  if (CWnd& action = wizard->ActionButton(); action.IsWindowEnabled()) action.SetFocus();
}

// This picks the server path of the selected edition, marks the wizard busy and asks where to save
// the file. Cancelling goes back to idle. Confirming stores the target, sets the downloading
// status in every language and leaves the download itself to OnDownloadTimer.
void CDialogFirmwareUpdate::OnDownloadButton() {
  CWizard* wizard = GetMainDialog(this);
  if (wizard->m_busy) return;
  const int edition = m_comboVoicePrompt.GetCurSel();
  if (m_comboVoicePrompt.GetCount() > 0 && edition >= 0 && edition < m_job.m_choiceCount) {
    m_job.m_serverImagePath = m_job.m_choicePaths[static_cast<std::size_t>(edition)];
  }
  m_job.m_state = JOB_DOWNLOADING;
  wizard->m_busy = 1;
  wizard->RefreshControls();
  RefreshControls();

  const CString folder = FileDialogFolder();
  const CString filter = TextFirmwareFilesFilter() + L"*.img|";
  // The server's folders are no place on this PC: the dialog proposes the name only.
  const CString serverPath = m_job.m_serverImagePath;
  // Cutting off the folder's length leaves only the file's name.
  const CString proposedName = serverPath.Mid(FolderOfPath(serverPath).GetLength());
  CFileDialog dialog(FALSE, nullptr, proposedName, kDownloadFlags, filter, this);
  dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) {
    // Cancelling also drops an accepted offer, so the download's end will not go on to click
    // UPDATE.
    m_autoUpdate = 0;
    m_job.m_state = JOB_IDLE;
    wizard->m_busy = 0;
    wizard->RefreshControls();
    RefreshControls();
    return;
  }

  const CString path = dialog.GetPathName();
  wizard->m_currentPath = FolderOfPath(path);
  m_job.m_dfuImagePath = path;
  // The text is composed once for each UI language. The same composer fills both the job's
  // messages and the wizard's status texts.
  const auto downloading = [wizard](int language) {
    return CString::Formatted(L"%s %s", StatusTextInProgress(wizard->m_currentPage, wizard->m_usbStatus, language),
                              StatusTextAboutToDownloadLatestFirmware(language));
  };
  m_job.m_messages.SetAll(downloading);
  wizard->ShowStatus(SetStatusTexts(*wizard, downloading), 0);
  SetTimer(kDownloadTimer, kDownloadDelayMs);
}

// A null wizard is looked up from the page. The result is whatever WriteSettingsArchive reports.
BOOL CDialogFirmwareUpdate::ArchiveDeviceSettings(CWizard* wizard) {
  if (wizard == nullptr) wizard = GetMainDialog(this);
  return WriteSettingsArchive(wizard->m_deviceSettings, wizard->m_productId);
}
