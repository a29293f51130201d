/*
 * Binds the update page's three controls and restarts a job: state 3 with its messages emptied,
 * the wizard marked busy, wizard then page redrawn, and the chosen voice-prompt language handed to
 * the wizard.
 */
#include "firmware/update_page.h"

#include "app/updater_dlg.h"
#include "res/resource_ids.h"

// Starts at 1, so the first server check may offer newer firmware.
int g_offerNewFirmware = 1;

CDialogFirmwareUpdate::CDialogFirmwareUpdate(CWnd* parent) : CWizardPage(IDD_FIRMWARE_UPDATE_PAGE, parent) {}

void CDialogFirmwareUpdate::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_FIRMWARE_FILE, m_firmwareFile);
  DDX_Control(dx, IDC_VOICE_PROMPT_LIST, m_languageList);
  DDX_Control(dx, IDC_UPDATE_INSTRUCTIONS, m_instructions);
}

void CDialogFirmwareUpdate::ResetPage() { m_job.Reset(3); }

void CDialogFirmwareUpdate::StartUpdate() {}

void CDialogFirmwareUpdate::RestartUpdate() {
  CUpdaterDlg* wizard = GetMainDialog(this);
  m_job.m_state = 3;
  for (CString& text : m_job.m_messages) text.Empty();
  wizard->m_busy = 1;
  wizard->RefreshControls();
  RefreshControls();
  // The voice-prompt language chosen for the image goes on with the job.
  if (m_languageList.GetCount() > 0) {
    const int chosen = m_languageList.GetCurSel();
    // With no selection the index is negative and the wizard keeps the language it had.
    if (chosen >= 0) m_languageList.GetLBText(chosen, wizard->m_firmwareLanguage);
  }
}

void CDialogFirmwareUpdate::RefreshControls() {}
