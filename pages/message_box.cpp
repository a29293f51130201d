#include "pages/message_box.h"

#include "model/backup_failure_products.h"
#include "pages/bold_font.h"
#include "pages/update/update_page.h"
#include "pages/wizard.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/ui/cursor.h"
#include "res/picture_ids.h"
#include "res/resource_ids.h"

namespace {


// A coordinate that depends on the box's outer width or height:
// perSize * size + offset.
struct Span {
  int perSize;
  int offset;
  int Of(int size) const { return perSize * size + offset; }
};

struct ControlPlacement {
  int id;
  Span x;
  Span y;
  Span width;
  Span height;
};

// Client positions from the outer size W x H. The text's height is the one
// it has with a button row below it.
constexpr ControlPlacement kPlacements[] = {
    {IDC_MESSAGE_SYMBOL, {0, 20}, {0, 20}, {0, 64}, {0, 64}},
    {IDC_MESSAGE_TEXT, {0, 104}, {0, 20}, {1, -124}, {1, -84}},
    {IDOK, {1, -135}, {1, -44}, {0, 115}, {0, 24}},
    {IDCANCEL, {1, -251}, {1, -44}, {0, 115}, {0, 24}},
};
// Without a button the text reaches down to the bottom margin.
constexpr Span kTextHeightWithoutButtons{1, -40};

}  // namespace

CDialogMessageBox::CDialogMessageBox(CWnd* parent) : CDialog(IDD_MESSAGE_BOX, parent) {}

CProgressPopup NewModelessMessageBox() {
  return CProgressPopup(new CDialogMessageBox(nullptr), [](CDialogMessageBox* box) {
    if (box->GetSafeHwnd() != nullptr) box->DestroyWindow();
    delete box;
  });
}

void CDialogMessageBox::SetMessage(const CString& text, int type, const CString* pCancel, const CString* pOk,
                                   const SIZE* pSize) {
  SetMessageEx(text, type, nullptr, pCancel, pOk, pSize, 0);
}

void CDialogMessageBox::SetMessageEx(const CString& text, int type, const CString* pLink, const CString* pCancel,
                                     const CString* pOk, const SIZE* pSize, BOOL nested) {
  m_text = text;
  m_type = type;
  if (pLink != nullptr) m_linkText = *pLink;  // kept; the box shows no link
  m_hasCancel = pCancel != nullptr;
  if (pCancel != nullptr) m_cancelText = *pCancel;
  m_hasOk = pOk != nullptr;
  if (pOk != nullptr) m_okText = *pOk;
  m_size = *pSize;
  m_nested = nested;
}

void CDialogMessageBox::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_MESSAGE_SYMBOL, m_symbolStatic);
  DDX_Control(dx, IDC_MESSAGE_TEXT, m_textStatic);
  DDX_Control(dx, IDOK, m_okButton);
  DDX_Control(dx, IDCANCEL, m_cancelButton);
}

BOOL CDialogMessageBox::OnInitDialog() {
  CDialog::OnInitDialog();
  platform::Trace("ui", "message box: " + m_text.Left(m_text.Find(L'\n') < 0 ? m_text.GetLength() : m_text.Find(L'\n')).ToUtf8());

  // The wizard owns the box: the dialog framework makes the top-level
  // ancestor of the caller's parent the owner. A box made without any owner
  // takes the window that was active before it (not yet itself).
  const HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  if (owner == nullptr) {
    m_wizardWindow = ::GetAncestorTopLevel(::GetActiveWindow());
  } else {
    m_wizardWindow = m_nested ? ::GetParent(owner) : owner;
  }

  CreateBoldFont(m_boldFont, *this);
  m_textStatic.SetFont(&m_boldFont);
  m_okButton.SetFont(&m_boldFont);
  m_cancelButton.SetFont(&m_boldFont);

  m_textStatic.SetWindowText(m_text);

  m_symbolBitmap.DeleteObject();
  m_symbolBitmap.LoadBitmap(m_type != 0 ? IDB_WARNING : IDB_PRODUCT_LOGO);
  m_symbolStatic.SetBitmap(m_symbolBitmap);

  struct ButtonSetup {
    CButton& button;
    BOOL shown;
    const CString& caption;
  };
  const ButtonSetup buttons[] = {{m_cancelButton, m_hasCancel, m_cancelText}, {m_okButton, m_hasOk, m_okText}};
  for (const ButtonSetup& b : buttons) {
    if (b.shown) {
      b.button.SetWindowText(b.caption);
      b.button.ShowWindow(SW_SHOW);
    } else {
      b.button.EnableWindow(FALSE);
      b.button.ShowWindow(SW_HIDE);
    }
  }

  // Resized in place: the dialog framework then centres it over its owner
  // (a modeless box is moved by its caller afterwards).
  PlaceControls();
  return TRUE;
}

void CDialogMessageBox::PlaceControls() {
  const int width = m_size.cx;
  const int height = m_size.cy;
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const bool buttonRow = m_hasOk || m_hasCancel;
  for (const ControlPlacement& p : kPlacements) {
    CWnd* control = GetDlgItem(p.id);
    if (control == nullptr) continue;
    const Span rowHeight = p.id == IDC_MESSAGE_TEXT && !buttonRow ? kTextHeightWithoutButtons : p.height;
    control->MoveWindow(p.x.Of(width), p.y.Of(height), p.width.Of(width), rowHeight.Of(height));
  }
}

void CDialogMessageBox::OnOK() {
  if (!m_hasOk) return;

  CWizard* wizard = Wizard();
  if (wizard != nullptr && wizard->m_productId == kOkDelayProduct && wizard->m_okDelayPending == 1) {
    wizard->m_okDelayPending = 0;
    m_okButton.EnableWindow(FALSE);
    wizard->m_busy = 1;
    PumpMessages(kOkDelayMs);
    // Everything ran meanwhile: the wizard or the box may have gone.
    wizard = Wizard();
    if (wizard != nullptr) wizard->m_busy = 0;
    if (!::IsWindow(m_hWnd)) return;
    m_okButton.EnableWindow(TRUE);
  }

  if (wizard != nullptr) {
    BOOL pending = 1;
    if (wizard->m_backupFailedPending.compare_exchange_strong(pending, 0) &&
        !ContinuesAfterFailedBackup(wizard->m_productId)) {
      wizard->UpdatePage().RestartUpdate();
    }
  }
  EndDialog(IDOK);
}

void CDialogMessageBox::OnCancel() {
  if (m_hasCancel) EndDialog(IDCANCEL);
}

// The window's own close is no answer either: it never presses the second
// button (which a dialog's close would, as Cancel).
void CDialogMessageBox::OnClose() {
  if (m_hasCancel) {
    EndDialog(kClosedByEscape);
    return;
  }
  CDialog::OnClose();
}

// Enter stands for OK: without an OK caption it does nothing, even with the
// focus on Cancel (which a dialog would otherwise press).
BOOL CDialogMessageBox::PreTranslateMessage(MSG* msg) {
  if (!m_hasOk && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) return TRUE;
  // Escape closes the box without pressing its second button, whose caption
  // may ask for an action (SEND Email).
  if (m_hasCancel && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
    EndDialog(kClosedByEscape);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

HBRUSH CDialogMessageBox::OnCtlColor(CDC* dc, CWnd*, UINT) {
  dc->SetBkMode(TRANSPARENT);
  if (CWizard* wizard = Wizard()) {
    return m_type != 0 ? wizard->WarningBrush() : wizard->WhiteBrush();
  }
  return ToBrush(GetStockObject(WHITE_BRUSH));
}

BOOL CDialogMessageBox::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  if (CWizard* wizard = Wizard(); wizard != nullptr && wizard->m_busy) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    return TRUE;
  }
  return CDialog::OnSetCursor(wnd, hitTest, message);
}

// Waits for messages between rounds instead of polling, so the thread does
// not spin for the whole time; the tick difference is unsigned, so a wrap of
// the counter is harmless.
void CDialogMessageBox::PumpMessages(DWORD ms) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    const DWORD elapsed = ::GetTickCount() - start;
    if (elapsed >= ms) return;
    platform::PumpMessages(ms - elapsed);
    // The layer's pump returns early only for a quit request, which it leaves
    // queued for the outer loop: stop here rather than spin on it.
    if (::GetTickCount() - start < ms) return;
  }
}

CWizard* CDialogMessageBox::Wizard() const {
  return dynamic_cast<CWizard*>(CWnd::FromHandle(m_wizardWindow));
}
