// The application object: the program defines one CWinApp, the executable
// runs it with RunApplication.
#pragma once

#include "platform/ui/wnd.h"

class CWinApp {
 public:
  explicit CWinApp(const wchar_t* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Start-up; TRUE runs the message loop afterwards, FALSE ends the program.
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  // The message loop, until WM_QUIT.
  virtual int Run();
  // The application's registry key; nothing is stored.
  void SetRegistryKey(const wchar_t*) {}

  CWnd* m_pMainWnd = nullptr;
  const wchar_t* m_pszAppName = nullptr;
};

CWinApp* AfxGetApp();

namespace platform {
// Runs the application: InitInstance, the message loop when it asks for it,
// ExitInstance, then stops the worker threads (waiting a bounded time).
// Returns the exit code.
int RunApplication(CWinApp& app);
}  // namespace platform
