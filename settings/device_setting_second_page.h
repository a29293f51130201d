// The FM radio presets page of DEVICE SETTING.
#pragma once

#include "settings/settings_page_base.h"

class CDialogDeviceSettingSecond : public CSettingsPageBase {
 public:
  explicit CDialogDeviceSettingSecond(CWnd* parent = nullptr);

};
