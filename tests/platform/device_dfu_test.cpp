// The DFU engine's interface: file check, names and paths, the transport's
// init rules and PS keys, and the engine thread with its report slots, over a
// small backend of the test's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/clock.h"
#include "platform/device/dfu_backend.h"
#include "platform/device/dfu_file.h"
#include "platform/thread.h"

namespace {

namespace fs = std::filesystem;
using Result = DFUEngine::Result;

// A 100-byte image gets a 16-byte DFU suffix and must parse back with the same ids.
TEST(DeviceDfuFile, SuffixWithMatchingCrcIsValid) {
  std::vector<BYTE> image(100);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<BYTE>(i * 7);
  platform::AppendDfuSuffix(&image, 0x7C35, 0x4D10, 0x0100);
  platform::DfuSuffix suffix;
  ASSERT_TRUE(platform::ParseDfuSuffix(image, &suffix));
  EXPECT_EQ(0x7C35, suffix.vendorId);
  EXPECT_EQ(0x4D10, suffix.productId);
  EXPECT_EQ(0x0100, suffix.bcdDfu);
  EXPECT_EQ(16, suffix.length);
  // The well-known CRC-32 check value of "123456789" is 0xCBF43926; DFU keeps it uninverted.
  const BYTE digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(~0xCBF43926u, platform::DfuCrc32(digits, sizeof digits));

  // Flipping one bit anywhere, in the data or in the suffix's last byte, must break the CRC check.
  for (std::size_t at : {std::size_t{0}, std::size_t{50}, image.size() - 8, image.size() - 1}) {
    std::vector<BYTE> damaged = image;
    damaged[at] ^= 0x01;
    EXPECT_FALSE(platform::ParseDfuSuffix(damaged, nullptr)) << at;
  }
  // Fifteen bytes are too short to hold a 16-byte suffix. ParseDfuSuffix also accepts a null
  // output pointer.
  EXPECT_FALSE(platform::ParseDfuSuffix(std::vector<BYTE>(image.end() - 15, image.end()), nullptr));
}

TEST(DeviceDfuFile, IsDfuFileValidReadsTheFile) {
  // The process id in the name keeps parallel test runs from sharing a file.
  const fs::path file = fs::temp_directory_path() / ("varlo-dfu-" + std::to_string(::getpid()) + ".dfu");
  std::vector<BYTE> image(2000, 0x5A);
  platform::AppendDfuSuffix(&image, 0x7C35, 0x4D10, 0x0100);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                               static_cast<std::streamsize>(image.size()));
  EXPECT_TRUE(DFUEngine::IsDFUFileValid(CString(file.wstring().c_str())));
  // Appending one byte moves the suffix off the file's end, so the check fails. A file that no
  // longer exists also gives false.
  std::ofstream(file, std::ios::binary | std::ios::app).put('x');
  EXPECT_FALSE(DFUEngine::IsDFUFileValid(CString(file.wstring().c_str())));
  fs::remove(file);
  EXPECT_FALSE(DFUEngine::IsDFUFileValid(CString(file.wstring().c_str())));
}

TEST(DeviceDfuNames, InternalPathCarriesVendorAndProductInAnyCase) {
  // The name keeps the given case. PathInternal lowercases it, turns backslashes into '#' and adds
  // the USB device interface GUID. Canonicalise with true shows an uppercase form just past the
  // four-character prefix.
  const CString name = platform::DfuDeviceName(0x7C35, 0xCD10, L"5&1A&0&2");
  EXPECT_EQ(CString(L"USB\\VID_7C35&PID_CD10\\5&1A&0&2"), name);
  CStringX path = DFUTransportUSB::PathInternal(name);
  EXPECT_EQ(CString(L"\\\\?\\usb#vid_7c35&pid_cd10#5&1a&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}"), path);
  EXPECT_EQ(4, Device::Canonicalise(path, true).Find(L"USB#VID_7C35&PID_CD10"));
  EXPECT_EQ(path, DFUTransportUSB::PathInternal(path));  // a path stays as it is
}

TEST(DeviceDfuNames, ListWalksInOrder) {
  CStringListX list;
  list.AddTail(CStringX(L"a"));
  list.AddTail(CStringX(L"b"));
  std::vector<CString> seen;
  // The loop tests the position through its pointer conversion. GetNext returns the element at pos
  // and then advances pos, so current and &next are the same element.
  for (CStringListX::Position pos = list.GetHeadPosition(); static_cast<CStringX*>(pos);) {
    CStringX* current = pos;
    CStringX& next = list.GetNext(pos);
    EXPECT_EQ(current, &next);
    seen.push_back(next);
  }
  EXPECT_EQ((std::vector<CString>{L"a", L"b"}), seen);
  CStringListX::Position end = list.GetHeadPosition();
  list.GetNext(end);
  list.GetNext(end);
  EXPECT_EQ(nullptr, static_cast<CStringX*>(end));
  // GetNext on a null position returns an empty string and does not fail.
  EXPECT_TRUE(list.GetNext(end).IsEmpty());  // past the end: harmless
}

// A store whose failed reads scribble on the value, to show the engine keeps
// them away from the caller's buffer.
class FakeStore final : public platform::DfuPsConnection {
 public:
  std::map<WORD, std::vector<BYTE>> keys;
  Result ReadKey(WORD key, std::vector<BYTE>* value) override {
    auto it = keys.find(key);
    if (it == keys.end()) {
      // The scribble lands in the engine's own vector. The test checks that it never reaches the
      // caller's buffer.
      value->assign(8, 0xEE);
      return Result::FromCode(DFUEngine::errorKeyUnreadable);
    }
    *value = it->second;
    return Result();
  }
  Result WriteKey(WORD key, const std::vector<BYTE>& value) override {
    keys[key] = value;
    return Result();
  }
};

// Each activity: a notification, `steps` progress reports `stepMs` apart, the result.
class FakeSession final : public platform::DfuSession {
 public:
  int steps = 3;
  DWORD stepMs = 100;
  bool IsPresent() override { return true; }
  // Sends Notify with argument 0, then progress i * 100 / steps, which is 33, 66, 100 for three
  // steps. A Pause that returns false means the engine is stopping, and the session ends with
  // errorAborted.
  DFUEngine::Status Run(const platform::DfuActivityRequest& request, platform::DfuActivityContext& context) override {
    DFUEngine::Status status;
    status.activity = request.activity;
    status.phase = DFUEngine::phaseTransfer;
    context.Notify(0, status);
    for (int i = 1; i <= steps; ++i) {
      if (!context.Pause(stepMs)) {
        status.result = Result::FromCode(DFUEngine::errorAborted);
        return status;
      }
      context.Progress(i * 100 / steps, status);
    }
    return status;
  }
};

class FakeBackend final : public platform::DfuBackend {
 public:
  static constexpr const wchar_t* kName = L"USB\\VID_7C35&PID_4D10\\5&1&0&1";
  std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
  int steps = 3;
  DWORD stepMs = 100;

  std::vector<CString> DeviceNames() override { return {kName}; }
  std::shared_ptr<platform::DfuPsConnection> Connect(const CString& path, Result* result) override {
    // Only the internal path of kName connects, compared ignoring case; any other path fails with
    // errorNoDevice. The shared store lets a test set keys that the transport then reads.
    if (platform::DfuInternalPath(kName).CompareNoCase(path) != 0) {
      *result = Result::FromCode(DFUEngine::errorNoDevice);
      return nullptr;
    }
    return store;
  }
  // Each session copies steps and stepMs when it is bound, so a test must change the backend's
  // fields before CreateUSB.
  std::unique_ptr<platform::DfuSession> Bind(const CString& name) override {
    if (name.CompareNoCase(kName) != 0) return nullptr;
    auto session = std::make_unique<FakeSession>();
    session->steps = steps;
    session->stepMs = stepMs;
    return session;
  }
};

class DeviceDfuEngine : public ::testing::Test {
 protected:
  // Each test installs a fresh backend and zeroes the transport counters, so counter checks see
  // only that test's calls.
  void SetUp() override {
    platform::SetDfuBackend(m_backend);
    platform::ResetDfuTransportCounters();
  }
  void TearDown() override { platform::SetDfuBackend(nullptr); }

  std::shared_ptr<FakeBackend> m_backend = std::make_shared<FakeBackend>();
};

TEST_F(DeviceDfuEngine, TransportNeedsInitAndTheLastDeinitDisconnects) {
  CStringListX names;
  names.AddTail(CStringX(L"stale"));
  // Before init, enumeration returns 0 and still empties the list, dropping "stale", and
  // connecting fails with errorNotInitialised.
  EXPECT_EQ(0, DFURequestsUSB::EnumerateDevices(names));
  EXPECT_EQ(0, names.GetCount());
  DFUTransportCOM transport;
  const CStringX path = DFUTransportUSB::PathInternal(CStringX(FakeBackend::kName));
  EXPECT_EQ(DFUEngine::errorNotInitialised, DFURequestsUSB::ConnectDevice(path, transport).GetCode());

  // Inits nest, so the connection survives the first of two deinits.
  EXPECT_TRUE(static_cast<bool>(DFUTransportUSB::init()));
  EXPECT_TRUE(static_cast<bool>(DFUTransportUSB::init()));  // nested
  EXPECT_EQ(1, DFURequestsUSB::EnumerateDevices(names));
  CStringX upper = path;
  // MakeUpper changes upper in place and returns it. The connect still succeeds because the
  // backend compares paths ignoring case.
  EXPECT_TRUE(static_cast<bool>(DFURequestsUSB::ConnectDevice(upper.MakeUpper(), transport)));
  m_backend->store->keys[675] = {0x10, 0x4D};
  BYTE value[2] = {};
  EXPECT_TRUE(static_cast<bool>(transport.BCCMDGetPS(675, value, 2, nullptr)));
  EXPECT_TRUE(static_cast<bool>(DFUTransportUSB::deinit()));
  EXPECT_TRUE(static_cast<bool>(transport.BCCMDGetPS(675, value, 2, nullptr)));  // still one init open
  EXPECT_TRUE(static_cast<bool>(DFUTransportUSB::deinit()));
  EXPECT_EQ(DFUEngine::errorNotConnected, transport.BCCMDGetPS(675, value, 2, nullptr).GetCode());
  // A deinit with no open init fails but is counted, giving 3 deinits against 2 inits, while depth
  // stays at 0.
  EXPECT_FALSE(static_cast<bool>(DFUTransportUSB::deinit()));  // one too many

  const platform::DfuTransportCounters counters = platform::GetDfuTransportCounters();
  EXPECT_EQ(2, counters.inits);
  EXPECT_EQ(3, counters.deinits);
  EXPECT_EQ(0, counters.depth);

  DFUTransportUSB::init();
  // Initialising again does not revive a connection the last deinit closed.
  EXPECT_EQ(DFUEngine::errorNotConnected, transport.BCCMDGetPS(675, value, 2, nullptr).GetCode());  // an old connection stays gone
  // A well-formed path for a product the backend lacks fails with errorNoDevice.
  EXPECT_EQ(DFUEngine::errorNoDevice,
            DFURequestsUSB::ConnectDevice(CStringX(L"\\\\?\\usb#vid_7c35&pid_0000#x#{}"), transport).GetCode());
  DFUTransportUSB::deinit();
}

// A device may hold a key with no bytes at all (the sanitizers once caught
// the copy of its empty value): the read succeeds with zeros and length 0.
TEST_F(DeviceDfuEngine, KeyWithoutBytesReadsAsZeros) {
  DFUTransportUSB::init();
  DFUTransportCOM transport;
  ASSERT_TRUE(static_cast<bool>(
      DFURequestsUSB::ConnectDevice(DFUTransportUSB::PathInternal(CStringX(FakeBackend::kName)), transport)));
  m_backend->store->keys[264] = {};
  BYTE buffer[4] = {1, 2, 3, 4};
  WORD length = 99;
  // All 4 requested bytes come back as zeros, and the length reports the key's 0 bytes.
  EXPECT_TRUE(static_cast<bool>(transport.BCCMDGetPS(264, buffer, 4, &length)));
  EXPECT_EQ((std::vector<BYTE>{0, 0, 0, 0}), std::vector<BYTE>(buffer, buffer + 4));
  EXPECT_EQ(0, length);
  DFUTransportUSB::deinit();
}

TEST_F(DeviceDfuEngine, FailedKeyReadLeavesTheBufferUntouched) {
  DFUTransportUSB::init();
  DFUTransportCOM transport;
  ASSERT_TRUE(static_cast<bool>(
      DFURequestsUSB::ConnectDevice(DFUTransportUSB::PathInternal(CStringX(FakeBackend::kName)), transport)));

  BYTE buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  WORD length = 99;
  // Key 676 is not held yet, so the store fails the read after writing 0xEE into its own vector.
  const Result failed = transport.BCCMDGetPS(676, buffer, 4, &length);
  EXPECT_FALSE(static_cast<bool>(failed));
  EXPECT_EQ(DFUEngine::errorKeyUnreadable, failed.GetCode());
  EXPECT_EQ(CString(L"Persistent store key cannot be read"), failed.GetText());
  EXPECT_EQ((std::vector<BYTE>{1, 2, 3, 4, 5, 6, 7, 8}), std::vector<BYTE>(buffer, buffer + 8));
  EXPECT_EQ(99, length);

  // A key shorter than asked for fills the rest with zeros; the length is the key's own.
  m_backend->store->keys[676] = {0x2A, 0x00};
  EXPECT_TRUE(static_cast<bool>(transport.BCCMDGetPS(676, buffer, 4, &length)));
  // Only the 4 requested bytes are written; the two the key lacks become zeros and bytes 5 to 8
  // keep their values.
  EXPECT_EQ((std::vector<BYTE>{0x2A, 0, 0, 0, 5, 6, 7, 8}), std::vector<BYTE>(buffer, buffer + 8));
  EXPECT_EQ(2, length);

  // Odd lengths are refused without reading or writing.
  EXPECT_EQ(DFUEngine::errorBadArgument, transport.BCCMDGetPS(676, buffer, 3, &length).GetCode());
  EXPECT_EQ(DFUEngine::errorBadArgument, transport.BCCMDSetPS(676, buffer, 3).GetCode());
  const BYTE zeros[4] = {};
  EXPECT_TRUE(static_cast<bool>(transport.BCCMDSetPS(676, zeros, 4)));
  EXPECT_EQ((std::vector<BYTE>{0, 0, 0, 0}), m_backend->store->keys[676]);
  DFUTransportUSB::deinit();
}

// Records every report with the thread it came on.
class Recorder final : public DFUEngine::Callback {
 public:
  // slot is 0 for a notification, 1 for progress and 2 for a result.
  struct Report {
    int slot, argument, activity, code, phase;
    DWORD thread;
  };
  std::function<void(const Report&)> onReport;

  void OnDfuNotify(int argument, const DFUEngine::Status& status) override { Add(0, argument, status); }
  void OnDfuProgress(int argument, const DFUEngine::Status& status) override { Add(1, argument, status); }
  void OnDfuResult(int argument, const DFUEngine::Status& status) override { Add(2, argument, status); }

  std::vector<Report> Reports() {
    std::lock_guard lock(m_mutex);
    return m_reports;
  }
  std::size_t Results() {
    std::lock_guard lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_reports.begin(), m_reports.end(),
                                                   [](const Report& r) { return r.slot == 2; }));
  }
  bool WaitForResults(std::size_t count, DWORD ms) {
    platform::Clock& clock = platform::GetClock();
    // Add calls the clock's Notify after each report, which lets this wait recheck the count
    // before the timeout.
    return clock.WaitUntil([&] { return Results() >= count; }, clock.Now() + ms);
  }

 private:
  void Add(int slot, int argument, const DFUEngine::Status& status) {
    // The thread id is taken inside the callback, so the test can tell which thread delivered each
    // report.
    const Report report{slot, argument, status.activity, status.result.GetCode(), status.phase, GetCurrentThreadId()};
    {
      std::lock_guard lock(m_mutex);
      m_reports.push_back(report);
    }
    // onReport runs outside the mutex, so a handler may start another activity or call Reports or
    // Results, which take the same mutex.
    if (onReport) onReport(report);
    platform::GetClock().Notify();
  }
  std::mutex m_mutex;
  std::vector<Report> m_reports;
};

TEST_F(DeviceDfuEngine, ActivitiesReportThroughTheSlotsFromTheEngineThread) {
  platform::VirtualClockScope clock;
  DFUEngine engine;
  Recorder recorder;
  // Starting fails before CreateUSB binds a device. Binding fails for a name the backend does not
  // know.
  EXPECT_FALSE(engine.StartDownload(CStringX(L"x.dfu")));  // not bound
  EXPECT_FALSE(engine.CreateUSB(CStringX(L"USB\\VID_7C35&PID_9999\\0")));
  CStringListX names;
  ASSERT_EQ(1, DFUEngine::GetUSBDeviceNames(names));
  CStringListX::Position pos = names.GetHeadPosition();
  ASSERT_TRUE(engine.CreateUSB(names.GetNext(pos)));
  engine.SetCallback(&recorder);

  // The result's slot may start the next activity at once.
  bool chained = false;
  recorder.onReport = [&](const Recorder::Report& r) {
    // Starting Manifest from inside the download's result slot succeeds, so the engine is no
    // longer busy when that slot runs.
    if (r.slot == 2 && r.activity == DFUEngine::activityDownload) chained = engine.StartManifest();
  };
  const std::uint64_t start = platform::Now();
  ASSERT_TRUE(engine.StartDownload(CStringX(L"x.dfu")));
  EXPECT_FALSE(engine.StartReconfigure(false, true, CStringX(L"x.dfu")));  // busy
  ASSERT_TRUE(recorder.WaitForResults(2, 10000));
  EXPECT_TRUE(chained);
  // Under the virtual clock the total is exact: 6 pauses of 100 ms.
  EXPECT_EQ(600u, platform::Now() - start);  // two activities of 3 steps of 100 ms

  const auto reports = recorder.Reports();
  ASSERT_EQ(10u, reports.size());
  const int expectedSlots[] = {0, 1, 1, 1, 2, 0, 1, 1, 1, 2};
  // 33 and 66 come from the integer division of 100 and 200 by 3.
  const int expectedArguments[] = {0, 33, 66, 100, 0, 0, 33, 66, 100, 0};
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(expectedSlots[i], reports[i].slot) << i;
    EXPECT_EQ(expectedArguments[i], reports[i].argument) << i;
    EXPECT_EQ(i < 5 ? DFUEngine::activityDownload : DFUEngine::activityManifest, reports[i].activity) << i;
    EXPECT_NE(GetCurrentThreadId(), reports[i].thread);
    EXPECT_EQ(reports[0].thread, reports[i].thread);  // the engine's one thread
  }
  engine.Destroy();
  // Once destroyed, the engine refuses to start anything until it is bound again.
  EXPECT_FALSE(engine.StartManifest());
}

TEST_F(DeviceDfuEngine, DestroyStopsARunningActivityAndNoReportFollows) {
  platform::VirtualClockScope clock;
  // 100 steps of 1000 ms each keep the download running far past the sleeps below.
  m_backend->steps = 100;
  m_backend->stepMs = 1000;
  Recorder recorder;
  const int threadsBefore = platform::RunningThreadCount();
  {
    DFUEngine engine;
    ASSERT_TRUE(engine.CreateUSB(CStringX(FakeBackend::kName)));
    engine.SetCallback(&recorder);
    ASSERT_TRUE(engine.StartDownload(CStringX(L"x.dfu")));
    Sleep(2500);
    const std::uint64_t before = platform::Now();
    engine.Destroy();
    // Destroy returns within one step's 1000 ms, so it cuts the pause short instead of waiting it
    // out.
    EXPECT_LT(platform::Now() - before, 1000u);
    const std::size_t count = recorder.Reports().size();
    Sleep(5000);
    EXPECT_EQ(count, recorder.Reports().size());
    // The aborted download never reaches the result slot, and no report arrives after Destroy
    // returns.
    EXPECT_EQ(0u, recorder.Results());
    // Bound again after a Destroy, the engine works as new; its destructor stops it.
    ASSERT_TRUE(engine.CreateUSB(CStringX(FakeBackend::kName)));
    engine.SetCallback(&recorder);
    ASSERT_TRUE(engine.StartDownload(CStringX(L"x.dfu")));
  }
  // The thread count is back where it started, so both Destroy and the destructor ended their
  // engine threads.
  EXPECT_EQ(threadsBefore, platform::RunningThreadCount());
}

}  // namespace
