// The DEVICE SETTING page: the connected device's settings, in the settings
// grid or, for the older products, in fixed rows of Enable/Disable pairs.
// It edits a working copy; SAVE writes it to the device.
#pragma once

#include <functional>
#include <map>
#include <span>

#include "grid/config_list_ctrl.h"
#include "model/settings/click_rules.h"
#include "pages/settings/grid_columns.h"
#include "pages/settings/settings_page_base.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_controls.h"

class PendingControlStates;
struct LegacyLayout;

class CDialogDeviceSetting : public CSettingsPageBase {
 public:
  explicit CDialogDeviceSetting(CWnd* parent = nullptr);

  // A drop-down cell of the grid has its list open.
  BOOL m_dropDownOpen = 0;
  CConfigListCtrl m_grid;  // 1201

  // The working copy and the factory-default snapshot from the device's
  // record, then the values and controls shown.
  void EnterPage() override;
  // The working copy differs from the record in a setting the product uses.
  BOOL IsModified() override;
  // SAVE: the working copy to the device; see device_setting_save.cpp.
  void WriteToDevice() override;
  void ApplyBoldFont();
  // Captions, the motion-sensor list, and which of the fixed rows and the
  // grid the product shows; disabled while the wizard is busy.
  void RefreshControls() override;
  // The fixed rows' values from the working copy, their places, and the grid.
  void RefreshValues() override;
  // showMode: every fixed row shown (enable) or hidden, its buttons enabled
  // with it; otherwise only the buttons enabled or disabled. Decided into
  // states, which the refresh applies once it has decided everything.
  void ShowLegacyControls(BOOL enable, BOOL showMode, PendingControlStates& states);
  void SetGridColumnWidths();
  // What the grid's longest name and widest value cell need, every option
  // a choice may show included.
  GridColumnNeeds MeasureGridColumns();
  // The grid's rows anew from the product's rules and the working copy;
  // the same rows keep the grid's top row and the cell last active.
  void BuildSettingsGrid();
  // What recognition left, as the settings rules read it.
  SettingsContext MakeSettingsContext();
  CString TextSecondsRange();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 protected:
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  // The handlers of the fixed rows: a pair's button, a gain button, a help
  // button, the two lists and the seconds field.
  void OnLegacyButton(UINT id);
  void OnDefaultButton();
  void OnCancelButton();
  void OnMotionListChange();
  void OnVeilmixListChange();
  void OnTimeoutEditChange();
  // A press in the grid (after its own cell handling): a help button shows
  // its row's help, a switch changes the working copy by the click rules.
  void OnGridCellClicked(int row, int col, CCellCtrl* cell);
  void OnGridChoice(int row, int col, CCellCtrl* cell);
  void ShowGridHelp(const HelpPress& press);
  void ShowLegacyHelp(int button);
  void ShowRestartNote();
  // Ignored while the wizard is busy or its sub-page list is open.
  bool Blocked();
  void PlaceLegacyRows();
  // The labels' column as wide as the shown rows' labels need (their usual
  // width at least), the value controls beside it, within the page: the
  // columns are fitted as the grid's are.
  void FitLegacyColumns(const LegacyLayout& layout);
  void SetLegacyChecks();
  void FillMotionList(int language);

  CButton m_moreButton;     // 1100, never shown
  CButton m_defaultButton;  // 1035
  CButton m_cancelButton;   // 1036
  CBitmapButton m_helpButtons[14];
  CComboBox m_motionList;   // 1182
  CComboBox m_veilmixList;  // 1183
  CEdit m_timeoutEdit;      // 1067
  CSpinButtonCtrl m_timeoutSpin;  // 1068
  CFont m_boldFont;
  CFont m_largerNoteFont;  // the EDR note in Japanese
  // While SAVE runs: entering the page keeps the grid's top row and cell.
  bool m_keepGridPlace = false;
  // The interface language the grid's rows were last built in.
  int m_gridLanguage = -1;
  // Where the template put the fixed rows' labels and value controls, by id.
  std::map<int, CRect> m_legacyHomes;
};
