// The FM presets write against simulated devices, one case per route: the
// requests byte for byte, the block read back as recognition reads it, and
// every failure reported as one.
#include "device/fm_presets_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "device/device_scans.h"
#include "device/hid_channel.h"
#include "device/hid_recognition.h"
#include "device/ps_device_check.h"
#include "device/ps_settings_transfer.h"
#include "device/ps_store.h"
#include "model/fm_write_routes.h"
#include "model/ps_rules.h"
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

namespace fm_presets_write_test {
namespace {

using Bytes = std::vector<BYTE>;

// The FM words of a record the page edits: w41 and w43 to w55 (w42 holds the
// marker the device keeps).
std::vector<int> FmWords(const CDeviceSettings& s) {
  // Copying from the region word through the RDS word and then erasing at the marker's offset
  // leaves the fourteen words a save must carry. Comparisons therefore ignore the marker, which
  // tests check on its own.
  std::vector<int> words(s.m_words + kWordFmRegion, s.m_words + kWordFmRds + 1);
  words.erase(words.begin() + (kWordFmMagic - kWordFmRegion));
  return words;
}

// A working copy with every FM word set apart from the record's.
CDeviceSettings Edited(const CDeviceSettings& recorded) {
  CDeviceSettings s = recorded;
  s.m_words[kWordFmRegion] = 4;
  s.m_words[kWordFmCurrentFrequency] = 9120;
  s.m_words[kWordFmCurrentPreset] = 3;
  // Presets at i of 2, 5 and 8 are 0 and the others step by 130 from 8760 (i of 1 gives 8890). The
  // presets thus differ from one another, and zeros must travel too.
  for (int i = 0; i < kFmPresetCount; ++i) s.m_words[kWordFmFirstPreset + i] = i % 3 == 2 ? 0 : 8760 + 130 * i;
  s.m_words[kWordFmRds] = 1;
  return s;
}

CDeviceSettings Recorded(int productId, FirmwareVersion version) {
  CDeviceSettings s;
  s.m_recognizedId = productId;
  // All three versions match by default, so a route's version check passes until a test changes
  // one of them.
  s.m_firmware = s.m_secondFirmware = s.m_thirdFirmware = version;
  return s;
}

// The block request a write of these words sends: {1, 4, block, count,
// words high byte first}, 1023 bytes.
Bytes BlockRequest(BYTE command, BYTE block, const std::vector<WORD>& words, bool highFirst = true) {
  // Bytes past the last word stay 0. With highFirst the marker 0x66E9 goes out as 0x66 then 0xE9;
  // a request built with false gets 0xE9 then 0x66.
  Bytes r(kBlockRequestSize, 0);
  r[0] = 1;
  r[1] = command;
  r[2] = block;
  r[3] = static_cast<BYTE>(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    r[4 + 2 * i] = static_cast<BYTE>(highFirst ? words[i] >> 8 : words[i]);
    r[5 + 2 * i] = static_cast<BYTE>(highFirst ? words[i] : words[i] >> 8);
  }
  return r;
}

class FmPresetsWriteTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so the bus exists before the backend scope is built
  // from it.
  std::shared_ptr<sim::UsbBus> bus = sim::UsbBus::Create();
  sim::BackendScope backends{bus};

  // The write as the save runs it on the interfaces the recognition left
  // open on the product (the wizard's handles); none for a product reached
  // through its store.
  bool Write(int productId, const CDeviceSettings& recorded, const CDeviceSettings& working, int usbStatus = 0) {
    HANDLE handles[2] = {};
    // The open's result is ignored, so a product with no HID interface still reaches the write
    // with null handles, as the store tests need.
    OpenProductInterfaces(productId, &handles[0], &handles[1]);
    const bool written = WriteFmPresets({productId, usbStatus, &handles[0], &handles[1]}, recorded, working);
    // Only handles the open filled are closed.
    for (HANDLE h : handles) {
      if (h != nullptr) CloseHandle(h);
    }
    return written;
  }

  struct BlockProduct {
    std::shared_ptr<sim::BlockFamilyPersonality> personality;
    std::shared_ptr<sim::UsbDevice> device;
    // Requests, use counts and refusals in these tests all go through the device's last HID
    // function.
    std::shared_ptr<sim::HidFunction> Function() const { return device->HidFunctions().back(); }
  };
  // A product of the block-channel family attached, with its parameters.
  BlockProduct PlugBlockProduct(WORD productId, sim::BlockFamilyParams params = {}) {
    // The id overrides any id in params, so callers set only the behaviour they test.
    params.productId = productId;
    auto personality = std::make_shared<sim::BlockFamilyPersonality>(params);
    auto device = sim::MakeFamilyDevice(personality);
    bus->Plug(device);
    return {personality, device};
  }

  // The product's FM block as recognition reads it on the block channel.
  CDeviceSettings ReadBack(int productId, BYTE block, int presets, int unit = 0) {
    HANDLE handles[2] = {};
    CDeviceSettings read;
    EXPECT_TRUE(OpenProductInterfaces(productId, &handles[0], &handles[1]));
    EXPECT_TRUE(ReadHidFmBlock(&handles[unit], block, presets, read));
    for (HANDLE h : handles) {
      if (h != nullptr) CloseHandle(h);
    }
    return read;
  }
};

// 0x6042 sends exactly two requests. The first is the status query, command 18. The second is the
// write: command 4 to block 0x44, with all ten presets behind marker 0x66E9. The recognition's own
// read then gets the same words back.
TEST_F(FmPresetsWriteTest, Block44AsksTheStatusWritesAndRecognitionReadsItBack) {
  const BlockProduct product = PlugBlockProduct(0x6042);
  const CDeviceSettings recorded = Recorded(0x6042, {1, 6, 0, 12, 0});
  const CDeviceSettings working = Edited(recorded);
  ASSERT_TRUE(Write(0x6042, recorded, working));
  const auto requests = product.Function()->Requests();
  ASSERT_EQ(requests.size(), 2u);
  // With two requests, this index is the first one.
  EXPECT_EQ(requests[requests.size() - 2][1], 18) << "the status request comes first";
  EXPECT_EQ(requests.back(), BlockRequest(4, 0x44, FmBlockWords(working, 0x66E9, 10)));

  HANDLE h = OpenHidDevice(0x6042);
  CDeviceSettings read;
  ReadHidSettings(&h, 0x6042, read);
  CloseHandle(h);
  EXPECT_EQ(FmWords(read), FmWords(working));
  EXPECT_EQ(read.m_words[kWordFmMagic], 0x66E9);
}

// stateQuery 1 makes the status answer busy, and the write command 4 is then never used.
TEST_F(FmPresetsWriteTest, Block44FailuresAreFailures) {
  // A status of 1: nothing is written.
  const BlockProduct busy = PlugBlockProduct(0x6042, {.stateQuery = 1});
  const CDeviceSettings recorded = Recorded(0x6042, {1, 6, 0, 12, 0});
  EXPECT_FALSE(Write(0x6042, recorded, Edited(recorded)));
  EXPECT_EQ(busy.Function()->UseCount(4), 0);
  bus->Unplug(busy.device);

  // 0x4D16 asks no status; a write the device refuses fails the save.
  const BlockProduct other = PlugBlockProduct(0x4D16);
  const CDeviceSettings recorded4D16 = Recorded(0x4D16, {1, 6, 0, 12, 0});
  // Only the first use of command 4 is refused. The retry on the same device succeeds, which shows
  // the failure came from that refusal alone.
  other.Function()->RefuseNthUse(4, 1);
  EXPECT_FALSE(Write(0x4D16, recorded4D16, Edited(recorded4D16)));
  // 0x4D16 shares the Block44 route, but its rule asks no status, so command 18 is never sent.
  EXPECT_EQ(other.Function()->UseCount(18), 0);
  EXPECT_TRUE(Write(0x4D16, recorded4D16, Edited(recorded4D16)));

  // No interface of the product at all.
  EXPECT_FALSE(Write(0x3052, Recorded(0x3052, {1, 6, 0, 12, 0}), Edited(recorded)));
}

// 0x3110 checks only the second firmware. The main version 9.9 is ignored, while the second must
// equal the device's 2.1.0.3.
TEST_F(FmPresetsWriteTest, Block21ChecksTheVersionTheProductNames) {
  const BlockProduct product = PlugBlockProduct(0x3110, {.version = {2, 1, 0, 3, 0}});
  CDeviceSettings recorded = Recorded(0x3110, {9, 9, 0, 0, 0});
  recorded.m_secondFirmware = FirmwareVersion{2, 1, 0, 3, 0};  // 0x3110 checks the second version
  const CDeviceSettings working = Edited(recorded);
  ASSERT_TRUE(Write(0x3110, recorded, working));
  const auto function = product.Function();
  EXPECT_EQ(function->Requests().back(), BlockRequest(4, 21, FmBlockWords(working, 0x66E9, 10)));
  // The rule for 0x3110 has no commit, so the personality counts none.
  EXPECT_EQ(product.personality->Commits(), 0);
  EXPECT_EQ(FmWords(ReadBack(0x3110, 21, 10)), FmWords(working));

  // Changing only the number field of the second version makes the save fail.
  recorded.m_secondFirmware = FirmwareVersion{2, 1, 0, 4, 0};
  function->ClearLog();
  EXPECT_FALSE(Write(0x3110, recorded, working)) << "another firmware";
  EXPECT_EQ(function->UseCount(4), 1) << "no second write";
}

// 0x5412 takes block 21 like 0x3110, but with marker 0x56E9, the main version checked and a commit
// after the write.
TEST_F(FmPresetsWriteTest, Block21OfTheLaterFamilyCarriesTheFactoryMarkerAndACommit) {
  const BlockProduct product = PlugBlockProduct(0x5412);
  const CDeviceSettings recorded = Recorded(0x5412, {1, 6, 0, 12, 0});
  const CDeviceSettings working = Edited(recorded);
  ASSERT_TRUE(Write(0x5412, recorded, working));
  const auto requests = product.Function()->Requests();
  // At least two requests: the write and the commit are the last pair, whatever came before them.
  ASSERT_GE(requests.size(), 2u);
  const std::vector<WORD> words = FmBlockWords(working, 0x56E9, 10);
  EXPECT_EQ(requests[requests.size() - 2], BlockRequest(4, 21, words));
  // The commit is the write with its command changed and its words swapped back.
  EXPECT_EQ(requests.back(), BlockRequest(17, 21, words, false));
  EXPECT_EQ(product.personality->Commits(), 1);
  const CDeviceSettings read = ReadBack(0x5412, 21, 10);
  EXPECT_EQ(FmWords(read), FmWords(working));
  EXPECT_EQ(read.m_words[kWordFmMagic], 0x56E9);

  // Refusing only the commit fails the save, even though the write before it was accepted.
  product.Function()->RefuseNthUse(17, 1);
  EXPECT_FALSE(Write(0x5412, recorded, working)) << "a refused commit";
}

// Six presets give 11 words: marker, frequency, current preset, six presets, RDS and region. The
// write and the commit both go to block 21.
TEST_F(FmPresetsWriteTest, SixPresetsTravelInElevenWordsWithACommit) {
  const BlockProduct product = PlugBlockProduct(0x6010);
  const CDeviceSettings recorded = Recorded(0x6010, {1, 6, 0, 12, 0});
  const CDeviceSettings working = Edited(recorded);
  ASSERT_TRUE(Write(0x6010, recorded, working));
  const auto requests = product.Function()->Requests();
  const std::vector<WORD> words = FmBlockWords(working, 0x56E9, 6);
  ASSERT_EQ(words.size(), 11u);
  EXPECT_EQ(requests[requests.size() - 2], BlockRequest(4, 21, words));
  EXPECT_EQ(requests.back(), BlockRequest(17, 21, words, false));
  CDeviceSettings read = ReadBack(0x6010, 21, 6);
  // Only the first six presets are compared, since the other four are not in the block. Working
  // presets 3 and 6 are 0, so zeros survive the round trip.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(read.m_words[kWordFmFirstPreset + i], working.m_words[kWordFmFirstPreset + i]);
  EXPECT_EQ(read.m_words[kWordFmRds], 1);
  EXPECT_EQ(read.m_words[kWordFmRegion], 4);
}

TEST_F(FmPresetsWriteTest, TheSecondUnitTakesTheBlockAfterBothVersionsAgree) {
  // The image device answers on two collections, one per unit; the block must land on the second,
  // Collection(1).
  sim::HidImageDevice device({.productId = 0x4310, .version = {1, 2, 0, 0, 0}});
  bus->Plug(device.Device());
  const CDeviceSettings recorded = Recorded(0x4310, {1, 2, 0, 0, 0});
  const CDeviceSettings working = Edited(recorded);
  ASSERT_TRUE(Write(0x4310, recorded, working));
  EXPECT_EQ(device.Collection(1)->Requests().back(), BlockRequest(4, 21, FmBlockWords(working, 0x66E9, 10)));
  EXPECT_FALSE(device.Block(0, 21).has_value()) << "the first unit is only asked its version";
  EXPECT_EQ(FmWords(ReadBack(0x4310, 21, 10, 1)), FmWords(working));

  // A record whose third version differs from the device's makes the save fail.
  CDeviceSettings otherThird = recorded;
  otherThird.m_thirdFirmware = FirmwareVersion{1, 3, 0, 0, 0};
  EXPECT_FALSE(Write(0x4310, otherThird, working));
}

TEST_F(FmPresetsWriteTest, TheCommandReportCarriesTheBlockLowByteFirst) {
  sim::CommandFamilyParams params;
  params.productId = 0x6806;
  auto personality = std::make_shared<sim::CommandFamilyPersonality>(params);
  auto device = sim::MakeFamilyDevice(personality);
  bus->Plug(device);
  const CDeviceSettings recorded = Recorded(0x6806, {2, 3, 0, 7, 0});
  const CDeviceSettings working = Edited(recorded);
  ASSERT_TRUE(Write(0x6806, recorded, working));
  const std::vector<WORD> words = FmBlockWords(working, 0x66E9, 10);
  // The command family wraps the block in a report of kCommandReportSize: 1, 0x3C, command 4, 8,
  // then the words low byte first, so 0x66E9 goes out as 0xE9, 0x66.
  Bytes report(kCommandReportSize, 0);
  report[0] = 1;
  report[1] = 0x3C;
  report[2] = 4;
  report[3] = 8;
  for (std::size_t i = 0; i < words.size(); ++i) {
    report[4 + 2 * i] = static_cast<BYTE>(words[i]);
    report[5 + 2 * i] = static_cast<BYTE>(words[i] >> 8);
  }
  EXPECT_EQ(device->HidFunctions().back()->Requests().back(), report);
  // Read back on the command channel: 29 words from reply byte 4, low byte first.
  HANDLE h = OpenHidDevice(0x6806);
  BYTE reply[kCommandReportSize] = {};
  // Command 3 with the same 8 reads the stored block back in the layout the write used.
  ASSERT_TRUE(HidCommandWith(&h, 3, 8, reply));
  CloseHandle(h);
  std::vector<WORD> back;
  for (int i = 0; i < kFmBlockWordCount; ++i)
    back.push_back(static_cast<WORD>(reply[4 + 2 * i] | reply[5 + 2 * i] << 8));
  EXPECT_EQ(back, words);

  // A refused first write is a failed save on this route too.
  device->HidFunctions().back()->RefuseNthUse(4, 1);
  EXPECT_FALSE(Write(0x6806, recorded, working));
}

// A product the recognition found through its store has no HID handle
// open: any unit of the product could answer on its interface, so every HID
// route refuses before it sends anything.
TEST_F(FmPresetsWriteTest, WithoutTheRecognitionsHandlesNoHidRouteSendsARequest) {
  // Each case needs a fresh device, built here and plugged by the loop one at a time.
  const auto blockProduct = [](WORD id) {
    return sim::MakeFamilyDevice(std::make_shared<sim::BlockFamilyPersonality>(sim::BlockFamilyParams{.productId = id}));
  };
  const auto commandProduct = [](WORD id) {
    sim::CommandFamilyParams params;
    params.productId = id;
    return sim::MakeFamilyDevice(std::make_shared<sim::CommandFamilyPersonality>(params));
  };
  sim::HidImageDevice twoUnits({.productId = 0x4310, .version = {1, 2, 0, 0, 0}});
  const struct {
    const char* route;
    WORD product;
    std::shared_ptr<sim::UsbDevice> device;
  } cases[] = {
      {"block 0x44", 0x6042, blockProduct(0x6042)}, {"block 21", 0x5412, blockProduct(0x5412)},
      {"six presets", 0x6010, blockProduct(0x6010)}, {"command report", 0x6806, commandProduct(0x6806)},
      {"second unit", 0x4310, twoUnits.Device()},
  };
  for (const auto& c : cases) {
    bus->Plug(c.device);
    const CDeviceSettings recorded = Recorded(c.product, {1, 2, 0, 0, 0});
    // Both handles stay null, as after a store recognition, even though the product's HID
    // interfaces are on the bus.
    HANDLE closed[2] = {};
    EXPECT_FALSE(WriteFmPresets({c.product, 0, &closed[0], &closed[1]}, recorded, Edited(recorded))) << c.route;
    // Every function's log must be empty: not even a status or version request may go out.
    for (const auto& function : c.device->HidFunctions()) EXPECT_TRUE(function->Requests().empty()) << c.route;
    // Unplugging before the next case keeps a single product on the bus.
    bus->Unplug(c.device);
  }
}

class FmPresetsStoreTest : public FmPresetsWriteTest {
 protected:
  // Each helmet device carries a DFU function whose key store logs every write.
  std::shared_ptr<sim::UsbDevice> PlugHelmet(WORD productId, int versionCode) {
    auto device = sim::MakePsDevice(sim::HelmetPs(productId, versionCode));
    bus->Plug(device);
    return device;
  }
  // Keeps only the writes to the FM block key from the store's log.
  std::vector<sim::PsKeyStore::Write> FmWrites(const sim::UsbDevice& device) {
    std::vector<sim::PsKeyStore::Write> writes;
    for (const auto& write : device.Dfu()->Ps().Writes()) {
      if (write.key == kPsKeyFmBlock) writes.push_back(write);
    }
    return writes;
  }
};

TEST_F(FmPresetsStoreTest, Key671TakesTheBlockLittleEndianAndTheStoreReadGivesItBack) {
  auto device = PlugHelmet(0x4D15, 12);
  const CDeviceSettings recorded = Recorded(0x4D15, {1, 2, 0, 0, 0});
  const CDeviceSettings working = Edited(recorded);
  // usbStatus equals the product id, so the USB product matches the record.
  ASSERT_TRUE(Write(0x4D15, recorded, working, 0x4D15));
  const auto writes = FmWrites(*device);
  ASSERT_EQ(writes.size(), 1u);
  Bytes expected;
  // The fifteen block words are stored little-endian as 30 bytes, which puts the marker 0x66E9
  // first as 0xE9, 0x66.
  for (const WORD w : FmBlockWords(working, 0x66E9, 10)) {
    expected.push_back(static_cast<BYTE>(w));
    expected.push_back(static_cast<BYTE>(w >> 8));
  }
  ASSERT_EQ(expected.size(), 30u);
  EXPECT_EQ(expected[0], 0xE9);
  EXPECT_EQ(expected[1], 0x66);
  EXPECT_EQ(writes[0].bytes, expected);

  // A fresh DFU engine run reads the store back the way the recognition does, and the FM words
  // must come back as edited.
  DfuEngineRun run;
  ASSERT_FALSE(run.Paths().empty());
  ASSERT_TRUE(run.Connect(run.Paths().front()));
  EXPECT_EQ(FmWords(ReadPsSettings(run.Store(), 0x4D15, 1, 2)), FmWords(working));
}

TEST_F(FmPresetsStoreTest, OnlyTheRecognisedDeviceIsWrittenAndEveryOtherOutcomeFails) {
  const CDeviceSettings recorded = Recorded(0x4D15, {1, 2, 0, 0, 0});
  const CDeviceSettings working = Edited(recorded);
  // Nothing is plugged yet, so the store write finds no device.
  EXPECT_FALSE(Write(0x4D15, recorded, working, 0x4D15)) << "no device";

  auto first = PlugHelmet(0x4D15, 12);
  auto second = PlugHelmet(0x4D15, 12);
  // With two matching units the write cannot tell them apart, and neither is written.
  EXPECT_FALSE(Write(0x4D15, recorded, working, 0x4D15)) << "two units: which one was recognised is unknown";
  EXPECT_TRUE(FmWrites(*first).empty());
  EXPECT_TRUE(FmWrites(*second).empty());
  bus->Unplug(second);
  // usbStatus 0x4D45 differs from the recognised 0x4D15, so the save fails.
  EXPECT_FALSE(Write(0x4D15, recorded, working, 0x4D45)) << "another USB product than recognised";
  CDeviceSettings otherFirmware = recorded;
  otherFirmware.m_firmware = FirmwareVersion{1, 3, 0, 0, 0};
  // A main version other than the device's fails, and still nothing reaches the store.
  EXPECT_FALSE(Write(0x4D15, otherFirmware, working, 0x4D15));
  EXPECT_TRUE(FmWrites(*first).empty());
  // Now everything matches, but the store refuses the FM key, and the save reports failure.
  first->Dfu()->Ps().FailWrites(kPsKeyFmBlock);
  EXPECT_FALSE(Write(0x4D15, recorded, working, 0x4D15)) << "a refused key";
}

TEST_F(FmPresetsStoreTest, AProductTheStoreCannotWriteFailsWithoutTouchingTheDevice) {
  auto device = PlugHelmet(0x4D15, 12);
  // The record names 0x5630 while the bus holds a 0x4D15 helmet; the save fails and the store sees
  // no write at all.
  EXPECT_FALSE(Write(0x5630, Recorded(0x5630, {1, 0, 0, 0, 0}), Edited(Recorded(0x5630, {}))));
  EXPECT_TRUE(device->Dfu()->Ps().Writes().empty());
}

TEST_F(FmPresetsStoreTest, TheTwoUnitProductNeedsBothUnitsAttached) {
  auto device = PlugHelmet(0x5310, 10);
  CDeviceSettings recorded = Recorded(0x5310, {1, 0, 0, 0, 0});
  int pids[2] = {};
  // Confirms that exactly one USB device is present before the write is tried.
  ASSERT_EQ(CountAttachedUsbDevices(pids, 2), 1);
  // 0x5310 needs both units. With one attached the write fails even with a callback that always
  // succeeds, and nothing is written.
  EXPECT_FALSE(WriteToRecognisedPsDevice(
      0x5310, 0x5310, recorded, [](PsStore&) { return true; }, PsCheckTable::FmPresets));
  EXPECT_TRUE(device->Dfu()->Ps().Writes().empty());
}

// The version the check reads, as the recognition reads it: key 676, key
// 659 of the base-version products as the recognition weighs the two, then
// the page's table; never a write.
TEST(PsCheckedVersion, FromTheVersionKeyTheBaseKeyOrTheTable) {
  // In this store, a read fails for a missing key or one shorter than requested, and copies only
  // the requested bytes. Writes are counted so the test can show a version read never writes.
  struct Store final : PsStore {
    std::map<WORD, Bytes> keys;
    int writes = 0;
    bool Read(WORD key, BYTE* buffer, WORD length) override {
      auto it = keys.find(key);
      if (it == keys.end() || it->second.size() < length) return false;
      std::copy(it->second.begin(), it->second.begin() + length, buffer);
      return true;
    }
    bool Write(WORD, const BYTE*, WORD) override {
      ++writes;
      return true;
    }
  };
  struct Case {
    const char* what;
    int product;
    std::map<WORD, Bytes> keys;
    PsFirmwareVersion expected;
    // Cases that name no table use the FM presets table.
    PsCheckTable table = PsCheckTable::FmPresets;
  } cases[] = {
      {"key 676", 0x4D15, {{676, {12, 0, 3, 1}}}, {1, 2, 1, 3}},
      {"the whole version of 0x3020", 0x3020, {{676, {4, 3, 2, 1}}}, {1, 2, 3, 4}},
      {"0x3020 without its key", 0x3020, {}, {1, 0, 1, 0}},
      {"key 659", 0x4D30, {{676, {0, 0, 0, 0}}, {659, {45, 0, 0, 0}}}, {4, 5, 0, 0}},
      {"the base fallback", 0x4D40, {}, {4, 3, 0, 0}},
      {"the table", 0x4D35, {}, {1, 0, 0, 0}},
      {"an id the table does not name", 0x4D75, {}, {0, 0, 0, 0}},
      {"0x6420 in the FM table", 0x6420, {}, {0, 0, 0, 0}},
      {"0x6420 in the speed-dial table", 0x6420, {}, {1, 0, 0, 0}, PsCheckTable::SpeedDial},
      {"0x4D10 with key 659 unreadable", 0x4D10, {{676, {0, 0, 0, 0}}}, {3, 0, 0, 0}, PsCheckTable::SpeedDial},
      {"0x4D10 whose key 659 replaces key 676's version, as the recognition takes it", 0x4D10,
       {{676, {42, 0, 3, 1}}, {659, {30, 0, 0, 0}}}, {3, 0, 0, 0}, PsCheckTable::DeviceSetting},
      {"0x4D10 whose key 676 holds a version key 659 keeps: no type or number", 0x4D10,
       {{676, {42, 0, 3, 1}}, {659, {3, 0, 0, 0}}}, {4, 2, 0, 0}, PsCheckTable::DeviceSetting},
      {"0x4D10 from key 659", 0x4D10, {{676, {0, 0, 0, 0}}, {659, {30, 0, 0, 0}}}, {3, 0, 0, 0},
       PsCheckTable::DeviceSetting},
      {"0x6420 in the recognition's table", 0x6420, {}, {1, 0, 0, 0}, PsCheckTable::DeviceSetting},
      {"0x4D35 in the recognition's table", 0x4D35, {}, {1, 2, 0, 0}, PsCheckTable::DeviceSetting},
  };
  for (const Case& c : cases) {
    Store store;
    store.keys = c.keys;
    const PsFirmwareVersion v = ReadCheckedPsVersion(store, c.product, c.table);
    EXPECT_EQ(std::vector<int>({v.major, v.minor, v.type, v.number}),
              std::vector<int>({c.expected.major, c.expected.minor, c.expected.type, c.expected.number}))
        << c.what;
    // Reading the version must leave the store without a single write.
    EXPECT_EQ(store.writes, 0) << c.what;
  }
}

}  // namespace
}  // namespace fm_presets_write_test
