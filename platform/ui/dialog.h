// CDialog: a dialog created from a registered template, modal (DoModal runs a
// nested message loop and disables the owner) or modeless (Create), also as a
// child inside another window.
#pragma once

#include <functional>

#include "platform/ui/wnd.h"

class CDataExchange;

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_templateId(templateId), m_parent(parent) {}
  ~CDialog() override;

  virtual INT_PTR DoModal();
  using CWnd::Create;
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  UINT GetTemplateId() const { return m_templateId; }
  // A dialog running its modal loop until EndDialog.
  bool IsModalRunning() const { return m_modalRunning; }

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* dx);

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  UINT m_templateId = 0;
  CWnd* m_parent = nullptr;

 private:
  bool m_modalRunning = false;
  bool m_ended = false;
  int m_result = 0;
};

// Binding of members to the template's controls.
class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
};

// Binds control to the dialog's control id (the control's messages then reach
// the member object first). Binding twice is harmless.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Check(CDataExchange* dx, int id, int& value);

namespace platform {
// Runs the calling thread's messages for the given time on the layer's clock
// (posted messages, timers and paint), then returns.
void PumpMessages(DWORD milliseconds);
// Runs messages until the thread's queue has nothing due now.
void PumpPendingMessages();

// Called once a modal dialog's loop starts (tests answer dialogs with it).
using ModalHook = std::function<void(CDialog& dialog)>;
void SetModalHook(ModalHook hook);
}  // namespace platform

namespace platform::ui {
// True for a control that Enter presses when it has the focus, as the dialog
// keys do: a push button, owner-drawn ones included.
bool IsPressedByEnter(HWND hwnd);
}  // namespace platform::ui
