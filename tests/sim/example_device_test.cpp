// The example personality end to end, the way the program reaches a device:
// list the HID interfaces, pick the maker's vendor collection, open it, write
// a request and read the reply.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "device_fixture.h"
#include "platform/diagnostics.h"
#include "sim/example_device.h"

namespace {

using simtest::BlockRequest;
using simtest::CommandReport;
using simtest::PollChunk;

using SimExampleDevice = simtest::SimDevices;

// Finds and opens the vendor collection of product `productId`, skipping
// (and closing) the device's other collections.
HANDLE FindAndOpen(WORD productId) {
  GUID hidGuid;
  HidD_GetHidGuid(&hidGuid);
  // Lists only the HID interfaces that are present. The list is freed after the loop whether or
  // not a match was found.
  HDEVINFO list = SetupDiGetClassDevsW(&hidGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  HANDLE found = nullptr;
  SP_DEVICE_INTERFACE_DATA data;
  data.cbSize = sizeof data;
  // The loop ends at the first vendor collection found or when enumeration runs out. If there is
  // no match, the function returns nullptr rather than INVALID_HANDLE_VALUE.
  for (DWORD index = 0; !found && SetupDiEnumDeviceInterfaces(list, nullptr, &hidGuid, index, &data); ++index) {
    DWORD size = 0;
    // The first call only reports the detail size, because no buffer is given.
    SetupDiGetDeviceInterfaceDetailW(list, &data, nullptr, 0, &size, nullptr);
    std::vector<BYTE> storage(size);
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
    // cbSize must be the fixed struct size, not the buffer size, or the detail call rejects the
    // buffer.
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (!SetupDiGetDeviceInterfaceDetailW(list, &data, detail, size, nullptr, nullptr)) continue;
    HANDLE h = CreateFileW(detail->DevicePath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) continue;
    HIDD_ATTRIBUTES attributes;
    // Zeroed so that a device of another vendor or product, or one without preparsed data, fails
    // the usage test and is closed.
    HIDP_CAPS caps{};
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (HidD_GetAttributes(h, &attributes) && attributes.VendorID == 0x7C35 && attributes.ProductID == productId &&
        HidD_GetPreparsedData(h, &preparsed)) {
      HidP_GetCaps(preparsed, &caps);
      // Preparsed data is freed as soon as the caps have been read.
      HidD_FreePreparsedData(preparsed);
    }
    if (caps.UsagePage == 0xFF00 && caps.Usage == 1) found = h;
    else CloseHandle(h);
  }
  SetupDiDestroyDeviceInfoList(list);
  return found;
}

TEST_F(SimExampleDevice, BlockChannelRequestsAndRepliesEndToEnd) {
  m_bus->Plug(sim::MakeExampleDevice());
  HANDLE h = FindAndOpen(sim::kExampleProductId);
  ASSERT_NE(nullptr, h);

  BYTE reply[67];
  DWORD done = 0;
  // Block write: block 2, two words, big-endian.
  auto request = BlockRequest({4, 2, 2, 0x01, 0x02, 0xA0, 0xB0});
  // The whole 1023-byte output report is written: the request bytes plus zero padding.
  ASSERT_TRUE(WriteFile(h, request.data(), 1023, &done, nullptr));
  ASSERT_TRUE(ReadFile(h, reply, sizeof reply, &done, nullptr));
  // Byte 2 is the status, and 0 means the write was accepted.
  EXPECT_EQ(0, reply[2]);

  // Block read of block 2: block number, word count, the words.
  request = BlockRequest({3, 2});
  ASSERT_TRUE(WriteFile(h, request.data(), 1023, &done, nullptr));
  ASSERT_TRUE(ReadFile(h, reply, sizeof reply, &done, nullptr));
  EXPECT_EQ(67u, done);
  // Report id 1, command 3, status 0, block 2, a word count of 29, then the two words that were
  // written, followed by zeros.
  EXPECT_EQ((std::vector<BYTE>{1, 3, 0, 2, 29, 0x01, 0x02, 0xA0, 0xB0, 0, 0}), std::vector<BYTE>(reply, reply + 11));

  // An unknown command is refused.
  request = BlockRequest({0x20});
  ASSERT_TRUE(WriteFile(h, request.data(), 1023, &done, nullptr));
  ASSERT_TRUE(ReadFile(h, reply, sizeof reply, &done, nullptr));
  // Status 2 marks the refusal.
  EXPECT_EQ(2, reply[2]);
  EXPECT_TRUE(CloseHandle(h));
}

TEST_F(SimExampleDevice, TheTraceRecordsEveryExchangeByteForByte) {
  const std::string path = ::testing::TempDir() + "varlo-hid-trace.txt";
  // Removes any trace left by an earlier run, so the searches below see only this run.
  std::remove(path.c_str());
  ASSERT_TRUE(platform::StartTrace(path));
  m_bus->Plug(sim::MakeExampleDevice());
  HANDLE h = FindAndOpen(sim::kExampleProductId);
  ASSERT_NE(nullptr, h);
  BYTE reply[67];
  DWORD done = 0;
  const auto request = BlockRequest({3, 2});
  ASSERT_TRUE(WriteFile(h, request.data(), 1023, &done, nullptr));
  ASSERT_TRUE(ReadFile(h, reply, sizeof reply, &done, nullptr));
  CloseHandle(h);
  platform::StopTrace();
  // Written after StopTrace, so it must not reach the file.
  platform::Trace("hid", "not written once the trace stopped");

  std::ifstream file(path);
  const std::string trace((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  // The request's zero padding is counted, not written.
  EXPECT_NE(trace.find("hid: 0x7E01/0xFF00 write [1023] 01 03 02 (+1020 zero bytes)\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("hid: 0x7E01/0xFF00 read [67] 01 03 00 02"), std::string::npos) << trace;
  EXPECT_NE(trace.find("hid: 0x7E01/0xFF00 closed"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("not written"), std::string::npos);
}

TEST_F(SimExampleDevice, CommandChannelRequestsAndRepliesEndToEnd) {
  m_bus->Plug(sim::MakeExampleDevice(sim::Channel::Command));
  HANDLE h = FindAndOpen(sim::kExampleProductId);
  ASSERT_NE(nullptr, h);

  // Block write: block 5, 29 little-endian words.
  std::vector<BYTE> words(58, 0);
  // The first and last words are set so that both ends of the block are checked: 58 bytes make 29
  // words, low byte first.
  words[0] = 0x34;
  words[1] = 0x12;
  words[56] = 0xEF;
  words[57] = 0xBE;
  std::vector<BYTE> params{5};
  params.insert(params.end(), words.begin(), words.end());
  auto request = CommandReport(4, params);
  // The command channel takes 62-byte output reports.
  ASSERT_TRUE(HidD_SetOutputReport(h, request.data(), 62));
  auto chunk = PollChunk(h);
  // Chunk byte 1 is the payload length, here 2: command 4 and status 0.
  EXPECT_EQ((std::vector<BYTE>{2, 2, 4, 0}), std::vector<BYTE>(chunk.begin(), chunk.begin() + 4));

  // Block read: echo, status and the 58 bytes, in one chunk of 60.
  request = CommandReport(3, {5});
  ASSERT_TRUE(HidD_SetOutputReport(h, request.data(), 62));
  chunk = PollChunk(h);
  // 60 payload bytes, which is the command, the status and the 58 block bytes, all in one chunk.
  EXPECT_EQ(60, chunk[1]);
  EXPECT_EQ(3, chunk[2]);
  EXPECT_EQ(0, chunk[3]);
  EXPECT_EQ(words, std::vector<BYTE>(chunk.begin() + 4, chunk.end()));
  EXPECT_TRUE(CloseHandle(h));
}

}  // namespace
