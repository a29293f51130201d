// SAVE on the DEVICE SETTING page: the working copy written to the device
// over its route (device/settings_save.h), in the settings pages' save frame.
#include "device/settings_save.h"
#include "model/product_ids.h"
#include "model/settings_save_rules.h"
#include "pages/settings/device_setting_page.h"
#include "pages/wizard.h"

namespace {

bool SaveOverHid(CWizard& wizard, const CDeviceSettings& working) {
  switch (wizard.m_productId) {
    case kHidBlockProduct:
      return SaveBlockProductSettings(&wizard.m_hidHandle, working);
    case kHidCommandProduct:
      return SaveCommandProductSettings(&wizard.m_hidHandle, working);
    // Recognised over the persistent store: its HID interface is not open.
    default:
      return false;
  }
}

}  // namespace

void CDialogDeviceSetting::WriteToDevice() {
  CWizard* wizard = GetMainDialog(this);
  // The recognition that follows a save enters the page again, from here.
  m_keepGridPlace = true;
  SaveWith([wizard](const CDeviceSettings& working) {
    if (IsHidSaveProduct(wizard->m_productId)) return SaveOverHid(*wizard, working);
    return SavePsProductSettings(wizard->m_productId, wizard->m_usbStatus, wizard->m_deviceSettings, working);
  });
  m_keepGridPlace = false;
}
