// The demonstration: the same wizard on the desktop, with simulated devices and
// a local firmware server in place of the maker's hardware and servers. The
// server offers a newer version of the program, so the own update check shows.
#include <array>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/updater_app.h"
#include "platform/diagnostics.h"
#include "platform_gtk/gtk_display.h"
#include "sim/backends.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
#include "platform/paths.h"
#include "sim/example_device.h"
#include "sim/firmware_container.h"
#include "sim/ps_devices.h"
#include "sim/firmware_server/firmware_server.h"
#include "sim/usb_bus.h"

namespace {

constexpr const char* kInstallerName = "VARLOHelmetsDeviceManagerSetup.exe";

std::string DemoUpdateList() {
  return std::string("VARLOHelmetsDeviceManagerForWindows:v1.1:") + kInstallerName +
         "\nVARLOHelmetsDeviceManagerForWindows:3\n";
}

// The new firmware the demonstration offers for the headset of the block
// channel: it comes back as v1.7 after the update.
constexpr std::array<BYTE, 5> kDemoVersionAfterUpdate{1, 7, 0, 3, 0};
constexpr const char* kDemoFirmwareFile = "Kelvo-12-v1.7.img";

std::vector<BYTE> DemoFirmware() {
  return sim::BuildContainer({.text = "Kelvo-12 v1.7",
                              .productId = 0x6042,
                              .images = {{.data = sim::PatternBytes(96 * 1024), .beginParameter = 1},
                                         {.data = sim::PatternBytes(24 * 1024, 9), .beginParameter = 2}}});
}

// The simulated devices the demonstration can start with (--device <id>).
struct DemoDevice {
  int productId;
  const char* what;
  std::shared_ptr<sim::UsbDevice> (*make)();
};
const DemoDevice kDemoDevices[] = {
    {0x6042, "a headset answering over HID (block channel); takes the firmware in IMG/Kelvo-12-v1.7.img",
     [] { return sim::MakeBlockFamilyDevice({.versionAfterUpdate = kDemoVersionAfterUpdate}); }},
    {0x6838, "a headset answering over HID (command channel)", [] { return sim::MakeCommandFamilyDevice(); }},
    {0x4D10, "a headset reached through its persistent store",
     [] { return sim::MakePsDevice(sim::Family4D10()); }},
};

// The device the command line asks for (the first by default); null after
// telling the choices when it names none of them.
const DemoDevice* ChosenDevice(int argc, char** argv) {
  if (argc < 2) return &kDemoDevices[0];
  if (argc == 3 && std::string_view(argv[1]) == "--device") {
    const long id = std::strtol(argv[2], nullptr, 16);
    for (const DemoDevice& device : kDemoDevices) {
      if (device.productId == id) return &device;
    }
  }
  std::fprintf(stderr, "usage: varlo-device-manager-demo [--device ID]\nID is one of:\n");
  for (const DemoDevice& device : kDemoDevices) std::fprintf(stderr, "  0x%04X  %s\n", device.productId, device.what);
  return nullptr;
}

std::string DemoInstaller() {
  std::string body = "VARLO Helmets Device Manager v1.1.3 (demonstration installer; it installs nothing)\n";
  body.resize(3 * 1024 * 1024, '.');
  return body;
}

// The demonstration's firmware file beside the program, for Browse on
// FIRMWARE UPDATE; also offered by the local server.
void PlaceDemoFirmware(sim::FirmwareServer& server) {
  const std::vector<BYTE> container = DemoFirmware();
  server.AddFile(kDemoFirmwareFile, std::string(container.begin(), container.end()));
  const CString folder = platform::ProgramFolder();
  if (folder.IsEmpty()) return;
  std::ofstream file(platform::NativePath(folder + L"IMG/" + CString(kDemoFirmwareFile)), std::ios::binary);
  file.write(reinterpret_cast<const char*>(container.data()), static_cast<std::streamsize>(container.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (!platform::gtk::InstallGtkDisplay(&argc, &argv)) {
    std::fprintf(stderr,
                 "varlo-device-manager-demo: no graphical display is available (is DISPLAY or WAYLAND_DISPLAY set?)\n");
    return 1;
  }

  const DemoDevice* device = ChosenDevice(argc, argv);
  if (device == nullptr) return 2;

  platform::StartTraceFromEnvironment();
  auto bus = sim::UsbBus::Create();
  sim::BackendScope backends(bus);
  bus->Plug(sim::MakeExampleDevice());
  bus->Plug(device->make());

  sim::FirmwareServer server({.hostNames = {"firmware.varlo-helmets.example", "firmware-cn.varlo-helmets.example"}});
  server.AddFile("x64/Software", DemoUpdateList());
  server.AddFile(kInstallerName, DemoInstaller());
  PlaceDemoFirmware(server);
  if (!server.Start()) {
    std::fprintf(stderr, "varlo-device-manager-demo: the local firmware server could not start\n");
    return 1;
  }
  server.RouteClientsHere();

  return platform::RunApplication(theApp);
}
