#include "firmware/update_page.h"

#include "app/updater_dlg.h"
#include "res/resource_ids.h"

int g_offerNewFirmware = 1;

CDialogFirmwareUpdate::CDialogFirmwareUpdate(CWnd* parent) : CDialog(IDD_FIRMWARE_UPDATE_PAGE, parent) {}

void CDialogFirmwareUpdate::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_FIRMWARE_FILE, m_firmwareFile);
  DDX_Control(dx, IDC_VOICE_PROMPT_LIST, m_languageList);
  DDX_Control(dx, IDC_UPDATE_INSTRUCTIONS, m_instructions);
}

void CDialogFirmwareUpdate::ResetPage() { m_job.Reset(3); }

void CDialogFirmwareUpdate::StartUpdate() {}

void CDialogFirmwareUpdate::RestartUpdate() {
  CUpdaterDlg* wizard = GetWizard(this);
  m_job.m_state = 3;
  for (CString& text : m_job.m_messages) text.Empty();
  wizard->m_busy = 1;
  wizard->RefreshControls();
  RefreshControls();
}

void CDialogFirmwareUpdate::RefreshControls() {}
