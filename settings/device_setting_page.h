// The DEVICE SETTING page: the settings grid of the connected product.
#pragma once

#include "grid/config_list_ctrl.h"
#include "settings/settings_page_base.h"

class CDialogDeviceSetting : public CSettingsPageBase {
 public:
  explicit CDialogDeviceSetting(CWnd* parent = nullptr);

  // A drop-down cell of the grid has its list open.
  BOOL m_dropDownOpen = 0;
  CConfigListCtrl m_grid;  // 1201

  void ApplyBoldFont();
  void RefreshValues();
};
