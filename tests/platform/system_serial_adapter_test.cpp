/*
 * Runs the USB-serial adapter backend against a fake sysfs tree in a temporary folder, so results
 * never depend on attached hardware. SetUp builds the tree and installs a Linux backend rooted at
 * it, and TearDown uninstalls the backend and deletes the tree. The tests then go through the
 * FT-style open, port query and close calls, which all read the installed backend. Only adapters
 * whose USB device's idVendor is the maker's count, and they are numbered in port order.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/serial_adapter.h"

namespace fs = std::filesystem;

namespace {

// A sysfs tree with three USB-serial ports: two on adapters of the maker
// (0403) and one on another maker's adapter, listed the way the kernel links
// them from /sys/bus/usb-serial/devices.
class SystemSerialAdapter : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "varlo-sysfs-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so pattern then holds the created folder's
    // path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    fs::create_directories(m_root + "/bus/usb-serial/devices");
    // Ports are added out of order (ttyUSB3 first), so the ordering test shows that adapters are
    // sorted by tty number, not by creation or USB path.
    AddPort("1-1", "0403", "ttyUSB3");
    AddPort("1-2", "10c4", "ttyUSB0");
    AddPort("1-3", "0403", "ttyUSB1");
    platform::SetSerialAdapterBackend(platform::MakeLinuxSerialAdapterBackend(m_root));
  }
  void TearDown() override {
    // Uninstalling first means no later test reads a tree that is about to be deleted.
    platform::SetSerialAdapterBackend(nullptr);
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
  }
  void AddPort(const std::string& usbDevice, const std::string& vendor, const std::string& port) {
    // idVendor sits in the USB device folder, two levels above the tty folder
    // (device/usbDevice:1.0/port). The backend has to walk up from the linked port to find it.
    const std::string device = m_root + "/devices/pci0000:00/usb1/" + usbDevice;
    const std::string portFolder = device + "/" + usbDevice + ":1.0/" + port;
    fs::create_directories(portFolder);
    std::ofstream(device + "/idVendor") << vendor << "\n";
    fs::create_directory_symlink(portFolder, m_root + "/bus/usb-serial/devices/" + port);
  }
  std::string m_root;
};

TEST_F(SystemSerialAdapter, FindsTheMakersAdaptersInPortOrder) {
  const auto adapters = platform::FindUsbSerialAdapters(m_root);
  ASSERT_EQ(adapters.size(), 2u);
  // ttyUSB1 becomes COM port 1 and ttyUSB3 becomes 3. The other maker's ttyUSB0 is left out.
  EXPECT_EQ(adapters[0].comPort, 1);
  EXPECT_EQ(adapters[1].comPort, 3);
  EXPECT_NE(adapters[0].id, adapters[1].id);
  // A root with no bus folder gives an empty list, not an error.
  EXPECT_TRUE(platform::FindUsbSerialAdapters(m_root + "/nothing-here").empty());
}

TEST_F(SystemSerialAdapter, OpenReadPortAndClose) {
  FT_HANDLE first = nullptr;
  ASSERT_EQ(platform::SerialAdapterOpen(0, &first), FT_OK);
  LONG port = -1;
  EXPECT_EQ(platform::SerialAdapterGetComPortNumber(first, &port), FT_OK);
  EXPECT_EQ(port, 1);

  FT_HANDLE again = nullptr;
  // An adapter that is already open is refused with FT_DEVICE_NOT_OPENED: each index opens only
  // once.
  EXPECT_EQ(platform::SerialAdapterOpen(0, &again), FT_DEVICE_NOT_OPENED);
  FT_HANDLE second = nullptr;
  ASSERT_EQ(platform::SerialAdapterOpen(1, &second), FT_OK);
  EXPECT_EQ(platform::SerialAdapterGetComPortNumber(second, &port), FT_OK);
  EXPECT_EQ(port, 3);
  EXPECT_EQ(platform::OpenSerialAdapterCount(), 2);

  FT_HANDLE none = nullptr;
  // With two adapters, index 2 and a negative index both give FT_DEVICE_NOT_FOUND.
  EXPECT_EQ(platform::SerialAdapterOpen(2, &none), FT_DEVICE_NOT_FOUND);
  EXPECT_EQ(platform::SerialAdapterOpen(-1, &none), FT_DEVICE_NOT_FOUND);
  EXPECT_EQ(platform::SerialAdapterOpen(0, nullptr), FT_INVALID_PARAMETER);
  EXPECT_EQ(platform::SerialAdapterGetComPortNumber(first, nullptr), FT_INVALID_PARAMETER);

  // Unplugged after the open: the port can no longer be read.
  fs::remove(m_root + "/bus/usb-serial/devices/ttyUSB3");
  // The port is read through the bus link at query time, so removing ttyUSB3's link makes the open
  // handle's query fail, while the handle can still be closed.
  EXPECT_EQ(platform::SerialAdapterGetComPortNumber(second, &port), FT_IO_ERROR);

  EXPECT_EQ(platform::SerialAdapterClose(first), FT_OK);
  EXPECT_EQ(platform::SerialAdapterClose(second), FT_OK);
  // A second close of the same handle, and any query on it, give FT_INVALID_HANDLE.
  EXPECT_EQ(platform::SerialAdapterClose(first), FT_INVALID_HANDLE);
  EXPECT_EQ(platform::SerialAdapterGetComPortNumber(first, &port), FT_INVALID_HANDLE);
  EXPECT_EQ(platform::OpenSerialAdapterCount(), 0);
}

}  // namespace
