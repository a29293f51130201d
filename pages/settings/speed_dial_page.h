// The speed-dial page of DEVICE SETTING: the three telephone numbers of the
// working copy, each at most 20 characters of "0123456789#*+".
#pragma once

#include "pages/settings/settings_page_base.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/ui/controls.h"

class CDialogDeviceSettingSpeedDial : public CSettingsPageBase {
 public:
  explicit CDialogDeviceSettingSpeedDial(CWnd* parent = nullptr);

  // The numbers of the working copy into their fields.
  void RefreshValues() override;
  // Captions, and which controls take input.
  void RefreshControls() override;
  // Only the three numbers count.
  BOOL IsModified() override;
  // SAVE: the three numbers to the device over the product's route.
  void WriteToDevice() override;

  BOOL OnInitDialog() override;

 protected:
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void OnDefaultButton();
  void OnCancelButton();
  void OnNumberChanged(UINT id);
  // Number i takes its field's text; characters it may not hold are dropped
  // (the caret staying where one was typed), and it is cut to 20.
  void OnNumberChanged(int index);
  void Refresh();

  CFont m_boldFont;
};
