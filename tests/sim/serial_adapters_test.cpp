/*
 * Exercises the simulated serial-adapter backend through the platform adapter calls. The fixture
 * makes a SimulatedSerialAdapters, installs it as the backend before each test and clears the
 * backend afterwards. Tests plug and unplug adapters on m_adapters, then open, read COM port
 * numbers and close through the platform functions. One test plays each outcome of open-then-read
 * from a table. The other shows that open indexes follow plug order, and that unplugging under an
 * open handle makes port reads fail with FT_IO_ERROR while close still succeeds.
 */
#include "sim/serial_adapters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SimSerialAdapters : public ::testing::Test {
 protected:
  // The backend is installed before any platform call and reset to null afterwards, so one test's
  // adapters never reach the next test, whose fixture makes a new simulated set.
  void SetUp() override { platform::SetSerialAdapterBackend(m_adapters); }
  void TearDown() override { platform::SetSerialAdapterBackend(nullptr); }

  // Opens adapter 0 and reads its port the way the loader route does.
  static FT_STATUS ReadPort(LONG& port, FT_STATUS& openStatus) {
    // -1 is written first so that an open that fails leaves -1, which the "no adapter" and
    // "refuses to open" rows expect.
    port = -1;
    FT_HANDLE handle = nullptr;
    openStatus = platform::SerialAdapterOpen(0, &handle);
    if (openStatus != FT_OK) return openStatus;
    const FT_STATUS status = platform::SerialAdapterGetComPortNumber(handle, &port);
    // Close runs even when the port read failed, which is why every case can expect
    // OpenSerialAdapterCount back at 0.
    platform::SerialAdapterClose(handle);
    return status;
  }

  std::shared_ptr<sim::SimulatedSerialAdapters> m_adapters = std::make_shared<sim::SimulatedSerialAdapters>();
};

TEST_F(SimSerialAdapters, PlaysEveryOutcomeOfTheAdapterSteps) {
  const struct {
    const char* what;
    bool plugged;
    sim::SimulatedSerialAdapter adapter;
    FT_STATUS open, read;
    LONG port;
  } cases[] = {
      {"no adapter", false, {}, FT_DEVICE_NOT_FOUND, FT_DEVICE_NOT_FOUND, -1},
      {"port 7", true, {7}, FT_OK, FT_OK, 7},
      {"no port shown", true, {-1}, FT_OK, FT_OK, -1},
      {"refuses to open", true, {7, FT_DEVICE_NOT_OPENED}, FT_DEVICE_NOT_OPENED, FT_DEVICE_NOT_OPENED, -1},
      {"port unreadable", true, {7, FT_OK, FT_IO_ERROR}, FT_OK, FT_IO_ERROR, -1},
  };
  for (const auto& c : cases) {
    // Without a plug, index 0 names no adapter and the open reports FT_DEVICE_NOT_FOUND.
    const int id = c.plugged ? m_adapters->Plug(c.adapter) : 0;
    LONG port = 0;
    FT_STATUS open = FT_OK;
    EXPECT_EQ(ReadPort(port, open), c.read) << c.what;
    EXPECT_EQ(open, c.open) << c.what;
    EXPECT_EQ(port, c.port) << c.what;
    EXPECT_EQ(platform::OpenSerialAdapterCount(), 0) << c.what;
    // Unplugging after each case leaves index 0 free for the next case's adapter.
    if (c.plugged) m_adapters->Unplug(id);
  }
}

TEST_F(SimSerialAdapters, IndexFollowsPlugOrderAndUnplugEndsTheHandle) {
  const int first = m_adapters->Plug({4});
  m_adapters->Plug({9});
  FT_HANDLE handle = nullptr;
  ASSERT_EQ(platform::SerialAdapterOpen(1, &handle), FT_OK);
  LONG port = 0;
  EXPECT_EQ(platform::SerialAdapterGetComPortNumber(handle, &port), FT_OK);
  EXPECT_EQ(port, 9);
  // Adapter 9 becomes index 0 once the first leaves, and it is open already.
  m_adapters->Unplug(first);
  FT_HANDLE other = nullptr;
  // A second open of an adapter that is already open is refused rather than given a second handle.
  EXPECT_EQ(platform::SerialAdapterOpen(0, &other), FT_DEVICE_NOT_OPENED);
  EXPECT_EQ(platform::SerialAdapterClose(handle), FT_OK);

  ASSERT_EQ(platform::SerialAdapterOpen(0, &handle), FT_OK);
  // The test takes the second Plug's id to be first + 1.
  m_adapters->Unplug(first + 1);
  // Reads through a handle whose adapter was unplugged fail with FT_IO_ERROR, yet close still
  // returns FT_OK.
  EXPECT_EQ(platform::SerialAdapterGetComPortNumber(handle, &port), FT_IO_ERROR);
  EXPECT_EQ(platform::SerialAdapterClose(handle), FT_OK);
}

}  // namespace
