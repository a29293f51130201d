// The program on the desktop: the GTK display and the real clock.
#include <cstdio>

#include "app/updater_app.h"
#include "platform_gtk/gtk_display.h"

int main(int argc, char** argv) {
  if (!platform::gtk::InstallGtkDisplay(&argc, &argv)) {
    std::fprintf(stderr, "varlo-device-manager: no graphical display is available (is DISPLAY or WAYLAND_DISPLAY set?)\n");
    return 1;
  }
  return platform::RunApplication(theApp);
}
