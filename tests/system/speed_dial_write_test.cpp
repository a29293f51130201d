// The speed-dial numbers: what a field keeps, and the write against
// simulated devices on each route, byte for byte and read back as
// recognition reads it.
#include "device/speed_dial_write.h"

#include <gtest/gtest.h>

#include <vector>

#include "device/device_scans.h"
#include "device/hid_channel.h"
#include "device/hid_recognition.h"
#include "device/ps_settings_transfer.h"
#include "device/ps_store.h"
#include "model/ps_rules.h"
#include "model/speed_dial_routes.h"
#include "platform/handles.h"
#include "sim/backends.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
#include "sim/dfu_function.h"
#include "sim/hid_function.h"
#include "sim/hid_image_device.h"
#include "sim/ps_devices.h"
#include "sim/ps_key_store.h"
#include "sim/usb_bus.h"

namespace speed_dial_write_test {
namespace {

using Bytes = std::vector<BYTE>;

// Only digits 0 to 9, '#', '*' and '+' are kept. Blanks, brackets, dashes, letters and digits of
// another script are dropped, so "12-34-56" becomes "123456" and an input with nothing valid
// becomes empty.
TEST(SpeedDialNumbers, OnlyDigitsHashStarAndPlusAreKept) {
  struct Case {
    const wchar_t* typed;
    const wchar_t* kept;
  } cases[] = {
      {L"123a", L"123"}, {L"+12 (3) 4", L"+1234"}, {L"#*+0123456789", L"#*+0123456789"}, {L"", L""},
      {L"١٢٣", L""},     {L"12-34-56", L"123456"},
  };
  // The typed input is printed as UTF-8 on failure, so the failing case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(FilterSpeedDialNumber(c.typed), CString(c.kept)) << CString(c.typed).ToUtf8();
}

// The first, second and third firmware versions are all set to the same value; tests change one
// afterwards to see whether a route checks it. numbers must hold kSpeedDialCount entries.
CDeviceSettings Record(int productId, FirmwareVersion version, std::vector<CString> numbers) {
  CDeviceSettings s;
  s.m_recognizedId = productId;
  s.m_firmware = s.m_secondFirmware = s.m_thirdFirmware = version;
  for (int i = 0; i < kSpeedDialCount; ++i) s.m_speedDial[i] = numbers[static_cast<std::size_t>(i)];
  return s;
}

// A word block as it travels: {1, 4, block, count, 20 words high byte first}.
Bytes WordBlock(BYTE block, const CString& number, int count) {
  // Word i occupies bytes 4+2i and 5+2i, high byte first, and only the low byte gets the
  // character. For "#9", r[5] is '#', r[7] is '9' and r[4] and r[6] stay 0. The count is passed
  // separately because routes send an empty number as count 1 or count 0.
  Bytes r(kBlockRequestSize, 0);
  r[0] = 1;
  r[1] = 4;
  r[2] = block;
  r[3] = static_cast<BYTE>(count);
  for (int i = 0; i < number.GetLength(); ++i) r[5 + 2 * i] = static_cast<BYTE>(number[i]);
  return r;
}

// A command report as it travels: {1, 0x3C, 4, block, the text, 0...}.
Bytes TextReport(BYTE block, const char* number) {
  // The text starts at byte 4, one byte per character and with no length field; the rest of the
  // report stays zero, so an empty number is a report with only its header.
  Bytes r(kCommandReportSize, 0);
  r[0] = 1;
  r[1] = 0x3C;
  r[2] = 4;
  r[3] = block;
  for (int i = 0; number[i] != 0; ++i) r[4 + i] = static_cast<BYTE>(number[i]);
  return r;
}

// Block writes carry their command at byte 1, and command reports carry it at byte 2 because byte
// 1 there is 0x3C. Callers pass the matching offset, and requests too short to hold it are
// skipped.
std::vector<Bytes> WritesOf(const sim::HidFunction& function, BYTE command, std::size_t commandByte) {
  std::vector<Bytes> writes;
  for (const Bytes& request : function.Requests()) {
    if (request.size() > commandByte && request[commandByte] == command) writes.push_back(request);
  }
  return writes;
}

class SpeedDialWriteTest : public ::testing::Test {
 protected:
  // Each test gets a fresh simulated bus, so devices plugged in one test are never seen by
  // another.
  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};

  // The write on the interfaces the recognition left open on the product
  // (none for a product reached through its store).
  bool Write(int productId, const CDeviceSettings& recorded, const CDeviceSettings& working, int usbStatus = 0) {
    // Both handles start null and OpenProductInterfaces fills the ones it opens. Only the non-null
    // ones are closed, so a product reached through its store passes two null handles to the
    // write.
    HANDLE handles[2] = {};
    OpenProductInterfaces(productId, &handles[0], &handles[1]);
    // usbStatus defaults to 0; the store test passes the USB product it expects or a different
    // one.
    const bool written = WriteSpeedDialNumbers({productId, usbStatus, &handles[0], &handles[1]}, recorded, working);
    for (HANDLE h : handles) {
      if (h != nullptr) CloseHandle(h);
    }
    return written;
  }
};

TEST_F(SpeedDialWriteTest, WordBlocksCountTheCharactersAndAnEmptyNumberAsOneWord) {
  sim::BlockFamilyParams params;
  params.productId = 0x3136;
  params.version = {1, 2, 0, 0, 0};
  auto personality = std::make_shared<sim::BlockFamilyPersonality>(params);
  auto device = sim::MakeFamilyDevice(personality);
  bus->Plug(device);
  // recorded holds the numbers as read on recognition and working holds the edited ones; both
  // carry the same firmware, so the version check passes.
  const CDeviceSettings recorded = Record(0x3136, {1, 2, 0, 0, 0}, {L"", L"", L""});
  const CDeviceSettings working = Record(0x3136, {1, 2, 0, 0, 0}, {L"12345", L"", L"#9"});
  ASSERT_TRUE(Write(0x3136, recorded, working));
  // Blocks 0x5A to 0x5C take the three numbers in order. The empty second number is still sent, as
  // one word with count 1.
  EXPECT_EQ(WritesOf(*device->HidFunctions().back(), 4, 1),
            (std::vector<Bytes>{WordBlock(0x5A, L"12345", 5), WordBlock(0x5B, L"", 1), WordBlock(0x5C, L"#9", 2)}));
  // Read back as the block product's numbers are read.
  HANDLE h = OpenHidDevice(0x3136);
  for (int i = 0; i < 3; ++i) {
    BYTE reply[kBlockReplySize] = {};
    // Reading goes through HidBlockCommand with command 3 per block, a word swap and WordsToString
    // from offset 5, so the written bytes must survive the same decoding recognition uses.
    ASSERT_TRUE(HidBlockCommand(&h, 3, static_cast<BYTE>(0x5A + i), reply));
    SwapReplyWords(reply);
    CString number;
    WordsToString(number, reply + 5);
    EXPECT_EQ(number, working.m_speedDial[i]) << i;
  }
  CloseHandle(h);
  // Only the recorded second firmware differs from the device, and that alone makes the write
  // return false.
  CDeviceSettings otherSecond = recorded;
  otherSecond.m_secondFirmware = FirmwareVersion{1, 1, 0, 0, 0};
  EXPECT_FALSE(Write(0x3136, otherSecond, working)) << "0x3136 checks its second version";
}

TEST_F(SpeedDialWriteTest, TheSecondUnitRouteWritesTheFirstInterfaceAndAnEmptyNumberAsNoWord) {
  // On this route the blocks go to the first HID collection, and the empty number is sent with
  // count 0, leaving block 0x5B holding no words.
  sim::HidImageDevice device({.productId = 0x4210, .version = {1, 1, 0, 0, 0}});
  bus->Plug(device.Device());
  const CDeviceSettings recorded = Record(0x4210, {1, 1, 0, 0, 0}, {L"", L"", L""});
  const CDeviceSettings working = Record(0x4210, {1, 1, 0, 0, 0}, {L"0044", L"", L"112"});
  ASSERT_TRUE(Write(0x4210, recorded, working));
  EXPECT_EQ(WritesOf(*device.Collection(0), 4, 1),
            (std::vector<Bytes>{WordBlock(0x5A, L"0044", 4), WordBlock(0x5B, L"", 0), WordBlock(0x5C, L"112", 3)}));
  EXPECT_EQ(device.Block(0, 0x5B), std::vector<WORD>{});
  // The second use of command 4 is refused, which is the write of number 2, and the whole save
  // then reports failure.
  device.Collection(0)->RefuseNthUse(4, 2);
  EXPECT_FALSE(Write(0x4210, recorded, working)) << "a refused number fails the save";
}

TEST_F(SpeedDialWriteTest, TheBlockProductAsksItsStatusAndRecognitionReadsTheNumbersBack) {
  // The default personality is product 0x6042; its four requests are one status query (byte 1 is
  // 18) followed by three block writes.
  auto personality = std::make_shared<sim::BlockFamilyPersonality>();
  auto device = sim::MakeFamilyDevice(personality);
  bus->Plug(device);
  const CDeviceSettings recorded = Record(0x6042, {1, 6, 0, 12, 0}, {L"", L"", L""});
  const CDeviceSettings working = Record(0x6042, {1, 6, 0, 12, 0}, {L"+4930123", L"", L"*99#"});
  ASSERT_TRUE(Write(0x6042, recorded, working));
  const auto requests = device->HidFunctions().back()->Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0][1], 18) << "the status first";
  // The third request is the second number's block, 0x38, so the numbers start at block 0x37, and
  // this route too sends an empty number with count 1.
  EXPECT_EQ(requests[2], WordBlock(0x38, L"", 1));
  HANDLE h = OpenHidDevice(0x6042);
  CDeviceSettings read;
  // ReadHidSettings is the recognition read, so the check covers the whole round trip rather than
  // the raw bytes.
  ReadHidSettings(&h, 0x6042, read);
  CloseHandle(h);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(read.m_speedDial[i], working.m_speedDial[i]) << i;
}

// The block-0x37 route stops at a status other than 0 and at the first
// refused block.
TEST_F(SpeedDialWriteTest, TheBlock37RouteFailsOnItsStatusAndOnARefusedBlock) {
  const CDeviceSettings recorded = Record(0x6042, {1, 6, 0, 12, 0}, {L"", L"", L""});
  const CDeviceSettings working = Record(0x6042, {1, 6, 0, 12, 0}, {L"1", L"2", L"3"});
  const struct {
    const char* fault;
    sim::BlockFamilyParams params;
    int refusedWrite;  // the n-th block write refused, 0 for none
    int writesSent;
  } cases[] = {
      {"a status of 1", {.stateQuery = 1}, 0, 0},
      {"the first block refused", {}, 1, 1},
      {"the second block refused", {}, 2, 2},
  };
  // Each case plugs a fresh device and unplugs it at the end, so only one product 0x6042 is on the
  // bus at a time. UseCount(4) shows where the route stopped: 0 block writes after status 1, 1
  // when the first block is refused, 2 when the second is.
  for (const auto& c : cases) {
    auto device = sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>(c.params));
    bus->Plug(device);
    const auto function = device->HidFunctions().back();
    if (c.refusedWrite > 0) function->RefuseNthUse(4, c.refusedWrite);
    EXPECT_FALSE(Write(0x6042, recorded, working)) << c.fault;
    EXPECT_EQ(function->UseCount(4), c.writesSent) << c.fault;
    bus->Unplug(device);
  }
}

// Without the handles the recognition opened (a product found through its
// store), no HID route sends anything: any unit of the product could answer.
TEST_F(SpeedDialWriteTest, WithoutTheRecognitionsHandlesNoHidRouteSendsARequest) {
  sim::CommandFamilyParams command;
  command.productId = 0x6838;
  sim::HidImageDevice twoUnits({.productId = 0x4210, .version = {1, 1, 0, 0, 0}});
  const struct {
    const char* route;
    WORD product;
    std::shared_ptr<sim::UsbDevice> device;
  } cases[] = {
      {"blocks 0x5A", 0x3136,
       sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{.productId = 0x3136}))},
      {"blocks 0x37", 0x6042, sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>())},
      {"command reports", 0x6838, sim::MakeFamilyDevice(std::make_shared<sim::CommandFamilyPersonality>(command))},
      {"second unit", 0x4210, twoUnits.Device()},
  };
  for (const auto& c : cases) {
    bus->Plug(c.device);
    const CDeviceSettings recorded = Record(c.product, {1, 1, 0, 0, 0}, {L"", L"", L""});
    // Two null handles stand for a product found through its store. Each HID route must then
    // refuse before sending anything, so every function's request log stays empty.
    HANDLE closed[2] = {};
    EXPECT_FALSE(WriteSpeedDialNumbers({c.product, 0, &closed[0], &closed[1]}, recorded,
                                       Record(c.product, {1, 1, 0, 0, 0}, {L"1", L"2", L"3"})))
        << c.route;
    for (const auto& function : c.device->HidFunctions()) EXPECT_TRUE(function->Requests().empty()) << c.route;
    bus->Unplug(c.device);
  }
}

TEST_F(SpeedDialWriteTest, CommandReportsCarryTheNumberAsTextAndStopAtTheFirstRefusal) {
  auto personality = std::make_shared<sim::CommandFamilyPersonality>();
  auto device = sim::MakeFamilyDevice(personality);
  bus->Plug(device);
  const CDeviceSettings recorded = Record(0x6838, {2, 3, 0, 7, 0}, {L"", L"", L""});
  const CDeviceSettings working = Record(0x6838, {2, 3, 0, 7, 0}, {L"0800123", L"", L"+44#"});
  ASSERT_TRUE(Write(0x6838, recorded, working));
  const auto function = device->HidFunctions().back();
  // The three numbers go to blocks 5, 6 and 7 as text, and the empty second number still travels
  // as a header-only report.
  EXPECT_EQ(WritesOf(*function, 4, 2),
            (std::vector<Bytes>{TextReport(5, "0800123"), TextReport(6, ""), TextReport(7, "+44#")}));
  HANDLE h = OpenHidDevice(0x6838);
  CDeviceSettings read;
  ReadHidSettings(&h, 0x6838, read);
  CloseHandle(h);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(read.m_speedDial[i], working.m_speedDial[i]) << i;

  // The log is cleared so the count covers only the second write. Refusing the second report stops
  // the save before number 3, leaving two reports logged.
  function->ClearLog();
  function->RefuseNthUse(4, 2);
  EXPECT_FALSE(Write(0x6838, recorded, working));
  EXPECT_EQ(WritesOf(*function, 4, 2).size(), 2u) << "number 3 is not sent after number 2 failed";
}

// The restore writes the numbers in the same text form, so they read back.
TEST_F(SpeedDialWriteTest, ARestoredCommandProductRecordReadsBackTheSameNumbers) {
  // The restore path writes an archived record over HID, and the recognition read must give back
  // the same three numbers, the empty one included.
  auto personality = std::make_shared<sim::CommandFamilyPersonality>();
  bus->Plug(sim::MakeFamilyDevice(personality));
  const CDeviceSettings archived = Record(0x6838, {2, 3, 0, 7, 0}, {L"12", L"", L"345#"});
  HANDLE h = OpenHidDevice(0x6838);
  WriteRestoredRecordOverHid(&h, 0x6838, archived);
  CDeviceSettings read;
  ReadHidSettings(&h, 0x6838, read);
  CloseHandle(h);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(read.m_speedDial[i], archived.m_speedDial[i]) << i;
}

TEST_F(SpeedDialWriteTest, TimedReportsWaitForTheirReply) {
  sim::CommandFamilyParams params;
  // Product 0x6A01 uses the same report layout as 0x6838, and a refusal of the very first report
  // already fails the save.
  params.productId = 0x6A01;
  auto personality = std::make_shared<sim::CommandFamilyPersonality>(params);
  auto device = sim::MakeFamilyDevice(personality);
  bus->Plug(device);
  const CDeviceSettings recorded = Record(0x6A01, {2, 3, 0, 7, 0}, {L"", L"", L""});
  const CDeviceSettings working = Record(0x6A01, {2, 3, 0, 7, 0}, {L"1", L"22", L"333"});
  ASSERT_TRUE(Write(0x6A01, recorded, working));
  EXPECT_EQ(WritesOf(*device->HidFunctions().back(), 4, 2),
            (std::vector<Bytes>{TextReport(5, "1"), TextReport(6, "22"), TextReport(7, "333")}));
  device->HidFunctions().back()->RefuseNthUse(4, 1);
  EXPECT_FALSE(Write(0x6A01, recorded, working));
}

TEST_F(SpeedDialWriteTest, TheStoreTakesThreeKeysFromTheRecognisedDevice) {
  // Here the write goes to the device's store instead of HID, one key per number, 0x2280 to
  // 0x2282.
  auto device = sim::MakePsDevice(sim::Family4D10(0x4D10, 43));
  bus->Plug(device);
  const CDeviceSettings recorded = Record(0x4D10, {4, 3, 0, 0, 0}, {L"", L"", L""});
  const CDeviceSettings working = Record(0x4D10, {4, 3, 0, 0, 0}, {L"5550199", L"", L"+1"});
  // usbStatus 0x4D15 does not match the recognised product 0x4D10, so nothing is written.
  EXPECT_FALSE(Write(0x4D10, recorded, working, 0x4D15)) << "another USB product";
  ASSERT_TRUE(Write(0x4D10, recorded, working, 0x4D10));
  std::vector<WORD> keys;
  for (const auto& write : device->Dfu()->Ps().Writes()) keys.push_back(write.key);
  EXPECT_EQ(keys, (std::vector<WORD>{0x2280, 0x2281, 0x2282}));
  // The third key holds 40 bytes, the size of twenty two-byte words, even though "+1" has only two
  // characters.
  EXPECT_EQ(device->Dfu()->Ps().Writes()[2].bytes.size(), 40u);
  // The read-back connects a separate DFU run to the first path and reads the store as recognition
  // does for firmware 4.3.
  DfuEngineRun run;
  ASSERT_TRUE(run.Connect(run.Paths().front()));
  const CDeviceSettings read = ReadPsSettings(run.Store(), 0x4D10, 4, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(read.m_speedDial[i], working.m_speedDial[i]) << i;

  // The first refused key ends the save: number 3 is not written.
  device->Dfu()->Ps().ClearLogs();
  // The refused key still shows in the write log, which therefore ends at 0x2281; 0x2282 is never
  // attempted.
  device->Dfu()->Ps().FailWrites(0x2281);
  EXPECT_FALSE(Write(0x4D10, recorded, working, 0x4D10)) << "a refused key";
  keys.clear();
  for (const auto& write : device->Dfu()->Ps().Writes()) keys.push_back(write.key);
  EXPECT_EQ(keys, (std::vector<WORD>{0x2280, 0x2281}));
}

}  // namespace
}  // namespace speed_dial_write_test
