// SAVE on the FM radio presets page: the FM block written over the
// product's route (device/fm_presets_write.h), in the settings pages' save
// frame.
#include "device/fm_presets_write.h"
#include "pages/settings/device_setting_second_page.h"
#include "pages/wizard.h"

void CDialogDeviceSettingSecond::WriteToDevice() {
  const CDeviceSettings& recorded = GetMainDialog(this)->m_deviceSettings;
  SaveWith(
      [this, &recorded](const CDeviceSettings& working) { return WriteFmPresets(WriteTarget(), recorded, working); });
}
