#include "app/device_selection_page.h"

#include "app/updater_dlg.h"
#include "platform/ui/message_map.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"

CDialogDeviceSelection::CDialogDeviceSelection(CWnd* parent) : CDialog(IDD_WELCOME_PAGE, parent) {}

void CDialogDeviceSelection::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_START_BUTTON, m_startButton);
}

BOOL CDialogDeviceSelection::OnInitDialog() {
  CDialog::OnInitDialog();
  m_updateListFetched = 0;
  m_startButton.LoadBitmaps(IDB_WELCOME, IDB_WELCOME, IDB_WELCOME, IDB_WELCOME);
  m_startButton.SizeToContent();
  return TRUE;
}

void CDialogDeviceSelection::EnterPage() {
  CUpdaterDlg* wizard = GetWizard(this);
  wizard->m_progress = -1;
  Relayout();
  wizard->m_nextButton.SetFocus();
}

void CDialogDeviceSelection::Relayout() {
  const CUpdaterDlg* wizard = GetWizard(this);
  SetRedraw(FALSE);
  m_startButton.ShowWindow(wizard->m_busy && wizard->m_progress >= 0 ? SW_HIDE : SW_SHOW);
  SetRedraw(TRUE);
  Invalidate(TRUE);
}

void CDialogDeviceSelection::OnStartButton() {
  CUpdaterDlg* wizard = GetWizard(this);
  wizard->m_productId = kDefaultTargetProduct;
  wizard->EnterDeviceRecognitionPage(1, nullptr, 0);
  wizard->m_nextButton.SetFocus();
}

void CDialogDeviceSelection::OnTimer(UINT_PTR id) { CDialog::OnTimer(id); }

bool CDialogDeviceSelection::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  static const MessageMap<CDialogDeviceSelection> map = {
      OnCommandId<CDialogDeviceSelection>(IDC_START_BUTTON, BN_CLICKED, &CDialogDeviceSelection::OnStartButton),
  };
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CDialog::DispatchMessageMap(message, wParam, lParam, result);
}
