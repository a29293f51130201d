// The demonstration: the same wizard on the desktop, with simulated devices and
// a local firmware server in place of the maker's hardware and servers. The
// server offers a newer version of the program, so the own update check shows.
#include <cstdio>
#include <memory>
#include <string>

#include "app/updater_app.h"
#include "platform/diagnostics.h"
#include "platform_gtk/gtk_display.h"
#include "sim/backends.h"
#include "sim/example_device.h"
#include "sim/ps_devices.h"
#include "sim/firmware_server/firmware_server.h"
#include "sim/usb_bus.h"

namespace {

constexpr const char* kInstallerName = "VARLOHelmetsDeviceManagerSetup.exe";

std::string DemoUpdateList() {
  return std::string("VARLOHelmetsDeviceManagerForWindows:v1.1:") + kInstallerName +
         "\nVARLOHelmetsDeviceManagerForWindows:3\n";
}

std::string DemoInstaller() {
  std::string body = "VARLO Helmets Device Manager v1.1.3 (demonstration installer; it installs nothing)\n";
  body.resize(3 * 1024 * 1024, '.');
  return body;
}

}  // namespace

int main(int argc, char** argv) {
  if (!platform::gtk::InstallGtkDisplay(&argc, &argv)) {
    std::fprintf(stderr,
                 "varlo-device-manager-demo: no graphical display is available (is DISPLAY or WAYLAND_DISPLAY set?)\n");
    return 1;
  }

  platform::StartTraceFromEnvironment();
  auto bus = sim::UsbBus::Create();
  sim::BackendScope backends(bus);
  bus->Plug(sim::MakeExampleDevice());
  // A headset of the default target product, recognised through its store.
  bus->Plug(sim::MakePsDevice(sim::Family4D10()));

  sim::FirmwareServer server({.hostNames = {"firmware.varlo-helmets.example", "firmware-cn.varlo-helmets.example"}});
  server.AddFile("x64/Software", DemoUpdateList());
  server.AddFile(kInstallerName, DemoInstaller());
  if (!server.Start()) {
    std::fprintf(stderr, "varlo-device-manager-demo: the local firmware server could not start\n");
    return 1;
  }
  server.RouteClientsHere();

  return platform::RunApplication(theApp);
}
