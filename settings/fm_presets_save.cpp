// SAVE on the FM radio presets page: the FM block written over the
// product's route (device/fm_presets_write.h), in the settings pages' save
// frame.
#include "app/updater_dlg.h"
#include "device/fm_presets_write.h"
#include "settings/device_setting_second_page.h"

void CDialogDeviceSettingSecond::WriteToDevice() {
  CUpdaterDlg* wizard = GetMainDialog(this);
  SaveWith([wizard](const CDeviceSettings& working) {
    const FmWriteTarget target{wizard->m_productId, wizard->m_usbStatus, &wizard->m_hidHandle, &wizard->m_hidHandle2};
    return WriteFmPresets(target, wizard->m_deviceSettings, working);
  });
}
