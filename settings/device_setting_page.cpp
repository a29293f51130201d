#include "settings/device_setting_page.h"

#include "res/resource_ids.h"

CDialogDeviceSetting::CDialogDeviceSetting(CWnd* parent) : CSettingsPageBase(IDD_DEVICE_SETTING_PAGE, 5, parent) {}

void CDialogDeviceSetting::ApplyBoldFont() {}

void CDialogDeviceSetting::RefreshValues() {}
