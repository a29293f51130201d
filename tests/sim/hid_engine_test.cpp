// The simulator's HID engine seen through the platform's HID calls: the
// enumeration, the three report channels, scripted busy replies and faults,
// handles that outlive their device, and the request log.
#include <atomic>
#include <functional>

#include "device_fixture.h"
#include "platform/device/hid_backend.h"
#include "platform/thread.h"
#include "sim/example_device.h"

namespace {

using simtest::BlockRequest;
using simtest::CommandReport;
using simtest::OpenPath;
using simtest::OpenVendor;
using simtest::PollChunk;

// Personality whose replies come from the `answer` function the test assigns, so one test can
// script both the data and the bus actions of each request; `Answer` only forwards, so `answer`
// must be set before any request reaches the device.
class Scripted final : public sim::Personality {
 public:
  std::function<sim::Reply(const sim::Request&, sim::DeviceControl&)> answer;
  sim::Reply Answer(const sim::Request& request, sim::DeviceControl& control) override {
    return answer(request, control);
  }
};

// Fixture that plugs example devices onto the simulated bus and wraps `WriteFile` and `ReadFile`;
// `m_devices` keeps each plugged device so a test can later hand it back to the bus, as the
// re-enumeration test does with index 0.
class SimHidEngine : public simtest::SimDevices {
 protected:
  // An example device on the bus; its vendor collection is returned.
  std::shared_ptr<sim::HidFunction> Plug(sim::Channel channel = sim::Channel::Block,
                                         WORD productId = sim::kExampleProductId) {
    // The device is kept in `m_devices`, so it stays reachable for bus calls after `Plug` returns;
    // only its vendor collection is handed to the test for scripting.
    auto device = sim::MakeExampleDevice(channel, productId);
    m_bus->Plug(device);
    m_devices.push_back(device);
    return device->VendorFunction();
  }

  // Returns the raw success flag so callers can check `GetLastError` after a refused write; the
  // byte count is only checked when the write succeeded.
  static bool Write(HANDLE h, const std::vector<BYTE>& report) {
    DWORD written = 0;
    const BOOL ok = WriteFile(h, report.data(), static_cast<DWORD>(report.size()), &written, nullptr);
    if (ok) {
      EXPECT_EQ(report.size(), written);
    }
    return ok;
  }
  // The default 67 is the block channel's input report length, and 65 must be passed for the short
  // block channel. The buffer is pre-filled with 0xFF, and a failed read returns an empty vector,
  // so tests test `.empty()` and then `GetLastError`.
  static std::vector<BYTE> Read(HANDLE h, std::size_t size = 67) {
    std::vector<BYTE> reply(size, 0xFF);
    DWORD read = 0;
    if (!ReadFile(h, reply.data(), static_cast<DWORD>(size), &read, nullptr)) return {};
    EXPECT_EQ(size, read);
    return reply;
  }

  std::vector<std::shared_ptr<sim::UsbDevice>> m_devices;
};

// Each example device has two collections, a keyboard-like one (usage page 1, usage 6) as `mi_00`
// and the vendor one as `mi_01`. A device with two HID functions of its own is named
// `col01`/`col02` instead.
TEST_F(SimHidEngine, EnumeratesEveryCollectionInBusOrderWithWindowsPaths) {
  Plug(sim::Channel::Block, 0x7E01);
  Plug(sim::Channel::Command, 0x7E02);
  // The third argument sets the version number, checked as 0x0310 on entry 5, while example
  // devices report 0x0100.
  auto shared = std::make_shared<sim::UsbDevice>(0x7C35, 0x5345, 0x0310);
  shared->AddHid(sim::HidFunctionConfig::Other(0x0C, 0x01, 3, 0));
  shared->AddHid(sim::HidFunctionConfig::Vendor(sim::Channel::ShortBlock));
  m_bus->Plug(shared);

  const auto entries = simtest::ListHid();
  struct Expected {
    const wchar_t* hardware;  // the path's part between the first two '#'
    WORD pid, usagePage, usage, in, out;
  } expected[] = {
      {L"vid_7c35&pid_7e01&mi_00", 0x7E01, 0x01, 0x06, 9, 2},
      {L"vid_7c35&pid_7e01&mi_01", 0x7E01, 0xFF00, 1, 67, 1023},
      {L"vid_7c35&pid_7e02&mi_00", 0x7E02, 0x01, 0x06, 9, 2},
      {L"vid_7c35&pid_7e02&mi_01", 0x7E02, 0xFF00, 1, 62, 62},
      {L"vid_7c35&pid_5345&col01", 0x5345, 0x0C, 1, 3, 0},
      {L"vid_7c35&pid_5345&col02", 0x5345, 0xFF00, 1, 65, 65},
  };
  ASSERT_EQ(std::size(expected), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    const CString& path = entries[i].path;
    EXPECT_EQ(0, path.Find(L"\\\\?\\hid#"));
    // `\\?\hid#` is 8 characters, so the hardware part runs from index 8 to the second '#'.
    // Example: `\\?\hid#vid_7c35&pid_7e01&mi_00#...` gives `vid_7c35&pid_7e01&mi_00`.
    EXPECT_EQ(CString(expected[i].hardware), path.Mid(8, path.Find(L'#', 8) - 8));
    // 39 characters are the '#' plus the 38-character braced GUID that ends every path.
    EXPECT_EQ(CString(L"#{4d1e55b2-f16f-11cf-88cb-001111000030}"), path.Right(39));
    // The program finds the ids by searching "vid_" and "pid_" in the path.
    EXPECT_EQ(0x7C35u, std::wcstoul(path.GetString() + path.Find(L"vid_", 5) + 4, nullptr, 16));
    EXPECT_EQ(expected[i].pid, std::wcstoul(path.GetString() + path.Find(L"pid_") + 4, nullptr, 16));
    EXPECT_EQ(0x7C35, entries[i].attributes.VendorID);
    EXPECT_EQ(expected[i].pid, entries[i].attributes.ProductID);
    EXPECT_EQ(expected[i].usagePage, entries[i].caps.UsagePage);
    EXPECT_EQ(expected[i].usage, entries[i].caps.Usage);
    EXPECT_EQ(expected[i].in, entries[i].caps.InputReportByteLength);
    EXPECT_EQ(expected[i].out, entries[i].caps.OutputReportByteLength);
  }
  EXPECT_EQ(0x0310, entries[5].attributes.VersionNumber);
  EXPECT_EQ(0x0100, entries[0].attributes.VersionNumber);
}

// `ScriptBusy(1, 2)` makes the next command 1 answer busy twice. Byte 2 of each read is the
// status: 1 while busy, then 0 with the real reply.
TEST_F(SimHidEngine, BlockChannelAnswersBusyAsScriptedThenTheReply) {
  auto vendor = Plug();
  vendor->ScriptBusy(1, 2);
  HANDLE h = OpenVendor(sim::kExampleProductId);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  ASSERT_TRUE(Write(h, BlockRequest({1})));
  EXPECT_EQ(1, Read(h)[2]);
  EXPECT_EQ(1, Read(h)[2]);
  const auto reply = Read(h);
  ASSERT_EQ(67u, reply.size());
  EXPECT_EQ((std::vector<BYTE>{1, 1, 0, 2, 5, 1, 7, 3, 0}), std::vector<BYTE>(reply.begin(), reply.begin() + 9));
  // Only that one request was busy.
  ASSERT_TRUE(Write(h, BlockRequest({1})));
  EXPECT_EQ(0, Read(h)[2]);
  CloseHandle(h);
}

// With 60 busy replies scripted, 51 are read, the request is sent again, and 9 more follow. The
// count carries over the resend (51 + 9 = 60) instead of restarting, and only one real reply
// follows, so the next read times out.
TEST_F(SimHidEngine, ARequestSentAgainWhileBusyTakesThePlaceOfTheFirst) {
  auto vendor = Plug();
  vendor->ScriptBusy(1, 60);
  HANDLE h = OpenVendor(sim::kExampleProductId);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  ASSERT_TRUE(Write(h, BlockRequest({1})));
  for (int i = 0; i < 51; ++i) ASSERT_EQ(1, Read(h)[2]) << i;
  ASSERT_TRUE(Write(h, BlockRequest({1})));  // given up waiting: sent again
  for (int i = 0; i < 9; ++i) ASSERT_EQ(1, Read(h)[2]) << i;
  EXPECT_EQ(0, Read(h)[2]);
  EXPECT_TRUE(Read(h).empty());  // one reply for the two requests
  EXPECT_EQ(ERROR_TIMEOUT, GetLastError());
  // Both writes reached the personality even though only one reply came back.
  EXPECT_EQ(2u, vendor->Requests().size());
  CloseHandle(h);
}

// Faults are one-shot: each `FailNext` or `Silence` affects a single use, and the following call
// works normally.
TEST_F(SimHidEngine, BlockChannelFaultsOnDemand) {
  auto vendor = Plug();
  HANDLE h = OpenVendor(sim::kExampleProductId);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);

  vendor->FailNext(sim::HidOp::Write);
  EXPECT_FALSE(Write(h, BlockRequest({1})));
  EXPECT_EQ(ERROR_GEN_FAILURE, GetLastError());
  ASSERT_TRUE(Write(h, BlockRequest({1})));

  vendor->FailNext(sim::HidOp::Read);
  EXPECT_TRUE(Read(h).empty());
  EXPECT_EQ(ERROR_GEN_FAILURE, GetLastError());
  EXPECT_EQ(0, Read(h)[2]);  // the reply waited for the next read

  // The second use of command 3 from now on is refused; the others are answered.
  vendor->RefuseNthUse(3, 2, 0x05);
  // Statuses 0, 5, 0 show that only the second use of command 3 after `RefuseNthUse` is refused
  // with the given code.
  for (BYTE expected : {0x00, 0x05, 0x00}) {
    ASSERT_TRUE(Write(h, BlockRequest({3, 2})));
    EXPECT_EQ(expected, Read(h)[2]);
  }

  // A silenced command leaves the read waiting until its time-out.
  vendor->Silence(1, 1);
  ASSERT_TRUE(Write(h, BlockRequest({1})));
  const std::uint64_t before = platform::Now();
  EXPECT_TRUE(Read(h).empty());
  EXPECT_EQ(ERROR_TIMEOUT, GetLastError());
  // The elapsed time equals the read time-out exactly, so the silent read waits the full
  // `kHidReadTimeoutMs` and no longer.
  EXPECT_EQ(platform::kHidReadTimeoutMs, platform::Now() - before);
  ASSERT_TRUE(Write(h, BlockRequest({1})));
  EXPECT_EQ(0, Read(h)[2]);

  // The refused write was logged but never reached the personality.
  const auto log = vendor->Log();
  // Seven writes were logged: the failed one, one command 1, three command 3, the silenced command
  // 1, and the final command 1. The six delivered ones are the `Requests()`, and three of those
  // carry command 1.
  ASSERT_EQ(7u, log.size());
  EXPECT_FALSE(log[0].delivered);
  EXPECT_TRUE(log[1].delivered);
  EXPECT_EQ(6u, vendor->Requests().size());
  EXPECT_EQ(3, vendor->UseCount(1));
  CloseHandle(h);
}

// On the command channel, requests go out through `SetOutputReport` and replies are polled with
// `GetInputReport`. Byte 0 is report id 2, byte 1 is the data length (0 for an empty poll), and
// data follows.
TEST_F(SimHidEngine, CommandChannelGathersChunksAndRepeatsABusyReplyWhole) {
  auto vendor = Plug(sim::Channel::Command);
  HANDLE h = OpenVendor(sim::kExampleProductId);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // Chunks of 4 then 3 data bytes split the 7-byte reply: 1,0,2,5 and 1,7,3. Together they match
  // bytes 1 to 7 of the block channel's reply. Two empty polls come before the first chunk.
  vendor->SetChunkSizes({4, 3});
  vendor->SetEmptyPolls(2);

  EXPECT_EQ(0, PollChunk(h)[1]);  // nothing asked yet
  auto request = CommandReport(1);
  ASSERT_TRUE(HidD_SetOutputReport(h, request.data(), 62));
  EXPECT_EQ(0, PollChunk(h)[1]);
  EXPECT_EQ(0, PollChunk(h)[1]);
  auto first = PollChunk(h);
  auto second = PollChunk(h);
  EXPECT_EQ((std::vector<BYTE>{2, 4, 1, 0, 2, 5}), std::vector<BYTE>(first.begin(), first.begin() + 6));
  EXPECT_EQ((std::vector<BYTE>{2, 3, 1, 7, 3, 0}), std::vector<BYTE>(second.begin(), second.begin() + 6));
  EXPECT_EQ(0, PollChunk(h)[1]);

  // Busy: a whole reply with status 1, then the real one, without asking again.
  vendor->SetEmptyPolls(0);
  vendor->SetChunkSizes({60});
  // With one 60-byte chunk, the busy reply arrives whole with status 1 at byte 3. The next poll
  // brings the real reply with status 0, and the host does not send the request again.
  vendor->ScriptBusy(3, 1);
  request = CommandReport(3, {4});
  ASSERT_TRUE(HidD_SetOutputReport(h, request.data(), 62));
  EXPECT_EQ((std::vector<BYTE>{2, 60, 3, 1, 0}), [&] { auto c = PollChunk(h); return std::vector<BYTE>(c.begin(), c.begin() + 5); }());
  const auto data = PollChunk(h);
  EXPECT_EQ(60, data[1]);
  EXPECT_EQ(3, data[2]);
  EXPECT_EQ(0, data[3]);

  // A failing poll leaves the buffer as it was.
  vendor->FailNext(sim::HidOp::GetInputReport);
  std::vector<BYTE> chunk(62, 0);
  chunk[0] = 2;
  chunk[1] = 0x77;
  // The caller's buffer keeps 0x77 at byte 1, so a failed poll writes nothing into it.
  EXPECT_FALSE(HidD_GetInputReport(h, chunk.data(), 62));
  EXPECT_EQ(0x77, chunk[1]);
  vendor->FailNext(sim::HidOp::SetOutputReport);
  EXPECT_FALSE(HidD_SetOutputReport(h, request.data(), 62));
  // Only commands 1 and 3 were delivered; the failed `SetOutputReport` never reached the
  // personality.
  EXPECT_EQ(2u, vendor->Requests().size());
  CloseHandle(h);
}

TEST_F(SimHidEngine, ShortBlockChannelUses65ByteReportsWithTheSameScripts) {
  auto vendor = Plug(sim::Channel::ShortBlock);
  HANDLE h = OpenVendor(sim::kExampleProductId);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  // The short block channel's reports are 65 bytes, so the default 1023-byte block request is
  // refused before the device.
  EXPECT_FALSE(Write(h, BlockRequest({1})));  // 1023 bytes do not fit
  EXPECT_EQ(ERROR_INVALID_USER_BUFFER, GetLastError());
  vendor->ScriptBusy(1, 1);
  ASSERT_TRUE(Write(h, BlockRequest({1}, 65)));
  EXPECT_EQ(1, Read(h, 65)[2]);
  const auto reply = Read(h, 65);
  EXPECT_EQ((std::vector<BYTE>{1, 1, 0, 2, 5}), std::vector<BYTE>(reply.begin(), reply.begin() + 5));
  vendor->FailNext(sim::HidOp::Write);
  EXPECT_FALSE(Write(h, BlockRequest({1}, 65)));
  vendor->RefuseNthUse(1, 1, 9);
  ASSERT_TRUE(Write(h, BlockRequest({1}, 65)));
  EXPECT_EQ(9, Read(h, 65)[2]);
  CloseHandle(h);
}

// Size checks come before the device: only the single valid write appears in the log.
TEST_F(SimHidEngine, ReportsOfTheWrongSizeAreRefusedBeforeTheDevice) {
  auto vendor = Plug();
  HANDLE h = OpenVendor(sim::kExampleProductId);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  EXPECT_FALSE(Write(h, BlockRequest({1}, 1022)));
  EXPECT_EQ(ERROR_INVALID_USER_BUFFER, GetLastError());
  ASSERT_TRUE(Write(h, BlockRequest({1})));
  std::vector<BYTE> small(66);
  // `read` is preset to 5 to show that a refused read sets the count to zero.
  DWORD read = 5;
  EXPECT_FALSE(ReadFile(h, small.data(), 66, &read, nullptr));
  EXPECT_EQ(ERROR_INVALID_USER_BUFFER, GetLastError());
  EXPECT_EQ(0u, read);
  EXPECT_FALSE(HidD_SetOutputReport(h, small.data(), 0));
  EXPECT_FALSE(HidD_GetInputReport(h, small.data(), 68));
  EXPECT_EQ(1u, vendor->Log().size());
  std::vector<BYTE> large(100, 0xEE);
  // A larger buffer receives exactly one 67-byte report, and byte 67 keeps its 0xEE fill.
  EXPECT_TRUE(ReadFile(h, large.data(), 100, &read, nullptr));  // one whole report, no more
  EXPECT_EQ(67u, read);
  EXPECT_EQ(0, large[2]);
  EXPECT_EQ(0xEE, large[67]);
  CloseHandle(h);
}

TEST_F(SimHidEngine, TheLogHoldsEachRequestByteForByte) {
  auto vendor = Plug();
  HANDLE h = OpenVendor(sim::kExampleProductId);
  std::vector<BYTE> request = BlockRequest({4, 7, 2, 0x12, 0x34, 0xAB, 0xCD});
  // Byte 1022 is the last byte of the 1023-byte report, so the log is checked to the very end.
  request[1022] = 0x99;
  ASSERT_TRUE(Write(h, request));
  EXPECT_EQ(0, Read(h)[2]);
  auto command = CommandReport(3, {7});
  ASSERT_TRUE(HidD_SetOutputReport(h, command.data(), 62));
  const auto log = vendor->Log();
  ASSERT_EQ(2u, log.size());
  EXPECT_EQ(sim::HidOp::Write, log[0].op);
  EXPECT_EQ(request, log[0].bytes);
  EXPECT_EQ(sim::HidOp::SetOutputReport, log[1].op);
  EXPECT_EQ(command, log[1].bytes);
  // The example stored the block (big-endian words on the block channel).
  ASSERT_TRUE(Write(h, BlockRequest({3, 7})));
  const auto reply = Read(h);
  // The four bytes written with command 4 come back unchanged at reply bytes 5 to 8, followed by
  // zeros.
  EXPECT_EQ((std::vector<BYTE>{7, 29, 0x12, 0x34, 0xAB, 0xCD, 0, 0}), std::vector<BYTE>(reply.begin() + 3, reply.begin() + 11));
  CloseHandle(h);
}

TEST_F(SimHidEngine, ReenumerationInvalidatesOldHandles) {
  Plug();
  const CString oldPath = [] {
    for (const auto& e : simtest::ListHid()) {
      if (e.caps.UsagePage == 0xFF00) return e.path;
    }
    return CString();
  }();
  HANDLE h = OpenPath(oldPath);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  ASSERT_TRUE(Write(h, BlockRequest({1})));
  // From here on, the old handle fails every call with `ERROR_DEVICE_NOT_CONNECTED`, including the
  // read whose reply was pending.
  m_bus->Reenumerate(m_devices[0], {0, 1000, std::nullopt});

  EXPECT_FALSE(Write(h, BlockRequest({1})));
  EXPECT_EQ(ERROR_DEVICE_NOT_CONNECTED, GetLastError());
  EXPECT_TRUE(Read(h).empty());  // the reply left with the device
  EXPECT_EQ(ERROR_DEVICE_NOT_CONNECTED, GetLastError());
  HIDD_ATTRIBUTES attributes;
  EXPECT_FALSE(HidD_GetAttributes(h, &attributes));

  Sleep(1000);  // back, as a new attachment
  EXPECT_FALSE(Write(h, BlockRequest({1})));
  EXPECT_EQ(ERROR_DEVICE_NOT_CONNECTED, GetLastError());
  // The device returns under a new attachment, so the old path no longer opens; a fresh open by
  // product id works. Closing the stale handle still succeeds.
  EXPECT_EQ(INVALID_HANDLE_VALUE, OpenPath(oldPath));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, GetLastError());
  HANDLE fresh = OpenVendor(sim::kExampleProductId);
  ASSERT_NE(INVALID_HANDLE_VALUE, fresh);
  ASSERT_TRUE(Write(fresh, BlockRequest({1})));
  EXPECT_EQ(0, Read(fresh)[2]);
  EXPECT_TRUE(CloseHandle(h));
  CloseHandle(fresh);
}

TEST_F(SimHidEngine, AWaitingReadEndsWhenTheDeviceLeavesOrAReplyIsDue) {
  auto device = std::make_shared<sim::UsbDevice>(0x7C35, 0x7E10);
  auto scripted = std::make_shared<Scripted>();
  // Command 0x50 gives no reply and asks the bus to swap in a device with another product id.
  // Every other command echoes its number after 250 ms.
  scripted->answer = [&](const sim::Request& request, sim::DeviceControl& control) {
    if (request.command == 0x50) {  // "enter the loader": answer, then leave 300 ms later
      control.bus.Replace(control.device, std::make_shared<sim::UsbDevice>(0x7C35, 0x3120), 300, 2000);
      return sim::Reply::None();
    }
    sim::Reply reply = sim::Reply::Done({request.command});
    reply.delayMs = 250;
    return reply;
  };
  device->AddHid(sim::HidFunctionConfig::Vendor(sim::Channel::Block), scripted);
  m_bus->Plug(device);
  HANDLE h = OpenVendor(0x7E10);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);

  std::uint64_t start = platform::Now();
  ASSERT_TRUE(Write(h, BlockRequest({9})));
  EXPECT_EQ(9, Read(h)[3]);
  // The read blocks until the delayed reply is due, 250 ms after the write.
  EXPECT_EQ(250u, platform::Now() - start);

  start = platform::Now();
  ASSERT_TRUE(Write(h, BlockRequest({0x50})));
  EXPECT_TRUE(Read(h).empty());
  EXPECT_EQ(ERROR_DEVICE_NOT_CONNECTED, GetLastError());
  // The waiting read ends with `ERROR_DEVICE_NOT_CONNECTED` when the device leaves, 300 ms later.
  // After 2000 ms, only the replacement device is on the bus.
  EXPECT_EQ(300u, platform::Now() - start);
  Sleep(2000);
  const auto devices = m_bus->Devices();
  ASSERT_EQ(1u, devices.size());
  EXPECT_EQ(0x3120, devices[0]->ProductId());
  CloseHandle(h);
}

// The reader blocks before any request exists. Its first read must finish exactly when the write
// lands, 100 ms in, and its second read must be ended by `CloseHandle` on the main thread with
// `ERROR_OPERATION_ABORTED`.
TEST_F(SimHidEngine, AReadOnAnotherThreadWakesForAWriteAndEndsWhenItsHandleCloses) {
  Plug();
  HANDLE h = OpenVendor(sim::kExampleProductId);
  ASSERT_NE(INVALID_HANDLE_VALUE, h);
  std::atomic<std::uint64_t> readAt{0};
  std::atomic<DWORD> error{0};
  auto reader = platform::StartThread([&] {
    if (Read(h)[2] == 0) readAt = platform::Now();
    if (Read(h).empty()) error = GetLastError();
  });
  Sleep(100);
  ASSERT_TRUE(Write(h, BlockRequest({1})));
  Sleep(1000);
  EXPECT_EQ(100u, readAt.load());
  EXPECT_TRUE(CloseHandle(h));  // the second read gives up
  EXPECT_TRUE(platform::WaitForThread(reader, 1000));
  EXPECT_EQ(ERROR_OPERATION_ABORTED, error.load());
}

TEST_F(SimHidEngine, ClosedAndRefusedHandlesFailEveryCall) {
  auto device = sim::MakeExampleDevice();
  // The keyboard collection refuses opens, yet enumeration still lists it.
  device->HidFunctions()[0]->FailNext(sim::HidOp::Open, -1);  // the keyboard is kept by the system
  m_bus->Plug(device);
  const auto entries = simtest::ListHid();
  ASSERT_EQ(2u, entries.size());  // opened without access for the attributes
  EXPECT_EQ(INVALID_HANDLE_VALUE, OpenPath(entries[0].path));
  EXPECT_EQ(ERROR_ACCESS_DENIED, GetLastError());

  // A handle opened with zero access can be created, but writing through it is denied.
  HANDLE attributesOnly = CreateFileW(entries[1].path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, attributesOnly);
  EXPECT_FALSE(Write(attributesOnly, BlockRequest({1})));
  EXPECT_EQ(ERROR_ACCESS_DENIED, GetLastError());
  CloseHandle(attributesOnly);

  HANDLE h = OpenPath(entries[1].path);
  PHIDP_PREPARSED_DATA preparsed = nullptr;
  ASSERT_TRUE(HidD_GetPreparsedData(h, &preparsed));
  EXPECT_TRUE(HidD_FreePreparsedData(preparsed));
  HIDP_CAPS caps;
  // Once the preparsed data is freed, `HidP_GetCaps` and a second free both reject it, as does a
  // handle passed off as preparsed data.
  EXPECT_EQ(HIDP_STATUS_INVALID_PREPARSED_DATA, HidP_GetCaps(preparsed, &caps));
  EXPECT_FALSE(HidD_FreePreparsedData(preparsed));
  EXPECT_FALSE(HidD_FreePreparsedData(reinterpret_cast<PHIDP_PREPARSED_DATA>(h)));  // not preparsed data
  EXPECT_TRUE(CloseHandle(h));

  HIDD_ATTRIBUTES attributes;
  auto report = CommandReport(1);
  // A closed handle, null and `INVALID_HANDLE_VALUE` are each rejected with
  // `ERROR_INVALID_HANDLE`.
  for (HANDLE bad : {h, static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE}) {
    EXPECT_FALSE(Write(bad, BlockRequest({1})));
    EXPECT_EQ(ERROR_INVALID_HANDLE, GetLastError());
    EXPECT_FALSE(HidD_GetAttributes(bad, &attributes));
    EXPECT_EQ(ERROR_INVALID_HANDLE, GetLastError());
    EXPECT_FALSE(HidD_SetOutputReport(bad, report.data(), 62));
    EXPECT_FALSE(HidD_GetInputReport(bad, report.data(), 62));
    EXPECT_FALSE(HidD_GetPreparsedData(bad, &preparsed));
  }
  // No refused call reached the vendor collection, so its log stays empty.
  EXPECT_TRUE(device->VendorFunction()->Log().empty());
}

}  // namespace
