// The virtual bus: devices come and go at their times on the clock, enumerate
// again in another form, and show in the USB device list.
#include <cstring>

#include "device_fixture.h"

namespace {

using simtest::SimDevices;

// The first hardware id of every entry of the device-setup list of "USB".
std::vector<std::string> UsbIds() {
  std::vector<std::string> ids;
  // The "USB" enumerator with DIGCF_ALLCLASSES and DIGCF_PRESENT lists every present device on
  // that bus, whatever its class.
  HDEVINFO list = SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data;
  // cbSize must be set before SetupDiEnumDeviceInfo fills the struct; the loop stops at the first
  // index the call rejects.
  data.cbSize = sizeof data;
  for (DWORD i = 0; SetupDiEnumDeviceInfo(list, i, &data); ++i) {
    // The hardware-id property is a multi-string; from the zeroed buffer, the std::string keeps
    // only the first NUL-terminated id.
    char buffer[256] = {};
    EXPECT_TRUE(SetupDiGetDeviceRegistryPropertyA(list, &data, SPDRP_HARDWAREID, nullptr,
                                                  reinterpret_cast<BYTE*>(buffer), sizeof buffer, nullptr));
    ids.emplace_back(buffer);
  }
  SetupDiDestroyDeviceInfoList(list);
  return ids;
}

using SimUsbBus = SimDevices;

TEST_F(SimUsbBus, DevicesAppearAndLeaveExactlyWhenDue) {
  auto device = std::make_shared<sim::UsbDevice>(0x7C35, 0x4D10);
  // Plugged with a 500 ms delay: one millisecond before it is due the device is neither listed nor
  // attached, and at 500 it is listed.
  m_bus->Plug(device, 500);
  EXPECT_TRUE(UsbIds().empty());
  Sleep(499);
  EXPECT_TRUE(UsbIds().empty());
  EXPECT_FALSE(device->Attached());
  Sleep(1);
  EXPECT_EQ(std::vector<std::string>{"USB\\VID_7C35&PID_4D10&REV_0100"}, UsbIds());
  // Unplug waits 200 ms the same way: still attached at 199, and gone from both Attached and the
  // list at 200.
  m_bus->Unplug(device, 200);
  Sleep(199);
  EXPECT_TRUE(device->Attached());
  Sleep(1);
  EXPECT_FALSE(device->Attached());
  EXPECT_TRUE(UsbIds().empty());
}

TEST_F(SimUsbBus, ReenumerationComesBackInBootFormAsANewAttachment) {
  auto device = std::make_shared<sim::UsbDevice>(0x7C35, 0x4D10);
  // With no delay the device attaches at once and gets a non-zero attachment number, which is kept
  // to compare after re-enumeration.
  m_bus->Plug(device);
  const std::uint64_t first = device->Attachment();
  ASSERT_NE(0u, first);
  // The device is expected to leave the list within 100 ms and return 2000 ms later as product
  // 0xCD10, under a new non-zero attachment number.
  m_bus->Reenumerate(device, {100, 2000, 0xCD10});
  Sleep(100);
  EXPECT_TRUE(UsbIds().empty());
  Sleep(2000);
  EXPECT_EQ(std::vector<std::string>{"USB\\VID_7C35&PID_CD10&REV_0100"}, UsbIds());
  EXPECT_NE(first, device->Attachment());
  EXPECT_NE(0u, device->Attachment());
}

TEST_F(SimUsbBus, SeveralDevicesKeepTheirPortsAndALoaderTakesItsDevicesPort) {
  auto a = std::make_shared<sim::UsbDevice>(0x7C35, 0x5310);
  auto b = std::make_shared<sim::UsbDevice>(0x7C35, 0x5310);
  auto loader = std::make_shared<sim::UsbDevice>(0x7C35, 0x3120);
  m_bus->Plug(a);
  m_bus->Plug(b, 10);
  Sleep(10);
  // a leaves the list at once, so only b shows; loader appears 3000 ms later on a's port and lists
  // before b.
  m_bus->Replace(a, loader, 0, 3000);
  EXPECT_EQ(std::vector<std::string>{"USB\\VID_7C35&PID_5310&REV_0100"}, UsbIds());
  Sleep(3000);
  EXPECT_EQ((std::vector<std::string>{"USB\\VID_7C35&PID_3120&REV_0100", "USB\\VID_7C35&PID_5310&REV_0100"}), UsbIds());
  EXPECT_EQ(a->Port(), loader->Port());
  // Back in again, a keeps its own place.
  m_bus->Replace(loader, a, 0, 500);
  Sleep(500);
  // Devices() holds a and b again in their plug order, and loader is gone.
  EXPECT_EQ((std::vector<sim::UsbDevice*>{a.get(), b.get()}),
            [&] { std::vector<sim::UsbDevice*> v; for (auto& d : m_bus->Devices()) v.push_back(d.get()); return v; }());
}

TEST_F(SimUsbBus, CompositeDevicesListTheirInterfaces) {
  auto device = std::make_shared<sim::UsbDevice>(0x7C35, 0x6042, 0x0200);
  // Each AddHid adds one interface; the list shows the parent id first, then one MI_nn entry per
  // interface, numbered from 00 in the order added.
  device->AddHid(sim::HidFunctionConfig::Other(0x01, 0x06, 9, 2, 0));
  device->AddHid(sim::HidFunctionConfig::Vendor(sim::Channel::Block, 1));
  m_bus->Plug(device);
  EXPECT_EQ((std::vector<std::string>{"USB\\VID_7C35&PID_6042&REV_0200", "USB\\VID_7C35&PID_6042&REV_0200&MI_00",
                                      "USB\\VID_7C35&PID_6042&REV_0200&MI_01"}),
            UsbIds());
}

}  // namespace
