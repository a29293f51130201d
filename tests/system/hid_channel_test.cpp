// The HID channel against the simulator: finding the vendor interface, the
// block exchanges with their busy replies, the command channel's chunks, and
// every failing branch (write, read, silence, busy for ever, unplugged).
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <memory>
#include <vector>

#include "device/hid_channel.h"
#include "platform/clock.h"
#include "platform/device/hid.h"
#include "platform/file_handle.h"
#include "platform/handles.h"
#include "sim/backends.h"
#include "sim/example_device.h"
#include "sim/hid_function.h"
#include "sim/usb_bus.h"

namespace {

using sim::Channel;
using sim::HidOp;

class HidChannelTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (handle) CloseHandle(handle);
    EXPECT_EQ(handles, platform::OpenHandleCount());
  }

  // Plugs a fresh example device with the channel (unplugging the last one)
  // and opens its vendor interface.
  void Plug(Channel channel) {
    if (handle) CloseHandle(handle);
    handle = nullptr;
    if (device) bus->Unplug(device);
    device = sim::MakeExampleDevice(channel);
    bus->Plug(device);
    vendor = device->VendorFunction();
    handle = OpenHidDevice(sim::kExampleProductId);
    ASSERT_NE(handle, nullptr);
    vendor->ClearLog();
  }

  // The output reports (block writes or command reports) that reached the device.
  int RequestsSent() const {
    const auto log = vendor->Log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const sim::LoggedReport& r) {
      return r.op == HidOp::Write || r.op == HidOp::SetOutputReport;
    }));
  }
  int Polls() const { return vendor->InputPolls(); }

  static std::vector<BYTE> Block(std::vector<BYTE> bytes) {
    std::vector<BYTE> request(kBlockRequestSize, 0);
    request[0] = 1;
    std::copy(bytes.begin(), bytes.end(), request.begin() + 1);
    return request;
  }
  static std::vector<BYTE> Command(BYTE command, std::vector<BYTE> params = {}) {
    std::vector<BYTE> report(kCommandReportSize, 0);
    report[0] = 1;
    report[2] = command;
    std::copy(params.begin(), params.end(), report.begin() + 3);
    return report;
  }

  const int handles = platform::OpenHandleCount();
  platform::VirtualClockScope clock;
  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};
  std::shared_ptr<sim::UsbDevice> device;
  std::shared_ptr<sim::HidFunction> vendor;
  HANDLE handle = nullptr;
};

TEST_F(HidChannelTest, TheVendorCollectionIsFoundPastOtherCollectionsAndTheFirstDeviceWins) {
  // The example device lists a keyboard collection before its vendor one.
  auto first = sim::MakeExampleDevice(Channel::Block);
  auto second = sim::MakeExampleDevice(Channel::Command);
  bus->Plug(first);
  bus->Plug(second);
  wchar_t path[kHidPathChars] = {};
  ASSERT_EQ(FindHidDevicePath(path, kHidPathChars, sim::kExampleProductId), 1);
  HANDLE h = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  HIDD_ATTRIBUTES attributes{};
  PHIDP_PREPARSED_DATA preparsed = nullptr;
  HIDP_CAPS caps{};
  ASSERT_TRUE(HidD_GetAttributes(h, &attributes) && HidD_GetPreparsedData(h, &preparsed));
  HidP_GetCaps(preparsed, &caps);
  HidD_FreePreparsedData(preparsed);
  CloseHandle(h);
  EXPECT_EQ(caps.UsagePage, kVendorUsagePage);
  EXPECT_EQ(caps.Usage, kVendorUsage);
  EXPECT_EQ(caps.OutputReportByteLength, kBlockRequestSize);  // the first device's, on the block channel

  // Only the low 16 bits of the product id count; other ids find nothing.
  EXPECT_EQ(FindHidDevicePath(nullptr, 0, 0x10000 | sim::kExampleProductId), 1);
  EXPECT_EQ(FindHidDevicePath(nullptr, 0, 0x7E02), 0);
  EXPECT_EQ(OpenHidDevice(0x7E02), nullptr);
}

TEST_F(HidChannelTest, ABlockRequestReadsPastBusyRepliesWithoutAskingAgain) {
  Plug(Channel::Block);
  vendor->ScriptBusy(3, 3);
  auto request = Block({3, 2});
  BYTE reply[kBlockReplySize] = {};
  EXPECT_TRUE(HidRequest(&handle, request.data(), reply));
  EXPECT_EQ(reply[2], 0);
  EXPECT_EQ(reply[3], 2);   // the block number
  EXPECT_EQ(reply[4], 29);  // its word count
  EXPECT_EQ(RequestsSent(), 1);
}

TEST_F(HidChannelTest, ABlockRequestSucceedsOnlyWithStatusDone) {
  struct Case {
    const char* name;
    void (*script)(sim::HidFunction&);
    BOOL expected;
    BYTE status;  // reply byte 2 afterwards
  };
  const Case cases[] = {
      {"done", [](sim::HidFunction&) {}, TRUE, 0},
      {"refused", [](sim::HidFunction& f) { f.RefuseNthUse(3, 1, 2); }, FALSE, 2},
      {"write fails", [](sim::HidFunction& f) { f.FailNext(HidOp::Write); }, FALSE, 0xFF},
      {"read fails", [](sim::HidFunction& f) { f.FailNext(HidOp::Read); }, FALSE, 0xFF},
      {"no reply", [](sim::HidFunction& f) { f.Silence(3, 1); }, FALSE, 0xFF},
      // The re-read after a busy reply delivers nothing: the preset stays.
      {"re-read fails",
       [](sim::HidFunction& f) {
         f.ScriptBusy(3, 1);
         f.FailAfter(HidOp::Read, 1);
       },
       FALSE, 0xFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plug(Channel::Block);
    c.script(*vendor);
    auto request = Block({3, 1});
    BYTE reply[kBlockReplySize] = {};
    EXPECT_EQ(HidRequest(&handle, request.data(), reply), c.expected);
    EXPECT_EQ(reply[2], c.status);
  }
}

// A device answers busy once a millisecond, as hardware may: a minute of it
// (a flash erase) is waited out, a device busy for ever is given up once
// the time bound has passed, whatever the number of replies.
TEST_F(HidChannelTest, BlockBusyRepliesAreBoundedByTimeNotByTheirNumber) {
  constexpr int kForever = std::numeric_limits<int>::max();
  constexpr int kMinuteOfReplies = 60000;
  Plug(Channel::Block);
  auto block = Block({3, 1});
  BYTE blockReply[kBlockReplySize] = {};
  vendor->ScriptBusy(3, kMinuteOfReplies, 1);
  EXPECT_TRUE(HidRequest(&handle, block.data(), blockReply));
  vendor->ScriptBusy(3, kForever, 1);
  std::uint64_t start = platform::Now();
  EXPECT_FALSE(HidRequest(&handle, block.data(), blockReply));
  EXPECT_GE(platform::Now() - start, kHidBusyTimeLimitMs);
  EXPECT_LE(platform::Now() - start, kHidBusyTimeLimitMs + 1000);
}

TEST_F(HidChannelTest, CommandBusyRepliesAreBoundedByTimeNotByTheirNumber) {
  constexpr int kForever = std::numeric_limits<int>::max();
  constexpr int kBusyFor110Seconds = 110000 / 5;
  Plug(Channel::Command);
  auto command = Command(1);
  BYTE commandReply[kCommandReportSize] = {};
  // The host asks for the next chunk every 5 ms while the device is busy:
  // 110 s of busy replies is waited out.
  commandReply[1] = 7;
  vendor->ScriptBusy(1, kBusyFor110Seconds, 1);
  EXPECT_EQ(HidCommandTimed(&handle, command.data(), commandReply, kHidQuickTimeoutMs), 0);
  vendor->ScriptBusy(1, kForever, 1);
  commandReply[1] = 7;
  const std::uint64_t start = platform::Now();
  EXPECT_EQ(HidCommandTimed(&handle, command.data(), commandReply, kHidQuickTimeoutMs), -1);
  EXPECT_GE(platform::Now() - start, kHidBusyTimeLimitMs);
  EXPECT_LE(platform::Now() - start, kHidBusyTimeLimitMs + 1000);
}

TEST_F(HidChannelTest, ADeviceBusyForEverFailsTheRequestInsteadOfHangingIt) {
  Plug(Channel::Block);
  vendor->ScriptBusy(3, std::numeric_limits<int>::max(), 1);
  auto request = Block({3, 1});
  BYTE reply[kBlockReplySize] = {};
  EXPECT_FALSE(HidRequest(&handle, request.data(), reply));
  EXPECT_EQ(RequestsSent(), 1);
  // The retry variant asks again now and then, and also gives up in time.
  const std::uint64_t start = platform::Now();
  EXPECT_FALSE(HidRequestWithRetry(&handle, request.data(), reply, kHidRetryBusyLimit));
  EXPECT_LE(platform::Now() - start, kHidBusyTimeLimitMs + 1000);
}

TEST_F(HidChannelTest, TheRetryVariantAsksAgainAfterTheBusyLimitWithItsPauses) {
  Plug(Channel::Block);
  vendor->ScriptBusy(3, 60);  // busy for the first read and 59 re-reads, then for the resent request
  auto request = Block({3, 4});
  BYTE reply[kBlockReplySize] = {};
  const std::uint64_t start = platform::Now();
  EXPECT_TRUE(HidRequestWithRetry(&handle, request.data(), reply, kHidRetryBusyLimit));
  EXPECT_EQ(RequestsSent(), 2);  // sent again after the 51st busy re-read
  EXPECT_EQ(reply[3], 4);
  EXPECT_GE(platform::Now() - start, 51u * 100u);  // 100 ms after each re-read
}

TEST_F(HidChannelTest, TheShortBlockChannelCarries65ByteReports) {
  Plug(Channel::ShortBlock);
  std::vector<BYTE> request(kShortReportSize, 0);
  request[0] = 1;
  request[1] = 1;
  BYTE reply[kShortReportSize] = {};
  EXPECT_TRUE(HidRequest65(&handle, request.data(), reply));
  EXPECT_EQ((std::vector<BYTE>(reply + 3, reply + 8)), (std::vector<BYTE>{2, 5, 1, 7, 3}));
  EXPECT_TRUE(HidWriteRequest65(&handle, request.data()));
  EXPECT_TRUE(HidReadStatus65(&handle));
}

TEST_F(HidChannelTest, WordsAreSwappedOnlyAsFarAsTheirCountAndTheReportGo) {
  BYTE reply[kBlockReplySize] = {};
  reply[4] = 2;
  for (int i = 5; i < kBlockReplySize; ++i) reply[i] = static_cast<BYTE>(i);
  SwapReplyWords(reply);
  EXPECT_EQ((std::vector<BYTE>(reply + 5, reply + 11)), (std::vector<BYTE>{6, 5, 8, 7, 9, 10}));

  reply[4] = 200;  // more words than the reply holds: all 31 of them, no further
  SwapReplyWords(reply);
  EXPECT_EQ((std::vector<BYTE>(reply + 5, reply + 9)), (std::vector<BYTE>{5, 6, 7, 8}));
  EXPECT_EQ(reply[65], 66);
  EXPECT_EQ(reply[66], 65);

  std::vector<BYTE> request(kBlockRequestSize, 0xAB);
  request[3] = 255;
  request[4] = 1;
  request[5] = 2;
  SwapRequestWords(request.data());
  EXPECT_EQ(request[4], 2);
  EXPECT_EQ(request[5], 1);
}

TEST_F(HidChannelTest, ACommandReportIsMarkedAndItsReplyGatheredFromChunks) {
  Plug(Channel::Command);
  vendor->SetChunkSizes({4, 3});
  vendor->SetEmptyPolls(5);
  auto request = Command(1);
  BYTE reply[kCommandReportSize] = {};
  EXPECT_TRUE(HidCommand(&handle, request.data(), reply));
  const auto sent = vendor->Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][1], 0x3C);
  EXPECT_EQ(reply[0], 2);
  EXPECT_EQ(reply[1], 7);
  EXPECT_EQ(reply[2], 1);
  EXPECT_EQ(reply[3], 0);
  EXPECT_EQ((std::vector<BYTE>(reply + 4, reply + 9)), (std::vector<BYTE>{2, 5, 1, 7, 3}));

  // A command outside the reply table is never sent.
  auto unknown = Command(0x20);
  EXPECT_FALSE(HidCommand(&handle, unknown.data(), reply));
  EXPECT_EQ(vendor->Requests().size(), 1u);
}

TEST_F(HidChannelTest, TheReadersCheckTheEchoWhereTheyShould) {
  Plug(Channel::Command);
  auto request = Command(1);
  BYTE reply[kCommandReportSize] = {};
  vendor->ScriptEcho(1, 9);
  EXPECT_FALSE(HidCommand(&handle, request.data(), reply));

  vendor->ScriptEcho(1, 9);
  reply[1] = 7;
  EXPECT_EQ(HidCommandTimed(&handle, request.data(), reply, kHidQuickTimeoutMs), -1);

  // The plain reader takes any echo: report id 2 and status 0 are enough.
  vendor->ScriptEcho(1, 9);
  ASSERT_EQ(HidSendCommandReport(&handle, request.data()), 0);
  std::fill(std::begin(reply), std::end(reply), 0);
  reply[1] = 7;
  EXPECT_EQ(HidReadCommandReply(&handle, reply, kHidReplyPolls), 0);
  EXPECT_EQ(reply[2], 9);
}

TEST_F(HidChannelTest, CommandRepliesFailOnOverrunStatusAndSilence) {
  Plug(Channel::Command);
  auto request = Command(1);
  BYTE reply[kCommandReportSize] = {};
  // More bytes arrive than the caller expects.
  ASSERT_EQ(HidSendCommandReport(&handle, request.data()), 0);
  reply[1] = 3;
  EXPECT_EQ(HidReadCommandReply(&handle, reply, kHidReplyPolls), -1);
  // A refused command.
  vendor->RefuseNthUse(1, 1, 2);
  EXPECT_FALSE(HidCommand(&handle, request.data(), reply));
  // Busy is a failure for HidCommand.
  vendor->ScriptBusy(1, 1);
  EXPECT_FALSE(HidCommand(&handle, request.data(), reply));
  // The send fails.
  vendor->FailNext(HidOp::SetOutputReport);
  EXPECT_FALSE(HidCommand(&handle, request.data(), reply));
  vendor->FailNext(HidOp::SetOutputReport);
  reply[1] = 7;
  EXPECT_EQ(HidCommandTimed(&handle, request.data(), reply, kHidQuickTimeoutMs), -1);
}

TEST_F(HidChannelTest, PollLimitsAreKept) {
  Plug(Channel::Command);
  auto request = Command(1);
  BYTE reply[kCommandReportSize] = {};
  vendor->Silence(1);
  vendor->ClearLog();
  reply[1] = 7;
  EXPECT_EQ(HidCommandTimed(&handle, request.data(), reply, kHidQuickTimeoutMs), -1);
  EXPECT_EQ(Polls(), kHidQuickTimeoutMs / 5);

  vendor->ClearLog();
  EXPECT_FALSE(HidCommand(&handle, request.data(), reply));
  EXPECT_EQ(Polls(), 10000);

  vendor->ClearLog();
  ASSERT_EQ(HidSendCommandReport(&handle, request.data()), 0);
  reply[1] = 7;
  EXPECT_EQ(HidReadCommandReply(&handle, reply, kHidReplyPolls), -1);
  EXPECT_EQ(Polls(), kHidReplyPolls);
}

TEST_F(HidChannelTest, ATimedCommandWaitsOutBusyRepliesWithoutSendingAgain) {
  Plug(Channel::Command);
  vendor->ScriptBusy(1, 2);
  auto request = Command(1);
  BYTE reply[kCommandReportSize] = {};
  reply[1] = 7;
  EXPECT_EQ(HidCommandTimed(&handle, request.data(), reply, kHidQuickTimeoutMs), 0);
  EXPECT_EQ(RequestsSent(), 1);
  EXPECT_EQ(reply[4], 2);

  // Busy for ever: the gathering restarts, but not without end.
  vendor->ScriptBusy(1, std::numeric_limits<int>::max(), 1);
  reply[1] = 7;
  EXPECT_EQ(HidCommandTimed(&handle, request.data(), reply, kHidQuickTimeoutMs), -1);
}

TEST_F(HidChannelTest, ADeviceUnpluggedBetweenRequestAndReplyFailsTheExchange) {
  Plug(Channel::Block);
  auto request = Block({3, 1});
  ASSERT_TRUE(HidWriteRequest(&handle, request.data()));
  bus->Unplug(device);
  EXPECT_FALSE(HidReadStatus(&handle));
  BYTE reply[kBlockReplySize] = {};
  EXPECT_FALSE(HidRequest(&handle, request.data(), reply));
  HANDLE none = nullptr;
  EXPECT_FALSE(HidRequest(&none, request.data(), reply));
}

}  // namespace
