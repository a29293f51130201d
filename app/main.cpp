// The program on the desktop: the GTK display, the real clock and the real devices.
#include <cstdio>

#include "app/updater_app.h"
#include "platform/device/real_backends.h"
#include "platform/diagnostics.h"
#include "platform_gtk/gtk_display.h"

int main(int argc, char** argv) {
  if (!platform::gtk::InstallGtkDisplay(&argc, &argv)) {
    std::fprintf(stderr, "varlo-device-manager: no graphical display is available (is DISPLAY or WAYLAND_DISPLAY set?)\n");
    return 1;
  }
  platform::StartTraceFromEnvironment();
  platform::InstallRealDeviceBackends();
  return platform::RunApplication(theApp);
}
