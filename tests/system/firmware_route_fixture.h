// Firmware jobs through the wizard on simulated devices: a wizard on the
// update page with a simulated bus, containers written to IMG, and UPDATE
// run until the job watch has ended the job.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "firmware/crc16.h"
#include "firmware/dfu_detection.h"
#include "model/product_ids.h"
#include "sim/backends.h"
#include "sim/drives.h"
#include "sim/firmware_container.h"
#include "sim/hid_function.h"
#include "sim/usb_bus.h"
#include "text/status_texts.h"
#include "tests/system/fault_sweep.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {

namespace fs = std::filesystem;
using sim::ContainerImageSpec;

inline constexpr DWORD kJobLimitMs = 3600000;
// A device's return delay that means it never comes back.
inline constexpr DWORD kNeverMs = 3600000;
// A fault plan that leaves the device as it is.
inline const auto kNoFault = [](auto&) {};

class FirmwareRouteTest : public StartedWizardTest {
 protected:
  void TearDown() override {
    if (wizard) wizard->m_updatePage.StopRouteWorker();
    StartedWizardTest::TearDown();
  }

  // A container file in IMG; its path.
  CString WriteContainer(const std::vector<BYTE>& bytes, const char* name = "fw.img") {
    const fs::path path = programFolder / "IMG" / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return CString(platform::DecodeUtf8(path.string()));
  }
  CString WriteContainer(int productId, std::vector<ContainerImageSpec> images, const char* name = "fw.img") {
    return WriteContainer(sim::BuildContainer({.productId = static_cast<std::uint32_t>(productId), .images = images}),
                          name);
  }

  // The plugged device recognised as NEXT recognises it, from the default target.
  void RecognizeByTheRoutine() {
    wizard->m_productId = kDefaultTargetProduct;
    wizard->GoToPage(PAGE_RECOGNITION);
    ASSERT_EQ(wizard->m_recognitionPage.RecognizeDevice(nullptr, TRUE), 0);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
  }

  // A 3 GiB file (sparse: it takes no room) that starts as a container of
  // the product would; no route may read it whole.
  CString LargerThanAnyFirmware(int productId = 0x5345) {
    const CString path = WriteContainer(productId, {{.data = sim::PatternBytes(64)}}, "huge.img");
    fs::resize_file(platform::NativePath(path), std::uintmax_t{3} << 30);
    return path;
  }

  // A DFU image that names the product as its own.
  static std::vector<BYTE> DfuImageFor(int productId) {
    return sim::BuildDfuImage(DfuImageIdentification(productId, productId).ToUtf8(), static_cast<WORD>(productId));
  }

  // FIRMWARE UPDATE for a device the wizard takes as recognised, its server check over.
  void EnterUpdatePage(int productId, int major = 1, int minor = 0) {
    Recognize(productId, major, minor);
    wizard->EnterFirmwareUpdatePage(TRUE);
    ASSERT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
  }
  // UPDATE with this file; returns once the job watch has ended the job.
  bool Update(const CString& file) {
    Page().m_editImageFile.SetWindowText(file);
    wizard->RefreshControls();
    Click(IDC_ACTION);
    return driver.RunUntil([&] { return !wizard->m_busy; }, kJobLimitMs);
  }
  // Recognition after a job, as a successful one would leave it.
  void RecognizeAgainAs(int productId, int major, int minor) {
    wizard->m_recognitionPage.m_recognizeForTests = [=, this](CDeviceSettings*, BOOL) {
      recognitionsAfterJob.push_back(wizard->m_recognitionPage.m_returnPage);
      Recognize(productId, major, minor);
      wizard->EnterFirmwareUpdatePage(FALSE);
      return 0;
    };
  }

  // --- fault sweeps ---------------------------------------------------------------

  // A job for a sweep: setUp plugs fresh devices into bus and returns the
  // container to write.
  struct SweepCase {
    const char* name;
    int productId;
    std::function<CString()> setUp;
    int major = 1;
    int minor = 0;
    // Recognised through the device, as a user would (for jobs that read
    // what recognition found); otherwise taken as recognised at major.minor.
    bool recognise = false;
    // Requests (numbered as in the run without faults) that the job by
    // design does without: with the fault from one of them on it may still
    // succeed. Every other check holds all the same.
    std::vector<int> optionalRequests = {};
  };
  struct SweepOutcome {
    bool ended = false;
    bool succeeded = false;  // the device was recognised again, as after a success
    int page = 0;            // where the wizard stands afterwards
    CString status;
    int requests = 0;       // host requests the job made
    int lateRequests = 0;   // requests that reached a device after the job had ended
    int threadsLeft = 0;    // threads the job left running
  };

  // The job once on a fresh bus under the plan.
  SweepOutcome RunUnderFault(const SweepCase& c, sim::FaultPlan plan) {
    bus = sim::UsbBus::Create();
    sim::BackendScope scope(bus);
    const CString file = c.setUp();
    if (c.recognise) {
      wizard->m_recognitionPage.m_recognizeForTests = nullptr;
      wizard->m_productId = c.productId;
      wizard->GoToPage(PAGE_RECOGNITION);
      EXPECT_EQ(wizard->m_recognitionPage.RecognizeDevice(nullptr, TRUE), 0);
      EXPECT_TRUE(driver.RunUntil([&] { return !wizard->m_busy; }, 1000));
    } else {
      EnterUpdatePage(c.productId, c.major, c.minor);
    }
    RecognizeAgainAs(c.productId, c.major, c.minor);
    const int threads = platform::RunningThreadCount();
    bus->SetFaultPlan(plan);
    SweepOutcome outcome;
    const std::size_t recognitions = recognitionsAfterJob.size();
    outcome.ended = Update(file);
    outcome.succeeded = recognitionsAfterJob.size() > recognitions;
    outcome.page = wizard->m_currentPage;
    outcome.status = English();
    outcome.requests = bus->HostRequests();
    const int delivered = bus->DeliveredRequests();
    driver.RunFor(kQuietAfterJobMs);
    outcome.lateRequests = bus->DeliveredRequests() - delivered;
    outcome.threadsLeft = platform::RunningThreadCount() - threads;
    Page().StopRouteWorker();
    wizard->CloseDeviceHandles();
    return outcome;
  }

  // The job without faults, to count its requests; then, for every fault
  // kind and every request n it made (SweptCases), the job with the fault
  // from request n on must end failed, leave the wizard idle and no thread
  // running, and nothing may reach a device once it has ended. A device that
  // is gone may also end the job by sending the user back to the choice of
  // device.
  void SweepFaults(const SweepCase& c) {
    SCOPED_TRACE(c.name);
    const SweepOutcome clean = RunUnderFault(c, {});
    ASSERT_TRUE(clean.ended);
    ASSERT_TRUE(clean.succeeded) << clean.status.ToUtf8();
    ASSERT_GT(clean.requests, 0);
    const CString failed = StatusTextFailed(PAGE_FIRMWARE_UPDATE, c.productId, kLanguageEnglish);
    for (const SweptCase& swept : SweptCases(clean.requests)) {
      const int n = swept.request;
      SCOPED_TRACE(testing::Message() << swept.faultName << " from request " << n << " of " << clean.requests);
      const SweepOutcome o = RunUnderFault(c, {swept.fault, n});
      const bool optional = std::ranges::find(c.optionalRequests, n) != c.optionalRequests.end();
      EXPECT_TRUE(o.ended);
      if (!optional) {
        EXPECT_FALSE(o.succeeded);
      }
      // Failed with its reason, or (the device gone) back to the choice of device.
      if (o.page != PAGE_WELCOME && !(optional && o.succeeded)) {
        EXPECT_EQ(o.status.Find(failed), 0) << o.status.ToUtf8();
      }
      EXPECT_EQ(o.lateRequests, 0);
      EXPECT_EQ(o.threadsLeft, 0);
      EXPECT_FALSE(wizard->m_busy);
      ++sweptJobs;
    }
  }

  static constexpr DWORD kQuietAfterJobMs = 30000;
  int sweptJobs = 0;

  // "Failed to update firmware. Cannot get status" with a route's tag.
  static CString Failure(const wchar_t* tag) { return CString(L"Failed to update firmware. Cannot get status") + tag; }

  CDialogFirmwareUpdate& Page() { return wizard->m_updatePage; }
  CFirmwareJobContext& Job() { return Page().m_job; }
  CString English() const { return wizard->m_statusText[kLanguageEnglish]; }

  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};
  std::vector<int> recognitionsAfterJob;
};

// The same with simulated drives, for the cameras' cards.
class DriveRouteTest : public FirmwareRouteTest {
 protected:
  void SetUp() override {
    FirmwareRouteTest::SetUp();
    platform::SetDriveSource(drives);
  }
  void TearDown() override {
    FirmwareRouteTest::TearDown();
    platform::SetDriveSource(nullptr);
  }
  // "Failed to update firmware. <reason> <tag>. Try again."
  static CString TryAgain(const wchar_t* reason, const wchar_t* tag) {
    return CString::Formatted(L"Failed to update firmware. %s %s. Try again.", reason, tag);
  }

  std::shared_ptr<sim::SimulatedDrives> drives = std::make_shared<sim::SimulatedDrives>();
};

using Bytes = std::vector<BYTE>;

inline Bytes Slice(const Bytes& data, std::size_t from, std::size_t count) {
  return Bytes(data.begin() + static_cast<std::ptrdiff_t>(from),
               data.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// A command report as the host sends it: {1, 0x3C, command, parameter,
// payload}, the rest zero.
inline Bytes Report(BYTE command, BYTE parameter, const Bytes& payload = {}) {
  Bytes report(62, 0);
  report[0] = 1;
  report[1] = 0x3C;
  report[2] = command;
  report[3] = parameter;
  std::copy(payload.begin(), payload.end(), report.begin() + 4);
  return report;
}

// The command reports of one image through a report-channel loader: begin,
// the blocks of at most 58 bytes, verify all with the whole image's CRC, run.
inline void AppendImageReports(std::vector<Bytes>& reports, const Bytes& data, BYTE parameter) {
  reports.push_back(Report(5, parameter));
  for (std::size_t at = 0; at < data.size(); at += 58) {
    const std::size_t n = std::min<std::size_t>(58, data.size() - at);
    reports.push_back(Report(6, static_cast<BYTE>(n), Slice(data, at, n)));
  }
  const WORD crc = Crc16Ccitt(data.data(), static_cast<int>(data.size()));
  reports.push_back(Report(0x5B, 0, {2, static_cast<BYTE>(crc & 0xFF), static_cast<BYTE>(crc >> 8)}));
  reports.push_back(Report(8, parameter));
}

// A request of the 1023-byte channel (or a 65-byte report): its first bytes,
// the rest zero.
inline Bytes BlockRequest(const Bytes& head, std::size_t size = 1023) {
  Bytes request(size, 0);
  std::copy(head.begin(), head.end(), request.begin());
  return request;
}

// The requests of one image written to a device that restarts after it:
// begin, the blocks of at most 1019 bytes (the one that ends the image as
// request 14), the end on the last block's buffer, the finish, and the
// status once the device is back.
inline void AppendRestartImage(std::vector<Bytes>& requests, const Bytes& data, BYTE beginParameter) {
  Bytes buffer = BlockRequest({1, 5, beginParameter});
  requests.push_back(buffer);
  for (std::size_t at = 0; at < data.size(); at += 1019) {
    const std::size_t n = std::min<std::size_t>(1019, data.size() - at);
    buffer = BlockRequest({1, static_cast<BYTE>(at + n == data.size() ? 14 : 6), static_cast<BYTE>(n >> 8),
                           static_cast<BYTE>(n & 0xFF)});
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), n, buffer.begin() + 4);
    requests.push_back(buffer);
  }
  buffer[1] = 7;
  requests.push_back(buffer);
  requests.push_back(BlockRequest({1, 8}));
  requests.push_back(BlockRequest({1, 10}));
}

// A data request of the 1023-byte channel: n bytes of data from at.
inline Bytes DataRequest(const Bytes& data, std::size_t at, std::size_t n) {
  Bytes request = BlockRequest({1, 6, static_cast<BYTE>(n >> 8), static_cast<BYTE>(n & 0xFF)});
  std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), n, request.begin() + 4);
  return request;
}

inline Bytes CrcRequest(BYTE command, WORD crc) {
  return BlockRequest({1, command, 0, 2, static_cast<BYTE>(crc & 0xFF), static_cast<BYTE>(crc >> 8)});
}

// The loader's requests for an image with its checks: each block of at most
// 58 bytes followed by its CRC, then verify all.
inline void AppendCheckedImage(std::vector<Bytes>& requests, const Bytes& data) {
  for (std::size_t at = 0; at < data.size(); at += 58) {
    const std::size_t n = std::min<std::size_t>(58, data.size() - at);
    requests.push_back(DataRequest(data, at, n));
    requests.push_back(CrcRequest(90, Crc16Ccitt(data.data() + at, static_cast<int>(n))));
  }
  requests.push_back(CrcRequest(91, Crc16Ccitt(data.data(), static_cast<int>(data.size()))));
}

// Requests as the device saw them: bytes 0 to 3 and the payload length.
struct Seen {
  BYTE command;
  BYTE byte2;
  BYTE byte3;
  bool operator==(const Seen&) const = default;
};
inline std::vector<Seen> SeenBy(const sim::HidFunction& collection) {
  std::vector<Seen> seen;
  for (const std::vector<BYTE>& report : collection.Requests()) seen.push_back({report[1], report[2], report[3]});
  return seen;
}

}  // namespace wizard_test
