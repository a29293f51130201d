// The STM32 loader route on the simulated two-unit device: scratch files,
// the handshake, the external flash loader (the test stand-in, scripted) on
// the adapter's port, the Bluetooth image on both units; a fault at every
// step with its tag.
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <optional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "firmware/process_runner.h"
#include "firmware/stm32_loader_route.h"
#include "platform/ui/window_data.h"
#include "sim/serial_adapters.h"
#include "sim/two_unit_device.h"
#include "tests/system/firmware_route_fixture.h"
#include "tests/tools/process_state.h"

namespace wizard_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Stm32RouteTest : public FirmwareRouteTest {
 protected:
  // The test installs its own serial adapters and copies the fake-flash-loader program from the
  // folder above the test binary's folder. The copy lands in programFolder as STMFlashLoader,
  // replacing any copy left by an earlier test.
  void SetUp() override {
    FirmwareRouteTest::SetUp();
    platform::SetSerialAdapterBackend(adapters);
    const fs::path fake = fs::canonical("/proc/self/exe").parent_path().parent_path() / "fake-flash-loader";
    fs::copy_file(fake, programFolder / "STMFlashLoader", fs::copy_options::overwrite_existing);
  }
  void TearDown() override {
    FirmwareRouteTest::TearDown();
    // The backend is cleared only after the base teardown.
    platform::SetSerialAdapterBackend(nullptr);
  }

  // Unit 1 controls the loader unless setUp changes the parameters. The device is built after
  // setUp runs and is returned so the test can unplug it.
  sim::TwoUnitDevice PlugDevice(const std::function<void(sim::TwoUnitParams&)>& setUp = nullptr) {
    sim::TwoUnitParams params;
    params.units[1].controlsLoader = true;
    if (setUp) setUp(params);
    sim::TwoUnitDevice device = sim::MakeTwoUnitDevice(params);
    device.Plug(*bus);
    return device;
  }
  // Each call replaces the whole script that the copied loader is run with.
  void Script(const std::string& lines) { std::ofstream(programFolder / "STMFlashLoader.script") << lines; }
  // The loader's arguments are read back one per line, in order.
  std::vector<std::string> LoaderArguments() const {
    std::ifstream in(programFolder / "STMFlashLoader.args");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The Bluetooth image is given begin parameter 0x105. The first test expects the units to
  // receive 0x05.
  CString Container() {
    return WriteContainer(0x5345, {{.data = bluetooth, .beginParameter = 0x105}, {.data = can}});
  }
  bool ScratchFilesLeft() const {
    return fs::exists(programFolder / "__druv_bluetooth_fw__.dfu") || fs::exists(programFolder / "__druv_can_fw__.hex");
  }
  // Collects the second byte of every request the collection received, in the order they arrived.
  static std::vector<BYTE> Commands(const sim::HidFunction& collection) {
    std::vector<BYTE> commands;
    for (const Bytes& report : collection.Requests()) commands.push_back(report[1]);
    return commands;
  }

  // Replaced during the loops and the sweep. Each replacement is installed as the backend again.
  std::shared_ptr<sim::SimulatedSerialAdapters> adapters = std::make_shared<sim::SimulatedSerialAdapters>();
  const Bytes bluetooth = sim::PatternBytes(1020, 1);
  // A two-record Intel HEX text, which the arguments below pass to the loader as the .hex scratch
  // file.
  const Bytes can = [] {
    const std::string hex = ":020000040800F2\n:00000001FF\n";
    return Bytes(hex.begin(), hex.end());
  }();
};

TEST_F(Stm32RouteTest, TheCanImageGoesThroughTheLoaderAndTheBluetoothImageToBothUnits) {
  sim::TwoUnitDevice device = PlugDevice();
  // The adapter's COM port, 3, becomes "--pn 3" in the loader's arguments.
  adapters->Plug({.comPort = 3});
  Script("play success\n");
  EnterUpdatePage(0x5345);
  RecognizeAgainAs(0x5345, 1, 3);
  ASSERT_TRUE(Update(Container()));
  EXPECT_EQ(Job().m_failed, 0);
  EXPECT_EQ(recognitionsAfterJob, std::vector<int>{PAGE_FIRMWARE_UPDATE});

  const std::string folder = programFolder.string() + "/";
  // The first argument is the loader's own path. The .hex scratch file lies under programFolder.
  EXPECT_EQ(LoaderArguments(),
            (std::vector<std::string>{folder + "STMFlashLoader", "-c", "--pn", "3", "--br", "115200", "-i",
                                      "STM32F1_Med-density_128K", "-e", "--all", "-d", "--a", "8000000", "--fn",
                                      folder + "__druv_can_fw__.hex"}));
  // After success, both scratch files are gone and no serial adapter is left open.
  EXPECT_FALSE(ScratchFilesLeft());
  EXPECT_EQ(platform::OpenSerialAdapterCount(), 0);
  // The second unit controls the STM32 part: 0x33 before the loader and 0x34 after it go there.
  // (The job watch asks the units more once they are back.)
  const auto routeCommands = [](const sim::HidFunction& unit, std::size_t count) {
    std::vector<BYTE> commands = Commands(unit);
    commands.resize(std::min(commands.size(), count));
    return commands;
  };
  // Unit 0 receives 10 commands from the route; unit 1 receives 12 because of 0x33 and 0x34.
  EXPECT_EQ(routeCommands(*device.units[0]->VendorFunction(), 10),
            (std::vector<BYTE>{0x30, 0x32, 0x30, 0x32, 5, 6, 6, 7, 8, 0x30}));
  EXPECT_EQ(routeCommands(*device.units[1]->VendorFunction(), 12),
            (std::vector<BYTE>{0x30, 0x32, 0x33, 0x30, 0x32, 0x34, 5, 6, 6, 7, 8, 0x30}));
  for (const auto& unit : device.personalities) {
    ASSERT_EQ(unit->Images().size(), 1u);
    EXPECT_EQ(unit->Images()[0].data, bluetooth);
    EXPECT_EQ(unit->Images()[0].beginParameter, 0x05);
  }
}

TEST_F(Stm32RouteTest, EveryFaultEndsTheJobWithItsTagAndNoScratchFileStays) {
  struct Case {
    const char* name;
    std::string script;
    std::function<void(sim::TwoUnitDevice&)> setUp;
    CString text;
    int failed;
  };
  const auto adapter = [this](auto&) { adapters->Plug({.comPort = 4}); };
  // Each case sets a loader script and a setUp step, then gives the expected tag and m_failed
  // value. The block-write and second-unit finish cases expect m_failed 0; the others expect 1.
  const Case cases[] = {
      {"no marker", "out Done\nexit 0\n", adapter, Failure(L"[25]"), 1},
      {"the marker, then a failure", "out DOWNLOADING [OK]\nerr Verify failed\nexit 1\n", adapter, Failure(L"[25]"),
       1},
      {"a loader that hangs", "out DOWNLOADING\nsleep 600000\n",
       [this](auto&) {
         adapters->Plug({.comPort = 4});
         // The time limit drops to 300 ms so the sleeping loader exceeds it. The loop sets it back
         // after each case.
         Page().m_loaderTimeLimitMs = 300;
       },
       Failure(L"[25]"), 1},
      {"no adapter", "play success\n", [](auto&) {}, Failure(L"[24]"), 1},
      {"an adapter without a readable port", "play success\n",
       [this](auto&) { adapters->Plug({.comPortStatus = FT_IO_ERROR}); }, Failure(L"[23]"), 1},
      {"an adapter without a port", "play auto\n", [this](auto&) { adapters->Plug({.comPort = -1}); },
       Failure(L"[25]"), 1},
      {"no device", "play success\n",
       [this](sim::TwoUnitDevice& d) {
         adapters->Plug();
         d.Unplug(*bus);
       },
       Failure(L"[16]"), 1},
      {"0x33 refused", "play success\n",
       [this](sim::TwoUnitDevice& d) {
         adapters->Plug();
         d.units[1]->VendorFunction()->RefuseNthUse(0x33, 1);
       },
       Failure(L"[21]"), 1},
      {"begin refused", "play success\n",
       [this](sim::TwoUnitDevice& d) {
         adapters->Plug();
         d.units[0]->VendorFunction()->RefuseNthUse(5, 1);
       },
       Failure(L"[29]"), 1},
      {"a block not written", "play success\n",
       [this](sim::TwoUnitDevice& d) {
         adapters->Plug();
         d.units[1]->VendorFunction()->FailAfter(sim::HidOp::Write, 7);
       },
       Failure(L"[30]"), 0},
      {"finish refused on the second unit", "play success\n",
       [this](sim::TwoUnitDevice& d) {
         adapters->Plug();
         d.units[1]->VendorFunction()->RefuseNthUse(8, 1);
       },
       Failure(L"[34]"), 0},
  };
  // Written once and reused, because no case changes the container.
  const CString file = Container();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::TwoUnitDevice device = PlugDevice();
    // setUp runs after the device is plugged, so it can unplug the device or make its units refuse
    // commands.
    c.setUp(device);
    Script(c.script);
    EnterUpdatePage(0x5345);
    ASSERT_TRUE(Update(file));
    EXPECT_STREQ(English(), c.text);
    EXPECT_EQ(Job().m_failed, c.failed);
    EXPECT_FALSE(ScratchFilesLeft());
    // Unplugging, fresh adapters and the restored time limit stop a case's device, adapter or
    // limit from carrying into the next case.
    device.Unplug(*bus);
    adapters = std::make_shared<sim::SimulatedSerialAdapters>();
    platform::SetSerialAdapterBackend(adapters);
    Page().m_loaderTimeLimitMs = 600000;
    driver.RunFor(10);
  }
}

TEST_F(Stm32RouteTest, AJobFailedForStallingStopsTheLoaderAndTheRouteSendsNothingMore) {
  sim::TwoUnitDevice device = PlugDevice();
  adapters->Plug();
  // The 20000 ms sleep keeps the loader alive long enough for the stall verdict to arrive while it
  // runs.
  Script("out Opening port\nsleep 20000\nout DOWNLOADING\nexit 0\n");
  EnterUpdatePage(0x5345);
  // The job is started by hand instead of through Update, so the watch thread can run alongside
  // the driver.
  Page().m_editImageFile.SetWindowText(Container());
  wizard->RefreshControls();
  Click(IDC_ACTION);
  // The loader runs in real time and the route waits for it outside the
  // test's clock, so the job watch's verdict comes from another thread once
  // the loader is there; the loader must then be gone within a bound.
  bool loaderEnded = false;
  // If no pid file appears within 30 s, the thread returns with loaderEnded still false, and the
  // expectation below fails.
  std::thread watch([&] {
    const pid_t loader = test_tools::WaitForPidFile((programFolder / "STMFlashLoader.pid").string(), 30s);
    if (loader <= 0) return;
    // FailStalledUpdate runs on the page window's owner thread, not on the watch thread.
    platform::ui::RunOnOwnerThread(Page().GetSafeHwnd(), [&] { Page().FailStalledUpdate(); });
    loaderEnded = test_tools::WaitForProcessEnd(loader, 5s);
  });
  // The main thread keeps driving the wizard while the watch runs. The join comes before the
  // asserts so loaderEnded is final.
  const bool ended = driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs);
  watch.join();
  ASSERT_TRUE(ended);
  EXPECT_TRUE(loaderEnded);
  EXPECT_STREQ(English(), Failure(L"[26]"));
  // The route ends before the job of a new UPDATE could start.
  Page().StopRouteWorker();
  for (const auto& unit : device.units) {
    const std::vector<BYTE> commands = Commands(*unit->VendorFunction());
    // Command 5 must never be sent: the route stopped before that step on both units.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), BYTE{5}), 0);
  }
  EXPECT_FALSE(ScratchFilesLeft());
}

TEST_F(Stm32RouteTest, TheContainerFaultsCarryTheirTags) {
  sim::TwoUnitDevice device = PlugDevice();
  adapters->Plug();
  // Each case uses a different container fault: a missing path, 35 zero bytes, another product
  // (0x5346), a single image, and a file larger than any firmware.
  const std::pair<CString, const wchar_t*> cases[] = {
      {L"/no/such/file.img", L"[2]"},
      {WriteContainer(Bytes(35, 0), "short.img"), L"[3]"},
      {WriteContainer(0x5346, {{.data = bluetooth}, {.data = can}}, "other.img"), L"[6]"},
      {WriteContainer(0x5345, {{.data = bluetooth}}, "single.img"), L"[7]"},
      {LargerThanAnyFirmware(), L"[4]"},
  };
  for (const auto& [file, tag] : cases) {
    SCOPED_TRACE(file.ToUtf8());
    EnterUpdatePage(0x5345);
    ASSERT_TRUE(Update(file));
    // The tag is appended directly after "corrupted", with no separator.
    EXPECT_STREQ(English(), CString(L"Failed to update firmware. Firmware corrupted") + tag);
  }
  // A container fault ends the job before any request reaches unit 0.
  EXPECT_TRUE(device.units[0]->VendorFunction()->Requests().empty());
}

// A scratch file that cannot be written fails as a corrupted firmware, as
// the container's own faults do (a folder in its place stops even root).
TEST_F(Stm32RouteTest, AScratchFileThatCannotBeWrittenFailsAsCorruptedFirmware) {
  sim::TwoUnitDevice device = PlugDevice();
  adapters->Plug();
  const fs::path blocked = programFolder / "__druv_bluetooth_fw__.dfu";
  // A non-empty directory at the scratch file's path stops the file from being written.
  fs::create_directories(blocked / "inside");
  EnterUpdatePage(0x5345);
  ASSERT_TRUE(Update(WriteContainer(0x5345, {{.data = bluetooth}, {.data = can}}, "good.img")));
  EXPECT_STREQ(English(), L"Failed to update firmware. Firmware corrupted[11]");
  EXPECT_TRUE(device.units[0]->VendorFunction()->Requests().empty());
  // Removed afterwards so later tests can write their scratch files.
  fs::remove_all(blocked);
}

TEST(Stm32Loader, TheCommandLineAndTheJudgementOfARun) {
  // The path is quoted and given ".exe", the port -1 is passed through unchanged, and the .hex
  // path is quoted too.
  EXPECT_STREQ(Stm32LoaderCommandLine(L"C:\\Program Files\\VARLO\\", -1),
               L"\"C:\\Program Files\\VARLO\\STMFlashLoader.exe\" -c --pn -1 --br 115200 -i "
               L"STM32F1_Med-density_128K -e --all -d --a 8000000 --fn "
               L"\"C:\\Program Files\\VARLO\\__druv_can_fw__.hex\"");
  // The marker (case and all) is found by the runner as the output arrives.
  struct Case {
    bool markerSeen;
    bool exited;
    DWORD code;
    bool success;
  };
  // Only marker seen, exited and code 0 together count as success. Each other case changes one of
  // these from the successful case.
  const Case cases[] = {
      {true, true, 0, true}, {false, true, 0, false}, {true, true, 1, false}, {true, false, 0, false},
  };
  for (const Case& c : cases) {
    ProcessRun run;
    run.markerSeen = c.markerSeen;
    run.exited = c.exited;
    run.exitCode = c.code;
    EXPECT_EQ(IsLoaderRunSuccessful(run), c.success) << c.markerSeen << c.exited << c.code;
  }
}

TEST_F(Stm32RouteTest, TheStm32LoaderRouteJobsFailCleanlyWhereverTheDeviceFails) {
  // Optional because each swept job's setUp replaces the device, and the assignment releases the
  // previous one.
  std::optional<sim::TwoUnitDevice> device;
  Script("play success\n");
  // Requests 19 to 24 go unchecked by design: the wake-up of each unit after
  // the route, and each unit's version read (1.0 when unread) and start as
  // the device is found again.
  SweepFaults({.name = "both units and the loader",
               .productId = 0x5345,
               .setUp = [&] {
                 device = PlugDevice();
                 // Fresh adapters on COM 3 for each swept job, so no earlier job's adapter state
                 // remains.
                 adapters = std::make_shared<sim::SimulatedSerialAdapters>();
                 platform::SetSerialAdapterBackend(adapters);
                 adapters->Plug({.comPort = 3});
                 // A 10-byte Bluetooth image with the same begin parameter as Container.
                 return WriteContainer(0x5345, {{.data = sim::PatternBytes(10, 1), .beginParameter = 0x105}, {.data = can}});
               },
               .optionalRequests = {19, 20, 21, 22, 23, 24}});
  // Adds the number of swept jobs to the test's recorded properties.
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
