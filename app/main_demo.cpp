// The demonstration: the same wizard on the desktop, with simulated devices and
// a local firmware server in place of the maker's hardware and servers. The
// server offers a newer version of the program, so the own update check shows.
#include <atomic>
#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/main_demo_firmware.h"
#include "app/main_demo_restore.h"
#include "app/updater_app.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform_gtk/gtk_display.h"
#include "sim/backends.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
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

// The simulated devices the demonstration can start with (--device <id>).
// With --restore a device starts as an earlier update left it, with the
// settings archive of that update, whose version the server still holds; the
// restore brings the archived version back.
struct DemoDevice {
  int productId;
  const char* what;
  std::shared_ptr<sim::UsbDevice> (*make)();
  std::shared_ptr<sim::UsbDevice> (*makeUpdated)();  // null: no restore to show
  int archivedMajor = 0;
  int archivedMinor = 0;
};
const DemoDevice kDemoDevices[] = {
    {0x6042, "a headset answering over HID (block channel); offered firmware v1.7",
     [] { return sim::MakeBlockFamilyDevice({.version = kKelvoVersion}); },
     [] { return sim::MakeBlockFamilyDevice({.version = kKelvoVersionAfterUpdate}); }, 1, 6},
    {0x6838, "a headset answering over HID (command channel); offered firmware v2.4",
     [] { return sim::MakeCommandFamilyDevice(); }, nullptr},
    {0x4D10, "a headset reached through its persistent store; offered firmware v4.3 over USB DFU",
     [] { return sim::MakePsDevice(sim::Family4D10()); },
     [] { return sim::MakePsDevice(sim::Family4D10(0x4D10, kHelmetCodeAfterUpdate)); }, 4, 2},
    {0x4D15, "a headset with an FM radio, reached through its persistent store",
     [] { return sim::MakePsDevice(sim::HelmetPs(0x4D15, 12)); }, nullptr},
};

struct DemoChoice {
  const DemoDevice* device = &kDemoDevices[0];
  bool restore = false;
  double timeScale = 1;  // --time-scale: the program's clock runs this many times faster
  // --slow-server: the firmware catalogue arrives over this many seconds, or
  // at once when the program gets SIGUSR1 (the window tests' signal that
  // they have looked)
  int slowCatalogueSeconds = 0;
};

constexpr double kLargestTimeScale = 100;
constexpr int kLongestSlowServerSeconds = 60;

// What the command line asks for; nullopt after telling the choices when it
// names none of them.
std::optional<DemoChoice> ParseCommandLine(int argc, char** argv) {
  DemoChoice choice;
  bool understood = true;
  for (int i = 1; i < argc && understood; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--restore") {
      choice.restore = true;
    } else if (arg == "--time-scale" && i + 1 < argc) {
      choice.timeScale = std::strtod(argv[++i], nullptr);
      understood = choice.timeScale >= 1 && choice.timeScale <= kLargestTimeScale;
    } else if (arg == "--slow-server" && i + 1 < argc) {
      choice.slowCatalogueSeconds = std::atoi(argv[++i]);
      understood = choice.slowCatalogueSeconds >= 1 && choice.slowCatalogueSeconds <= kLongestSlowServerSeconds;
    } else if (arg == "--device" && i + 1 < argc) {
      const long id = std::strtol(argv[++i], nullptr, 16);
      choice.device = nullptr;
      for (const DemoDevice& device : kDemoDevices) {
        if (device.productId == id) choice.device = &device;
      }
      understood = choice.device != nullptr;
    } else {
      understood = false;
    }
  }
  if (understood && (!choice.restore || choice.device->makeUpdated != nullptr)) return choice;
  std::fprintf(stderr,
               "usage: varlo-device-manager-demo [--device ID] [--restore] [--time-scale N] [--slow-server S]\n"
               "--time-scale N runs the program's clock N times faster (1 to 100), for the window tests.\n"
               "--slow-server S makes the firmware catalogue take S seconds (1 to 60) to arrive;\n"
               "  SIGUSR1 makes the rest of it arrive at once.\n"
               "ID is one of:\n");
  for (const DemoDevice& device : kDemoDevices) {
    std::fprintf(stderr, "  0x%04X  %s%s\n", device.productId, device.what,
                 device.makeUpdated != nullptr ? "; --restore restores its archived firmware" : "");
  }
  return std::nullopt;
}

// The headers of a Windows program, as the download is checked for, then a
// note; it installs nothing.
std::string DemoInstaller() {
  constexpr std::size_t kSignatureAt = 0x80;
  constexpr std::size_t kNoteAt = 0x100;
  std::string body(3 * 1024 * 1024, '.');
  body.replace(0, 2, "MZ");
  for (std::size_t i = 0; i < 4; ++i) body[0x3C + i] = static_cast<char>(kSignatureAt >> (8 * i));
  body.replace(kSignatureAt, 4, std::string("PE\0\0", 4));
  const std::string note = "VARLO Helmets Device Manager v1.1.3 (demonstration installer; it installs nothing)\n";
  body.replace(kNoteAt, note.size(), note);
  return body;
}

// The server whose slow answers SIGUSR1 lets go.
std::atomic<sim::FirmwareServer*> g_slowServer{nullptr};
static_assert(std::atomic<sim::FirmwareServer*>::is_always_lock_free);

void ReleaseSlowServer(int) {
  if (sim::FirmwareServer* server = g_slowServer.load()) server->ReleaseSlowAnswers();
}

}  // namespace

int main(int argc, char** argv) {
  if (!platform::gtk::InstallGtkDisplay(&argc, &argv)) {
    std::fprintf(stderr,
                 "varlo-device-manager-demo: no graphical display is available (is DISPLAY or WAYLAND_DISPLAY set?)\n");
    return 1;
  }

  const std::optional<DemoChoice> choice = ParseCommandLine(argc, argv);
  if (!choice) return 2;
  const DemoDevice& device = *choice->device;
  if (choice->timeScale != 1) platform::SetClock(platform::MakeRealClock(choice->timeScale));

  platform::StartTraceFromEnvironment();
  auto bus = sim::UsbBus::Create();
  sim::BackendScope backends(bus);
  bus->Plug(sim::MakeExampleDevice());
  bus->Plug(choice->restore ? device.makeUpdated() : device.make());

  sim::FirmwareServer server({.hostNames = {"firmware.varlo-helmets.example", "firmware-cn.varlo-helmets.example"}});
  server.AddFile("x64/Software", DemoUpdateList());
  server.AddFile(kInstallerName, DemoInstaller());
  OfferDemoFirmware(server, choice->slowCatalogueSeconds);
  if (!server.Start()) {
    std::fprintf(stderr, "varlo-device-manager-demo: the local firmware server could not start\n");
    return 1;
  }
  server.RouteClientsHere();
  if (choice->slowCatalogueSeconds > 0) {
    g_slowServer = &server;
    struct sigaction release {};
    release.sa_handler = ReleaseSlowServer;
    sigemptyset(&release.sa_mask);
    release.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &release, nullptr);
  }
  if (choice->restore) {
    WriteDemoSettingsArchive(device.productId, device.archivedMajor, device.archivedMinor);
    OpenRestorePageWhenReady();
  }

  const int result = platform::RunApplication(theApp);
  g_slowServer = nullptr;
  return result;
}
