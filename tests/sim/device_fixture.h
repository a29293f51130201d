// What the device simulator's tests share: a virtual clock, a bus with the
// simulator's backends installed, and the Win32 calls a program makes to find
// and open a HID interface.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/device/dfu_engine.h"
#include "platform/device/hid.h"
#include "platform/device/setupapi.h"
#include "platform/file_handle.h"
#include "sim/backends.h"
#include "sim/usb_bus.h"

namespace simtest {

struct HidEntry {
  CString path;
  HIDD_ATTRIBUTES attributes;
  HIDP_CAPS caps;
};

// Every present HID interface, through SetupAPI and HID.DLL as the program
// does it (an interface that cannot be opened at all is left out).
inline std::vector<HidEntry> ListHid() {
  std::vector<HidEntry> result;
  GUID hid;
  HidD_GetHidGuid(&hid);
  HDEVINFO list = SetupDiGetClassDevsW(&hid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  EXPECT_NE(INVALID_HANDLE_VALUE, list);
  SP_DEVICE_INTERFACE_DATA data;
  data.cbSize = sizeof data;
  for (DWORD i = 0; SetupDiEnumDeviceInterfaces(list, nullptr, &hid, i, &data); ++i) {
    DWORD size = 0;
    EXPECT_FALSE(SetupDiGetDeviceInterfaceDetailW(list, &data, nullptr, 0, &size, nullptr));
    EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
    std::vector<BYTE> buffer(size);
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    EXPECT_TRUE(SetupDiGetDeviceInterfaceDetailW(list, &data, detail, size, nullptr, nullptr));
    HidEntry entry;
    entry.path = reinterpret_cast<const wchar_t*>(buffer.data() + offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_W, DevicePath));
    HANDLE h = CreateFileW(entry.path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) continue;
    EXPECT_TRUE(HidD_GetAttributes(h, &entry.attributes));
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    EXPECT_TRUE(HidD_GetPreparsedData(h, &preparsed));
    EXPECT_EQ(HIDP_STATUS_SUCCESS, HidP_GetCaps(preparsed, &entry.caps));
    EXPECT_TRUE(HidD_FreePreparsedData(preparsed));
    CloseHandle(h);
    result.push_back(entry);
  }
  EXPECT_EQ(ERROR_NO_MORE_ITEMS, GetLastError());
  SetupDiDestroyDeviceInfoList(list);
  return result;
}

inline HANDLE OpenPath(const CString& path) {
  return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Opens the vendor collection (0xFF00, 1) of the first interface with this product id.
inline HANDLE OpenVendor(WORD productId) {
  for (const HidEntry& entry : ListHid()) {
    if (entry.attributes.VendorID == 0x7C35 && entry.attributes.ProductID == productId &&
        entry.caps.UsagePage == 0xFF00 && entry.caps.Usage == 1) {
      return OpenPath(entry.path);
    }
  }
  return INVALID_HANDLE_VALUE;
}

// A block request of `size` bytes: report id 1, then the given bytes.
inline std::vector<BYTE> BlockRequest(std::vector<BYTE> bytes, std::size_t size = 1023) {
  std::vector<BYTE> report(size, 0);
  report[0] = 1;
  std::copy(bytes.begin(), bytes.end(), report.begin() + 1);
  return report;
}

// A command report: id 1, 0x3C, the command and its parameters.
inline std::vector<BYTE> CommandReport(BYTE command, std::vector<BYTE> params = {}) {
  std::vector<BYTE> report(62, 0);
  report[0] = 1;
  report[1] = 0x3C;
  report[2] = command;
  std::copy(params.begin(), params.end(), report.begin() + 3);
  return report;
}

// Input report 2 as HidD_GetInputReport delivers it.
inline std::vector<BYTE> PollChunk(HANDLE h) {
  std::vector<BYTE> chunk(62, 0);
  chunk[0] = 2;
  EXPECT_TRUE(HidD_GetInputReport(h, chunk.data(), 62));
  return chunk;
}

// The internal paths of the DFU engine's devices, upper case, as the host reads
// them (the transport must be initialised).
inline std::vector<CString> EnginePaths() {
  CStringListX names;
  DFURequestsUSB::EnumerateDevices(names);
  std::vector<CString> paths;
  for (CStringListX::Position pos = names.GetHeadPosition(); static_cast<CStringX*>(pos);) {
    CStringX path = DFUTransportUSB::PathInternal(names.GetNext(pos));
    paths.push_back(path.MakeUpper());
  }
  return paths;
}

class SimDevices : public ::testing::Test {
 protected:
  // Every test gives back the handles it took.
  void TearDown() override { EXPECT_EQ(m_handles, platform::OpenHandleCount()); }

  const int m_handles = platform::OpenHandleCount();
  platform::VirtualClockScope m_clock;
  std::shared_ptr<sim::UsbBus> m_bus = sim::UsbBus::Create();
  sim::BackendScope m_backends{m_bus};
};

}  // namespace simtest
