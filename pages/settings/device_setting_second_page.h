// The FM radio presets page of DEVICE SETTING: the band region, ten preset
// frequencies (six for some products) and the RDS AF switch of the working
// copy. Presets are kept in 10 kHz units, 0 for an empty one; each row's
// spin keeps its position in a hidden field under the frequency shown.
#pragma once

#include "pages/settings/settings_page_base.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_controls.h"

class CDialogDeviceSettingSecond : public CSettingsPageBase {
 public:
  static constexpr int kPresetRows = 10;

  explicit CDialogDeviceSettingSecond(CWnd* parent = nullptr);

  // The region, the presets (a preset the region does not accept is
  // emptied) and RDS AF shown; a product without the page goes to DEVICE
  // SETTING.
  void RefreshValues() override;
  // Captions, the region list, and which controls take input.
  void RefreshControls() override;
  // SAVE: the FM block to the device over the product's route.
  void WriteToDevice() override;
  // A frequency typed and not yet taken counts as a change.
  BOOL IsModified() override;
  // The typed frequency taken as leaving its field takes it.
  bool TakeTypedValues() override;
  // Enter in a frequency field takes the typed value, as leaving it does.
  BOOL PreTranslateMessage(MSG* msg) override;

  // The page's messages in the wizard's language.
  CString TextFmPresetRange();
  CString TextFmPresetInvalid();
  CString HelpTextRdsAf();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // Each row's check box, frequency field, value field, spin and unit label,
  // grouped by kind: [0..9] check boxes, [10..19] frequency fields, [20..29]
  // value fields, [30..39] spins, [40..49] unit labels.
  CWnd* m_rowControls[5 * kPresetRows] = {};

 protected:
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  void DropTypedValues() override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void OnDefaultButton();
  void OnCancelButton();
  // The row handlers, found by the control's id.
  void OnRowClicked(UINT id);
  void OnRowEditChange(UINT id);
  void OnRowSetFocus(UINT id);
  void OnRowKillFocus(UINT id);
  void OnPresetCheckClicked(int row);
  // The spin moved (its value field changed): the position snapped onto the
  // region's grid and wrapped at the band's ends, stored and shown.
  void OnPresetSpinChanged(int row);
  void OnPresetEditSetFocus(int row);
  void OnPresetEditChanged(int row);
  // The frequency field left: the typed value rounded to 0.1 MHz and stored
  // (true), or refused with a message and the spin's value shown again.
  bool CommitTypedPreset(int row);
  // The row's field holds a frequency the user typed, other than its stored
  // preset (or one that is no valid preset at all).
  bool HasTypedPreset(int row);
  void OnRdsAfEnable();
  void OnRdsAfDisable();
  void OnRdsAfHelp();
  void OnRegionChanged();

  int& Preset(int row);
  int Region() const;
  bool Blocked();
  // The row's frequency shown (the preset, or the word for empty).
  void ShowPreset(int row);
  // The hidden value field's text as the spin's position, written only when
  // it differs (a change runs the spin handler).
  void SetValueText(int row, int position);
  void ShowRow(int row, BOOL show);
  void EnableRow(int row, BOOL enable);

  CButton m_defaultButton;  // 1082
  CButton m_cancelButton;   // 1083
  CComboBox m_regionList;   // 1142
  CBitmapButton m_rdsHelp;  // 1084
  CButton m_presetChecks[kPresetRows];
  CEdit m_presetEdits[kPresetRows];
  CEdit m_presetValues[kPresetRows];
  CSpinButtonCtrl m_presetSpins[kPresetRows];
  CStatic m_presetUnits[kPresetRows];
  // The user typed in the row's field since the page last wrote it there.
  bool m_typedPresets[kPresetRows] = {};
  CFont m_boldFont;
};
