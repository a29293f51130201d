// The FIRMWARE RESTORE page: the archived settings and firmware of the device
// and the RESTORE action. On entry (timer 202) it reads the settings archive
// and finds the archived version in the server's "Revisions" catalogue; on
// RESTORE it downloads that image on a thread of its own, which reports with
// kDownloadResultMessage, and hands the job to the firmware routes.
#pragma once

#include <memory>

#include "firmware/job_context.h"
#include "grid/config_list_ctrl.h"
#include "model/device_settings.h"
#include "model/settings_archive_keys.h"
#include "pages/wizard.h"
#include "pages/wizard_page.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/thread.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_controls.h"

class CDialogFirmwareRestore : public CWizardPage {
 public:
  static constexpr UINT_PTR kCatalogueTimer = 202;
  static constexpr UINT kDownloadResultMessage = WM_USER + 1000;
  // What the download thread reports in wParam.
  enum DownloadResult : WPARAM { kDownloaded = 0, kCannotCreateFile = 1, kNotReceived = 2 };

  explicit CDialogFirmwareRestore(CWnd* parent = nullptr);
  ~CDialogFirmwareRestore() override;

  // The archived product's settings sub-pages, shaped like the wizard's list.
  int m_subPageCount = 0;
  int m_subPageKinds[3] = {0, 0, 0};
  int m_subPageIndex = 0;
  BOOL m_archiveChecked = 0;
  BOOL m_updateStatus = 0;
  CFirmwareJobContext m_job;
  CDeviceSettings m_archivedSettings;
  ArchivePresence m_archivedPresence;  // what the archive held
  CStatic m_titleText;                 // 1012
  CStatic m_versionLabel;              // 1013, or the whole version line
  CStatic m_versionValue;              // 1014
  CComboBox m_languageCombo;           // 1034
  CStatic m_languageLabel;             // 1167
  CStatic m_dateLabel;                 // 1015
  CStatic m_dateValue;                 // 1016
  CStatic m_rowLabels[6];              // 1017, 1019, ... 1027
  CStatic m_rowValues[6];              // 1018, 1020, ... 1028
  CConfigListCtrl m_settingList;       // 1202

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Page entry: the panel hidden and the wizard busy until timer 202 has looked.
  void ResetPanel(int origin);
  // Shows the panel again from its state: texts, rows or list, voice-prompt box.
  void RefreshPanel();
  // The title, version and date lines and the rows' texts.
  void FillArchivedSettingTexts();
  // The settings list's rows.
  void FillArchivedSettingList();
  void StartRestore();
  // The archived product's sub-pages; whether RESTORE (and they) are offered.
  SubPageSet SubPages() const;
  bool IsRestoreReady() const;
  // Rows 1 to 3: the archived speed-dial numbers.
  void ShowArchivedSpeedDials();
  // The date row and rows 1 to 6: the archived radio region, presets and RDS AF.
  void ShowArchivedFmBlock(int language);
  // The selected archived sub-page's kind; 0 without sub-pages.
  int SelectedSubPageKind() const;
  CString TextPanelTitle();
  // The connected model's settings archive into m_archivedSettings: 1 when it
  // was read and may be offered for a restore, 0 otherwise.
  int ReadSettingsArchive();

 protected:
  void OnTimer(UINT_PTR id) override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  // Timer 202: the archive, the server's catalogue, the offer and the status.
  void CheckCatalogue();
  LRESULT OnDownloadResult(WPARAM result, LPARAM);
  // The combo box's items from the job's editions, item selected.
  void FillLanguageCombo(int selected);
  void ShowRows(BOOL show);
  void ShowSettingListIfAvailable();
  // Everything but the title and the voice-prompt box.
  void HidePanel();
  void ClearSubPages();
  void SetListColumnWidths();
  // Hides the rows (or shows the list) that the product leaves out on the
  // selected sub-page.
  void ApplyVisibilityRules();
  // The version line: label and value.
  void FillVersionTexts(int language);

  CFont m_boldFont;

  // The image download; never outlives the panel.
  std::shared_ptr<platform::ThreadRecord> m_downloadThread;
};
