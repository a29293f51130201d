// Recognition under the fault sweep: for the block and command products over
// HID (with an archived record written back, too) and a helmet through its
// persistent store, the device fails from the n-th request on, for every
// request recognition makes and every kind of fault. Recognition must end in
// its time, leave the wizard idle and no thread running, and send nothing
// once it has ended. (A read that fails leaves its field's default, so the
// outcome itself may be either.)
#include <stdlib.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/backends.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
#include "sim/ps_devices.h"
#include "sim/usb_bus.h"
#include "tests/system/fault_sweep.h"
#include "tests/system/wizard_fixture.h"

namespace wizard_test {
namespace {

constexpr DWORD kRecognitionLimitMs = 120000;
constexpr DWORD kQuietAfterMs = 30000;

class RecognitionSweepTest : public StartedWizardTest {
 protected:
  struct Case {
    const char* name;
    int target;
    std::function<std::shared_ptr<sim::UsbDevice>()> make;
    const CDeviceSettings* archived = nullptr;  // written back after recognition
  };
  struct Outcome {
    int result = -1;
    bool ended = false;
    int requests = 0;
    int lateRequests = 0;
    int threadsLeft = 0;
  };

  Outcome Run(const Case& c, sim::FaultPlan plan) {
    auto bus = sim::UsbBus::Create();
    sim::BackendScope scope(bus);
    bus->Plug(c.make());
    wizard->m_productId = c.target;
    wizard->GoToPage(PAGE_RECOGNITION);
    wizard->m_recognitionPage.m_returnPage = c.archived != nullptr ? PAGE_FIRMWARE_RESTORE : 0;
    const int threads = platform::RunningThreadCount();
    bus->SetFaultPlan(plan);
    Outcome outcome;
    outcome.result =
        wizard->m_recognitionPage.RecognizeDevice(const_cast<CDeviceSettings*>(c.archived), TRUE);
    outcome.ended = driver.RunUntil([&] { return !wizard->m_busy; }, kRecognitionLimitMs);
    outcome.requests = bus->HostRequests();
    const int delivered = bus->DeliveredRequests();
    driver.RunFor(kQuietAfterMs);
    outcome.lateRequests = bus->DeliveredRequests() - delivered;
    outcome.threadsLeft = platform::RunningThreadCount() - threads;
    wizard->CloseDeviceHandles();
    return outcome;
  }

  void Sweep(const Case& c) {
    SCOPED_TRACE(c.name);
    const Outcome clean = Run(c, {});
    ASSERT_EQ(clean.result, RECOGNITION_OK);
    ASSERT_GT(clean.requests, 0);
    for (const SweptCase& sweptCase : SweptCases(clean.requests)) {
      SCOPED_TRACE(testing::Message() << sweptCase.faultName << " from request " << sweptCase.request << " of "
                                      << clean.requests);
      const Outcome o = Run(c, {sweptCase.fault, sweptCase.request});
      EXPECT_TRUE(o.ended);
      EXPECT_FALSE(wizard->m_busy);
      EXPECT_EQ(o.lateRequests, 0);
      EXPECT_EQ(o.threadsLeft, 0);
      ++swept;
    }
  }

  int swept = 0;
};

TEST_F(RecognitionSweepTest, RecognitionEndsCleanlyWhereverTheDeviceFails) {
  CDeviceSettings archived;
  archived.m_recognizedId = 0x6042;
  archived.m_handsfreeVox = 1;
  archived.m_speedDial[0] = L"12";
  const Case cases[] = {
      {"block product", 0x6042,
       [] { return sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{})); }},
      {"block product, archived record written back", 0x6042,
       [] { return sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{})); },
       &archived},
      {"command product", 0x6838,
       [] { return sim::MakeFamilyDevice(std::make_shared<sim::CommandFamilyPersonality>(sim::CommandFamilyParams{})); }},
      {"helmet through its store", 0x4D10, [] { return sim::MakePsDevice(sim::Family4D10()); }},
  };
  for (const Case& c : cases) Sweep(c);
  RecordProperty("swept_recognitions", swept);
}

// The processes a sweep is shared out to take every case once between them,
// in like shares; a share that names no process of the sweep takes them all.
TEST(SweptCasesTest, TheSharesOfASweepTakeEveryCaseOnce) {
  const char* const before = std::getenv("VARLO_SWEEP_SHARD");
  const std::string kept = before != nullptr ? before : "";
  unsetenv("VARLO_SWEEP_SHARD");
  const auto key = [](const SweptCase& c) { return std::pair(static_cast<int>(c.fault), c.request); };
  std::set<std::pair<int, int>> all;
  for (const SweptCase& c : SweptCases(7)) all.insert(key(c));
  ASSERT_EQ(all.size(), std::size(kSweptFaults) * SweptRequests(7).size());

  std::multiset<std::pair<int, int>> shared;
  for (int shard = 0; shard < 4; ++shard) {
    setenv("VARLO_SWEEP_SHARD", (std::to_string(shard) + "/4").c_str(), 1);
    const std::vector<SweptCase> share = SweptCases(7);
    EXPECT_LE(share.size(), all.size() / 4 + 1);
    EXPECT_GE(share.size(), all.size() / 4);
    for (const SweptCase& c : share) shared.insert(key(c));
  }
  EXPECT_EQ(std::set(shared.begin(), shared.end()), all);
  EXPECT_EQ(shared.size(), all.size());
  for (const char* outside : {"4/4", "-1/4", "1", "x"}) {
    setenv("VARLO_SWEEP_SHARD", outside, 1);
    EXPECT_EQ(SweptCases(7).size(), all.size()) << outside;
  }
  if (before != nullptr) {
    setenv("VARLO_SWEEP_SHARD", kept.c_str(), 1);
  } else {
    unsetenv("VARLO_SWEEP_SHARD");
  }
}

}  // namespace
}  // namespace wizard_test
