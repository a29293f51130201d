// Device scans and probes: the count of the maker's USB devices, the
// device-address batch tests, the HID family and two-unit openings and the
// hardware variant probe, against the simulator.
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <vector>

#include "device/device_scans.h"
#include "device/hid_channel.h"
#include "device/hid_requests.h"
#include "device/voice_prompt_language.h"
#include "model/device_scan_rules.h"
#include "platform/clock.h"
#include "platform/file_handle.h"
#include "platform/handles.h"
#include "sim/backends.h"
#include "sim/block_family_device.h"
#include "sim/command_family_device.h"
#include "sim/hid_function.h"
#include "sim/two_unit_device.h"
#include "sim/usb_bus.h"

namespace {

class DeviceScansTest : public ::testing::Test {
 protected:
  // Any handle that a test or a scan leaves open makes the count differ and fails the test.
  void TearDown() override { EXPECT_EQ(handles, platform::OpenHandleCount()); }

  void PlugUsb(WORD vendor, WORD product) { bus->Plug(std::make_shared<sim::UsbDevice>(vendor, product)); }

  // Declared first, so it is counted before the simulated bus and backends exist.
  const int handles = platform::OpenHandleCount();
  platform::VirtualClockScope clock;
  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  // Routes the device calls to the simulated bus for the lifetime of the fixture.
  sim::BackendScope backends{bus};
};

TEST(HardwareIds, TheMakersProductIdIsReadInAnyCase) {
  struct Case {
    const char* hardwareId;
    long productId;
  };
  // Lower case and an MI_ suffix are accepted. Another vendor, a missing PID or an empty string
  // gives -1.
  const Case cases[] = {
      {"USB\\VID_7C35&PID_4D10&REV_0100", 0x4D10},
      {"usb\\vid_7c35&pid_cd10&rev_0100", 0xCD10},
      {"USB\\VID_7C35&PID_4D10&MI_01", 0x4D10},
      {"USB\\VID_1234&PID_4D10", -1},
      {"USB\\VID_7C35", -1},
      {"USB\\ROOT_HUB30&VID1D6B&PID0003", -1},
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(MakerProductIdOfHardwareId(c.hardwareId), c.productId) << c.hardwareId;
}

TEST(CountedUsbProducts, NormalAndBootFormsAndTheTwoSpecialIds) {
  struct Case {
    int id;
    bool counted;
  };
  // Counted ids appear with and without bit 15 (0x4120 and 0xC120). 0x0001 and 0xFFFF are counted,
  // but 0x8001 and 0x7FFF are not. Values outside 16 bits are never counted.
  const Case cases[] = {
      {0x4D10, true}, {0xCD10, true}, {0x4120, true}, {0xC120, true}, {0x3020, true}, {0xB020, true},
      {0x0001, true}, {0xFFFF, true}, {0x8001, false}, {0x7FFF, false}, {0x4D11, false}, {0xCD11, false},
      {0x6042, false}, {-1, false},   {0x14D10, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCountedUsbProductId(c.id), c.counted) << std::hex << c.id;
}

TEST_F(DeviceScansTest, TheCountTakesTheMakersCountedDevicesAndKeepsCountingPastTheList) {
  PlugUsb(0x7C35, 0x4D10);
  PlugUsb(0x7C35, 0x4D11);  // not a counted product
  PlugUsb(0x1234, 0x4D30);  // another vendor
  PlugUsb(0x7C35, 0xCD30);  // boot form
  PlugUsb(0x7C35, 0x0001);
  int pids[2] = {-1, -1};
  // Three of the five devices count: 0x4D10, 0xCD30 and 0x0001. The two-slot array takes the first
  // two in bus order, and the return value still counts all three.
  EXPECT_EQ(CountAttachedUsbDevices(pids, 2), 3);
  EXPECT_EQ(pids[0], 0x4D10);
  EXPECT_EQ(pids[1], 0xCD30);
  // With no array, only the count is returned.
  EXPECT_EQ(CountAttachedUsbDevices(nullptr, 0), 3);
}

TEST(LapBatches, ThresholdsAreStrictAndRangesIncludeBothEnds) {
  struct Case {
    int productId;
    const wchar_t* lap;
    bool above, in5060, in4210;
  };
  // Thresholds are strict: 2C9BD1 is not above itself. Ranges include both ends: 0x5060 accepts
  // 3323F1 through 333584. Hex digits may be in lower case.
  const Case cases[] = {
      {0x4D10, L"2C9BD1", false, false, false},  // equal to the threshold
      {0x4D10, L"2C9BD2", true, false, false},
      {0x4D10, L"2c9bd2", true, false, false},
      {0x4D40, L"FFFFFF", true, false, false},
      {0x4D05, L"2DD49E", false, false, false},
      {0x4D05, L"2DD49F", true, false, false},
      {0x5050, L"2DE43F", true, false, false},
      {0x4D85, L"2E037F", true, false, false},
      {0x4D50, L"2CAF5A", true, false, false},
      {0x6110, L"34FD7E", true, false, false},
      {0x6120, L"358E08", false, false, false},
      {0x4D11, L"FFFFFF", false, false, false},  // no batch of its own
      {0x5060, L"3323F0", false, false, false},
      {0x5060, L"3323F1", false, true, false},
      {0x5060, L"333584", false, true, false},
      {0x5060, L"333585", false, false, false},
      {0x4210, L"333D55", false, false, true},
      {0x4210, L"334B7D", false, false, true},
      {0x4210, L"334B7E", false, false, false},
      {0x4210, L"2E9057", false, false, true},
      {0x4210, L"2E90BA", false, false, true},
      {0x4210, L"2E90BB", false, false, false},
      {0x4D10, L"2C9BD2XYZ", true, false, false},  // only six characters count
      {0x4D10, L"2G", false, false, false},         // read up to the first other character: 2
      {0x4D10, L"", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.productId << " " << CString(c.lap).ToUtf8());
    EXPECT_EQ(IsLapAboveBatchThreshold(c.productId, c.lap), c.above);
    EXPECT_EQ(IsLapInBatchRange5060(c.productId, c.lap), c.in5060);
    EXPECT_EQ(IsLapInBatchRange4210(c.productId, c.lap), c.in4210);
  }
  EXPECT_EQ(ParseLap(L"2C9BD1"), 0x2C9BD1u);
  // Only six hex characters are read, so "12345678" gives 0x123456.
  EXPECT_EQ(ParseLap(L"12345678"), 0x123456u);
}

TEST_F(DeviceScansTest, AHidFamilyDeviceIsOpenedAtItsVendorCollection) {
  // The device also exposes a decoy collection, which the scan must pass over and close.
  bus->Plug(sim::MakeCommandFamilyDevice({.productId = 0x6838, .decoyCollection = true}));
  HANDLE slots[2] = {nullptr, nullptr};
  int productId = 0;
  ASSERT_TRUE(OpenHidFamilyInterface(&slots[0], &slots[1], &productId));
  EXPECT_EQ(productId, 0x6838);
  ASSERT_NE(slots[0], nullptr);
  EXPECT_TRUE(IsVendorCollection(slots[0]));
  // The second slot is left untouched.
  EXPECT_EQ(slots[1], nullptr);
  CloseHandle(slots[0]);  // the decoy was closed by the scan: no handle is left over (TearDown)
}

TEST_F(DeviceScansTest, OtherProductsAreNoHidFamilyDevicesAndAnOccupiedSecondSlotFindsNone) {
  bus->Plug(sim::MakeBlockFamilyDevice({.productId = 0x6043}));
  HANDLE slots[2] = {nullptr, nullptr};
  int productId = 0;
  // 0x6043 is not a HID-family product, so nothing is opened.
  EXPECT_FALSE(OpenHidFamilyInterface(&slots[0], &slots[1], &productId));
  EXPECT_EQ(slots[0], nullptr);

  bus->Plug(sim::MakeBlockFamilyDevice());
  bus->Plug(sim::MakeBlockFamilyDevice());
  HANDLE occupied = OpenHidDevice(0x6042);
  slots[1] = occupied;
  // With the second slot already filled, the scan reports failure and productId stays 0.
  EXPECT_FALSE(OpenHidFamilyInterface(&slots[0], &slots[1], &productId));
  EXPECT_EQ(productId, 0);
  // The last match stays in the first slot for the caller to close; the
  // earlier one was closed when it was replaced.
  ASSERT_NE(slots[0], nullptr);
  CloseHandle(slots[0]);
  CloseHandle(occupied);
}

TEST_F(DeviceScansTest, TheTwoUnitsOpenInOrderWithTheirVersionsOfTheBuildType) {
  const sim::TwoUnitDevice device = sim::MakeTwoUnitDevice();
  device.Plug(*bus);
  HANDLE first = nullptr, second = nullptr;
  CDeviceSettings record;
  // Fills three version fields: the first unit's version goes into m_firmware and
  // m_secondFirmware, and the second unit's into m_thirdFirmware.
  ASSERT_TRUE(OpenTwoUnitInterfaces(&first, &second, record));
  const auto version = [](const FirmwareVersion& v) {
    return std::vector<int>{v.major, v.minor, v.secondaryType, v.secondary, v.extra};
  };
  EXPECT_EQ(version(record.m_firmware), (std::vector<int>{1, 2, VERSION_TYPE_BUILD, 3, 0}));
  EXPECT_EQ(version(record.m_secondFirmware), version(record.m_firmware));
  EXPECT_EQ(version(record.m_thirdFirmware), (std::vector<int>{1, 2, VERSION_TYPE_BUILD, 4, 0}));
  // Each unit was asked for its version, then started with command 48.
  for (const auto& unit : device.units) {
    std::vector<BYTE> commands;
    // request[1] is the command byte, so each unit must have received command 1 and then command
    // 48.
    for (const auto& request : unit->VendorFunction()->Requests()) commands.push_back(request[1]);
    EXPECT_EQ(commands, (std::vector<BYTE>{1, 48}));
  }
  CloseHandle(first);
  CloseHandle(second);
}

TEST_F(DeviceScansTest, AUnitThatCannotTellItsVersionOrIsInItsBootFormReads10) {
  sim::TwoUnitParams params;
  params.units[1].bootForm = true;
  const sim::TwoUnitDevice device = sim::MakeTwoUnitDevice(params);
  // The first unit's vendor function refuses a use, so that unit cannot tell its version, while
  // the second unit is in its boot form.
  device.units[0]->VendorFunction()->RefuseNthUse(1, 1);
  device.Plug(*bus);
  HANDLE first = nullptr, second = nullptr;
  CDeviceSettings record;
  ASSERT_TRUE(OpenTwoUnitInterfaces(&first, &second, record));
  EXPECT_EQ(record.m_firmware.major, 1);
  EXPECT_EQ(record.m_firmware.minor, 0);
  EXPECT_EQ(record.m_firmware.secondaryType, VERSION_TYPE_BUILD);
  EXPECT_EQ(record.m_thirdFirmware.major, 1);
  EXPECT_EQ(record.m_thirdFirmware.secondary, 0);
  EXPECT_TRUE(device.units[1]->VendorFunction()->Requests().empty());  // the boot form is asked nothing
  CloseHandle(first);
  CloseHandle(second);
}

TEST_F(DeviceScansTest, TheHardwareVariantIsAskedTwiceBeforeItReadsZero) {
  sim::TwoUnitParams params;
  params.units[0].hardwareVariant = 27;
  const sim::TwoUnitDevice device = sim::MakeTwoUnitDevice(params);
  device.Plug(*bus);
  auto vendor = device.units[0]->VendorFunction();
  HANDLE h = OpenHidDevice(0x5345);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(ReadHidHardwareVariant(&h), 27);
  // A single refusal still yields 27 on the next ask.
  vendor->RefuseNthUse(3, 1);
  EXPECT_EQ(ReadHidHardwareVariant(&h), 27);
  // Two failed writes use up both asks, so the read gives 0.
  vendor->FailNext(sim::HidOp::Write, 2);
  EXPECT_EQ(ReadHidHardwareVariant(&h), 0);
  CloseHandle(h);
  HANDLE none = nullptr;
  // A null handle also gives 0.
  EXPECT_EQ(ReadHidHardwareVariant(&none), 0);
}

// Block 4 as the device holds it and the language written into it.
struct LanguageCase {
  const char* name;
  std::vector<WORD> block;  // the counted words
  std::vector<WORD> stale;  // what follows in the device's buffer
  int code;
  bool v5;
  BOOL result;
  std::vector<WORD> written;  // block 4 afterwards (unchanged when refused)
};

TEST_F(DeviceScansTest, TheVoicePromptLanguageIsWrittenIntoBlock4ByItsForm) {
  // Only the low five bits of the counted word change. For example, 0x4421 with code 0x1F gives
  // 0x443F, and code 37 keeps only 5.
  const LanguageCase cases[] = {
      {"2 words rewritten as 4", {0x1111, 0x2222}, {0x3333, 0x00C3}, 5, false, TRUE, {0x1111, 0x2222, 0x3333, 0x00E5}},
      {"4 words", {0x1111, 0x2222, 0x3333, 0x4421}, {}, 0x1F, false, TRUE, {0x1111, 0x2222, 0x3333, 0x443F}},
      {"only 5 bits of the code", {0, 0, 0, 0x0000, 0x5555}, {}, 37, false, TRUE, {0, 0, 0, 0x0005, 0x5555}},
      {"3 words refused", {1, 2, 3}, {}, 5, false, FALSE, {1, 2, 3}},
      {"1 word refused", {1}, {}, 5, false, FALSE, {1}},
      {"4 words refused by the 5-word form", {0, 0, 0, 0}, {}, 5, true, FALSE, {0, 0, 0, 0}},
      {"5 words", {0, 0, 0, 0x00E0, 7}, {}, 3, true, TRUE, {0, 0, 0, 0x00E3, 7}},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.name);
    sim::BlockFamilyParams params;
    params.blocks[4] = c.block;
    if (!c.stale.empty()) params.staleWords[4] = c.stale;
    auto personality = std::make_shared<sim::BlockFamilyPersonality>(params);
    auto device = sim::MakeFamilyDevice(personality);
    bus->Plug(device);
    HANDLE h = OpenHidDevice(0x6042);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(c.v5 ? WriteVoicePromptLanguageV5(&h, c.code) : WriteVoicePromptLanguage(&h, c.code), c.result);
    EXPECT_EQ(personality->Block(4), c.written);
    // A successful write sends a read and then a write; a refusal sends only the read.
    EXPECT_EQ(device->VendorFunction()->Requests().size(), c.result ? 2u : 1u);
    CloseHandle(h);
    // Unplugged so that the next case opens its own fresh device.
    bus->Unplug(device);
  }
}

// Block 4 as a damaged reply gives it back: another block's number, a word
// count beyond the report, or another command's echo. Nothing is written.
class DamagedBlockRead : public sim::Personality {
 public:
  DamagedBlockRead(std::shared_ptr<sim::BlockFamilyPersonality> inner, std::function<void(sim::Reply&)> damage)
      : m_inner(std::move(inner)), m_damage(std::move(damage)) {}
  sim::Reply Answer(const sim::Request& request, sim::DeviceControl& control) override {
    sim::Reply reply = m_inner->Answer(request, control);
    if (request.command == kHidBlockReadCommand && reply.data.size() > 1) m_damage(reply);
    return reply;
  }

 private:
  std::shared_ptr<sim::BlockFamilyPersonality> m_inner;
  std::function<void(sim::Reply&)> m_damage;
};

TEST_F(DeviceScansTest, ADamagedReadOfBlock4IsNeverWrittenBack) {
  struct Case {
    const char* name;
    std::function<void(sim::Reply&)> damage;
    BYTE echo;  // 0: the right one
  };
  // data[0] carries the block number and data[1] the word count. The third case damages no data
  // but scripts the echo of another command.
  const Case cases[] = {
      {"another block's number", [](sim::Reply& r) { r.data[0] = 11; }, 0},
      {"a word count beyond the report", [](sim::Reply& r) { r.data[1] = 200; }, 0},
      {"another command's echo", [](sim::Reply&) {}, kHidIdentityCommand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::BlockFamilyParams params;
    params.blocks[4] = {0x1111, 0x2222, 0x3333, 0x4421};
    auto inner = std::make_shared<sim::BlockFamilyPersonality>(params);
    auto device = sim::MakeVendorDevice(0x6042, sim::BlockFamilyPersonality::kChannel,
                                        std::make_shared<DamagedBlockRead>(inner, c.damage), false);
    bus->Plug(device);
    if (c.echo != 0) device->VendorFunction()->ScriptEcho(kHidBlockReadCommand, c.echo);
    HANDLE h = OpenHidDevice(0x6042);
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(WriteVoicePromptLanguage(&h, 5));
    EXPECT_EQ(device->VendorFunction()->Requests().size(), 1u) << "only the read";
    // The inner device's block 4 is unchanged in every case.
    EXPECT_EQ(inner->Block(4), (std::vector<WORD>{0x1111, 0x2222, 0x3333, 0x4421}));
    CloseHandle(h);
    bus->Unplug(device);
  }
}

TEST_F(DeviceScansTest, ALanguageWriteFailsWhenTheReadOrTheWriteFails) {
  auto personality = std::make_shared<sim::BlockFamilyPersonality>();
  auto device = sim::MakeFamilyDevice(personality);
  bus->Plug(device);
  HANDLE h = OpenHidDevice(0x6042);
  ASSERT_NE(h, nullptr);
  const auto before = personality->Block(4);
  auto vendor = device->VendorFunction();
  // Each call meets one refused use of the vendor function at a different position; both calls
  // fail and block 4 stays as it was.
  vendor->RefuseNthUse(3, 1);
  EXPECT_FALSE(WriteVoicePromptLanguage(&h, 2));
  vendor->RefuseNthUse(4, 1);
  EXPECT_FALSE(WriteVoicePromptLanguage(&h, 2));
  EXPECT_EQ(personality->Block(4), before);
  CloseHandle(h);
}

}  // namespace
