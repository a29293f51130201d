// The DEVICE RECOGNITION page: connection instructions and the recognition
// routine that finds the connected device and fills the wizard's record.
#pragma once

#include <functional>

#include "model/device_settings.h"
#include "pages/recognition/recognition_outcome.h"
#include "pages/wizard_page.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/ui/controls.h"
#include "platform/ui/inert_controls.h"

class CDialogDeviceRecognition : public CWizardPage {
 public:
  explicit CDialogDeviceRecognition(CWnd* parent = nullptr);

  // What a successful recognition does next: 0, 3..7 or 101..107.
  int m_returnPage = 0;

  // The instructions' bold font: declared before the controls, so it outlives them.
  CFont m_boldFont;

  // The template's controls; only the instruction static is ever seen.
  CStatic m_instructions;   // 1024
  CEdit m_detailsEdit;      // 1215
  CRichEditCtrl m_richEdit;  // 1206
  CStatic m_panel;          // 1184
  CButton m_productsButton;  // 1203
  CButton m_oemButton;      // 1204
  CWnd m_browser;           // 1220, nothing is ever loaded into it

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;

  // The page state: 1 once a device was activated and must be plugged in again.
  void ResetPage(int state = 0);
  void ShowConnectInstructions();

  // Identifies the connected device and fills the wizard's record, writing
  // target into the device first when given; shows the outcome (boxes and
  // page moves only with showMessages) and returns a RecognitionResult.
  int RecognizeDevice(CDeviceSettings* target, BOOL showMessages);
  // The end of every recognition: status line, box and page move by result.
  int ShowRecognitionOutcome(int result, BOOL showMessages);
  // The end of the HID path: the wizard takes the device as recognised.
  void HandOverHidDevice();
  // The archived settings the last recognition wrote did not all reach the device.
  bool RestoredSettingsRefused() const { return m_restoreWriteFailed; }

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

  // The page's texts in the wizard's language.
  CString TextPressNextStep(int step);
  CString TextConnectInstructions();
  CString TextConnectSteps();
  CString TextSupportRequest();
  CString MessageTextDeviceActivated();
  CString MessageTextUsbInterfaceCount(BOOL obtained, int result);
  CString MessageTextUsbInterfaceProblem();
  CString MessageTextOtherDevice();

  // Test seams. m_recognizeForTests replaces the whole routine; m_pathsForTests
  // replaces only the two recognition paths, so that set-up and outcome run.
  std::function<int(CDeviceSettings* target, BOOL showMessages)> m_recognizeForTests;
  std::function<int(CDeviceSettings* target)> m_pathsForTests;

 private:
  // The paths after the first probes; each leaves the wizard idle.
  int RecognizeOverPersistentStore(CDeviceSettings* target);
  int RecognizeOverHid(CDeviceSettings* target);
  // Whether the device stays on the HID path after the state query.
  bool PassesStateQuery();
  void ShowSuccess(int result);
  void ShowOutcomeBox(OutcomeBox box, int result);
  void SetOutcomeStatus(const RecognitionOutcome& outcome, int result);
  void EndBusy();

  int m_state = 0;
  // The archived settings written during this recognition did not all reach
  // the device.
  bool m_restoreWriteFailed = false;
};
