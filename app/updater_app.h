// The application object: runs the wizard modally; the program ends with it.
#pragma once

#include "platform/ui/app.h"

class CUpdaterApp : public CWinApp {
 public:
  CUpdaterApp() = default;
  BOOL InitInstance() override;
};

extern CUpdaterApp theApp;
