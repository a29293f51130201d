#include "device/recognition_page.h"

#include "app/updater_dlg.h"
#include "res/resource_ids.h"

CDialogDeviceRecognition::CDialogDeviceRecognition(CWnd* parent) : CWizardPage(IDD_RECOGNITION_PAGE, parent) {}

void CDialogDeviceRecognition::ResetPage(int state) {
  m_state = state;
  GetWizard(this)->m_progress = -1;
  ShowConnectInstructions();
}

void CDialogDeviceRecognition::ShowConnectInstructions() {}

// No device access yet: nothing is ever found.
int CDialogDeviceRecognition::RecognizeDevice(CDeviceSettings* target, BOOL showMessages) {
  if (m_recognizeForTests) return m_recognizeForTests(target, showMessages);
  return RECOGNITION_NOTHING_FOUND;
}

int CDialogDeviceRecognition::QueryHidHardwareVariant() { return 0; }
