/*
 * Constructs the FM presets page, settings page 6, on its dialog template.
 */
#include "settings/device_setting_second_page.h"

#include "res/resource_ids.h"

CDialogDeviceSettingSecond::CDialogDeviceSettingSecond(CWnd* parent) : CSettingsPageBase(IDD_FM_RADIO_PAGE, 6, parent) {}

