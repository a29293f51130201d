// The device check the three settings pages' store saves share, against
// simulated devices: which attached units it takes for the recognised ones,
// and that a unit it refuses, or any unit beside a refused one, receives
// nothing.
#include "device/ps_device_check.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "device/ps_firmware_version.h"
#include "device/ps_store.h"
#include "model/ps_rules.h"
#include "sim/backends.h"
#include "sim/dfu_function.h"
#include "sim/ps_devices.h"
#include "sim/ps_key_store.h"
#include "sim/usb_bus.h"

namespace ps_device_check_test {
namespace {

// The unit the recognition saw: 0x4D15 at 1.2, address 001A7D[2C9BD1].
sim::PsDeviceParams Recognised() { return sim::HelmetPs(0x4D15, 12); }

CDeviceSettings RecordOf(int productId, FirmwareVersion version, const wchar_t* address) {
  CDeviceSettings record;
  record.m_recognizedId = productId;
  record.m_firmware = version;
  record.m_identityText = address;
  return record;
}

class PsDeviceCheckTest : public ::testing::Test {
 protected:
  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};

  std::shared_ptr<sim::UsbDevice> Plug(const sim::PsDeviceParams& params) {
    auto device = sim::MakePsDevice(params);
    bus->Plug(device);
    return device;
  }
  // The check with a write of one key, counted per call.
  bool Check(int productId, int usbStatus, const CDeviceSettings& recorded, int* calls) {
    return WriteToRecognisedPsDevice(
        productId, usbStatus, recorded,
        [calls](PsStore& store) {
          ++*calls;
          return store.WriteWord(kPsKeyFmBlock, 0x66E9);
        },
        PsCheckTable::DeviceSetting);
  }
};

// A unit the recognition saw, changed by one field.
template <class Change>
sim::PsDeviceParams Changed(Change change) {
  sim::PsDeviceParams unit = Recognised();
  change(unit);
  return unit;
}

TEST_F(PsDeviceCheckTest, EveryCheckComesBeforeTheFirstWrite) {
  const CDeviceSettings recorded = RecordOf(0x4D15, {1, 2, 0, 0, 0}, L"001A7D[2C9BD1]");
  const sim::PsDeviceParams another = Changed([](auto& u) { u.address = {0x00, 0x1A, 0x7D, 0x2C, 0x9B, 0xD2}; });
  const sim::PsDeviceParams productUnread = Changed([](auto& u) { u.unreadableKeys = {kPsKeyProductId}; });
  struct Case {
    const char* what;
    std::vector<sim::PsDeviceParams> units;  // plugged in this order
    bool passes;
    CDeviceSettings record;
    int usbStatus = 0x4D15;
  } cases[] = {
      {"the recognised unit", {Recognised()}, true, recorded},
      {"no unit", {}, false, recorded},
      {"a second unit plugged after it", {Recognised(), another}, false, recorded},
      {"a second unit alike in every key", {Recognised(), Recognised()}, false, recorded},
      {"a second unit listed before it", {another, Recognised()}, false, recorded},
      {"another of the maker's products beside it", {Recognised(), sim::HelmetPs(0x4D45, 12)}, false, recorded},
      {"another unit of the product in its place", {another}, false, recorded},
      {"an address that cannot be read proves nothing",
       {Changed([](auto& u) { u.unreadableKeys = {kPsKeyAddress}; })}, true, recorded},
      {"key 675 naming another product", {Changed([](auto& u) { u.productIdKey = 0x4D45; })}, false, recorded},
      {"key 675 unreadable, read as 0x4D10", {productUnread}, false, recorded},
      {"key 675 unreadable, a record of 0x4D10", {productUnread}, true,
       RecordOf(0x4D10, {1, 2, 0, 0, 0}, L"001A7D[2C9BD1]")},
      {"another firmware", {sim::HelmetPs(0x4D15, 13)}, false, recorded},
      {"another USB product than the recognition saw", {Recognised()}, false, recorded, 0x4D45},
      {"a unit that does not connect", {Changed([](auto& u) { u.refuseConnections = true; })}, false, recorded},
      {"an erased unit (0xFFFF)", {sim::UnconfiguredPs(0x4D15, 12, 0xFFFF)}, false, recorded, 0xFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bus = sim::UsbBus::Create();
    sim::InstallBackends(bus);
    std::vector<std::shared_ptr<sim::UsbDevice>> devices;
    for (const sim::PsDeviceParams& unit : c.units) devices.push_back(Plug(unit));
    int calls = 0;
    EXPECT_EQ(Check(0x4D15, c.usbStatus, c.record, &calls), c.passes);
    EXPECT_EQ(calls, c.passes ? 1 : 0);
    for (const auto& device : devices) {
      EXPECT_EQ(device->Dfu()->Ps().Writes().size(), c.passes ? 1u : 0u) << "written only when every check passed";
    }
  }
}

// The products whose key 659 holds a base version: the check takes the
// version as the recognition records it (type and number 0 once key 659 is
// read, its code where it replaces key 676's), so the unit the recognition
// saw saves; a unit of another version code is refused with nothing written.
TEST_F(PsDeviceCheckTest, TheBaseVersionProductsPassAsTheRecognitionSawThem) {
  struct Case {
    const char* what;
    std::array<BYTE, 4> key676;
    std::optional<BYTE> key659;  // none: unreadable
  } cases[] = {
      {"code 42, type 2, number 5; key 659 readable but no version", sim::HelmetVersion(42, 2, 5), 3},
      {"code 42, type 2, number 5; key 659 unreadable", sim::HelmetVersion(42, 2, 5), std::nullopt},
      {"code 42, type 2, number 5; key 659 replaces the code", sim::HelmetVersion(42, 2, 5), 30},
      {"code 32, which key 659 never replaces", sim::HelmetVersion(32, 1, 4), 30},
      {"key 676 empty; key 659's version", sim::HelmetVersion(0), 31},
  };
  for (const int product : {0x4D10, 0x4D30, 0x4D40}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", product " + std::to_string(product));
      sim::PsDeviceParams unit = sim::Family4D10(static_cast<WORD>(product));
      unit.version = c.key676;
      unit.baseVersion = c.key659.value_or(0);
      if (!c.key659) unit.unreadableKeys = {kPsKeyBaseVersion};
      bus = sim::UsbBus::Create();
      sim::InstallBackends(bus);
      auto device = Plug(unit);

      // The recognition's reading (which may clear key 676) makes the record.
      CDeviceSettings record = RecordOf(product, {}, L"001A7D[2C9BD1]");
      {
        DfuEngineRun run;
        ASSERT_EQ(run.Paths().size(), 1u);
        ASSERT_TRUE(run.Connect(run.Paths()[0]));
        const PsFirmwareVersion seen = ReadPsFirmwareVersion(run.Store(), product);
        record.m_firmware = FirmwareVersion{seen.major, seen.minor, seen.type, seen.number, 0};
      }
      device->Dfu()->Ps().ClearLogs();
      int calls = 0;
      EXPECT_TRUE(Check(product, product, record, &calls)) << "the unit the recognition saw";
      EXPECT_EQ(calls, 1);

      // The same unit holding another version code is another firmware.
      record.m_firmware.minor = (record.m_firmware.minor + 1) % 10;
      device->Dfu()->Ps().ClearLogs();
      calls = 0;
      EXPECT_FALSE(Check(product, product, record, &calls)) << "another version";
      EXPECT_EQ(calls, 0);
      EXPECT_TRUE(device->Dfu()->Ps().Writes().empty());
    }
  }
}

// The two-unit product: both units are checked, then each takes the write;
// one unit alone is refused before the engine is asked.
TEST_F(PsDeviceCheckTest, TheTwoUnitProductIsWrittenAsBothUnits) {
  CDeviceSettings record = RecordOf(0x5310, {1, 2, 0, 0, 0}, L"001A7D[310001] _ 001A7D[310002]");
  const sim::PsTwoUnitDevice units = sim::MakePsTwoUnitDevice();
  units.Plug(*bus);
  int calls = 0;
  ASSERT_TRUE(Check(0x5310, 0x5310, record, &calls));
  EXPECT_EQ(calls, 2);
  for (const auto& unit : units.units) EXPECT_EQ(unit->Dfu()->Ps().Writes().size(), 1u);

  for (const auto& unit : units.units) unit->Dfu()->Ps().ClearLogs();
  record.m_identityText = L"001A7D[310001] _ 001A7D[310003]";
  calls = 0;
  EXPECT_FALSE(Check(0x5310, 0x5310, record, &calls)) << "the second unit is another";
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(units.units[0]->Dfu()->Ps().Writes().empty()) << "the first unit, though it passed, is not written";

  bus->Unplug(units.units[1]);
  record.m_identityText = L"001A7D[310001] _ 001A7D[310002]";
  EXPECT_FALSE(Check(0x5310, 0x5310, record, &calls));
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace ps_device_check_test
