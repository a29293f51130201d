/*
 * Constructs the speed-dial page, settings page 7, on its dialog template.
 */
#include "settings/speed_dial_page.h"

#include "res/resource_ids.h"

CDialogDeviceSettingSpeedDial::CDialogDeviceSettingSpeedDial(CWnd* parent) : CSettingsPageBase(IDD_SPEED_DIAL_PAGE, 7, parent) {}

