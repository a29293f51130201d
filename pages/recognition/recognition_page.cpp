/*
 * Sets up the recognition page and its connect-instruction view, and provides thin wrappers around
 * free functions in the text, scan and rule modules. Each wrapper fetches the wizard through
 * GetMainDialog on every call and passes on its language, product id, device settings or HID
 * handles. OnInitDialog creates the bold font for the instructions and the panel. ResetPage stores
 * the page state, clears the wizard's progress and returns the page to the instructions alone. The
 * scan wrappers either write into the wizard's own handle and product fields or hand results back
 * through caller pointers.
 */
#include "pages/recognition/recognition_page.h"

#include "device/device_scans.h"
#include "model/device_scan_rules.h"
#include "pages/bold_font.h"
#include "pages/wizard.h"
#include "platform/gdi/dc.h"
#include "res/resource_ids.h"
#include "text/recognition_texts.h"

namespace {

// The template's controls.
constexpr int kInstructionStatic = 1024;
constexpr int kDetailsEdit = 1215;
constexpr int kRichEdit = 1206;
constexpr int kPanelStatic = 1184;
constexpr int kProductsButton = 1203;
constexpr int kOemButton = 1204;
constexpr int kBrowser = 1220;

// What the HID path's probes give for its two products.
constexpr int kHidProbeCode = 3;
// Both probe answers are constants: QueryHidProbeCode and QueryHidDeviceVariant return them
// without touching any device.
constexpr int kHidDeviceVariant = 0;

}  // namespace

CDialogDeviceRecognition::CDialogDeviceRecognition(CWnd* parent) : CWizardPage(IDD_RECOGNITION_PAGE, parent) {}

void CDialogDeviceRecognition::DoDataExchange(CDataExchange* dx) {
  CWizardPage::DoDataExchange(dx);
  DDX_Control(dx, kInstructionStatic, m_instructions);
  DDX_Control(dx, kDetailsEdit, m_detailsEdit);
  DDX_Control(dx, kRichEdit, m_richEdit);
  DDX_Control(dx, kPanelStatic, m_panel);
  DDX_Control(dx, kProductsButton, m_productsButton);
  DDX_Control(dx, kOemButton, m_oemButton);
  DDX_Control(dx, kBrowser, m_browser);
}

BOOL CDialogDeviceRecognition::OnInitDialog() {
  CWizardPage::OnInitDialog();
  // The instructions in bold, one unit smaller than the dialog font.
  if (CreateBoldFont(m_boldFont, *this, 1)) {
    // If the window has no font to copy, this is skipped and both controls keep their template
    // font.
    m_instructions.SetFont(&m_boldFont, TRUE);
    m_panel.SetFont(&m_boldFont, TRUE);
  }
  return TRUE;
}

HBRUSH CDialogDeviceRecognition::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  // The base class sets the brush and colours first. Only the panel's text colour is then forced
  // to black.
  const HBRUSH brush = CWizardPage::OnCtlColor(dc, wnd, ctlColor);
  if (wnd != nullptr && wnd->GetDlgCtrlID() == kPanelStatic) dc->SetTextColor(RGB(0, 0, 0));
  return brush;
}

void CDialogDeviceRecognition::ResetPage(int state) {
  m_state = state;
  // The wizard's shared progress value is set to -1 each time the page is reset.
  GetMainDialog(this)->m_progress = -1;
  ShowConnectInstructions();
}

void CDialogDeviceRecognition::ShowConnectInstructions() {
  m_instructions.SetWindowText(TextConnectInstructions());
  m_panel.ShowWindow(SW_HIDE);
  // Both buttons are hidden and disabled together.
  for (CButton* button : {&m_productsButton, &m_oemButton}) {
    button->ShowWindow(SW_HIDE);
    button->EnableWindow(FALSE);
  }
  m_detailsEdit.ShowWindow(SW_HIDE);
  m_richEdit.ShowWindow(SW_HIDE);
}

// --- texts --------------------------------------------------------------------------

CString CDialogDeviceRecognition::TextPressNextStep(int step) {
  // Each text wrapper reads the wizard's language anew, so a language change shows up in the next
  // text fetched.
  return ::TextPressNextStep(step, GetMainDialog(this)->m_language);
}
CString CDialogDeviceRecognition::TextConnectInstructions() {
  return ::TextConnectInstructions(GetMainDialog(this)->m_language);
}
CString CDialogDeviceRecognition::TextConnectSteps() { return ::TextConnectSteps(GetMainDialog(this)->m_language); }
CString CDialogDeviceRecognition::TextSupportRequest() {
  return ::TextSupportRequest(GetMainDialog(this)->m_language);
}
CString CDialogDeviceRecognition::MessageTextDeviceActivated() {
  return ::MessageTextDeviceActivated(GetMainDialog(this)->m_language);
}
CString CDialogDeviceRecognition::MessageTextUsbInterfaceCount(BOOL obtained, int result) {
  return ::MessageTextUsbInterfaceCount(obtained, result, GetMainDialog(this)->m_language);
}
CString CDialogDeviceRecognition::MessageTextUsbInterfaceProblem() {
  return ::MessageTextUsbInterfaceProblem(GetMainDialog(this)->m_language);
}
CString CDialogDeviceRecognition::MessageTextOtherDevice() {
  return ::MessageTextOtherDevice(GetMainDialog(this)->m_language);
}

// --- scans and probes ------------------------------------------------------------

BOOL CDialogDeviceRecognition::OpenHidFamilyDevice(BOOL toMainDialog, int* productIdOut, HANDLE* handles) {
  CWizard* wizard = GetMainDialog(this);
  // With toMainDialog the wizard's two handle fields are filled. Otherwise handles must point to
  // at least two slots.
  HANDLE* first = toMainDialog ? &wizard->m_hidHandle : &handles[0];
  HANDLE* second = toMainDialog ? &wizard->m_hidHandle2 : &handles[1];
  // Stays 0 on a failed open, and then no product id is written anywhere.
  int productId = 0;
  if (!OpenHidFamilyInterface(first, second, &productId)) return FALSE;
  if (toMainDialog) {
    wizard->m_productId = productId;
  } else if (productIdOut != nullptr) {
    *productIdOut = productId;
  }
  return TRUE;
}

BOOL CDialogDeviceRecognition::OpenHidChannels() {
  CWizard* wizard = GetMainDialog(this);
  return OpenTwoUnitInterfaces(&wizard->m_hidHandle, &wizard->m_hidHandle2, wizard->m_deviceSettings) ? TRUE
                                                                                                         : FALSE;
}

int CDialogDeviceRecognition::QueryHidProbeCode() { return kHidProbeCode; }
int CDialogDeviceRecognition::QueryHidDeviceVariant() { return kHidDeviceVariant; }

int CDialogDeviceRecognition::QueryHidHardwareVariant() {
  // Reads through the wizard's first HID handle, the one OpenHidFamilyDevice fills when
  // toMainDialog is TRUE.
  return ReadHidHardwareVariant(&GetMainDialog(this)->m_hidHandle);
}

BOOL CDialogDeviceRecognition::IsLapAboveBatchThreshold(CString lap) {
  // The lap checks use the wizard's current product id, as the last recognition or
  // OpenHidFamilyDevice left it.
  return ::IsLapAboveBatchThreshold(GetMainDialog(this)->m_productId, lap) ? TRUE : FALSE;
}

BOOL CDialogDeviceRecognition::IsLapInBatchRange5060(CString lap) {
  return ::IsLapInBatchRange5060(GetMainDialog(this)->m_productId, lap) ? TRUE : FALSE;
}

BOOL CDialogDeviceRecognition::IsLapInBatchRange4210(CString lap) {
  return ::IsLapInBatchRange4210(GetMainDialog(this)->m_productId, lap) ? TRUE : FALSE;
}
