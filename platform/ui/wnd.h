// CWnd: the C++ object of a window. WindowProc decodes each message once and
// calls a typed virtual handler; a handler that a class does not override
// falls back to Default(), the window's default processing. WM_COMMAND and
// WM_NOTIFY go through OnCommand/OnNotify, which offer the message to the
// control first (reflection) and then to the class's message map.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

class CDC;
class CFont;
class CMenu;

class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;

  // The object of a window: the bound one, or a per-window wrapper of the
  // window's class. Null for a null or dead handle.
  static CWnd* FromHandle(HWND hwnd);
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // Creation and binding.
  virtual BOOL Create(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id);
  BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& rect,
                CWnd* parent, UINT id);
  virtual BOOL DestroyWindow();
  // Binds this object to an existing window (its messages come here first).
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();
  BOOL Attach(HWND hwnd) { return SubclassWindow(hwnd); }
  HWND Detach() { return UnsubclassWindow(); }

  // Message processing.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Default processing of the message being handled.
  LRESULT Default();
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Called once a window of the layer becomes this object's (SubclassWindow,
  // DDX_Control), before any of its messages reach it.
  virtual void PreSubclassWindow() {}
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A message a child sent to this (its parent) window, offered to the child
  // object first. Returns TRUE when the child handled it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // The class's table of command, notification and custom-message handlers
  // (see message_map.h). Returns true when an entry handled the message.
  virtual bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual void PostNcDestroy() {}

  // Typed handlers.
  virtual int OnCreate(CREATESTRUCT* cs);
  virtual void OnDestroy();
  virtual void OnPaint();
  virtual BOOL OnEraseBkgnd(CDC* dc);
  virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT dis);
  virtual void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnClose();
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnMove(int x, int y);
  virtual void OnShowWindow(BOOL show, UINT status);
  virtual void OnEnable(BOOL enable);
  virtual void OnSetFocus(CWnd* oldWnd);
  virtual void OnKillFocus(CWnd* newWnd);
  virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  virtual void OnMouseMove(UINT flags, CPoint point);
  virtual void OnLButtonDown(UINT flags, CPoint point);
  virtual void OnLButtonUp(UINT flags, CPoint point);
  virtual void OnLButtonDblClk(UINT flags, CPoint point);
  virtual void OnRButtonDown(UINT flags, CPoint point);
  virtual void OnRButtonUp(UINT flags, CPoint point);
  virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  virtual void OnCaptureChanged(CWnd* wnd);
  virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
  virtual void OnKeyUp(UINT key, UINT repeat, UINT flags);
  virtual void OnChar(UINT ch, UINT repeat, UINT flags);
  virtual UINT OnGetDlgCode();
  virtual void OnContextMenu(CWnd* wnd, CPoint point);
  virtual void OnVScroll(UINT code, UINT pos, CWnd* scrollBar);
  virtual void OnHScroll(UINT code, UINT pos, CWnd* scrollBar);
  virtual void OnSysCommand(UINT id, LPARAM lParam);
  virtual void OnWindowPosChanged(WINDOWPOS* pos);
  virtual void OnNcLButtonDown(UINT hitTest, CPoint point);

  // Reflected to the control by its parent's default handling.
  virtual void DrawItem(LPDRAWITEMSTRUCT dis);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT mis);
  // A control's own colours; a null brush leaves the choice to the parent.
  virtual HBRUSH CtlColor(CDC*, UINT) { return nullptr; }

  // Window operations.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
  BOOL KillTimer(UINT_PTR id);
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  void SetWindowText(const wchar_t* text);
  void GetWindowText(CString& text) const;
  CString GetWindowText() const;
  int GetWindowTextLength() const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  void SetDlgItemText(int id, const wchar_t* text);
  int GetDlgItemText(int id, CString& text) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  CWnd* GetParent() const;
  CWnd* GetOwner() const;
  CWnd* SetParent(CWnd* parent);
  CWnd* GetTopLevelParent() const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
  BOOL IsChild(const CWnd* wnd) const;
  void GetWindowRect(RECT* rect) const;
  void GetClientRect(RECT* rect) const;
  void ClientToScreen(POINT* point) const;
  void ClientToScreen(RECT* rect) const;
  void ScreenToClient(POINT* point) const;
  void ScreenToClient(RECT* rect) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const RECT* rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void CenterWindow(CWnd* alternateOwner = nullptr);
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
  void ValidateRect(const RECT* rect);
  void UpdateWindow();
  BOOL RedrawWindow(const RECT* rect = nullptr, void* region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  void SetRedraw(BOOL redraw = TRUE);
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetCapture();
  static CWnd* GetCapture();
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  CDC* GetDC();
  int ReleaseDC(CDC* dc);
  HICON SetIcon(HICON icon, BOOL big);
  void BringWindowToTop();
  BOOL SetForegroundWindow();
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);
  // The window's system menu (platform/ui/menu.h); revert drops the window's
  // own copy and returns null.
  CMenu* GetSystemMenu(BOOL revert) const;
  // The thread's wait cursor (platform/ui/cursor.h).
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 protected:
  // Runs the message's typed handler; false when the message has none.
  bool DispatchTyped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Offers the current message to the child control's object (reflection).
  BOOL ReflectLastMsg(HWND child, LRESULT* result);

 private:
  friend struct WndAccess;
};

// Walks PreTranslateMessage from the message's window up through its parents
// to its top-level window. True when one of them consumed the message.
BOOL WalkPreTranslateTree(HWND top, MSG* msg);

// CWnd wrappers for owned windows created by the layer.
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* wnd);

// A window class of these properties, registered once under a name made of
// them ("Afx:..."), with the default window procedure; its name, valid for
// the program's life.
const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                   HICON icon = nullptr);
