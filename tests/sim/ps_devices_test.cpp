// The persistent-store devices of the simulator as the host reaches them:
// listed and connected through the DFU engine, their keys read back byte for
// byte, writes logged in order, the camera's card seen through the drive
// calls, every device once in the USB device list.
#include "sim/ps_devices.h"

#include <cstring>
#include <filesystem>

#include "device_fixture.h"
#include "platform/device/dfu_engine.h"
#include "platform/device/usb_list.h"
#include "platform/file_find.h"
#include "sim/dfu_function.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

// Zeros to `size` after the bytes.
Bytes Padded(Bytes bytes, std::size_t size) {
  // Grows with zeros or cuts: a 3-byte input with size 5 gives the 3 bytes and two zeros, and a
  // 50-byte input with size 40 keeps its first 40.
  bytes.resize(size, 0);
  return bytes;
}

// A speed-dial key: one character a word, 20 words.
Bytes SpeedDialKey(std::string_view number) {
  Bytes bytes;
  // Each character is followed by a zero byte, so "+49" becomes {'+',0,'4',0,'9',0}.
  for (char c : number) bytes.insert(bytes.end(), {static_cast<BYTE>(c), 0});
  // Forty bytes hold 20 characters; a 25-character number makes 50 bytes and is cut to its first
  // 20 characters here, which is what the speed-dial check on the third key expects.
  return Padded(bytes, 40);
}

// Each test gets a fresh simulated drive source and an initialised USB transport on top of the
// base fixture's bus; TearDown undoes them in reverse order before the base fixture's own
// teardown.
class SimPsDevices : public simtest::SimDevices {
 protected:
  void SetUp() override {
    // The same drive source is handed to the camera cards, so what they insert shows up in the
    // drive calls.
    platform::SetDriveSource(m_drives);
    // An assert here ends the test before any device is plugged if the transport cannot start.
    ASSERT_TRUE(static_cast<bool>(DFUTransportUSB::init()));
  }
  void TearDown() override {
    DFUTransportUSB::deinit();
    platform::SetDriveSource(nullptr);
    SimDevices::TearDown();
  }

  // The shared pointer is returned so a test can unplug the device later or look into its store
  // directly.
  std::shared_ptr<sim::UsbDevice> Plug(const sim::PsDeviceParams& params) {
    auto device = sim::MakePsDevice(params);
    m_bus->Plug(device);
    return device;
  }

  // Tests index these paths by position and expect them in the order the devices were plugged.
  static std::vector<CString> Paths() { return simtest::EnginePaths(); }

  // The result is the engine's code as an int, so tests compare it against DFUEngine::success or
  // DFUEngine::errorNotConnected.
  static int Connect(const CString& path, DFUTransportCOM& transport) {
    return DFURequestsUSB::ConnectDevice(CStringX(path), transport).GetCode();
  }

  // The key as the host reads it with `length`, which must be the key's own
  // length; nothing when the read fails, which must leave the buffer alone.
  static std::optional<Bytes> Read(DFUTransportCOM& transport, WORD key, WORD length) {
    // The 0xEE fill makes any bytes written by a failed read visible in the check below.
    Bytes buffer(length, 0xEE);
    WORD read = 0;
    if (transport.BCCMDGetPS(key, buffer.data(), length, &read)) {
      // A successful read must report exactly the requested length.
      EXPECT_EQ(length, read) << "key " << key;
      return buffer;
    }
    EXPECT_EQ(Bytes(length, 0xEE), buffer) << "key " << key;
    return std::nullopt;
  }

  std::shared_ptr<sim::SimulatedDrives> m_drives = std::make_shared<sim::SimulatedDrives>();
};

CString PathPrefix(WORD productId) {
  CString prefix;
  // The vendor part is fixed and the product id is printed as four uppercase hex digits, so 0x4D10
  // gives "\\?\USB#VID_7C35&PID_4D10#"; Find returning 0 means the path starts with it.
  prefix.Format(L"\\\\?\\USB#VID_7C35&PID_%04X#", productId);
  return prefix;
}

// Expected on key 1 for every helmet built from the family's defaults, whatever its product id or
// version.
constexpr BYTE kAddressKey4D10[] = {0x2C, 0x00, 0xD1, 0x9B, 0x7D, 0x00, 0x1A, 0x00};

TEST_F(SimPsDevices, HelmetsHoldTheirIdentityInTheHostsLayouts) {
  struct Case {
    sim::PsDeviceParams params;
    Bytes productIdKey;
    const char* name;
    std::optional<Bytes> baseVersion;
  };
  // A missing baseVersion means the read of key 659 must fail for that device.
  const Case cases[] = {
      {sim::Family4D10(), {0x10, 0x4D}, "DXQ40", Bytes{3, 0, 0, 0}},
      {sim::Family4D10(0x4D40, 43, 30), {0x40, 0x4D}, "VARLO 4D40", Bytes{30, 0, 0, 0}},
      {sim::Family4D10(0x4D35, 12), {0x35, 0x4D}, "VARLO 4D35", std::nullopt},
      {sim::HelmetPs(0x5010, 32), {0x10, 0x50}, "TVK30", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case unplugs its device at the end, so exactly one path is listed here.
    auto device = Plug(c.params);
    const auto paths = Paths();
    ASSERT_EQ(1u, paths.size());
    EXPECT_EQ(0, paths[0].Find(PathPrefix(c.params.usbProductId)));
    DFUTransportCOM transport;
    ASSERT_EQ(DFUEngine::success, Connect(paths[0], transport));

    EXPECT_EQ(c.productIdKey, Read(transport, 675, 2));
    EXPECT_EQ(Bytes(std::begin(kAddressKey4D10), std::end(kAddressKey4D10)), Read(transport, 1, 8));
    EXPECT_EQ(Padded(Bytes(c.name, c.name + std::strlen(c.name)), 256), Read(transport, 264, 256));
    // Only the first byte of the configured version shows up; the other three bytes read back as
    // zero.
    EXPECT_EQ((Bytes{c.params.version[0], 0, 0, 0}), Read(transport, 676, 4));
    EXPECT_EQ(c.baseVersion, Read(transport, 659, 4));
    m_bus->Unplug(device);
  }
}

TEST_F(SimPsDevices, AddressAndVersionsAreStoredInTheirByteOrders) {
  sim::PsDeviceParams helmet = sim::Family4D10();
  helmet.address = {0xA1, 0xA2, 0xB3, 0xC4, 0xC5, 0xC6};  // NAP A1A2, UAP B3, LAP C4C5C6
  helmet.version = sim::HelmetVersion(43, 2, 5);
  Plug(helmet);
  Plug(sim::CameraPs(2, 1, 3, 9));
  const auto paths = Paths();
  ASSERT_EQ(2u, paths.size());
  EXPECT_EQ(0, paths[1].Find(PathPrefix(0x3020)));

  DFUTransportCOM transport;
  ASSERT_EQ(DFUEngine::success, Connect(paths[0], transport));
  // Traced from the address above: the LAP bytes C4 C5 C6 come out as C4, 00, C6, C5, then the UAP
  // B3 followed by a zero, then the NAP bytes in reverse as A2, A1.
  EXPECT_EQ((Bytes{0xC4, 0x00, 0xC6, 0xC5, 0xB3, 0x00, 0xA2, 0xA1}), Read(transport, 1, 8));
  EXPECT_EQ((Bytes{43, 0, 5, 2}), Read(transport, 676, 4));  // code, -, number, type

  ASSERT_EQ(DFUEngine::success, Connect(paths[1], transport));
  EXPECT_EQ((Bytes{0x20, 0x30}), Read(transport, 675, 2));
  // CameraPs(2, 1, 3, 9) is stored reversed as {9, 3, 1, 2}.
  EXPECT_EQ((Bytes{9, 3, 1, 2}), Read(transport, 676, 4));  // number, type, minor, major
  EXPECT_EQ(std::nullopt, Read(transport, 654, 4));          // no settings keys
  EXPECT_EQ(std::nullopt, Read(transport, 659, 4));
}

TEST_F(SimPsDevices, SettingsKeysReadBackInTheirLayouts) {
  sim::PsDeviceParams params = sim::Family4D10(0x5040, 50);
  sim::PsSettings& s = *params.settings;
  // Read back little-endian as {0x45, 0x03, 0, 0}.
  s.features = 0x0345;
  s.intercomVox = 1;
  s.handsfreeVox = 0;
  s.edr = sim::kEdrOffFeatures;
  // Fifteen words, each stored low byte first, fill the 30-byte key.
  s.fm = {0x66E9, 2, 3, 0x2236, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  s.speedDial = {"+4930123", "", "1234567890123456789012345"};
  s.radioTransmitGain = 17;
  // 30000 is 0x7530, so it reads back as {0x30, 0x75}.
  s.audioChannelTimeoutMs = 30000;
  Plug(params);
  DFUTransportCOM transport;
  ASSERT_EQ(DFUEngine::success, Connect(Paths().at(0), transport));

  EXPECT_EQ((Bytes{0x45, 0x03, 0, 0}), Read(transport, 654, 4));
  EXPECT_EQ((Bytes{1, 0}), Read(transport, 664, 2));
  EXPECT_EQ((Bytes{0, 0}), Read(transport, 665, 2));
  EXPECT_EQ((Bytes{0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83}), Read(transport, 239, 8));
  EXPECT_EQ((Bytes{0xE9, 0x66, 2, 0, 3, 0, 0x36, 0x22, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 12, 0, 13, 0, 14, 0,
                   15, 0}),
            Read(transport, 671, 30));
  EXPECT_EQ(SpeedDialKey("+4930123"), Read(transport, 0x2280, 40));
  EXPECT_EQ(SpeedDialKey(""), Read(transport, 0x2281, 40));
  EXPECT_EQ(SpeedDialKey("12345678901234567890"), Read(transport, 0x2282, 40));  // cut to 20
  EXPECT_EQ((Bytes{17, 0}), Read(transport, 684, 2));
  EXPECT_EQ((Bytes{0x30, 0x75}), Read(transport, 682, 2));
}

TEST_F(SimPsDevices, ALongNameIsCutToKeepItsTerminator) {
  sim::PsDeviceParams params = sim::Family4D10();
  // Three hundred characters cannot fit: the key keeps 255 of them and a zero terminator in its
  // 256 bytes.
  params.name = std::string(300, 'N');
  Plug(params);
  DFUTransportCOM transport;
  ASSERT_EQ(DFUEngine::success, Connect(Paths().at(0), transport));
  EXPECT_EQ(Padded(Bytes(255, 'N'), 256), Read(transport, 264, 256));
}

TEST_F(SimPsDevices, DefaultSettingsHoldAValidFmBlockAndTheEdrOnMask) {
  Plug(sim::Family4D10());
  DFUTransportCOM transport;
  ASSERT_EQ(DFUEngine::success, Connect(Paths().at(0), transport));
  const auto fm = Read(transport, 671, 30);
  ASSERT_TRUE(fm.has_value());
  // Only the first word is checked, and the default differs from the 0x66E9 set in the settings
  // test.
  EXPECT_EQ((Bytes{0xE9, 0x56}), Bytes(fm->begin(), fm->begin() + 2));
  EXPECT_EQ((Bytes{0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83}), Read(transport, 239, 8));
  EXPECT_EQ((Bytes{0x71, 0x00, 0, 0}), Read(transport, 654, 4));
}

TEST_F(SimPsDevices, DevicesInTheirBootFormOrRefusingAreListedButDoNotConnect) {
  sim::PsDeviceParams refusing = sim::Family4D10();
  refusing.refuseConnections = true;
  struct Case {
    sim::PsDeviceParams params;
    WORD listedAs;
  };
  // The boot form is listed with the top bit of the product id set, so 0x4D35 is listed as 0xCD35;
  // a refusing device keeps its own id yet still does not connect.
  const Case cases[] = {
      {sim::BootFormPs(0x4D35), 0xCD35},
      {sim::BootFormPs(0x4D10), 0xCD10},
      {refusing, 0x4D10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listedAs);
    auto device = Plug(c.params);
    const auto paths = Paths();
    ASSERT_EQ(1u, paths.size());
    EXPECT_EQ(0, paths[0].Find(PathPrefix(c.listedAs)));
    DFUTransportCOM transport;
    EXPECT_EQ(DFUEngine::errorNotConnected, Connect(paths[0], transport));
    m_bus->Unplug(device);
  }
}

TEST_F(SimPsDevices, ABootFormDeviceKeepsItsStoreForItsNormalForm) {
  auto device = Plug(sim::BootFormPs(0x4D35, 12));
  // After the device comes back under its normal id, its store still holds the version 12 it was
  // built with.
  m_bus->Reenumerate(device, {0, 500, WORD{0x4D35}});
  Sleep(500);
  DFUTransportCOM transport;
  ASSERT_EQ(DFUEngine::success, Connect(Paths().at(0), transport));
  EXPECT_EQ((Bytes{0x35, 0x4D}), Read(transport, 675, 2));
  EXPECT_EQ((Bytes{12, 0, 0, 0}), Read(transport, 676, 4));
}

TEST_F(SimPsDevices, AnUnconfiguredDeviceShowsNoUsbIdentityButNamesItsProduct) {
  // Listed under product id 0x0001, yet key 675 still names the product as 0x4D10.
  Plug(sim::UnconfiguredPs(0x4D10));
  auto blank = Plug(sim::UnconfiguredPs(0x4D10, 42, 0xFFFF));
  const auto paths = Paths();
  ASSERT_EQ(2u, paths.size());
  EXPECT_EQ(0, paths[0].Find(PathPrefix(0x0001)));
  EXPECT_EQ(0, paths[1].Find(PathPrefix(0xFFFF)));
  DFUTransportCOM transport;
  ASSERT_EQ(DFUEngine::success, Connect(paths[0], transport));
  EXPECT_EQ((Bytes{0x10, 0x4D}), Read(transport, 675, 2));
  // 0xFFFF carries the boot-form bit: no connection.
  EXPECT_EQ(DFUEngine::errorNotConnected, Connect(paths[1], transport));
  // No connection is possible, so the key is read straight from the simulated store instead.
  EXPECT_EQ((Bytes{0x10, 0x4D}), blank->Dfu()->Ps().Get(675));
}

TEST_F(SimPsDevices, UnreadableAndMissingKeysFailTheirReadsOnly) {
  sim::PsDeviceParams params = sim::Family4D10();
  // Dropping the product id key makes the read of 675 fail, while the extra key on 676 replaces
  // the built-in version with 30.
  params.productIdKey.reset();
  params.unreadableKeys = {264, 671};
  params.extraKeys[49] = {0x00, 0x16, 0x50, 0x00};
  params.extraKeys[676] = {30, 0, 0, 0};  // over the version
  Plug(params);
  DFUTransportCOM transport;
  ASSERT_EQ(DFUEngine::success, Connect(Paths().at(0), transport));
  EXPECT_EQ(std::nullopt, Read(transport, 675, 2));
  EXPECT_EQ(std::nullopt, Read(transport, 264, 256));
  EXPECT_EQ(std::nullopt, Read(transport, 671, 30));
  EXPECT_EQ((Bytes{0x00, 0x16, 0x50, 0x00}), Read(transport, 49, 4));
  EXPECT_EQ((Bytes{30, 0, 0, 0}), Read(transport, 676, 4));
  // The address key is untouched by the missing and unreadable keys around it.
  EXPECT_EQ(Bytes(std::begin(kAddressKey4D10), std::end(kAddressKey4D10)), Read(transport, 1, 8));
}

TEST_F(SimPsDevices, WritesReachTheStoreInOrder) {
  auto device = Plug(sim::UnconfiguredPs(0x4D10));
  DFUTransportCOM transport;
  ASSERT_EQ(DFUEngine::success, Connect(Paths().at(0), transport));
  // The USB identity, as the host gives it.
  const std::vector<std::pair<WORD, Bytes>> identity = {
      {702, {0x35, 0x7C}},         {703, {0x10, 0x4D}},         {715, {0x10, 0xCD}},
      {701, {0xFF, 0, 1, 0, 1, 0}}, {711, {0xFF, 0, 1, 0, 1, 0}}, {724, {0xFF, 0, 1, 0, 1, 0}},
  };
  for (const auto& [key, value] : identity) {
    EXPECT_TRUE(static_cast<bool>(transport.BCCMDSetPS(key, value.data(), static_cast<WORD>(value.size()))));
  }
  // The store logs every write with its key, its bytes and whether it was stored, in the order
  // received.
  const auto writes = device->Dfu()->Ps().Writes();
  ASSERT_EQ(identity.size(), writes.size());
  for (std::size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(identity[i].first, writes[i].key);
    EXPECT_EQ(identity[i].second, writes[i].bytes);
    EXPECT_TRUE(writes[i].stored);
  }
  // Reading the last write back shows it took effect, not just that it was logged.
  EXPECT_EQ((Bytes{0x10, 0xCD}), Read(transport, 715, 2));
}

TEST_F(SimPsDevices, TheTwoUnitsOf5310AreListedInOrder) {
  struct Case {
    bool firstInBootForm;
    WORD first;
    int firstConnects;
  };
  // In the first case both units are normal; in the second the first unit is in boot form, listed
  // as 0xD310, and refuses to connect.
  for (const Case& c : {Case{false, 0x5310, DFUEngine::success}, Case{true, 0xD310, DFUEngine::errorNotConnected}}) {
    SCOPED_TRACE(c.first);
    const sim::PsTwoUnitDevice device = sim::MakePsTwoUnitDevice(sim::TwoUnitPs(c.firstInBootForm));
    // Both units appear only after the 200 passed here, so the list is still empty until the Sleep
    // below.
    device.Plug(*m_bus, 200);
    EXPECT_TRUE(Paths().empty());
    Sleep(200);
    const auto paths = Paths();
    ASSERT_EQ(2u, paths.size());
    EXPECT_EQ(0, paths[0].Find(PathPrefix(c.first)));
    EXPECT_EQ(0, paths[1].Find(PathPrefix(0x5310)));

    DFUTransportCOM transport;
    EXPECT_EQ(c.firstConnects, Connect(paths[0], transport));
    if (c.firstConnects == DFUEngine::success) {
      // The two units differ only in the third byte of their address, 0x01 here and 0x02 on the
      // second unit.
      EXPECT_EQ((Bytes{0x31, 0, 0x01, 0x00, 0x7D, 0, 0x1A, 0}), Read(transport, 1, 8));
    }
    ASSERT_EQ(DFUEngine::success, Connect(paths[1], transport));
    EXPECT_EQ((Bytes{0x10, 0x53}), Read(transport, 675, 2));
    EXPECT_EQ((Bytes{0x31, 0, 0x02, 0x00, 0x7D, 0, 0x1A, 0}), Read(transport, 1, 8));
    EXPECT_EQ((Bytes{12, 0, 0, 0}), Read(transport, 676, 4));
    EXPECT_EQ(std::nullopt, Read(transport, 654, 4));

    device.Unplug(*m_bus);
    EXPECT_TRUE(Paths().empty());
  }
}

// The finder is closed before returning so no search stays open.
bool MarkerFound(const wchar_t* path) {
  CFileFind finder;
  const bool found = finder.FindFile(path);
  finder.Close();
  return found;
}

// Bit n of the drive mask stands for the nth letter from A, so C is bit 2.
constexpr DWORD kDriveC = 1u << 2;
constexpr DWORD kDriveD = 1u << 3;
constexpr DWORD kDriveE = 1u << 4;

TEST_F(SimPsDevices, TheCamerasCardShowsTheMarkerOnARemovableDrive) {
  std::string folder;
  {
    // The card made first takes D: and carries no marker file; the second takes E: and carries it.
    sim::CameraCard blank(m_drives, false);
    sim::CameraCard card(m_drives);
    folder = card.Folder();
    EXPECT_EQ(kDriveC | kDriveD | kDriveE, GetLogicalDrives());
    EXPECT_EQ(DRIVE_REMOVABLE, GetDriveTypeW(L"D:\\"));
    EXPECT_EQ(DRIVE_REMOVABLE, GetDriveTypeW(L"E:\\"));
    EXPECT_FALSE(MarkerFound(L"D:\\lumak.bin"));
    EXPECT_TRUE(MarkerFound(L"E:\\lumak.bin"));

    // Ejecting drops E: from the mask and hides the marker until Insert brings both back.
    card.Eject();
    EXPECT_EQ(kDriveC | kDriveD, GetLogicalDrives());
    EXPECT_FALSE(MarkerFound(L"E:\\lumak.bin"));
    card.Insert();
    EXPECT_TRUE(MarkerFound(L"E:\\lumak.bin"));
  }
  // Once both cards go out of scope, only C: is left and the card's folder is deleted.
  EXPECT_EQ(kDriveC, GetLogicalDrives());
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(SimPsDevices, EveryDeviceIsListedOnceWithItsUsbProductId) {
  Plug(sim::Family4D10());
  Plug(sim::UnconfiguredPs(0x4D30));
  Plug(sim::BootFormPs(0x4D35));
  sim::MakePsTwoUnitDevice(sim::TwoUnitPs(true)).Plug(*m_bus);
  Plug(sim::CameraPs());
  // The list follows plug order, and the two-unit device adds two entries, its boot-form unit
  // first.
  const std::vector<WORD> expected = {0x4D10, 0x0001, 0xCD35, 0xD310, 0x5310, 0x3020};

  std::vector<platform::UsbDeviceRecord> records;
  ASSERT_TRUE(platform::GetUsbDeviceListBackend()->List(&records));
  std::vector<WORD> listed;
  for (const auto& record : records) {
    EXPECT_EQ(0x7C35, record.vendorId);
    listed.push_back(record.productId);
  }
  EXPECT_EQ(expected, listed);

  const auto paths = Paths();
  ASSERT_EQ(expected.size(), paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(0, paths[i].Find(PathPrefix(expected[i])));
}

}  // namespace
