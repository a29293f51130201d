// The FIRMWARE UPDATE page: the offered image, its voice-prompt language and
// the UPDATE action.
#pragma once

#include "app/wizard_page.h"
#include "firmware/job_context.h"
#include "platform/device/dfu_engine.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_controls.h"

// 1: the next server check may offer newer firmware in its prompt.
extern int g_offerNewFirmware;

class CDialogFirmwareUpdate : public CWizardPage, public DFUEngine::Callback {
 public:
  explicit CDialogFirmwareUpdate(CWnd* parent = nullptr);

  CFirmwareJobContext m_job;
  CEdit m_firmwareFile;      // 1028; ACTION needs a file
  CComboBox m_languageList;  // 1032, the voice-prompt languages offered
  CStatic m_instructions;    // 1207, shown while no progress shows

  void DoDataExchange(CDataExchange* dx) override;
  void ResetPage();
  void StartUpdate();
  void RestartUpdate();
  void RefreshControls();

  void OnDfuNotify(int, const DFUEngine::Status&) override {}
  void OnDfuProgress(int, const DFUEngine::Status&) override {}
  void OnDfuResult(int, const DFUEngine::Status&) override {}
};
