#include "settings/device_setting_page.h"

#include "res/resource_ids.h"

CDialogDeviceSetting::CDialogDeviceSetting(CWnd* parent) : CSettingsPageBase(IDD_DEVICE_SETTING_PAGE, 5, parent) {
  // The grid's drop-down cells keep the page's flag, which the wizard reads.
  m_grid.m_popupOpenFlag = &m_dropDownOpen;
}

void CDialogDeviceSetting::ApplyBoldFont() {}

void CDialogDeviceSetting::RefreshValues() {}
