// The program's one message and question box: a symbol, a text and up to two
// buttons with the caller's captions, in the wizard's colours.
#pragma once

#include <deque>

#include "firmware/job_context.h"
#include "model/product_ids.h"
#include "platform/gdi/gdi_classes.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CWizard;

class CDialogMessageBox : public CDialog {
 public:
  explicit CDialogMessageBox(CWnd* parent = nullptr);

  CString m_text;
  int m_type = 0;  // 0 information, any other value warning
  BOOL m_hasOk = 0;
  BOOL m_hasCancel = 0;
  CString m_cancelText;
  CString m_okText;
  SIZE m_size{0, 0};  // outer size in pixels
  CStatic m_symbolStatic;
  CStatic m_textStatic;
  CButton m_okButton;
  CButton m_cancelButton;

  // What DoModal returns when Escape or the window's own close (the window
  // manager's, Alt+F4) closed a box that has a second button (IDCANCEL is
  // that button pressed): no answer.
  static constexpr int kClosedByEscape = IDCLOSE;

  // A null caption removes its button and the key that stands for it.
  void SetMessage(const CString& text, int type, const CString* pCancel, const CString* pOk, const SIZE* pSize);
  void SetMessageEx(const CString& text, int type, const CString* pLink, const CString* pCancel,
                    const CString* pOk, const SIZE* pSize, BOOL nested);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnClose() override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // Runs every waiting message of the thread until ms have passed.
  static void PumpMessages(DWORD ms);

  // How long OK holds the box open when the update page asked for a delay.
  static constexpr DWORD kOkDelayMs = 10000;
  // The product whose update page asks for that delay.
  static constexpr int kOkDelayProduct = kCameraProduct;

 private:
  // The wizard that owns the box, or null when the box has none.
  CWizard* Wizard() const;
  void PlaceControls();

  CString m_linkText;
  BOOL m_nested = 0;
  CFont m_boldFont;
  CBitmap m_symbolBitmap;
  // The owner window taken as the wizard, found once the box exists.
  HWND m_wizardWindow = nullptr;
};

// A new modeless box whose holder destroys its window when it lets it go.
CProgressPopup NewModelessMessageBox();

