// Where the device-setup list of the "USB" enumerator comes from: a backend
// chosen at start-up by the program (sysfs) or by a test (the simulator).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

// One present USB device.
struct UsbDeviceRecord {
  WORD vendorId = 0;
  WORD productId = 0;
  WORD revision = 0;       // bcdDevice
  bool rootHub = false;    // a host controller's root hub
  WORD usbVersion = 0x0200;  // bcdUSB; names a root hub's kind
  // The device's interface numbers. A device with more than one is composite:
  // Windows lists each interface as a device of its own after it.
  std::vector<int> interfaces;
};

class UsbDeviceListBackend {
 public:
  virtual ~UsbDeviceListBackend() = default;
  // The present devices in a stable order; false when the list cannot be had.
  virtual bool List(std::vector<UsbDeviceRecord>* devices) = 0;
};

// The backend in use. The default lists no devices.
std::shared_ptr<UsbDeviceListBackend> GetUsbDeviceListBackend();
void SetUsbDeviceListBackend(std::shared_ptr<UsbDeviceListBackend> backend);

// One entry of the device-setup list: a device, or one interface of a
// composite device (interfaceNumber >= 0).
struct UsbListEntry {
  UsbDeviceRecord device;
  int interfaceNumber = -1;
};

// The entries Windows would list for these devices, in order.
std::vector<UsbListEntry> ExpandUsbDeviceList(const std::vector<UsbDeviceRecord>& devices);

// The hardware ids of an entry, most specific first, as Windows forms them:
//   USB\VID_7C35&PID_4D10&REV_0100, USB\VID_7C35&PID_4D10
//   USB\VID_7C35&PID_4D10&REV_0100&MI_01, USB\VID_7C35&PID_4D10&MI_01
//   USB\ROOT_HUB30&VID1D6B&PID0003&REV0605, USB\ROOT_HUB30&VID1D6B&PID0003, USB\ROOT_HUB30
std::vector<std::string> UsbHardwareIds(const UsbListEntry& entry);

}  // namespace platform
