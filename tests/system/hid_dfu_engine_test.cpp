// The HID DFU engine object: its error texts, Disconnect with and without a
// running worker, the worker thread's start, stop and wait, and the program's
// two globals.
#include "firmware/hid_dfu_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <type_traits>

#include "platform/clock.h"
#include "platform/last_error.h"

namespace {

static_assert(!std::is_copy_constructible_v<CHidDfuEngine> && !std::is_copy_assignable_v<CHidDfuEngine>);
static_assert(!std::is_copy_constructible_v<CHandleHolder> && !std::is_copy_assignable_v<CHandleHolder>);

// An engine whose worker runs until it is asked to stop, or, when it does not
// obey, until the test releases it.
class TestEngine : public CHidDfuEngine {
 public:
  explicit TestEngine(bool obeysStop = true) : m_obeysStop(obeysStop) {}
  ~TestEngine() override {
    release = true;
    Stop(0);
  }

  void StartAndWaitForRun() {
    ASSERT_TRUE(Start());
    while (!started) Sleep(1);
  }

  std::atomic<bool> started{false};
  std::atomic<bool> release{false};

 protected:
  void Run() override {
    started = true;
    while (!release && !(m_obeysStop && (!KeepRunning() || StopRequested()))) Sleep(1);
  }

 private:
  const bool m_obeysStop;
};

// A worker that ignores every stop request and ends after 1500 ms of the
// clock. Its object is gone by then (the base's destructor is waiting), so
// after its pause it touches only what lives outside it.
std::atomic<bool> g_slowWorkerEnded{false};

class SlowWorker : public Threadable {
 public:
  std::atomic<bool> started{false};

 protected:
  void Run() override {
    started = true;
    Sleep(1500);
    g_slowWorkerEnded = true;
  }
};

HANDLE OpenTestHandle() { return platform::RegisterHandle(std::make_shared<platform::HandleObject>()); }

TEST(HidDfuEngineTest, EveryCodeSetsItsTextAndComesBack) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {0, ""},
      {-1, "Invalid sequence (hidDfuConnect must be called first)"},
      {-2, "Failed to connect to device"},
      {-3, "Failed to open file"},
      {-4, "Failed to write to file"},
      {-5, "File format is invalid"},
      {-6, "File CRC is incorrect"},
      {-7, "File read failed"},
      {-8, "Upgrade failed"},
      {-9, "Device reset failed"},
      {-10, "Out of memory"},
      {-11, "Invalid parameter"},
      {-12, "Driver operation failed"},
      {-13, "Operation failed to start"},
      {-14, "Busy, operation in progress"},
      {-15, "Failed to clear device status"},
      {-16, "Device firmware is corrupt"},
      {-17, "Unknown error code"},
      {-18, "Unknown error code"},
      {-19, "Unknown error code"},
      {-20, "Unknown error"},
      {1, "Unknown error code"},
      {0x7FFFFFFF, "Unknown error code"},
  };
  CHidDfuEngine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    engine.SetLastError(-3);  // a text every case must replace
    EXPECT_EQ(engine.SetLastError(c.code), c.code);
    EXPECT_EQ(engine.LastErrorText(), c.text);
  }
}

TEST(HidDfuEngineTest, DisconnectWithoutADeviceClosesNothing) {
  const int handles = platform::OpenHandleCount();
  CHidDfuEngine engine;
  ::SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(engine.Disconnect(), 0);
  EXPECT_EQ(::GetLastError(), ERROR_SUCCESS);  // no CloseHandle on the invalid handle
  EXPECT_EQ(engine.m_device, INVALID_HANDLE_VALUE);
  EXPECT_EQ(engine.LastErrorText(), "");
  EXPECT_EQ(platform::OpenHandleCount(), handles);
}

TEST(HidDfuEngineTest, DisconnectClosesTheDeviceOnce) {
  CHidDfuEngine engine;
  const HANDLE device = OpenTestHandle();
  engine.m_device = device;
  EXPECT_EQ(engine.Disconnect(), 0);
  EXPECT_EQ(platform::FindHandle(device), nullptr);
  EXPECT_EQ(engine.m_device, INVALID_HANDLE_VALUE);
  ::SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(engine.Disconnect(), 0);
  EXPECT_EQ(::GetLastError(), ERROR_SUCCESS);
}

TEST(HidDfuEngineTest, WithoutAThreadWaitAndStopEndAtOnce) {
  TestEngine engine;
  EXPECT_FALSE(engine.IsRunning());
  EXPECT_TRUE(engine.Wait(0));
  EXPECT_TRUE(engine.KeepRunning());
  EXPECT_FALSE(engine.StopRequested());
  EXPECT_TRUE(engine.Stop(0));
  EXPECT_FALSE(engine.KeepRunning());
  EXPECT_TRUE(engine.StopRequested());
  EXPECT_FALSE(engine.started);
}

TEST(HidDfuEngineTest, ARunningWorkerKeepsTheDeviceUntilItIsStopped) {
  TestEngine engine;
  const HANDLE device = OpenTestHandle();
  engine.m_device = device;
  engine.StartAndWaitForRun();
  EXPECT_TRUE(engine.IsRunning());
  EXPECT_FALSE(engine.Start());

  EXPECT_EQ(engine.Disconnect(), -14);
  EXPECT_EQ(engine.LastErrorText(), "Busy, operation in progress");
  EXPECT_NE(platform::FindHandle(device), nullptr);
  EXPECT_EQ(engine.m_device, device);

  // A request while the worker runs only clears keep running.
  EXPECT_TRUE(engine.Stop(0));
  EXPECT_FALSE(engine.KeepRunning());
  EXPECT_FALSE(engine.StopRequested());
  EXPECT_FALSE(engine.IsRunning());
  EXPECT_TRUE(engine.Wait(0));

  EXPECT_EQ(engine.Disconnect(), 0);
  EXPECT_EQ(platform::FindHandle(device), nullptr);
}

TEST(HidDfuEngineTest, StopGivesUpOnAWorkerThatDoesNotEnd) {
  TestEngine engine(false);
  engine.StartAndWaitForRun();
  EXPECT_FALSE(engine.Stop(20));
  EXPECT_TRUE(engine.IsRunning());
  EXPECT_FALSE(engine.Wait(20));
  EXPECT_EQ(engine.Disconnect(), -14);

  engine.release = true;
  EXPECT_TRUE(engine.Wait(0));
  EXPECT_FALSE(engine.IsRunning());
  EXPECT_TRUE(engine.Wait(0));
}

TEST(HidDfuEngineTest, TheDestructorWaitsForAWorkerThatOutlastsItsStop) {
  platform::VirtualClockScope clock;
  g_slowWorkerEnded = false;
  {
    SlowWorker worker;
    ASSERT_TRUE(worker.Start());
    while (!worker.started) Sleep(1);
  }
  EXPECT_TRUE(g_slowWorkerEnded);
  EXPECT_GE(GetTickCount64(), 1500u);
}

TEST(HidDfuEngineTest, TheProgramsGlobalsHoldNoHandle) {
  EXPECT_EQ(g_hidDfuEngine.m_device, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(g_hidDfuEngine.IsRunning());
  EXPECT_EQ(g_hidDfuHandle.m_handle, nullptr);
}

}  // namespace
