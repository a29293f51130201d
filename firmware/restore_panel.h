// The FIRMWARE RESTORE page: the archived settings and firmware of the device
// and the RESTORE action.
#pragma once

#include "app/wizard_page.h"
#include "firmware/job_context.h"
#include "model/device_settings.h"
#include "platform/ui/list_controls.h"

class CDialogFirmwareRestore : public CWizardPage {
 public:
  explicit CDialogFirmwareRestore(CWnd* parent = nullptr);

  // The archived product's settings sub-pages, shaped like the wizard's list.
  int m_subPageCount = 0;
  int m_subPageKinds[3] = {0, 0, 0};
  int m_subPageIndex = 0;
  BOOL m_archiveChecked = 0;
  BOOL m_updateStatus = 0;
  CFirmwareJobContext m_job;
  CDeviceSettings m_archivedSettings;
  CComboBox m_languageCombo;  // 1034

  void DoDataExchange(CDataExchange* dx) override;
  void ResetPanel(int origin);
  void RefreshPanel();
  void FillArchivedSettingTexts();
  void StartRestore();
  // The connected model's settings archive into m_archivedSettings: 1 when it
  // was read and may be offered for a restore, 0 otherwise.
  int ReadSettingsArchive();
};
