// SAVE on the DEVICE SETTING page: the working copy written to the device
// over its route; on success it becomes the device's record and the device
// is recognised again, on failure the page goes back to the record and the
// wizard to WELCOME.
#include "app/updater_dlg.h"
#include "device/settings_save.h"
#include "model/product_ids.h"
#include "model/settings_save_rules.h"
#include "pages/message_box.h"
#include "settings/device_setting_page.h"
#include "text/common_words.h"
#include "text/status_texts.h"

namespace {

constexpr SIZE kFailureBoxSize{400, 165};

bool SaveOverHid(CUpdaterDlg& wizard, const CDeviceSettings& working) {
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
  CUpdaterDlg* wizard = GetMainDialog(this);
  wizard->ShowStatus(wizard->MakeBusyStatus(), FALSE);
  wizard->m_busy = 1;
  wizard->RefreshControls();
  RefreshControls();
  bool saved = false;
  if (m_writeForTests) {
    saved = m_writeForTests(m_settings);
  } else if (IsHidSaveProduct(wizard->m_productId)) {
    saved = SaveOverHid(*wizard, m_settings);
  } else {
    saved = SavePsProductSettings(wizard->m_productId, wizard->m_usbStatus, wizard->m_deviceSettings, m_settings);
  }
  if (saved) {
    wizard->m_busy = 0;
    wizard->RefreshControls();
    RefreshControls();
    wizard->m_deviceSettings.CopyFrom(m_settings, FALSE);
    wizard->EnterDeviceRecognitionPage(FALSE, nullptr,
                                       m_pendingPage != 0 ? m_pendingPage + 100 : wizard->m_currentPage);
    return;
  }
  // The page goes back to the device's record, as CANCEL takes it.
  m_settings.CopyFrom(wizard->m_deviceSettings, FALSE);
  wizard->RefreshControls();
  RefreshValues();
  RefreshControls();
  for (int language = 0; language < kUiLanguageCount; ++language) {
    wizard->SetStatusText(
        CString::Formatted(L"%s. %s", StatusTextFailed(wizard->m_currentPage, wizard->m_usbStatus, language),
                           StatusTextNotRecognizedDevice(language)),
        language);
  }
  wizard->ShowStatus(wizard->GetStatusText(), TRUE);
  wizard->m_busy = 0;
  wizard->RefreshControls();
  RefreshControls();
  const CString ok = TextOk(wizard->m_language);
  CDialogMessageBox box(wizard);
  box.SetMessage(MessageTextDeviceNotConnected(wizard->m_language), 1, nullptr, &ok, &kFailureBoxSize);
  box.DoModal();
  wizard->EnterDeviceSelectionPage();
}
