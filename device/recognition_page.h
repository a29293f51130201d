// The DEVICE RECOGNITION page: connection instructions and the recognition
// routine that finds the connected device and fills the wizard's record.
#pragma once

#include "app/wizard_page.h"
#include <functional>

#include "model/device_settings.h"

// Results of CDialogDeviceRecognition::RecognizeDevice.
enum RecognitionResult : int {
  RECOGNITION_OK = 0,
  RECOGNITION_BOOT_FORM = 1,
  RECOGNITION_NOTHING_FOUND = 2,
  RECOGNITION_UNSUPPORTED = 3,
  RECOGNITION_STORE_FIXED = 4,
  RECOGNITION_TOO_FEW_INTERFACES = 5,
  RECOGNITION_TOO_MANY_INTERFACES = 6,
  RECOGNITION_COUNT_MISMATCH = 7,
  RECOGNITION_COUNT_MISMATCH_2 = 8,
  RECOGNITION_ODD_INTERFACES = 9,
  RECOGNITION_NO_CAMERA_MARKER = 10,
};

class CDialogDeviceRecognition : public CWizardPage {
 public:
  explicit CDialogDeviceRecognition(CWnd* parent = nullptr);

  // What a successful recognition does next: 0, 3..7 or 101..107.
  int m_returnPage = 0;

  void ResetPage(int state);
  void ShowConnectInstructions();
  int RecognizeDevice(CDeviceSettings* target, BOOL showMessages);

  // Scans and probes on the wizard's device handles and target product.
  // Opens a HID-family device (0x6042, 0x6838): into the wizard's first handle
  // and m_productId, or (toMainDialog FALSE) into handles[0] and *productIdOut.
  BOOL OpenHidFamilyDevice(BOOL toMainDialog, int* productIdOut, HANDLE* handles);
  // Opens both units of the two-unit device into the wizard's two handles,
  // their versions into the device record.
  BOOL OpenHidChannels();
  int QueryHidProbeCode();
  int QueryHidDeviceVariant();
  int QueryHidHardwareVariant();
  BOOL IsLapAboveBatchThreshold(CString lap);
  BOOL IsLapInBatchRange5060(CString lap);
  BOOL IsLapInBatchRange4210(CString lap);

  // Test seam: when set, RecognizeDevice returns its result instead of
  // looking for a device.
  std::function<int(CDeviceSettings* target, BOOL showMessages)> m_recognizeForTests;

 private:
  int m_state = 0;
};
