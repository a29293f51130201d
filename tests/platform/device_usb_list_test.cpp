// The USB device list: sysfs read on fixture trees, and the device-setup
// calls that hand it to the program with Windows hardware ids.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device/setupapi.h"
#include "platform/device/usb_sysfs.h"

namespace {

namespace fs = std::filesystem;

// Each test writes a fake sysfs tree under its own temp folder, named by process id and test name,
// and may install a backend built on it for the device-setup calls.
class DeviceUsbList : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::temp_directory_path() /
             ("varlo-usb-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // remove_all first clears a folder left by an earlier run with the same pid and test name, so
    // stale devices cannot show up.
    fs::remove_all(m_root);
    fs::create_directories(m_root);
  }
  void TearDown() override {
    // Resetting the installed backend to nullptr keeps a later test from listing this test's
    // removed tree.
    platform::SetUsbDeviceListBackend(nullptr);
    fs::remove_all(m_root);
  }

  void Write(const std::string& folder, const std::string& file, const std::string& text) {
    fs::create_directories(m_root / folder);
    // Each file holds the value and a newline, as sysfs attribute files do, so the reader must
    // strip the newline.
    std::ofstream(m_root / folder / file) << text << "\n";
  }
  // version defaults to " 2.00" with its leading space, which the reader has to accept.
  void Device(const std::string& name, const char* vid, const char* pid, const char* rev,
              const char* version = " 2.00") {
    Write(name, "idVendor", vid);
    Write(name, "idProduct", pid);
    Write(name, "bcdDevice", rev);
    Write(name, "version", version);
  }
  // Interface folders such as "1-2:1.0" carry only bInterfaceNumber; the expected lists below show
  // them attached to the device named before the colon.
  void Interface(const std::string& name, const char* number) { Write(name, "bInterfaceNumber", number); }

  // The tree of a small machine, written out of order.
  void TypicalTree() {
    // Devices are written out of their expected order, so the listing must sort them itself
    // instead of following directory order.
    Device("usb2", "1d6b", "0003", "0605", " 3.00");
    Device("1-10", "7c35", "4d20", "0100");
    Device("1-2", "7c35", "6042", "0200");
    Interface("1-2:1.0", "00");
    Interface("1-2:1.1", "01");
    Device("usb1", "1d6b", "0002", "0605");
    Device("1-1.2", "7c35", "cd10", "0100");
    Device("1-1", "05e3", "0608", "6060");
    Interface("1-1:1.0", "00");
    // 1-3 and "bogus" are both missing attributes, and neither appears in the expected list.
    Write("1-3", "idVendor", "7c35");  // half a device: skipped
    // Upper-case hex must read like lower case: 2-1 comes back as 0x7C35 and 0x4D10.
    Device("2-1", "7C35", "4D10", "0100");
    Write("bogus", "idVendor", "1234");
  }

  std::vector<platform::UsbDeviceRecord> List() {
    std::vector<platform::UsbDeviceRecord> devices;
    // A fresh backend is built on the fixture root for each call; a failed List is recorded as a
    // test failure, but whatever was filled is still returned.
    EXPECT_TRUE(platform::MakeSysfsUsbListBackend(m_root.string())->List(&devices));
    return devices;
  }

  // Every hardware id of every entry of the device-setup list of "USB".
  std::vector<std::vector<std::string>> SetupList() {
    HDEVINFO list = SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    EXPECT_NE(INVALID_HANDLE_VALUE, list);
    std::vector<std::vector<std::string>> result;
    SP_DEVINFO_DATA data;
    data.cbSize = sizeof data;
    // SetupDiEnumDeviceInfo returns FALSE past the last entry and leaves ERROR_NO_MORE_ITEMS,
    // which is checked after the loop.
    for (DWORD i = 0; SetupDiEnumDeviceInfo(list, i, &data); ++i) {
      BYTE buffer[256];
      DWORD type = 0, size = 0;
      EXPECT_TRUE(SetupDiGetDeviceRegistryPropertyA(list, &data, SPDRP_HARDWAREID, &type, buffer, sizeof buffer, &size));
      EXPECT_EQ(REG_MULTI_SZ, type);
      std::vector<std::string> ids;
      // REG_MULTI_SZ holds strings that each end in a zero, with one more zero after the last, so
      // the walk stops at the empty string.
      for (const char* p = reinterpret_cast<const char*>(buffer); *p; p += std::strlen(p) + 1) ids.emplace_back(p);
      // The reported size counts every id with its terminator plus the final zero: ids "A" and
      // "BC" give 1 + 2 + 3 = 6 bytes.
      EXPECT_EQ(size, [&] { std::size_t n = 1; for (auto& s : ids) n += s.size() + 1; return n; }());
      result.push_back(ids);
    }
    EXPECT_EQ(ERROR_NO_MORE_ITEMS, GetLastError());
    EXPECT_TRUE(SetupDiDestroyDeviceInfoList(list));
    return result;
  }

  fs::path m_root;
};

// Bus 1 comes before bus 2, each bus's root hub first, then ports compared as numbers segment by
// segment, so 1-1.2 follows 1-1 and 1-10 comes after 1-2.
TEST_F(DeviceUsbList, SysfsListsDevicesByBusAndPortWithRootHubsFirst) {
  TypicalTree();
  const auto devices = List();
  struct Expected {
    WORD vid, pid, rev;
    bool rootHub;
    std::vector<int> interfaces;
  } expected[] = {
      {0x1D6B, 0x0002, 0x0605, true, {}},       // usb1
      {0x05E3, 0x0608, 0x6060, false, {0}},     // 1-1
      {0x7C35, 0xCD10, 0x0100, false, {}},      // 1-1.2
      {0x7C35, 0x6042, 0x0200, false, {0, 1}},  // 1-2
      {0x7C35, 0x4D20, 0x0100, false, {}},      // 1-10
      {0x1D6B, 0x0003, 0x0605, true, {}},       // usb2
      {0x7C35, 0x4D10, 0x0100, false, {}},      // 2-1
  };
  ASSERT_EQ(std::size(expected), devices.size());
  for (std::size_t i = 0; i < devices.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(expected[i].vid, devices[i].vendorId);
    EXPECT_EQ(expected[i].pid, devices[i].productId);
    EXPECT_EQ(expected[i].rev, devices[i].revision);
    EXPECT_EQ(expected[i].rootHub, devices[i].rootHub);
    EXPECT_EQ(expected[i].interfaces, devices[i].interfaces);
  }
  // devices[5] is usb2, whose version " 3.00" reads as BCD 0x0300.
  EXPECT_EQ(0x0300, devices[5].usbVersion);
}

// A missing root makes List return false, and once such a backend is installed
// SetupDiGetClassDevsW returns INVALID_HANDLE_VALUE with a nonzero last error.
TEST_F(DeviceUsbList, SysfsWithoutItsFolderCannotList) {
  std::vector<platform::UsbDeviceRecord> devices;
  EXPECT_FALSE(platform::MakeSysfsUsbListBackend((m_root / "missing").string())->List(&devices));
  platform::SetUsbDeviceListBackend(platform::MakeSysfsUsbListBackend((m_root / "missing").string()));
  SetLastError(0);
  EXPECT_EQ(INVALID_HANDLE_VALUE, SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES));
  EXPECT_NE(0u, GetLastError());
}

// Root hubs take the ROOT_HUB20 or ROOT_HUB30 form, matching their version, with no underscore
// after VID or PID and a bare form last. 1-2, with two interfaces, is followed by one MI_ entry
// per interface, while 1-1 with only interface 0 gets none.
TEST_F(DeviceUsbList, SetupListGivesWindowsHardwareIdsWithCompositeInterfacesAfterTheirDevice) {
  TypicalTree();
  platform::SetUsbDeviceListBackend(platform::MakeSysfsUsbListBackend(m_root.string()));
  const std::vector<std::vector<std::string>> expected = {
      {"USB\\ROOT_HUB20&VID1D6B&PID0002&REV0605", "USB\\ROOT_HUB20&VID1D6B&PID0002", "USB\\ROOT_HUB20"},
      {"USB\\VID_05E3&PID_0608&REV_6060", "USB\\VID_05E3&PID_0608"},
      {"USB\\VID_7C35&PID_CD10&REV_0100", "USB\\VID_7C35&PID_CD10"},
      {"USB\\VID_7C35&PID_6042&REV_0200", "USB\\VID_7C35&PID_6042"},
      {"USB\\VID_7C35&PID_6042&REV_0200&MI_00", "USB\\VID_7C35&PID_6042&MI_00"},
      {"USB\\VID_7C35&PID_6042&REV_0200&MI_01", "USB\\VID_7C35&PID_6042&MI_01"},
      {"USB\\VID_7C35&PID_4D20&REV_0100", "USB\\VID_7C35&PID_4D20"},
      {"USB\\ROOT_HUB30&VID1D6B&PID0003&REV0605", "USB\\ROOT_HUB30&VID1D6B&PID0003", "USB\\ROOT_HUB30"},
      {"USB\\VID_7C35&PID_4D10&REV_0100", "USB\\VID_7C35&PID_4D10"},
  };
  EXPECT_EQ(expected, SetupList());
}

TEST_F(DeviceUsbList, PropertyBufferTooSmallTellsTheSizeAndOtherListsAreEmpty) {
  Device("1-1", "7c35", "4d10", "0100");
  platform::SetUsbDeviceListBackend(platform::MakeSysfsUsbListBackend(m_root.string()));
  // The enumerator is given in lower case here and still lists the device, so the name is matched
  // without regard to case.
  HDEVINFO list = SetupDiGetClassDevsW(nullptr, L"usb", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  ASSERT_NE(INVALID_HANDLE_VALUE, list);
  SP_DEVINFO_DATA data;
  data.cbSize = sizeof data;
  ASSERT_TRUE(SetupDiEnumDeviceInfo(list, 0, &data));
  BYTE small[8];
  DWORD required = 0;
  // With an 8-byte buffer the call fails with ERROR_INSUFFICIENT_BUFFER but still sets required to
  // the full size: 30 + 1 + 21 + 1 + 1 = 54 bytes for the two ids, their terminators and the final
  // zero.
  EXPECT_FALSE(SetupDiGetDeviceRegistryPropertyA(list, &data, SPDRP_HARDWAREID, nullptr, small, sizeof small, &required));
  EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
  const std::string ids = std::string("USB\\VID_7C35&PID_4D10&REV_0100") + '\0' + "USB\\VID_7C35&PID_4D10" + '\0' + '\0';
  EXPECT_EQ(ids.size(), required);
  EXPECT_FALSE(SetupDiGetDeviceRegistryPropertyA(list, &data, SPDRP_DEVICEDESC, nullptr, small, sizeof small, &required));
  SP_DEVINFO_DATA foreign;
  foreign.cbSize = sizeof foreign;
  // An SP_DEVINFO_DATA that SetupDiEnumDeviceInfo never filled is not accepted as an entry of this
  // list.
  EXPECT_FALSE(SetupDiGetDeviceRegistryPropertyA(list, &foreign, SPDRP_HARDWAREID, nullptr, small, sizeof small, &required));
  EXPECT_TRUE(SetupDiDestroyDeviceInfoList(list));
  EXPECT_FALSE(SetupDiEnumDeviceInfo(list, 0, &data));  // the list is gone
  EXPECT_EQ(ERROR_INVALID_HANDLE, GetLastError());

  // No class and no DIGCF_ALLCLASSES is refused; another enumerator lists nothing.
  EXPECT_EQ(INVALID_HANDLE_VALUE, SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT));
  HDEVINFO pci = SetupDiGetClassDevsW(nullptr, L"PCI", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  // The PCI list is a valid handle, yet its first entry already fails with ERROR_NO_MORE_ITEMS.
  EXPECT_FALSE(SetupDiEnumDeviceInfo(pci, 0, &data));
  EXPECT_EQ(ERROR_NO_MORE_ITEMS, GetLastError());
  SetupDiDestroyDeviceInfoList(pci);
}

}  // namespace
