// The program from nothing to its first painted window, as a whole process:
// it starts as the program does and ends once that frame is drawn. Timed by
// scripts/bench.sh against minimal-gtk-window.
#include <cstdio>
#include <cstdlib>

#include "app/updater_app.h"
#include "platform/device/real_backends.h"
#include "platform_gtk/gtk_display.h"

int main(int argc, char** argv) {
  if (!platform::gtk::InstallGtkDisplay(&argc, &argv)) {
    std::fprintf(stderr, "first-paint: no graphical display\n");
    return 1;
  }
  platform::gtk::CallAfterFirstPaint([] { std::_Exit(0); });
  platform::InstallRealDeviceBackends();
  return platform::RunApplication(theApp);
}
