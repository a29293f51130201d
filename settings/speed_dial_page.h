// The speed-dial page of DEVICE SETTING.
#pragma once

#include "settings/settings_page_base.h"

class CDialogDeviceSettingSpeedDial : public CSettingsPageBase {
 public:
  explicit CDialogDeviceSettingSpeedDial(CWnd* parent = nullptr);

};
