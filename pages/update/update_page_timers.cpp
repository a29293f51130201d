// The FIRMWARE UPDATE page's timers: the server check on entering the page
// and the image download (the job watch is in job_watch.cpp).
#include <cstdlib>
#include <string_view>

#include "firmware/firmware_catalogue.h"
#include "model/product_catalogue.h"
#include "model/product_ids.h"
#include "net/http_download.h"
#include "net/server_address.h"
#include "pages/update/new_update_found.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/diagnostics.h"
#include "res/resource_ids.h"
#include "text/language_names.h"
#include "text/status_texts.h"

// Every id, including an unknown one, is also passed to the base class after it is dispatched.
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

// The server's catalogue: the latest firmware for the device, its editions,
// and the prompt when it is newer than the device's.
void CDialogFirmwareUpdate::OnServerCheckTimer() {
  // This is a one-shot timer. It is killed first, so it cannot fire again during the blocking
  // download or the modal prompt.
  KillTimer(kServerCheckTimer);
  CWizard* wizard = GetMainDialog(this);
  char* buffer = nullptr;
  const int size = HttpDownload(GetServerBaseUrl() + L"Firmware", &buffer, nullptr, nullptr);
  if (size < 1) {
    // With no catalogue the offer becomes version 0, with no type and no number.
    m_job.m_offeredMajor = m_job.m_offeredMinor = m_job.m_offeredNumber = m_job.m_offeredType = 0;
  } else {
    // Exactly size bytes are decoded, so the text does not depend on the buffer ending in a
    // terminator.
    const CString text(platform::DecodeAnsi(std::string_view(buffer, static_cast<std::size_t>(size))));
    TakeCatalogueOffer(ParseFirmwareCatalogue(text, CatalogueModelName(), wizard->m_productId == kFourPartVersionProduct,
                                              wizard->m_firmwareLanguage));
  }
  // The buffer is freed on both paths; on failure it is still null, and free does nothing with
  // null.
  std::free(buffer);
  // When the UI language also sets the firmware language, the edition named after the UI language
  // replaces the catalogue's selection. If no edition has that name, the catalogue's choice stays.
  if (m_comboVoicePrompt.GetCount() > 0 && wizard->m_applyToFirmwareLanguage) {
    const int edition = m_job.FindLanguageCode(TextLanguageName(wizard->m_language, 0));
    if (edition >= 0) {
      m_comboVoicePrompt.SetCurSel(edition);
      m_job.m_serverImagePath = m_job.m_choicePaths[static_cast<std::size_t>(edition)];
    }
  }
  platform::Trace("job", "server check: offered v" + std::to_string(m_job.m_offeredMajor) + "." +
                             std::to_string(m_job.m_offeredMinor) + " (" + m_job.m_serverImagePath.ToUtf8() + ")");

  // Any value other than 1 skips the prompt for this one check and then sets the flag, so the next
  // check prompts.
  if (g_offerNewFirmware == 1) {
    m_autoUpdate = IsOfferedFirmwareNewer();
    if (m_autoUpdate) {
      CDialogNewUpdateFound prompt(wizard);
      if (prompt.DoModal() == IDOK) {
        // The Download click is posted, not made directly, so it runs after this handler has
        // cleared the busy flag below. m_autoUpdate stays set, so the download's end goes on to
        // UPDATE.
        PostMessage(WM_COMMAND, MAKEWPARAM(kDownloadButtonId, BN_CLICKED),
                    reinterpret_cast<LPARAM>(m_buttonDownload.GetSafeHwnd()));
      } else {
        m_autoUpdate = 0;
      }
    }
  } else {
    g_offerNewFirmware = 1;
  }
  m_job.m_state = JOB_IDLE;
  wizard->m_busy = 0;
  wizard->RefreshControls();
  RefreshControls();
}

// Editions are added to the combo and to the job's choices in the same order. A combo index is
// therefore also an index into m_choicePaths and m_choiceLanguages.
void CDialogFirmwareUpdate::TakeCatalogueOffer(const CatalogueOffer& offer) {
  const CWizard* wizard = GetMainDialog(this);
  m_job.m_offeredMajor = offer.major;
  m_job.m_offeredMinor = offer.minor;
  m_job.m_offeredType = offer.type;
  m_job.m_offeredNumber = offer.number;
  m_job.m_serverImagePath = offer.serverPath;
  for (const CatalogueEdition& edition : offer.editions) {
    m_comboVoicePrompt.AddString(TranslateLanguageName(edition.language, wizard->m_language));
    m_job.AddFileChoice(edition.path, edition.language);
  }
  if (offer.selected >= 0) m_comboVoicePrompt.SetCurSel(offer.selected);
}

void CDialogFirmwareUpdate::OnDownloadTimer() {
  KillTimer(kDownloadTimer);
  CWizard* wizard = GetMainDialog(this);
  const int size = HttpDownload(GetServerBaseUrl() + m_job.m_serverImagePath, nullptr, m_job.m_dfuImagePath, nullptr);
  platform::Trace("job", "firmware download ends with " + std::to_string(size));
  // Zero or a negative code counts as failure. HTTP_DOWNLOAD_CANNOT_WRITE chooses the
  // cannot-open-file text, and every other failure chooses the cannot-connect text.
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
  // The failed flag also chooses the warning colour.
  wizard->ShowStatus(wizard->GetStatusText(), failed);
  // An accepted offer goes on with the update once its image is here.
  if (failed) m_autoUpdate = 0;
  // An offer that is still accepted posts a click on the wizard's action button, which starts the
  // update with the file just saved.
  if (m_autoUpdate) {
    wizard->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                        reinterpret_cast<LPARAM>(wizard->ActionButton().GetSafeHwnd()));
  }
}
