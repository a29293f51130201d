/*
 * Keeps the one application object in a file-level pointer, set by its constructor along with the
 * program name, and drives it: InitInstance, the message loop if that returns TRUE, ExitInstance,
 * then up to 5000 ms for worker threads.
 */
#include "platform/ui/app.h"

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/thread.h"
#include "platform/ui/thread_queue.h"

namespace {
CWinApp* g_app = nullptr;
constexpr DWORD kThreadShutdownMs = 5000;
}  // namespace

CWinApp::CWinApp(const wchar_t* appName) : m_pszAppName(appName) {
  g_app = this;
  platform::SetProgramName(appName);
}

CWinApp::~CWinApp() {
  if (g_app != this) return;
  g_app = nullptr;
  platform::SetProgramName(nullptr);
}

int CWinApp::Run() {
  MSG msg;
  while (platform::ui::FetchMessage(&msg, platform::kForever) == platform::ui::FetchResult::Message) {
    platform::ui::DispatchLoopMessage(msg);
  }
  return static_cast<int>(msg.wParam);
}

CWinApp* AfxGetApp() { return g_app; }

int platform::RunApplication(CWinApp& app) {
  int code = 0;
  if (app.InitInstance()) code = app.Run();
  const int exitCode = app.ExitInstance();
  platform::ShutdownThreads(kThreadShutdownMs);
  // A nonzero loop result wins over ExitInstance's.
  return code ? code : exitCode;
}
