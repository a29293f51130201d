/*
 * Holds a message dialog's settings until it opens. SetMessage and SetMessageEx store the text,
 * type, optional link, optional OK and Cancel captions, a size and a nested flag; OnInitDialog
 * then shows the text. OK and Cancel end the dialog only when their caption was given, so a box
 * without a Cancel caption also ignores Escape.
 */
#include "app/dialogs/message_box.h"

#include "app/updater_dlg.h"
#include "res/resource_ids.h"

CDialogMessageBox::CDialogMessageBox(CWnd* parent) : CDialog(IDD_MESSAGE_BOX, parent) {}

void CDialogMessageBox::SetMessage(const CString& text, int type, const CString* pCancel, const CString* pOk,
                                   const SIZE* pSize) {
  // Same as SetMessageEx with no link and nested set to 0.
  SetMessageEx(text, type, nullptr, pCancel, pOk, pSize, 0);
}

void CDialogMessageBox::SetMessageEx(const CString& text, int type, const CString* pLink, const CString* pCancel,
                                     const CString* pOk, const SIZE* pSize, BOOL nested) {
  m_text = text;
  m_type = type;
  if (pLink != nullptr) m_linkText = *pLink;
  // A null caption disables that button's action and leaves any earlier caption text in place.
  m_hasCancel = pCancel != nullptr;
  if (pCancel != nullptr) m_cancelText = *pCancel;
  m_hasOk = pOk != nullptr;
  if (pOk != nullptr) m_okText = *pOk;
  // The size is copied with no null check, so every caller must pass one.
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
  m_textStatic.SetWindowText(m_text);
  return TRUE;
}

void CDialogMessageBox::OnOK() {
  // Without an OK caption, Enter and the OK button leave the dialog open.
  if (m_hasOk) EndDialog(IDOK);
}

void CDialogMessageBox::OnCancel() {
  if (m_hasCancel) EndDialog(IDCANCEL);
}

HBRUSH CDialogMessageBox::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

BOOL CDialogMessageBox::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  return CDialog::OnSetCursor(wnd, hitTest, message);
}

void CDialogMessageBox::PumpMessages(DWORD ms) { platform::PumpMessages(ms); }

CUpdaterDlg* CDialogMessageBox::Wizard() const { return nullptr; }
