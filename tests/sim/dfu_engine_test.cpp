// The simulated DFU engine through the platform's DFU calls: the device walk
// with persistent-store keys, and a whole firmware update reported through
// the callback slots from the engine's own thread.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "device_fixture.h"
#include "platform/device/dfu_engine.h"
#include "platform/device/dfu_file.h"
#include "platform/thread.h"
#include "sim/dfu_function.h"
#include "sim/example_device.h"

namespace {

namespace fs = std::filesystem;

// Collects every engine callback as a Report under one mutex, so the test thread can wait on
// reports made on the engine's own thread. Each Add wakes the platform clock, which is what lets
// the wait in TakeUntilResult notice a new result.
class Recorder final : public DFUEngine::Callback {
 public:
  // The thread id is kept but left out of operator==, so expected lists can hold 0 there and the
  // thread is checked on its own against the test thread's id.
  struct Report {
    int slot, argument, activity, code, phase;
    DWORD thread;
    bool operator==(const Report& o) const {
      return std::tie(slot, argument, activity, code, phase) == std::tie(o.slot, o.argument, o.activity, o.code, o.phase);
    }
  };

  // Slot numbers tell the three callbacks apart: 0 for notify, 1 for progress, 2 for result.
  // TakeUntilResult and HasResult rely on slot 2 marking the end of an activity.
  void OnDfuNotify(int argument, const DFUEngine::Status& status) override { Add(0, argument, status); }
  void OnDfuProgress(int argument, const DFUEngine::Status& status) override { Add(1, argument, status); }
  void OnDfuResult(int argument, const DFUEngine::Status& status) override { Add(2, argument, status); }

  // Waits for the next result and hands over everything reported up to it.
  std::vector<Report> TakeUntilResult(DWORD ms = 60000) {
    platform::Clock& clock = platform::GetClock();
    // Waits at most ms on the platform clock. On timeout it falls through; find_if then finds no
    // result, and every report so far is handed over.
    clock.WaitUntil([&] { return HasResult(); }, clock.Now() + ms);
    std::lock_guard lock(m_mutex);
    auto end = std::find_if(m_reports.begin(), m_reports.end(), [](const Report& r) { return r.slot == 2; });
    // Steps past the first result so that it is included; any reports after it stay queued for the
    // next call.
    if (end != m_reports.end()) ++end;
    std::vector<Report> taken(m_reports.begin(), end);
    m_reports.erase(m_reports.begin(), end);
    return taken;
  }
  std::size_t Count() {
    std::lock_guard lock(m_mutex);
    return m_reports.size();
  }

 private:
  // Predicate for the clock wait. It takes the same mutex as Add, so it must not be called while
  // that lock is held.
  bool HasResult() {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_reports.begin(), m_reports.end(), [](const Report& r) { return r.slot == 2; });
  }
  void Add(int slot, int argument, const DFUEngine::Status& status) {
    {
      std::lock_guard lock(m_mutex);
      m_reports.push_back({slot, argument, status.activity, status.result.GetCode(), status.phase, GetCurrentThreadId()});
    }
    // Notify runs after the lock's scope has ended, so the waiter's predicate can take the mutex
    // at once.
    platform::GetClock().Notify();
  }
  std::mutex m_mutex;
  std::vector<Report> m_reports;
};

class SimDfuEngine : public simtest::SimDevices {
 protected:
  // Resets the transport counters so that the depth check after deinit starts from zero in each
  // test.
  void SetUp() override { platform::ResetDfuTransportCounters(); }
  void TearDown() override {
    SimDevices::TearDown();
    // The base teardown runs first; the temporary DFU files are removed afterwards.
    for (const fs::path& file : m_files) fs::remove(file);
  }

  std::shared_ptr<sim::UsbDevice> PlugDfu(WORD productId) {
    auto device = std::make_shared<sim::UsbDevice>(0x7C35, productId);
    sim::DfuFunction& dfu = device->EnableDfu();
    // Key 675 holds the product id with its top bit cleared: 0x4D10 stays 0x4D10, while 0xCD35
    // becomes 0x4D35.
    dfu.Ps().SetWords(675, {static_cast<WORD>(productId & 0x7FFF)});
    dfu.Ps().Set(676, {0x2A, 0x00, 0x03, 0x01});
    m_bus->Plug(device);
    return device;
  }

  CString SaveFile(const std::vector<BYTE>& bytes) {
    // The process id and the count of files saved so far keep names apart across concurrent runs
    // and within one test.
    const fs::path file = fs::temp_directory_path() /
                          ("varlo-sim-" + std::to_string(::getpid()) + "-" + std::to_string(m_files.size()) + ".dfu");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    m_files.push_back(file);
    return CString(file.wstring().c_str());
  }
  std::vector<BYTE> DfuImage() {
    std::vector<BYTE> image(3000, 0xC3);
    // A 3000-byte body of 0xC3 with a DFU suffix appended, naming vendor 0x7C35 and product
    // 0x4D10.
    platform::AppendDfuSuffix(&image, 0x7C35, 0x4D10, 0x0100);
    return image;
  }

  std::vector<fs::path> m_files;
};

// The internal paths of the DFU devices, upper case, as the program reads them.
std::vector<CString> Walk() { return simtest::EnginePaths(); }

TEST_F(SimDfuEngine, WalkConnectsToNormalModeDevicesAndReadsTheirKeys) {
  m_bus->Plug(sim::MakeExampleDevice());
  auto normal = PlugDfu(0x4D10);
  auto boot = PlugDfu(0xCD35);
  // Only reads of key 264 fail, and only on the normal-mode device.
  normal->Dfu()->Ps().FailReads(264);

  ASSERT_TRUE(static_cast<bool>(DFUTransportUSB::init()));
  const auto paths = Walk();
  ASSERT_EQ(2u, paths.size());  // HID-only devices are not DFU devices
  // Both paths carry the USB segment at index 4, after the same four leading characters, and the
  // walk lists them in plug order.
  EXPECT_EQ(4, paths[0].Find(L"USB#VID_7C35&PID_4D10#"));
  EXPECT_EQ(4, paths[1].Find(L"USB#VID_7C35&PID_CD35#"));

  DFUTransportCOM transport;
  // The device at 0xCD35 is walked but refuses a connection; only the 0x4D10 one connects.
  EXPECT_EQ(DFUEngine::errorNotConnected, DFURequestsUSB::ConnectDevice(CStringX(paths[1]), transport).GetCode());
  ASSERT_TRUE(static_cast<bool>(DFURequestsUSB::ConnectDevice(CStringX(paths[0]), transport)));
  BYTE buffer[256];
  // Filled with 0x11 so that any byte written by a failing read would show.
  std::fill(std::begin(buffer), std::end(buffer), 0x11);
  WORD length = 0;
  ASSERT_TRUE(static_cast<bool>(transport.BCCMDGetPS(675, buffer, 2, &length)));
  // Key 675 comes back low byte first: 0x4D10 arrives as 0x10, 0x4D.
  EXPECT_EQ(0x10, buffer[0]);
  EXPECT_EQ(0x4D, buffer[1]);
  EXPECT_FALSE(static_cast<bool>(transport.BCCMDGetPS(264, buffer, 256, &length)));
  // Bytes from index 2 on are still 0x11 after the failed read of 264; the first two hold what the
  // read of 675 left.
  EXPECT_TRUE(std::all_of(buffer + 2, std::end(buffer), [](BYTE b) { return b == 0x11; }));
  EXPECT_FALSE(static_cast<bool>(transport.BCCMDGetPS(1, buffer, 8, &length)));  // no such key

  BYTE zeros[512] = {};
  EXPECT_TRUE(static_cast<bool>(transport.BCCMDSetPS(664, zeros, 2)));
  normal->Dfu()->Ps().FailWrites(665);
  EXPECT_FALSE(static_cast<bool>(transport.BCCMDSetPS(665, zeros, 2)));
  ASSERT_TRUE(static_cast<bool>(DFUTransportUSB::deinit()));

  // The store logs reads in order, including the failed read (264) and the unknown key (1).
  EXPECT_EQ((std::vector<WORD>{675, 264, 1}), normal->Dfu()->Ps().Reads());
  const auto writes = normal->Dfu()->Ps().Writes();
  ASSERT_EQ(2u, writes.size());
  EXPECT_EQ(664, writes[0].key);
  EXPECT_EQ((std::vector<BYTE>{0, 0}), writes[0].bytes);
  EXPECT_TRUE(writes[0].stored);
  // The failed write of 665 is logged but not stored, so key 665 stays absent.
  EXPECT_FALSE(writes[1].stored);
  EXPECT_FALSE(normal->Dfu()->Ps().Get(665).has_value());
  // Deinit undoes each nested transport use, leaving the depth at zero.
  EXPECT_EQ(0, platform::GetDfuTransportCounters().depth);
}

TEST_F(SimDfuEngine, AConnectionEndsWithItsDeviceEvenAfterItIsBack) {
  auto device = PlugDfu(0x4D10);
  DFUTransportUSB::init();
  const auto before = Walk();
  DFUTransportCOM transport;
  ASSERT_TRUE(static_cast<bool>(DFURequestsUSB::ConnectDevice(CStringX(before[0]), transport)));
  // The device leaves the bus at once and returns after 500 ms with the same product id; the Sleep
  // gives it time to come back.
  m_bus->Reenumerate(device, {0, 500, std::nullopt});
  Sleep(500);
  BYTE buffer[2] = {0xAA, 0xBB};
  // The old connection stays bound to the device instance that left, so it reports errorNoDevice
  // and leaves the buffer as it was.
  EXPECT_EQ(DFUEngine::errorNoDevice, transport.BCCMDGetPS(675, buffer, 2, nullptr).GetCode());
  EXPECT_EQ(0xAA, buffer[0]);
  EXPECT_EQ(DFUEngine::errorNoDevice, DFURequestsUSB::ConnectDevice(CStringX(before[0]), transport).GetCode());
  const auto after = Walk();
  ASSERT_EQ(1u, after.size());
  // The returned device is walked under a new path, and only that path connects.
  EXPECT_NE(before[0], after[0]);
  EXPECT_TRUE(static_cast<bool>(DFURequestsUSB::ConnectDevice(CStringX(after[0]), transport)));
  DFUTransportUSB::deinit();
}

TEST_F(SimDfuEngine, AnUpdateReportsEveryStepFromTheEngineThread) {
  auto device = PlugDfu(0x4D10);
  int manifested = 0;
  // The hook runs at manifest. It sets the first byte of key 676 to 0x2B when the downloaded image
  // was non-empty, and the check after manifest reads that byte back.
  device->Dfu()->OnManifest([&](sim::UsbDevice& d, const std::vector<BYTE>& image) {
    ++manifested;
    d.Dfu()->Ps().Set(676, {static_cast<BYTE>(image.size() > 0 ? 0x2B : 0), 0, 0, 0});
  });
  const std::vector<BYTE> image = DfuImage();
  const CStringX file(SaveFile(image));
  ASSERT_TRUE(DFUEngine::IsDFUFileValid(file));

  CStringListX names;
  ASSERT_EQ(1, DFUEngine::GetUSBDeviceNames(names));
  DFUEngine engine;
  Recorder recorder;
  CStringListX::Position pos = names.GetHeadPosition();
  ASSERT_TRUE(engine.CreateUSB(names.GetNext(pos)));
  engine.SetCallback(&recorder);
  const DWORD self = GetCurrentThreadId();
  using R = Recorder::Report;

  const std::uint64_t start = platform::Now();
  ASSERT_TRUE(engine.StartReconfigure(false, true, file));
  auto reports = recorder.TakeUntilResult();
  // Reconfigure is activity 2: a notify, three progress reports in phase 16, one in phase 17, then
  // the result in phase 17, all with code 0.
  EXPECT_EQ((std::vector<R>{{0, 0, 2, 0, 16, 0}, {1, 0, 2, 0, 16, 0}, {1, 0, 2, 0, 16, 0}, {1, 0, 2, 0, 16, 0},
                            {1, 0, 2, 0, 17, 0}, {2, 0, 2, 0, 17, 0}}),
            reports);
  // Every callback ran on a thread other than the test's.
  for (const R& r : reports) EXPECT_NE(self, r.thread);
  // The DFU-mode product id is the normal one with its top bit set: 0x4D10 becomes 0xCD10.
  EXPECT_EQ(0xCD10, device->ProductId());  // in DFU mode now
  // Compared for equality, so the engine's wait and the mode change must add up to exactly 2500 on
  // the platform clock.
  EXPECT_EQ(2500u, platform::Now() - start);  // the hold, then the mode change

  ASSERT_TRUE(engine.StartDownload(file));
  // Refused while the download is still running.
  EXPECT_FALSE(engine.StartManifest());  // one activity at a time
  reports = recorder.TakeUntilResult();
  ASSERT_EQ(12u, reports.size());
  EXPECT_EQ((R{0, 0, 4, 0, 16, 0}), reports[0]);
  // Download is activity 4, with ten progress reports whose argument climbs 10, 20, and so on up
  // to 100, all in phase 16.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ((R{1, i * 10, 4, 0, 16, 0}), reports[static_cast<std::size_t>(i)]);
  EXPECT_EQ((R{2, 0, 4, 0, 16, 0}), reports[11]);
  EXPECT_EQ(image, device->Dfu()->Image());

  ASSERT_TRUE(engine.StartManifest());
  reports = recorder.TakeUntilResult();
  // Manifest is activity 5; the last progress report carries 100 and moves to phase 19.
  EXPECT_EQ((std::vector<R>{{0, 0, 5, 0, 18, 0}, {1, 0, 5, 0, 18, 0}, {1, 100, 5, 0, 19, 0}, {2, 0, 5, 0, 19, 0}}),
            reports);
  for (const R& r : reports) EXPECT_NE(self, r.thread);
  EXPECT_EQ(0x4D10, device->ProductId());  // back in normal mode
  EXPECT_EQ(1, manifested);
  EXPECT_EQ(1, device->Dfu()->Manifests());
  // The byte set by the OnManifest hook above.
  EXPECT_EQ(0x2B, (*device->Dfu()->Ps().Get(676))[0]);
  engine.Destroy();
}

TEST_F(SimDfuEngine, ScriptedResultsBadFilesAndActivitiesOutOfOrder) {
  // Plugged under the DFU-mode product id, so no reconfigure is needed before a download.
  auto device = PlugDfu(0xCD10);  // in DFU mode already
  DFUEngine engine;
  Recorder recorder;
  CStringListX names;
  DFUEngine::GetUSBDeviceNames(names);
  CStringListX::Position pos = names.GetHeadPosition();
  ASSERT_TRUE(engine.CreateUSB(names.GetNext(pos)));
  engine.SetCallback(&recorder);
  const CStringX file(SaveFile(DfuImage()));

  // Scripts one refusal, and the result carries code 28 as both argument and code.
  device->Dfu()->FailActivity(DFUEngine::activityReconfigure, DFUEngine::errorDeviceRefused);
  ASSERT_TRUE(engine.StartReconfigure(false, true, file));
  EXPECT_EQ((Recorder::Report{2, 28, 3, 28, 17, 0}), recorder.TakeUntilResult().back());
  // The second attempt succeeds, so the first attempt used up the scripted failure.
  ASSERT_TRUE(engine.StartReconfigure(false, true, file));
  EXPECT_EQ((Recorder::Report{2, 0, 3, 0, 17, 0}), recorder.TakeUntilResult().back());

  // Starts, but the device refuses it in the result because nothing has been downloaded.
  ASSERT_TRUE(engine.StartManifest());  // nothing downloaded yet
  EXPECT_EQ(DFUEngine::errorDeviceRefused, recorder.TakeUntilResult().back().code);
  std::vector<BYTE> broken = DfuImage();
  // Flipping one body byte after the suffix was appended makes the file invalid. The engine
  // reports errorFileInvalid, and the device counts no download.
  broken[10] ^= 1;
  ASSERT_TRUE(engine.StartDownload(CStringX(SaveFile(broken))));
  EXPECT_EQ(DFUEngine::errorFileInvalid, recorder.TakeUntilResult().back().code);
  EXPECT_EQ(0, device->Dfu()->Downloads());

  // Gone from the bus: nothing starts.
  m_bus->Unplug(device);
  // With the device unplugged, StartDownload fails at once instead of reporting through the
  // callback.
  EXPECT_FALSE(engine.StartDownload(file));
}

TEST_F(SimDfuEngine, DestroyDuringADownloadEndsItQuietly) {
  auto device = PlugDfu(0xCD10);
  sim::DfuTimings slow;
  // 50 steps of 1000 ms make the download last far beyond the 3.5 s wait.
  slow.downloadSteps = 50;
  slow.stepMs = 1000;
  device->Dfu()->SetTimings(slow);
  // Counted before the engine exists, so the last check shows that the engine's thread has ended.
  const int threads = platform::RunningThreadCount();
  Recorder recorder;
  {
    DFUEngine engine;
    CStringListX names;
    DFUEngine::GetUSBDeviceNames(names);
    CStringListX::Position pos = names.GetHeadPosition();
    ASSERT_TRUE(engine.CreateUSB(names.GetNext(pos)));
    engine.SetCallback(&recorder);
    ASSERT_TRUE(engine.StartDownload(CStringX(SaveFile(DfuImage()))));
    Sleep(3500);
    // With 1000 ms steps, 3500 ms leaves room for three of them after the notification.
    EXPECT_EQ(4u, recorder.Count());  // the notification and three steps
  }  // the destructor destroys the engine
  Sleep(60000);
  // Nothing more arrives after destruction, the device counts no download, and the thread count is
  // back where it was.
  EXPECT_EQ(4u, recorder.Count());
  EXPECT_EQ(0, device->Dfu()->Downloads());
  EXPECT_EQ(threads, platform::RunningThreadCount());
}

}  // namespace
