/*
 * The recognition page's members mostly pass straight through to scan and probe functions, reading
 * and filling fields of the wizard they share: its two HID handles, its device settings and
 * m_productId. RecognizeDevice looks for no device, so it finds nothing unless the test hook is
 * set. The HID probe code and device variant are constants, so no request is sent for them. The
 * three LAP checks take the product from the wizard's m_productId, so they answer for whichever
 * product was stored there last, for instance by OpenHidFamilyDevice with toMainDialog TRUE.
 */
#include "device/recognition_page.h"

#include "app/updater_dlg.h"
#include "device/device_scans.h"
#include "model/device_scan_rules.h"
#include "res/resource_ids.h"

namespace {

// What the HID path's probes give for its two products.
constexpr int kHidProbeCode = 3;
constexpr int kHidDeviceVariant = 0;

}  // namespace

CDialogDeviceRecognition::CDialogDeviceRecognition(CWnd* parent) : CWizardPage(IDD_RECOGNITION_PAGE, parent) {}

void CDialogDeviceRecognition::ResetPage(int state) {
  m_state = state;
  // The wizard's progress is put back to -1 before the connection instructions are shown again.
  GetWizard(this)->m_progress = -1;
  ShowConnectInstructions();
}

void CDialogDeviceRecognition::ShowConnectInstructions() {}

// No device access yet: nothing is ever found.
int CDialogDeviceRecognition::RecognizeDevice(CDeviceSettings* target, BOOL showMessages) {
  if (m_recognizeForTests) return m_recognizeForTests(target, showMessages);
  return RECOGNITION_NOTHING_FOUND;
}

BOOL CDialogDeviceRecognition::OpenHidFamilyDevice(BOOL toMainDialog, int* productIdOut, HANDLE* handles) {
  CUpdaterDlg* wizard = GetWizard(this);
  // With toMainDialog FALSE, handles must point to at least two slots; the first and second
  // handles are written there instead of into the wizard.
  HANDLE* first = toMainDialog ? &wizard->m_hidHandle : &handles[0];
  HANDLE* second = toMainDialog ? &wizard->m_hidHandle2 : &handles[1];
  int productId = 0;
  // On failure neither m_productId nor *productIdOut changes.
  if (!OpenHidFamilyInterface(first, second, &productId)) return FALSE;
  if (toMainDialog) {
    wizard->m_productId = productId;
  } else if (productIdOut != nullptr) {
    *productIdOut = productId;
  }
  return TRUE;
}

BOOL CDialogDeviceRecognition::OpenHidChannels() {
  CUpdaterDlg* wizard = GetWizard(this);
  return OpenTwoUnitInterfaces(&wizard->m_hidHandle, &wizard->m_hidHandle2, wizard->m_deviceSettings) ? TRUE
                                                                                                         : FALSE;
}

// Fixed answers, 3 and 0, with no request sent to the device.
int CDialogDeviceRecognition::QueryHidProbeCode() { return kHidProbeCode; }
int CDialogDeviceRecognition::QueryHidDeviceVariant() { return kHidDeviceVariant; }

// Reads over the wizard's first HID handle as it stands, so that handle is expected to be open
// already.
int CDialogDeviceRecognition::QueryHidHardwareVariant() { return ReadHidHardwareVariant(&GetWizard(this)->m_hidHandle); }

BOOL CDialogDeviceRecognition::IsLapAboveBatchThreshold(CString lap) {
  // Each LAP check passes the lap, together with the wizard's current m_productId, to the free
  // function of the same name.
  return ::IsLapAboveBatchThreshold(GetWizard(this)->m_productId, lap) ? TRUE : FALSE;
}

BOOL CDialogDeviceRecognition::IsLapInBatchRange5060(CString lap) {
  return ::IsLapInBatchRange5060(GetWizard(this)->m_productId, lap) ? TRUE : FALSE;
}

BOOL CDialogDeviceRecognition::IsLapInBatchRange4210(CString lap) {
  return ::IsLapInBatchRange4210(GetWizard(this)->m_productId, lap) ? TRUE : FALSE;
}
