#include "app/device_selection_page.h"

#include "app/updater_dlg.h"
#include "model/product_ids.h"
#include "platform/gdi/dc.h"
#include "platform/ui/cursor.h"
#include "platform/ui/message_map.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"
#include "text/update_check_texts.h"

namespace {

// How long the page waits for a download thread when it goes away. The
// thread keeps its own share of the download record, so one that is still
// held up by the network after this touches nothing of the page.
constexpr DWORD kDownloadThreadEndWaitMs = 5000;

// The wizard that holds the page, with its frame's buttons.
CUpdaterDlg* Wizard(CWnd* page) { return dynamic_cast<CUpdaterDlg*>(GetMainDialog(page)); }

}  // namespace

CDialogDeviceSelection::CDialogDeviceSelection(CWnd* parent) : CWizardPage(IDD_WELCOME_PAGE, parent) {}

CDialogDeviceSelection::~CDialogDeviceSelection() {
  if (m_downloadThread) platform::WaitForThread(m_downloadThread, kDownloadThreadEndWaitMs);
}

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
  CUpdaterDlg* wizard = Wizard(this);
  wizard->m_progress = -1;
  Relayout();
  wizard->m_nextButton.SetFocus();
  if (!m_updateListFetched) {
    // Busy while the page is painted and the list fetched; the fetch starts
    // from a timer so that the page shows first.
    wizard->m_busy = 1;
    wizard->RefreshControls();
    Relayout();
    SetTimer(kUpdateCheckTimer, kUpdateCheckDelayMs);
  }
}

// The start button gives way to the progress display while the installer downloads.
void CDialogDeviceSelection::Relayout() {
  const CUpdaterDlg* wizard = Wizard(this);
  SetRedraw(FALSE);
  m_startButton.ShowWindow(wizard->m_busy && wizard->m_progress >= 0 ? SW_HIDE : SW_SHOW);
  SetRedraw(TRUE);
  Invalidate(TRUE);
}

void CDialogDeviceSelection::OnStartButton() {
  CUpdaterDlg* wizard = Wizard(this);
  wizard->m_productId = kDefaultTargetProduct;
  wizard->EnterDeviceRecognitionPage(1, nullptr, 0);
  wizard->m_nextButton.SetFocus();
}

void CDialogDeviceSelection::OnTimer(UINT_PTR id) {
  if (id == kUpdateCheckTimer) {
    CheckForManagerUpdate();
  } else if (id == kDownloadTimer) {
    OnDownloadTimer();
  }
  CDialog::OnTimer(id);
}

HBRUSH CDialogDeviceSelection::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  CUpdaterDlg* wizard = Wizard(this);
  if (ctlColor == CTLCOLOR_DLG && wizard != nullptr) {
    dc->SetBkMode(TRANSPARENT);
    return wizard->m_whiteBrush;
  }
  return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

CString CDialogDeviceSelection::MessageTextNewVersion(int major, int minor, int build) {
  return ::MessageTextNewVersion(major, minor, build, GetMainDialog(this)->m_language);
}

CString CDialogDeviceSelection::StatusTextDownloadingUpdate(int language) const {
  return ::StatusTextDownloadingUpdate(language);
}

CString CDialogDeviceSelection::TextUpdateFileFilter() const { return ::TextUpdateFileFilter(); }

bool CDialogDeviceSelection::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  static const MessageMap<CDialogDeviceSelection> map = {
      OnCommandId<CDialogDeviceSelection>(IDC_START_BUTTON, BN_CLICKED, &CDialogDeviceSelection::OnStartButton),
  };
  return map.Dispatch(this, message, wParam, lParam, result) ||
         CDialog::DispatchMessageMap(message, wParam, lParam, result);
}
